/*
 * Builds the naming scene in two halves: the manager behind his table on the left, and on the
 * right a charter that holds the name field. The charter is constructed first, because the
 * txtMyTeam reference must be bound before the constructor's body runs, yet it enters after the
 * manager. Pressing btnCreate03 hands the field's text to createClub, which changes the shared
 * game, and then moves on to the creation animation.
 */
#include "start/team_name_screen.h"

#include "base/text.h"
#include "start/scenes.h"
#include "state/creation.h"

namespace boots {
namespace {

constexpr Rect kFigure{202, 104, 320, 560};
constexpr Rect kTable{52, 408, 620, 166};
constexpr Rect kNamePlate{192, 448, 340, 64};
constexpr Rect kCharter{720, 92, 400, 452};

// Within the charter. The name comes first, clear of a phone's keyboard.
constexpr Rect kNameField{16, 16, 368, 64};
constexpr Rect kCrest = Rect::around({200, 218}, 216, 216);
constexpr Rect kNote{28, 362, 344, 76};

void paintCharter(const Painter& painter) {
    const Point middle = kCrest.centre();
    painter.disc(middle, 124, kChalk.mixed(kGold, 0.3));
    painter.ring(middle, 124, kGold, 3);
    // The stars follow the ring: the middle one of each side is 158 from the centre, and the outer
    // ones, 148 across and 52 up or down, are about 157 from it.
    for (const double side : {-1, 1}) {
        for (const int star : {-1, 0, 1}) {
            painter.picture(starArt(), middle + Point{side * (star == 0 ? 158 : 148), star * 52.0},
                            star == 0 ? 1.3 : 0.9);
        }
    }
}

}  // namespace

TeamNameScreen::TeamNameScreen(ScreenContext& context)
    : CreationStep(context, 2, "Name your club"), txtMyTeam(addCharter()) {
    addManager();
    btnPrevFrame.onClick([this] { btnPrevFrame2Click(); });
    add<Button>("btnCreate03", kPrimaryAction, primary("Create", "tick")).onClick([this] {
        btnCreate03Click();
    });
}

void TeamNameScreen::addManager() {
    const PlayerProfile& profile = game().user().profile;
    // Ends at the table's top edge, y 408, and clips there. The figure runs from 104 to 664, so
    // its lower 256 units are cut off instead of hanging below the table.
    Node& aboveTable = add<Node>("", {0, 0, kTable.right(), kTable.y});
    aboveTable.clips = true;
    aboveTable.add<StandingPlayer>("animPlayerPic", kFigure, profile, userKit()).mood = Mood::Glad;
    Node& table = add<Drawing>(
        "", kTable, [this](const Painter& painter) { paintPressTable(painter, kTable.w, userKit()); });
    Node& plate = add<Panel>("", kNamePlate, kInk);
    plate.add<Label>("txtManagerName", plate.area().inset(16, 8), headline(40).centred(),
                     "Mr." + isolated(profile.surname));
    enterInTurn({&aboveTable, &table, &plate});
}

NameField& TeamNameScreen::addCharter() {
    auto& charter = add<Panel>("", kCharter, kChalk);
    charter.enter(3);  // after the manager, so that their pictures are made on frames of their own
    charter.add<Drawing>("", charter.area(), paintCharter);
    charter.add<Crest>("icnCrestA", kCrest, userKit());
    charter.add<Label>("", kNote, body(22, kSlate).centred().wrapped(),
                       "Keep this name or type your own. You can change it later.");
    return charter.add<NameField>("txtMyTeam", kNameField, "Club name", proposedTeamName(game()),
                                  kLongestClubName);
}

void TeamNameScreen::paint(const Painter& painter) const {
    paintStartScene(painter, StartScene::PressWall);
    paintWallCrests(painter, userKit());
}

void TeamNameScreen::btnCreate03Click() {
    // Must come before the move. The text goes over as the field holds it, and an exact match with
    // a strong club's name takes that club over.
    createClub(game(), txtMyTeam.text);
    moveTo(ScreenId::creationAnimation);
}

}  // namespace boots
