/*
 * Turns the transport's text into packets and back: single packets, polling payloads of several
 * packets, and the JSON of the open packet. Payload lengths count UTF-16 units while the strings
 * hold UTF-8, so both payload directions step through the text with sequenceLength() and
 * decodeSequence(). The functions share no state, and the decoding ones answer malformed input
 * with nullopt instead of a partial result.
 */
#include "net/engine_io.h"

#include <rapidjson/document.h>

#include <charconv>
#include <cstdint>

#include "net/wire_json.h"

namespace net::engine {
namespace {

// One day, 86400000 ms.
constexpr int64_t kLongestPingMillis = 24LL * 60 * 60 * 1000;
// Digits of a payload length; nine allow far more than any frame limit.
constexpr size_t kLongestLengthDigits = 9;
// The open packet is an object holding one array.
constexpr int kOpenDepth = 2;

// Bytes of the UTF-8 sequence that starts with `lead`, 0 when `lead` cannot start one.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms.
    // Leads above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the sequence at `text[at]` of `length` bytes; nullopt when it is not well formed.
std::optional<uint32_t> decodeSequence(std::string_view text, size_t at, size_t length) {
    if (at + length > text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1) return lead;
    // The mask keeps the lead's payload bits, for three bytes 0xFF >> 4 = 0x0F. E2 82 AC gives
    // 0x2, then 0x82, then 0x20AC.
    uint32_t code = lead & (0xFFu >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u) return std::nullopt;
        code = (code << 6) | (next & 0x3Fu);
    }
    // Smallest code for each length. It rejects overlong forms: E0 80 80 decodes to 0, below
    // 0x800. Surrogate codes are no characters of their own in UTF-8 and are refused too.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return code;
}

// Bytes of `text` from `at` that make `units` UTF-16 code units; nullopt when the text is shorter,
// invalid, or the count ends inside a surrogate pair.
std::optional<size_t> bytesForUnits(std::string_view text, size_t at, size_t units) {
    size_t end = at;
    while (units > 0) {
        if (end >= text.size()) return std::nullopt;
        const size_t length = sequenceLength(static_cast<unsigned char>(text[end]));
        const auto code = length == 0 ? std::nullopt : decodeSequence(text, end, length);
        if (!code) return std::nullopt;
        const size_t needed = *code >= 0x10000 ? 2 : 1;
        // U+1F600 followed by "a" is 5 bytes and 3 units. Asked for 3 units the result is 5; asked
        // for 1 it is nullopt, as that would split the pair.
        if (needed > units) return std::nullopt;
        units -= needed;
        end += length;
    }
    return end - at;
}

// Takes whole numbers from 1 up to a day. Zero is refused, since schedulePing() would then send
// pings without a pause.
std::optional<std::chrono::milliseconds> pingTime(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsInt64()) return std::nullopt;
    const int64_t millis = member->value.GetInt64();
    if (millis <= 0 || millis > kLongestPingMillis) return std::nullopt;
    return std::chrono::milliseconds(millis);
}

}  // namespace

// The type is the digit character itself, not its numeric value: "2probe" becomes type '2' with
// data "probe". The data is not checked here.
std::optional<Packet> parsePacket(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    return Packet{static_cast<PacketType>(text[0]), std::string(text.substr(1))};
}

std::string encodePacket(PacketType type, std::string_view data) {
    std::string text(1, static_cast<char>(type));
    text += data;
    return text;
}

// "a", U+00E9 and U+1F600 together are 7 bytes but 1 + 1 + 2 = 4 units.
std::optional<size_t> utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        const auto code = length == 0 ? std::nullopt : decodeSequence(text, at, length);
        if (!code) return std::nullopt;
        units += *code >= 0x10000 ? 2 : 1;
        at += length;
    }
    return units;
}

// "2:401:6" gives "40" and then "6": the first length ends at index 4, where the next begins. One
// bad packet rejects the whole body.
std::optional<std::vector<Packet>> decodePayload(std::string_view body) {
    std::vector<Packet> packets;
    size_t at = 0;
    while (at < body.size()) {
        const size_t colon = body.find(':', at);
        // Refuses a missing colon, an empty length and one with too many digits, before it is
        // converted.
        if (colon == std::string_view::npos || colon == at || colon - at > kLongestLengthDigits) {
            return std::nullopt;
        }
        size_t units = 0;
        const auto [end, error] = std::from_chars(body.data() + at, body.data() + colon, units);
        // from_chars stops at the first non-digit, so "1x:" is caught by the end pointer and not
        // by the error code.
        if (error != std::errc() || end != body.data() + colon) return std::nullopt;
        const auto bytes = bytesForUnits(body, colon + 1, units);
        if (!bytes) return std::nullopt;
        auto packet = parsePacket(body.substr(colon + 1, *bytes));
        if (!packet) return std::nullopt;
        packets.push_back(std::move(*packet));
        at = colon + 1 + *bytes;
    }
    // An empty body is an error, so callers may use front() on any result.
    if (packets.empty()) return std::nullopt;
    return packets;
}

// The reverse of decodePayload: the packets "40" and "6" become "2:401:6".
std::string encodePayload(const std::vector<std::string>& packets) {
    std::string body;
    for (const std::string& packet : packets) {
        // Text that is not UTF-8 never reaches a payload: packets are built from checked JSON.
        body += std::to_string(utf16Length(packet).value_or(packet.size()));
        body += ':';
        body += packet;
    }
    return body;
}

std::optional<OpenParameters> parseOpen(std::string_view json) {
    // Checks the syntax and nesting depth before a document is built from text sent by the peer.
    if (!wire_json::isValid(json, kOpenDepth)) return std::nullopt;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(json.data(),
                                                                                           json.size());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    OpenParameters open;
    // Looked up through a const view: const iterators on both sides compare without ambiguity.
    const rapidjson::Value& root = document;
    const auto sid = root.FindMember("sid");
    if (sid == root.MemberEnd() || !sid->value.IsString() || sid->value.GetStringLength() == 0) {
        return std::nullopt;
    }
    open.sid.assign(sid->value.GetString(), sid->value.GetStringLength());
    const auto upgrades = root.FindMember("upgrades");
    // A missing or odd "upgrades" leaves the list empty and is no error here; the client then
    // finds no "websocket" in it. Entries that are not strings are skipped.
    if (upgrades != root.MemberEnd() && upgrades->value.IsArray()) {
        for (const auto& upgrade : upgrades->value.GetArray()) {
            if (upgrade.IsString()) {
                open.upgrades.emplace_back(upgrade.GetString(), upgrade.GetStringLength());
            }
        }
    }
    const auto interval = pingTime(document, "pingInterval");
    const auto timeout = pingTime(document, "pingTimeout");
    if (!interval || !timeout) return std::nullopt;
    open.pingInterval = *interval;
    open.pingTimeout = *timeout;
    return open;
}

// Writes the members parseOpen() reads, with times as plain millisecond counts: 25 seconds become
// 25000.
std::string encodeOpen(const OpenParameters& open) {
    std::string json = "{\"sid\":" + wire_json::quote(open.sid).value_or("\"\"") + ",\"upgrades\":[";
    for (size_t i = 0; i < open.upgrades.size(); ++i) {
        if (i > 0) json += ',';
        json += wire_json::quote(open.upgrades[i]).value_or("\"\"");
    }
    json += "],\"pingInterval\":" + std::to_string(open.pingInterval.count()) +
            ",\"pingTimeout\":" + std::to_string(open.pingTimeout.count()) + '}';
    return json;
}

}  // namespace net::engine
