/*
 * Checks what is drawn again and what is reused, and how text is fitted into its room. The picture
 * tests change the scene, draw and read the fake canvas, whose counts of images made and held show
 * the cache at work. The text tests draw nothing and only measure through an ImageCache.
 */
#include <gmock/gmock.h>

#include "display/fake_canvas.h"

namespace boots {

using Painting = OnStage;
using testing::HasSubstr;

TEST_F(Painting, NothingIsDrawnWhileNothingChanges) {
    auto& label = root.add<Label>("", {0, 0, 200, 50}, TextStyle{}, "1");
    EXPECT_TRUE(stage.draw());
    root.advance();
    EXPECT_FALSE(stage.draw());
    label.text = "2";
    EXPECT_TRUE(stage.draw());
    EXPECT_EQ(canvas.framesShown, 2);
}

TEST_F(Painting, APictureIsMadeOnceInItsColoursAtTheDevicesDensity) {
    auto& picture = root.add<Picture>("", {0, 0, 32, 32}, Art("icons/back").with("ink", {0x00AB12}));
    stage.draw();
    // Moving and enlarging the picture reuse its image. Only the density below makes a new one, 32
    // units times 2 giving 64 pixels, and the old one is released.
    picture.box.x = 100;
    picture.scale = 1.5;
    stage.draw();
    EXPECT_EQ(canvas.imagesMade, 1);
    EXPECT_THAT(canvas.lastSvg, HasSubstr(R"(stroke="#00AB12")"));

    canvas.density = 2;
    stage.draw();
    EXPECT_THAT(canvas.lastSvg, HasSubstr(R"(width="64")"));
    EXPECT_EQ(canvas.imagesHeld.size(), 1);
}

TEST_F(Painting, OldImagesGiveWayButNeverThoseOnShow) {
    int frame = 0;
    root.add<Drawing>("", kStage, [&](const Painter& painter) {
        painter.cached("stays", kStage, [](const Painter&) {});
        // A new key in each frame: 100 frames make 100 images, and the one that stays brings the
        // total to 101.
        painter.cached(std::to_string(frame), kStage, [](const Painter&) {});
    });
    for (; frame < 100; ++frame) stage.draw();
    EXPECT_EQ(canvas.imagesMade, 101);
    EXPECT_LT(canvas.imagesHeld.size(), 12);
}

TEST_F(Painting, APieceGoesOnceItsCompositionIsMadeUnlessItIsShownItself) {
    const Art shown("icons/back");
    const Art piece = shown.with("ink", {0x00AB12});
    root.add<Drawing>("", kStage, [&](const Painter& painter) {
        painter.picture(shown, Rect{0, 0, 32, 32});
        painter.cached("board", kStage, [&](const Painter& layer) {
            layer.picture(shown, Rect{0, 0, 32, 32});
            layer.picture(piece, Rect{40, 0, 32, 32});
        });
    });
    stage.draw();
    stage.draw();
    // The shown picture, the recoloured piece and the board. The piece is then let go, as only the
    // board needed it.
    EXPECT_EQ(canvas.imagesMade, 3);
    EXPECT_EQ(canvas.imagesHeld.size(), 2);  // the board and the picture shown beside it
}

TEST_F(Painting, ATextIsSqueezedThenShrunkButNeverBelowSixteen) {
    struct Case {
        double room;
        double size;
        double squeeze;
        const char* text;
    };
    ImageCache metrics(canvas);
    // Ten letters at size 40 are 200 wide. Room for 180 squeezes them to 0.9; 120 takes size 30,
    // 150 wide, times 0.8. At size 16 the squeeze goes on down to 0.5, where a letter is 4 wide
    // and 20 holds four and the ellipsis.
    for (const Case& fit :
         {Case{200, 40, 1, "Ålesundåsa"}, Case{180, 40, 0.9, "Ålesundåsa"}, Case{120, 30, 0.8, "Ålesundåsa"},
          Case{48, 16, 0.6, "Ålesundåsa"}, Case{20, 16, 0.5, "Åles…"}}) {
        const TextLayout layout = layOutText(metrics, " Ålesundåsa ", {0, 0, fit.room, 50}, {.size = 40});
        EXPECT_EQ(layout.size, fit.size) << fit.room;
        EXPECT_NEAR(layout.squeeze, fit.squeeze, 1e-6) << fit.room;
        EXPECT_EQ(layout.lines.at(0).text, fit.text);
    }
    EXPECT_EQ(layOutText(metrics, "one two three\nfour", {0, 0, 70, 200}, TextStyle{}.wrapped()).lines.size(),
              3);
}

TEST_F(Painting, TheEllipsisCutsBetweenClusters) {
    struct Case {
        const char* text;
        double room;
        const char* cut;
    };
    ImageCache metrics(canvas);
    // At size 16 squeezed by half, a character takes 4, so 16 holds four: Ab, half a flag and the
    // ellipsis would fit, but the flag goes whole.
    for (const Case& c : {Case{"Ålee\u0301sund", 20, "Åle…"},  // not a bare e
                          Case{"\u092E\u0915\u094D\u0932\u092C\u091F\u0940\u092E", 16, "\u092E…"},  // not क्
                          Case{"Ab\U0001F1E9\U0001F1EAcdef", 16, "Ab…"}}) {
        EXPECT_EQ(layOutText(metrics, c.text, {0, 0, c.room, 50}, {.size = 40}).lines.at(0).text, c.cut)
            << c.text;
    }
}

}  // namespace boots
