#include <spdlog/spdlog.h>

#include "engine/io/files.h"
#include "engine/render/texture.h"

namespace engine {

// Pictures made by the asset build are drawn at twice the design size; downloaded ones are shown as they are.
static constexpr float kAssetScale = 2.0f;

TextureCache::TextureCache(SDL_Renderer* renderer, Files& files) : renderer_(renderer), files_(files) {}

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
    const auto bytes = readFile(*path);
    const auto image = bytes ? decodeImage(*bytes) : std::nullopt;
    if (!image) {
        spdlog::warn("picture {} could not be decoded", name);
        missing_.insert(name);
        return nullptr;
    }
    const bool downloaded = path->starts_with(files_.writableDir().string());
    auto texture = fromImage(*image, downloaded ? 1.0f : kAssetScale);
    files_cache_[name] = texture;
    return texture;
}

void TextureCache::forget(const std::string& name) {
    files_cache_.erase(name);
}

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
    if (!texture) return std::nullopt;
    return SpriteFrame{
        name,
        texture,
        {0, 0, static_cast<float>(texture->pixelWidth()), static_cast<float>(texture->pixelHeight())}};
}

}  // namespace engine
