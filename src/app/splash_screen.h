#pragma once
// The first screen of every run: the title while the sprite sheets and settings load and the connectivity
// probe answers; it leaves after 3.5 s at the earliest. The sheets' pixels are decoded one a frame after
// the first, which shows as soon as the title's own sheet is ready.
#include <memory>

#include "engine/core/scene.h"

class SplashScreen : public engine::Layer {
  public:
    static std::shared_ptr<engine::Scene> scene();
    SplashScreen();
    /// Builds the screen and starts the loading; called once the layer is owned.
    void build();
    void updateLoading(float dt);
    void loadStoredData();

  private:
    engine::Size winSize_;
    unsigned frameCounter_ = 0;
};
