/*
 * Names the keys that Director::keyReleased passes to the nodes' callbacks.
 */
#pragma once

namespace engine {

enum class Key { Back, Backspace, Enter, Left, Right, Home, End, Other };

}  // namespace engine
