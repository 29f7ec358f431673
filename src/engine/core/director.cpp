/*
 * Holds the one director of the process and drives its frames. step ticks the nodes that have
 * work, then switches to a waiting scene, frees the old one and runs the end-of-frame hooks;
 * render draws the running scene into the viewport that setDesign worked out. Input goes to the
 * touch dispatcher, to the node with the keyboard focus or to the key listeners. create must come
 * before instance, which needs a director in the holder.
 */
#include "engine/core/director.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/touch_dispatcher.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
std::unique_ptr<Director>& holder() {
    static std::unique_ptr<Director> director;
    return director;
}

// Parents come before their children. The list owns its nodes, so step can go on while callbacks
// take the tree apart.
void collectBusy(Node* node, std::vector<NodePtr>& out) {
    if (node->hasWork()) out.push_back(node->self());
    for (Node* child : node->sortedChildren()) collectBusy(child, out);
}
}  // namespace

Director::Director() : touches_(std::make_unique<TouchDispatcher>()) {}
// Defined here because destroying touches_ needs the complete TouchDispatcher, which the header
// only declares.
Director::~Director() = default;

Director& Director::instance() {
    return *holder();
}
bool Director::exists() {
    return holder() != nullptr;
}

void Director::create(Renderer* renderer, TextureCache* textures, Files* files, Audio* audio,
                      PlatformHooks hooks) {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the constructor is private; the holder owns it at once
    holder().reset(new Director());
    Director& d = *holder();
    d.renderer_ = renderer;
    d.textures_ = textures;
    d.files_ = files;
    d.audio_ = audio;
    d.hooks_ = std::move(hooks);
}

void Director::destroy() {
    if (auto& d = holder()) {
        if (d->running_) d->running_->onExit();
        // Scenes go while the holder still has the director, because dying nodes remove their key
        // listeners through it.
        d->running_.reset();
        d->next_.reset();
        d->dying_.clear();
        d.reset();
    }
}

void Director::setDesign(float width, Size windowPixels, float minHeight, float maxHeight) {
    windowPixels_ = windowPixels;
    const float ratio = windowPixels.width > 0 ? windowPixels.height / windowPixels.width : minHeight / width;
    // For width 768 a window of 1920 by 1080 asks for a height of 432, which the default limits
    // raise to 1024. The scale is then 1080 / 1024 and the view 810 by 1080 pixels, with a bar of
    // 555 on either side.
    visible_ = {width, std::clamp(width * ratio, minHeight, maxHeight)};
    const float scale = std::min(windowPixels.width / visible_.width, windowPixels.height / visible_.height);
    const Size shown{visible_.width * scale, visible_.height * scale};
    viewport_ = {(windowPixels.width - shown.width) / 2, (windowPixels.height - shown.height) / 2,
                 shown.width, shown.height};
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    sceneDrawn_ = false;
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    next_ = std::move(scene);
}

void Director::switchScene() {
    if (!next_) return;
    touches_->cancelled();
    if (running_) {
        running_->onExit();
        dying_.push_back(std::move(running_));
    }
    // The move empties next_ before onEnter runs, so a replaceScene made there waits for the end
    // of the next frame.
    running_ = std::move(next_);
    sceneDrawn_ = false;
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::step(double dt) {
    // Stopping the animation also holds back scene switches and end-of-frame hooks.
    if (!animating_) return;
    if (running_) {
        std::vector<NodePtr> busy;
        collectBusy(running_.get(), busy);
        for (auto& node : busy) {
            // An earlier callback may have taken this node out of the scene.
            if (node->isRunning()) node->tick(dt);
        }
    }
    switchScene();
    dying_.clear();  // every callback of the old scene has returned by now
    for (auto& hook : endOfFrame_) hook();
}

void Director::render() {
    if (!renderer_ || !renderer_->canDraw()) return;
    renderer_->resetCounters();
    renderer_->setView({0, 0, visible_.width, visible_.height}, windowPixels_, viewport_);
    renderer_->clear({0, 0, 0, 255});
    if (!running_) return;
    RenderContext ctx;
    ctx.renderer = renderer_;
    if (!sceneDrawn_) {
        // A scene's first frame shows most of its pictures for the first time: a pass that draws nothing
        // finds those still to be decoded, and they are decoded side by side instead of one by one.
        RenderProbe probe;
        renderer_->setProbe(&probe);
        running_->visit(ctx);
        renderer_->setProbe(nullptr);
        Texture::makePixels(probe.pending);
        sceneDrawn_ = true;
    }
    // visit puts ctx back as it found it, so the probe pass leaves nothing behind in it.
    running_->visit(ctx);
}

// --- input ------------------------------------------------------------------------------------------------

void Director::touchBegan(Vec2 design) {
    if (running_) touches_->began(running_.get(), design);
}
void Director::touchMoved(Vec2 design) {
    touches_->moved(design);
}
void Director::touchEnded(Vec2 design) {
    touches_->ended(design);
}
void Director::touchCancelled() {
    touches_->cancelled();
}

void Director::mouseWheel(Vec2 design, float dy) {
    if (!running_) return;
    const auto nodes = touchableNodes(running_.get());
    // From last to first; a handler that returns false lets the next node have the wheel.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        TouchHandler* h = (*it)->touchHandler();
        if (!h->scrolled || !(*it)->hitTest(design)) continue;
        auto keep = (*it)->self();
        if (h->scrolled(dy)) return;
    }
}

void Director::setKeyboardFocus(Node* node, std::function<void(Key)> onKey,
                                std::function<void(const std::string&)> onText) {
    focus_ = node ? node->weak_from_this() : std::weak_ptr<Node>();
    focusKey_ = std::move(onKey);
    focusText_ = std::move(onText);
    if (hooks_.textInput) hooks_.textInput(node != nullptr);
}

void Director::clearKeyboardFocus(const Node* node) {
    // A node that has already lost the focus to another must not take it away from that one.
    if (focus_.lock().get() != node) return;
    focus_.reset();
    focusKey_ = nullptr;
    focusText_ = nullptr;
    if (hooks_.textInput) hooks_.textInput(false);
}

void Director::keyReleased(Key key) {
    if (auto focus = focus_.lock(); focus && focus->isRunning()) {
        // Called through a copy, since the callback may move or clear the focus and so replace
        // focusKey_. The key ends here even when the node has no callback.
        auto onKey = focusKey_;
        if (onKey) onKey(key);
        return;
    }
    // A node that registered while it was being built had no owner yet; it has one by now. Every node
    // takes its listener away as it dies, so the raw pointer still names it.
    for (auto& l : keyListeners_) {
        if (l.node.expired()) l.node = l.raw->weak_from_this();
    }
    std::erase_if(keyListeners_, [](const KeyListener& l) { return l.node.expired(); });
    // Listeners may add or remove entries while this runs, so the loop walks a copy.
    auto listeners = keyListeners_;
    for (auto& l : listeners) {
        auto node = l.node.lock();
        if (node && node->isRunning() && l.listener) l.listener(key);
    }
}

void Director::textTyped(const std::string& utf8) {
    if (auto focus = focus_.lock(); focus && focus->isRunning()) {
        auto onText = focusText_;
        if (onText) onText(utf8);
    }
}

void Director::addKeyListener(Node* node, std::function<void(Key)> listener) {
    removeKeyListener(node);
    keyListeners_.push_back({node->weak_from_this(), node, std::move(listener)});
}

// Compares the raw pointer because a node calls this from its destructor, when its weak pointer
// has already expired.
void Director::removeKeyListener(const Node* node) {
    std::erase_if(keyListeners_, [&](const KeyListener& l) { return l.raw == node; });
}

}  // namespace engine
