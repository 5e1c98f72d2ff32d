#include "season/screens/division_ladder_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "season/income.h"
#include "season/screens/festivities.h"
#include "season/season_end.h"
#include "widgets/lists.h"

namespace boots {
namespace {

constexpr int kSteps = divisionIndex(kTopDivision) + 1;
constexpr Color kOwnDivision{0x6699FF};
constexpr Rect kFirstStep{16, 476, 68, 164};
constexpr Point kStepPitch{74, -23};
constexpr double kCrestSize = 80;

constexpr int kSectionFrames = 50;  ///< of the crest's climb, for each division
constexpr int kFramesPerHop = 8;    ///< fewer when the climb would not fit its section

constexpr Rect kStakesHeader{16, 92, 360, 40};
constexpr Rect kStakes{16, 132, 360, 164};
constexpr double kStakeHeight = 48;
constexpr double kSwipeDivisor = 3.5;

/// Between two steps when `step` has a fraction.
Rect stepBox(double step) {
    const Rect box = kFirstStep.moved(kStepPitch * step);
    return {box.x, box.y, box.w, kStage.h - box.y};
}

void paintStep(const Painter& painter, int step, int ownStep) {
    const Rect box = stepBox(step);
    const Color stone = step == ownStep ? Color{0x3B63D0} : (step < ownStep ? kRaised : kPanel);
    painter.gradient(box, stone, kNight, Rounding::top(kChipRadius));
    painter.fill({box.x, box.y, box.w, 10}, step <= ownStep ? kGrass : kTurf, Rounding::top(kChipRadius));
    paintDivisionBadge(painter, {box.centre().x, box.y + 46}, step, 0.72);
    painter.fill({box.x + 8, box.y + 80, box.w - 16, 28}, kInk, kChipRadius);
}

/// Section n of its frames takes the crest from the ground, step by step, up to step n.
class ClimbingCrest : public Clip {
public:
    ClimbingCrest(int kit, int ownStep) : Clip("animCrest", kStage, [](const Painter&, int) {}) {
        icnCrest.setKit(kit);
        play(ownStep * kSectionFrames + 1, (ownStep + 1) * kSectionFrames);
        placeCrest();
    }

protected:
    void paint(const Painter& painter) const override {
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
    double framesPerHop() const { return std::min<double>(kFramesPerHop, (kSectionFrames - 1.0) / hops()); }

    void placeCrest() {
        const double hopped = std::min<double>((frame - 1) % kSectionFrames / framesPerHop(), hops());
        const Rect step = stepBox(hopped - 1);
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
    const ClubNumber next = divisionAfter(legDivision, finishIn(leaguePos));
    const bool climbs = divisionIndex(next) > divisionIndex(legDivision);
    return {ordinal(leaguePos), fmt::format("{} {}", climbs ? "Up to" : "Stay in", textlegDiv(next)),
            fmt::format("${}", leaguePrize(leaguePos, next)), climbs};
}

void paintStake(const Painter& painter, const Stake& stake) {
    painter.text(stake.place, Rect{16, 0, 56, kStakeHeight}, headline(28));
    painter.text(stake.move, Rect{84, 0, 160, kStakeHeight}, strong(22, stake.climbs ? kGood : kMist));
    painter.text(stake.prize, Rect{250, 0, 92, kStakeHeight}, headline(28, kGold).right());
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
        const Rect box = stepBox(step);
        Node& stone = add<Drawing>(
            "", Rect{}, [this, step](const Painter& painter) { paintStep(painter, step, division); });
        stone.add<Label>(fmt::format("txtLeague{:02}", step + 1), {box.x + 8, box.y + 80, box.w - 16, 28},
                         headline(22, step == division ? kOwnDivision : kWhite).centred(),
                         std::string(arrLeague[step]));
    }
}

void DivisionLadderScreen::addStakes() {
    add<Drawing>("", Rect{}, [](const Painter& painter) {
        paintListHeader(painter, kStakesHeader);
        painter.text("At the season's end", kStakesHeader.inset(16, 0), tf0);
    });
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
