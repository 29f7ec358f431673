/*
 * Checks the text formats of the wire without any connection, from the outside in: the polling
 * payload with its lengths, the open packet, the event layer's framing, the event array with its
 * name and raw argument, and the server's URL. Most tests run a table of inputs, and the malformed
 * ones must give an empty result. Encoders are checked against fixed text or by decoding what they
 * wrote.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/engine_io.h"
#include "net/socket_io.h"
#include "net/wire_json.h"

namespace net {
namespace {

using engine::Packet;
using engine::PacketType;

// Arrays inside each other: nested(2) is "[[]]".
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The leading 0 is the packet type; what follows it is the JSON that parseOpen() reads, hence the
// substr(1) in the tests.
constexpr char kOpen[] =
    R"(0{"sid":"abc","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":60000})";

TEST(EnginePayload, DecodesEachPacketByItsLengthInUtf16Units) {
    struct Case {
        std::string body;
        std::vector<Packet> packets;
    };
    const std::string open = kOpen;
    // The length before the colon counts the type digit too. In "3:4é!2:3x" the 3 covers "4", "é"
    // and "!", which are four bytes, and the next packet starts right after them. The die alone
    // counts two, so with its type digit it also makes 3.
    const Case table[] = {
        {std::to_string(open.size()) + ":" + open, {{PacketType::Open, open.substr(1)}}},
        // A second server generation adds the event layer's connect packet to the open packet.
        {std::to_string(open.size()) + ":" + open + "2:40",
         {{PacketType::Open, open.substr(1)}, {PacketType::Message, "0"}}},
        {"1:6", {{PacketType::Noop, ""}}},
        // "é" is one UTF-16 unit in two bytes; the die is a surrogate pair, two units in four bytes.
        {"3:4é!2:3x", {{PacketType::Message, "é!"}, {PacketType::Pong, "x"}}},
        {"3:4\xF0\x9F\x8E\xB2", {{PacketType::Message, "\xF0\x9F\x8E\xB2"}}},
    };
    for (const Case& c : table) {
        const auto packets = engine::decodePayload(c.body);
        ASSERT_TRUE(packets) << c.body;
        EXPECT_EQ(*packets, c.packets) << c.body;
    }
}

TEST(EnginePayload, RefusesMalformedBodies) {
    // Among these are a missing length, lengths beyond the text, the unknown type 9, a packet
    // without even a type, characters that are cut or not UTF-8, and a length too large to be
    // meant. In "1:41:" a good packet "4" is followed by a length with nothing behind it: one bad
    // packet refuses the whole body.
    const char* table[] = {
        "",        ":",           "x:4",
        "5:4abc",  "2:4",         "1:9",
        "0:",      "3:4\xF0\x9F", "2:4\xF0\x9F\x8E\xB2",  // half a pair
        "2:4\xC3", "1:4\xFF",     "99999999999:4",
        "-1:4",    "1:41:",
    };
    for (const char* body : table) EXPECT_FALSE(engine::decodePayload(body)) << body;
}

TEST(EnginePayload, EncodingRoundTrips) {
    // The last packet has characters of one, two and four bytes, so a length counted in bytes
    // would not survive the round trip.
    const std::vector<std::string> packets = {kOpen, "40", "42[\"n\",\"Zoë \xF0\x9F\x8E\xB2\"]"};
    const auto decoded = engine::decodePayload(engine::encodePayload(packets));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), packets.size());
    for (size_t i = 0; i < packets.size(); ++i) {
        // Decoding splits each packet into type and data, so they are joined again before
        // comparing.
        EXPECT_EQ(engine::encodePacket((*decoded)[i].type, (*decoded)[i].data), packets[i]);
    }
}

TEST(EngineOpen, ReadsTheParametersAndRefusesIncompleteOnes) {
    const auto open = engine::parseOpen(std::string(kOpen).substr(1));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sid, "abc");
    EXPECT_EQ(open->upgrades, std::vector<std::string>{"websocket"});
    EXPECT_EQ(open->pingInterval.count(), 25000);
    EXPECT_EQ(open->pingTimeout.count(), 60000);
    // What the server writes as its open packet, the client must read back with equal values.
    EXPECT_EQ(engine::parseOpen(engine::encodeOpen(*open)), open);

    // Each field is required. An empty sid, a number given as a string and an interval of 0 are
    // refused, and so is a time beyond what 32 bits hold.
    const char* bad[] = {
        R"({"upgrades":[],"pingInterval":1,"pingTimeout":1})",
        R"({"sid":"","upgrades":[],"pingInterval":1,"pingTimeout":1})",
        R"({"sid":"a","upgrades":[],"pingInterval":"25000","pingTimeout":1})",
        R"({"sid":"a","upgrades":[],"pingInterval":0,"pingTimeout":1})",
        R"({"sid":"a","upgrades":[],"pingInterval":1,"pingTimeout":99999999999})",
        R"({"sid":"a","upgrades":[],"pingInterval":1})",
        R"(["sid"])",
        R"({"sid":"a")",
    };
    for (const char* json : bad) EXPECT_FALSE(engine::parseOpen(json)) << json;
}

TEST(SocketIoPacket, ReadsTheFraming) {
    struct Case {
        const char* text{};
        sio::PacketType type{};
        const char* nsp{};
        std::optional<uint64_t> ack;
        const char* body{};
    };
    // After the type digit come an optional namespace that ends at a comma, an optional ack id and
    // the body. So "212[" is type 2 with ack id 12, and "2/chat,7[" has the ack id 7 in /chat. In
    // "51-" the 1 counts the binary attachments.
    const Case table[] = {
        {"0", sio::PacketType::Connect, "/", std::nullopt, ""},
        {"2[\"a\"]", sio::PacketType::Event, "/", std::nullopt, "[\"a\"]"},
        {"212[\"a\"]", sio::PacketType::Event, "/", 12, "[\"a\"]"},
        {"2/chat,7[\"a\"]", sio::PacketType::Event, "/chat", 7, "[\"a\"]"},
        {"1/chat", sio::PacketType::Disconnect, "/chat", std::nullopt, ""},
        {"4\"not allowed\"", sio::PacketType::Error, "/", std::nullopt, "\"not allowed\""},
        {R"(51-["a",{"_placeholder":true,"num":0}])", sio::PacketType::BinaryEvent, "/", std::nullopt,
         R"(["a",{"_placeholder":true,"num":0}])"},
    };
    for (const Case& c : table) {
        const auto packet = sio::parsePacket(c.text);
        ASSERT_TRUE(packet) << c.text;
        EXPECT_EQ(packet->type, c.type) << c.text;
        EXPECT_EQ(packet->nsp, c.nsp) << c.text;
        EXPECT_EQ(packet->ackId, c.ack) << c.text;
        EXPECT_EQ(packet->body, c.body) << c.text;
    }
    // "51[" lacks the dash after the attachment count. The last ack id has 19 digits and is
    // refused although a uint64_t could hold it, so the limit is tighter than the type.
    for (const char* bad : {"", "7", "x[]", "5[\"a\"]", "51[\"a\"]", "21234567890123456789[]"}) {
        EXPECT_FALSE(sio::parsePacket(bad)) << bad;
    }
}

TEST(SocketIoEvent, KeepsTheRawTextOfTheFirstArgument) {
    struct Case {
        const char* body{};
        sio::Event event;
    };
    // The name is unescaped but the argument is not: its escapes and inner spaces stay as they
    // were sent. Arguments after the first are dropped, and an event without one has empty data.
    const Case table[] = {
        {R"(["dice","{\"a\":\"1\"}"])", {"dice", R"("{\"a\":\"1\"}")"}},
        {R"(["GS", {"p" : [1, 2],"q":"]"} ])", {"GS", R"({"p" : [1, 2],"q":"]"})"}},
        {R"(["OSC",true])", {"OSC", "true"}},
        {R"(["curP",3,"ignored"])", {"curP", "3"}},
        {R"(["n\u00e9", "a,b\"c"])", {"né", R"("a,b\"c")"}},
        {R"(["bare"])", {"bare", ""}},
    };
    for (const Case& c : table) EXPECT_EQ(sio::parseEvent(c.body), c.event) << c.body;

    // The explicit length of 10 keeps the zero byte inside the string, which would otherwise end
    // there. The event's own array counts as a level, so nesting to the full depth inside it is
    // one too many.
    const std::string bad[] = {
        "",
        "[]",
        "[1,2]",
        R"({"a":1})",
        R"(["a")",
        R"(["a",])",
        R"(["a"] x)",
        "[\"a\xFF\"]",
        std::string("[\"a\",\"b\0\"]", 10),
        "[\"a\"," + nested(sio::kDefaultMaxDepth) + "]",
        // A character cut at the end: its check must not read past the text.
        "[\"a\xE9 ",
        // Escapes that name no character.
        R"(["\uDC00"])",
        R"(["a","\uDFFF"])",
        R"(["a",{"\uDC00":1}])",
    };
    for (const std::string& body : bad) EXPECT_FALSE(sio::parseEvent(body)) << body;
    // One level less plus the event's array is exactly the greatest depth, which is still
    // accepted.
    EXPECT_TRUE(sio::parseEvent("[\"a\"," + nested(sio::kDefaultMaxDepth - 1) + "]"));
}

TEST(SocketIoEvent, EncodesNameAndDataAndRefusesWhatIsNotJson) {
    // The data is put in as JSON, not quoted again; the name is plain text and gets its quotes and
    // escapes here, as the next case shows.
    EXPECT_EQ(sio::encodeEvent("dice", R"("{\"a\":\"1\"}")"), R"(2["dice","{\"a\":\"1\"}"])");
    EXPECT_EQ(sio::encodeEvent("q\"", R"({"k":[1]})"), R"(2["q\"",{"k":[1]}])");
    // Data that is not one complete JSON value would break the array around it, so nothing is
    // encoded.
    EXPECT_FALSE(sio::encodeEvent("a", "{"));
    EXPECT_FALSE(sio::encodeEvent("a", ""));
    EXPECT_FALSE(sio::encodeEvent("a\xFF", "1"));
    EXPECT_FALSE(sio::encodeEvent("a", nested(sio::kDefaultMaxDepth + 1)));

    // Holds the characters that JSON must escape, among them a control character without a short
    // form, next to one that may stay as it is.
    const std::string text = "line\n\"quoted\" \\ tab\t Zoë \x01";
    const auto quoted = wire_json::quote(text);
    ASSERT_TRUE(quoted);
    EXPECT_EQ(wire_json::unquote(*quoted), text);
    EXPECT_FALSE(wire_json::quote("\xC3"));
}

TEST(ServerUrl, ReadsHostAndPort) {
    EXPECT_EQ(sio::parseServerUrl("http://game.example:3003"), (sio::ServerAddress{"game.example", 3003}));
    EXPECT_EQ(sio::parseServerUrl("http://127.0.0.2:3003/"), (sio::ServerAddress{"127.0.0.2", 3003}));
    // The brackets only keep the address apart from the port and are not part of the host.
    EXPECT_EQ(sio::parseServerUrl("http://[::1]:8080"), (sio::ServerAddress{"::1", 8080}));
    // Without a port the default of http is used; a colon with nothing after it is refused below.
    EXPECT_EQ(sio::parseServerUrl("http://host"), (sio::ServerAddress{"host", 80}));
    // Ports have to lie within 1 to 65535. Another scheme, a path or a user name is refused rather
    // than ignored.
    for (const char* bad :
         {"", "https://host:1", "host:1", "http://", "http://:1", "http://host:", "http://host:0",
          "http://host:65536", "http://host:1/path", "http://u@host:1", "http://[::1", "http://host:x"}) {
        EXPECT_FALSE(sio::parseServerUrl(bad)) << bad;
    }
}

}  // namespace
}  // namespace net
