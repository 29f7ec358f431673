#pragma once
// The bobbing LUDO letters with the crown on the O, shared by the sign-in screen and the Ludo lobby.
#include "engine/core/node.h"

namespace ui {

/// Adds the four letters to `parent`, placed for a screen of size `screen`.
void addLudoTitle(engine::Node& parent, engine::Size screen);

}  // namespace ui
