#pragma once
// The pause popup that asks whether to quit the match: opened by the home button and the back key, it
// leaves to the lobby on Yes (nothing refunded, nothing booked) and closes on No. The match goes on
// underneath while it is open.
#include <functional>
#include <memory>

#include "engine/core/scene.h"

namespace match {

class MatchHost;

class QuitPopup {
  public:
    /// Builds the popup hidden on the host's match layer; a tap beside it calls `onBackdrop`.
    QuitPopup(MatchHost& host, std::function<void()> onBackdrop);
    QuitPopup(const QuitPopup&) = delete;
    QuitPopup& operator=(const QuitPopup&) = delete;
    ~QuitPopup();

    /// Shows it growing from nothing in 0.2 s and asks the host for the pause ad.
    void open();
    /// No: hides it and the pause ad.
    void close();
    /// The back key: stops its growth, makes it invisible and hides the pause ad.
    void closeByKey();
    /// Yes: leaves to the lobby.
    void quit();

    bool isOpen() const;
    engine::Layer& layer() const { return *layer_; }

  private:
    MatchHost& host_;
    std::shared_ptr<engine::Layer> layer_;
};

}  // namespace match
