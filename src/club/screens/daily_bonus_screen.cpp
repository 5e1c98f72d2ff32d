/*
 * Offers two gifts as cards, lets the user switch between them, and applies the one he confirms.
 * The member initialisers in the class build both cards and the button before the constructor's
 * body runs; the body adds the rest and ends with showChoice. The shared state is `gift`: a tap
 * sets it, showChoice brings the texts and the button into line with it, and btnConfirmClick
 * passes it on.
 */
#include "club/screens/daily_bonus_screen.h"

#include <fmt/core.h>

#include "club/screens/club_heading.h"
#include "widgets/figures.h"
#include "widgets/links.h"

namespace boots {
namespace {

struct GiftLook {
    std::string_view button;
    std::string_view light;
    std::string_view art;
    std::string_view title;
    std::string_view promise;
    std::string_view holding;  ///< what the line under the gift counts
    Rect place;
};

// Looked up by DailyGift, so the rows must keep that enum's order. The amounts promised here are
// plain text, while showChoice reckons with kDailyCondition and kDailyMoney, so they have to
// change together.
constexpr EnumArray<DailyGift, GiftLook, 2> kGifts{{{
    {"btnDailyBonus01",
     "graphic_lighting",
     "hub/gift-condition",
     "Fresh legs",
     "+5% condition for the whole squad",
     "First eleven",
     {344, 172, 382, 308}},
    {"btnDailyBonus02",
     "",
     "hub/gift-money",
     "Pocket money",
     "$10 to spend as you please",
     "Club money",
     {738, 172, 382, 308}},
}}};

constexpr Rect kTitle{344, 92, 776, 68};
constexpr Rect kManager{24, 150, 280, 372};
constexpr Rect kPicture{91, 16, 200, 190};
constexpr double kUnwantedOpacity = 0.2;

}  // namespace

DailyBonusScreen::DailyBonusScreen(ScreenContext& context) : Screen(context) {
    if (career().challengeMode) context.ads.showInterstitial();
    addClubHeading(*this, context);
    addStoreButton(*this, {1056, 16}, context);
    addWelcome();
    btnConfirm.onClick([this] { btnConfirmClick(); });
    showChoice();
}

void DailyBonusScreen::addWelcome() {
    auto& figure = add<KitFigure>("", kManager, 1.6);
    figure.setKit(userKit());
    figure.mood = Mood::Glad;
    figure.breathes = true;
    figure.enter();

    auto& title = add<Panel>("", kTitle, kChalk);
    title.add<Label>("", title.area().inset(24, 4), headline(56, kInk), "Daily bonus");
    title.add<Label>("", title.area().inset(24, 4), strong(24, kSlate).right(),
                     "Welcome back! Choose one gift.");
}

// Called while the label references and btnConfirm are still being initialised, so its own body
// must not use them. The tap handler may call showChoice because it runs later.
Label& DailyBonusScreen::addGift(DailyGift offered) {
    const GiftLook& look = kGifts[offered];
    const bool wanted = canTakeGift(game(), offered);
    const int delay = offered == DailyGift::Condition ? 2 : 4;
    // A separate panel behind the card keeps its full opacity, so a gift that cannot be taken
    // fades into the panel and not into the backdrop.
    add<Panel>("", look.place, kNight).enter(delay);

    auto& card = add<Button>(std::string(look.button), look.place);
    card.add<Picture>(std::string(look.light), kPicture.inset(-12), Art("results/rays"));
    card.add<Picture>("", kPicture, Art(std::string(look.art)));
    card.add<Label>("", {16, 214, 350, 44}, headline(40).centred(), std::string(look.title));
    card.add<Label>("", {16, 260, 350, 28}, body(22, kMist).centred(), std::string(look.promise));
    // Looks at `gift` on each painting, so the outline moves to the other card without rebuilding
    // either.
    card.add<Drawing>("", card.face(), [this, offered, face = card.face()](const Painter& painter) {
        if (gift == offered) painter.outline(face, kSky, 4, kButtonRadius);
    });
    card.opacity = wanted ? 1 : kUnwantedOpacity;
    card.enabled = wanted;
    card.enter(delay).onClick([this, offered] {
        gift = offered;
        showChoice();
    });

    auto& well = add<Panel>("", {look.place.x, look.place.bottom() + 8, look.place.w, 56}, kInk);
    well.enter(delay + 1);
    well.add<Label>("", well.area().inset(20, 4), caption(),
                    std::string(wanted ? look.holding : "Already fully fit"));
    return well.add<Label>(offered == DailyGift::Money ? "txtMoney" : "txtInfo1", {162, 4, 200, 48},
                           headline(40).right());
}

void DailyBonusScreen::showChoice() {
    const int condition = averageCondition(game());
    // Both texts are written afresh before anything is appended; otherwise each tap would add to
    // the last one's text.
    txtInfo1.text = fmt::format("{}%", condition);
    txtMoney.text = fmt::format("{}$", game().atm().teamInfo.money);
    if (gift == DailyGift::Condition) txtInfo1.text += fmt::format(" > {}%", condition + kDailyCondition);
    if (gift == DailyGift::Money) txtMoney.text += fmt::format(" +{}$", kDailyMoney);
    txtInfo1.style.color = gift == DailyGift::Condition ? kGood : kWhite;
    txtMoney.style.color = gift == DailyGift::Money ? kGood : kWhite;

    btnConfirm.show(gift.has_value());
    if (!gift) return;
    // The button takes the left edge and width of the chosen card, and so stands in line with it.
    const Rect& card = kGifts[*gift].place;
    btnConfirm.box = {card.x, kPrimaryAction.y, card.w, kPrimaryAction.h};
    btnConfirm.enter();
}

void DailyBonusScreen::btnConfirmClick() {
    // The gift is applied before the move, because the hub asks dailyBonus again while it is being
    // built.
    if (gift) takeDailyGift(game(), *gift);
    moveTo(ScreenId::hubScreen);
}

}  // namespace boots
