#pragma once
// Pictures on the graphics card, and where they come from: files and sprite sheets.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/io/archive.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Files;

/// A picture in video memory. `scale` is its pixels per design unit, so its design size is pixels / scale.
class Texture {
  public:
    Texture(SDL_Renderer* renderer, int width, int height, std::span<const uint8_t> premultipliedRgba,
            float scale);
    /// A texture that can be drawn into (a render target).
    Texture(SDL_Renderer* renderer, int width, int height, float scale);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return sdl_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    float scale() const { return scale_; }
    Size designSize() const { return {width_ / scale_, height_ / scale_}; }
    /// Reads the pixels back (render targets), top row first, straight RGBA.
    std::vector<uint8_t> readPixels(SDL_Renderer* renderer) const;

  private:
    SDL_Texture* sdl_ = nullptr;
    int width_, height_;
    float scale_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A named rectangle of a texture.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    Rect pixels;  ///< in texture pixels, y down
    Size designSize() const {
        return {pixels.size.width / texture->scale(), pixels.size.height / texture->scale()};
    }
};

/// Decoded pixels, premultiplied RGBA, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
/// Decodes PNG or JPEG bytes; nullopt for anything else or a damaged picture.
std::optional<Image> decodeImage(std::span<const uint8_t> bytes);
bool savePng(const std::string& path, int width, int height, std::span<const uint8_t> straightRgba);

/// Loads each picture once and hands out shared textures and frames; remembers every name it could not find.
class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, Files& files);
    /// The key that opens sealed sheet textures.
    void setArchiveKey(ArchiveKey key) { key_ = key; }

    /// A picture file; pictures from the asset folders are drawn at 2 pixels per unit, others at 1.
    TexturePtr file(const std::string& name);
    /// Forgets a file's texture so that the next use reads it again (a picture that was downloaded anew).
    void forget(const std::string& name);
    /// Reads a sprite sheet's index and texture; its frames are then found by name.
    bool addSheet(const std::string& plistName);
    const SpriteFrame* frame(const std::string& name);
    /// A frame by that name, else a file by that name, else nullopt (and the name goes on the missing list).
    std::optional<SpriteFrame> picture(const std::string& name);
    TexturePtr fromImage(const Image& image, float scale);

    const std::set<std::string>& missing() const { return missing_; }
    void noteMissing(const std::string& name) { missing_.insert(name); }
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    SDL_Renderer* renderer_;
    Files& files_;
    std::optional<ArchiveKey> key_;
    std::unordered_map<std::string, TexturePtr> files_cache_;
    std::unordered_map<std::string, SpriteFrame> frames_;
    std::set<std::string> missing_;
};

}  // namespace engine
