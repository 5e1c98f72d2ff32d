/*
 * Adds the back button, with a label only for a non-empty title, and fades in the children while
 * the backdrop stands still.
 */
#include "widgets/screen.h"

namespace boots {

Button& Screen::addBackButton(std::string buttonName, std::string title) {
    if (!title.empty()) add<Label>("", {96, 22, 400, 48}, headline(40), std::move(title));
    return add<Button>(std::move(buttonName), kBackButton, ButtonLook{.icon = "back"});
}

void Screen::paintChildren(const Painter& painter) const {
    Page::paintChildren(fadesIn ? entering(painter, age + 1) : painter);
}

}  // namespace boots
