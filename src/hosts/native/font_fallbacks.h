#pragma once

#include <fontconfig/fontconfig.h>

#include <deque>
#include <map>
#include <set>
#include <string>

#include "hosts/native/sdl_support.h"

namespace boots {

/// A face in a font file; a collection holds several.
struct FontFile {
    std::string path;
    long index = 0;
    bool embolden = false;  ///< drawn bolder than the face is, since the system has it in no bolder weight
    /// Hinted lightly at the sizes drawn: the game's own fonts. On other faces FreeType's auto-hinter may
    /// take 5 ms for each size of a CJK face.
    bool hinted = false;
};

/// The fonts of the system that have the characters that the game's fonts lack, found through fontconfig once
/// for each stretch of characters and weight, and kept.
class FontFallbacks {
public:
    /// Starts loading the list of the system's fonts, which the first search waits for.
    FontFallbacks();
    FontFallbacks(const FontFallbacks&) = delete;
    FontFallbacks& operator=(const FontFallbacks&) = delete;

    /// The sans-serif face nearest to a weight (fontconfig's scale: 100 medium, 200 bold) that has all of the
    /// characters and that SDL_ttf can draw at any size; none when the system has no such face.
    const FontFile* find(std::u32string_view characters, int weight);
    /// Counts a face that cannot be opened (removed, or unreadable) as not found, from now on.
    void refuse(const FontFile& file);

private:
    const FontFile* search(std::u32string_view characters, int weight);
    /// The system's sans-serif faces, the nearest to a weight first.
    const FcFontSet* sortedFor(int weight);

    std::map<int, std::unique_ptr<FcFontSet, FreedBy<FcFontSetDestroy>>> sortedByWeight;
    std::map<std::pair<std::u32string, int>, const FontFile*> found;
    std::deque<FontFile> files;  ///< each face found, once; the deque keeps their addresses
    std::set<std::pair<std::string, long>> refused;  ///< the path and index of each face refused
};

}  // namespace boots
