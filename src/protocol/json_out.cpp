#include "protocol/json_out.h"

#include <cmath>

#include "protocol/values.h"

namespace protocol::json {

namespace {

rapidjson::SizeType sizeOf(std::string_view text) {
    return static_cast<rapidjson::SizeType>(text.size());
}
// The writer wants a pointer even for an empty text, and an empty view may hold none.
const char* dataOf(std::string_view text) {
    return text.empty() ? "" : text.data();
}

}  // namespace

Writer::Writer() : writer_(buffer_) {
    writer_.StartObject();
}

Writer& Writer::key(std::string_view name) {
    writer_.Key(dataOf(name), sizeOf(name));
    return *this;
}

Writer& Writer::text(std::string_view value) {
    if (isValidUtf8(value)) {
        writer_.String(dataOf(value), sizeOf(value));
    } else {
        const std::string repaired = repairUtf8(value);
        writer_.String(dataOf(repaired), sizeOf(repaired));
    }
    return *this;
}

Writer& Writer::integer(long long value) {
    writer_.Int64(value);
    return *this;
}

Writer& Writer::flag(bool value) {
    writer_.Bool(value);
    return *this;
}

Writer& Writer::real(double value) {
    // JSON has no form for these; the writer would leave the member without a value.
    writer_.Double(std::isfinite(value) ? value : 0.0);
    return *this;
}

Writer& Writer::beginArray() {
    writer_.StartArray();
    return *this;
}

Writer& Writer::endArray() {
    writer_.EndArray();
    return *this;
}

Writer& Writer::beginObject() {
    writer_.StartObject();
    return *this;
}

Writer& Writer::endObject() {
    writer_.EndObject();
    return *this;
}

std::string Writer::finish() {
    writer_.EndObject();
    return {buffer_.GetString(), buffer_.GetSize()};
}

}  // namespace protocol::json
