#pragma once

#include "club/news.h"
#include "widgets/screen.h"

namespace boots {

/// Tells of a player who has joined or left. With no card waiting it passes straight on.
class NewsScreen : public Screen {
public:
    explicit NewsScreen(ScreenContext& context);

protected:
    void paint(const Painter& painter) const override;

private:
    void addFigure(const NewsStory& story);
    void addPlate(const NewsStory& story);
    void addFrontPage(const NewsStory& story);
    void goTo(AfterNews next) const;
    void btnMenu01Click();

    Node& bg = add<Node>("bg", kStage);
};

}  // namespace boots
