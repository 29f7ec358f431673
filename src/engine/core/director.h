#pragma once
// Runs the frames: time, the running scene and its replacement, touches and keys, and the services that
// every node may need (pictures, files, sound).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/key.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace engine {

class Renderer;
class TextureCache;
class Files;
class Audio;
class TouchDispatcher;

/// What the engine asks of the platform it runs on.
struct PlatformHooks {
    std::function<void(const std::string& title, const std::string& text)> messageBox;
    std::function<void(const std::string& url)> openUrl;
    std::function<std::string()> clipboardText;
    std::function<void(bool on)> textInput;  ///< the keyboard is wanted (or no longer)
    std::function<void()> quit;
};

class Director {
  public:
    static Director& instance();
    static bool exists();
    /// Installs the services; the director does not own them.
    static void create(Renderer* renderer, TextureCache* textures, Files* files, Audio* audio,
                       PlatformHooks hooks);
    static void destroy();

    // --- screen -----------------------------------------------------------------------------------------
    /// The fixed-width design: the visible height follows the window's shape, kept between the two limits;
    /// where the window is wider or taller than that, the view sits between bars.
    void setDesign(float width, Size windowPixels, float minHeight = 1024, float maxHeight = 1680);
    Size visibleSize() const { return visible_; }
    /// Where the design view lands in the window, in pixels (y down).
    Rect viewportPixels() const { return viewport_; }

    // --- scenes -----------------------------------------------------------------------------------------
    void runWithScene(std::shared_ptr<Scene> scene);
    /// The new scene takes over at the end of this frame; the old one lives until every callback has
    /// returned.
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    std::shared_ptr<Scene> runningSceneShared() const { return running_; }

    // --- frames -----------------------------------------------------------------------------------------
    /// Runs one frame of dt seconds: actions, timers, then the scene switch and the end-of-frame hooks.
    void step(double dt);
    /// Draws the running scene through the renderer.
    void render();
    void setAnimating(bool on) { animating_ = on; }
    bool isAnimating() const { return animating_; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// Called at the end of every frame (the settings store commits there).
    void addEndOfFrameHook(std::function<void()> hook) { endOfFrame_.push_back(std::move(hook)); }

    // --- input ------------------------------------------------------------------------------------------
    void touchBegan(Vec2 design);
    void touchMoved(Vec2 design);
    void touchEnded(Vec2 design);
    void touchCancelled();
    /// The mouse wheel at a point: the topmost node there that scrolls gets it.
    void mouseWheel(Vec2 design, float dy);
    void keyReleased(Key key);
    void textTyped(const std::string& utf8);
    /// While a node has the keyboard, keys and text go to it alone.
    void setKeyboardFocus(Node* node, std::function<void(Key)> onKey,
                          std::function<void(const std::string&)> onText);
    void clearKeyboardFocus(const Node* node);
    Node* keyboardFocus() const { return focus_.lock().get(); }
    /// Key listeners of nodes: called on key release while the node runs.
    void addKeyListener(Node* node, std::function<void(Key)> listener);
    void removeKeyListener(const Node* node);

    // --- services ---------------------------------------------------------------------------------------
    Renderer* renderer() const { return renderer_; }
    TextureCache& textures() const { return *textures_; }
    Files& files() const { return *files_; }
    Audio& audio() const { return *audio_; }
    const PlatformHooks& platform() const { return hooks_; }

    ~Director();
    // One director per process, handed out by reference.
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

  private:
    Director();
    void switchScene();

    Renderer* renderer_ = nullptr;
    TextureCache* textures_ = nullptr;
    Files* files_ = nullptr;
    Audio* audio_ = nullptr;
    PlatformHooks hooks_;
    std::unique_ptr<TouchDispatcher> touches_;

    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> next_;
    std::vector<std::shared_ptr<Scene>> dying_;
    bool sceneDrawn_ = false;  ///< the running scene has had its first frame
    Size visible_{768, 1024};
    Size windowPixels_{768, 1024};
    Rect viewport_{0, 0, 768, 1024};
    double frameInterval_ = 1.0 / 60;
    bool animating_ = true;
    std::vector<std::function<void()>> endOfFrame_;

    std::weak_ptr<Node> focus_;
    std::function<void(Key)> focusKey_;
    std::function<void(const std::string&)> focusText_;
    struct KeyListener {
        std::weak_ptr<Node> node;
        Node* raw;  ///< valid while registered: a node takes its listener away as it dies
        std::function<void(Key)> listener;
    };
    std::vector<KeyListener> keyListeners_;
};

}  // namespace engine
