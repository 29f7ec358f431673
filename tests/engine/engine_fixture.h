/*
 * Builds the engine's parts from the bottom up, SDL window and renderer first, then files,
 * drawing, textures and silent audio, and hands plain pointers to them to the director. The
 * fixture owns the parts, so the teardown removes the director before any of them and the SDL
 * objects last. Tests move time forward only through the director's step, which makes frame counts
 * repeatable.
 */
#pragma once
// A real engine without a window on screen: an offscreen SDL renderer, a files root in a temporary
// directory, and the director. Tests step frames of 1/60 s by hand.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/build_config.h"
#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::testing {

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        // The process id and test name keep tests that run at the same time out of each other's
        // files.
        dir_ = std::filesystem::temp_directory_path() /
               ("tavlomi-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "assets");
        std::vector<std::filesystem::path> search{dir_ / "assets"};
        // The directory from the environment is optional and comes after the test's own assets and
        // before the built-in one.
        if (const char* built = std::getenv("TAVLOMI_ASSETS")) search.emplace_back(built);
        search.emplace_back(build::kBuiltAssetDir);
        files_ = std::make_unique<Files>(search, dir_ / "data");
        renderer_ = std::make_unique<Renderer>(sdl_);
        renderer_->setView({0, 0, 768, 1024}, {768, 1024}, {0, 0, 768, 1024});
        textures_ = std::make_unique<TextureCache>(sdl_, *files_);
        // False means no audio device is opened, so plays are just recorded.
        audio_ = std::make_unique<Audio>(*files_, false);
        Director::create(renderer_.get(), textures_.get(), files_.get(), audio_.get(), {});
        Director::instance().setDesign(768, {768, 1024});
    }
    void TearDown() override {
        // The director holds plain pointers to the objects below, so it must go before them.
        Director::destroy();
        audio_.reset();
        // Textures belong to the SDL renderer and have to be released while it still exists.
        textures_.reset();
        renderer_.reset();
        // Either pointer may still be null, because a failed assertion leaves the setup early and
        // the teardown runs even so.
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    /// Runs frames of 1/60 s for the given time.
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::instance().step(1.0 / 60);
    }
    Director& director() { return Director::instance(); }
    const std::filesystem::path& dir() const { return dir_; }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::filesystem::path dir_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace engine::testing
