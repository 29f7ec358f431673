/*
 * Runs a prize wheel that is free again once a cool-down has passed since the stored time of the
 * last spin. A tick every second compares that time with the clock and sets both buttons and the
 * countdown. spin() draws the sector, stores the time and pays at once; the turning board, the
 * flying coins and the delayed closing are only show. Both ways a spin can end, its own sequence
 * or an early close(), go through finishSpin(), which reports the new balance.
 */
#include "lobby/lucky_wheel.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/panel_frame.h"
#include "lobby/top_panel.h"
#include "online/socket_utils.h"
#include "rules/prizes.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kLastSpin = "lastSpinTime";
constexpr int kSectors = 8;
constexpr int kFlyingCoins = 5;
/// The slowing turns after the first one: eight whole turns in six seconds.
constexpr float kTurns[] = {360, 330, 300, 270, 240, 210, 180, 170, 165, 145,
                            125, 100, 80,  65,  50,  35,  25,  15,  10,  5};
// The turns add up to 2880 degrees, a multiple of 360, so they leave the board at the angle it had
// before them. A changed table must keep such a sum, or the wheel stops on another sector than the
// one drawn.
constexpr double kTurnTime = 0.3;

std::shared_ptr<engine::Label> label(const std::string& text, const char* font, float size) {
    return GameUtils::createNewLabel(text, font, size, {}, engine::text::HAlign::Center,
                                     engine::text::VAlign::Center);
}

void addMenu(engine::Node& parent, std::shared_ptr<engine::MenuItemSprite> item, int z) {
    auto menu = engine::Menu::create({std::move(item)});
    menu->setPosition(0, 0);
    parent.addChild(menu, z);
}

// Gives 0 before the first spin, which makes the wheel free at once.
long long storedLastSpin() {
    return UserData::get()->getIntegerForKey(kLastSpin, 0);
}

}  // namespace

// Both times are in seconds; the result never falls below 0, and exactly 0 means free.
long long wheelSecondsLeft(long long lastSpin, long long now) {
    return std::max(0LL, lastSpin + kWheelCoolDown - now);
}

// The parts are not padded: 3725 seconds left reads 1:2:5.
std::string wheelCountdown(long long left) {
    // Written as it stands in every language.
    return fmt::format("Back in\n{}:{}:{}", (left / 3600) % 12, (left / 60) % 60, left % 60);
}

// Wall-clock time, because the last spin is stored and compared again in later runs, where a
// steady clock might count from another start.
long long systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LuckyWheel::LuckyWheel(engine::Node& lobby, engine::Vec2 centre, TopPanel& top, WheelHooks hooks,
                       std::function<long long()> now)
    : hooks_(std::move(hooks)), now_(std::move(now)), lobby_(lobby) {
    frame_ = std::make_unique<PanelFrame>(lobby, centre, PanelLook{"spinstand.png", 50, TitleLook{}}, [] {});
    const engine::Node& coins = top.coinLabel();
    const engine::Node* plate = coins.parent();
    // The flying coins end 80 to the left of the middle of the coin label's plate, or at the
    // origin if the label has no parent. The place is taken once, here, and does not follow a
    // plate that moves later.
    coinTarget_ = plate ? engine::Vec2{plate->position().x - 80, plate->position().y} : engine::Vec2{};
    buildButton(lobby, top.wheelPlace());
    buildPopup();
    // Until the first tick, a second after the build, the button stays disabled and the countdown empty.
}

LuckyWheel::~LuckyWheel() = default;

void LuckyWheel::buildButton(engine::Node& lobby, engine::Vec2 at) {
    auto disabled = engine::Sprite::create("spinBtn.png");
    disabled->setOpacity(200);
    auto button = engine::MenuItemSprite::create(engine::Sprite::create("spinBtn.png"),
                                                 engine::Sprite::create("spinBtn.png"), disabled,
                                                 [this](engine::Node*) { open(); });
    button->setPosition(at);
    // Stays so until a tick finds the wheel free. That tick also uses spin_, which buildPopup()
    // sets later; the one-second delay before the first tick leaves time for it.
    button->setEnabled(false);
    button_ = button.get();

    const float bw = button->contentSize().width;
    auto timer = GameUtils::createNewLabel({}, "ObelixProIt-cyr.ttf", 20, {bw, 50},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    timer->setPosition(bw / 2 + 10, -32);
    timer_ = timer.get();
    // The tick lives on the label, so it ends with the lobby.
    timer->runAction(engine::act::repeatForever(
        engine::act::sequence(engine::act::delay(1.0), engine::act::call([this] { tick(); }))));
    button->addChild(timer, 1);
    addMenu(lobby, button, 1);
}

void LuckyWheel::buildPopup() {
    engine::Node& root = frame_->root();
    const engine::Vec2 c{root.contentSize().width / 2, root.contentSize().height / 2};
    auto board = engine::Sprite::create("spin_mainP.png");
    board->setPosition(c.x, c.y + 88);
    const engine::Size bs = board->contentSize();
    // Draw d stops with texts[d % 8] under the mark, so draw 8 gets the first text. The order has
    // to agree with rules::wheelPrize(), which pays by the same draw.
    const std::string texts[kSectors] = {"5000", translate("None"), "500", "3000", "1000", "2000", "100",
                                         "250"};
    for (int i = 0; i < kSectors; ++i) {
        auto sector = label(texts[i], "ObelixProIt-cyr.ttf", 19);
        sector->enableOutline({0, 0, 0, 255}, 1);
        // The anchor lies 4.5 label heights below the text, and it is this point that sits on the
        // board's centre. Rotating a label by 45 degrees a sector therefore carries it around the
        // rim.
        sector->setAnchorPoint({0.5f, -4.5f});
        sector->setPosition(bs.width / 2, bs.height / 2);
        sector->setRotation(45.0f * static_cast<float>(i));
        board->addChild(sector, 1);
    }
    board_ = board.get();
    root.addChild(board, 1);
    auto mark = engine::Sprite::create("spin_mark.png");
    mark->setPosition(c.x, c.y + 360);
    root.addChild(mark, 2);

    auto button = ui::pictureButton(
        "wheel_spin.png", [this] { spin(); }, 255);
    button->setPosition(c.x, c.y - 450);
    const engine::Size ss = button->contentSize();
    auto caption = ui::addCaption(
        *button, {translate("SPIN"), "ObelixPro-cyr.ttf", 50, {22, 8}, {ss.width * 0.62f, ss.height}});
    caption->enableOutline({224, 146, 17, 255}, 5);
    spin_ = button.get();
    frame_->rootMenu().addChild(button);
}

bool LuckyWheel::isOpen() const {
    return frame_->isOpen();
}

bool LuckyWheel::isFree() const {
    return wheelSecondsLeft(storedLastSpin(), now_()) == 0;
}

void LuckyWheel::open() {
    if (!isFree() || isOpen()) return;
    if (hooks_.clickOnOpen) GameUtils::get()->playSFX("click.mp3");
    // The last spin left the board at its prize; each spin counts on starting from 0.
    board_->setRotation(0);
    if (hooks_.opened) hooks_.opened();
    frame_->open();
}

void LuckyWheel::close() {
    // A spin in progress has paid already: closing ends it at once.
    frame_->root().stopAllActions();
    // The stopped actions include the spin's delayed closing, so finishSpin() has to be called
    // from here. The flag keeps it to one call a spin, and closing an idle wheel reports no coins.
    frame_->close();
    if (spinning_) finishSpin();
}

// Ticks at once, so the countdown appears without waiting for the next second.
void LuckyWheel::showCountdown() {
    countdownHeld_ = false;
    tick();
}

void LuckyWheel::finishSpin() {
    spinning_ = false;
    showCountdown();
    // The prize has been in the stored balance since the spin began; reporting it here keeps the
    // shown total from giving the result away early.
    if (hooks_.coinsChanged) hooks_.coinsChanged(stored::balance("Coin"));
}

void LuckyWheel::tick() {
    const long long left = wheelSecondsLeft(storedLastSpin(), now_());
    button_->setEnabled(left == 0);
    spin_->setEnabled(left == 0);
    // The countdown waits for the popup to start closing.
    timer_->setVisible(left > 0 && !countdownHeld_);
    if (left > 0) timer_->setString(wheelCountdown(left));
}

// Returns false and changes nothing if the popup is closed, the cool-down still runs or the SPIN
// button is disabled.
bool LuckyWheel::spin() {
    if (!isOpen() || !isFree() || !spin_->isEnabled()) return false;
    spin_->setEnabled(false);
    button_->setEnabled(false);
    spinning_ = true;
    countdownHeld_ = true;
    draw_ = GameUtils::get()->getRand(1, kSectors);
    // The first step turns the board to the drawn sector's angle. Draw 3 jumps to 360 - 135 = 225,
    // which brings the label at 135 round to the top. Draw 8 gives 0, where the board already
    // stands, so its 0.26 seconds are a short wait.
    const double first = draw_ == kSectors ? 0.26 : 0.0;
    std::vector<engine::TimedActionPtr> turns;
    turns.push_back(engine::act::rotateTo(first, 360.0f - 45.0f * static_cast<float>(draw_)));
    for (float t : kTurns) turns.push_back(engine::act::rotateBy(kTurnTime, t));
    board_->runAction(engine::act::sequence(std::move(turns)));
    // The moment the board stands still, from which the coins and the closing are timed. Draw 3
    // stops at 6.0 seconds; the popup starts to shrink at 7.5 and is gone at 8.0.
    const double stop = first + kTurnTime * static_cast<double>(std::size(kTurns));
    if (rules::wheelPrize(draw_) > 0) flyCoins(stop);

    UserData& data = *UserData::get();
    // Stored before the tick() at the end, which then finds the cool-down running and keeps both
    // buttons disabled.
    data.setIntegerForKey(kLastSpin, static_cast<int>(now_()));
    const int total = stored::addToBalance("Coin", rules::wheelPrize(draw_));
    // The server gets the new total, not the prize. Without a connection the flag marks that the
    // balance has not been sent.
    if (data.getBoolForKey("isOnline", false) && SocketUtils::get()->isConnected()) {
        SocketUtils::get()->updatePlayerCoin(total);
    } else {
        data.setBoolForKey("isUpdateData", true);
    }
    // Called as the spin starts, not when the popup goes: the lobby hides its back button here,
    // while isOpen() still holds. close() does not call it.
    if (hooks_.closed) hooks_.closed();
    // Runs on the popup's root, where close() can stop it.
    frame_->root().runAction(engine::act::sequence(engine::act::delay(stop + 1.5),
                                                   engine::act::call([this] { showCountdown(); }),
                                                   engine::act::scaleTo(0.5, 0), engine::act::call([this] {
                                                       frame_->close();
                                                       finishSpin();
                                                   })));
    tick();
    return true;
}

void LuckyWheel::flyCoins(double after) {
    const engine::Vec2 start = frame_->root().position() + engine::Vec2{0, 250};
    for (int i = 0; i < kFlyingCoins; ++i) {
        auto coin = engine::Sprite::create("coinsmall.png");
        coin->setPosition(start);
        coin->setScale(2);
        coin->setVisible(false);
        coin->runAction(
            engine::act::sequence(engine::act::delay(after), engine::act::show(), engine::act::delay(0.1 * i),
                                  // Back-in: each coin draws back a little before it flies.
                                  engine::act::easeBackIn(engine::act::together(
                                      engine::act::moveTo(2.0, coinTarget_), engine::act::scaleTo(2.0, 1))),
                                  engine::act::removeSelf()));
        lobby_.addChild(coin, 1000);
    }
}

}  // namespace lobby
