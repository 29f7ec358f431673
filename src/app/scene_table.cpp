#include "app/scene_table.h"

#include "app/splash_screen.h"
#include "services/game_utils.h"

void registerScenes(GameUtils& game) {
    game.setSceneFactory(SceneId::Splash, [](int, int) { return SplashScreen::scene(); });
}
