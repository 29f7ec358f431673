#pragma once
// The native entry points through which a host calls back into the game, reachable by their Java method
// names: the JNI exports, the desktop host and the test driver all end in the same functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/entry_points.h"
#include "host/host.h"

/// The entry points, for a host that calls back through std::function.
host::EntryPoints nativeEntryPoints();

/// Calls the entry point named by its Java method ("nativeOnInitialized", "nativeReceivedReward",
/// "setNetWorkInfo", "disconnectUser", "nativeOnLogin", "nativeOnAPI") with these arguments. nullopt when it
/// ran, else why it did not: an unknown name or arguments that do not fit its signature.
std::optional<std::string> callNativeEntry(std::string_view method, const std::vector<host::Value>& args);
