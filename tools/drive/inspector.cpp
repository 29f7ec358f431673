/*
 * Flattens a node tree into a list by depth-first recursion. inspect() compiles the filter once
 * and starts walk() at the root with the identity transform and full opacity. Each call passes its
 * world transform and opacity down and appends to one shared vector, so visiting order becomes
 * list order.
 */
#include "inspector.h"

#include <cmath>
#include <optional>
#include <regex>

#include "engine/core/node.h"

namespace {
void walk(engine::Node* node, const engine::Affine& parent, float parentOpacity, const std::regex* filter,
          std::vector<InspectedNode>& out) {
    // Returning here drops the whole subtree; an opacity of 0 does not, and such nodes are still
    // listed.
    if (!node->isVisible() || node->scaleX() == 0 || node->scaleY() == 0) return;
    const engine::Affine world = parent * node->nodeToParentTransform();
    const float opacity = parentOpacity * static_cast<float>(node->opacity()) / 255.0f;
    // Without cascading, children restart at 1.0, which also discards the opacity of higher
    // ancestors. With it, 128 under 128 reports 64.
    const float forChildren = node->cascadesOpacity() ? opacity : 1.0f;
    const auto kids = node->sortedChildren();
    size_t i = 0;
    // Children with negative z go before the node itself; i carries on into the last loop, which
    // relies on them being sorted first.
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) walk(kids[i], world, forChildren, filter, out);
    const engine::NodeLook look = node->look();
    if (!look.picture.empty() || !look.text.empty()) {
        const bool wanted = (filter == nullptr) || std::regex_search(look.picture, *filter) ||
                            std::regex_search(look.text, *filter);
        if (wanted) {
            const engine::Size s = node->contentSize();
            out.push_back({look.picture, look.text, world.applyToRect({0, 0, s.width, s.height}),
                           static_cast<int>(std::lround(opacity * 255.0f)), node->tag(), node->name()});
        }
    }
    for (; i < kids.size(); ++i) walk(kids[i], world, forChildren, filter, out);
}
}  // namespace

std::vector<InspectedNode> inspect(engine::Node* root, const std::string& filter) {
    std::vector<InspectedNode> out;
    if (!root) return out;
    std::optional<std::regex> re;
    // A malformed pattern throws std::regex_error to the caller.
    if (!filter.empty()) re.emplace(filter);
    walk(root, engine::Affine::identity(), 1.0f, re ? &*re : nullptr, out);
    return out;
}
