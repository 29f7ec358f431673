/*
 * Connects the chat's buttons, panels, history and bubbles with the send function. A tap opens a
 * panel, and the panel's callback comes back here as a typed line, a phrase or a picture, which is
 * shown in bubble 0 and sent. A received message takes the other way in, to its sender's bubble.
 * Texts also enter the history, pictures do not.
 */
#include "match/chat_panels.h"

#include <spdlog/spdlog.h>

#include "engine/core/director.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu.h"
#include "match/chat_history.h"
#include "match/emoji_panel.h"
#include "match/overlay_frame.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/translate.h"
#include "services/views.h"
#include "ui/house_style.h"

namespace match {

// The callbacks capture `this`, so the object must stay where it was built. The emoji panel's
// close callback reads `emoji_` when the tap comes, by which time the pointer has been assigned.
MatchChat::MatchChat(MatchHost& host, engine::Node& seatLayer, ChatOptions options, ChatSend send)
    : host_(host), options_(std::move(options)), send_(std::move(send)) {
    bubbles_ = std::make_unique<SeatBubbles>(seatLayer, options_.bubbles);
    const engine::Size screen = engine::Director::instance().visibleSize();
    EmojiPanel::Choices choices;
    choices.phrase = [this](int tag) { sendPhrase(tag); };
    choices.picture = [this](protocol::ChatPicture p) { sendPicture(p); };
    // A tap beside the panel closes it, as the match's back call would: an open emoji panel comes first
    // there.
    emoji_ = std::make_unique<EmojiPanel>(seatLayer, options_.panelZ, screen, options_.phrasesY,
                                          std::move(choices), [this] { emoji_->close(); });
    typed_ = std::make_unique<TypedChat>(
        host.matchLayer(), options_.typed, [this] { sendTyped(); }, [this] { closeTypedChat(); });
    addButtons(seatLayer);
}

// The buttons' taps call into this object, so their menus must leave the layer with it. The
// bubbles and the typed chat take out their own nodes.
MatchChat::~MatchChat() {
    for (auto& menu : menus_) {
        if (menu) menu->removeFromParent();
    }
}

void MatchChat::addButtons(engine::Node& seatLayer) {
    const bool online = host_.playMode() == GameMode::Online;
    const std::array<const char*, 2> captions{"Chat", "Emoji"};
    for (int tag = 0; tag < 2; ++tag) {
        const auto i = static_cast<std::size_t>(tag);
        auto button = ui::pictureButton("chatImg.png", [this, tag] { tapButton(tag); });
        ui::addCaption(*button, titleText(translate(captions[i]), 20));
        button->setTag(tag);
        button->setPosition(options_.buttons[i]);
        const float scale = online ? options_.buttonScale : 0;
        // The stretch multiplies the scale: 1 with a stretch of 1.25 gives 1 by 1.25, and 0.8 with
        // a stretch of 1 gives 0.8 by 0.8.
        button->setScale(scale, scale * options_.buttonScaleY);
        button->setEnabled(false);
        buttons_[i] = button.get();
        auto menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        // Offline the buttons are not there at all: a button shrunk to nothing must not take touches.
        menu->setVisible(online);
        menus_[i] = menu;
        seatLayer.addChild(std::move(menu), options_.buttonsZ);
    }
}

void MatchChat::setButtonsEnabled(bool on) {
    // Offline the chat has nobody to talk to.
    const bool usable = on && host_.playMode() == GameMode::Online;
    for (engine::MenuItemSprite* b : buttons_) b->setEnabled(usable);
}

void MatchChat::tapButton(int tag) {
    playClick();
    if (tag == 0) openTypedChat();
    if (tag == 1) openEmojiPanel();
}

void MatchChat::openTypedChat() {
    typed_->open();
    Root::get()->hideAds(1);
}

void MatchChat::openEmojiPanel() {
    emoji_->open();
    Root::get()->hideAds(1);
}

void MatchChat::closeTypedChat() {
    typed_->close();
    // The ads call is left out just on a tall screen in a match that is not online. Sending,
    // receiving and close(ScenePanel) close the overlay directly and do not pass through here.
    if (!tallScreen() || host_.playMode() == GameMode::Online) Root::get()->hideAds(1);
}

void MatchChat::send(std::string msg, bool picture) {
    // With no send function set, the message still shows on this device and goes no further.
    if (send_) send_(ownChatMessage(std::move(msg), picture));
}

void MatchChat::sendTyped() {
    // A copy, because the history, the bubble and the message all need the text and the box is
    // emptied at the end.
    const std::string text = typed_->box().text();
    typed_->history().addOwn(text);
    typed_->close();
    bubbles_->showText(0, text);
    send(text, false);
    typed_->box().setText("");
}

void MatchChat::sendPhrase(int tag) {
    const std::string phrase = chatPhrase(tag);
    // A tag out of range gives an empty phrase and ends here, before the click or any change.
    if (phrase.empty()) return;
    playClick();
    typed_->history().addOwn(phrase);
    emoji_->close();
    bubbles_->showText(0, phrase);
    send(phrase, false);
}

void MatchChat::sendPicture(protocol::ChatPicture picture) {
    playClick();
    const std::string frame = picture.frameName();
    send(frame, true);
    const bool dice = picture.kind == protocol::ChatPicture::Kind::DiceFace;
    // With the default options a dice face is drawn at 0.8 and an emoji at 0.7.
    bubbles_->showPicture(0, frame, dice ? options_.ownDiceScale : options_.ownEmojiScale);
    emoji_->close();
}

void MatchChat::receive(const ChatMessage& message) {
    const int seat = message.seat.value;
    // On a board with four bubbles seats 0 to 3 pass; seat 4 is dropped before it can reach the
    // history or play the sound.
    if (seat < 0 || seat >= bubbles_->seats()) {
        spdlog::warn("chat message for seat {} dropped: the board has {} seats", seat, bubbles_->seats());
        return;
    }
    if (!message.pictureFrame.empty()) {
        if (!protocol::ChatPicture::fromFrameName(message.pictureFrame)) return;
        bubbles_->showPicture(seat, message.pictureFrame, options_.receivedScale);
    } else {
        typed_->history().addReceived(message.name, message.text);
        // A received text closes the overlay even while the player is typing; the unfinished line
        // stays in the box. A picture leaves the overlay as it is.
        typed_->close();
        bubbles_->showText(seat, message.text);
    }
    GameUtils::get()->playSFX("soundMsg.wav");
}

// The chat answers for these two panels alone: another one is reported as closed here, and close
// ignores it.
bool MatchChat::isOpen(ScenePanel panel) const {
    if (panel == ScenePanel::EmojiPanel) return emoji_->isOpen();
    if (panel == ScenePanel::TypedChat) return typed_->isOpen();
    return false;
}

void MatchChat::close(ScenePanel panel) {
    if (panel == ScenePanel::EmojiPanel) emoji_->close();
    if (panel == ScenePanel::TypedChat) typed_->close();
}

}  // namespace match
