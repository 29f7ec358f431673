// The chat of an online match on a fake match: what the player's own messages show and send, where the
// others' messages land, and how the history grows.
#include "match/chat_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/scroll_view.h"
#include "match/chat_history.h"
#include "match/emoji_panel.h"
#include "match_fixture.h"
#include "services/views.h"

namespace match::testing {
namespace {

// Uses the node's place at the moment of the call, so anything that scrolls has to be moved before
// the centre is taken.
engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size s = node.contentSize();
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

// Runs the real MatchChat over a fake host. Messages of the player end up in sent_ through the
// callback, those of others go in through receive, and the bubbles and the history are read back
// from chat_.
class Chat : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        host_.mode = GameMode::Online;
        host_.seatFour(SeatType::Human);
        UserData& data = *UserData::get();
        data.setStringForKey("roomID", "room-7");
        // The quotes in the name test the escaping in the payload. Seat number 2 differs from
        // local seat 0, so mixing up the two would show.
        data.setStringForKey("PlayerName", "Asha \"the\" Quick");
        data.setIntegerForKey("myNo", 2);
    }
    /// The chat on a board layer under the overlays, as a match scene holds it.
    void build(Game game = Game::Ludo, int seats = 4) {
        host_.gameKind = game;
        // The board is made once and kept by later builds. A test that changes the screen size
        // must drop it first, because its size is taken only here.
        if (!board_) {
            board_ = engine::Node::make<engine::Layer>();
            board_->setContentSize(director().visibleSize());
            auto bg = engine::Sprite::create("bg.jpg");
            bg->setPosition(board_->contentSize().width / 2, board_->contentSize().height / 2);
            board_->addChild(std::move(bg), -10);
            host_.layer->addChild(board_, 2);
        }
        // The new chat is constructed before the assignment destroys an old one. Tests that build
        // repeatedly therefore reset chat_ first, so that two chats never share the board.
        chat_ =
            std::make_unique<MatchChat>(host_, *board_, chatOptions(game, seats, director().visibleSize()),
                                        [this](const protocol::SendMessage& m) { sent_.push_back(m); });
        frames(1);
    }
    // The seat is passed on unchecked, which lets a test send a message for a seat that does not
    // exist.
    static ChatMessage received(int seat, std::string name, std::string text, std::string picture = {}) {
        ChatMessage m;
        m.seat = rules::LocalSeat{seat};
        m.name = std::move(name);
        m.text = std::move(text);
        m.pictureFrame = std::move(picture);
        return m;
    }
    /// Seats whose bubble is up.
    std::vector<int> poppedSeats() const {
        std::vector<int> out;
        for (int s = 0; s < chat_->bubbles().seats(); ++s) {
            // A bubble counts as up while it has an action running, which covers its stay on the
            // screen as well as its movement. Seats come out in ascending order, whatever order
            // the messages came in.
            if (chat_->bubbles().bubble(s)->numberOfRunningActions() > 0) out.push_back(s);
        }
        return out;
    }

    std::shared_ptr<engine::Layer> board_;
    std::unique_ptr<MatchChat> chat_;
    std::vector<protocol::SendMessage> sent_;
};

TEST_F(Chat, ATypedLineShowsAtOnceInTheOwnBubbleAndHistoryAndIsSentOnce) {
    build();
    // Online the buttons start disabled, so without this the tap would do nothing.
    chat_->setButtonsEnabled(true);
    tap(centreOf(chat_->button(0)));
    ASSERT_TRUE(chat_->isOpen(ScenePanel::TypedChat));
    chat_->typed().box().setText("see you at home");
    // The send button of the typed chat, at x = 768 - 42 = 726.
    tap({768 - 42, 100});

    EXPECT_FALSE(chat_->isOpen(ScenePanel::TypedChat));
    EXPECT_EQ(chat_->typed().history().rows(), 1u);
    EXPECT_EQ(chat_->bubbles().text(0)->string(), "see you at home");
    EXPECT_EQ(poppedSeats(), std::vector<int>{0});
    EXPECT_EQ(chat_->typed().box().text(), "");
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].roomID, "room-7");
    EXPECT_EQ(sent_[0].name, "Asha \"the\" Quick");
    EXPECT_EQ(sent_[0].msg, "see you at home");
    // The server gets its own seat number, 2, while the bubble above belongs to local seat 0. In
    // the payload below both this number and the emoji flag are written as strings.
    EXPECT_EQ(sent_[0].pNo.value, 2);
    EXPECT_FALSE(sent_[0].emoji);
    // The payload stays one JSON object whatever the name holds.
    EXPECT_EQ(
        protocol::write(sent_[0]),
        R"({"roomID":"room-7","name":"Asha \"the\" Quick","msg":"see you at home","pNo":"2","emoji":"0"})");
}

TEST_F(Chat, ThePhraseButtonsSendTheirPhraseAndCloseThePanel) {
    build();
    chat_->setButtonsEnabled(true);
    tap(centreOf(chat_->button(1)));
    ASSERT_TRUE(chat_->isOpen(ScenePanel::EmojiPanel));
    // The message is a phrase and not a picture, so it travels with emoji false and gets a history
    // row like a typed line.
    tap(centreOf(*chat_->emoji().phraseButton(1)));

    EXPECT_FALSE(chat_->isOpen(ScenePanel::EmojiPanel));
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].msg, "Well played");
    EXPECT_FALSE(sent_[0].emoji);
    EXPECT_EQ(chat_->bubbles().text(0)->string(), "Well played");
    // Sent while the typed chat was closed, it is in the history when the chat opens.
    EXPECT_EQ(chat_->typed().history().rows(), 1u);
}

// One picture button and what it must produce. Tags count from 0 and the pictures from 1: emoji
// tag 9 is "emj_10.png" and dice tag 5 is "red_6.png".
struct PictureCase {
    Game game;
    bool dice;
    int tag;
    const char* frame;
    float scale;
};

TEST_F(Chat, PicturesShowInTheOwnBubbleAtTheirScaleWithoutAHistoryRow) {
    const PictureCase cases[] = {
        {Game::Ludo, false, 0, "emj_1.png", 0.7f},  {Game::Ludo, false, 9, "emj_10.png", 0.7f},
        {Game::Ludo, true, 5, "red_6.png", 0.8f},   {Game::Snakes, false, 3, "emj_4.png", 0.5f},
        {Game::Snakes, true, 0, "red_1.png", 0.8f},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.frame);
        // Emptied for each case, so that sent_[0] is the message of this one.
        sent_.clear();
        build(c.game);
        chat_->openEmojiPanel();
        // The two buttons may differ in type, and both branches of the conditional need a common
        // one, hence the casts to Node.
        engine::Node* button = c.dice ? static_cast<engine::Node*>(chat_->emoji().diceButton(c.tag))
                                      : static_cast<engine::Node*>(chat_->emoji().emojiButton(c.tag));
        ASSERT_NE(button, nullptr);
        // The emoji grid scrolls: bring the button into view first.
        if (!c.dice) {
            // The button's parent is the scroll view's inner container, and the view itself is one
            // level further up.
            auto* grid = dynamic_cast<engine::ScrollView*>(button->parent()->parent());
            ASSERT_NE(grid, nullptr);
            // Tags below 6 are in the lower part of the grid and the rest in the upper part. The
            // tap position is worked out only after this jump.
            c.tag < 6 ? grid->jumpToBottom() : grid->jumpToTop();
        }
        tap(centreOf(*button));
        ASSERT_EQ(sent_.size(), 1u);
        EXPECT_EQ(sent_[0].msg, c.frame);
        EXPECT_TRUE(sent_[0].emoji);
        EXPECT_EQ(chat_->bubbles().picture(0)->picture(), c.frame);
        EXPECT_FLOAT_EQ(chat_->bubbles().picture(0)->scale(), c.scale);
        // A bubble has both a text and a picture; the one not in use is scaled to 0.
        EXPECT_EQ(chat_->bubbles().text(0)->scale(), 0);
        EXPECT_EQ(chat_->typed().history().rows(), 0u);
        EXPECT_FALSE(chat_->isOpen(ScenePanel::EmojiPanel));
        chat_.reset();
    }
}

TEST_F(Chat, AReceivedMessageGoesToItsSeatsBubble) {
    build(Game::Ludo, 6);
    chat_->typed().open();
    chat_->receive(received(4, "Bo", "", "red_3.png"));
    EXPECT_EQ(poppedSeats(), std::vector<int>{4});
    EXPECT_EQ(chat_->bubbles().picture(4)->picture(), "red_3.png");
    // A received dice picture is shown at 0.7, while the player's own appears at 0.8 in the case
    // table above.
    EXPECT_FLOAT_EQ(chat_->bubbles().picture(4)->scale(), 0.7f);
    EXPECT_TRUE(chat_->isOpen(ScenePanel::TypedChat)) << "a picture leaves the typed chat open";
    EXPECT_EQ(chat_->typed().history().rows(), 0u);

    chat_->receive(received(2, "Chen", "good luck"));
    // Bubble 4 is still up when the second message arrives, so messages from different seats do
    // not replace each other.
    EXPECT_EQ(poppedSeats(), (std::vector<int>{2, 4}));
    EXPECT_EQ(chat_->bubbles().text(2)->string(), "good luck");
    EXPECT_EQ(chat_->typed().history().rows(), 1u);
    EXPECT_FALSE(chat_->isOpen(ScenePanel::TypedChat)) << "a text closes it";
    EXPECT_TRUE(sent_.empty());

    // 150 frames are 2.5 s at 60 a second.
    frames(150);
    EXPECT_EQ(chat_->bubbles().bubble(2)->scale(), 0) << "the bubble has timed out";
}

TEST_F(Chat, MessagesWithNoPlaceOrPictureShowNothing) {
    build(Game::Snakes);
    // A Snakes board has seats 0 to 3, so 4 and -1 are just outside it at either end. The third
    // message has a valid seat but no text, and its picture is not one the chat shows. None of
    // them may leave a bubble or a history row.
    chat_->receive(received(4, "Eve", "hello"));
    chat_->receive(received(-1, "Eve", "hello"));
    chat_->receive(received(1, "Eve", "", "../../secret.png"));
    EXPECT_TRUE(poppedSeats().empty());
    EXPECT_EQ(chat_->typed().history().rows(), 0u);
}

TEST_F(Chat, TheHistoryScrollsOnceItsOldestRowReachesTheTop) {
    build();
    for (int i = 0; i < 7; ++i) chat_->receive(received(1, "Bo", "row " + std::to_string(i)));
    EXPECT_FALSE(chat_->typed().history().scrollable());
    // Measured while seven rows still fit: the oldest of them is at 35 + 6 * 120 = 755.
    const float viewHeight = chat_->typed().history().view().innerContainerSize().height;
    chat_->typed().history().addOwn("eighth");
    EXPECT_TRUE(chat_->typed().history().scrollable());
    // The oldest row now stands at 35 + 7 * 120.
    EXPECT_FLOAT_EQ(chat_->typed().history().view().innerContainerSize().height, 35 + 7 * 120 + 90);
    // The eighth row pushes the oldest up to 35 + 840 = 875, and with 90 for the row itself the
    // container becomes 965 high.
    EXPECT_GT(chat_->typed().history().view().innerContainerSize().height, viewHeight);
    // Scrolled to the bottom: the newest row is in view.
    chat_->openTypedChat();
    // The row added last is the last child. The view's lower edge is at 200 and the newest row at
    // 35 above it, so it should be found at 235.
    engine::Node* newest = chat_->typed().history().view().container()->children().back().get();
    EXPECT_NEAR(newest->convertToWorldSpace({0, 46}).y, 200 + 35, 1);
}

TEST_F(Chat, OfflineTheButtonsNeverShowAndTheBackdropClosesThePanel) {
    host_.mode = GameMode::VsComputer;
    build();
    // Offline even an explicit enable has to be ignored: one button is checked for its scale, the
    // other for its state.
    chat_->setButtonsEnabled(true);
    EXPECT_EQ(chat_->button(0).scale(), 0);
    EXPECT_FALSE(chat_->button(1).isEnabled());

    chat_.reset();
    // The mode is set before the chat is built again, as the chat from the offline match has been
    // dropped.
    host_.mode = GameMode::Online;
    build();
    EXPECT_FALSE(chat_->button(0).isEnabled()) << "online the buttons wait for the start";
    chat_->openEmojiPanel();
    // A point beside the panel. For the emoji panel such a tap closes it, while the typed chat,
    // tapped outside its buttons below, must stay.
    tap({700, 40});
    EXPECT_FALSE(chat_->isOpen(ScenePanel::EmojiPanel));
    chat_->openTypedChat();
    tap({384, 700});
    EXPECT_TRUE(chat_->isOpen(ScenePanel::TypedChat)) << "only its own buttons close the typed chat";
    chat_->close(ScenePanel::TypedChat);
    EXPECT_FALSE(chat_->isOpen(ScenePanel::TypedChat));
}

}  // namespace
}  // namespace match::testing

namespace match::testing {
namespace {

/// The node's box on the screen.
engine::Rect onScreen(const engine::Node& node) {
    // Two opposite corners are enough for a node that is not tilted. Taking the smaller coordinate
    // and the absolute difference keeps the box valid for mirrored nodes: corners at x = 300 and
    // 200 give x = 200 and width 100.
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// A board layout to try. The name goes into the test trace and the names of the pictures taken.
struct Shape {
    Game game;
    int seats;
    const char* name;
};

TEST_F(Chat, EveryPanelFitsBothScreenShapes) {
    const Shape shapes[] = {{Game::Ludo, 4, "ludo4"},
                            {Game::Ludo, 5, "ludo5"},
                            {Game::Ludo, 6, "ludo6"},
                            {Game::Snakes, 4, "snakes"}};
    for (float height : {1024.0f, 1664.0f}) {
        useScreen(height);
        // The board was sized for the previous screen and build would keep it, so it is removed
        // from the scene and released here.
        if (board_) board_->removeFromParent();
        board_.reset();
        const engine::Rect screen{0, 0, 768, height};
        const auto inside = [&](const engine::Node& n) {
            const engine::Rect r = onScreen(n);
            // If both opposite corners are on the screen, so is the whole box between them.
            return screen.contains({r.minX(), r.minY()}) && screen.contains({r.maxX(), r.maxY()});
        };
        for (const Shape& shape : shapes) {
            const std::string name =
                std::string(shape.name) + "-768x" + std::to_string(static_cast<int>(height));
            SCOPED_TRACE(name);
            build(shape.game, shape.seats);
            chat_->setButtonsEnabled(true);
            EXPECT_TRUE(inside(chat_->button(0)) && inside(chat_->button(1)));
            for (int s = 0; s < shape.seats; ++s) {
                // Spreads the kinds of message over the seats: 1 and 5 get an emoji, 3 a dice, 0
                // the long text, and 2 and 4 the short one.
                if ((s % 2) != 0) {
                    chat_->receive(received(s, "Bo", "", s % 4 == 1 ? "emj_3.png" : "red_5.png"));
                } else {
                    chat_->receive(received(s, "Bo", s != 0 ? "Nice Move" : "Well played, everyone"));
                }
            }
            // A few frames bring the bubbles up; they are checked well before they time out.
            frames(8);
            for (int s = 0; s < shape.seats; ++s) EXPECT_TRUE(inside(*chat_->bubbles().bubble(s))) << s;
            shot("chat-bubbles-" + name);

            chat_->openEmojiPanel();
            frames(2);
            EXPECT_TRUE(inside(*chat_->emoji().diceButton(0)) && inside(*chat_->emoji().diceButton(5)));
            shot("chat-emoji-" + name);
            chat_->close(ScenePanel::EmojiPanel);

            // Rows 0, 3 and 6 are the player's own. The others come from seats 2 and 3, since 1 +
            // i % 3 gives 2 or 3 for them, and those seats exist on each of the boards.
            for (int i = 0; i < 9; ++i) {
                if (i % 3 == 0) {
                    chat_->typed().history().addOwn("Today is my day " + std::to_string(i));
                } else {
                    chat_->receive(received(1 + i % 3, "Rajesh Kumar the Magnificent", "I will eat you"));
                }
            }
            // Opened only after the messages are in, because a received text closes the typed
            // chat.
            chat_->openTypedChat();
            chat_->typed().box().setText("gg, well played");
            frames(2);
            shot("chat-typed-" + name);
            // Dropped before the next shape is built on the same board.
            chat_.reset();
        }
    }
}

}  // namespace
}  // namespace match::testing
