#pragma once
// The desktop's device id: 128 random bits as 32 lower-case hex digits, made once and kept in a file. It is
// no machine identifier (it is sent to the game server as the guest's account), and it is secret for the
// same reason: nothing logs it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Whether `text` has the form of a device id.
bool isDeviceId(std::string_view text);

/// 128 bits from the kernel's CSPRNG as hex; nullopt when it has none to give.
std::optional<std::string> newDeviceId();

/// The id kept in `file`, or a new one written there (whole or not at all) when the file is missing or
/// does not hold an id. A new id that cannot be kept is still returned, for this run; nullopt only when
/// no random bits could be had.
std::optional<std::string> loadOrCreateDeviceId(const std::filesystem::path& file);

}  // namespace host
