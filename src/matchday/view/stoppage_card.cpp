/*
 * Paints the card for a stoppage: a small animated scene on the left, a title, and either one club
 * or the score on the right. The banner's section selects the title, the scene and the side
 * concerned, so these choices must agree whenever a section is added. Movement comes from
 * `elapsed()` alone; the scene functions keep no state between frames. They receive a painter
 * already clipped to the window with its origin at the centre, so x runs from -66 to 66 and y from
 * -48 to 48.
 */
#include "matchday/view/stoppage_card.h"

#include <fmt/core.h>

#include "widgets/token.h"

namespace boots {
namespace {

constexpr Rect kCard{338, 500, 460, 96};
constexpr Rect kWindow{0, 0, 132, 96};
constexpr Rect kTitle{148, 10, 220, 50};
constexpr Rect kDetail{148, 60, 220, 26};
constexpr Rect kCrest{378, 14, 68, 68};

// Indexed by section, so the order must follow the enum; `concerned` depends on that order too.
constexpr EnumArray<BannerSection, std::string_view, 8> kTitles{
    {"", "", "Half time", "Full time", "Offside", "Corner", "Goal kick", "Free kick"}};

// The little scenes are painted about the middle of the window.

void paintWhistle(const Painter& painter, int frame, int blasts) {
    constexpr int kBlastFrames = 16;
    // A blast sounds for 11 frames of every 16: two blasts blow on frames 0 to 10 and 16 to 26,
    // then the whistle rests.
    const bool blowing = frame < blasts * kBlastFrames && frame % kBlastFrames < 11;
    painter.picture(Art("match/whistle"), Point{2, 10}, 1.1,
                    {.degrees = blowing ? 5 * wave(frame, 3) - 8 : 0});
    if (blowing) painter.picture(Art("match/whistle-blast"), Point{12, -20});
}

void paintRaisedFlag(const Painter& painter, int frame) {
    const double lowered = 80 * (1 - overshoot(progress(frame, 2, 10)));
    painter.picture(Art("match/offside-flag"), Point{-18, 32}, 1, {.degrees = lowered + 7 * wave(frame, 12)});
}

void paintCornerFlag(const Painter& painter, int frame) {
    const Point foot{-26, 36};
    // The clip ends just left of and just below the foot, which leaves only the upper right
    // quarter of the ring: the corner arc.
    painter.clipped({foot.x - 2, foot.y - 60, 120, 62}).ring(foot, 44, kWhite.faded(0.7), 3);
    painter.fill({foot.x, foot.y - 1, 92, 3}, kWhite.faded(0.7));
    painter.picture(Art("match/corner-flag"), foot, 0.95, {.degrees = 5 * wave(frame, 24)});
    // The ball starts at x = 80, outside the window, and rolls in to 2. Its turning uses the same
    // eased progress, so both stop together.
    painter.picture(ballArt(), Point{lerp(80, 2, easeOut(progress(frame, 6, 24))), 22}, 1.2,
                    {.degrees = -400 * easeOut(progress(frame, 6, 24))});
}

void paintPunt(const Painter& painter, int frame) {
    constexpr int kStrikeFrame = 14;
    const int beat = frame % 38;
    // Back 45 degrees, forward 85, then 40 to recover: the sum is zero, so the boot ends a
    // 38-frame beat at the angle where the next begins.
    const double swing = 45 * easeOut(progress(beat, 0, 10)) -
                         85 * easeOut(progress(beat, kStrikeFrame - 2, 5)) + 40 * progress(beat, 26, 12);
    const double flown = progress(beat, kStrikeFrame, 10);
    painter.picture(Art("match/boot"), Point{-34, -34}, 1, {.degrees = swing});
    // A full flight ends at (92, -42), beyond the window's right edge at 66, so the ball's return
    // to the boot is not seen as a jump back.
    painter.picture(ballArt(), Point{22, 18} + Point{70, -60} * flown, 1.4, {.degrees = 200 * flown});
}

}  // namespace

StoppageCard::StoppageCard(const MatchScene& scene) : BannerCard(kCard, scene) {}

std::optional<Side> StoppageCard::concerned() const {
    // Relies on the period ends being declared before `offsideCall`, and the calls that concern a
    // side from it onwards.
    if (banner().section() < BannerSection::offsideCall) return std::nullopt;
    return banner().section() == BannerSection::offsideCall ? scene.state().facing : scene.state().contol;
}

void StoppageCard::paint(const Painter& painter) const {
    painter.fill(area().inset(-4), kInk, 20);
    painter.fill(area(), kChalk, kPanelRadius);
    painter.fill(kWindow, kTurf, Rounding::left(kPanelRadius));
    paintScene(painter.clipped(kWindow).translated(kWindow.centre()));
    painter.text(kTitles[banner().section()], kTitle, headline(56, kInk));
    if (const std::optional<Side> side = concerned()) {
        painter.text(scene.game().club(*side).teamInfo.teamName, kDetail, strong(20, kSlate));
        painter.picture(crestArt(scene.game().matchDay.jersey[*side]), kCrest);
        return;
    }
    const PerSide<int> score = scene.match01().score();
    painter.text(fmt::format("{} - {}", score[Side::A], score[Side::B]), kDetail, strong(24, kSlate));
    for (const Side side : kSides) {
        // The inset crests are 48 wide; moved by -38 and 10 they start at x = 350 and 398, edge to
        // edge.
        painter.picture(crestArt(scene.game().matchDay.jersey[side]),
                        kCrest.inset(10).moved({side == Side::A ? -38.0 : 10.0, 0}));
    }
}

void StoppageCard::paintScene(const Painter& painter) const {
    switch (banner().section()) {
        case BannerSection::halfTime: return paintWhistle(painter, elapsed(), 2);
        case BannerSection::fullTime: return paintWhistle(painter, elapsed(), 3);
        case BannerSection::offsideCall: return paintRaisedFlag(painter, elapsed());
        case BannerSection::corner: return paintCornerFlag(painter, elapsed());
        case BannerSection::goalKick: return paintPunt(painter, elapsed());
        // Free kicks come here, as does any section without a case, so `paintWall` must cope with
        // nobody being concerned.
        default: return paintWall(painter);
    }
}

void StoppageCard::paintWall(const Painter& painter) const {
    // The wall belongs to the side that does not have the kick.
    const Side side = other(concerned().value_or(Side::A));
    for (int place = -1; place <= 1; ++place) {
        const Token token{.side = side,
                          .kit = scene.game().matchDay.jersey[side],
                          .code = scene.state().code(side, 3 + place),
                          .lift = 8 * std::max(0.0, wave(elapsed() - 2 * place, 22))};
        paintToken(painter, {38.0 * place, 24}, token, 1.5);
    }
    painter.picture(ballArt(), Point{19, 35}, 0.9);
}

}  // namespace boots
