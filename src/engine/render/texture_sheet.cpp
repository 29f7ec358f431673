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
    auto image = decodeImage(*png);
    if (!image) {
        spdlog::warn("sprite sheet texture {} is not a picture", textureName);
        return false;
    }
    const float declared = static_cast<float>(sheet->getNumber("scale", 1.0));
    const int fullWidth = image->width, fullHeight = image->height;
    float scale = declared > 0 ? declared : 1.0f;
    // Frames are given in the full picture's pixels; a halved one takes them at half.
    const float framesToPixels = shrinkForScreen(*image, scale, false) ? 0.5f : 1.0f;
    TexturePtr texture = fromImage(*image, scale);
    const auto* frames = sheet->getDict("frames").as<plist::Dict>();
    if (!frames) return true;
    for (const auto& [name, f] : *frames) {
        const Rect r(static_cast<float>(f.getNumber("x")), static_cast<float>(f.getNumber("y")),
                     static_cast<float>(f.getNumber("w")), static_cast<float>(f.getNumber("h")));
        if (r.minX() < 0 || r.minY() < 0 || r.maxX() > fullWidth || r.maxY() > fullHeight) {
            spdlog::warn("frame {} of {} lies outside its texture", name, plistName);
            continue;
        }
        const Rect shown(r.origin.x * framesToPixels, r.origin.y * framesToPixels,
                         r.size.width * framesToPixels, r.size.height * framesToPixels);
        frames_[name] = SpriteFrame{name, texture, shown};
    }
    return true;
}

}  // namespace engine
