#include "display/text_layout.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "display/text_direction.h"

namespace boots {
namespace {

constexpr double kSmallestSize = 16;
constexpr double kComfortableSqueeze = 0.8;
constexpr double kTightestSqueeze = 0.5;

/// In ems.
constexpr EnumArray<Font, double, kFontCount> kCapitalHeight{{0.70, 0.68, 0.68, 1.0}};
constexpr EnumArray<Font, double, kFontCount> kLineHeight{{0.98, 1.2, 1.2, 1.3}};

std::string_view withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Takes the text up to the next separator off the front.
std::string_view takeUpTo(char separator, std::string_view& text) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

/// A name put together from others can hold two blanks in a row, which a headline would show as a hole.
std::string asHeadline(std::string_view text) {
    std::string capitals = upperCase(text);
    const auto bothBlank = [](char a, char b) { return a == ' ' && b == ' '; };
    capitals.erase(std::unique(capitals.begin(), capitals.end(), bothBlank), capitals.end());
    return capitals;
}

class Fitter {
public:
    Fitter(ImageCache& metrics, const Rect& box, const TextStyle& style)
        : metrics(metrics), box(box), style(style), layout{{}, style.size, style.squeeze} {}

    TextLayout fit(std::string_view text) {
        rightToLeft = firstStrongIsRightToLeft(decode(text));
        breakIntoLines(text);
        while (layout.lines.size() > 1 && blockHeight() > box.h && layout.size > kSmallestSize) {
            layout.size -= 1;
            breakIntoLines(text);
        }
        reopenIsolates();
        fitWidth();
        place();
        if (rightToLeft) isolateRightToLeft();
        return std::move(layout);
    }

private:
    double widthOf(const std::string& text) const {
        return text.empty() ? 0 : metrics.textWidth(text, style.font) * layout.size * layout.squeeze;
    }

    double lineHeight() const { return layout.size * kLineHeight[style.font]; }

    double blockHeight() const {
        return static_cast<double>(layout.lines.size() - 1) * lineHeight() +
               layout.size * kCapitalHeight[style.font];
    }

    double widest() const {
        double width = 0;
        for (const TextLine& line : layout.lines) width = std::max(width, widthOf(line.text));
        return width;
    }

    void breakIntoLines(std::string_view text) {
        layout.lines.clear();
        do {
            const std::string_view paragraph = withoutOuterBlanks(takeUpTo('\n', text));
            if (style.wraps) {
                wrap(paragraph);
            } else {
                layout.lines.push_back({std::string(paragraph)});
            }
        } while (!text.empty());
    }

    void wrap(std::string_view paragraph) {
        layout.lines.push_back({std::string(takeUpTo(' ', paragraph))});
        while (!paragraph.empty()) {
            const std::string word(takeUpTo(' ', paragraph));
            std::string longer = layout.lines.back().text + ' ' + word;
            if (widthOf(longer) <= box.w) {
                layout.lines.back().text = std::move(longer);
            } else {
                layout.lines.push_back({word});
            }
        }
    }

    /// A name isolated from the sentence around it may be broken over lines: each line after the first opens
    /// the isolates left open before it again, so that the name's direction stays inside it there too.
    void reopenIsolates() {
        int open = 0;
        for (TextLine& line : layout.lines) {
            const int carried = open;
            for (const char32_t character : decode(line.text)) {
                if (character >= kFirstIsolate && character <= kLastIsolate) ++open;
                if (character == kIsolateEnd && open > 0) --open;
            }
            for (int count = 0; count < carried; ++count) line.text.insert(0, "\u2068");
        }
    }

    void fitWidth() {
        if (widest() <= box.w) return;
        squeezeTowards(kComfortableSqueeze);
        const double fittingSize = std::floor(layout.size * box.w / widest() + 1e-6);
        layout.size = std::min(layout.size, std::max(kSmallestSize, fittingSize));
        squeezeTowards(kTightestSqueeze);
        for (TextLine& line : layout.lines) shorten(line.text);
    }

    void squeezeTowards(double limit) {
        layout.squeeze = std::min(layout.squeeze, std::max(limit, layout.squeeze * box.w / widest()));
    }

    /// The last resort.
    void shorten(std::string& text) const {
        for (int kept = characterCount(text) - 2; kept > 0 && widthOf(text) > box.w + 0.5; --kept) {
            text = withEllipsis(cutCharacters(text, 0, kept), rightToLeft);
        }
    }

    void place() {
        double baseline = box.centre().y - blockHeight() / 2 + layout.size * kCapitalHeight[style.font];
        for (TextLine& line : layout.lines) {
            line.width = widthOf(line.text);
            line.start = {box.x + (box.w - line.width) * static_cast<int>(style.align) / 2, baseline};
            baseline += lineHeight();
        }
    }

    /// A canvas sets every line from left to right: an isolate that reads from right to left within it
    /// turns the line as a whole, and measures nothing, so the lines keep their places.
    void isolateRightToLeft() {
        for (TextLine& line : layout.lines) {
            if (!line.text.empty()) line.text = encode(kRightToLeftIsolate + decode(line.text) + kIsolateEnd);
        }
    }

    ImageCache& metrics;
    const Rect& box;
    const TextStyle& style;
    TextLayout layout;
    bool rightToLeft = false;
};

}  // namespace

TextLayout layOutText(ImageCache& metrics, std::string_view text, const Rect& box, const TextStyle& style) {
    Fitter fitter(metrics, box, style);
    return style.capitals ? fitter.fit(asHeadline(text)) : fitter.fit(text);
}

}  // namespace boots
