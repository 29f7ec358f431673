/*
 * Seals a byte buffer into a self-contained encrypted archive and opens it again. Sealing lays out
 * magic, nonce, ciphertext and tag in one allocation and lets the cipher write straight into it;
 * opening slices the input at the same offsets. Both push their data through one helper, and
 * opening hands back plaintext only after the tag has been verified. Keys come from raw bytes,
 * four words or a hex string.
 */
#include "engine/io/archive.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Frees the cipher context on every way out, including the throw in seal and the early return in
// open.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The cipher takes int lengths, so long inputs go through in pieces.
bool update(EVP_CIPHER_CTX* context, bool encrypt, std::span<const uint8_t> in, uint8_t* out) {
    // 2^30 bytes fits in an int. Empty input skips the loop and counts as success.
    constexpr size_t kPiece = size_t{1} << 30;
    while (!in.empty()) {
        const size_t piece = std::min(in.size(), kPiece);
        int written = 0;
        const int length = static_cast<int>(piece);
        const int ok = encrypt ? EVP_EncryptUpdate(context, out, &written, in.data(), length)
                               : EVP_DecryptUpdate(context, out, &written, in.data(), length);
        // GCM yields exactly as many bytes as it takes in, so a different count is treated as
        // failure; the output pointer relies on this to advance in step with the input.
        if (ok != 1 || written != length) return false;
        in = in.subspan(piece);
        out += piece;
    }
    return true;
}

}  // namespace

ArchiveKey::ArchiveKey(uint32_t part0, uint32_t part1, uint32_t part2, uint32_t part3) : bytes_{} {
    const std::array<uint32_t, 4> parts{part0, part1, part2, part3};
    for (size_t i = 0; i < parts.size(); ++i) {
        // The shift runs 24, 16, 8, 0, so a part of 0x01020304 is stored as 01 02 03 04 whatever
        // the machine's byte order.
        for (size_t b = 0; b < 4; ++b) bytes_[i * 4 + b] = static_cast<uint8_t>(parts[i] >> (24 - 8 * b));
    }
}

std::optional<ArchiveKey> parseKeyHex(std::string_view hex) {
    // The length is settled first, so the indexes below, up to 31, stay in range.
    if (hex.size() != ArchiveKey::kSize * 2) return std::nullopt;
    std::array<uint8_t, ArchiveKey::kSize> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The digits "a7" give 10 * 16 + 7 = 167.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return ArchiveKey(bytes);
}

namespace archive {

bool isSealed(std::span<const uint8_t> bytes) {
    return bytes.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), bytes.begin());
}

std::vector<uint8_t> seal(std::span<const uint8_t> plain, const ArchiveKey& key) {
    // The overhead is 4 + 12 + 16 = 32, so 100 plain bytes make 132: nonce at 4, ciphertext at 16,
    // tag at 116. The pointers below point into this vector, so it must not be resized after this.
    std::vector<uint8_t> out(kOverhead + plain.size());
    std::copy(kMagic.begin(), kMagic.end(), out.begin());
    uint8_t* nonce = out.data() + kMagic.size();
    uint8_t* cipher = nonce + kNonceSize;
    uint8_t* tag = cipher + plain.size();
    // A nonce must never repeat under one key; 96 random bits make that safe for any asset set.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) throw std::runtime_error("no random nonce");

    const Context context(EVP_CIPHER_CTX_new());
    int finalLength = 0;
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, key.bytes().data(), nonce) != 1 ||
        !update(context.get(), true, plain, cipher) ||
        EVP_EncryptFinal_ex(context.get(), tag, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) != 1) {
        throw std::runtime_error("archive encryption failed");
    }
    return out;
}

std::optional<std::vector<uint8_t>> open(std::span<const uint8_t> sealed, const ArchiveKey& key) {
    // The size test must come before the slicing: below 32 bytes the subtraction for the
    // ciphertext length would wrap around. Exactly 32 bytes is valid and holds an empty file.
    if (sealed.size() < kOverhead || !isSealed(sealed)) return std::nullopt;
    const auto nonce = sealed.subspan(kMagic.size(), kNonceSize);
    const auto cipher = sealed.subspan(kMagic.size() + kNonceSize, sealed.size() - kOverhead);
    // The cipher library takes the expected tag through a non-const pointer without writing it.
    std::array<uint8_t, kTagSize> tag{};
    std::copy_n(sealed.end() - kTagSize, kTagSize, tag.begin());

    // Holds unverified bytes until the final step succeeds, so it must not be used before then.
    std::vector<uint8_t> plain(cipher.size());
    const Context context(EVP_CIPHER_CTX_new());
    int finalLength = 0;
    // GCM has no padding, so Final writes nothing; it is where the tag is checked.
    const bool ok = context &&
                    EVP_DecryptInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, key.bytes().data(),
                                       nonce.data()) == 1 &&
                    update(context.get(), false, cipher, plain.data()) &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                        tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(context.get(), plain.data() + plain.size(), &finalLength) == 1;
    // A wrong key, altered data and a library failure all look the same to the caller.
    if (!ok) return std::nullopt;
    return plain;
}

}  // namespace archive
}  // namespace engine
