#pragma once
// "Network Connection failed. Reconnecting...": shown while an online match has lost the server.
#include <functional>
#include <memory>

#include "engine/core/scene.h"

namespace match {

class MatchHost;

class ReconnectNotice {
  public:
    /// Built invisible on the host's match layer; a tap on it calls `onBackdrop`.
    ReconnectNotice(MatchHost& host, std::function<void()> onBackdrop);
    ReconnectNotice(const ReconnectNotice&) = delete;
    ReconnectNotice& operator=(const ReconnectNotice&) = delete;
    ~ReconnectNotice();

    /// Shows it at full size, also after the back key shrank it away.
    void show();
    /// Hides it when the room is rejoined (visibility alone).
    void hide();
    /// The back key: hides it and shrinks it to nothing.
    void dismiss();
    bool isShown() const;
    engine::Layer& layer() const { return *layer_; }

  private:
    std::shared_ptr<engine::Layer> layer_;
};

}  // namespace match
