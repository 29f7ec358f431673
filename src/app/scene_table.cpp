#include "app/scene_table.h"

#include "app/selection_screen.h"
#include "app/splash_screen.h"
#include "services/game_utils.h"

void registerScenes(GameUtils& game) {
    game.setSceneFactory(SceneId::Splash, [](int, int) { return SplashScreen::scene(); });
    game.setSceneFactory(SceneId::LoginChoice, [](int, int) { return SelectionScreeN::createScene(); });
}
