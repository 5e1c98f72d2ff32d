/*
 * Opens the pages outside the game, with addresses from the build settings. Presses take one of
 * two paths: one posts a notice only when the device reports that no page opened, the other
 * unlocks the classic clubs and posts its thanks whatever the device reports.
 */
#include "widgets/links.h"

namespace boots {
namespace {

void openPage(ScreenContext& context, const std::string& address) {
    if (context.device.openLink(address)) return;
    context.notices.post("Thanks for looking! There is no page to open yet.", NoticeBar::Tone::Friendly);
}

void unlockAndOpenPage(ScreenContext& context, const std::string& address) {
    context.game.career.tempunlockClassic = true;
    context.device.openLink(address);
    context.notices.post("Thank you! The classic clubs are on the transfer market until your next result.",
                         NoticeBar::Tone::Friendly);
}

}  // namespace

Button& addStoreButton(Node& parent, Point topLeft, ScreenContext& context, Node::Handler then) {
    auto& button = parent.add<Button>("btnApp3", {topLeft.x, topLeft.y, 64, 64}, ButtonLook{.icon = "store"});
    // Keeps a reference to `context`, which must therefore outlive the button. `then` is moved
    // into the handler and may be empty.
    button.onClick([&context, then = std::move(then)] {
        btnApp3Click(context);
        if (then) then();
    });
    return button;
}

void btnApp1Click(ScreenContext& context) {
    unlockAndOpenPage(context, context.build.makerAppStorePage);
}

void btnApp3Click(ScreenContext& context) {
    const BuildSettings& build = context.build;
    // Challenge mode leads to the league edition's page, any other game to the trial edition's.
    unlockAndOpenPage(context,
                      context.game.career.challengeMode ? build.leagueStorePage : build.trialStorePage);
}

void btnWriteCommentsClick(ScreenContext& context) {
    unlockAndOpenPage(context, withQuery(context.build.socialPage, "u", context.build.socialPage));
}

void btnApp2Click(ScreenContext& context) {
    openPage(context, context.build.trialStorePage);
}

void btnApp9Click(ScreenContext& context) {
    openPage(context, context.build.leagueStorePage);
}

}  // namespace boots
