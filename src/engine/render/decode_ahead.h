#pragma once
// Makes the pixels of pictures on a thread of its own before a screen first draws them.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// Pictures queued here are decoded one after another on a worker thread, in the order queued. A picture
/// drawn before the worker reached it is decoded by the drawing thread there and then, and one drawn while
/// the worker decodes it waits for that: whoever comes first makes the pixels, and only once. Uploading
/// them stays on the drawing thread.
class DecodeAhead {
  public:
    DecodeAhead();
    /// Stops after the picture being decoded; those not reached are decoded when they are drawn.
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    /// Queues a picture whose pixels are still to come; one that has them is left alone.
    void queue(const TexturePtr& texture);
    /// Uploads one picture that the worker has decoded and that is still waiting for its first draw;
    /// false when none is ready. On the drawing thread, between the frames of a screen that stands still,
    /// so that the next screen's first frame does not upload them all.
    bool uploadOne();

  private:
    struct Job;
    struct Queued {
        std::weak_ptr<const Texture> texture;
        std::shared_ptr<Job> job;
    };
    void work(const std::stop_token& stop);

    std::vector<Queued> queued_;  // the drawing thread's own

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::shared_ptr<Job>> jobs_;
    std::jthread worker_;  // last: it is stopped and joined before the queue goes
};

}  // namespace engine
