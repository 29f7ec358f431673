#include "engine/render/decode_ahead.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

struct DecodeAhead::Job {
    explicit Job(Texture::Source s) : source(std::move(s)) {}

    /// Decodes unless someone did; a caller that comes while another decodes waits for it.
    void run() {
        std::call_once(once, [this] {
            image = source();
            source = nullptr;
            done = true;
        });
    }

    std::once_flag once;
    std::atomic<bool> done{false};
    Texture::Source source;
    std::optional<Image> image;
};

DecodeAhead::DecodeAhead() : worker_([this](const std::stop_token& stop) { work(stop); }) {}

DecodeAhead::~DecodeAhead() {
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

void DecodeAhead::queue(const TexturePtr& texture) {
    if (!texture || !texture->source_) return;
    auto job = std::make_shared<Job>(std::move(texture->source_));
    // The texture calls its source once, on the drawing thread, and takes the pixels it finds.
    texture->source_ = [job]() -> std::optional<Image> {
        job->run();
        return std::move(job->image);
    };
    queued_.push_back({texture, job});
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool DecodeAhead::uploadOne() {
    // Pictures gone, or drawn meanwhile, need nothing more.
    std::erase_if(queued_, [](const Queued& q) {
        const auto texture = q.texture.lock();
        return !texture || !texture->pixelsPending();
    });
    const auto ready = std::ranges::find_if(queued_, [](const Queued& q) { return q.job->done.load(); });
    if (ready == queued_.end()) return false;
    const auto texture = ready->texture.lock();
    queued_.erase(ready);
    texture->sdl();
    return true;
}

void DecodeAhead::work(const std::stop_token& stop) {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            job->run();
        } catch (const std::exception& e) {
            // The drawing thread tries again when it needs the picture.
            spdlog::warn("decoding a picture ahead failed: {}", e.what());
        }
    }
}

}  // namespace engine
