#pragma once
// The outcome of reading a payload: the typed value, or the reason why the payload was refused whole.
#include <string>
#include <utility>
#include <variant>

namespace protocol {

struct ReadError {
    std::string reason;
};

template <class T>
class Parsed {
  public:
    // Implicit, so that a reader returns its value or its ReadError as it is.
    Parsed(T value) : state_(std::move(value)) {}
    Parsed(ReadError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    /// Only when ok().
    const T& value() const { return std::get<T>(state_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }

    /// Empty when ok().
    std::string error() const { return ok() ? std::string() : std::get<ReadError>(state_).reason; }

  private:
    std::variant<T, ReadError> state_;
};

}  // namespace protocol
