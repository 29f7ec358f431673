#pragma once
// The application object that the engine drives: the drawing context it asks for, launch, going to the
// background and coming back.
#include "engine/platform/runtime.h"

class GameApp {
  public:
    GameApp() = default;
    virtual ~GameApp() = default;
    /// Sets up the shared state and dictionary and runs the splash. Always succeeds.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    /// The drawing context the game asks for, before its window is made: 8 bits a colour and alpha, 24
    /// depth, 8 stencil, no multisampling.
    static engine::ContextAttributes initGLContextAttrs() {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
    }
};
