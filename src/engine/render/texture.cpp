/*
 * Makes SDL textures from RGBA bytes at once, from a source that runs later, or blank as a target
 * to draw into. A deferred texture holds its renderer and source until sdl() or makePixels takes
 * the source, runs it and passes the image to finish, which uploads it through make on the calling
 * thread. The source is taken out before it runs, so a failed decode is not tried again and leaves
 * the texture without an SDL handle. The free functions decode, shrink and save pictures as
 * tightly packed rows of four bytes a pixel.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/render/render_trace.h"

namespace engine {

namespace {
uint64_t nextSerial() {
    // Atomic, so that textures made on different threads still get different serials.
    static std::atomic<uint64_t> serial{0};
    return ++serial;
}
}  // namespace

Texture::Texture(SDL_Renderer* renderer, int width, int height, std::span<const uint8_t> rgba, float scale)
    : width_(width), height_(height), scale_(scale), serial_(nextSerial()) {
    if (!renderer || width <= 0 || height <= 0) return;
    renderer_ = renderer;
    make(rgba);
}

Texture::Texture(SDL_Renderer* renderer, int width, int height, float scale, Source source)
    : renderer_(renderer),
      source_(std::move(source)),
      width_(width),
      height_(height),
      scale_(scale),
      serial_(nextSerial()) {
    // Without a source sdl() returns null at once, so a texture with no renderer or no area never
    // decodes.
    if (!renderer || width <= 0 || height <= 0) source_ = nullptr;
}

// Expects width_ * height_ * 4 bytes. The renderer is needed for this one upload only and is
// forgotten first, whether or not the upload succeeds.
void Texture::make(std::span<const uint8_t> rgba) const {
    SDL_Renderer* renderer = renderer_;
    renderer_ = nullptr;
    sdl_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!sdl_) {
        spdlog::warn("cannot make a {}x{} texture: {}", width_, height_, SDL_GetError());
        return;
    }
    countMade();
    SDL_UpdateTexture(sdl_, nullptr, rgba.data(), width_ * 4);
    SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeLinear);
}

SDL_Texture* Texture::sdl() const {
    if (!source_) return sdl_;
    const Source source = std::move(source_);
    // Makes the member test as empty whatever the move left in it, so that the next call goes
    // straight to sdl_.
    source_ = nullptr;
    finish(source());
    return sdl_;
}

void Texture::finish(const std::optional<Image>& image) const {
    // The upload reads width_ * height_ pixels, so an image of any other size must not reach make.
    if (!image || image->width != width_ || image->height != height_) {
        spdlog::warn("a {}x{} picture could not be decoded", width_, height_);
        renderer_ = nullptr;
        return;
    }
    make(image->rgba);
}

// Sources only decode bytes they own; SDL's renderer is touched on this thread alone.
void Texture::makePixels(std::span<const Texture* const> textures) {
    std::vector<const Texture*> waiting;
    std::vector<Source> sources;
    for (const Texture* t : textures) {
        if ((t == nullptr) || !t->source_ || std::find(waiting.begin(), waiting.end(), t) != waiting.end()) {
            continue;
        }
        waiting.push_back(t);
        sources.push_back(std::move(t->source_));
        t->source_ = nullptr;
    }
    // Sized before the threads start, so each source has its own slot and no lock is needed. Slot
    // i belongs to sources[i] and waiting[i].
    std::vector<std::optional<Image>> images(sources.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // The shared counter hands out each index once, so a thread that finishes early simply
        // takes the next picture.
        for (size_t i = next++; i < sources.size(); i = next++) images[i] = sources[i]();
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread works too, hence one less: 5 pictures on 4 cores start 3 helpers, and a
    // single picture starts none.
    const size_t helpers = sources.size() > 1 ? std::min(sources.size(), cores) - 1 : 0;
    {
        // The threads are joined when the pool goes at the end of this block, so all images are
        // written before finish reads them.
        std::vector<std::jthread> pool;
        for (size_t i = 0; i < helpers; ++i) pool.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < waiting.size(); ++i) waiting[i]->finish(images[i]);
}

Texture::Texture(SDL_Renderer* renderer, int width, int height, float scale)
    : width_(width), height_(height), scale_(scale), target_(true), serial_(nextSerial()) {
    if (!renderer || width <= 0 || height <= 0) return;
    sdl_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!sdl_) {
        spdlog::warn("cannot make a {}x{} render target: {}", width, height, SDL_GetError());
        return;
    }
    countMade();
    SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeLinear);
}

void Texture::countMade() const {
    ++RenderCounters::texturesMade;
    ++RenderCounters::texturesLive;
    // 4LL keeps the product in 64 bits. The destructor subtracts the same amount, and only for a
    // texture that got its handle and was counted.
    RenderCounters::textureBytesLive += 4LL * width_ * height_;
}

Texture::~Texture() {
    if (!sdl_) return;
    SDL_DestroyTexture(sdl_);
    --RenderCounters::texturesLive;
    RenderCounters::textureBytesLive -= 4LL * width_ * height_;
}

std::vector<uint8_t> Texture::readPixels(SDL_Renderer* renderer) const {
    std::vector<uint8_t> out;
    if (!renderer || !sdl()) return out;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    // SDL refuses a texture that was not made as a target, so for those the result is empty.
    if (SDL_SetRenderTarget(renderer, sdl_) != 0) return out;
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
        out.clear();
    }
    SDL_SetRenderTarget(renderer, previous);
    // What was drawn is premultiplied; a picture file wants straight alpha.
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const int a = out[i + 3];
        // At alpha 0 there is no colour to recover and the division would fail; at 255 the colour
        // is already right.
        if (a == 0 || a == 255) continue;
        // A stored 100 at alpha 128 becomes 25500 / 128 = 199. The cap holds colours that exceed
        // their alpha within a byte.
        for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>(std::min(255, out[i + c] * 255 / a));
    }
    return out;
}

std::optional<PictureSize> textureSizeOf(std::span<const uint8_t> bytes) {
    constexpr int kMaxSide = 1 << 14;
    const auto size = declaredPictureSize(bytes);
    // A side of exactly 16384 pixels still passes.
    if (!size || size->width > kMaxSide || size->height > kMaxSide) return std::nullopt;
    return size;
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes) {
    if (!hasPictureSignature(bytes)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw, also when loading fails.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < img.height; ++y) {
        // Rows are stepped by pitch because SDL may pad them, while the copy is packed.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        uint8_t* dst = img.rgba.data() + static_cast<size_t>(y) * img.width * 4;
        for (int x = 0; x < img.width; ++x) {
            const uint8_t a = row[x * 4 + 3];
            // Colours are stored premultiplied, as Renderer's blending expects; the halving below
            // can then average them without transparent pixels bleeding colour in.
            for (int c = 0; c < 3; ++c) dst[x * 4 + c] = static_cast<uint8_t>(row[x * 4 + c] * a / 255);
            dst[x * 4 + 3] = a;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

Image halveImage(const Image& image) {
    Image half;
    if (image.width <= 0 || image.height <= 0) return half;
    // Odd sides round up and the last row or column is paired with itself: a width of 5 gives 3,
    // and the last pixel reads column 4 twice.
    half.width = (image.width + 1) / 2;
    half.height = (image.height + 1) / 2;
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    const auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(
            image.rgba[(static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) * 4 +
                       static_cast<size_t>(c)]);
    };
    for (int y = 0; y < half.height; ++y) {
        const int y0 = 2 * y;
        const int y1 = std::min(y0 + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = 2 * x;
            const int x1 = std::min(x0 + 1, image.width - 1);
            uint8_t* dst =
                half.rgba.data() + (static_cast<size_t>(y) * half.width + static_cast<size_t>(x)) * 4;
            for (int c = 0; c < 4; ++c) {
                // Adding 2 rounds to the nearest value: 0, 0, 1 and 1 give (2 + 2) / 4 = 1.
                dst[c] = static_cast<uint8_t>(
                    (at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
            }
        }
    }
    return half;
}

bool savePng(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    // SDL takes any pixels as void*; saving only reads them.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    // The surface only borrowed the caller's pixels, so freeing it leaves them alone.
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
