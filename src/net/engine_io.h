#pragma once
// The transport layer of the game-server wire, protocol revision 3: single packets (a type digit and
// text), the length-prefixed payload of an HTTP polling answer, and the open packet's parameters.
// Pure text functions, shared by the client and server ends.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net::engine {

enum class PacketType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

struct Packet {
    PacketType type = PacketType::Noop;
    std::string data;  // what follows the type digit

    bool operator==(const Packet&) const = default;
};

/// A text packet; nullopt when empty or the type digit is unknown.
std::optional<Packet> parsePacket(std::string_view text);
std::string encodePacket(PacketType type, std::string_view data = {});

/// Splits a polling answer "<length>:<packet><length>:<packet>..." into its packets. Lengths count
/// UTF-16 code units, as the peer's strings do. Nullopt for an empty, malformed or invalid UTF-8 body.
std::optional<std::vector<Packet>> decodePayload(std::string_view body);
/// The polling answer carrying `packets` (each already encoded with encodePacket).
std::string encodePayload(const std::vector<std::string>& packets);

/// Length of `text` in UTF-16 code units; nullopt for invalid UTF-8.
std::optional<size_t> utf16Length(std::string_view text);

struct OpenParameters {
    std::string sid;
    std::vector<std::string> upgrades;
    std::chrono::milliseconds pingInterval{25000};
    std::chrono::milliseconds pingTimeout{60000};

    bool operator==(const OpenParameters&) const = default;
};

/// The JSON object of an open packet; nullopt when it is no object, has no non-empty "sid", or its
/// ping times are missing, not positive integers or longer than a day.
std::optional<OpenParameters> parseOpen(std::string_view json);
std::string encodeOpen(const OpenParameters& open);

}  // namespace net::engine
