/*
 * Builds one row node per club in the order that the standings give, then paints the panel, the
 * stripes and the column titles behind that structure. Places count from 1 and drive everything: a
 * row's position, its entrance delay and the names of its fields. The constructor fills in the
 * figures once, so a change in the standings needs a new table. The column list is shared by the
 * rows and the header, which keeps titles and figures aligned.
 */
#include "club/screens/league_table.h"

#include <fmt/core.h>

#include "base/text.h"
#include "club/season_review.h"
#include "widgets/badges.h"
#include "widgets/figures.h"
#include "widgets/lists.h"

namespace boots {
namespace {

constexpr double kWidth = 692;
constexpr double kHeaderHeight = 40;
constexpr double kRowHeight = 45;
constexpr Color kOwnRow{0xDD3300};

constexpr Rect kRank{8, 0, 36, kRowHeight};
constexpr Rect kCrest{48, 4, 37, 37};
constexpr Rect kName{96, 0, 240, kRowHeight};
constexpr Rect kPlaceMarker{344, 9, 52, 27};
constexpr Rect kLevel{404, 10, 58, 26};

struct Column {
    std::string_view title;
    std::string_view field;
    // Which figure of a club's league line the column shows; a new column needs only another entry
    // in kColumns, as rows and header both loop over it.
    int LeagueLine::*figure;
    double x;
    TextStyle style;
};

constexpr double kColumnWidth = 48;
constexpr std::array<Column, 4> kColumns{{
    {"W", "tableW0", &LeagueLine::wins, 478, tf},
    {"D", "tableD0", &LeagueLine::draws, 526, tf},
    {"L", "tableL0", &LeagueLine::losses, 574, tf},
    {"Pts", "tablePoint0", &LeagueLine::points, 630, headline(32)},
}};

// Place 1 starts right under the header at y 40; place 8 starts at 40 + 7 * 45 = 355 and ends at
// 400, the table's full height.
Rect rowBox(int place) {
    return {0, kHeaderHeight + (place - 1) * kRowHeight, kWidth, kRowHeight};
}

}  // namespace

LeagueTable::LeagueTable(std::string name, Point topLeft, const Game& game)
    : Node(std::move(name), {topLeft.x, topLeft.y, kWidth, kHeaderHeight + kDivisionSize * kRowHeight}) {
    int place = 0;
    for (const ClubNumber club : standings(game)) addRow(++place, game.tm[club], club == kUserClub);
}

void LeagueTable::addRow(int place, const TeamRecord& club, bool isOwn) {
    // Joins stem and place, so "tableW0" in the third row becomes "tableW03". The stems' closing 0
    // is part of the name.
    const auto field = [place](std::string_view stem) { return fmt::format("{}{}", stem, place); };
    const Color color = isOwn ? kOwnRow : kWhite;
    Node& row = add<Node>("", rowBox(place)).enter(place);
    // The user's row gets its light backing and place marker first, so that the labels added below
    // come on top of them.
    if (isOwn) {
        row.add<Panel>("", row.area().inset(4, 2), kChalk);
        row.add<Panel>("animAtmLeg", kPlaceMarker, kOwnRow);
        row.add<Label>("txtAtmLeg", kPlaceMarker, strong(18).centred(), ordinal(place));
    }
    row.add<Label>(field("tableRank0"), kRank, headline(28, isOwn ? color : kMist).centred(),
                   std::to_string(place));
    row.add<Crest>(field("icnCrest0"), kCrest, club.teamInfo.kit);
    row.add<Label>(field("tableName0"), kName, strong(24, color), club.teamInfo.teamName);
    row.add<LevelBadge>(field("txtAtmLvl0"), kLevel, teamLevel(club));
    for (const Column& column : kColumns) {
        row.add<Label>(field(column.field), {column.x, 0, kColumnWidth, kRowHeight},
                       column.style.in(color).centred(), std::to_string(club.leagueLine.*column.figure));
    }
}

void LeagueTable::paint(const Painter& painter) const {
    painter.fill(area(), kPanel, kPanelRadius);
    // Stripes the odd places, starting with the leader.
    for (int place = 1; place <= kDivisionSize; place += 2) painter.fill(rowBox(place), kSecondRow);

    paintListHeader(painter, {0, 0, kWidth, kHeaderHeight});
    painter.text("Team", Point{kName.x, kHeaderHeight / 2}, tf0);
    for (const Column& column : kColumns) {
        painter.text(column.title, Rect{column.x, 0, kColumnWidth, kHeaderHeight}, tf0.centred());
    }
}

}  // namespace boots
