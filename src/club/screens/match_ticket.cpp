/*
 * Builds the ticket once from the week at hand: a match shows both crests, the opponent's name,
 * level and a note, while a rest week or the end of the season shows the user's crest beside a
 * picture. Both kinds end in a stub with the play label and an arrow. Texts that stand side by
 * side are measured on the stage first, so that the pair can be centred. Painting then only draws
 * the paper and its pressed state.
 */
#include "club/screens/match_ticket.h"

#include "base/text.h"
#include "club/agenda.h"
#include "season/loading_pass.h"
#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr Rect kUserCrest{22, 14, 112, 112};
constexpr Rect kOpponentCrest{241, 13, 114, 114};
constexpr Rect kMatchBadge{162, 24, 52, 52};
constexpr Rect kOpponentName{22, 132, 332, 48};
constexpr Rect kNote{22, 181, 332, 26};
constexpr Rect kStub{24, 226, 328, 92};
constexpr double kIdleShift = 44;             ///< with no badge between them, the two pictures close up
constexpr std::size_t kLongestLoudLabel = 8;  ///< letters; longer labels are set smaller
constexpr TextStyle kNameStyle = headline(40, kInk).centred();
constexpr TextStyle kNoteStyle = strong(22, kSlate);

/// How often this step has been tried, or where the opponent stands in the table.
std::string opponentNote(const Game& game) {
    const CareerState& career = game.career;
    // In challenge mode the retry line replaces the table place, and is empty when there is none.
    if (career.challengeMode) return retryLine(career).value_or("");
    const int place = game.btm().leagueLine.leaguePos;
    // A place below 1 counts as no place yet, and a cup week shows none.
    return !career.cupWeek() && place >= 1 ? ordinal(place) : "";
}

}  // namespace

MatchTicket::MatchTicket(std::string name, Point topLeft, const ScreenContext& context)
    : Pressable(std::move(name), {topLeft.x, topLeft.y, kWidth, kHeight}), stage(context.stage) {
    const Game& game = context.game;
    auto& crest = add<Crest>("icnCrestA2", kUserCrest, game.matchDay.jersey[Side::A]);
    if (game.career.restWeek() || game.career.seasonOver()) {
        // Moves the crest from x 22 to 66; addIdleWeek moves its picture left by the same 44, so
        // both must use kIdleShift.
        crest.box.x += kIdleShift;
        addIdleWeek(game.career);
    } else {
        addOpponent(game);
    }
    addStub(playLabel(game.career));
}

void MatchTicket::addOpponent(const Game& game) {
    add<Drawing>("", kMatchBadge.inset(-2), [](const Painter& painter) {
        painter.fill({0, 0, 56, 56}, kInk, 12);
    });
    add<MatchBadge>("icnCup1", kMatchBadge).setMatch(game.career.week, game.career.cupMode.cupRound);
    add<Label>("", kMatchBadge.moved({0, 54}), headline(28, kSlate).centred(), "vs");
    add<Crest>("icnCrestB", kOpponentCrest, game.matchDay.jersey[Side::B]);
    add<Label>("txtToFormation", kOpponentName, kNameStyle, game.btm().teamInfo.teamName);

    // The level and the note stand in the middle together.
    const std::string note = opponentNote(game);
    // Badge 58, gap 12, then the note. A note 30 wide makes 58 + 42 = 100 in all; centred on 188
    // the badge starts at 138 and the note at 208, which is left + 70. Without a note the gap goes
    // too, and the badge stands alone in the middle.
    const double noteWidth = note.empty() ? 0 : 12 + stage.textWidth(note, kNoteStyle);
    const double left = std::round(kNote.centre().x - (58 + noteWidth) / 2);
    add<LevelBadge>("txtBtmLvl", {left, kNote.y, 58, kNote.h}, teamLevel(game.btm()));
    add<Label>("txtRetry", {left + 70, kNote.y, 150, kNote.h}, kNoteStyle, note);
}

void MatchTicket::addIdleWeek(const CareerState& career) {
    const bool over = career.seasonOver();
    add<Picture>("", kOpponentCrest.inset(-6, -2).moved({-kIdleShift, 0}),
                 Art(over ? "hub/year-end" : "hub/rest"));
    // Only one of the two labels on this line has text: this one is left empty in a rest week,
    // when the next one is added.
    add<Label>("txtToFormation", kOpponentName, kNameStyle, std::string(over ? kEndOfYear : ""));
    if (!over) add<Label>("", kOpponentName, kNameStyle, "A week off");
    add<Label>("", kNote, kNoteStyle.centred(), over ? "The prizes are waiting" : "Tired legs recover");
}

void MatchTicket::addStub(std::string_view label) {
    constexpr double kArrowRoom = 56;
    const TextStyle style = headline(label.size() > kLongestLoudLabel ? 42 : 80, kInk).centred();
    // Measures only the first line; without a line break find gives npos, and substr takes the
    // whole label.
    const double firstLine = stage.textWidth(label.substr(0, label.find('\n')), style);
    // Keeps the text between 108 and 328 - 56 = 272 wide, so that the arrow has room. A first line
    // of 200 gives 201, centred on 164; it ends at 264.5, and the arrow is centred at 294.5.
    const double width = std::clamp(firstLine + 1, 108.0, kStub.w - kArrowRoom);
    const Rect text = Rect::around(kStub.centre() - Point{kArrowRoom / 2 - 4, 0}, width, kStub.h);
    add<Label>("txtPlay", text, style, std::string(label));
    add<Picture>("", Rect::around({text.right() + 30, text.centre().y}, 61, 61), icon("play", kInk));
}

void MatchTicket::paint(const Painter& painter) const {
    // The lip is painted without the shift, so the ticket sinks towards it when pressed.
    painter.fill({0, kHeight - 60, kWidth, 60}, lipColor(ButtonKind::Primary), Rounding::bottom(18));
    const Painter sunk = painter.translated({0, depth() * kTravel});
    sunk.picture(Art("hub/ticket"), Point{});
    // Darkens the paper as it sinks; at depth 0 this layer is fully clear.
    sunk.fill({0, 0, kWidth, kHeight - 7}, kInk.faded(0.15 * depth()), 18);
}

}  // namespace boots
