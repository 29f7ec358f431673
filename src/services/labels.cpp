// Labels, round masks and the coin labels of the lobbies.
#include <fmt/format.h>

#include <cmath>

#include "engine/core/director.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/views.h"

// The text goes onto the label as given, with no translation. The language is read once, here, so
// nothing in this method restyles a label when the player changes the language later.
std::shared_ptr<engine::Label> GameUtils::createNewLabel(const std::string& text, std::string fontFile,
                                                         float size, engine::Size dimensions,
                                                         engine::text::HAlign h, engine::text::VAlign v) {
    const int language = stored::language();
    // Other languages use the system font, which falls back to a font that has the script.
    const bool systemFont = language != 0;
    // The whole style at once: the label is measured once, not after every setting.
    engine::text::TextStyle style;
    // The caller's font file is used only for language 0; in another language the argument has no
    // effect.
    style.font = systemFont ? "Arial Rounded MT Bold" : std::move(fontFile);
    style.size = size;
    style.overflow = engine::text::Overflow::Shrink;
    style.boxWidth = dimensions.width;
    style.boxHeight = dimensions.height;
    style.hAlign = h;
    style.vAlign = v;
    style.bold = systemFont;
    return engine::Label::create(text, style);
}

namespace {
// Writes `segments` points of a cubic Bezier curve from `index` on, at t = 0, 1/segments, ...
void writeCubicBezier(int index, std::vector<engine::Vec2>& out, engine::Vec2 p0, engine::Vec2 p1,
                      engine::Vec2 p2, engine::Vec2 p3, unsigned segments) {
    float t = 0;
    const float step = segments != 0u ? 1.0f / static_cast<float>(segments) : 0;
    for (unsigned i = 0; i < segments; ++i, t += step) {
        const size_t at = static_cast<size_t>(index) + i;
        // The sign needs its own test: index -1 wraps to a huge size_t at i = 0, but comes round
        // to element 0 at i = 1.
        if (index < 0 || at >= out.size()) return;  // the caller sized the vector
        const float u = 1 - t;
        // The four weights add up to 1 at every t; at t = 0.5 they are 0.125, 0.375, 0.375 and
        // 0.125.
        out[at] = p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
    }
}
}  // namespace

std::vector<engine::Vec2> GameUtils::roundedRectOutline(engine::Size size, float r, int segments) {
    const float w = size.width;
    const float h = size.height;
    // Distance of the two inner control points from the square corner, along its edges: a radius
    // of 20 gives about 8.96.
    const float c = r * 0.44777155f;
    using engine::Vec2;
    const Vec2 corners[4][4] = {{{0, r}, {0, c}, {c, 0}, {r, 0}},
                                {{w - r, 0}, {w - c, 0}, {w, c}, {w, r}},
                                {{w, h - r}, {w, h - c}, {w - c, h}, {w - r, h}},
                                {{r, h}, {c, h}, {0, h - c}, {0, h - r}}};
    // At least one segment per corner, so that the vector size cannot turn negative. With 8
    // segments there are 33 points, and the corners start at 0, 8, 16 and 24.
    const int n = std::max(segments, 1);
    std::vector<Vec2> points(static_cast<size_t>(4 * n + 1));
    for (int k = 0; k < 4; ++k) {
        writeCubicBezier(k * n, points, corners[k][0], corners[k][1], corners[k][2], corners[k][3],
                         static_cast<unsigned>(n));
    }
    // The corners fill 0 to 4n - 1; the extra last point repeats the first and closes the outline.
    points.back() = corners[0][0];
    return points;
}

// Overwrites elements that already exist and never grows the vector, so the caller sizes it to at
// least index + segments first. Points past its end are dropped.
void GameUtils::appendCubicBezier(int index, std::vector<engine::Vec2>& out, engine::Vec2 p0, engine::Vec2 p1,
                                  engine::Vec2 p2, engine::Vec2 p3, unsigned segments) {
    writeCubicBezier(index, out, p0, p1, p2, p3, segments);
}

// The shape spans (0, 0) to the given size in the node's own space, so it is not centred on the
// node. The unnamed float is ignored.
std::shared_ptr<engine::ClippingNode> GameUtils::createRoundedRectMaskNode(engine::Size size, float radius,
                                                                           float, int segments) {
    auto stencil = engine::DrawNode::create();
    const auto outline = roundedRectOutline(size, radius, segments);
    stencil->drawPolygon(outline, {255, 255, 255, 255}, 0, {255, 255, 255, 255});
    return engine::ClippingNode::create(std::move(stencil));
}

void GameUtils::updateCoinsUI(bool sparkle) {
    const int coins = stored::balance("Coin");
    const int scene = get()->curScene;
    LobbyView* lobby = LobbyView::current;
    const bool inLobby =
        scene == static_cast<int>(SceneId::LudoLobby) || scene == static_cast<int>(SceneId::SNLLobby);
    if (!inLobby || !lobby || !engine::Director::exists()) return;
    lobby->showCoins(fmt::format("{}", coins));
    engine::Node* anchor = lobby->coinAnchor();
    engine::Scene* running = engine::Director::instance().runningScene();
    if (!anchor || !sparkle || !running) return;

    constexpr int kSparkleTag = 99;
    // Null both when no child has the tag and when that child is no particle system; either way a
    // new one is made.
    auto* particles = dynamic_cast<engine::ParticleSystem*>(running->childByTag(kSparkleTag));
    if (!particles) {
        auto created = engine::ParticleSystem::create("sparkel1.plist");
        const engine::Color4F gold{254 / 255.0f, 215 / 255.0f, 58 / 255.0f, 1};
        created->setStartColor(gold);
        created->setEndColor(gold);
        const engine::Size s = anchor->contentSize();
        // The anchor may sit deep in the lobby's tree, so its centre goes through world space into
        // the running scene's space. This happens only on creation; a reused system keeps its
        // position.
        const engine::Vec2 world = anchor->convertToWorldSpace({s.width / 2, s.height / 2});
        created->setPosition(running->convertToNodeSpace(world));
        created->setScale(0.4f);
        // Taken before the move below empties `created`.
        particles = created.get();
        running->addChild(std::move(created), kSparkleTag, kSparkleTag);
    }
    particles->resetSystem();
}
