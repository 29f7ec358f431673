#pragma once
// "ROOM DISMISSED": the server has closed the online room. Its Ok (and the back key) gives the entry back
// and leaves to the lobby.
#include <functional>
#include <memory>

#include "engine/core/scene.h"

namespace match {

class MatchHost;
class MatchLedger;

class RoomDismissedNotice {
  public:
    /// Built hidden on the host's match layer; a tap beside the popup calls `onBackdrop`.
    RoomDismissedNotice(MatchHost& host, MatchLedger& ledger, std::function<void()> onBackdrop);
    RoomDismissedNotice(const RoomDismissedNotice&) = delete;
    RoomDismissedNotice& operator=(const RoomDismissedNotice&) = delete;
    ~RoomDismissedNotice();

    void show();
    bool isShown() const;
    /// Ok: refunds the entry (once per match) and leaves to the lobby.
    void acknowledge();
    engine::Layer& layer() const { return *layer_; }

  private:
    MatchHost& host_;
    MatchLedger& ledger_;
    std::shared_ptr<engine::Layer> layer_;
};

}  // namespace match
