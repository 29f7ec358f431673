#pragma once
// The scene graph. A node is placed relative to its parent's bottom-left corner, turns and scales about its
// anchor, and draws its children of negative z behind itself. Tint and opacity reach children only when
// the node cascades them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"
#include "engine/core/touch.h"

namespace engine {

class Node;
struct RenderContext;
using NodePtr = std::shared_ptr<Node>;

inline constexpr int kNoTag = -1;

/// What the inspector sees of a node: the picture it shows and the text it writes, if any.
struct NodeLook {
    std::string picture;
    std::string text;
};

class Node : public std::enable_shared_from_this<Node> {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    template <class T = Node, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    // --- hierarchy --------------------------------------------------------------------------------------
    void addChild(NodePtr child, int z = 0, int tag = kNoTag);
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    Node* childByTag(int tag) const;
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }
    /// The node that owns this one's touches and frames: the root of its tree.
    Node* root();
    NodePtr self() { return shared_from_this(); }

    // --- placement --------------------------------------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    /// When set, the position names the bottom-left corner, though turning and scaling stay about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    /// The uniform scale; meaningful when both axes agree.
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }

    // --- look -------------------------------------------------------------------------------------------
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    bool cascadesColor() const { return cascadeColor_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    // --- transforms -------------------------------------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToWorldSpace(Vec2 p) const { return nodeToWorldTransform().apply(p); }
    Vec2 convertToNodeSpace(Vec2 p) const { return worldToNodeTransform().apply(p); }
    /// The content box in the parent's space.
    Rect boundingBox() const;
    /// Visible and at a non-zero scale, itself and through every ancestor.
    bool isShownInWorld() const;

    // --- actions ----------------------------------------------------------------------------------------
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    /// Actions started and not yet finished or stopped.
    int numberOfRunningActions() const;

    // --- timers -----------------------------------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = ~0u;
    /// Calls back every `interval` seconds (0: every frame) after `delay`. Scheduling a key that is already
    /// scheduled only updates its interval, repeat and delay.
    void schedule(const std::string& key, TimerCallback callback, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, TimerCallback callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    // --- life -------------------------------------------------------------------------------------------
    /// True while the node is part of the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    /// Runs this node's actions and timers for one frame (the director calls it).
    void tick(double dt);
    bool hasWork() const { return !actions_.empty() || !timers_.empty(); }

    // --- touches ----------------------------------------------------------------------------------------
    void setTouchHandler(TouchHandler handler);
    TouchHandler* touchHandler() const { return touch_.get(); }
    /// Whether a touch at this world point falls on the node; widgets may widen or narrow their box.
    virtual bool hitTest(Vec2 world) const;

    // --- drawing ----------------------------------------------------------------------------------------
    /// Draws the node and its children in z order.
    virtual void visit(RenderContext& ctx);
    /// Draws this node alone; the context holds its world transform, opacity and colour.
    virtual void draw(RenderContext&) {}
    /// What the inspector reports of this node.
    virtual NodeLook look() const { return {}; }
    /// Children in drawing order (negative z first, then by z, then by insertion).
    std::vector<Node*> sortedChildren() const;

  private:
    struct Timer;
    void sortIfNeeded() const;
    void pruneActions();
    void stepActions(double dt);
    void runTimers(double dt);
    static void runTimer(Timer& t, double dt);

    Node* parent_ = nullptr;
    mutable std::vector<NodePtr> children_;
    mutable bool childrenDirty_ = false;
    int z_ = 0;
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    int tag_ = kNoTag;
    std::string name_;
    bool running_ = false;
    std::vector<std::shared_ptr<Action>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unique_ptr<TouchHandler> touch_;
};

}  // namespace engine
