#pragma once
// Pictures on the graphics card, and where they come from: files and sprite sheets.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/io/archive.h"
#include "engine/io/picture_header.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DecodeAhead;
class Files;

/// Decoded pixels, premultiplied RGBA, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// A picture in video memory. `scale` is its pixels per design unit, so its design size is pixels / scale.
class Texture {
  public:
    /// Makes the pixels of a width x height picture, premultiplied RGBA (nullopt: they could not be made).
    using Source = std::function<std::optional<Image>()>;
    Texture(SDL_Renderer* renderer, int width, int height, std::span<const uint8_t> premultipliedRgba,
            float scale);
    /// A texture that can be drawn into (a render target).
    Texture(SDL_Renderer* renderer, int width, int height, float scale);
    /// A picture whose size is known and whose pixels are made when it is first drawn: a scene may hold
    /// pictures it shows only on request.
    Texture(SDL_Renderer* renderer, int width, int height, float scale, Source source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Makes the pixels first if they are still to come.
    SDL_Texture* sdl() const;
    /// Makes the pixels of every picture here that is still waiting for them: the decoding runs side by
    /// side on worker threads, the upload on this one. A scene's first frame may show a dozen pictures.
    static void makePixels(std::span<const Texture* const> textures);
    bool pixelsPending() const { return static_cast<bool>(source_); }
    /// Drawn into at run time: its pixels may change while it stays the same texture.
    bool isTarget() const { return target_; }
    /// Unique to this texture for the whole run, unlike its address: what was drawn from it can be told
    /// apart from what a later texture drew.
    uint64_t serial() const { return serial_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    float scale() const { return scale_; }
    Size designSize() const {
        return {static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_};
    }
    /// Reads the pixels back (render targets), top row first, straight RGBA.
    std::vector<uint8_t> readPixels(SDL_Renderer* renderer) const;

  private:
    friend class DecodeAhead;  // takes over the source to decode ahead of the first draw
    void countMade() const;
    void make(std::span<const uint8_t> premultipliedRgba) const;
    void finish(const std::optional<Image>& image) const;
    mutable SDL_Texture* sdl_ = nullptr;
    mutable SDL_Renderer* renderer_ = nullptr;  ///< while pixels are still to come
    mutable Source source_;
    int width_, height_;
    float scale_;
    bool target_ = false;
    uint64_t serial_;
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

/// The size that PNG or JPEG bytes declare in their header, without decoding, when a texture can hold it;
/// nullopt for anything else.
std::optional<PictureSize> textureSizeOf(std::span<const uint8_t> bytes);
/// Decodes PNG or JPEG bytes; nullopt for anything else or a damaged picture.
std::optional<Image> decodeImage(std::span<const uint8_t> bytes);
/// Half the width and height (rounded up), each pixel the mean of the 2x2 it covers; an odd last column
/// or row is averaged with itself. Means of premultiplied colour are the right blend.
Image halveImage(const Image& image);
bool savePng(const std::string& path, int width, int height, std::span<const uint8_t> straightRgba);

/// Loads each picture once and hands out shared textures and frames; remembers every name it could not find.
class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, Files& files);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    /// The key that opens sealed sheet textures.
    void setArchiveKey(ArchiveKey key) { key_ = key; }
    /// The screen's pixels per design unit. Pictures loaded afterwards that hold at least twice that are
    /// kept at half their size: the detail could not be seen, and video memory is a quarter. 0 (the
    /// default) keeps every picture as it is made. Pictures loaded before keep their size.
    void setScreenDensity(float pixelsPerUnit) { screenDensity_ = pixelsPerUnit; }

    /// A picture file; pictures from the asset folders are drawn at 2 pixels per unit, others at 1.
    TexturePtr file(const std::string& name);
    /// Forgets a file's texture so that the next use reads it again (a picture that was downloaded anew).
    void forget(const std::string& name);
    /// Reads a sprite sheet's index; its frames are then found by name. The texture's pixels are decoded
    /// when a frame of it is first drawn (a damaged body is then reported and not drawn).
    bool addSheet(const std::string& plistName);
    /// Decodes on a worker thread every sheet still waiting for its pixels, then these pictures (frames
    /// or files; missing ones go on the missing list). A screen that stands still (the splash) gives it
    /// the time, and the screens after it find their pictures ready.
    void decodeAhead(std::span<const std::string_view> pictures);
    /// Uploads one of those that the worker has decoded and that no frame has drawn yet; false when none
    /// is ready. One a frame, from the same screen.
    bool uploadDecoded();
    const SpriteFrame* frame(const std::string& name);
    /// A frame by that name, else a file by that name, else nullopt (and the name goes on the missing list).
    std::optional<SpriteFrame> picture(const std::string& name);
    TexturePtr fromImage(const Image& image, float scale);

    const std::set<std::string>& missing() const { return missing_; }

  private:
    /// Halves `image` (and `scale`) when the screen cannot show its detail; `keepOdd` leaves a picture
    /// of odd size alone, as halving would change its design size.
    bool shrinkForScreen(Image& image, float& scale, bool keepOdd) const;
    bool wouldShrink(const Image& image, float scale, bool keepOdd) const;
    TexturePtr lazyPicture(const std::string& name, std::vector<uint8_t> encoded, int width, int height,
                           float scale);
    /// `scale` comes back halved with `halved` when the screen cannot show the sheet's detail.
    TexturePtr lazySheet(const std::string& name, std::vector<uint8_t> png, int width, int height,
                         float& scale, bool& halved);

    SDL_Renderer* renderer_;
    Files& files_;
    float screenDensity_ = 0;
    std::optional<ArchiveKey> key_;
    std::unordered_map<std::string, TexturePtr> files_cache_;
    std::unordered_map<std::string, SpriteFrame> frames_;
    std::vector<TexturePtr> sheets_;
    std::set<std::string> missing_;
    std::unique_ptr<DecodeAhead> ahead_;
};

}  // namespace engine
