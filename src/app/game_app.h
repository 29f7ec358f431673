#pragma once
// The application object that the engine drives: launch, going to the background and coming back.

class GameApp {
  public:
    GameApp() = default;
    virtual ~GameApp() = default;
    /// Sets up the shared state and dictionary and runs the splash. Always succeeds.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    /// The drawing surface the game asks for: 8 bits a colour and alpha, 24 depth, 8 stencil, no
    /// multisampling.
    struct ContextAttributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
    };
    static ContextAttributes initGLContextAttrs() { return {}; }
};
