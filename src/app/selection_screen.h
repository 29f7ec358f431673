#pragma once
// The sign-in choice, shown until the player first signs in: as a guest (online or offline) or with Facebook.
#include <memory>

#include "engine/core/scene.h"

namespace engine {
class Node;
class Label;
class MenuItemSprite;
}  // namespace engine

class SelectionScreeN : public engine::Scene {
  public:
    static std::shared_ptr<engine::Scene> createScene();
    void build();
    void onEnterTransitionDidFinish() override;

    void signUpCall(engine::Node* sender) const;
    void logInWithFbCall(engine::Node* sender) const;

    engine::MenuItemSprite* fbBtn = nullptr;
    engine::Node* toastBg = nullptr;
    engine::Label* toastLabel = nullptr;
};
