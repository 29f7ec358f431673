#pragma once
// Scene numbers, as the router takes them, and the play modes that a lobby hands to a match.

enum class SceneId : int {
    Splash = 0,
    LudoLobby = 1,
    LudoMatch = 5,
    SNLMatch = 6,
    SNLLobby = 7,
    BoardEditor = 8,
    LoginChoice = 9,
};

enum class GameMode : int { VsComputer = 0, LocalMultiplayer = 1, Online = 2 };
