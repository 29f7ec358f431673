#pragma once
// The timers of a room, kept out of room.h so that only the room's own files include Asio's timer.
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>

#include "server/room.h"

namespace server {

struct Room::Timer {
    explicit Timer(boost::asio::io_context& context) : timer(context) {}
    ~Timer() { *live = false; }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    boost::asio::steady_timer timer;
    /// False once the timer is gone. A wait that had already ended when its room went is still handed to
    /// its handler, without an error: the handler keeps this to know that the room is gone.
    std::shared_ptr<bool> live = std::make_shared<bool>(true);
};

}  // namespace server
