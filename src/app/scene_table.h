#pragma once
// Which scene the router starts for each scene number.
class GameUtils;

void registerScenes(GameUtils& game);
