/*
 * Keeps the shared game state, switches scenes, and wraps the sound settings and random draws. A
 * scene change records the numbers, hides ads, then builds the scene with its registered factory,
 * so factories must be set first. Playing, pausing and resuming depend on the settings and do
 * nothing before a director exists.
 */
#include "services/game_utils.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/director.h"
#include "services/ads_utils.h"
#include "services/random.h"
#include "services/root.h"
#include "services/user_data.h"
#include "services/views.h"

GameUtils* GameUtils::gameObject = nullptr;

GameUtils::GameUtils() {
    seedRandomFromTimeOfDay();
}

GameUtils* GameUtils::get() {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): lives for the whole process
    if (!gameObject) gameObject = new GameUtils();
    return gameObject;
}

SeatType GameUtils::seatType(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(playerMode.size())) return SeatType::Empty;
    return enumFromInt(playerMode[seat], SeatType::Human, SeatType::Empty, SeatType::Empty);
}

// --- router
// ---------------------------------------------------------------------------------------------------

void GameUtils::setSceneFactory(SceneId id, SceneFactory factory) {
    const auto index = static_cast<size_t>(id);
    // An id beyond the ten slots is ignored; a negative one turns into a huge size_t and fails the
    // same test.
    if (index < factories_.size()) factories_[index] = std::move(factory);
}

void GameUtils::createScene(int sceneId, int a, int b) {
    // Both numbers change before the factory runs, so a scene can read them while it is being
    // built.
    lastScene = curScene;
    curScene = sceneId;
    Root* root = Root::get();
    root->hideAds(5);
    if (sceneId == 0 || sceneId == 1 || sceneId == 7) {
        root->hideAds(1);
        root->hideAds(2);
        root->hideAds(5);
    } else {
        const engine::Size win = engine::Director::instance().visibleSize();
        // Height over width: a 640 x 960 view gives 1.5 and takes this branch, while 720 x 1280
        // gives about 1.78 and does so only for the board editor.
        if (win.height / win.width <= 1.59f || sceneId == static_cast<int>(SceneId::BoardEditor)) {
            root->hideAds(1);
        }
    }
    const bool known = sceneId >= 0 && sceneId < static_cast<int>(factories_.size()) && factories_[sceneId];
    if (known) {
        auto scene = factories_[sceneId](a, b);
        auto& director = engine::Director::instance();
        if (sceneId == 0) {
            director.runWithScene(std::move(scene));
        } else {
            director.replaceScene(std::move(scene));
        }
        if (sceneId == static_cast<int>(SceneId::LudoLobby) && lobbyEntryCheck_ && LobbyView::current) {
            // The timer holds its own copy, so a later setLobbyEntryCheck does not change a check
            // already waiting.
            auto check = lobbyEntryCheck_;
            LobbyView::current->lobbyLayer()->scheduleOnce(
                "GDPRPopup", [check](float) { check(); }, 0.1f);
        }
    }
    AdsUtils::hideBanner();
}

// --- sound
// ----------------------------------------------------------------------------------------------------

void GameUtils::setSFXEnabled(bool on) {
    isSFXEnable = on;
    UserData::get()->setBoolForKey("isSFXEnable", on);
}

void GameUtils::setBGMEnabled(bool on) {
    // Governs later play, pause and resume calls; music already playing is not stopped here.
    isBGMEnable = on;
    UserData::get()->setBoolForKey("isBGMEnable", on);
}

void GameUtils::seVibrateEnabled(bool on) {
    isVibrateEnable = on;
    UserData::get()->setBoolForKey("isVibrateEnable", on);
}

void GameUtils::playSFX(const char* file) const {
    if (isSFXEnable && engine::Director::exists()) engine::Director::instance().audio().playEffect(file);
}

void GameUtils::playBGM(const char* file, bool loop) const {
    if (isBGMEnable && engine::Director::exists()) engine::Director::instance().audio().playMusic(file, loop);
}

void GameUtils::stopSounds() {
    if (!engine::Director::exists()) return;
    auto& audio = engine::Director::instance().audio();
    // The settings are not asked, so sounds started before a switch was turned off stop as well.
    audio.stopMusic();
    audio.stopAllEffects();
}

void GameUtils::pauseSounds() const {
    if (!engine::Director::exists()) return;
    auto& audio = engine::Director::instance().audio();
    if (isBGMEnable) audio.pauseMusic();
    if (isSFXEnable) audio.pauseAllEffects();
}

void GameUtils::resumeSounds() const {
    if (!engine::Director::exists()) return;
    auto& audio = engine::Director::instance().audio();
    if (isBGMEnable) audio.resumeMusic();
    if (isSFXEnable) audio.resumeAllEffects();
}

// --- random numbers
// -------------------------------------------------------------------------------------------

int GameUtils::getRand(int a, int b) {
    if (b < a) std::swap(a, b);
    // Both ends count, and long long keeps the widest int range from overflowing. For (6, 1) the
    // ends are swapped and the span is 6; a draw of 13 gives 1 + 13 % 6 = 2.
    const long long span = static_cast<long long>(b) - a + 1;
    return static_cast<int>(a + drawRandom() % span);
}

int GameUtils::getRand(int a, int b, const std::vector<int>& excluded) {
    if (b < a) std::swap(a, b);
    const long long span = static_cast<long long>(b) - a + 1;
    // Duplicates and values outside the range must not count, or the size test below would
    // misjudge: for [1, 3] with {2, 2, 9} excluded, just one value is banned.
    std::set<int> banned;
    for (int v : excluded) {
        if (v >= a && v <= b) banned.insert(v);
    }
    if (static_cast<long long>(banned.size()) >= span) {
        spdlog::debug("getRand: every value of [{}, {}] is excluded", a, b);
        return a;
    }
    for (int tries = 0; tries < 64; ++tries) {
        const int v = getRand(a, b);
        if (!banned.contains(v)) return v;
    }
    // Few values are free: walk from a random start to the next free one, so the draw always ends.
    const long long start = drawRandom() % span;
    // With [1, 6], only 3 free and start 4, the walk tries 5, 6, 1, 2 and ends at 3.
    for (long long i = 0; i < span; ++i) {
        const int v = static_cast<int>(a + (start + i) % span);
        if (!banned.contains(v)) return v;
    }
    return a;
}

int GameUtils::getRand(int a, int b, int step) {
    // Draws a multiple of `step`: (10, 95, 25) gives lo 1 and hi 3, so 25, 50 or 75. This guard
    // prevents division by zero. When no multiple fits, the next one above is returned, even past
    // b: (10, 20, 25) gives 25.
    if (step <= 0 || a < 0) return a;
    const int lo = (a + step - 1) / step;
    const int hi = b / step;
    if (hi < lo) return lo * step;
    return step * (lo + drawRandom() % (hi - lo + 1));
}
