/*
 * Deals out the cards won in the last match, turns them over one after another and pins them up.
 * The page builds its four places in advance and fills as many as the career has cards; the rest
 * stay hidden. Each CardPlace runs on its own age: the back slides in and narrows to nothing, then
 * the face widens in its stead, with a halo, glints and lastly the pin. The button leads on to the
 * loading pass.
 */
#include "season/screens/new_cards_screen.h"

#include <fmt/core.h>

#include "base/text.h"
#include "season/screens/festivities.h"

namespace boots {
namespace {

constexpr int kCardPlaces = 4;
constexpr Rect kCard{0, 124, 256, 400};
constexpr double kCardGap = 32;
// Below this the name and frame stay chalk, though the rating's own figure is coloured at any
// value.
constexpr int kStarRating = 70;  ///< from here up the name and the frame take the rating's colour

constexpr Rect kHint{332, 556, 372, 64};
constexpr int kFadeInFrames = 30;
constexpr int kFirstTurnTick = 12;
constexpr int kTicksBetweenTurns = 12;
constexpr int kHalfTurnTicks = 3;

/// A card that is dealt face down, turns over and is pinned up.
class CardPlace : public Node {
public:
    // A place starts out hidden, and showPlayer brings it to life.
    CardPlace(const Rect& box, int place) : Node("", box), place(place) { showCard(false); }

    void showPlayer(PlayerCode code, const PlayerRecord& player, int kit) {
        const PlayerProfile& profile = player.profile;
        if (profile.overall >= kStarRating) tint = ratingColourLadder(profile.overall);
        // The face was made before the tint was known, so its art is set again here.
        animShow.art = animShow.art.with("tint", tint);
        animPlayerPic.setPlayer(code, player, kit);
        txtAddedScout.text = shortName(profile);
        txtAddedScout.style.color = tint;
        addFacts(profile, kit);
        showCard(true);
    }

protected:
    void paint(const Painter& painter) const override {
        if (!animShow.visible) return;
        // From the turn on the back is gone, and what this paints is the halo behind the face.
        if (age >= turnTick()) return paintHalo(painter.faded(progress(age, turnTick(), 8)));
        // The back comes up from 500 below within 10 ticks, two ticks later for each place.
        const double below = 500 * (1 - easeOut(progress(age, 2 * place, 10)));
        // The width shrinks over the last ticks before the turn: 3/4 at three ticks to go, 1/4 at
        // one.
        painter.picture(resultArt("card-back"), area().moved({0, below}),
                        {.widthFactor = progress(turnTick() - age, 0, kHalfTurnTicks + 1)});
    }

    void paintChildren(const Painter& painter) const override {
        // The extra tick lets the face begin at a third of its width on the very tick the back
        // vanishes, so there is no empty frame between them.
        const double turned = progress(age + 1, turnTick(), kHalfTurnTicks);
        if (turned <= 0) return;
        // The clip closes in from both sides to look like a turning card. Above and below it is
        // widened by 32, or it would cut off the pin, which stands 24 above the card.
        Node::paintChildren(painter.clipped(area().inset(box.w / 2 * (1 - turned), -kCardGap)));
        if (animShow.visible) paintGlints(painter, age - turnTick());
    }

    void tick() override { pin.scale = overshoot(progress(age, turnTick() + kHalfTurnTicks, 6)); }

private:
    // The three parts change together, so animShow alone can tell whether the place is in use.
    void showCard(bool shown) { animShow.visible = animPlayerPic.visible = pin.visible = shown; }

    void paintHalo(const Painter& painter) const {
        for (const double reach : {5.0, 10.0, 15.0})
            painter.outline(area().inset(2 - reach), tint.faded(0.12), reach, 20 + reach);
    }

    /// Stars fly out from behind the figure as the card turns.
    void paintGlints(const Painter& painter, int tick) const {
        const double flown = easeOut(progress(tick, 0, 24));
        // The ring of stars widens to 260 and begins to fade when three quarters of the way out.
        // Four times the tick makes them twinkle faster than usual.
        if (flown < 1) paintSparkles(painter.faded(4 * (1 - flown)), area().centre(), 260 * flown, 4 * tick);
    }

    int turnTick() const { return kFirstTurnTick + place * kTicksBetweenTurns; }

    std::string numbered(const char* stem, const char* ending = "") const {
        return fmt::format("{}{}{}", stem, place + 1, ending);
    }

    // This adds new nodes on every call, so a place should be given a player once.
    void addFacts(const PlayerProfile& profile, int kit) {
        const std::string position(positionCode(profile.position));
        add<Panel>("", {18, 18, 64, 74}, kInk);
        add<Label>(numbered("txtShow"), {22, 24, 56, 40},
                   headline(48, ratingColourLadder(profile.overall)).centred(),
                   std::to_string(profile.overall));
        add<Label>(numbered("txtShow", "bx"), {22, 65, 56, 22},
                   headline(22, positionColor(profile.position)).centred(), position);
        add<Label>(numbered("txtShow", "b"), {20, 354, 216, 26}, body(22, kMist).centred(),
                   fmt::format("{}, age{}", position, profile.age));
        add<Crest>("", {190, 18, 50, 50}, kit);
    }

    // Must stay ahead of the pictures below: members are set up in the order they are declared,
    // and numbered() reads the place to make their names.
    int place;  ///< from 0
    Color tint = kChalk;
    Picture& animShow = add<Picture>(numbered("animShow"), area(), resultArt("card-face"));
    KitFigure& animPlayerPic = add<KitFigure>(numbered("animPlayerPic"), {28, 22, 200, 278}, 1.05);
    Label& txtAddedScout =
        add<Label>(numbered("txtAddedScout"), {20, 310, 216, 42}, headline(40, kChalk).centred());
    Picture& pin = add<Picture>(numbered("pin"), {108, -24, 40, 48}, resultArt("pin"));
};

}  // namespace

NewCardsScreen::NewCardsScreen(ScreenContext& context) : Screen(context) {
    addCards();
    addHeader();
    addHint();
    add<Button>("btn41b", kPrimaryAction, primary("Continue")).onPress([this] { btn41bClick(); });
}

void NewCardsScreen::paint(const Painter& painter) const {
    paintGroundUnder(painter, userKit(), Color{0x3A1C8C}.faded(0.75), kNight.faded(0.9));
}

void NewCardsScreen::addHeader() {
    const TeamRecord& opponent = game().btm();
    const PerSide<int>& score = game().matchDay.outcome.score;
    add<Crest>("icnCrestB", {16, 16, 64, 64}, opponent.teamInfo.kit);
    add<Label>("txtBtmName", {90, 16, 290, 34}, headline(32), "vs " + isolated(opponent.teamInfo.teamName));
    add<LevelBadge>("txtBtmLvl", {90, 54, 58, 26}, teamLevel(opponent));
    add<Label>("txtAtmScore", {154, 54, 30, 26}, headline(28).right(), std::to_string(score[Side::A]));
    add<Label>("", {184, 54, 20, 26}, headline(28, kMist).centred(), "-");
    add<Label>("txtBtmScore", {204, 54, 30, 26}, headline(28), std::to_string(score[Side::B]));

    add<Ribbon>("", Point{568, 50}, kGold, career().numCards() == 1 ? "New card" : "New cards");

    Node& purse = add<Panel>("", {920, 16, 200, 60}, kInk);
    purse.add<Picture>("", {12, 10, 40, 40}, icon("coin"));
    purse.add<MoneyLabel>("txtAtmMoney", {58, 0, 126, 60}, headline(40).right(), game().atm().teamInfo.money);
}

void NewCardsScreen::addCards() {
    const int count = career().numCards();
    const double pitch = kCard.w + kCardGap;
    // Centres the row. One gap is added back because the last card has none after it: two cards
    // take 2 * 288 - 32 = 544.
    const double left = (kStage.w + kCardGap - count * pitch) / 2;
    for (int place = 0; place < kCardPlaces; ++place) {
        // Unused places are put at the left edge, where they show nothing.
        CardPlace& card = add<CardPlace>(kCard.moved({place < count ? left + place * pitch : 0, 0}), place);
        // Skipping here also keeps AddtoScout from being read beyond the number of cards.
        if (place >= count) continue;
        const PlayerCode code = career().AddtoScout[place];
        card.enter(1 + place);
        card.showPlayer(code, game().ply[code], game().btm().teamInfo.kit);
    }
}

void NewCardsScreen::addHint() {
    const char* hint = career().isOnMarket(game().matchDay.opponent) ? "Now on the transfer market"
                                                                     : "Added to your collection";
    // Nothing is seen until frame 12, when the first card turns; the hint then fades in over the
    // remaining 18 frames.
    const auto paintHint = [hint](const Painter& painter, int shown) {
        painter.faded(progress(shown, kFirstTurnTick, kFadeInFrames - kFirstTurnTick))
            .text(hint, Rect{0, 0, kHint.w, kHint.h}, body(22, kMist).right());
    };
    add<Clip>("animFadeIn", kHint, paintHint).play(1, kFadeInFrames);
}

// Joins the loading screen at the same frame as the result page does when there are no cards.
void NewCardsScreen::btn41bClick() {
    moveTo(ScreenId::loadingScreen, kLoadingPassFrame);
}

}  // namespace boots
