#pragma once
// The whole app signed in as a guest and switched from the Ludo lobby to the Snakes & Ladders lobby by its
// button, driven by taps at screen places. The match is replaced by a recorder of the modes it was asked for.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "../app/app_fixture.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "lobby/carousel.h"
#include "lobby/lobby_shell.h"
#include "services/user_data.h"
#include "snakes/lobby/main_screen_snake_and_ladder.h"

class SnakesLobbyFixture : public AppFixture {
  protected:
    void TearDown() override {
        GameUtils::get()->setSceneFactory(SceneId::SNLMatch, nullptr);
        AppFixture::TearDown();
    }
    /// Boots, signs in, waits for the Ludo lobby's switch and taps it; `before` runs on the settings just
    /// before the Snakes & Ladders lobby is built.
    snakes::MainScreenSnakeAndLadder& enterLobby(engine::Size size = {768, 1024},
                                                 const std::function<void()>& before = {}) {
        app_.reset();  // one engine at a time
        std::filesystem::remove_all(dir_);
        matches_.clear();
        boot(size);
        GameUtils::get()->setSceneFactory(SceneId::SNLMatch, [this](int mode, int) {
            matches_.push_back(mode);
            return engine::Node::make<engine::Scene>();
        });
        frames(220);                                   // the splash
        tap({size.width / 2, size.height / 2 - 260});  // PLAY AS GUEST, offline
        frames(65);                                    // the switch waits a second
        if (before) before();
        const float h = size.height / size.width > 1.9f ? size.height - 70 : size.height;
        tap({690, h - 220});
        return lobby();
    }
    snakes::MainScreenSnakeAndLadder& rebuildLobby() {
        GameUtils::get()->createScene(static_cast<int>(SceneId::SNLLobby), 0, 0);
        frames(2);
        return lobby();
    }
    snakes::MainScreenSnakeAndLadder& lobby() {
        auto* screen =
            dynamic_cast<snakes::MainScreenSnakeAndLadder*>(engine::Director::instance().runningScene());
        EXPECT_NE(screen, nullptr) << "the Snakes & Ladders lobby is not on screen";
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
    /// Opens a card's panel by turning the carousel to it and tapping the centre.
    void openCard(snakes::MainScreenSnakeAndLadder& screen, int card) {
        screen.shell().carousel().view().setCurrentPageIndex(card);
        frames(2);
        tapNode(*screen.shell().carousel().card(card));
    }

    int curScene() const { return GameUtils::get()->curScene; }

    /// The play modes of the matches started, in order.
    std::vector<int> matches_;
};
