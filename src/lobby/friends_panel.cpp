/*
 * Builds the private-room panel and turns its settings into a new room, or a typed code into a
 * request to join one. The constructor puts the controls on the frame's picture, leaving out rule
 * modes and board sizes when the look has none. choice() gathers the current settings, and
 * create() checks the server and the coins before it stores them and enters the match. join() uses
 * none of these settings: it sends the code and keeps its button disabled until joinAnswered().
 */
#include "lobby/friends_panel.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu.h"
#include "lobby/option_buttons.h"
#include "lobby/stored_options.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kBoardKey = "pwfTotalPlayer";
constexpr int kBoards = 3;  ///< four, five and six seats
constexpr int kFirstBoard = 4;
const TitleLook kTitle{"PLAY WITH FRIENDS",  35,     1.0f, 100, 0.95f, 1.3f, {26, 75, 26, 255},
                       {108, 238, 129, 255}, {0, -4}};

void click() {
    GameUtils::get()->playSFX("click.mp3");
}

engine::MenuItemSprite* addWordButton(engine::Menu& menu, const std::string& word, int tag, engine::Vec2 at,
                                      std::function<void()> onTap) {
    auto b = ui::pictureButton("textBg2.png", std::move(onTap));
    const engine::Size s = b->contentSize();
    ui::addCaption(*b, {translate(word), "ObelixProIt-cyr.ttf", 35, {0, 0}, {s.width - 10, s.height}});
    b->setPosition(at);
    engine::MenuItemSprite* raw = b.get();
    menu.addChild(b, 0, tag);
    return raw;
}

}  // namespace

const FriendsPanelLook& ludoFriendsLook() {
    static const FriendsPanelLook look{
        {"pwfBg.png", 0, kTitle}, kLudoOnline, true, true, {0, 40}, {0, -55}, {0, -150}, {0, -245}};
    return look;
}

const FriendsPanelLook& snakesFriendsLook() {
    static const FriendsPanelLook look{
        {"pwfBg.png", 0, kTitle}, kSnakesOnline, false, false, {0, 240}, {0, 100}, {0, -40}, {0, -180}};
    return look;
}

// hooks_ is declared before frame_, so it is already filled when the frame takes onBackdrop from
// it; the parameter hooks has been moved from by then. Changing the member order would break this.
FriendsPanel::FriendsPanel(engine::Node& lobby, engine::Vec2 centre, const FriendsPanelLook& look,
                           OnlineHooks hooks)
    : look_(look), hooks_(std::move(hooks)), frame_(lobby, centre, look.frame, hooks_.onBackdrop) {
    engine::Sprite& pic = frame_.picture();
    const engine::Size b = pic.contentSize();
    const engine::Vec2 mid{b.width / 2, b.height / 2};
    engine::Menu& menu = frame_.pictureMenu();

    if (look_.ruleModes) {
        const engine::Vec2 modeAt[] = {
            {mid.x - 120, mid.y + 330}, {mid.x + 120, mid.y + 330}, {mid.x, mid.y + 240}};
        for (int m = 0; m < 3; ++m) {
            modes_.add(addModeButton(menu, m, modeAt[m], [this, m] { chooseMode(m); }));
        }
    }
    if (look_.boardSizes) {
        for (int k = 0; k < kBoards; ++k) {
            // For k = 0, 1 and 2 the buttons stand at -173, 0 and +173 from the middle and offer
            // 4, 5 and 6 seats.
            boards_.add(addCountButton(menu, kFirstBoard + k, k,
                                       {mid.x + 173.0f * static_cast<float>(k - 1), mid.y + 140},
                                       [this, k] { chooseBoard(k); }));
        }
        boards_.choose(storedChoice(kBoardKey, 0, kBoards - 1, 0));
        // Actions begun by the choice are stopped, so the board buttons rest until open() chooses
        // the same board again.
        for (int k = 0; k < kBoards; ++k) boards_.button(k)->stopAllActions();
    }
    stepper_ = std::make_unique<EntryStepper>(pic, menu, mid + look_.stepperAt,
                                              StepperLook{false, false, 0.95f, 180});
    create_ = addWordButton(menu, "Create", 0, mid + look_.createAt, [this] { create(); });

    code_ = engine::EditBox::create({253, 81}, "textBg.png");
    code_->setFont("ObelixProIt-cyr.ttf", 30);
    code_->setInputMode(engine::EditBox::InputMode::Numeric);
    code_->setTextAlignment(engine::text::HAlign::Center);
    code_->setMaxLength(kRoomCodeLength);
    code_->setPlaceholder("   " + translate("Enter Code"));
    code_->setPlaceholderColor({200, 200, 200, 255});
    code_->setPosition(mid + look_.codeAt);
    pic.addChild(code_, 5);

    join_ = addWordButton(menu, "Join", 1, mid + look_.joinAt, [this] { join(); });
}

FriendsPanel::~FriendsPanel() = default;

void FriendsPanel::open(RuleMode mode) {
    frame_.open();
    if (look_.ruleModes) modes_.choose(static_cast<int>(mode));
    if (look_.boardSizes) boards_.choose(boards_.chosen());
}

void FriendsPanel::close() {
    code_->endEditing();
    frame_.close();
}

void FriendsPanel::chooseMode(int mode) {
    click();
    // Choosing the current mode again is skipped once it alone pulses; while others still pulse,
    // the choice is applied to settle the row.
    if (mode != modes_.chosen() || !modes_.pulsesOnlyChosen()) modes_.choose(mode);
}

void FriendsPanel::chooseBoard(int option) {
    engine::Node* b = boards_.button(option);
    // A board whose button is still moving ignores the tap, and so does an option without a
    // button; neither is stored.
    if (b == nullptr || b->numberOfRunningActions() > 0) return;
    click();
    UserData::get()->setIntegerForKey(kBoardKey, option);
    boards_.choose(option, 0.1);
}

RoomChoice FriendsPanel::choice() const {
    RoomChoice c;
    // Without board sizes boards_ has no buttons, so its choice is not read and the room has 4
    // seats. Likewise the rule keeps its default where there are no modes.
    c.players = look_.boardSizes ? kFirstBoard + boards_.chosen() : kFirstBoard;
    c.entry = stepper_->entry();
    if (look_.ruleModes) c.rule = static_cast<RuleMode>(modes_.chosen());
    return c;
}

// NOLINTNEXTLINE(readability-make-member-function-const): starts a probe and runs the offline hook
bool FriendsPanel::reachable() {
    if (serverReachable()) return true;
    probeNetwork();
    if (hooks_.offline) hooks_.offline();
    return false;
}

void FriendsPanel::create() {
    if (create_->numberOfRunningActions() > 0 || !reachable()) return;
    // One snapshot serves both the coin check and the storing, so the entry checked is the entry
    // stored. Storing comes before enterMatch, so the room is in place when the match starts.
    const RoomChoice c = choice();
    if (!coinsCover(c.entry)) {
        if (hooks_.toast) hooks_.toast(kNoCoinsText);
        return;
    }
    storeFriendsRoom(look_.game, c);
    if (hooks_.enterMatch) hooks_.enterMatch();
}

void FriendsPanel::join() {
    if (join_->numberOfRunningActions() > 0 || !reachable()) return;
    // Disabled before anything is sent, so that a second tap does not send another request; the
    // path for a short code has to enable it again itself.
    join_->setEnabled(false);
    const std::string code = code_->text();
    if (code.size() < kRoomCodeLength) {
        join_->setEnabled(true);
        if (hooks_.toast) hooks_.toast(kBadCodeText);
        return;
    }
    // The answer starts the match of the lobby that asked.
    GameUtils::get()->isLudoLobby = look_.game.game == protocol::Game::Ludo;
    SocketUtils::get()->joinRoom(code, look_.game.game);
}

void FriendsPanel::joinAnswered() {
    join_->setEnabled(true);
}

}  // namespace lobby
