#pragma once
// The whole app offscreen with a fresh data directory, switched to the board editor; touches go through
// the director as the mouse's do, one frame between events.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_boot.h"
#include "engine/core/director.h"
#include "engine/widgets/menu_item.h"
#include "host/scripted_host.h"
#include "rules/snakes/layout.h"
#include "services/game_utils.h"
#include "snakes/editor/create_board.h"
#include "snakes/editor/editor_quit_popup.h"
#include "snakes/editor/piece_palette.h"
#include "snakes/editor/placed_pieces.h"
#include "snakes/editor/square_grid.h"

class EditorFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tavlomi-snakes-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    void boot(engine::Size size = {768, 1024}) {
        app_.reset();  // one engine at a time
        std::filesystem::remove_all(dir_);
        GameUtils::get()->curScene = GameUtils::get()->lastScene = 0;
        BootOptions o;
        o.dataDir = dir_;
        o.windowSize = size;
        o.onScreen = false;
        o.sound = false;
        o.seed = 7;
        o.host = std::make_unique<host::ScriptedHost>();
        o.hooks.messageBox = [this](const std::string& title, const std::string& text) {
            messages_.push_back(title + ": " + text);
        };
        app_ = std::make_unique<BootedApp>(std::move(o));
    }

    /// Boots and opens the editor for a match in `mode`.
    snakes::createBoard& openEditor(int mode = 0, engine::Size size = {768, 1024}) {
        boot(size);
        GameUtils::get()->createScene(static_cast<int>(SceneId::BoardEditor), mode, 0);
        frames(1);
        messages_.clear();
        auto* editor = dynamic_cast<snakes::createBoard*>(director().runningScene());
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    snakes::createBoard& editor() { return *dynamic_cast<snakes::createBoard*>(director().runningScene()); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->runtime().frame(1.0 / 60, false);
    }
    engine::Director& director() { return engine::Director::instance(); }
    float middle() { return director().visibleSize().height / 2; }

    /// A touch along `path`: down at the first point, moved through the others, up at the last.
    void drag(const std::vector<engine::Vec2>& path) {
        director().touchBegan(path.front());
        frames(1);
        for (std::size_t i = 1; i < path.size(); ++i) {
            director().touchMoved(path[i]);
            frames(1);
        }
        director().touchEnded(path.back());
        frames(1);
    }
    void tap(engine::Vec2 at) { drag({at}); }

    /// Where the finger holds piece `number` so that its start point lies on the centre of `square`.
    engine::Vec2 holdFor(int number, int square) {
        const rules::Point p = rules::snakes::pictureCentre({number, square, 0});
        return {p.x, middle() + p.y};
    }

    /// Scrolls the palette so that thumbnail `index` shows, and gives its centre on the screen.
    engine::Vec2 thumbnail(int index) {
        auto& palette = editor().palette();
        const float y = middle() - 452;
        const float x = 60 + 130 * static_cast<float>(index);
        if (x + palette.strip().position().x > 740) drag({{700, y}, {650, y}, {100, y}});
        if (x + palette.strip().position().x < 30) drag({{100, y}, {150, y}, {700, y}});
        return {x + palette.strip().position().x, y};
    }

    /// Pulls piece `number` up out of the palette and lets go of it with its start on `square`.
    void place(int number, int square) {
        const engine::Vec2 from = thumbnail(number - 1);
        drag({from, from + engine::Vec2{0, 20}, from + engine::Vec2{0, 200}, holdFor(number, square)});
    }

    int placedCount() { return static_cast<int>(editor().pieces().placedPieces().size()); }

    std::filesystem::path dir_;
    std::unique_ptr<BootedApp> app_;
    std::vector<std::string> messages_;
};
