#pragma once
// Draws textured triangles in design space onto the window or onto an offscreen target.
// Everything drawn goes through here, so this is the one place that knows about SDL's renderer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/label_pictures.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

namespace engine {

class Texture;

enum class Blend {
    Alpha,          ///< straight alpha over what is there
    Premultiplied,  ///< colour already multiplied by alpha (offscreen results, text)
    Additive,       ///< particles
    MaskMultiply,   ///< keeps the target where the source is opaque: dst *= src.alpha
};

struct Vertex {
    Vec2 position;  ///< design space
    Vec2 uv;        ///< 0..1 over the texture
    Color4B color;
};

class RenderTarget;
struct RenderTrace;

/// What a pass over nodes would draw, gathered instead of drawn: a fingerprint of every call made (two
/// passes with the same fingerprint draw the same pixels, unless they draw a picture that is drawn into)
/// and the pictures whose pixels are still to be decoded.
struct RenderProbe {
    uint64_t fingerprint = 14695981039346656037uLL;
    bool drawsTargets = false;
    std::vector<const Texture*> pending;
    void fold(const void* bytes, std::size_t size);
    void fold(float v) { fold(&v, sizeof v); }
};

class Renderer {
  public:
    /// `sdl` may be null: the renderer then only counts what it would draw (for runs without a window).
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    bool canDraw() const { return sdl_ != nullptr; }

    /// Maps the design rectangle `view` onto `pixels` (the window's pixel size), with bars where the shapes
    /// differ.
    void setView(Rect view, Size pixels, Rect pixelViewport);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Rect view() const { return view_; }
    /// The design rectangle that drawing lands in now: the view, or the area of the target drawn into.
    Rect drawnArea() const;

    /// Shows the frame drawn, and with a software OpenGL waits until it has been drawn (see finishFrame).
    void present();
    /// Waits until a software OpenGL has rasterised everything handed to it; at once on a graphics card.
    /// The software rasteriser queues whole frames without a limit, holding every queued frame's work in
    /// memory, where a graphics card's driver holds the program back after a frame or two.
    void finishFrame() const;
    using GlFinish = void (*)();

    void clear(Color4B color);
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       Blend blend = Blend::Alpha);
    /// A textured quad; `corners` are bottom-left, bottom-right, top-left, top-right in design space and
    /// `uv` the matching sub-rectangle of the texture (0..1, v down).
    void drawQuad(const Texture* texture, const Vec2 (&corners)[4], Rect uv, Color4B color,
                  Blend blend = Blend::Alpha);
    void fillQuad(const Vec2 (&corners)[4], Color4B color);

    /// Redirects drawing into `target` (covering the design rectangle `area`) until popTarget.
    void pushTarget(RenderTarget& target);
    void popTarget();

    /// Draws only inside `design` (intersected with the clip already in force) until popClipRect.
    /// A clip belongs to the target that was current when it was pushed.
    void pushClipRect(Rect design);
    void popClipRect();

    /// Pictures of text shared by the labels drawn here; they go with the renderer.
    LabelPictures& labelPictures() { return labelPictures_; }

    /// Counts of the last frame's draw calls, for benchmarks.
    int drawCalls() const { return drawCalls_; }
    void resetCounters() { drawCalls_ = 0; }
    /// Records every call made of SDL into `trace` (null stops), for benchmarks.
    void setTrace(RenderTrace* trace) { trace_ = trace; }
    /// While a probe is set nothing reaches SDL: draws, clips and targets are folded into the probe.
    void setProbe(RenderProbe* probe) { probe_ = probe; }
    RenderProbe* probe() const { return probe_; }

  private:
    struct Frame;
    struct Clip;
    Frame currentFrame() const;
    void applyFrame();
    void applyClip();
    bool clippedAway() const;
    void setSdlTarget(SDL_Texture* target);
    void clearSdl(SDL_Color color);
    SDL_Renderer* sdl_;
    Rect view_;
    Rect pixelViewport_;
    float pixelsPerUnit_ = 1;
    std::vector<Frame> targets_;
    std::vector<Clip> clips_;
    int drawCalls_ = 0;
    RenderTrace* trace_ = nullptr;
    RenderProbe* probe_ = nullptr;
    LabelPictures labelPictures_;
    GlFinish finish_ = nullptr;  ///< glFinish, on a software OpenGL only
};

}  // namespace engine
