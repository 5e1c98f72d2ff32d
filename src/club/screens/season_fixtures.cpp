/*
 * Shows the season as a column of rows that opens near the current week. Two layers make up a row:
 * the list control takes the swipes and paints the grounds, while a separate node carries the
 * labels and crests. followList() shifts that node by the list's scroll at each tick, so the
 * layers move as one. The rows are built once from the Game; later changes to the career do not
 * reach them.
 */
#include "club/screens/season_fixtures.h"

#include <fmt/core.h>

#include "club/screens/cup_mark.h"
#include "club/season_review.h"
#include "widgets/badges.h"
#include "widgets/figures.h"

namespace boots {
namespace {

constexpr double kHeaderHeight = 40;
constexpr double kFootHeight = 28;
constexpr double kRowHeight = 50;
constexpr double kSwipeDivisor = 10;
constexpr int kRows = seasonLength + 1;
constexpr int kPastWeeksInView = 4;

// This week's row is Ink, which its two bright colours need; the dull ones stand on Chalk.
constexpr Color kThisWeek{0x66CCFF};
constexpr Color kThisCupWeek{0xFFAA00};
constexpr Color kCupOpponent{0xAA7700};
constexpr Color kGrey{0x666666};
constexpr Color kStripe{0xEAE5D4};

constexpr Rect kWeek{8, 0, 36, kRowHeight};
constexpr Rect kCrest{48, 5, 40, 40};
constexpr Rect kName{96, 4, 186, 26};
constexpr Rect kLevel{96, 28, 80, 18};
constexpr Rect kLoneName{96, 0, 186, kRowHeight};
constexpr Point kCupMark{286, 15};
constexpr Rect kResult{334, 0, 52, kRowHeight};

// Week 0 with the stem "txtNum" gives "txtNum1".
std::string field(std::string_view stem, int week) {
    return fmt::format("{}{}", stem, week + 1);
}

// The order of the tests matters. The current week comes first and so keeps its bright colour even
// when the user is out of the cup. Grey then takes the past weeks and, after a knockout, those
// without an opponent.
Color nameColor(const CareerState& career, int week, const Engagement& engagement) {
    if (week == career.week) return isCupWeek(week) ? kThisCupWeek : kThisWeek;
    if (week < career.week || (!engagement.opponent && career.cupMode.knockedOut())) return kGrey;
    return isCupWeek(week) ? kCupOpponent : kDarkText;
}

}  // namespace

SeasonFixtures::SeasonFixtures(std::string name, const Rect& box, const Game& game)
    : Node(std::move(name), box),
      lstFixture(add<ListControl>("lstFixture",
                                  {0, kHeaderHeight, box.w, box.h - kHeaderHeight - kFootHeight}, kRowHeight,
                                  kSwipeDivisor)),
      listFixture(lstFixture.add<Node>("listFixture", {0, 0, box.w, kRows * kRowHeight})) {
    lstFixture.paintRow = [this](const Painter& painter, int row) {
        // `this->` is needed, because a plain `box` would mean the constructor's parameter, which
        // the lambda does not capture.
        const Rect ground{0, 0, this->box.w, kRowHeight};
        if (row % 2 == 0) painter.fill(ground, kStripe);
        if (row == lstFixture.selected) painter.fill(ground.inset(4, 0), kInk, 12);
    };
    lstFixture.setRowCount(kRows);
    // Should the week have reached `seasonLength`, this index falls on the row for the end of the
    // year.
    lstFixture.selected = game.career.week;
    // In week 10 this asks for (10 - 4) * 50 = 300, so four past weeks stand above the current
    // one.
    lstFixture.scrollTo((game.career.week - kPastWeeksInView) * kRowHeight);
    // Brings the fields level with the list at once instead of at the first tick.
    followList();

    for (int week = 0; week < seasonLength; ++week) addWeek(week, game);
    addEndRow(game.career);
}

void SeasonFixtures::addWeek(int week, const Game& game) {
    const CareerState& career = game.career;
    const Engagement engagement = seasonEngagement(career, week);
    const bool isNow = week == career.week;
    const Color color = nameColor(career, week, engagement);
    const Color figures = isNow ? color : kGrey;

    Node& row = addRow(week);
    // Past weeks show their number and the current one "vs"; the number of a coming week is
    // hidden.
    row.add<Label>(field("txtNum", week), kWeek, headline(24, figures).centred(),
                   isNow ? "vs" : std::to_string(week + 1))
        .show(week <= career.week);
    row.add<Label>(field("tableResult", week), kResult, headline(28, figures).centred(),
                   isNow ? "" : career.resultIn(week));
    const bool isFinal = week == seasonLength - 1;
    // The division drops the remainder: weeks 0 to 2 give 1, and weeks 3 to 5 give 2. The last
    // week passes 0 instead of a number.
    row.add<CupMark>(field("iconFixCup", week), kCupMark).setTie(isCupWeek(week), isFinal ? 0 : week / 3 + 1);

    // Without an opponent there is no club to look up, so the row gets one label of full height
    // and ends here, before the optional is read.
    if (!engagement.opponent) {
        row.add<Label>(field("tableName", week), kLoneName, strong(22, color),
                       std::string(engagement.instead));
        return;
    }
    const TeamRecord& club = game.tm[*engagement.opponent];
    row.add<Label>(field("tableName", week), kName, strong(22, color), club.teamInfo.teamName);
    row.add<Crest>(field("icnCrest", week), kCrest, club.teamInfo.kit);
    row.add<LevelBadge>(field("txtAtmLvl", week), kLevel, teamLevel(club),
                        strong(16, isNow ? kMist : kSlate));
}

void SeasonFixtures::addEndRow(const CareerState& career) {
    Node& row = addRow(seasonLength);
    row.add<Picture>("", kCrest, Art("hub/year-end"));
    row.add<Label>(field("tableName", seasonLength), kLoneName,
                   strong(22, career.seasonOver() ? kThisCupWeek : kDarkText), "END of YEAR");
}

Node& SeasonFixtures::addRow(int week) {
    // The step must equal the row height given to the list control, or the fields would drift off
    // their grounds.
    return listFixture.add<Node>("", {0, week * kRowHeight, box.w, kRowHeight});
}

void SeasonFixtures::paint(const Painter& painter) const {
    const Rect header{0, 0, box.w, kHeaderHeight};
    painter.fill({0, kHeaderHeight, box.w, box.h - kHeaderHeight}, kChalk, Rounding::bottom(kPanelRadius));
    // The arrow shows only while there are rows further down, in the foot that the list leaves
    // free.
    if (lstFixture.scroll() < lstFixture.maxScroll()) {
        painter.picture(icon("down", kSlate), Point{box.w / 2, box.h - kFootHeight / 2}, 0.9);
    }
    painter.fill(header, kRaised, Rounding::top(kPanelRadius));
    painter.text("Wk", Rect{kWeek.x, 0, kWeek.w, header.h}, headline(24).centred());
    painter.text("Fixtures", Point{kName.x, header.h / 2}, headline(24));
    painter.text("Result", header.inset(14, 0), headline(24).right());
}

}  // namespace boots
