/*
 * Checks sealing and opening of byte buffers under a 128-bit key, both against known answers and
 * by round trip. The tests share one fixed key, and the tampering test derives its damaged inputs
 * from a single sealed buffer, so a failure points at one change. A refused input is expected as
 * nullopt, which keeps it apart from an empty plaintext.
 */
#include "engine/io/archive.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Two digits make one byte, so "cafe" gives ca and fe. An odd last digit is dropped, and an empty
// string gives no bytes.
std::vector<uint8_t> fromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

const ArchiveKey kKey(0x6a3f1c9e, 0x27b45d80, 0xe1f3a9c4, 0x6b2d7e15);

TEST(ArchiveKey, PartsAreBigEndianAndMatchTheHexForm) {
    EXPECT_EQ(ArchiveKey(0x00010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f).bytes(),
              (std::array<uint8_t, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(parseKeyHex("6a3f1c9e27b45d80e1f3a9c46b2d7e15"), kKey);
    EXPECT_EQ(parseKeyHex("6A3F1C9E27B45D80E1F3A9C46B2D7E15"), kKey);
}

TEST(ArchiveKey, RejectsAnythingButThirtyTwoHexDigits) {
    // The entries with a space and with "0x" are 32 characters long, so a length check alone would
    // accept them, and general number parsers allow both forms.
    for (const std::string_view bad :
         {"", "6a3f1c9e27b45d80e1f3a9c46b2d7e1", "6a3f1c9e27b45d80e1f3a9c46b2d7e155",
          "6a3f1c9e27b45d80e1f3a9c46b2d7e1g", " a3f1c9e27b45d80e1f3a9c46b2d7e15",
          "0x3f1c9e27b45d80e1f3a9c46b2d7e15"}) {
        EXPECT_EQ(parseKeyHex(bad), std::nullopt) << bad;
    }
}

// AES-128-GCM answers computed elsewhere (the first two are published vectors), laid out in the
// archive format.
TEST(Archive, OpensKnownAnswers) {
    struct Case {
        ArchiveKey key;
        std::string nonce, plain, cipher, tag;
    };
    const ArchiveKey zero(0, 0, 0, 0);
    const std::string zeroNonce(24, '0');
    const std::vector<Case> cases = {
        {zero, zeroNonce, "", "", "58e2fccefa7e3061367f1d57a4e7455a"},
        {zero, zeroNonce, "00000000000000000000000000000000", "0388dace60b6a392f328c2b971b2fe78",
         "ab6e47d42cec13bdf53a67b21257bddf"},
        {kKey, "cafebabefacedbaddecaf888", "737072697465207368656574", "dbec7a9ead5d64a23232fcb2",
         "8569bdad46a08209d304624a489c33c0"},
    };
    for (const auto& c : cases) {
        // Four magic bytes, 12 of nonce, the ciphertext, then a 16-byte tag: the second case comes
        // to 4 + 12 + 16 + 16 = 48 bytes.
        std::vector<uint8_t> sealed = {'T', 'V', 'Z', '1'};
        for (const auto& part : {fromHex(c.nonce), fromHex(c.cipher), fromHex(c.tag)}) {
            sealed.insert(sealed.end(), part.begin(), part.end());
        }
        // For the empty plaintext this needs an engaged optional holding an empty vector; nullopt
        // would not compare equal.
        EXPECT_EQ(archive::open(sealed, c.key), fromHex(c.plain)) << c.plain;
    }
}

TEST(Archive, SealedBytesOpenToTheOriginal) {
    // Sizes on both sides of the 16-byte AES block, plus a large one that ends in a partial block
    // (100003 = 6250 * 16 + 3).
    for (const size_t size : {0u, 1u, 15u, 16u, 17u, 4096u, 100003u}) {
        std::vector<uint8_t> plain(size);
        for (size_t i = 0; i < size; ++i) plain[i] = static_cast<uint8_t>(i * 31 + 7);
        const auto sealed = archive::seal(plain, kKey);
        EXPECT_EQ(sealed.size(), size + archive::kOverhead);
        EXPECT_TRUE(archive::isSealed(sealed));
        EXPECT_EQ(archive::open(sealed, kKey), plain) << size;
    }
}

TEST(Archive, EachSealUsesAFreshNonce) {
    const std::vector<uint8_t> plain(64, 'p');
    EXPECT_NE(archive::seal(plain, kKey), archive::seal(plain, kKey));
}

TEST(Archive, RefusesWrongKeyAndAnyChangedOrCutByte) {
    const std::vector<uint8_t> plain = {'s', 'p', 'r', 'i', 't', 'e', 's', 0, 1, 2};
    const auto sealed = archive::seal(plain, kKey);
    // This key differs from kKey in one bit: the last word ends in 4 instead of 5.
    EXPECT_EQ(archive::open(sealed, ArchiveKey(0x6a3f1c9e, 0x27b45d80, 0xe1f3a9c4, 0x6b2d7e14)),
              std::nullopt);
    // Magic, nonce, ciphertext and tag alike.
    for (size_t i = 0; i < sealed.size(); ++i) {
        auto changed = sealed;
        changed[i] ^= 0x01;
        EXPECT_EQ(archive::open(changed, kKey), std::nullopt) << "byte " << i;
    }
    // Lengths below the fixed overhead are included, down to an empty span.
    for (size_t length = 0; length < sealed.size(); ++length) {
        EXPECT_EQ(archive::open(std::span(sealed).first(length), kKey), std::nullopt) << "length " << length;
    }
    auto longer = sealed;
    longer.push_back(0);
    EXPECT_EQ(archive::open(longer, kKey), std::nullopt);
}

}  // namespace
}  // namespace engine
