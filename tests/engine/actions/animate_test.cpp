/*
 * Runs act::animate on a sprite in hand-stepped 1/60 s frames and reads back the picture name to
 * see when it changes. The setup writes the image files before creating the sprite, so the names
 * can be found. One test gives the same action to a plain node, where just its duration shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "action_fixture.h"
#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"

namespace engine {
namespace {

class Animation : public testing::ActionFixture {
  protected:
    void SetUp() override {
        ActionFixture::SetUp();
        // 4 by 4 pixels of 4 bytes, all 255. The pictures look alike, so the tests tell them apart
        // by name.
        const std::vector<uint8_t> pixels(size_t{4} * 4 * 4, 255);
        for (const char* name : {"orig.png", "f0.png", "f1.png", "f2.png"}) {
            ASSERT_TRUE(savePng((dir() / "assets" / name).string(), 4, 4, pixels));
        }
        sprite_ = Sprite::create("orig.png");
        scene_->addChild(sprite_);
    }
    SpritePtr sprite_;
};

TEST_F(Animation, ShowsFramesInOrderOnTheirFramesAndRestoresTheOriginal) {
    sprite_->runAction(act::animate({"f0.png", "f1.png", "f2.png"}, 0.1, 2, true));
    std::vector<std::pair<int, std::string>> changes;
    std::string last = sprite_->picture();
    // At 0.1 s a picture lasts 6 frames, so two rounds of three end on frame 36. Going on to 40
    // would catch a change after the end.
    for (int frame = 1; frame <= 40; ++frame) {
        frames(1);
        if (sprite_->picture() != last) changes.emplace_back(frame, last = sprite_->picture());
    }
    const std::vector<std::pair<int, std::string>> expected{{1, "f0.png"},   {6, "f1.png"},  {12, "f2.png"},
                                                            {18, "f0.png"},  {24, "f1.png"}, {30, "f2.png"},
                                                            {36, "orig.png"}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0);
}

TEST_F(Animation, EndsOnTheLastFrameUnlessRestoredAndStopRestores) {
    sprite_->runAction(act::animate({"f0.png", "f1.png"}, 0.1));
    frames(12);
    EXPECT_EQ(sprite_->picture(), "f1.png");

    sprite_->setPicture("orig.png");
    sprite_->runAction(act::animate({"f0.png", "f1.png"}, 0.1, 1, true));
    // The whole run would take 12 frames, so the stop at 7 comes before the action could restore
    // the picture by ending.
    frames(7);
    EXPECT_EQ(sprite_->picture(), "f1.png");
    sprite_->stopAllActions();
    EXPECT_EQ(sprite_->picture(), "orig.png");
}

TEST_F(Animation, OnANodeThatIsNotASpriteItOnlyTakesItsTime) {
    // Two rounds of 0.25 s make 30 frames, so the hide acts on frame 30.
    node_->runAction(act::sequence(act::animate({"f0.png"}, 0.25, 2), act::hide()));
    frames(29);
    EXPECT_TRUE(node_->isVisible());
    frames(1);
    EXPECT_FALSE(node_->isVisible());
}

}  // namespace
}  // namespace engine
