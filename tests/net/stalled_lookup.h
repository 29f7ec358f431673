#pragma once
// Name lookups inside the test binary: it defines getaddrinfo itself, so no test ever asks a DNS server.
// Numeric addresses resolve as usual and every other name fails, except kStalledName, whose lookup
// waits until release() and then fails as unknown. A lookup that is never released gives up after a
// few seconds, so a client that waits for it is slow and caught, not hung.
#include <string_view>

namespace net::testing::stalled_lookup {

inline constexpr std::string_view kStalledName = "stalled.invalid";

/// Forgets earlier lookups; call while none is stalled.
void reset();
/// Waits, a few seconds at most, until a lookup of kStalledName has begun; false if none did.
bool waitUntilEntered();
/// Lets stalled lookups fail now.
void release();
/// Whether a lookup of kStalledName has finished since reset(), released or given up.
bool anyReturned();
/// Waits, a few seconds at most, until a stalled lookup has finished.
bool waitUntilReturned();

}  // namespace net::testing::stalled_lookup
