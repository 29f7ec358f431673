#pragma once
// What going back means during a match. The home button and every overlay's backdrop close the first
// open panel in a fixed order and never leave; the back key walks its own order and can leave. With
// nothing open both open the quit popup.
#include "engine/core/key.h"

namespace match {

class MatchHost;
class QuitPopup;
class ResultOverlay;
class ReconnectNotice;
class RoomDismissedNotice;
class RulesHelp;

/// The shared panels of one match; a missing one (null) is never open.
struct MatchPanels {
    QuitPopup* quit = nullptr;
    ResultOverlay* result = nullptr;
    ReconnectNotice* reconnect = nullptr;
    RoomDismissedNotice* roomDismissed = nullptr;
    RulesHelp* rules = nullptr;
};

/// Where the two games' back keys differ.
struct BackOptions {
    bool keyClosesChatOnline = true;  ///< in an online match the back key first closes the typed chat
    bool keyClosesRules = true;       ///< the back key closes an open rules help before leaving
};
BackOptions backOptions(bool ludo);

class BackHandler {
  public:
    BackHandler(MatchHost& host, MatchPanels panels, BackOptions options);

    /// The home button and the overlays' backdrops.
    void backCall();
    /// A key was released: every key clicks, the back and backspace keys act and then lock the keys for
    /// a second, in which no key is heard at all.
    void keyReleased(engine::Key key);
    /// The app came back from the background: a key lock whose timer was stopped there is lifted.
    void onForeground();
    bool keysLocked() const { return locked_; }

  private:
    void backKey();
    void openQuit();

    MatchHost& host_;
    MatchPanels panels_;
    BackOptions options_;
    bool locked_ = false;
};

}  // namespace match
