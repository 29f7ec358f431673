/*
 * Looks pictures up by name and hands out shared textures for them. A name is tried as a sheet
 * frame first and as a file second, and names that cannot be found or decoded collect in one set.
 * Where the header gives a size, a file becomes a texture whose bytes are decoded only when the
 * pixels are needed, either at the first draw or ahead of it on a worker.
 */
#include <spdlog/spdlog.h>

#include "engine/io/files.h"
#include "engine/render/decode_ahead.h"
#include "engine/render/texture.h"

namespace engine {

// Pictures made by the asset build are drawn at twice the design size; downloaded ones are shown as they are.
static constexpr float kAssetScale = 2.0f;

TextureCache::TextureCache(SDL_Renderer* renderer, Files& files) : renderer_(renderer), files_(files) {}

TextureCache::~TextureCache() = default;

void TextureCache::decodeAhead(std::span<const std::string_view> pictures) {
    if (!ahead_) ahead_ = std::make_unique<DecodeAhead>();
    for (const TexturePtr& sheet : sheets_) ahead_->queue(sheet);
    for (const std::string_view name : pictures) {
        // Looking a file up reads its bytes on the calling thread; only the decoding is left to
        // the worker.
        if (const auto found = picture(std::string(name))) ahead_->queue(found->texture);
    }
}

// False as well until decodeAhead has been called, since that creates the worker.
bool TextureCache::uploadDecoded() {
    return ahead_ && ahead_->uploadOne();
}

TexturePtr TextureCache::fromImage(const Image& image, float scale) {
    return std::make_shared<Texture>(renderer_, image.width, image.height, image.rgba, scale);
}

TexturePtr TextureCache::file(const std::string& name) {
    if (auto it = files_cache_.find(name); it != files_cache_.end()) return it->second;
    const auto path = files_.fullPath(name);
    if (!path) {
        missing_.insert(name);
        return nullptr;
    }
    auto bytes = readFile(*path);
    const bool downloaded = path->starts_with(files_.writableDir().string());
    float scale = downloaded ? 1.0f : kAssetScale;
    TexturePtr texture;
    // With no size to be had from the header, the picture is decoded at once, because a texture
    // needs its size from the start.
    if (const auto size = bytes ? textureSizeOf(*bytes) : std::nullopt) {
        texture = lazyPicture(name, std::move(*bytes), size->width, size->height, scale);
    } else {
        auto image = bytes ? decodeImage(*bytes) : std::nullopt;
        if (!image) {
            spdlog::warn("picture {} could not be decoded", name);
            missing_.insert(name);
            return nullptr;
        }
        shrinkForScreen(*image, scale, true);
        texture = fromImage(*image, scale);
    }
    // Only successes are kept, so a name that failed is tried again at the next request.
    files_cache_[name] = texture;
    return texture;
}

// A scene often holds pictures that it shows only on request (help pages, say): their pixels are decoded
// when they are first drawn, and the scene is made without waiting for them.
TexturePtr TextureCache::lazyPicture(const std::string& name, std::vector<uint8_t> encoded, int width,
                                     int height, float scale) {
    Image probe;  // only its size, to learn what shrinking would make of it
    probe.width = width;
    probe.height = height;
    const bool halve = wouldShrink(probe, scale, true);
    // These must equal the size halveImage gives the decoded picture, as the texture is created
    // before its pixels exist.
    const int w = halve ? (width + 1) / 2 : width;
    const int h = halve ? (height + 1) / 2 : height;
    // Holds its own copy of the name and bytes and nothing of the cache, so it can run later and
    // on another thread.
    auto source = [name, encoded = std::move(encoded), halve]() -> std::optional<Image> {
        auto image = decodeImage(encoded);
        if (!image) {
            spdlog::warn("picture {} could not be decoded", name);
            return std::nullopt;
        }
        if (halve) *image = halveImage(*image);
        return image;
    };
    return std::make_shared<Texture>(renderer_, w, h, halve ? scale / 2 : scale, std::move(source));
}

bool TextureCache::wouldShrink(const Image& image, float scale, bool keepOdd) const {
    // At density 1 a picture of scale 2 is halved (2 is not below 2); at density 1.5 it is kept (2
    // is below 3).
    if (screenDensity_ <= 0 || scale < 2 * screenDensity_) return false;
    // 101 pixels at scale 2 are 50.5 units, but halved to 51 pixels at scale 1 they would be 51.
    return !(keepOdd && (image.width % 2 != 0 || image.height % 2 != 0));
}

bool TextureCache::shrinkForScreen(Image& image, float& scale, bool keepOdd) const {
    if (!wouldShrink(image, scale, keepOdd)) return false;
    image = halveImage(image);
    scale /= 2;
    return true;
}

// Textures already handed out live on with their holders; only later lookups see the new picture.
void TextureCache::forget(const std::string& name) {
    files_cache_.erase(name);
}

// The pointer stays good while other frames are added, as an unordered_map does not move its
// elements.
const SpriteFrame* TextureCache::frame(const std::string& name) {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

std::optional<SpriteFrame> TextureCache::picture(const std::string& name) {
    if (const SpriteFrame* f = frame(name)) return *f;
    if (!files_.exists(name)) {
        missing_.insert(name);
        return std::nullopt;
    }
    TexturePtr texture = file(name);
    // file() has already put the name on the missing list.
    if (!texture) return std::nullopt;
    return SpriteFrame{
        name,
        texture,
        {0, 0, static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())}};
}

}  // namespace engine
