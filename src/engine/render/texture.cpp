#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <cstring>

#include "engine/render/render_trace.h"

namespace engine {

Texture::Texture(SDL_Renderer* renderer, int width, int height, std::span<const uint8_t> rgba, float scale)
    : width_(width), height_(height), scale_(scale) {
    if (!renderer || width <= 0 || height <= 0) return;
    sdl_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!sdl_) {
        spdlog::warn("cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return;
    }
    ++RenderCounters::texturesMade;
    SDL_UpdateTexture(sdl_, nullptr, rgba.data(), width * 4);
    SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeLinear);
}

Texture::Texture(SDL_Renderer* renderer, int width, int height, float scale)
    : width_(width), height_(height), scale_(scale) {
    if (!renderer || width <= 0 || height <= 0) return;
    sdl_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!sdl_) {
        spdlog::warn("cannot make a {}x{} render target: {}", width, height, SDL_GetError());
        return;
    }
    ++RenderCounters::texturesMade;
    SDL_SetTextureScaleMode(sdl_, SDL_ScaleModeLinear);
}

Texture::~Texture() {
    if (sdl_) SDL_DestroyTexture(sdl_);
}

std::vector<uint8_t> Texture::readPixels(SDL_Renderer* renderer) const {
    std::vector<uint8_t> out;
    if (!renderer || !sdl_) return out;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, sdl_) != 0) return out;
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0)
        out.clear();
    SDL_SetRenderTarget(renderer, previous);
    // What was drawn is premultiplied; a picture file wants straight alpha.
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const int a = out[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>(std::min(255, out[i + c] * 255 / a));
    }
    return out;
}

static bool looksLikePicture(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return true;
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

std::optional<Image> decodeImage(std::span<const uint8_t> bytes) {
    if (!looksLikePicture(bytes)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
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
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        uint8_t* dst = img.rgba.data() + static_cast<size_t>(y) * img.width * 4;
        for (int x = 0; x < img.width; ++x) {
            const uint8_t a = row[x * 4 + 3];
            for (int c = 0; c < 3; ++c) dst[x * 4 + c] = static_cast<uint8_t>(row[x * 4 + c] * a / 255);
            dst[x * 4 + 3] = a;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool savePng(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
