// The game-server wire as it arrives from outside: transport packets, polling answers, open parameters,
// event packets and event bodies. Nothing may crash, and whatever is taken must survive its own writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "net/engine_io.h"
#include "net/socket_io.h"

namespace {

void transport(std::string_view text) {
    if (auto packet = net::engine::parsePacket(text)) {
        const std::string again = net::engine::encodePacket(packet->type, packet->data);
        FUZZ_CHECK(net::engine::parsePacket(again) == packet);
    }
    if (auto packets = net::engine::decodePayload(text)) {
        std::vector<std::string> encoded;
        for (const auto& p : *packets) encoded.push_back(net::engine::encodePacket(p.type, p.data));
        FUZZ_CHECK(net::engine::decodePayload(net::engine::encodePayload(encoded)) == packets);
    }
    if (auto open = net::engine::parseOpen(text)) {
        FUZZ_CHECK(!open->sid.empty());
        FUZZ_CHECK(net::engine::parseOpen(net::engine::encodeOpen(*open)) == open);
    }
    (void)net::engine::utf16Length(text);
}

void events(std::string_view text) {
    if (auto packet = net::sio::parsePacket(text)) (void)net::sio::parseEvent(packet->body);
    if (auto event = net::sio::parseEvent(text)) {
        // A body that was taken is well-formed JSON within the nesting limit, so it can be sent on.
        const auto sent = net::sio::encodeEvent(event->name, event->data.empty() ? "null" : event->data);
        FUZZ_CHECK(sent.has_value());
        const auto back = net::sio::parsePacket(*sent);
        FUZZ_CHECK(back.has_value());
        const auto again = net::sio::parseEvent(back->body);
        FUZZ_CHECK(again.has_value() && again->name == event->name);
    }
    (void)net::sio::parseServerUrl(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    transport(text);
    events(text);
    return 0;
}
