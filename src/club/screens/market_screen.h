#pragma once

#include "club/market.h"
#include "club/screens/player_list.h"
#include "widgets/player_card.h"
#include "widgets/screen.h"

namespace boots {

/// The players of every other club, to filter, sort, look at and buy.
class MarketScreen : public Screen {
public:
    explicit MarketScreen(ScreenContext& context);

private:
    void wireFilters();
    void wireList();

    void showReport();
    void sortBy(MarketOrder order);
    void paintRow(const Painter& painter, int index) const;
    std::string rowText(int index) const;

    void changed2(MarketPlace place);
    void showVerdict(BuyVerdict verdict, const PlayerProfile& profile);
    void btnBuyClick();

    MarketFilter filter;
    std::vector<MarketRow> rows;
    std::optional<MarketPlace> selection;  ///< outlasts a filter that hides his row

    Label& txtAtmScoutPoint;
    Cycler& btn024a;
    Cycler& btn024a2;
    Cycler& btn024a3;
    PlayerList& list;
    Node& animCollectText;
    PlayerCard& card;
    Node& purse;
    Crest& icnCrest;
    Label& txtPlyMoney;
    Label& notCollected;
    Label& txtError;
    Node& txtSquadFull;
    Button& btnBuy;
    Label& txtPlyName;
};

}  // namespace boots
