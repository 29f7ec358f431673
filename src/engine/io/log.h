#pragma once
// Process-wide logging set-up.

namespace engine::log {

// Sends spdlog's default logger to stderr: debug and above when verbose, info and above otherwise.
// May be called again to change the level.
void init(bool verbose);

}  // namespace engine::log
