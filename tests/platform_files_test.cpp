// The game's file reading and writing: only a regular file is read, never past a
// limit and never blocking; the one writer replaces only what is the player's file;
// one copy of the game per save folder.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/FileRead.h"
#include "platform/FolderLock.h"
#include "support/Fixtures.h"

namespace {
using Outcome = FileRead::Outcome;

// A Unix socket bound at `path`: a file no open() can read.
void makeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}
}  // namespace

// The player's own files are read only where they stand: a link, even to a file,
// is refused (and named), never read through.
TEST(FileRead, OnlyARegularFileIsReadAndNeverPastTheLimit) {
    const std::string dir = makeTempDir();
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        Outcome outcome;
        std::string bytes;
        bool cut;
        Outcome asPlayers;  // read with readPlayerFile
    };
    const Case cases[] = {
        {"nothing there", [](const std::string&) {}, Outcome::MISSING, "", false, Outcome::MISSING},
        {"a link to nothing", [](const std::string& p) { ASSERT_EQ(::symlink("/no/such/file", p.c_str()), 0); },
         Outcome::MISSING, "", false, Outcome::UNREADABLE},
        {"a small file", [](const std::string& p) { writeFileBytes(p, "abc"); }, Outcome::READ, "abc", false,
         Outcome::READ},
        {"the limit exactly", [](const std::string& p) { writeFileBytes(p, "12345678"); }, Outcome::READ, "12345678",
         false, Outcome::READ},
        {"past the limit", [](const std::string& p) { writeFileBytes(p, "123456789abc"); }, Outcome::READ, "12345678",
         true, Outcome::READ},
        {"a link to a file",
         [](const std::string& p) {
             writeFileBytes(p + ".real", "xyz");
             ASSERT_EQ(::symlink((p + ".real").c_str(), p.c_str()), 0);
         },
         Outcome::READ, "xyz", false, Outcome::UNREADABLE},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, Outcome::UNREADABLE, "", false,
         Outcome::UNREADABLE},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, Outcome::UNREADABLE, "",
         false, Outcome::UNREADABLE},
        {"a link to a device that never ends",
         [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }, Outcome::UNREADABLE, "", false,
         Outcome::UNREADABLE},
        {"a socket", makeSocket, Outcome::UNREADABLE, "", false, Outcome::UNREADABLE},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = dir + "/f" + std::to_string(n++);
        c.make(path);
        const FileRead read = readFileUpTo(path, 8);
        EXPECT_EQ(read.outcome, c.outcome) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.cut, c.cut) << c.name;
        EXPECT_EQ(read.why.empty(), c.outcome != Outcome::UNREADABLE) << c.name << ": " << read.why;
        const FileRead players = readPlayerFile(path, 8);
        EXPECT_EQ(players.outcome, c.asPlayers) << c.name;
        const bool link = std::filesystem::is_symlink(std::filesystem::symlink_status(path));
        EXPECT_EQ(players.why.find("a link") != std::string::npos, link) << c.name << ": " << players.why;
    }
}

// What stands where the file goes: a file is replaced; anything else (a link
// too, which a plain file in its place would part from its target) is the
// player's and stays.
TEST(AtomicFile, ReplacesOnlyAFile) {
    const std::string dir = makeTempDir();
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        bool written;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, true},
        {"a file", [](const std::string& p) { writeFileBytes(p, "old"); }, true},
        {"a link",
         [](const std::string& p) {
             writeFileBytes(p + ".real", "keep");
             ASSERT_EQ(::symlink((p + ".real").c_str(), p.c_str()), 0);
         },
         false},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false},
        {"a socket", makeSocket, false},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = dir + "/f" + std::to_string(n++);
        c.make(path);
        const auto before = std::filesystem::symlink_status(path).type();
        const std::string why = writeFileAtomically(path, "new", 3);
        EXPECT_EQ(why.empty(), c.written) << c.name << ": " << why;
        if (c.written) {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << c.name;
            EXPECT_EQ(readFileBytes(path), "new") << c.name;
        } else {
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.name;
        }
        if (std::filesystem::exists(path + ".real")) {
            EXPECT_EQ(readFileBytes(path + ".real"), "keep") << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp"))) << c.name;
    }
}

// One holder at a time, let go with its holder; a lock file deleted under its
// holder still keeps a second copy out, and one that cannot be a lock file
// (named in why) keeps the game out rather than letting two copies run.
TEST(FolderLock, OneHolderAtATime) {
    const std::string dir = makeTempDir();
    {
        FolderLock first;
        ASSERT_EQ(first.take(dir), FolderLock::Outcome::TAKEN);
        FolderLock second;
        EXPECT_EQ(second.take(dir), FolderLock::Outcome::HELD_ELSEWHERE);
        ASSERT_TRUE(std::filesystem::remove(dir + "/" + FolderLock::FILE_NAME));
        FolderLock third;
        EXPECT_EQ(third.take(dir), FolderLock::Outcome::HELD_ELSEWHERE) << "the lock file was deleted";
    }
    FolderLock after;
    EXPECT_EQ(after.take(dir), FolderLock::Outcome::TAKEN) << "the first holder is gone";

    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to nothing", [](const std::string& p) { ASSERT_EQ(::symlink("/no/such/lock", p.c_str()), 0); }},
        {"a link to /dev/null", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        const std::string other = makeTempDir();
        c.make(other + "/" + FolderLock::FILE_NAME);
        FolderLock refused;
        EXPECT_EQ(refused.take(other), FolderLock::Outcome::UNAVAILABLE) << c.name;
        EXPECT_NE(refused.why().find(FolderLock::FILE_NAME), std::string::npos) << c.name << ": " << refused.why();
        FolderLock next;
        EXPECT_EQ(next.take(other), FolderLock::Outcome::UNAVAILABLE) << c.name << ": a refusal holds nothing";
    }
}
