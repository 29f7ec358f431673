/*
 * Hands the router one factory for each scene it can start, all with the same two-int signature.
 * The two matches and the board editor pass both numbers on to their scene; the lobbies, the
 * splash and the login choice ignore them. The lambdas capture nothing, so they stay valid after
 * registerScenes returns.
 */
#include "app/scene_table.h"

#include "app/selection_screen.h"
#include "app/splash_screen.h"
#include "ludo/lobby/main_screen.h"
#include "ludo/match/game_play.h"
#include "services/game_utils.h"
#include "snakes/editor/create_board.h"
#include "snakes/lobby/main_screen_snake_and_ladder.h"
#include "snakes/match/game_play_snl.h"

void registerScenes(GameUtils& game) {
    game.setSceneFactory(SceneId::Splash, [](int, int) { return SplashScreen::scene(); });
    game.setSceneFactory(SceneId::LudoLobby, [](int, int) { return ludo::MainScreen::createScene(); });
    game.setSceneFactory(SceneId::LudoMatch, [](int a, int b) { return GamePlay::scene(a, b); });
    game.setSceneFactory(SceneId::SNLLobby,
                         [](int, int) { return snakes::MainScreenSnakeAndLadder::createScene(); });
    game.setSceneFactory(SceneId::BoardEditor,
                         [](int a, int b) { return snakes::createBoard::createScene(a, b); });
    game.setSceneFactory(SceneId::SNLMatch, [](int a, int b) { return GamePlaySNL::scene(a, b); });
    game.setSceneFactory(SceneId::LoginChoice, [](int, int) { return SelectionScreeN::createScene(); });
}
