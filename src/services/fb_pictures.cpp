// FBUtils' picture downloads: fetch, check, save whole, forget the old picture, and put it on screen.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/io/picture_header.h"
#include "engine/render/texture.h"
#include "services/fb_utils.h"
#include "services/game_utils.h"
#include "services/http.h"
#include "services/server_link.h"
#include "services/user_data.h"
#include "services/views.h"

namespace {
constexpr const char* kOwnPicture = "FbProfilePic.png";
constexpr size_t kMaxPictureBytes = size_t{2} * 1024 * 1024;
constexpr int kMaxPictureSide = 2048;
constexpr double kDownloadTimeout = 30;
constexpr float kSeatWidth = 110;
constexpr float kSlotWidth = 117;

std::string seatFile(int seat) {
    return "player" + std::to_string(seat) + ".png";
}

bool fits(const engine::PictureSize& size) {
    return size.width <= kMaxPictureSide && size.height <= kMaxPictureSide;
}

/// Saves decoded (premultiplied) pixels as an 8-bit RGBA PNG in place of `target`, whole or not at all.
bool savePicture(const engine::Image& image, const std::filesystem::path& target) {
    std::vector<uint8_t> straight = image.rgba;
    for (size_t i = 0; i + 3 < straight.size(); i += 4) {
        const int a = straight[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            straight[i + c] = static_cast<uint8_t>(std::min(255, straight[i + c] * 255 / a));
        }
    }
    // The engine encodes PNG only into a file: a scratch file beside the target, then the bytes go into place
    // in one step, so that no reader ever sees half a picture under the real name.
    std::filesystem::path scratch = target;
    scratch += ".part";
    const bool encoded = engine::savePng(scratch.string(), image.width, image.height, straight);
    const auto bytes = encoded ? engine::readFile(scratch) : std::nullopt;
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    return bytes && engine::Files::writeAtomically(target, *bytes);
}

bool inRange(int index, int count) {
    return index >= 0 && index < count;
}
}  // namespace

std::string ownFacebookPicture() {
    if (!engine::Director::exists()) return {};
    const auto path = engine::Director::instance().files().writablePath(kOwnPicture);
    std::error_code ignored;
    // The file first: asking the host is the dearer question.
    if (!path || !std::filesystem::exists(*path, ignored) || !FBUtils::get()->isLogin()) return {};
    return path->string();
}

void FBUtils::updateWithUrl(const std::string& url, std::string fileName) {
    if (url.empty()) return;
    PictureTarget target;
    if (const ServerLink* link = ServerLink::current) {
        target.seat = link->pictureSeat();
        target.slot = link->pictureSlot();
    }
    if (engine::Director::exists()) target.scene = engine::Director::instance().runningSceneShared();
    net::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kDownloadTimeout;
    request.maxBytes = kMaxPictureBytes;
    request.httpOnly = true;  // for every redirect as well
    httpClient().get(request, [this, target, fileName = std::move(fileName)](const net::HttpResponse& r) {
        onPictureDownloaded(r, target, fileName);
    });
}

void FBUtils::onPictureDownloaded(const net::HttpResponse& response, const PictureTarget& target,
                                  const std::string& fileName) {
    if (!response.ok) {
        spdlog::warn("ERROR, remote sprite load image failed: {}", response.error);
        return;
    }
    const auto declared = engine::declaredPictureSize(response.body);
    if (!declared || !fits(*declared)) {
        spdlog::warn("downloaded picture refused: {}",
                     declared ? "larger than 2048 x 2048" : "not a PNG or JPEG");
        return;
    }
    const auto image = engine::decodeImage(response.body);
    if (!image || !fits({image->width, image->height})) {
        spdlog::warn("downloaded picture could not be decoded");
        return;
    }
    if (!engine::Director::exists()) return;
    auto& director = engine::Director::instance();
    const auto path = director.files().writablePath(fileName);
    if (!path || !savePicture(*image, *path)) {
        spdlog::warn("downloaded picture could not be saved as {}", fileName);
        return;
    }
    // Whoever shows the picture by either name must read the new file.
    auto& textures = director.textures();
    textures.forget(fileName);
    textures.forget(path->string());
    picture_ = textures.file(path->string());
    afterSave(target, path->string());
}

void FBUtils::afterSave(const PictureTarget& target, const std::string& path) {
    if (path.empty() || !engine::Director::exists()) return;
    const int scene = GameUtils::get()->curScene;
    if (scene == static_cast<int>(SceneId::LudoLobby)) {
        // The player's own picture, whichever download ended: it belongs to no one scene.
        const auto own = engine::Director::instance().files().writablePath(kOwnPicture);
        std::error_code ignored;
        if (UserData::get()->getIntegerForKey("ProfileImgNo", 0) == 1 && own &&
            std::filesystem::exists(*own, ignored) && LobbyView::current) {
            LobbyView::current->showProfilePicture(own->string());
        }
        return;
    }
    if (scene == static_cast<int>(SceneId::LudoMatch) || scene == static_cast<int>(SceneId::SNLMatch)) {
        placeInMatch(target, path);
    }
}

void FBUtils::placeInMatch(const PictureTarget& target, const std::string& path) {
    MatchView* match = MatchView::current;
    const auto asked = target.scene.lock();
    if ((match == nullptr) || !asked || asked != engine::Director::instance().runningSceneShared()) return;
    // Only a seat's own file goes on that seat or its slot.
    if (std::filesystem::path(path).filename() != seatFile(target.seat)) return;
    const bool ludo = GameUtils::get()->curScene == static_cast<int>(SceneId::LudoMatch);
    // Each placement checks its own index, so a bad seat does not cost the slot its picture or the reverse.
    if (inRange(target.seat, match->boardSeats()) && (!ludo || match->boardSeats() == 4)) {
        match->showSeatPicture(target.seat, path, kSeatWidth);
    }
    const ServerLink* link = ServerLink::current;
    const bool waitingRoom = GameUtils::get()->isPWF && !((link != nullptr) && link->roomMatchRunning());
    if (target.seat != 0 && waitingRoom && inRange(target.slot, match->waitingSlots())) {
        match->showWaitingSlotPicture(target.slot, path, kSlotWidth);
    }
}
