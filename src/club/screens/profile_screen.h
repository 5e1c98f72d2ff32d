#pragma once

#include "club/screens/own_player_page.h"
#include "widgets/figures.h"

namespace boots {

/// The club's colour and honours, the user's build, the graphics setting and the outside links.
class ProfileScreen : public OwnPlayerPage {
public:
    explicit ProfileScreen(ScreenContext& context);

private:
    void addColourPanel();
    void addStadium();
    void addHonours();
    void addLinks();

    /// Makes a click do `change` and then show the result.
    void wire(Node& button, const std::function<void(Game&)>& change);
    void refresh();

    void paintUser(const Painter& painter) const;
    void paintColours(const Painter& painter) const;

    Node& animUserBody;
    Node& colourPanel;
    Crest& icnCrest;
    Cycler& btnPos;
    Cycler& btnUserFoot;
    Cycler& btnUserBody;
    Cycler& btnLowRes;
};

}  // namespace boots
