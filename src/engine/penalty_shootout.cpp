/*
 * Plays a shoot-out along a timeline of frames: the constructor writes down all ten kicks with
 * their frames, and tick() walks along them, announcing each, deciding it and adding to the score.
 * Once one side can no longer be caught, the frame jumps close to the end, and at kEndFrame the
 * result can be read.
 */
#include "engine/penalty_shootout.h"

#include "base/text.h"

namespace boots {
namespace {

constexpr std::array kKickerSlots{5, 7, 9, 10, 6};
constexpr std::array kAnnouncedAt{30, 97, 162, 227, 292, 357, 422, 497, 562, 627};
constexpr std::array kDecidedAt{71, 135, 200, 265, 330, 395, 470, 535, 600, 665};
constexpr int kLastKick = PenaltyShootout::kKicks - 1;

}  // namespace

PenaltyShootout::PenaltyShootout(const TeamRecord& atm, const TeamRecord& btm, const PlayerTable& ply,
                                 Random& random)
    : ply(ply), random(random) {
    for (int kick = 0; kick < kKicks; ++kick) {
        const Side side = kSides[kick % 2];
        const Squad& squad = side == Side::A ? atm.squad : btm.squad;
        kicks_[kick] = {side, squad[kKickerSlots[kick / 2]], kAnnouncedAt[kick], kDecidedAt[kick]};
    }
}

bool PenaltyShootout::tick() {
    if (isOver()) return false;
    ++frame;
    if (next == kKicks) return false;
    PenaltyKick& kick = kicks_[next];
    if (frame == kick.announcedAt) kick.state = KickState::BeingTaken;
    if (frame != kick.decidedAt) return false;
    const bool scored = goesIn(next);
    kick.state = scored ? KickState::Scored : KickState::Missed;
    if (scored) ++penScore_[kick.side];
    // From frame 700 no later kick's frames can match, the last being 665, so the kicks left over
    // stay NotTaken.
    if (next < kLastKick && isDecidedAfter(next)) frame = kClosingFrame;
    ++next;
    return scored;
}

/// There is no sudden death, so the last kick goes whichever way settles the tie.
bool PenaltyShootout::goesIn(int kick) {
    // Side B kicks last: if level, it scores and wins; if one behind, it misses and side A wins.
    if (kick == kLastKick) return penScore_[Side::A] == penScore_[Side::B];
    return random.below(kick == kLastKick - 1 ? 4 : 3) != 0;
}

bool PenaltyShootout::isDecidedAfter(int kick) const {
    // After kick 5 each side has two left, so 3-0 is decided and 2-0 is not. After kick 4 side A
    // has two left and side B three.
    const int leftForA = (kLastKick - kick) / 2;
    const int leftForB = (kKicks - kick) / 2;
    const int lead = penScore_[Side::A] - penScore_[Side::B];
    return lead > leftForB || -lead > leftForA;
}

std::string PenaltyShootout::kickerLine(const PenaltyKick& kick) const {
    const std::string name = isolated(shortName(ply[kick.kicker].profile));
    switch (kick.state) {
        case KickState::BeingTaken: return name + " shoot...";
        case KickState::Scored: return name + " goal!";
        case KickState::Missed: return name + " miss";
        default: return "";
    }
}

std::string PenaltyShootout::resultLine() const {
    if (!isOver()) return "";
    return penScore_[Side::A] > penScore_[Side::B] ? "You Win!" : "You Lose";
}

}  // namespace boots
