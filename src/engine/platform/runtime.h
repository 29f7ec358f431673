#pragma once
// Brings the engine up on SDL: a window (on screen, or offscreen for tests and the driver), the renderer,
// files, the settings store, pictures, sound and the director; turns SDL's events into touches and keys.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/geometry.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Files;
class KeyValueStore;
class TextureCache;
class Audio;
class Renderer;

/// Bits of the window's drawing context: colour channels, depth and stencil, and multisampling samples
/// (0: none).
struct ContextAttributes {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, samples = 0;
    constexpr bool operator==(const ContextAttributes&) const = default;
};

struct RuntimeOptions {
    std::string title = "Tavlomi";
    std::string iconPicture = "icon.png";  ///< an asset; a missing one leaves the system's icon
    Size windowSize{768, 1024};            ///< in pixels; on screen it is fitted into the display
    bool onScreen = true;  ///< false: an offscreen window (needs SDL_VIDEODRIVER=offscreen or none)
    bool sound = true;
    std::filesystem::path dataDir;
    std::vector<std::filesystem::path> assetDirs;
    PlatformHooks hooks;  ///< message boxes and pages; the runtime fills in what is left empty
    /// Asked of the drawing context before the window exists; none leaves SDL's own choice.
    std::optional<ContextAttributes> contextAttributes;
};

/// Why the runtime could not start.
class RuntimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Runtime {
  public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Files& files() { return *files_; }
    KeyValueStore& store() { return *store_; }
    Audio& audio() { return *audio_; }
    TextureCache& textures() { return *textures_; }
    /// What the window's drawing context was given, read back from it once it was made; none when the
    /// drawing is not done by OpenGL.
    const std::optional<ContextAttributes>& drawingContext() const { return drawingContext_; }
    /// A warning from opening the store (a damaged file was set aside), once.
    std::optional<std::string> takeStoreWarning();

    /// The app left (minimised) or came back.
    std::function<void()> onBackground;
    std::function<void()> onForeground;

    /// One frame: time moves on by dt, then (when asked) the scene is drawn and shown.
    void frame(double dt, bool draw);
    /// Handles one SDL event: touches, keys, text, window changes.
    void handleEvent(const SDL_Event& event);
    /// Runs frames at the director's rate until quit, asleep between frames.
    void runLoop();
    /// Draws a frame and saves it as a PNG file.
    bool screenshot(const std::filesystem::path& file);
    /// Touches in window pixels, as the mouse gives them.
    Vec2 windowToDesign(float px, float py) const;

    void setBackground(bool inBackground);

  private:
    void updateView();
    void setWindowIcon();
    void askContextAttributes() const;
    void readDrawingContext();

    RuntimeOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Files> files_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Audio> audio_;
    std::optional<ContextAttributes> drawingContext_;
    bool quit_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
};

}  // namespace engine
