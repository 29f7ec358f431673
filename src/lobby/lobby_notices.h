#pragma once
// The two short notices that pop over a lobby and go by themselves: the toast, which says why a room could
// not be had (coins, a wrong code, the server's refusal), and the no-network picture of a failed probe.
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Sprite;
class Label;
}  // namespace engine

namespace lobby {

struct NoticeLook {
    std::string picture = "half_overlay.png";
    float textSize = 30;
    engine::Color4B colour{255, 255, 255, 255};
    float raise = 0;  ///< the text's centre above the picture's
};

/// Where the two lobbies' no-network notices differ: Ludo's has its own picture and gold text.
NoticeLook ludoNetworkNotice();
NoticeLook snakesNetworkNotice();

class LobbyNotice {
  public:
    /// Built hidden on `lobby` at `centre` and `z`, with `text` (already translated) on it.
    LobbyNotice(engine::Node& lobby, engine::Vec2 centre, int z, const NoticeLook& look,
                const std::string& text);
    ~LobbyNotice();
    // A copy would be the same nodes on the screen, not a second notice.
    LobbyNotice(const LobbyNotice&) = delete;
    LobbyNotice& operator=(const LobbyNotice&) = delete;

    /// Grows in (0.2 s), stays `hold` seconds and shrinks away (0.2 s), starting again from hidden.
    void pop(double hold);
    /// As pop(), with a new text.
    void pop(const std::string& text, double hold);
    /// Gone at once, with its timing.
    void hide();
    bool isShown() const;
    engine::Label& label() const { return *label_; }
    engine::Sprite& picture() const { return *picture_; }

  private:
    std::shared_ptr<engine::Sprite> picture_;
    std::shared_ptr<engine::Label> label_;
};

/// The toast: a refusal, shown as written.
std::unique_ptr<LobbyNotice> makeToast(engine::Node& lobby, engine::Vec2 centre);
inline constexpr double kToastHold = 1.3;
/// The no-network picture.
std::unique_ptr<LobbyNotice> makeNetworkNotice(engine::Node& lobby, engine::Vec2 centre,
                                               const NoticeLook& look);
inline constexpr double kNetworkHold = 1.5;

}  // namespace lobby
