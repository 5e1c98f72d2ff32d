/*
 * Draws the divisions as a flight of steps, sends the club's crest hopping up to its own step, and
 * lists what each final place in the table would bring. stepBox is the common measure: the stones,
 * badges, name plates and crest are all placed from it, so a change to the first step or the pitch
 * moves them together. The crest's position follows from the frame of its clip, and the rays and
 * sparkles begin once it has landed. The stakes are worked out from the career whenever a row is
 * asked for, and nothing about them is stored.
 */
#include "season/screens/division_ladder_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "season/income.h"
#include "season/screens/festivities.h"
#include "season/season_end.h"
#include "widgets/lists.h"

namespace boots {
namespace {

// Division indices count from 0, so the top one's index plus one is the number of steps.
constexpr int kSteps = divisionIndex(kTopDivision) + 1;
constexpr Color kOwnDivision{0x6699FF};
constexpr Rect kFirstStep{13, 490, 74, 150};
// The pitch is as wide as a step, so the stones stand edge to edge while each rises 26 above the
// last.
constexpr Point kStepPitch{74, -26};
constexpr double kCrestSize = 92;

constexpr int kSectionFrames = 50;  ///< of the crest's climb, for each division
constexpr int kFramesPerHop = 8;    ///< fewer when the climb would not fit its section

constexpr Rect kStakesHeader{720, 364, 400, 48};
constexpr Rect kStakes{720, 412, 400, 212};
constexpr double kStakeHeight = 48;
constexpr double kSwipeDivisor = 3.5;

/// Between two steps when `step` has a fraction.
Rect stepBox(double step) {
    // The height of kFirstStep is dropped here, as a stone reaches down to the foot of the stage.
    // Step 2 gets x = 13 + 148 = 161 and y = 490 - 52 = 438.
    const Rect box = kFirstStep.moved(kStepPitch * step);
    return {box.x, box.y, box.w, kStage.h - box.y};
}

Point badgeCentre(int step) {
    return stepBox(step).origin() + Point{kFirstStep.w / 2, 54};
}

Rect namePlate(int step) {
    return Rect::around(badgeCentre(step) + Point{0, 2}, 44, 26);
}

/// The steps already climbed are lit, and the club's own most of all.
void paintStep(const Painter& painter, int step, int ownStep) {
    const Rect box = stepBox(step);
    const bool climbed = step <= ownStep;
    // The club's own step also counts as climbed, so it must be tested first to get its own
    // colour; its turf is lit like the others below it.
    const Color stone = step == ownStep ? kOwnDivision : (climbed ? Color{0x3F58A8} : kRaised);
    const Rect turf{box.x - 2, box.y, box.w + 4, 16};
    painter.gradient(box, stone.mixed(kInk, step % 2 * 0.14), kNight);
    painter.fill({box.x, box.y, 3, box.h}, kInk.faded(0.6));
    painter.fill(turf, kInk, 8);
    painter.fill(turf.inset(3), climbed ? kGood : kTurf, 5);
    painter.picture(divisionBadgeArt(step), badgeCentre(step), 0.8);
    if (step == ownStep) painter.fill(namePlate(step), kInk, kChipRadius);
}

/// Section n of its frames takes the crest from the ground, step by step, up to step n.
class ClimbingCrest : public Clip {
public:
    ClimbingCrest(int kit, int ownStep) : Clip("animCrest", kStage, [](const Painter&, int) {}) {
        icnCrest.setKit(kit);
        // Step 2 plays frames 101 to 150, the third section.
        play(ownStep * kSectionFrames + 1, (ownStep + 1) * kSectionFrames);
        placeCrest();
    }

protected:
    void paint(const Painter& painter) const override {
        // Negative until the last hop is done. Three hops of 8 frames bring it to 0 at age 24.
        const int sinceLanding = age - static_cast<int>(hops() * framesPerHop());
        paintRays(painter, icnCrest.box.centre(), 130, sinceLanding);
        if (sinceLanding > 0) paintSparkles(painter, icnCrest.box.centre(), 64, sinceLanding);
    }

    void tick() override {
        Clip::tick();
        placeCrest();
    }

private:
    int hops() const { return (frame - 1) / kSectionFrames + 1; }
    // Up to six hops take 8 frames apiece. Seven get 49 / 7 = 7, so the last landing still falls
    // on the section's final frame.
    double framesPerHop() const { return std::min<double>(kFramesPerHop, (kSectionFrames - 1.0) / hops()); }

    void placeCrest() {
        // Hops made so far, with a fraction while in the air, held at the full count so that the
        // crest then stays put. Twelve frames in, at 8 a hop, this is 1.5, halfway between steps 0
        // and 1.
        const double hopped = std::min<double>((frame - 1) % kSectionFrames / framesPerHop(), hops());
        // The climb starts one pitch before step 0, which is the ground.
        const Rect step = stepBox(hopped - 1);
        // Shorter hops are lower too: 8 frames give a lift of 32 at the top, 6 give 24.
        const double lift = 4 * framesPerHop() * hop(hopped, 1);
        icnCrest.box =
            Rect::around({step.centre().x, step.y - kCrestSize / 2 - lift}, kCrestSize, kCrestSize);
    }

    Crest& icnCrest = add<Crest>("icnCrest", Rect{});
};

/// What a place in this season's table would bring.
struct Stake {
    std::string place;
    std::string move;
    std::string prize;
    bool climbs;
};

Stake stakeOf(int leaguePos, ClubNumber legDivision) {
    // The prize goes by the division that the place leads to, not the one being played in. A place
    // that does not lead higher reads "Stay in".
    const ClubNumber next = divisionAfter(legDivision, finishIn(leaguePos));
    const bool climbs = divisionIndex(next) > divisionIndex(legDivision);
    return {ordinal(leaguePos), fmt::format("{} {}", climbs ? "Up to" : "Stay in", textlegDiv(next)),
            fmt::format("${}", leaguePrize(leaguePos, next)), climbs};
}

void paintStake(const Painter& painter, const Stake& stake) {
    painter.text(stake.place, Rect{16, 0, 56, kStakeHeight}, headline(28));
    painter.text(stake.move, Rect{84, 0, 160, kStakeHeight}, strong(22, stake.climbs ? kGood : kMist));
    painter.text(stake.prize, Rect{280, 0, 100, kStakeHeight}, headline(28, kGold).right());
}

}  // namespace

DivisionLadderScreen::DivisionLadderScreen(ScreenContext& context) : Screen(context) {
    addSteps();
    addStakes();
    add<ClimbingCrest>(userKit(), division);
    addBackButton("btn48", "Divisions").onClick([this] { btn48Click(); });
}

void DivisionLadderScreen::paint(const Painter& painter) const {
    paintGroundUnder(painter, userKit(), kNight.faded(0.35), kNight.faded(0.9));
}

void DivisionLadderScreen::addSteps() {
    for (int step = 0; step < kSteps; ++step) {
        // The box is empty and at the page's origin, so stepBox and namePlate serve as page
        // coordinates for the stone and its label. The step is captured by value because painting
        // happens after the loop has ended.
        Node& stone = add<Drawing>(
            "", Rect{}, [this, step](const Painter& painter) { paintStep(painter, step, division); });
        // Stones come in pairs: steps 0 and 1 after one tick, 2 and 3 after two.
        stone.enter(1 + step / 2);
        stone.add<Label>(fmt::format("txtLeague{:02}", step + 1), namePlate(step),
                         headline(22, step == division ? kOwnDivision : kWhite).centred(),
                         std::string(arrLeague[step]));
    }
}

void DivisionLadderScreen::addStakes() {
    add<Drawing>("", Rect{}, [](const Painter& painter) {
        paintListHeader(painter, kStakesHeader);
        painter.text("At the season's end", kStakesHeader.inset(16, 0), tf0);
    });
    // Rows count from 0 and league places from 1.
    const auto stake = [this](int row) { return stakeOf(row + 1, career().legDivision); };
    StripedList& lstSquad = add<StripedList>("lstSquad", kStakes, kStakeHeight, kSwipeDivisor);
    lstSquad.paintRow = [stake](const Painter& painter, int row) { paintStake(painter, stake(row)); };
    lstSquad.rowText = [stake](int row) {
        const Stake shown = stake(row);
        return fmt::format("{} | {} | {}", shown.place, shown.move, shown.prize);
    };
    lstSquad.setRowCount(kDivisionSize);
}

void DivisionLadderScreen::btn48Click() {
    moveTo(ScreenId::newsScreen);
}

}  // namespace boots
