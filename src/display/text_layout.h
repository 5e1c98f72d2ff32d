#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "display/image_cache.h"

namespace boots {

enum class Align { Left, Centre, Right };

struct TextStyle {
    Font font = Font::Futura;
    double size = 20;
    Color color{0xFFFFFF};
    Align align = Align::Left;
    double squeeze = 1;     ///< the widest that it is drawn, as a share of its natural width
    bool wraps = false;     ///< breaks between words to stay in its box
    bool capitals = false;  ///< drawn in capitals, whatever is written

    template <class T>
    constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr TextStyle in(Color value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle sized(double value) const { return with(&TextStyle::size, value); }
    constexpr TextStyle centred() const { return with(&TextStyle::align, Align::Centre); }
    constexpr TextStyle right() const { return with(&TextStyle::align, Align::Right); }
    constexpr TextStyle aligned(Align value) const { return with(&TextStyle::align, value); }
    constexpr TextStyle narrowed(double value) const { return with(&TextStyle::squeeze, value); }
    constexpr TextStyle wrapped() const { return with(&TextStyle::wraps, true); }
};

struct TextLine {
    std::string text;
    Point start;  ///< the left end of the baseline
    double width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    double size = 0;
    double squeeze = 1;
};

/// Fits a text into a box, its capitals centred on the box's height and the blanks around each line left
/// out. A text that is too wide is squeezed to 80 %, then shrunk, but never below 16 units. It reads in the
/// direction of its first strong letter outside isolates, as a name does wherever it stands, and keeps its
/// alignment; the game's own texts, which begin in Latin, and numbers read from left to right.
TextLayout layOutText(ImageCache& metrics, std::string_view text, const Rect& box, const TextStyle& style);

}  // namespace boots
