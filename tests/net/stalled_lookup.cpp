/*
 * Replaces getaddrinfo for the whole process, so that a test decides when a lookup ends. A thread
 * that looks up kStalledName parks in stall(), which sets entered, sleeps until released is set or
 * kGiveUp has passed, then sets returned and fails. The test thread follows and steers it through
 * the same three flags, which keep their values until reset().
 */
#include "stalled_lookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace net::testing::stalled_lookup {
namespace {

using namespace std::chrono_literals;
constexpr auto kGiveUp = 5s;

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    bool returned = false;
};

State& state() {
    static State shared;
    return shared;
}

// Takes a pointer to a member so that one wait serves both flags; false means that the time ran
// out.
bool waitFor(bool State::*flag) {
    State& s = state();
    std::unique_lock lock(s.mutex);
    return s.changed.wait_for(lock, kGiveUp, [&] { return s.*flag; });
}

int stall() {
    State& s = state();
    std::unique_lock lock(s.mutex);
    s.entered = true;
    s.changed.notify_all();
    // Sleeping gives up the mutex, so release() can take it. Released or timed out, the lookup
    // fails alike, so the result is not looked at.
    s.changed.wait_for(lock, kGiveUp, [&] { return s.released; });
    s.returned = true;
    s.changed.notify_all();
    return EAI_NONAME;
}

}  // namespace

void reset() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.entered = s.released = s.returned = false;
}

bool waitUntilEntered() {
    return waitFor(&State::entered);
}

bool waitUntilReturned() {
    return waitFor(&State::returned);
}

void release() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.released = true;
    s.changed.notify_all();
}

bool anyReturned() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    return s.returned;
}

}  // namespace net::testing::stalled_lookup

// Takes the place of the C library's lookup for libcurl's resolver threads. The parameters keep the
// names <netdb.h> gives them: `req` the hints, `pai` where the list found is stored.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* req, addrinfo** pai) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // RTLD_NEXT finds the definition after this one; a plain call would come back here without
    // end.
    static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (name && name == net::testing::stalled_lookup::kStalledName) {
        return net::testing::stalled_lookup::stall();
    }
    addrinfo numericOnly = req ? *req : addrinfo{};
    numericOnly.ai_flags |= AI_NUMERICHOST;
    return real ? real(name, service, &numericOnly, pai) : EAI_FAIL;
}
