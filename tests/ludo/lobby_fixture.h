#pragma once
// The whole app signed in as a guest and resting in the Ludo lobby, driven by taps at screen places.
#include <gtest/gtest.h>

#include <functional>

#include "../app/app_fixture.h"
#include "engine/core/director.h"
#include "ludo/lobby/main_screen.h"
#include "services/user_data.h"

class LobbyFixture : public AppFixture {
  protected:
    /// Boots, signs in; `before` runs on the settings just before the lobby is built.
    ludo::MainScreen& enterLobby(engine::Size size = {768, 1024}, const std::function<void()>& before = {}) {
        boot(size);
        frames(220);  // the splash
        if (before) before();
        tap({size.width / 2, size.height / 2 - 260});  // PLAY AS GUEST, offline
        return lobby();
    }
    /// Builds the lobby again, as a return from a match does.
    ludo::MainScreen& rebuildLobby() {
        GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
        frames(2);
        return lobby();
    }
    ludo::MainScreen& lobby() {
        auto* screen = dynamic_cast<ludo::MainScreen*>(engine::Director::instance().runningScene());
        EXPECT_NE(screen, nullptr) << "the lobby is not on screen";
        if (screen == nullptr) throw std::runtime_error("no lobby");
        return *screen;
    }
    void tap(engine::Vec2 at) {
        auto& d = engine::Director::instance();
        d.touchBegan(at);
        d.touchEnded(at);
        frames(2);
    }
    /// Taps the centre of a node's box on the screen.
    void tapNode(const engine::Node& node) {
        const engine::Size s = node.contentSize();
        tap(node.convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    void backKey() {
        engine::Director::instance().keyReleased(engine::Key::Back);
        frames(1);
    }
};
