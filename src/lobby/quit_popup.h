#pragma once
// The lobby's question before the app ends. It has no backdrop: while it is open the lobby around its box
// still takes touches. The back key opens and closes it.
#include <memory>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace lobby {

class ConfirmPopup;

class QuitPopup {
  public:
    /// Built hidden on `lobby` at z 8, the box at `centre`; the title "QUIT" is translated when asked.
    QuitPopup(engine::Node& lobby, engine::Vec2 centre, bool translateTitle = false);
    ~QuitPopup();
    // Its buttons call back into it by address.
    QuitPopup(const QuitPopup&) = delete;
    QuitPopup& operator=(const QuitPopup&) = delete;

    /// Opens it when closed, closes it when open, with a click.
    void toggle();
    /// Yes ends the app; No closes the popup.
    void answer(bool yes);
    bool isShown() const;
    ConfirmPopup& popup() const { return *popup_; }

  private:
    std::unique_ptr<ConfirmPopup> popup_;
};

}  // namespace lobby
