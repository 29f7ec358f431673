#pragma once
// A list with a fixed capacity that lives inside its owner: the records of a move are copied often and
// never allocate.
#include <array>
#include <cstddef>
#include <cstdint>

namespace rules {

template <class T, std::size_t N>
class SmallList {
    static_assert(N < 256, "the size is kept in one byte");

  public:
    constexpr SmallList() = default;

    /// Adds `item` at the end; a full list keeps its items and ignores the new one.
    constexpr void push_back(const T& item) {
        if (size_ < N) items_[size_++] = item;
    }
    constexpr void clear() { size_ = 0; }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr T& operator[](std::size_t i) { return items_[i]; }
    constexpr const T& back() const { return items_[size_ - 1]; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + size_; }

    friend constexpr bool operator==(const SmallList& a, const SmallList& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i) {
            if (!(a.items_[i] == b.items_[i])) return false;
        }
        return true;
    }

  private:
    std::array<T, N> items_{};
    std::uint8_t size_ = 0;
};

}  // namespace rules
