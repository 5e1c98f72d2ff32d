#include "hosts/native/sdl_fonts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/text.h"

namespace boots {
namespace {

constexpr double kSize = 40;
constexpr std::uint32_t kInk = 0xFFFFFF;

/// A character that no font has, so that every font shows its box for it.
constexpr const char* kNoSuchCharacter = "\u0378";

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels;
    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.width << "×" << picture.height << " pixels";
}

Picture pictureOf(SdlFonts& fonts, const std::string& text, Font font, double size = kSize) {
    const SdlFonts::Line line = fonts.render(text, font, size, kInk);
    if (!line.surface) return {};
    const SurfacePtr argb(SDL_ConvertSurfaceFormat(line.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    Picture taken{argb->w, argb->h, {}};
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        taken.pixels.insert(taken.pixels.end(), row, row + argb->w);
    }
    return taken;
}

bool hasInk(const Picture& picture) {
    return std::any_of(picture.pixels.begin(), picture.pixels.end(),
                       [](Uint32 pixel) { return pixel >> 24 != 0; });
}

/// As many boxes as the text has characters: what a font that lacks them all would draw.
std::string boxesFor(const std::string& text) {
    std::string boxes;
    for (std::size_t count = decode(text).size(); count > 0; --count) boxes += kNoSuchCharacter;
    return boxes;
}

class SdlFontsTest : public testing::Test {
protected:
    Picture picture(const std::string& text, Font font = Font::FuturaBold) {
        return pictureOf(fonts, text, font);
    }
    Picture boxesFor(const std::string& text, Font font = Font::FuturaBold) {
        return picture(boots::boxesFor(text), font);
    }

    SdlFonts fonts;
};

struct TwoNames {
    const char* script;
    const char* one;
    const char* other;  ///< as many characters as the first
};

constexpr TwoNames kScripts[] = {
    {"Chinese", "王伟", "李娜"},    {"Japanese", "さくら", "ひなた"},
    {"Korean", "김민준", "이서연"}, {"Hebrew", "כהן", "לוי"},
    {"Arabic", "سعيد", "كريم"},     {"Hindi", "शर्मा", "वर्मा"},
    {"Thai", "ศรีสุข", "แสงทอง"},     {"emoji", "⚽", "🏆"},
    {"Greek", "Παππάς", "Νικολή"},
};

TEST_F(SdlFontsTest, DrawsNamesInEveryScriptAsLettersNotBoxes) {
    for (const TwoNames& names : kScripts) {
        for (const Font font : {Font::Impact, Font::Futura, Font::FuturaBold}) {
            const Picture one = picture(names.one, font);
            EXPECT_FALSE(one.pixels.empty()) << names.script;
            EXPECT_NE(one, picture(names.other, font)) << names.script;
            EXPECT_NE(one, boxesFor(names.one, font)) << names.script;
        }
    }
}

TEST_F(SdlFontsTest, MeasuresWhatItDraws) {
    constexpr const char* kLines[] = {
        "Okafor", "D. כהן 10", "M. الحسيني FC", "J. 欧阳 Jory", "शर्मा", "ศรีสุข ⚽", "Νικολή Ж",
    };
    for (const char* text : kLines) {
        for (const Font font : {Font::Impact, Font::Futura, Font::FuturaBold}) {
            const double measured = fonts.width(text, font) * kSize;
            EXPECT_NEAR(picture(text, font).width, measured, 1 + measured * 0.02) << text;
        }
    }
}

/// Lines with marks of direction, and the same lines without them.
const std::pair<std::string, std::string> kMarkedAndPlain[] = {
    {isolated("Okafor"), "Okafor"},
    {isolated("D. כהן"), "D. כהן"},
    {isolated("Nguyễn"), "Nguyễn"},
    {"محمد\u200F", "محمد"},
    // As a label that reads from the right is set.
    {"\u2067לוי\u2069", "לוי"},
    {"\u2067لاہوری\u2069", "لاہوری"},
    // A banner's name in its sentence, which goes on in a run that opens on a mark.
    {isolated("כהן") + " scored!!", "כהן scored!!"},
};

TEST_F(SdlFontsTest, DrawsAndMeasuresNothingForTheMarksOfDirection) {
    for (const auto& [marked, plain] : kMarkedAndPlain) {
        for (const Font font : {Font::Impact, Font::Futura, Font::FuturaBold}) {
            EXPECT_EQ(picture(marked, font), picture(plain, font)) << plain;
            EXPECT_EQ(fonts.width(marked, font), fonts.width(plain, font)) << plain;
        }
    }
}

/// The font files that the process holds open, each as often as it is: SDL_ttf reads a face from its file
/// while the face is open.
std::multiset<std::string> openFontFiles() {
    std::multiset<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const std::filesystem::path file = std::filesystem::read_symlink(entry.path(), unreadable);
        const std::string kind = file.extension().string();
        if (!unreadable && (kind == ".ttf" || kind == ".otf" || kind == ".ttc")) files.insert(file.string());
    }
    return files;
}

/// The faces that fonts new to the text open to measure and draw it, beyond those that they open at once.
std::multiset<std::string> facesOpenedFor(const std::string& text, Font font) {
    SdlFonts fonts;
    const std::multiset<std::string> before = openFontFiles();
    fonts.width(text, font);
    pictureOf(fonts, text, font);
    const std::multiset<std::string> after = openFontFiles();
    std::multiset<std::string> opened;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::inserter(opened, opened.end()));
    return opened;
}

TEST(SdlFonts, OpensNoFaceForTheMarksOfDirection) {
    for (const auto& [marked, plain] : kMarkedAndPlain) {
        for (const Font font : {Font::Impact, Font::Futura, Font::FuturaBold}) {
            EXPECT_EQ(facesOpenedFor(marked, font), facesOpenedFor(plain, font)) << plain;
        }
    }
}

TEST_F(SdlFontsTest, JoinsArabicAndTheConjunctsOfDevanagari) {
    // A zero-width non-joiner keeps letters apart that shaping would join.
    constexpr const char* kJoinedAndApart[][2] = {
        {"محمد", "م\u200Cح\u200Cم\u200Cد"},
        {"शर्मा", "शर्\u200Cमा"},
        // Urdu letters that not every face with Arabic has: the whole word comes from one that has them all.
        {"لاہور", "لا\u200Cہ\u200Cور"},
        {"شہر", "ش\u200Cہ\u200Cر"},
    };
    for (const auto& [joined, apart] : kJoinedAndApart) {
        const Picture together = picture(joined);
        const Picture separate = picture(apart);
        EXPECT_NE(together, separate) << joined;
        // A non-joiner stands inside a run of letters, which is drawn all the same, a little wider apart.
        EXPECT_TRUE(hasInk(separate)) << joined;
        EXPECT_NEAR(separate.width, together.width, together.width * 0.3) << joined;
    }
}

TEST_F(SdlFontsTest, DrawsALetterWithMarksTypedApartAsTheComposedLetter) {
    // The headline font has neither the marks nor the letter that they make: one face must draw all three.
    EXPECT_EQ(picture("NGUYỄN", Font::Impact), picture("NGUYE\u0302\u0303N", Font::Impact));
}

/// How far below the baseline that the line reports the ink of its first letter ends, in pixels.
int sinksBy(const SdlFonts::Line& line) {
    constexpr int kFirstColumns = 6;
    const SurfacePtr argb(SDL_ConvertSurfaceFormat(line.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    int lowest = -1;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        if (std::any_of(row, row + std::min(argb->w, kFirstColumns),
                        [](Uint32 pixel) { return pixel >> 24 != 0; })) {
            lowest = y;
        }
    }
    return lowest + 1 - line.baseline;
}

TEST_F(SdlFontsTest, KeepsTheBaselineWhereverALetterRisesAboveTheFace) {
    struct Risen {
        const char* plain;
        const char* risen;
        Font font;
    };
    const Risen cases[] = {
        {"NGUYEN", "NGUYỄN", Font::Impact},
        {"MR. AKESSON JOINS REDS!", "MR. ÅKESSON JOINS REDS!", Font::Impact},
        {"J. Nguyen", "J. Nguyễn", Font::FuturaBold},
        // Marks stacked as they may be typed: the highest are cut off, and the line stays in its box.
        {"N", "N\u0307\u0307\u0307\u0307\u0307\u0307\u0307\u0307", Font::FuturaBold},
        {"כהן", "כ\u0307\u0307\u0307\u0307\u0307\u0307\u0307\u0307הן", Font::FuturaBold},
    };
    for (const auto& [plain, risen, font] : cases) {
        const SdlFonts::Line line = fonts.render(risen, font, kSize, kInk);
        EXPECT_EQ(sinksBy(line), sinksBy(fonts.render(plain, font, kSize, kInk))) << risen;
        EXPECT_LE(line.baseline, std::ceil(kSize * 1.2)) << risen;
    }
}

/// Runs in a process of its own, whose system has only two faces for Hebrew, copied into a folder that the
/// test then empties.
TEST(SdlFontsDeathTest, CountsAFaceOfTheSystemThatCannotBeOpenedAsNotFound) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto goesOn = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("boots-fonts-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const std::filesystem::path bold = folder / "NotoSansHebrew-Bold.ttf";
        const std::filesystem::path regular = folder / "NotoSansHebrew-Regular.ttf";
        for (const std::filesystem::path& face : {bold, regular}) {
            std::filesystem::copy_file("/usr/share/fonts/truetype/noto" / face.filename(),
                                       face);  // fonts-noto-core
        }
        std::ofstream(folder / "fonts.conf") << "<fontconfig><dir>" << folder.string() << "</dir><cachedir>"
                                             << (folder / "cache").string() << "</cachedir></fontconfig>";
        setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);

        SdlFonts fonts;
        pictureOf(fonts, "ศ", Font::FuturaBold);  // neither face has it: the list is read, and no face opened
        std::filesystem::remove(bold);
        const bool tookTheNext =
            pictureOf(fonts, "כהן", Font::FuturaBold) != pictureOf(fonts, boxesFor("כהן"), Font::FuturaBold);
        std::filesystem::remove(regular);
        // At another size the face is opened again, and now there is none.
        const bool keptNone = pictureOf(fonts, "כהן", Font::FuturaBold, kSize + 1) ==
                              pictureOf(fonts, boxesFor("כהן"), Font::FuturaBold, kSize + 1);
        std::filesystem::remove_all(folder);
        std::exit(tookTheNext && keptNone ? 0 : 1);
    };
    EXPECT_EXIT(goesOn(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace boots
