/*
 * Makes SVG documents from the picture files, scaled and with the caller's colours put in. An Art
 * carries its name and colours in one string; ArtLibrary finds the file's shapes by the name and
 * fills their colour slots from the whole key. The shapes are kept uncoloured, so one copy serves
 * every colouring and size.
 */
#include "display/art.h"

#include <fmt/core.h>

#include <cstdlib>

namespace boots {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::size_t kColorLength = std::string_view("#RRGGBB").size();

Rect parseViewBox(const char* numbers) {
    Rect box;
    for (double* field : {&box.x, &box.y, &box.w, &box.h}) {
        // Where strtod finds no number it gives 0 and does not advance, so an incomplete viewBox
        // leaves its remaining fields 0.
        char* end = nullptr;
        *field = std::strtod(numbers, &end);
        numbers = end;
    }
    return box;
}

std::string withSlotsFilled(std::string_view shapes, std::string_view key) {
    constexpr std::string_view kOpening = "var(--";
    std::string filled;
    filled.reserve(shapes.size());
    for (std::size_t start = shapes.find(kOpening); start != kNone; start = shapes.find(kOpening)) {
        filled += shapes.substr(0, start);
        shapes.remove_prefix(start + kOpening.size());

        const std::string_view slot = shapes.substr(0, shapes.find(','));
        // Searching from the end lets the latest colour for a slot win, and the ; and # keep
        // "shirt" from matching part of a longer slot name. Without a match the file's own colour
        // stands.
        const std::size_t given = key.rfind(fmt::format(";{}#", slot));
        filled += given == kNone ? shapes.substr(shapes.find('#'), kColorLength)
                                 : key.substr(given + 1 + slot.size(), kColorLength);
        shapes.remove_prefix(shapes.find(')') + 1);
    }
    return filled.append(shapes);
}

}  // namespace

Art Art::with(std::string_view slot, Color color) const {
    // Padded to six digits, because withSlotsFilled copies exactly kColorLength characters.
    return Art(fmt::format("{};{}#{:06X}", key_, slot, color.rgb));
}

std::string ArtLibrary::document(const Art& art, int width, int height, bool mirrored) {
    const Source& picture = source(art);
    const Rect box = picture.viewBox;
    // The translation acts before the scale. Mirrored at width 48, a box from 0 to 24 is first
    // moved to -24 .. 0, and the scale of -2 then turns it into 48 .. 0.
    return svgDocument(
        fmt::format(R"svg(<g transform="scale({:.6f} {:.6f}) translate({} {})">{}</g>)svg",
                    (mirrored ? -width : width) / box.w, height / box.h, mirrored ? -box.right() : -box.x,
                    -box.y, withSlotsFilled(picture.shapes, art.key())),
        width, height);
}

const ArtLibrary::Source& ArtLibrary::source(const Art& art) {
    const std::string name(art.name());
    if (const auto known = sources.find(name); known != sources.end()) return known->second;

    constexpr std::string_view kViewBox = "viewBox=\"";
    const std::string file = fmt::format("art/{}.svg", name);
    const std::string svg = assets.read(file);
    const std::size_t attribute = svg.find(kViewBox);
    const std::size_t start = svg.find('>', attribute);
    const std::size_t end = svg.rfind("</svg>");
    // If the viewBox or the closing tag is missing, this test fails before the attribute's
    // position is used.
    const Rect box = start < end && end != kNone ? parseViewBox(&svg[attribute + kViewBox.size()]) : Rect{};
    if (box.empty()) throw AssetError(assets.pathOf(file) + " is not an SVG picture with a viewBox");
    // References handed out earlier stay valid as the map grows, since unordered_map does not move
    // its elements.
    return sources[name] = {box, svg.substr(start + 1, end - start - 1)};
}

std::string svgDocument(std::string_view shapes, int width, int height) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width,
                       height, shapes);
}

}  // namespace boots
