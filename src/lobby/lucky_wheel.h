#pragma once
// The lucky wheel: its button in the top panel with the cool-down under it, and the popup whose wheel
// turns to a drawn sector and pays its prize. One spin every four hours, counted from the stored
// "lastSpinTime" at every tick, so the cool-down outlives the lobby and the app.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Label;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

namespace lobby {

class PanelFrame;
class TopPanel;

inline constexpr long long kWheelCoolDown = 4LL * 60 * 60;

/// Seconds left until the next spin; 0 when the wheel is free.
long long wheelSecondsLeft(long long lastSpin, long long now);
/// "Back in" over hours (modulo 12), minutes and seconds without leading zeros, in every language.
std::string wheelCountdown(long long secondsLeft);
/// Seconds since the epoch, from the system clock.
long long systemSeconds();

struct WheelHooks {
    std::function<void()> opened, closed;   ///< the lobby shows and hides its back button
    std::function<void(int)> coinsChanged;  ///< the new total, once the wheel has stopped
    bool clickOnOpen = true;
};

class LuckyWheel {
  public:
    /// Built closed on `lobby` at `centre`; its button takes the place the top panel keeps for it.
    LuckyWheel(engine::Node& lobby, engine::Vec2 centre, TopPanel& top, WheelHooks hooks,
               std::function<long long()> now = systemSeconds);
    ~LuckyWheel();
    // Its buttons call back into it by address.
    LuckyWheel(const LuckyWheel&) = delete;
    LuckyWheel& operator=(const LuckyWheel&) = delete;

    void open();
    void close();
    bool isOpen() const;
    /// One spin when the wheel is free: pays the drawn sector and starts the cool-down.
    bool spin();
    /// Enables the buttons when the cool-down is over, else writes what is left.
    void tick();
    bool isFree() const;
    /// The last draw, 1 to 8; 0 before the first spin.
    int lastDraw() const { return draw_; }

    engine::MenuItemSprite& button() const { return *button_; }
    engine::MenuItemSprite& spinButton() const { return *spin_; }
    engine::Label& timerLabel() const { return *timer_; }
    engine::Sprite& board() const { return *board_; }

  private:
    void buildButton(engine::Node& lobby, engine::Vec2 at);
    void buildPopup();
    void flyCoins(double after);
    /// The popup starts closing: the countdown shows again.
    void showCountdown();
    /// The popup has closed: the lobby shows the new total.
    void finishSpin();

    WheelHooks hooks_;
    std::function<long long()> now_;
    engine::Node& lobby_;
    engine::Vec2 coinTarget_;
    std::unique_ptr<PanelFrame> frame_;
    engine::MenuItemSprite* button_ = nullptr;
    engine::MenuItemSprite* spin_ = nullptr;
    engine::Label* timer_ = nullptr;
    engine::Sprite* board_ = nullptr;
    int draw_ = 0;
    bool spinning_ = false;
    bool countdownHeld_ = false;  ///< hidden from a spin until its popup starts closing
};

}  // namespace lobby
