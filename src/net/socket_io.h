#pragma once
// The event layer of the game-server wire, carried in the transport's message packets:
// "<type>[<attachments>-][<namespace>,][<ack id>]<json>", e.g. 2["dice","{\"a\":\"1\"}"] for an event.
// Pure text functions, shared by the client and server ends.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net::sio {

enum class PacketType : char {
    Connect = '0',
    Disconnect = '1',
    Event = '2',
    Ack = '3',
    Error = '4',
    BinaryEvent = '5',
    BinaryAck = '6',
};

/// Nesting that the game's payloads never need: an event array holding an object of arrays.
inline constexpr int kDefaultMaxDepth = 16;

struct Packet {
    PacketType type = PacketType::Event;
    std::string nsp = "/";
    std::optional<uint64_t> ackId;
    std::string body;  // the JSON text that follows, unchecked; may be empty
};

/// The framing of one packet; nullopt for an unknown type or a malformed prefix. The body is not read.
std::optional<Packet> parsePacket(std::string_view text);

struct Event {
    std::string name;
    std::string data;  // raw JSON text of the first argument, empty when there is none

    bool operator==(const Event&) const = default;
};

/// An event body ["name", data, ...]; nullopt unless it is a valid JSON array within `maxDepth` whose
/// first element is a string.
std::optional<Event> parseEvent(std::string_view body, int maxDepth = kDefaultMaxDepth);

/// The packet 2["name",<jsonData>]; nullopt when `name` is not valid UTF-8 or `jsonData` is not one
/// valid JSON value within `maxDepth`.
std::optional<std::string> encodeEvent(std::string_view name, std::string_view jsonData,
                                       int maxDepth = kDefaultMaxDepth);

/// A server address "http://host[:port][/]" (port 80 by default, IPv6 hosts in brackets).
struct ServerAddress {
    std::string host;
    uint16_t port = 80;

    bool operator==(const ServerAddress&) const = default;
};
std::optional<ServerAddress> parseServerUrl(std::string_view url);

}  // namespace net::sio
