/*
 * Offers the game's native callbacks in two forms that end in the same functions of the native
 * namespace. nativeEntryPoints wraps them in std::function members whose parameter types the
 * compiler checks. callNativeEntry finds them by Java method name in a constant table, where a
 * small function per entry checks the number and types of the loose values before it calls
 * anything.
 */
#include "app/native_entries.h"

#include <array>

#include "services/ads_utils.h"
#include "services/fb_utils.h"

namespace {

using Args = std::vector<host::Value>;

// A list that is too short and a value of another type both give nullptr, so callers need one test
// for both. The pointer points into args and is good only as long as that list is.
template <class T>
const T* arg(const Args& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

struct Entry {
    std::string_view method;
    std::string_view signature;  ///< as the host declares it, for the error text
    bool (*run)(const Args&);    ///< false when the arguments do not fit
};

constexpr std::array kEntries{
    Entry{"nativeOnInitialized", "()",
          [](const Args& a) {
              if (!a.empty()) return false;
              native::adsInitialized();
              return true;
          }},
    Entry{"nativeReceivedReward", "(int)",
          [](const Args& a) {
              const int* amount = arg<int>(a, 0);
              // The size test catches surplus arguments, which arg cannot see: {5, 7} has an int
              // at index 0 and is still refused.
              if (a.size() != 1 || !amount) return false;
              native::rewardReceived(*amount);
              return true;
          }},
    // The host declares these two for its own use; they do nothing here, whatever they are given.
    Entry{"setNetWorkInfo", "(...)", [](const Args&) { return true; }},
    Entry{"disconnectUser", "(...)", [](const Args&) { return true; }},
    Entry{"nativeOnLogin", "(bool, string, string)",
          [](const Args& a) {
              const bool* ok = arg<bool>(a, 0);
              const auto* message = arg<std::string>(a, 1);
              const auto* user = arg<std::string>(a, 2);
              if (a.size() != 3 || !ok || !message || !user) return false;
              native::facebookLoggedIn(*ok, *message, *user);
              return true;
          }},
    Entry{"nativeOnAPI", "(string)",
          [](const Args& a) {
              const auto* json = arg<std::string>(a, 0);
              if (a.size() != 1 || !json) return false;
              native::facebookApiAnswered(*json);
              return true;
          }},
};

}  // namespace

host::EntryPoints nativeEntryPoints() {
    host::EntryPoints e;
    e.adsInitialized = [] { native::adsInitialized(); };
    e.rewardReceived = [](int amount) { native::rewardReceived(amount); };
    e.facebookLogin = [](bool ok, const std::string& message, const std::string& user) {
        native::facebookLoggedIn(ok, message, user);
    };
    e.facebookApi = [](const std::string& json) { native::facebookApiAnswered(json); };
    return e;
}

std::optional<std::string> callNativeEntry(std::string_view method, const std::vector<host::Value>& args) {
    for (const Entry& e : kEntries) {
        if (e.method != method) continue;
        // The first entry with the name decides. A string given to nativeReceivedReward makes run
        // return false without calling the game, and the caller gets "nativeReceivedReward takes
        // (int)".
        if (e.run(args)) return std::nullopt;
        return std::string(method) + " takes " + std::string(e.signature);
    }
    return "no native entry point " + std::string(method);
}
