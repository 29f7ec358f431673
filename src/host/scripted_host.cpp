/*
 * Records each call as text, then answers by method name alone; the class plays no part and the
 * signature counts only when no answer was set. Calls gather in calls_ until takeCalls() empties
 * it.
 */
#include "host/scripted_host.h"

namespace host {

static std::string describe(const Value& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    return "";
}

std::optional<Value> ScriptedHost::callStatic(std::string_view, std::string_view method,
                                              std::string_view signature, const std::vector<Value>& args) {
    std::string call(method);
    call += '(';
    // A comma goes before each argument but the first, so true and hi are recorded as (true,"hi").
    for (size_t i = 0; i < args.size(); ++i) call += (i != 0u ? "," : "") + describe(args[i]);
    call += ')';
    calls_.push_back(std::move(call));
    if (auto it = answers_.find(std::string(method)); it != answers_.end()) return it->second;
    // A void method that exists but was given no answer still counts as found.
    if (signature.ends_with(")V")) return Value{};
    return std::nullopt;
}

std::vector<std::string> ScriptedHost::takeCalls() {
    std::vector<std::string> out;
    // The swap hands the list over and leaves calls_ empty for the next take.
    out.swap(calls_);
    return out;
}

}  // namespace host
