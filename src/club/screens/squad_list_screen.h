#pragma once

#include "club/screens/player_list.h"
#include "club/squad.h"
#include "widgets/player_card.h"
#include "widgets/screen.h"

namespace boots {

/// The user's players with their figures, to list for sale, release or sell.
class SquadListScreen : public Screen {
public:
    explicit SquadListScreen(ScreenContext& context);

private:
    void addClubPanel();
    void wireList();

    void listDisplay();
    void ArraySetting();
    void paintRow(const Painter& painter, const SquadRow& row) const;

    void changed(int slot);
    void btnReleaseClick();
    void btnRemoveClick();
    void btnSellClick();

    std::vector<SquadRow> rows;
    SquadOrder numArray = SquadOrder::Ability;  ///< the sort key
    std::optional<int> seletply;                ///< the selected player's lineup slot

    PlayerList& list;
    Button& btnSort06;
    PlayerCard& card;
    Node& advice;
    Button& btnRelease;  ///< lists and unlists; it is `btnRemove` that releases
    Node& animListed;
    Button& btnRemove;
    Button& btnSell;
    Label& txtPrice;
};

}  // namespace boots
