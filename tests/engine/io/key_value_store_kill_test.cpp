// A writer killed at random moments must leave exactly one committed state behind.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <random>

#include "engine/io/key_value_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

constexpr int kKeysPerCommit = 20;

// Each commit moves every key to the next generation together; "odd" says whether the generation is odd.
// After each commit returns, the generation goes down the pipe.
[[noreturn]] void writeGenerations(const std::filesystem::path& path, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    KeyValueStore store(path);
    int64_t generation = std::stoll(store.get("generation").value_or("0"));
    for (;;) {
        ++generation;
        const std::string value = std::to_string(generation);
        for (int k = 0; k < kKeysPerCommit; ++k) {
            store.set("key" + std::to_string(k), value + std::string(static_cast<size_t>(k) * 10, '.'));
        }
        store.set("odd", generation % 2 == 1 ? "yes" : "no");
        store.set("generation", value);
        if (!store.commit()) ::_exit(3);
        if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(4);
    }
}

int64_t readReport(int fd) {
    int64_t generation = -1;
    return ::read(fd, &generation, sizeof generation) == sizeof generation ? generation : -1;
}

TEST(KeyValueStoreKill, ReopenedStoreHoldsOneCommittedStateNoEarlierThanTheLastReported) {
    io_test::TempDir dir;
    const auto path = dir / "settings.db";
    std::mt19937 random(12345);
    int64_t lastReported = 0;
    for (int round = 0; round < 16; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeGenerations(path, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        const int reportsBeforeKill = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < reportsBeforeKill; ++i) {
            const int64_t report = readReport(pipeFds[0]);
            ASSERT_GT(report, lastReported) << "the writer stopped early";
            lastReported = report;
        }
        // Lands the kill somewhere inside a later commit, or between two.
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 2000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited with " << WEXITSTATUS(status);
        for (int64_t report = 0; (report = readReport(pipeFds[0])) > 0;) lastReported = report;
        ::close(pipeFds[0]);

        KeyValueStore store(path);
        EXPECT_EQ(store.takeOpenWarning(), std::nullopt);
        const int64_t generation = std::stoll(store.get("generation").value_or("0"));
        // A commit that returned is durable; at most the one in flight may also have landed.
        ASSERT_GE(generation, lastReported) << "round " << round;
        ASSERT_LE(generation, lastReported + 1) << "round " << round;
        const std::string value = std::to_string(generation);
        for (int k = 0; k < kKeysPerCommit; ++k) {
            ASSERT_EQ(store.get("key" + std::to_string(k)),
                      value + std::string(static_cast<size_t>(k) * 10, '.'))
                << "round " << round;
        }
        EXPECT_EQ(store.get("odd"), generation % 2 == 1 ? "yes" : "no") << "round " << round;
        lastReported = generation;
    }
}

}  // namespace
}  // namespace engine
