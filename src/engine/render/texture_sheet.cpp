// Sprite sheets: an index of named rectangles and one sealed texture.
#include <spdlog/spdlog.h>

#include "engine/io/files.h"
#include "engine/io/plist.h"
#include "engine/render/texture.h"

namespace engine {

bool TextureCache::addSheet(const std::string& plistName) {
    const auto index = files_.read(plistName);
    if (!index) {
        missing_.insert(plistName);
        return false;
    }
    std::string error;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the file's bytes read as text
    const auto sheet = plist::parse({reinterpret_cast<const char*>(index->data()), index->size()}, &error);
    if (!sheet) {
        spdlog::warn("sprite sheet {} is damaged: {}", plistName, error);
        return false;
    }
    const std::string textureName = sheet->getString("texture");
    const auto sealed = files_.read(textureName);
    if (!sealed) {
        missing_.insert(textureName);
        return false;
    }
    std::optional<std::vector<uint8_t>> png;
    if (archive::isSealed(*sealed)) {
        if (key_) png = archive::open(*sealed, *key_);
        if (!png) {
            spdlog::warn("sprite sheet texture {} cannot be opened with this build's key", textureName);
            return false;
        }
    } else {
        png = *sealed;
    }
    const auto declared = static_cast<float>(sheet->getNumber("scale", 1.0));
    float scale = declared > 0 ? declared : 1.0f;
    int fullWidth = 0;
    int fullHeight = 0;
    bool halved = false;  // frames are given in the full picture's pixels; a halved one takes them at half
    TexturePtr texture;
    if (const auto size = textureSizeOf(*png)) {
        fullWidth = size->width;
        fullHeight = size->height;
        texture = lazySheet(textureName, std::move(*png), fullWidth, fullHeight, scale, halved);
    } else {
        auto image = decodeImage(*png);  // its size is known only by decoding it
        if (!image) {
            spdlog::warn("sprite sheet texture {} is not a picture", textureName);
            return false;
        }
        fullWidth = image->width;
        fullHeight = image->height;
        halved = shrinkForScreen(*image, scale, false);
        texture = fromImage(*image, scale);
    }
    sheets_.push_back(texture);
    const float framesToPixels = halved ? 0.5f : 1.0f;
    const auto* frames = sheet->getDict("frames").as<plist::Dict>();
    if (!frames) return true;
    for (const auto& [name, f] : *frames) {
        const Rect r(static_cast<float>(f.getNumber("x")), static_cast<float>(f.getNumber("y")),
                     static_cast<float>(f.getNumber("w")), static_cast<float>(f.getNumber("h")));
        if (r.minX() < 0 || r.minY() < 0 || r.maxX() > static_cast<float>(fullWidth) ||
            r.maxY() > static_cast<float>(fullHeight)) {
            spdlog::warn("frame {} of {} lies outside its texture", name, plistName);
            continue;
        }
        const Rect shown(r.origin.x * framesToPixels, r.origin.y * framesToPixels,
                         r.size.width * framesToPixels, r.size.height * framesToPixels);
        frames_[name] = SpriteFrame{name, texture, shown};
    }
    return true;
}

// The five sheets hold 100 MB of pixels before halving: decoding them all would hold up the first frame
// by most of a second. Each is decoded when a frame of it is first drawn, or ahead of that (decodeAhead).
TexturePtr TextureCache::lazySheet(const std::string& name, std::vector<uint8_t> png, int width, int height,
                                   float& scale, bool& halved) {
    Image probe;  // only its size, to learn what shrinking would make of it
    probe.width = width;
    probe.height = height;
    halved = wouldShrink(probe, scale, false);
    const int w = halved ? (width + 1) / 2 : width;
    const int h = halved ? (height + 1) / 2 : height;
    if (halved) scale /= 2;
    auto source = [name, png = std::move(png), halve = halved]() -> std::optional<Image> {
        auto image = decodeImage(png);
        if (!image) {
            spdlog::warn("sprite sheet texture {} could not be decoded", name);
            return std::nullopt;
        }
        if (halve) *image = halveImage(*image);
        return image;
    };
    return std::make_shared<Texture>(renderer_, w, h, scale, std::move(source));
}

}  // namespace engine
