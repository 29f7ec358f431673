/*
 * Keeps the one Host of the process and unpacks its answers. The holder starts with a host that
 * answers nullopt to every call, so current() works before install() has run, and the helpers turn
 * nullopt or an answer of another type into the fallback.
 */
#include "host/host.h"

namespace host {

namespace {
class NoHost final : public Host {
  public:
    std::optional<Value> callStatic(std::string_view, std::string_view, std::string_view,
                                    const std::vector<Value>&) override {
        return std::nullopt;
    }
};

std::unique_ptr<Host>& holder() {
    static std::unique_ptr<Host> h = std::make_unique<NoHost>();
    return h;
}
}  // namespace

Host& current() {
    return *holder();
}

void install(std::unique_ptr<Host> host) {
    // Null puts the empty host back, so the holder always has one to dereference. The old host is
    // destroyed here, which ends references taken from current().
    holder() = host ? std::move(host) : std::make_unique<NoHost>();
}

std::string asString(const std::optional<Value>& v, std::string fallback) {
    if (v) {
        if (const auto* s = std::get_if<std::string>(&*v)) return *s;
    }
    return fallback;
}

bool asBool(const std::optional<Value>& v, bool fallback) {
    if (v) {
        if (const auto* b = std::get_if<bool>(&*v)) return *b;
    }
    return fallback;
}

int asInt(const std::optional<Value>& v, int fallback) {
    if (v) {
        if (const auto* i = std::get_if<int>(&*v)) return *i;
    }
    return fallback;
}

}  // namespace host
