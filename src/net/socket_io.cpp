/*
 * Turns packet text into typed values and back, and splits server addresses, without keeping any
 * state. parsePacket() peels the prefix off from the left and leaves the rest as the body, which
 * parseEvent() then reads for an event packet. encodeEvent() goes the other way. The parsers work
 * on string views that shrink as parts are consumed, and input that does not fit gives nullopt.
 */
#include "net/socket_io.h"

#include <charconv>

#include "net/wire_json.h"

namespace net::sio {
namespace {

constexpr size_t kLongestNumber = 18;  // digits of an ack id or attachment count; fits uint64_t

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at the front of `text`, consuming them; nullopt when there are none or too many.
std::optional<uint64_t> takeNumber(std::string_view& text) {
    // Eighteen nines are below the uint64_t maximum, so from_chars cannot overflow and its result
    // needs no check. On nullopt `text` is left as it was; "12[" gives 12 and leaves "[".
    size_t length = 0;
    while (length < text.size() && isDigit(text[length])) ++length;
    if (length == 0 || length > kLongestNumber) return std::nullopt;
    uint64_t value = 0;
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return value;
}

std::optional<uint16_t> portNumber(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `end` must reach the last character, or "80x" would pass as 80. The wider `unsigned` lets
    // 70000 be read and then refused by range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value == 0 ||
        value > 65535) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(value);
}

}  // namespace

std::optional<Packet> parsePacket(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    Packet packet;
    // The enumerators are the digit characters themselves, so the cast is valid once the range
    // check has passed.
    packet.type = static_cast<PacketType>(text[0]);
    text.remove_prefix(1);
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        // The attachment count is checked for form and then dropped. For 51-/chat,7["a"] this
        // leaves /chat,7["a"], from which the steps below take the namespace "/chat", ack id 7 and
        // the body ["a"].
        if (!takeNumber(text) || text.empty() || text[0] != '-') return std::nullopt;
        text.remove_prefix(1);
    }
    if (!text.empty() && text[0] == '/') {
        // Without a comma the whole rest is the namespace and the body is empty, as in "0/chat".
        const size_t comma = text.find(',');
        packet.nsp = std::string(text.substr(0, comma));
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    // Digits here are always taken as an ack id, so a body that is a bare number is not
    // recognised: "25" is an event with ack id 5 and an empty body.
    if (!text.empty() && isDigit(text[0])) {
        packet.ackId = takeNumber(text);
        if (!packet.ackId) return std::nullopt;
    }
    packet.body = std::string(text);
    return packet;
}

std::optional<Event> parseEvent(std::string_view body, int maxDepth) {
    const auto elements = wire_json::arrayElements(body, maxDepth);
    if (!elements || elements->empty()) return std::nullopt;
    auto name = wire_json::unquote(elements->front());
    if (!name) return std::nullopt;
    Event event{std::move(*name), {}};
    // Arguments after the first are ignored.
    if (elements->size() > 1) event.data = std::string((*elements)[1]);
    return event;
}

std::optional<std::string> encodeEvent(std::string_view name, std::string_view jsonData, int maxDepth) {
    // `jsonData` is pasted in unchanged, so it must be one complete value; a stray bracket or
    // comma would alter the array around it.
    auto quotedName = wire_json::quote(name);
    if (!quotedName || !wire_json::isValid(jsonData, maxDepth)) return std::nullopt;
    std::string packet = "2[" + *quotedName + ',';
    packet += jsonData;
    packet += ']';
    return packet;
}

namespace {

// Splits "host", "host:port", "[v6 host]" or "[v6 host]:port"; false when the form is broken. The port
// stays empty when there is none.
bool splitHostPort(std::string_view url, std::string& host, std::string_view& port) {
    // The brackets keep the colons of a v6 host apart from the port's: "[::1]:3000" gives "::1"
    // and "3000". A colon with nothing after it is refused, because an empty port tells the caller
    // that none was given.
    if (!url.empty() && url[0] == '[') {
        const size_t close = url.find(']');
        if (close == std::string_view::npos) return false;
        host = std::string(url.substr(1, close - 1));
        const std::string_view rest = url.substr(close + 1);
        if (rest.empty()) return true;
        if (rest[0] != ':') return false;
        port = rest.substr(1);
        return !port.empty();
    }
    const size_t colon = url.find(':');
    host = std::string(url.substr(0, colon));
    if (colon == std::string_view::npos) return true;
    port = url.substr(colon + 1);
    return !port.empty();
}

}  // namespace

std::optional<ServerAddress> parseServerUrl(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    if (url.substr(0, kScheme.size()) != kScheme) return std::nullopt;
    url.remove_prefix(kScheme.size());
    if (!url.empty() && url.back() == '/') url.remove_suffix(1);
    if (url.find_first_of("/?#@ ") != std::string_view::npos) return std::nullopt;
    ServerAddress address;
    std::string_view port;
    if (!splitHostPort(url, address.host, port)) return std::nullopt;
    // Also catches a v6 host without brackets: "::1" splits at its first colon and leaves the host
    // empty.
    if (address.host.empty()) return std::nullopt;
    if (!port.empty()) {
        const auto number = portNumber(port);
        if (!number) return std::nullopt;
        address.port = *number;
    }
    return address;
}

}  // namespace net::sio
