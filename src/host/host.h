#pragma once
// The application that hosts the game: its static methods are called by class, name and signature, as on the
// host's side. A method the host does not have answers nullopt, and the caller then uses its default.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

using Value = std::variant<std::monostate, bool, int, std::string>;

class Host {
  public:
    virtual ~Host() = default;
    virtual std::optional<Value> callStatic(std::string_view className, std::string_view method,
                                            std::string_view signature, const std::vector<Value>& args) = 0;
};

/// The host in use; a host that has no methods at all until one is installed.
Host& current();
void install(std::unique_ptr<Host> host);

/// Helpers for the common shapes of answer.
std::string asString(const std::optional<Value>& v, std::string fallback);
bool asBool(const std::optional<Value>& v, bool fallback);
int asInt(const std::optional<Value>& v, int fallback);

}  // namespace host
