#pragma once
// A host played by a script: it records every call as "method(args)" and answers what it was told to.
#include <map>
#include <string>
#include <vector>

#include "host/host.h"

namespace host {

class ScriptedHost final : public Host {
  public:
    std::optional<Value> callStatic(std::string_view className, std::string_view method,
                                    std::string_view signature, const std::vector<Value>& args) override;
    /// From now on `method` answers `value`; a method without an answer counts as missing on the host.
    void answer(const std::string& method, Value value) { answers_[method] = std::move(value); }
    /// The calls since the last take, oldest first.
    std::vector<std::string> takeCalls();

  private:
    std::map<std::string, Value> answers_;
    std::vector<std::string> calls_;
};

}  // namespace host
