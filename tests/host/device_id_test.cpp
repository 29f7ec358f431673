/*
 * Checks that a device id is made once, stored in its file and returned unchanged by later loads,
 * and that unusable file contents still lead to a valid id. Tests work in a directory named after
 * the process id, which is removed before and after each of them.
 */
#include "host/device_id.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "host/desktop_host.h"

namespace {

class DeviceId : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("tavlomi-id-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path file() const { return host::DesktopHost::deviceIdFile(dir_); }
    std::filesystem::path dir_;
};

TEST_F(DeviceId, IsMadeOnceAsThirtyTwoHexDigitsAndKept) {
    const auto first = host::loadOrCreateDeviceId(file());
    ASSERT_TRUE(first);
    EXPECT_TRUE(host::isDeviceId(*first)) << *first;
    EXPECT_EQ(host::loadOrCreateDeviceId(file()), first);
    std::ifstream in(file());
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, *first);
}

TEST_F(DeviceId, AFileWithoutAnIdGetsANewOne) {
    for (const char* content :
         {"", "1234567890", "0123456789ABCDEF0123456789ABCDEF", "zz3456789abcdef0123456789abcdef0"}) {
        // SetUp removed the directory, and opening a stream does not create one.
        std::filesystem::create_directories(dir_);
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the load. Opening it also truncates the id left by the previous round.
        std::ofstream(file()) << content;
        const auto id = host::loadOrCreateDeviceId(file());
        ASSERT_TRUE(id);
        EXPECT_TRUE(host::isDeviceId(*id));
        EXPECT_EQ(host::loadOrCreateDeviceId(file()), id) << content;
    }
}

TEST_F(DeviceId, NewIdsAreRandom) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) ids.insert(host::newDeviceId().value());
    // A set drops duplicates, so a single repeated id would lower the count.
    EXPECT_EQ(ids.size(), 50u);
}

}  // namespace
