#pragma once

#include "widgets/screen.h"

// The buttons that lead out of the game. Each acknowledges the press, whether or not a page opens.
namespace boots {

/// Adds `btnApp3`, 64 x 64, wired; `then` runs after its press, for a screen that shows what it changed.
Button& addStoreButton(Node& parent, Point topLeft, ScreenContext& context, Node::Handler then = {});

// These three put the classic clubs on the market until the next result.
void btnApp1Click(ScreenContext& context);           ///< another product of the maker's
void btnApp3Click(ScreenContext& context);           ///< the store page of the other edition
void btnWriteCommentsClick(ScreenContext& context);  ///< the social page

void btnApp2Click(ScreenContext& context);  ///< the store page of the trial edition
void btnApp9Click(ScreenContext& context);  ///< the store page of the league edition

}  // namespace boots
