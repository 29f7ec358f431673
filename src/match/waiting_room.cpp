/*
 * Shows the room in which an online match waits for its players. A random room is just a bobbing
 * notice; a friends' room has the code, the entry, the own picture, the other seats' slots, START
 * and a hidden question about leaving. Players come and go through take and release, which keep a
 * slot's state in its sprite: tag 1 and the player's id as name when taken, tag 0 when free.
 * Decisions go out through the callbacks in actions_, which may be empty for share, start and
 * leave. The nodes hang on one overlay layer that goes with this object.
 */
#include "match/waiting_room.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "match/label_fit.h"
#include "match/overlay_frame.h"
#include "services/fb_utils.h"
#include "services/translate.h"

namespace match {
namespace {

constexpr const char* kNoCode = "______";
/// Slot pictures and the own avatar are shown at these widths.
constexpr float kSlotWidth = 117;
constexpr float kOwnWidth = 180;
constexpr float kSlotNameWidth = 105;

/// The other seats' slots around the screen centre, by the board's seats.
engine::Vec2 slotOffset(int seats, int slot) {
    // Offsets from the centre for boards of up to four seats, which have at most three other
    // players.
    static constexpr std::array<engine::Vec2, 3> four{{{-225, -175}, {0, -175}, {225, -175}}};
    // A five-seat board has four other players and uses the first four places.
    static constexpr std::array<engine::Vec2, 5> more{
        {{-130, -55}, {130, -55}, {-130, -280}, {130, -280}, {0, 0}}};
    static constexpr std::array<engine::Vec2, 5> six{
        {{-130, -55}, {130, -55}, {-225, -280}, {0, -280}, {225, -280}}};
    const auto i = static_cast<std::size_t>(slot);
    if (seats == 6) return six[i];
    if (seats == 5) return more[i];
    return four[i];
}

void fitWidth(engine::Sprite& sprite, float width) {
    const float w = sprite.contentSize().width;
    // A picture without a width keeps its scale instead of dividing by zero.
    if (w > 0) sprite.setScale(width / w);
}

// In the node's own coordinates, which is what a child's position needs.
engine::Vec2 centreOf(const engine::Node& node) {
    return {node.contentSize().width / 2, node.contentSize().height / 2};
}

}  // namespace

WaitingRoom::WaitingRoom(engine::Node& layer, WaitingRoomSetup setup, WaitingRoomActions actions)
    : setup_(std::move(setup)), actions_(std::move(actions)) {
    layer_ = addOverlayLayer(layer, 3);
    // The own seat has no slot: a room of four has 3. A random room has 0, so take and release
    // find nothing to loop over there.
    slots_ = setup_.friendsRoom ? std::clamp(setup_.seats, 2, rules::kMaxSeats) - 1 : 0;
    if (setup_.friendsRoom) {
        buildFriends();
    } else {
        buildRandom();
    }
}

WaitingRoom::~WaitingRoom() {
    // Takes the buttons down too; their callbacks hold this object's pointer.
    layer_->removeFromParent();
}

void WaitingRoom::buildRandom() {
    const engine::Size s = layer_->contentSize();
    auto panel = engine::Sprite::create("half_overlay.png");
    panel->setPosition(s.width / 2, s.height / 2);
    panel->setOpacity(230);
    ui::Caption text = titleText(translate("Waiting for other players..."), 40);
    text.box = {500, 150};
    text.outline = 2;
    ui::addCaption(*panel, text);
    // The three moves add up to zero (20 - 40 + 20) and the jump lands where it began, so the
    // notice doesn't drift however long the 1.9 s loop repeats.
    panel->runAction(engine::act::repeatForever(
        engine::act::sequence(engine::act::moveBy(0.3, {0, 20}), engine::act::moveBy(0.3, {0, -40}),
                              engine::act::moveBy(0.3, {0, 20}), engine::act::jumpBy(1.0, {0, 0}, 15, 3))));
    layer_->addChild(panel);
}

void WaitingRoom::buildFriends() {
    addTapCatcher(*layer_, "bg.jpg", 200, actions_.backdrop);
    const engine::Size s = layer_->contentSize();
    const engine::Vec2 c{s.width / 2, s.height / 2};
    buildHeader(c);
    buildOwnSlot(c);
    buildSlots(c);
    buildStart(c);
    buildLeaveConfirmation(c);
}

void WaitingRoom::buildHeader(engine::Vec2 c) {
    const float h = layer_->contentSize().height;
    auto codeBox = engine::Sprite::create("textBg.png");
    codeBox->setPosition(c.x + 240, h - 65);
    ui::addCaption(*codeBox, titleText(translate("Room Code") + ":", 20, {0, 15}));
    // A plain pointer: the label belongs to the code box, and through it to the layer. In a random
    // room it is not set, which showCode and code check for.
    code_ = ui::addCaption(*codeBox, titleText(kNoCode, 23, {0, -12})).get();
    layer_->addChild(codeBox);

    auto entryBox = engine::Sprite::create("textBg.png");
    entryBox->setPosition(145, h - 65);
    const engine::Size box = entryBox->contentSize();
    // The label and the amount start at fixed places, so that a long amount grows towards the coin.
    auto entryLabel = ui::addCaption(*entryBox, titleText(translate("Entry") + ":", 25));
    entryLabel->setAnchorPoint({0, 0.5f});
    entryLabel->setPosition(20, box.height / 2);
    auto amount = ui::addCaption(*entryBox, titleText(setup_.entry, 25));
    amount->setAnchorPoint({0, 0.5f});
    amount->setPosition(box.width / 2 - 10, box.height / 2);
    auto coin = engine::Sprite::create("ui_coin.png");
    coin->setPosition(box.width - 30, box.height / 2);
    entryBox->addChild(coin);
    layer_->addChild(entryBox);

    // Inside its own initialiser the local variable hides the method of the same name, hence
    // this->.
    auto share = ui::pictureButton("btn_share.png", [this] { this->share(); });
    share->setPosition(c.x + 313, h - 160);
    auto back = ui::pictureButton("btn_back.png", [this] {
        playClick();
        openLeaveConfirmation();
    });
    back->setPosition(58, h - 150);
    auto menu = engine::Menu::create({share, back});
    menu->setPosition(0, 0);
    layer_->addChild(menu, 5);
}

void WaitingRoom::buildOwnSlot(engine::Vec2 c) {
    auto frame = engine::Sprite::create("inviteBigUserBg.png");
    frame->setPosition(c.x, c.y + 275);
    // With a Facebook sign-in, avatar 1 is the player's own saved Facebook picture.
    std::string picture = setup_.avatar == 1 ? ownFacebookPicture() : std::string();
    // No saved picture, or another avatar number: the built-in picture is used.
    if (picture.empty()) picture = fmt::format("S1_avtar_{}.png", setup_.avatar);
    auto avatar = engine::Sprite::create(picture);
    fitWidth(*avatar, kOwnWidth);
    avatar->setPosition(centreOf(*frame));
    frame->addChild(avatar, 1);
    layer_->addChild(frame, 2);
    auto plate = engine::Sprite::create("inviteBig.png");
    plate->setPosition(c.x, c.y + 155);
    auto name = ui::addCaption(*plate, titleText("", 25));
    // The caption starts empty because the name is set here, fitted to the plate's width.
    setLableString(name.get(), setup_.playerName, plate->contentSize().width);
    layer_->addChild(plate, 2);

    auto vs = engine::Sprite::create("vs.png");
    // On five and six seats the upper row of slots is just 55 below the centre, so VS moves up by
    // 60; with four seats the row is 175 below and leaves the centre free.
    vs->setPosition(setup_.seats == 4 ? c : engine::Vec2{c.x, c.y + 60});
    ui::Caption text = titleText(translate("VS"), 35);
    text.font = "ObelixPro-cyr.ttf";
    text.box = vs->contentSize();
    ui::addCaption(*vs, text);
    layer_->addChild(vs, 2);
}

void WaitingRoom::buildSlots(engine::Vec2 c) {
    for (int i = 0; i < slots_; ++i) {
        const engine::Vec2 at = c + slotOffset(setup_.seats, i);
        auto bg = engine::Sprite::create("invite_userBg.png");
        bg->setPosition(at);
        auto slot = engine::Sprite::create(kFreeSlot);
        slot->setPosition(centreOf(*bg));
        // The name and tag mark the slot as free; take looks for tag 0 and release puts both back.
        slot->setName(kFreeName);
        slot->setTag(0);
        // Kept for take, release and showSlotPicture; the sprite itself is owned by its background
        // on the layer.
        slot_[static_cast<std::size_t>(i)] = slot.get();
        bg->addChild(slot);
        layer_->addChild(bg, 2);
        auto plate = engine::Sprite::create("invite.png");
        plate->setPosition(at.x, at.y - 83);
        slotName_[static_cast<std::size_t>(i)] =
            ui::addCaption(*plate, titleText(translate("invite"), 21)).get();
        layer_->addChild(plate, 2);
    }
}

void WaitingRoom::buildStart(engine::Vec2 c) {
    start_ = ui::pictureButton("Start.png", [this] { pressStart(); });
    ui::Caption text = titleText(translate("START"), 35, {0, 8});
    text.font = "ObelixPro-cyr.ttf";
    const engine::Size b = start_->contentSize();
    text.box = {b.width, b.height * 0.9f};
    text.outline = 5;
    ui::addCaption(*start_, text)->enableOutline({0, 82, 23, 255}, 5);
    start_->setPosition(c.x, c.y + (setup_.seats == 4 ? -400.0f : -460.0f));
    // START waits for the first setStartEnabled, which take calls for a newcomer.
    start_->setEnabled(false);
    // A guest's button is built as well but has scale 0 and stands off the screen. start_ is thus
    // set in every friends' room, and startEnabled tells a guest's button by its scale.
    if (!setup_.creator) {
        start_->setScale(0);
        start_->setPosition(-800, -800);
    }
    auto menu = engine::Menu::create({start_});
    menu->setPosition(0, 0);
    layer_->addChild(menu, 10);
}

// Built once and kept hidden, so opening and closing just show and hide it. At z 20 it lies over
// START's menu at 10 and the header's at 5.
void WaitingRoom::buildLeaveConfirmation(engine::Vec2 c) {
    auto holder = engine::Node::make<engine::Layer>();
    holder->setContentSize(layer_->contentSize());
    // A tap beside the box is given an empty action, so it doesn't answer the question.
    addTapCatcher(*holder, "overlay.png", 255, [] {});
    auto box = quitQuestionBox([this] { leave(); }, [this] { closeLeaveConfirmation(); });
    box->setPosition(c);
    holder->addChild(box);
    holder->setScale(0);
    holder->setVisible(false);
    leavePopup_ = holder;
    layer_->addChild(holder, 20);
}

void WaitingRoom::showCode(const std::string& code) {
    if (code_) code_->setString(code);
}

std::string WaitingRoom::code() const {
    return code_ ? code_->string() : std::string();
}

// Seats a player in the first free slot and gives its index. The search for the id covers all
// slots before a free one is chosen: if slot 0 has been freed and the player sits in slot 1, a
// single pass would seat the player twice. START is switched on unless the last slot was filled:
// in a room of four, slots 0 and 1 enable it and slot 2 disables it.
std::optional<int> WaitingRoom::take(const std::string& id, const std::string& name,
                                     const std::string& picture) {
    for (int i = 0; i < slots_; ++i) {
        if (slot_[static_cast<std::size_t>(i)]->tag() == 1 &&
            slot_[static_cast<std::size_t>(i)]->name() == id) {
            return std::nullopt;
        }
    }
    for (int i = 0; i < slots_; ++i) {
        engine::Sprite& slot = *slot_[static_cast<std::size_t>(i)];
        if (slot.tag() != 0) continue;
        setLableString(slotName_[static_cast<std::size_t>(i)], name, kSlotNameWidth);
        slot.setPicture(picture);
        // After setPicture, because the scale comes from the new picture's width.
        fitWidth(slot, kSlotWidth);
        // The id, not the shown name, is what release and the search for duplicates compare.
        slot.setName(id);
        slot.setTag(1);
        // A newcomer lets the creator start (again); the server starts a full room by itself.
        setStartEnabled(i != slots_ - 1);
        return i;
    }
    // No free slot. The caller gets the same answer as for a player who is already seated.
    return std::nullopt;
}

void WaitingRoom::setStartEnabled(bool enabled) {
    if (!start_) return;  // a random room has no START
    // The server's word on who may start also lifts a press that it never answered: a start that was not
    // sent, or that the server turned down, would otherwise leave the room unstartable.
    startPressed_ = false;
    // This may enable a guest's button too, but its scale of 0 still makes startEnabled say no.
    start_->setEnabled(enabled);
}

// Frees the slot of player `id` and gives back its first look; false if nobody here has that id.
// The other players keep their slots, so a gap can stay in the middle until take fills it.
bool WaitingRoom::release(const std::string& id) {
    for (int i = 0; i < slots_; ++i) {
        engine::Sprite& slot = *slot_[static_cast<std::size_t>(i)];
        if (slot.tag() != 1 || slot.name() != id) continue;
        slot.setTag(0);
        slot.setName(kFreeName);
        slot.setPicture(kFreeSlot);
        // The free picture may have another width than the player's, so the old scale would not
        // fit.
        fitWidth(slot, kSlotWidth);
        setLableString(slotName_[static_cast<std::size_t>(i)], translate("invite"), kSlotNameWidth);
        return true;
    }
    return false;
}

void WaitingRoom::showSlotPicture(int slot, const std::string& path, float width) {
    if (!inRange(slot)) return;
    engine::Sprite& s = *slot_[static_cast<std::size_t>(slot)];
    // A download that ends after its player has left must not put a face on the free slot.
    if (s.tag() != 1) return;
    s.setPicture(path);
    fitWidth(s, width);
}

// Gives an empty string for a free slot and for an index out of range, so the marker name of a
// free slot doesn't reach callers as an id.
std::string WaitingRoom::slotPlayer(int slot) const {
    if (!inRange(slot)) return {};
    const engine::Sprite& s = *slot_[static_cast<std::size_t>(slot)];
    return s.tag() == 1 ? s.name() : std::string();
}

void WaitingRoom::hide() {
    hideOverlay(*layer_);
}

bool WaitingRoom::isShown() const {
    return layer_->isVisible();
}

// NOLINTNEXTLINE(readability-make-member-function-const): a button's action
void WaitingRoom::share() {
    if (actions_.share) actions_.share();
}

void WaitingRoom::pressStart() {
    // The flag is needed beside the disabled button, because the scene's vsFplayClick calls this
    // directly. It holds until setStartEnabled clears it.
    if (startPressed_ || !start_) return;
    startPressed_ = true;
    // Before the callback, so that a setStartEnabled called from within it has the last word.
    start_->setEnabled(false);
    if (actions_.start) actions_.start();
}

// NOLINTNEXTLINE(readability-make-member-function-const): a button's action
void WaitingRoom::leave() {
    if (actions_.leave) actions_.leave();
}

void WaitingRoom::openLeaveConfirmation() {
    // A random room has no such popup, and the call does nothing.
    if (leavePopup_) showOverlay(*leavePopup_);
}

void WaitingRoom::closeLeaveConfirmation() {
    if (leavePopup_) hideOverlay(*leavePopup_);
}

bool WaitingRoom::leaveConfirmationOpen() const {
    return leavePopup_ && leavePopup_->isVisible();
}

bool WaitingRoom::startEnabled() const {
    // The scale test rules out a guest's button, which is there but shrunk to nothing.
    return start_ && start_->isEnabled() && start_->scale() > 0;
}

}  // namespace match
