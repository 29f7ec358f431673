/*
 * Builds the result overlay on demand and runs its buttons and particles. show() discards an
 * earlier overlay, creates a layer below the screen, books the result, draws the podium and the
 * buttons, and then starts the particle timer. The timer sits on the host's match layer, not on
 * the overlay, so remove() and stopCelebration() have to unschedule it by its key. REMATCH and
 * EXIT lead out of the match, while WATCH just takes the overlay off, and a later show() builds it
 * again. A null layer_ means that no overlay exists.
 */
#include "match/result_overlay.h"

#include <cstdlib>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "match/game_keys.h"
#include "match/match_exit.h"
#include "match/match_ledger.h"
#include "match/overlay_frame.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "services/user_data.h"

namespace match {
namespace {

constexpr const char* kParticleTimer = "addParticle";

constexpr std::array<engine::Color3B, 12> kBrightColours{{{4, 162, 75},
                                                          {41, 176, 255},
                                                          {233, 27, 37},
                                                          {255, 224, 27},
                                                          {182, 43, 254},
                                                          {248, 146, 30},
                                                          {33, 33, 33},
                                                          {112, 13, 255},
                                                          {233, 27, 215},
                                                          {27, 247, 255},
                                                          {254, 96, 43},
                                                          {30, 248, 175}}};

// Ludo's rule for asking: seat 0 finished first in whichever mode, or second in an online match.
bool localFirstOrSecondOnline(const MatchHost& host) {
    return host.seatAtPlace(0) == 0 || (host.playMode() == GameMode::Online && host.seatAtPlace(1) == 0);
}

// The other game's rule: seat 0 finished first, or seat 1 did in an online match. With seat 1
// first, an offline match gives false.
bool firstIsLocalOrSeatOneOnline(const MatchHost& host) {
    const int first = host.seatAtPlace(0);
    return first == 0 || (host.playMode() == GameMode::Online && first == 1);
}

engine::Color4F bright() {
    // The bound 11 is the last index of kBrightColours and has to change with the number of
    // colours.
    const engine::Color3B c = kBrightColours[static_cast<size_t>(GameUtils::get()->getRand(0, 11))];
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, 1};
}

float unitRandom() {
    // Steps of 1/10000 that stay below 1: a draw of 2500 gives 0.25, and 9999 gives 0.9999.
    return static_cast<float>(GameUtils::get()->getRand(0, 9999)) / 10000.0f;
}

}  // namespace

ResultOptions resultOptions(Game game) {
    // Both games show a seat's big token by its colour number ("big_c_%d.png").
    if (game == Game::Ludo) return {6, true, &localFirstOrSecondOnline, true};
    return {4, false, &firstIsLocalOrSeatOneOnline, false};
}

ResultOverlay::ResultOverlay(MatchHost& host, MatchLedger& ledger, ResultOptions options,
                             std::function<void()> onRate)
    : host_(host), ledger_(ledger), options_(options), onRate_(std::move(onRate)) {}

ResultOverlay::~ResultOverlay() {
    remove();
}

void ResultOverlay::remove() {
    // With no overlay there is nothing to undo, so show() and the destructor call this without
    // asking first.
    if (!layer_) return;
    host_.matchLayer().unschedule(kParticleTimer);
    layer_->stopAllActions();
    layer_->removeFromParent();
    layer_.reset();
    // Emptied along with the layer; stopCelebration() skips the null entries.
    particles_ = {};
}

void ResultOverlay::show() {
    remove();
    const engine::Size s = engine::Director::instance().visibleSize();
    layer_ = engine::Node::make<engine::Layer>();
    layer_->setContentSize(s);
    // Starts one screen height down, waits 0.5 s and slides up in 0.8 s, so it stands in place
    // after 1.3 s.
    layer_->setPosition(0, -s.height);
    layer_->runAction(engine::act::sequence(engine::act::delay(0.5), engine::act::moveTo(0.8, {0, 0})));
    if (host_.playMode() == GameMode::Online && host_.isPanelOpen(ScenePanel::TypedChat)) {
        host_.closePanel(ScenePanel::TypedChat);
    }

    for (auto& emitter : particles_) {
        emitter = engine::ParticleSystem::create("sparkel1.plist");
        // Emitters wait stopped until addParticle() restarts them in turn. Depth -3 puts them
        // before the background at -4 and behind the podium, whose nodes start at -2.
        emitter->stopSystem();
        layer_->addChild(emitter, -3);
    }
    auto background = engine::Sprite::create("bg.jpg");
    background->setPosition(s.width / 2, s.height / 2);
    layer_->addChild(background, -4);

    ledger_.bookResult();
    drawPodium(*layer_, host_, options_, ledger_.localPlaceEarns());
    addButtons();

    host_.matchLayer().addChild(layer_, 3);
    // The callback holds this, so the timer must be gone before the overlay object is; the
    // destructor sees to it through remove().
    host_.matchLayer().schedule(
        kParticleTimer, [this](float) { addParticle(); }, 0.5f, engine::Node::kRepeatForever, 1.0f);
}

void ResultOverlay::addButtons() {
    const engine::Size s = layer_->contentSize();
    const engine::Vec2 c{s.width / 2, s.height / 2};
    const bool over = host_.isGameOver();
    struct ButtonPlan {
        const char* picture;
        const char* text;
        float size;
        float boxWidth, boxHeight;  ///< of the button's size
        // Offsets from the layer's centre, for a match still going on and for one that is over.
        engine::Vec2 running, ended;
        std::function<void()> onTap;
    };
    const ButtonPlan plans[] = {
        {"RematchBtn.png", "REMATCH", 35, 0.95f, 0.85f, {245, -450}, {-180, -450}, [this] { rematch(); }},
        {"ExitBtn.png", "EXIT", 40, 0.8f, 0.95f, {0, -450}, {180, -450}, [this] { exit(); }},
        {"WatchBtn.png", "WATCH", 35, 1, 1, {-245, -450}, {-10000 - c.x, -10000 - c.y}, [this] { watch(); }},
    };
    for (const ButtonPlan& plan : plans) {
        // WATCH is recognised by its position in the table and must stay the third entry.
        const bool watch = &plan == &plans[2];
        auto button = ui::pictureButton(plan.picture, plan.onTap, 255);
        const engine::Size b = button->contentSize();
        auto label = GameUtils::createNewLabel(translate(plan.text), "ObelixPro-cyr.ttf", plan.size,
                                               {b.width * plan.boxWidth, b.height * plan.boxHeight},
                                               engine::text::HAlign::Center, engine::text::VAlign::Center);
        label->setTextColor({255, 255, 255, 255});
        label->enableOutline({18, 88, 171, 255}, 3);
        label->setPosition(b.width / 2, b.height / 2);
        button->addChild(label, 1);
        // Once the match is over REMATCH and EXIT move to 180 either side of the middle. For WATCH
        // the centre cancels out, c.x + (-10000 - c.x), which parks it at -10000, far off the
        // screen.
        button->setPosition(c + (over ? plan.ended : plan.running));
        if (over && watch) button->setEnabled(false);
        auto menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        layer_->addChild(menu);
    }
}

void ResultOverlay::rematch() {
    playClick();
    // Hands on the current mode, where the ways out to the lobby use kNoOpenMode.
    leaveMatch(host_, static_cast<int>(host_.playMode()));
}

void ResultOverlay::exit() {
    playClick();
    UserData& data = *UserData::get();
    if (host_.playMode() == GameMode::Online) host_.server().leaveGame();
    const bool ask = !data.getBoolForKey("rateUsDone", false) && data.getBoolForKey("isOnline", false) &&
                     (options_.asksForRating != nullptr) && options_.asksForRating(host_);
    // Returns with the scene and the particles still running, because the popup's own buttons stop
    // the celebration. Without an onRate_ callback EXIT goes on to the lobby.
    if (ask && onRate_) {
        onRate_();
        return;
    }
    stopCelebration();
    data.setIntegerForKey("openMode", kNoOpenMode);
    GameUtils::get()->createScene(static_cast<int>(gameKeys(host_.game()).lobby), 0, 0);
}

void ResultOverlay::watch() {
    playClick();
    remove();
}

void ResultOverlay::stopCelebration() {
    host_.matchLayer().unschedule(kParticleTimer);
    for (auto& emitter : particles_) {
        if (emitter) emitter->stopSystem();
    }
}

void ResultOverlay::addParticle() {
    if (!layer_) return;
    // Advances before use, so the first burst comes from emitter 1 and 9 wraps round to 0. With
    // ten emitters and a tick of 0.5 s, an emitter has 5 s before its next restart.
    particleIndex_ = (particleIndex_ + 1) % static_cast<int>(particles_.size());
    engine::ParticleSystem& emitter = *particles_[static_cast<size_t>(particleIndex_)];
    emitter.setStartColor(bright());
    emitter.setEndColor(bright());
    emitter.setTexture(kParticlePictures[static_cast<size_t>(GameUtils::get()->getRand(0, 111) % 2)]);
    const float h = layer_->contentSize().height;
    // x falls between 10 and 758, y in the upper half of the layer. For h = 1000 and a draw of
    // 0.5, y is 500 + 250 = 750.
    emitter.setPosition(10 + 748 * unitRandom(), h / 2 + h / 2 * unitRandom());
    emitter.resetSystem();
}

}  // namespace match
