/*
 * Builds a panel with a terrace of supporters on top and three bars of figures below. The
 * constructor takes the figures once and hands each to a FactBar, which eases its split from the
 * middle to the sides' true shares. The supporters are not nodes: they are painted from the match
 * day's score on each paint, so their mood follows the score while the bars and the confetti stay
 * as built. The panel keeps a reference to the match day, which must outlive it.
 */
#include "matchday/view/match_facts.h"

#include <fmt/core.h>

#include "matchday/statistics.h"
#include "widgets/badges.h"
#include "widgets/confetti.h"
#include "widgets/people.h"

namespace boots {
namespace {

constexpr Rect kTerrace{0, 0, 400, 120};
constexpr Color kDuskTop{0x3B3F96};
constexpr Color kDuskLow{0xE27E86};
constexpr double kSupporterSize = 0.58;
constexpr std::array<Point, 3> kSupporters{
    {{-158, 44}, {-68, 44}, {-113, 62}}};  ///< side A's, from the middle
constexpr PerSide<std::array<PlayerCode, 3>> kSupporterFaces{{{{3, 7, 2}, {9, 12, 5}}}};
constexpr int kJumpTicks = 24;
constexpr int kCheerTicks = 4 * kJumpTicks;

constexpr Rect kFirstFact{20, 131, 360, 52};
constexpr double kFactPitch = 68;

struct Fact {
    std::string title;
    std::string_view unit;
    PerSide<int> counts;
    std::optional<Side> leader;  ///< whose figure is white
};

// Empty on a level count, so that callers favour neither side.
std::optional<Side> sideWithMore(const PerSide<int>& counts) {
    if (counts[Side::A] == counts[Side::B]) return std::nullopt;
    return counts[Side::A] > counts[Side::B] ? Side::A : Side::B;
}

PerSide<int> countsOf(const MatchState& match, int TeamState::*count) {
    return {{match.teams[Side::A].*count, match.teams[Side::B].*count}};
}

/// Two figures and a bar that the sides' kits share by them.
class FactBar : public Node {
public:
    FactBar(const Rect& box, const Fact& fact, const PerSide<int>& kits) : Node("", box), kits(kits) {
        const Rect line{0, 0, box.w, 40};
        add<Label>("", line.moved({0, 3}), strong(22).centred(), fact.title);
        for (const Side side : kSides) {
            const TextStyle style = headline(40, fact.leader == side ? kWhite : kMist);
            add<Label>(fmt::format("txt{}{}", side == Side::A ? "Atm" : "Btm", fact.title), line,
                       side == Side::A ? style : style.right(),
                       fmt::format("{}{}", fact.counts[side], fact.unit));
        }
        total = fact.counts[Side::A] + fact.counts[Side::B];
        // With nothing counted the share rests at 0.5, which also avoids a division by zero.
        // Counts of 6 and 2 ease it to 0.75.
        if (total > 0) share.easeTo(static_cast<double>(fact.counts[Side::A]) / total);
    }

protected:
    void paint(const Painter& painter) const override {
        constexpr double kThickness = 10;
        constexpr double kGap = 6;
        // Each part keeps at least its own thickness, so a side with nothing still shows a stub.
        // In a bar 360 wide the split runs from 10 to 344; at a share of 0.5 it is 177, and the
        // right part starts at 183 and is 177 wide too.
        const double split = lerp(kThickness, box.w - kGap - kThickness, share.value());
        const PerSide<Rect> parts{{{{0, box.h - kThickness, split, kThickness},
                                    {split + kGap, box.h - kThickness, box.w - split - kGap, kThickness}}}};
        for (const Side side : kSides) {
            // The rim is a larger shape laid under the part, so it has to be painted first.
            painter.fill(parts[side].inset(-1), total > 0 ? kChalk : kRaised, kThickness);
            painter.fill(parts[side], total > 0 ? kKitColors[kits[side]].shirt : kInk, kThickness);
        }
    }

    void tick() override { share.tick(); }

private:
    PerSide<int> kits;
    int total = 0;
    Tween share{0.5, 20};
};

}  // namespace

MatchFacts::MatchFacts(std::string name, const Rect& box, const Game& game, const MatchState& match,
                       Random& decoration)
    : Node(std::move(name), box), matchDay(game.matchDay) {
    // Confetti bursts only when a side leads, from the foot of the terrace below that side's third
    // supporter, 113 from the middle. The terrace node clips it, so that no piece falls across the
    // figures.
    if (const std::optional<Side> ahead = sideWithMore(matchDay.outcome.score)) {
        Node& terrace = add<Node>("", kTerrace);
        terrace.clips = true;
        terrace.add<Confetti>("", kTerrace, decoration)
            .burst({kTerrace.w / 2 + direction(*ahead) * kSupporters[2].x, kTerrace.h},
                   matchDay.jersey[*ahead]);
    }
    add<MatchBadge>("icnCup1", Rect::around(kTerrace.centre() - Point{0, 12}, 52, 52), game.career);

    const Possession passing = possession(game);
    const PerSide<int> shots = countsOf(match, &TeamState::shtboard);
    const Fact facts[] = {{"Possession", "%", passing.percent, passing.leader},
                          {"Shots", "", shots, sideWithMore(shots)},
                          {"Offsides", "", countsOf(match, &TeamState::offsidecount), std::nullopt}};
    Rect place = kFirstFact;
    for (const Fact& fact : facts) {
        add<FactBar>(place, fact, matchDay.jersey);
        place.y += kFactPitch;
    }
}

void MatchFacts::paint(const Painter& painter) const {
    painter.fill(area(), kPanel, kPanelRadius);
    painter.gradient(kTerrace, kDuskTop, kDuskLow, Rounding::top(kPanelRadius));
    for (const Side side : kSides) paintSupporters(painter.clipped(kTerrace), side);
    // Painted last, to cover the seam: it reaches from 2 above the terrace's lower edge to 2 below
    // it.
    painter.fill({0, kTerrace.h - 2, box.w, 4}, kInk);
}

void MatchFacts::paintSupporters(const Painter& painter, Side side) const {
    const std::optional<Side> ahead = sideWithMore(matchDay.outcome.score);
    // An empty optional equals neither side, so in a draw nobody is glad and all are calm.
    const bool glad = ahead == side;
    for (std::size_t i = 0; i < kSupporters.size(); ++i) {
        const Person supporter{matchDay.jersey[side], kSupporterFaces[side][i],
                               glad ? Stance::Scarf : Stance::Stand,
                               glad ? Mood::Glad : (ahead ? Mood::Sad : Mood::Calm)};
        // The leap fades from 12 to nothing over the 96 cheering ticks. Shifting the wave by 4
        // ticks for each supporter keeps the three from jumping as one.
        const double leap = glad ? 12 * (1 - progress(age, 0, kCheerTicks)) : 0;
        const double lift = leap * std::abs(wave(age + 4.0 * static_cast<double>(i), kJumpTicks));
        // Those who do not cheer stand 8 lower. The offsets are side A's, and direction() mirrors
        // them for side B.
        const Point crown{kTerrace.w / 2 + direction(side) * kSupporters[i].x,
                          kSupporters[i].y + (glad ? -lift : 8)};
        paintPerson(painter, supporter, crown, kSupporterSize, {.mirrored = side == Side::B});
    }
}

}  // namespace boots
