/*
 * Lays out the score between two clubs, with side B as the mirror image of side A. The constructor
 * adds each side's controls through addClub, and their texts are settled then. Painting reads the
 * jerseys and the score from the game each time, so the game must outlive the header.
 */
#include "widgets/score_header.h"

#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {
namespace {

// Shared by both sides, so it is painted without onSide.
constexpr Rect kScoreWell{474, 0, 188, 100};

// Side A's; side B's mirror them.
constexpr Rect kPlateEnd{16, 0, 32, 100};
constexpr Rect kClubPlate{32, 0, 434, 100};
constexpr Rect kPlateTint{32, 0, 208, 100};
constexpr Rect kKitStripe{466, 0, 8, 100};
constexpr Rect kCrest{26, 8, 84, 84};
constexpr Rect kName{120, 10, 264, 44};
constexpr Rect kLevel{394, 19, 58, 26};
constexpr Rect kScorers{120, 56, 334, 36};
constexpr Rect kScore{480, 9, 80, 60};

struct ClubControls {
    const char* crest;
    const char* name;
    const char* level;
    const char* scorers;
    const char* score;
};

// Side A's names come first, as the table is indexed by side.
constexpr PerSide<ClubControls> kControls{{{
    {"icnCrestA", "txtAtmName", "txtAtmLvl", "txtAScoreboard", "txtAtmScore"},
    {"icnCrestB", "txtBtmName", "txtBtmLvl", "txtBScoreboard", "txtBtmScore"},
}}};

/// Two lines hold six scorers at their natural width.
TextStyle scorersStyle(int goals) {
    // More goals mean narrower letters: up to 4 goals keep 0.95, 7 give 5.5 / 8 = 0.69, and from
    // 10 on it stays at 0.5. The size drops from 18 to 16 at the fourth goal.
    return body(goals > 3 ? 16 : 18).wrapped().narrowed(std::clamp(5.5 / (goals + 1), 0.5, 0.95));
}

}  // namespace

ScoreHeader::ScoreHeader(double top, const Game& game, const PerSide<std::string>& scorers)
    : Node("", {0, top, kStage.w, kScoreWell.h}), game(game) {
    for (const Side side : kSides) addClub(side, scorers[side]);
}

void ScoreHeader::addClub(Side side, const std::string& scorers) {
    const ClubControls& names = kControls[side];
    const MatchOutcome& outcome = game.matchDay.outcome;
    // Names and scorers align to the outer edge of their own half.
    const Align outwards = side == Side::A ? Align::Left : Align::Right;
    add<Crest>(names.crest, onSide(side, kCrest), game.matchDay.jersey[side]);
    add<Label>(names.name, onSide(side, kName), headline(40).aligned(outwards),
               game.club(side).teamInfo.teamName);
    add<LevelBadge>(names.level, onSide(side, kLevel), teamLevel(game.club(side)));
    add<Label>(names.scorers, onSide(side, kScorers), scorersStyle(outcome.score[side]).aligned(outwards),
               scorers);
    add<Label>(names.score, onSide(side, kScore), digits(56).centred(), std::to_string(outcome.score[side]));
}

void ScoreHeader::paint(const Painter& painter) const {
    painter.fill(kScoreWell, kInk);
    painter.fill(Rect::around({kScoreWell.centre().x, kScore.centre().y}, 16, 6), kMist, 3);
    for (const Side side : kSides) {
        const Color shirt = kKitColors[game.matchDay.jersey[side]].shirt;
        const Color tinted = shirt.mixed(kPanel, 0.5);
        const bool isLeft = side == Side::A;
        // The rounded end goes first: the club plate then covers its inner 16 units, leaving only
        // the outer corners round.
        painter.fill(onSide(side, kPlateEnd), tinted, kPanelRadius);
        painter.fill(onSide(side, kClubPlate), kPanel);
        // The gradient runs across in one direction for both sides, so B swaps the colours to keep
        // its tint outermost.
        painter.gradient(onSide(side, kPlateTint), isLeft ? tinted : kPanel, isLeft ? kPanel : tinted, {},
                         Axis::Across);
        painter.fill(onSide(side, kKitStripe), shirt);
        // A faint 8 stands behind each digit of the score, like unlit segments: 9 gets one, 10
        // gets two.
        const char* unlit = game.matchDay.outcome.score[side] < 10 ? "8" : "88";
        painter.text(unlit, onSide(side, kScore), digits(56, kWhite.faded(0.08)).centred());
    }
}

}  // namespace boots
