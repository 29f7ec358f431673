#pragma once
// Sealed archives: authenticated AES-128-GCM encryption of a whole file.
// Layout: "TVZ1", a 12-byte random nonce, the ciphertext, a 16-byte tag.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class ArchiveKey {
  public:
    static constexpr size_t kSize = 16;

    explicit ArchiveKey(const std::array<uint8_t, kSize>& bytes) : bytes_(bytes) {}
    // Part 0 gives bytes 0..3, most significant first, and so on.
    ArchiveKey(uint32_t part0, uint32_t part1, uint32_t part2, uint32_t part3);

    const std::array<uint8_t, kSize>& bytes() const { return bytes_; }
    friend bool operator==(const ArchiveKey&, const ArchiveKey&) = default;

  private:
    std::array<uint8_t, kSize> bytes_;
};

// Exactly 32 hex digits, in either case; nullopt for anything else.
std::optional<ArchiveKey> parseKeyHex(std::string_view hex);

namespace archive {

inline constexpr std::string_view kMagic = "TVZ1";
inline constexpr size_t kNonceSize = 12;
inline constexpr size_t kTagSize = 16;
inline constexpr size_t kOverhead = kMagic.size() + kNonceSize + kTagSize;

// Whether the bytes start like a sealed archive (not whether they open).
bool isSealed(std::span<const uint8_t> bytes);

// Encrypts under a fresh random nonce. Throws std::runtime_error only if the crypto library fails.
std::vector<uint8_t> seal(std::span<const uint8_t> plain, const ArchiveKey& key);

// The original bytes, or nullopt when the input is not an archive sealed with this key, whole and
// unchanged.
std::optional<std::vector<uint8_t>> open(std::span<const uint8_t> sealed, const ArchiveKey& key);

}  // namespace archive
}  // namespace engine
