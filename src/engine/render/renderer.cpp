/*
 * Turns triangles in design space into SDL geometry calls in the pixels of the window or of the
 * innermost pushed target. setView empties the target and clip stacks and sets the window's
 * mapping; pushes and pops then change where drawing lands and must nest, since a clip counts only
 * while the target depth it was pushed at is current. With a probe set, draws and clips are folded
 * into a fingerprint and targets are only noted. With a trace set, the clears, target changes,
 * clips and geometry sent to SDL are recorded as well.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/render_target.h"
#include "engine/render/render_trace.h"
#include "engine/render/texture.h"

namespace engine {

struct Renderer::Frame {
    SDL_Texture* target;  ///< null: the window
    Rect area;            ///< design rectangle shown
    Rect pixels;          ///< where it lands in the target, in pixels (y down)
    float ppu;
};

struct Renderer::Clip {
    size_t depth;  ///< targets_.size() when pushed: the target it applies to
    SDL_Rect pixels;
};

namespace {
SDL_BlendMode sdlBlend(Blend blend) {
    switch (blend) {
        case Blend::Alpha:
            return SDL_BLENDMODE_BLEND;
        case Blend::Premultiplied:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        case Blend::Additive:
            // The source is premultiplied already: weighting it by its alpha again would square the fade.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        case Blend::MaskMultiply:
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    // Reached only by a value outside the enum; the cases above all return.
    return SDL_BLENDMODE_BLEND;
}

// Textures hold premultiplied colour, so "straight alpha over" is really premultiplied over.
Blend effective(Blend blend) {
    return blend == Blend::Alpha ? Blend::Premultiplied : blend;
}
}  // namespace

namespace {
// The OpenGL renderer's context is current once SDL has made it; software rasterisers are known by the
// names they report as GL_RENDERER.
Renderer::GlFinish softwareFinish(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0 || !info.name) return nullptr;
    // A substring search, so that SDL's "opengles2" renderer matches as well as "opengl". With
    // other renderers there is no GL context to ask.
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) return nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): GL entry points come as void*
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return nullptr;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): GL's strings are unsigned char
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    const bool software = renderer.find("llvmpipe") != std::string_view::npos ||
                          renderer.find("softpipe") != std::string_view::npos ||
                          renderer.find("Software") != std::string_view::npos;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): GL entry points come as void*
    return software ? reinterpret_cast<Renderer::GlFinish>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
}
}  // namespace

// The GL lookup is done once here; a null finish_ afterwards means there is nothing to wait for.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), finish_(softwareFinish(sdl)) {}

void Renderer::present() {
    if (!sdl_) return;
    SDL_RenderPresent(sdl_);
    finishFrame();
}

void Renderer::finishFrame() const {
    if (finish_) finish_();
}
// Defaulted here rather than in the header, because destroying the vectors of Frame and Clip needs
// both types complete.
Renderer::~Renderer() = default;

void Renderer::setView(Rect view, Size pixels, Rect pixelViewport) {
    view_ = view;
    pixelViewport_ = pixelViewport;
    // The scale comes from the widths alone: a view 960 units wide on a viewport of 1920 pixels
    // gives 2 pixels per unit. An empty view falls back to 1 instead of dividing by zero.
    pixelsPerUnit_ = view.size.width > 0 ? pixelViewport.size.width / view.size.width : 1;
    (void)pixels;
    // Targets and clips left over from before are dropped, since their pixels were reckoned with
    // the old mapping. applyClip then lifts the clip in SDL too.
    targets_.clear();
    clips_.clear();
    applyClip();
}

Renderer::Frame Renderer::currentFrame() const {
    return targets_.empty() ? Frame{nullptr, view_, pixelViewport_, pixelsPerUnit_} : targets_.back();
}

Rect Renderer::drawnArea() const {
    return currentFrame().area;
}

void Renderer::clear(Color4B color) {
    if (!sdl_) return;
    setSdlTarget(nullptr);
    clearSdl({color.r, color.g, color.b, color.a});
}

void Renderer::setSdlTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(sdl_, target);
    if (trace_) trace_->ops.push_back({.kind = RenderTrace::Kind::Target, .texture = target});
}

void Renderer::clearSdl(SDL_Color color) {
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_);
    if (trace_) trace_->ops.push_back({.kind = RenderTrace::Kind::Clear, .color = color});
}

void RenderProbe::fold(const void* bytes, std::size_t size) {
    // FNV-1a: a frame's few hundred calls fold in microseconds.
    const auto* b = static_cast<const unsigned char*>(bytes);
    // Each step depends on the result before it, so the same calls in another order give another
    // fingerprint. The unsigned product is meant to wrap.
    for (std::size_t i = 0; i < size; ++i) fingerprint = (fingerprint ^ b[i]) * 1099511628211uLL;
}

namespace {
// Everything is folded, clipped away or not, so that the fingerprint does not depend on which target the
// clips were reckoned in; only pictures that would be drawn wait to be decoded.
void probeDraw(RenderProbe& probe, const Texture* texture, std::span<const Vertex> vertices,
               std::span<const int> indices, Blend blend, bool clippedAway) {
    // Serials start at 1, which leaves 0 to mean no texture. An address would not do as identity,
    // since a new texture can get the address of a destroyed one.
    const uint64_t serial = texture ? texture->serial() : 0;
    probe.fold(&serial, sizeof serial);
    probe.fold(&blend, sizeof blend);
    for (const Vertex& v : vertices) {
        // The raw bits of the floats are folded, so even 0.0 and -0.0 count as different.
        for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y}) probe.fold(f);
        probe.fold(&v.color, sizeof v.color);
    }
    probe.fold(indices.data(), indices.size_bytes());
    if (texture && texture->isTarget()) probe.drawsTargets = true;
    // A picture drawn several times is listed several times; Texture::makePixels skips the
    // repeats.
    if (texture && texture->pixelsPending() && !clippedAway) probe.pending.push_back(texture);
}
}  // namespace

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, Blend blend) {
    // Checked before sdl_, so that probing also works without a window.
    if (probe_) {
        if (!vertices.empty()) probeDraw(*probe_, texture, vertices, indices, blend, clippedAway());
        return;
    }
    if (!sdl_ || vertices.empty() || clippedAway()) return;
    const Frame frame = currentFrame();
    // Kept between calls so that its capacity is reused and a draw seldom allocates; one per
    // thread, so calls on different threads do not share it.
    thread_local std::vector<SDL_Vertex> out;
    out.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Design y runs up and pixel y runs down, so y is measured from the top of the area. With
        // an area from (0, 0), 100 units high, at 2 pixels per unit and pixel origin (0, 0), the
        // point (10, 90) lands at (20, 20).
        out[i].position = {frame.pixels.origin.x + (v.position.x - frame.area.origin.x) * frame.ppu,
                           frame.pixels.origin.y + (frame.area.maxY() - v.position.y) * frame.ppu};
        // Colours are premultiplied on the way in, matching the textures.
        const int a = v.color.a;
        // The product is taken in int and rounded down: 200 at alpha 128 becomes 25600 / 255 =
        // 100.
        out[i].color = {static_cast<Uint8>(v.color.r * a / 255), static_cast<Uint8>(v.color.g * a / 255),
                        static_cast<Uint8>(v.color.b * a / 255), static_cast<Uint8>(a)};
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    // For a texture whose pixels are still pending this call decodes and uploads them.
    SDL_Texture* tex = texture ? texture->sdl() : nullptr;
    const SDL_BlendMode mode = sdlBlend(effective(blend));
    // SDL_RenderGeometry takes the blend mode from the texture when there is one and from the
    // renderer's draw state otherwise.
    if (tex) {
        SDL_SetTextureBlendMode(tex, mode);
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, mode);
    }
    SDL_RenderGeometry(sdl_, tex, out.data(), static_cast<int>(out.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++drawCalls_;
    if (trace_) {
        // Pushed before the vertices and indices are appended, because the sizes now are where
        // this call's data will start. The indices stay relative to firstVertex: after one quad
        // the next has firstVertex 4 and firstIndex 6, and its indices still run from 0 to 3.
        trace_->ops.push_back({.kind = RenderTrace::Kind::Geometry,
                               .texture = tex,
                               .blend = mode,
                               .firstVertex = static_cast<int>(trace_->vertices.size()),
                               .vertexCount = static_cast<int>(out.size()),
                               .firstIndex = static_cast<int>(trace_->indices.size()),
                               .indexCount = static_cast<int>(indices.size())});
        trace_->vertices.insert(trace_->vertices.end(), out.begin(), out.end());
        trace_->indices.insert(trace_->indices.end(), indices.begin(), indices.end());
    }
}

void Renderer::drawQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color4B color,
                        Blend blend) {
    // Texture v runs down, so the bottom corners take maxY and the top corners minY.
    const Vertex v[4] = {{corners[0], {uv.minX(), uv.maxY()}, color},
                         {corners[1], {uv.maxX(), uv.maxY()}, color},
                         {corners[2], {uv.minX(), uv.minY()}, color},
                         {corners[3], {uv.maxX(), uv.minY()}, color}};
    // Two triangles that share the diagonal from bottom-right to top-left.
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, v, kIndices, blend);
}

void Renderer::fillQuad(const Vec2 (&corners)[4], Color4B color) {
    drawQuad(nullptr, corners, {0, 0, 1, 1}, color);
}

void Renderer::pushTarget(RenderTarget& target) {
    if (probe_) {
        probe_->drawsTargets = true;
        return;
    }
    if (!sdl_ || !target.valid()) {
        // Pushed all the same, so that the matching popTarget takes off this entry and not an
        // outer one. The scale of 0 collapses vertices drawn meanwhile onto a single point, so
        // they cover no pixels.
        targets_.push_back({nullptr, target.area(), {0, 0, 0, 0}, 0});
        return;
    }
    const TexturePtr& tex = target.texture();
    targets_.push_back({tex->sdl(),
                        target.area(),
                        {0, 0, static_cast<float>(tex->pixelWidth()), static_cast<float>(tex->pixelHeight())},
                        target.pixelsPerUnit()});
    // SDL must be on the new target before the clear, or the previous one would be wiped. The
    // target starts fully transparent.
    applyFrame();
    clearSdl({0, 0, 0, 0});
}

void Renderer::popTarget() {
    // pushTarget added nothing under a probe, so there is nothing to take off; the probe must
    // therefore not be set or removed between the two.
    if (probe_) return;
    if (targets_.empty()) return;
    targets_.pop_back();
    applyFrame();
}

void Renderer::applyFrame() {
    if (!sdl_) return;
    setSdlTarget(targets_.empty() ? nullptr : targets_.back().target);
    // Set after the target, because SDL applies the clip to the target current at that moment.
    applyClip();
}

// A probe keeps the clips too, without telling SDL, so that it skips what is clipped away as drawing does.
void Renderer::pushClipRect(Rect design) {
    if (probe_) {
        for (float v : {design.origin.x, design.origin.y, design.size.width, design.size.height}) {
            probe_->fold(v);
        }
    }
    const Frame f = currentFrame();
    // Outwards to whole pixels, so that content touching the edge is not lost to rounding.
    const float x0 = std::floor(f.pixels.origin.x + (design.minX() - f.area.origin.x) * f.ppu);
    // At 1 pixel per unit with both origins at 0, a clip from x 10.3 to 20.2 covers pixels 10 to
    // 21, a width of 11.
    const float x1 = std::ceil(f.pixels.origin.x + (design.maxX() - f.area.origin.x) * f.ppu);
    const float y0 = std::floor(f.pixels.origin.y + (f.area.maxY() - design.maxY()) * f.ppu);
    const float y1 = std::ceil(f.pixels.origin.y + (f.area.maxY() - design.minY()) * f.ppu);
    SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(0.0f, x1 - x0)),
               static_cast<int>(std::max(0.0f, y1 - y0))};
    // Only a clip of the same target is intersected; one of an outer target is measured in other
    // pixels. As each clip already contains those below it at its depth, the top one alone is
    // enough for SDL and for clippedAway.
    if (!clips_.empty() && clips_.back().depth == targets_.size()) {
        SDL_Rect both;
        // Without an overlap the clip becomes empty, which clippedAway reads as draw nothing.
        if (SDL_IntersectRect(&r, &clips_.back().pixels, &both) == 0u) both = {0, 0, 0, 0};
        r = both;
    }
    clips_.push_back({targets_.size(), r});
    if (!probe_) applyClip();
}

void Renderer::popClipRect() {
    if (probe_) probe_->fold(-1.0f);  // where the clip ends matters as much as where it starts
    if (clips_.empty()) return;
    clips_.pop_back();
    if (!probe_) applyClip();
}

bool Renderer::clippedAway() const {
    // SDL reads an empty clip rectangle as "no clipping", so an empty clip is enforced here.
    return !clips_.empty() && clips_.back().depth == targets_.size() &&
           (clips_.back().pixels.w <= 0 || clips_.back().pixels.h <= 0);
}

void Renderer::applyClip() {
    if (!sdl_) return;
    // A clip pushed for an outer target stays on the stack but is lifted while an inner target is
    // drawn into; popTarget brings it back through applyFrame.
    const bool own = !clips_.empty() && clips_.back().depth == targets_.size();
    SDL_RenderSetClipRect(sdl_, own ? &clips_.back().pixels : nullptr);
    if (trace_) {
        trace_->ops.push_back({.kind = RenderTrace::Kind::Clip,
                               .clipped = own,
                               .rect = own ? clips_.back().pixels : SDL_Rect{}});
    }
}

}  // namespace engine
