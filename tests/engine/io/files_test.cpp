/*
 * Runs the file layer against a real temporary tree with two search directories and one writable
 * directory. The fixture rebuilds that tree for each test, so tests may change it freely. Lookups
 * are checked for order and for names that escape the tree, writes for atomic replacement,
 * including by a child process that is killed while writing.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using io_test::TempDir;
using io_test::writeText;

std::string asText(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

class FilesTest : public ::testing::Test {
  protected:
    // Both search directories hold shared.png with different text, so the content read tells which
    // directory won. The file outside.txt lies beside them, within reach of a "../" name.
    FilesTest() : files({dir / "first", dir / "second"}, dir / "data") {
        writeText(dir / "first/shared.png", "first");
        writeText(dir / "second/shared.png", "second");
        writeText(dir / "second/only_second.png", "only second");
        writeText(dir / "second/sub/nested.plist", "nested");
        writeText(dir / "data/saved.txt", "saved");
        writeText(dir / "outside.txt", "outside");
        fs::create_directories(dir / "first/folder.png");
    }
    // Must stay declared before files, whose initializer uses it; members are built in declaration
    // order and destroyed in reverse.
    TempDir dir;
    Files files;
};

TEST_F(FilesTest, FindsEachNameInTheFirstDirectoryThatHasIt) {
    struct Case {
        std::string name;
        std::string content;  // "<none>" when not found
    };
    const std::vector<Case> cases = {
        {"shared.png", "first"},
        {"only_second.png", "only second"},
        {"sub/nested.plist", "nested"},
        {"./sub/nested.plist", "nested"},
        {"saved.txt", "saved"},                       // the writable directory comes last
        {(dir / "outside.txt").string(), "outside"},  // absolute: as is
        {"folder.png", "<none>"},                     // a directory is not a file
        {"absent.png", "<none>"},
        {"", "<none>"},
        {"../outside.txt", "<none>"},
        {"sub/../../outside.txt", "<none>"},
    };
    for (const auto& c : cases) {
        // The three lookups must agree on every name, so one table serves them all.
        EXPECT_EQ(asText(files.read(c.name)), c.content) << c.name;
        EXPECT_EQ(files.exists(c.name), c.content != "<none>") << c.name;
        EXPECT_EQ(files.fullPath(c.name).has_value(), c.content != "<none>") << c.name;
    }
}

TEST_F(FilesTest, RecordsNamesAskedForAndNotFoundButNotMereQuestions) {
    EXPECT_FALSE(files.fullPath("a.png"));
    EXPECT_FALSE(files.read("b.png"));
    EXPECT_FALSE(files.read("b.png"));
    EXPECT_FALSE(files.exists("c.png"));
    EXPECT_TRUE(files.read("shared.png"));
    // The second request for b.png adds nothing because the names form a set, and c.png is left
    // out because exists() does not record.
    EXPECT_EQ(files.missing(), (std::set<std::string>{"a.png", "b.png"}));
}

TEST_F(FilesTest, WritablePathStaysInsideTheWritableDirectory) {
    fs::create_directories(dir / "data");
    // Makes data/link/shared.png look as if it were inside the writable directory although it
    // resolves into first.
    fs::create_directory_symlink(dir / "first", dir / "data/link");
    struct Case {
        std::string name;
        bool allowed;
    };
    // The absolute path is refused even though it points inside the directory, and "a/.." because
    // it reduces to the directory itself.
    const std::vector<Case> cases = {
        {"settings.db", true},
        {"pictures/me.png", true},
        {"./x", true},
        {"", false},
        {".", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {(dir / "data/x").string(), false},
        {"link/shared.png", false},  // leaves through a symbolic link
    };
    for (const auto& c : cases) {
        const auto path = files.writablePath(c.name);
        EXPECT_EQ(path.has_value(), c.allowed) << c.name;
        if (path) {
            // Path comparison goes element by element, so "./x" must come back as data/./x, not
            // normalized.
            EXPECT_EQ(*path, dir / "data" / c.name);
        }
    }
}

TEST_F(FilesTest, WriteAtomicallyReplacesTheFileAndLeavesNothingElse) {
    const fs::path target = dir / "data/saved.txt";
    const std::vector<uint8_t> bytes = {'n', 'e', 'w', 0, 255};
    ASSERT_TRUE(Files::writeAtomically(target, bytes));
    EXPECT_EQ(readFile(target), bytes);
    // The fixture puts only saved.txt here, so a count of 1 shows that no temporary file stayed
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator()), 1);

    EXPECT_FALSE(Files::writeAtomically(dir / "no/such/dir/file", bytes));
    EXPECT_FALSE(fs::exists(dir / "no"));
}

// A writer killed at any moment leaves the old content or the new one, never a mix or a stub.
TEST_F(FilesTest, WriteAtomicallySurvivesAKillAtAnyMoment) {
    const fs::path target = dir / "data/big.bin";
    // The two contents differ in both length and letter, so a truncated or mixed file equals
    // neither.
    const std::vector<uint8_t> a(1 << 20, 'a');
    const std::vector<uint8_t> b(1 << 19, 'b');
    // Gives the file valid content before the first round, in case the kill comes before the child
    // finishes any write.
    ASSERT_TRUE(Files::writeAtomically(target, a));
    std::mt19937 random(7);
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The child never leaves this loop, so it cannot run the rest of the test or the
            // fixture's cleanup.
            for (int i = 0;; ++i) Files::writeAtomically(target, i % 2 == 0 ? b : a);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(1000, 30000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been reaped by now, so the file can no longer change. A missing file reads
        // as nullopt and fails the check below.
        const auto content = readFile(target);
        ASSERT_TRUE(content == a || content == b)
            << "round " << round << ": " << (content ? content->size() : 0);
    }
}

TEST_F(FilesTest, EnsureWritableDirCreatesItOrSaysWhy) {
    Files nested({}, dir / "deep/er/data");
    // The result is an error text, so nullopt means success.
    EXPECT_EQ(nested.ensureWritableDir(), std::nullopt);
    EXPECT_TRUE(fs::is_directory(dir / "deep/er/data"));
    EXPECT_TRUE(fs::is_empty(dir / "deep/er/data"));

    // A regular file stands where a parent directory is needed, so creation has to fail.
    Files underFile({}, dir / "outside.txt/data");
    const auto error = underFile.ensureWritableDir();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find((dir / "outside.txt/data").string()), std::string::npos) << *error;
}

}  // namespace
}  // namespace engine
