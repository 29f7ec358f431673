#pragma once
// The timers of a room, kept out of room.h so that only the room's own files include Asio's timer.
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/room.h"

namespace server {

struct Room::Timer {
    explicit Timer(boost::asio::io_context& context) : timer(context) {}
    boost::asio::steady_timer timer;
};

}  // namespace server
