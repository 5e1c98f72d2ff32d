/*
 * Draws the offer of a career mode as a ticket that sinks when it is pressed. The mode flag picks
 * one of two constant records with the words, poster and crests, and the button kind picks the
 * colours of the stub and the lip. Poster, paper and stub are stacked, with each of the lower two
 * starting where the one above ends, so a change to one height moves what lies below it.
 */
#include "start/mode_ticket.h"

#include "widgets/figures.h"

namespace boots {
namespace {

constexpr double kRadius = 18;
constexpr double kLip = 6;
constexpr Rect kPoster{0, 0, ModeTicket::kWidth, 220};
constexpr Rect kPaper{0, kPoster.bottom(), ModeTicket::kWidth, 112};
// The stub takes the height that is left: 400 - 332 - 6 = 62. The last 6 belong to the lip, which
// shows below the face while the ticket is at rest.
constexpr Rect kStub{0, kPaper.bottom(), ModeTicket::kWidth, ModeTicket::kHeight - kPaper.bottom() - kLip};

struct PosterCrest {
    int kit;
    Point centre;
    double size;
};

struct Mode {
    const char* title;
    const char* summary;
    const char* poster;
    std::array<PosterCrest, 4> crests;  ///< those of size 0 are left out
};

// Three crests are given, so the fourth is zero-initialised and its size of 0 keeps it from being
// painted.
constexpr Mode kChallenge{"Challenge",
                          "Climb a ladder of ever stronger clubs, one win at a time.",
                          "start/mode-challenge",
                          {{{5, {49, 162}, 0.52}, {4, {127, 131}, 0.56}, {2, {205, 99}, 0.6}}}};
constexpr Mode kLeague{
    "League",
    "Play whole seasons for promotion, prize money and the cup.",
    "start/mode-league",
    {{{11, {42, 42}, 0.29}, {8, {42, 88}, 0.29}, {6, {42, 134}, 0.29}, {9, {42, 180}, 0.29}}}};

const Mode& modeOf(bool challengeMode) {
    return challengeMode ? kChallenge : kLeague;
}

void paintOffer(const Painter& painter, const Mode& mode) {
    // One unit more above and below leaves no gap at the seams. The poster and the stub are
    // painted later and cover the excess.
    painter.fill(kPaper.inset(0, -1), kChalk);
    painter.picture(Art(mode.poster), kPoster);
    for (const PosterCrest& crest : mode.crests) {
        if (crest.size > 0) painter.picture(crestArt(crest.kit), crest.centre, crest.size);
    }
    painter.text(mode.title, Point{kPaper.centre().x, kPaper.y + 30}, headline(48, kInk).centred());
    painter.text(mode.summary, Rect{20, kPaper.y + 54, kPaper.w - 40, 50},
                 body(20, kSlate).centred().wrapped());
}

void paintStub(const Painter& painter, ButtonKind kind) {
    const bool isPrimary = kind == ButtonKind::Primary;
    const Color color = isPrimary ? kVolt : kRaised;
    const Color ink = isPrimary ? kInk : kWhite;
    painter.gradient(kStub, color.mixed(kWhite, isPrimary ? 0.22 : 0.06), color, Rounding::bottom(kRadius));
    // The holes run from 10 to 322 in steps of 12, which leaves 10 at either side of the 332 wide
    // ticket.
    for (int hole = 0; hole < 27; ++hole) painter.disc({10 + 12.0 * hole, kStub.y}, 1.6, kInk.faded(0.55));
    const Rect words = painter.text("New career", kStub.centre() - Point{14, 0}, headline(32, ink).centred());
    painter.picture(icon("play", ink), Point{words.right() + 20, kStub.centre().y}, 0.85);
}

}  // namespace

ModeTicket::ModeTicket(std::string name, const Rect& box, bool challengeMode, ButtonKind kind)
    : Pressable(std::move(name), box), challengeMode(challengeMode), kind(kind) {}

Readout ModeTicket::readout() const {
    return {modeOf(challengeMode).title};
}

void ModeTicket::paint(const Painter& painter) const {
    const Rect face{0, 0, box.w, kStub.bottom()};
    const Painter sunk = painter.translated({0, depth() * kTravel});
    // The outline loses as much height as it is pushed down, so its foot stays in place while its
    // top sinks with the face. The lip is painted with the unmoved `painter` for the same reason,
    // and before the face, which slides down over it.
    sunk.outline(Rect{0, 0, box.w, box.h - depth() * kTravel}.inset(-3), kInk, 4, kRadius + 3);
    painter.fill({0, kStub.y, box.w, box.h - kStub.y}, lipColor(kind), Rounding::bottom(kRadius));
    paintOffer(sunk, modeOf(challengeMode));
    paintStub(sunk, kind);
    sunk.fill(face, kInk.faded(0.2 * depth()), kRadius);
}

}  // namespace boots
