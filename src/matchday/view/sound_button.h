#pragma once

#include "matchday/view/match_scene.h"

namespace boots {

/// Adds `btnSoundOn`, wired, which tells in its `txtSoundOn` whether the sound is on.
inline Button& addSoundButton(Node& parent, const Rect& box, MatchScene& scene) {
    auto& button =
        parent.add<Button>("btnSoundOn", box, ButtonLook{.text = scene.soundLabel(), .icon = "sound"});
    button.nameText("txtSoundOn").onClick([&button, &scene] {
        scene.toggleSound();
        button.look.text = scene.soundLabel();
    });
    return button;
}

}  // namespace boots
