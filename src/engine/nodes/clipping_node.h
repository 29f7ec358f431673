#pragma once
// Shows its children only where its stencil is opaque, with the stencil's soft edges. The stencil (a
// shape or a picture) is placed in this node's space like a child, but is not one of the children: it is
// never shown itself, and as it is outside the tree its own actions and timers do not run.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "engine/render/render_target.h"

namespace engine {

class ClippingNode : public Node {
  public:
    ClippingNode() = default;
    explicit ClippingNode(NodePtr stencil) { setStencil(std::move(stencil)); }

    static std::shared_ptr<ClippingNode> create(NodePtr stencil = nullptr) {
        return make<ClippingNode>(std::move(stencil));
    }

    /// Without a stencil the children show unclipped.
    void setStencil(NodePtr stencil);
    Node* stencil() const { return stencil_.get(); }

    void onEnter() override;
    void onExit() override;
    void visit(RenderContext& ctx) override;

  private:
    bool prepareTargets(SDL_Renderer* renderer, int width, int height, float pixelsPerUnit);

    NodePtr stencil_;
    // Reused from frame to frame while the clipped area keeps its size in pixels.
    std::unique_ptr<RenderTarget> content_, mask_;
    /// The fingerprint of what `content_` holds (see RenderProbe); none until it is drawn.
    std::optional<uint64_t> drawn_;
};

using ClippingNodePtr = std::shared_ptr<ClippingNode>;

}  // namespace engine
