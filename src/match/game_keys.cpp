/*
 * Picks one of two constant tables, built on the first call and kept for the whole run, so callers
 * may hold the returned reference.
 */
#include "match/game_keys.h"

namespace match {

const GameKeys& gameKeys(Game game) {
    static const GameKeys ludo{SceneId::LudoLobby, "vsCompWin", "totalPlayVsComp", "vsOMPWin",
                               "totalPlayVsOMP",   "vsOVsFWin", "totalPlayVsF"};
    static const GameKeys snakes{SceneId::SNLLobby, "SvsCompWin", "StotalPlayVsComp", "SvsOMPWin",
                                 "StotalPlayVsOMP", "SvsOVsFWin", "StotalPlayVsF"};
    return game == Game::Ludo ? ludo : snakes;
}

}  // namespace match
