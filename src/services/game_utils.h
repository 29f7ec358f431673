#pragma once
// The shared game state that every screen reads and writes, the scene router, and the small helpers that
// every screen uses: sounds, random numbers, labels, round masks and the coin labels.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/text_style.h"
#include "rules/types.h"
#include "services/scene_id.h"

namespace engine {
class Scene;
class Node;
class Label;
class ClippingNode;
class Action;
}  // namespace engine

class GameUtils {
  public:
    static GameUtils* gameObject;
    /// The one shared object, made on first use and kept for the whole run.
    static GameUtils* get();

    // --- shared state -----------------------------------------------------------------------------------
    bool isPWF = false;
    bool isPWFJoiner = false;
    bool isRejoinInGame = false;
    bool isLudoLobby = false;
    float latestVersion = 1.0f;
    int ruleMode = 0;
    std::array<int, 6> playerMode{};
    std::array<bool, 9> gameRule{};
    float SpeedBar = 0;
    int startCoinNo = 0;
    int coinOptions = 0;
    int curScene = 0;
    int lastScene = 0;
    bool isSFXEnable = false;
    bool isBGMEnable = false;
    bool isVibrateEnable = false;

    /// The seat kind of local seat `seat` (0..5), read safely: anything out of range is an empty seat.
    SeatType seatType(int seat) const;

    // --- router -----------------------------------------------------------------------------------------
    using SceneFactory = std::function<std::shared_ptr<engine::Scene>(int a, int b)>;
    /// GameApp hands the router one factory per scene number.
    void setSceneFactory(SceneId id, SceneFactory factory);
    /// Runs 0.1 s after the Ludo lobby is shown (the consent check).
    void setLobbyEntryCheck(std::function<void()> check) { lobbyEntryCheck_ = std::move(check); }
    void createScene(int sceneId, int a, int b);

    // --- sound ------------------------------------------------------------------------------------------
    void setSFXEnabled(bool on);
    void setBGMEnabled(bool on);
    void seVibrateEnabled(bool on);
    void playSFX(const char* file) const;
    void playBGM(const char* file, bool loop) const;
    void stopSounds();
    void pauseSounds() const;
    void resumeSounds() const;

    // --- random numbers ---------------------------------------------------------------------------------
    int getRand(int a, int b);
    /// Draws until the value is not excluded. With every value of [a, b] excluded it gives a, rather than
    /// spin.
    int getRand(int a, int b, const std::vector<int>& excluded);
    int getRand(int a, int b, int step);

    // --- labels, masks and coins ------------------------------------------------------------------------
    static std::shared_ptr<engine::Label> createNewLabel(const std::string& text, std::string fontFile,
                                                         float size, engine::Size dimensions,
                                                         engine::text::HAlign h, engine::text::VAlign v);
    std::shared_ptr<engine::ClippingNode> createRoundedRectMaskNode(engine::Size size, float radius,
                                                                    float unused, int segments);
    /// The outline of that mask: 4 * segments + 1 points, the last repeating the first.
    static std::vector<engine::Vec2> roundedRectOutline(engine::Size size, float radius, int segments);
    static void updateCoinsUI(bool sparkle);
    void appendCubicBezier(int index, std::vector<engine::Vec2>& out, engine::Vec2 p0, engine::Vec2 p1,
                           engine::Vec2 p2, engine::Vec2 p3, unsigned segments);

    // --- operations that nothing calls --------------------------------------------------------------------
    std::unique_ptr<engine::Action> fontAction();
    std::unique_ptr<engine::Action> ImgAction();
    void afterCapture(bool succeeded, const std::string& file);
    std::string getFBopponentName();
    std::string getGuestOpponentName();

  private:
    GameUtils();
    std::array<SceneFactory, 10> factories_;
    std::function<void()> lobbyEntryCheck_;
};
