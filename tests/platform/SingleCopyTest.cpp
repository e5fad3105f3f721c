/*
 * Checks how a running copy keeps later ones out and receives the files they were started with:
 * through a lock file with a note, a socket in a private folder, and the hand-over between the two
 * copies. The tests work on real files, permissions, sockets and the process environment. The
 * runtime folder comes from an environment variable, so a RuntimeFolder has to stay alive for as
 * long as its value is needed.
 */
#include <cstdlib>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/desktop/SingleCopy.h"
#include "platform/desktop/SingleCopySocket.h"
#include "support/TemporaryFolder.h"

using std::filesystem::perms;

namespace {

/// The runtime folder that the socket goes into, for one test.
struct RuntimeFolder {
    // The old value is copied into a string before setenv, because the pointer from getenv may no
    // longer hold once the environment changes. An unset variable is kept as nullopt, so that the
    // destructor unsets it again instead of leaving it empty.
    explicit RuntimeFolder(const Path& folder) {
        const char* before = std::getenv("XDG_RUNTIME_DIR");
        saved = before ? std::optional<std::string>(before) : std::nullopt;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~RuntimeFolder() { saved ? setenv("XDG_RUNTIME_DIR", saved->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR"); }

    std::optional<std::string> saved;
};

Path MakeFolder(const Path& folder, perms mode) {
    std::filesystem::create_directories(folder);
    // Set in a step of its own, because the folder may exist already and because the mode of a new
    // one depends on the process's umask.
    std::filesystem::permissions(folder, mode);
    return folder;
}

TEST(SingleCopy, ALockFileThatNoProcessHoldsIsTakenWhateverItHolds) {
    const TemporaryFolder folder;
    const Path file = folder.path / "zubafon.lock";
    // What the file says must not decide, only whether somebody holds it: process 1 exists on a
    // Unix system, yet the file that names it is taken. With perms::none even the owner can't
    // simply open the file, so its mode has to be dealt with first.
    const std::tuple<const char*, std::string, perms> cases[] = {
        {"empty", "", perms::owner_read | perms::owner_write},
        {"garbage", "\x01\xff not a process", perms::owner_read | perms::owner_write},
        {"negative process", "-42\nzubafon\nhere\n", perms::owner_read | perms::owner_write},
        {"other host", "1\nzubafon\nelsewhere\n", perms::owner_read | perms::owner_write},
        {"unwritable", "7\n", perms::none},
        {"open to everyone", "7\n", perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
    };
    for (const auto& [what, content, mode] : cases) {
        Files::WriteSafely(file, content);
        std::filesystem::permissions(file, mode);
        SingleCopyLock lock(file);
        EXPECT_EQ(lock.TryTake("here"), SingleCopyLock::State::Held) << what;
        // The new holder replaces the whole content, so nothing longer that stood there before may
        // remain behind its process number and note.
        EXPECT_EQ(Files::Read(file), std::to_string(getpid()) + "\nhere\n") << what;
        // Whoever may open it could lock it and so keep the game from starting.
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << what;
        // Both locks live in one process, so the refusal can't rest on comparing process numbers.
        // The failed attempt must also leave the holder's note as it was, "here" and not "there".
        SingleCopyLock another(file);
        EXPECT_EQ(another.TryTake("there"), SingleCopyLock::State::HeldElsewhere) << what;
        EXPECT_EQ(another.HoldersNote(), "here") << what;
    }
}

TEST(SingleCopy, TheSocketGoesWhereNoOtherUserCanReach) {
    const TemporaryFolder folder;
    const uid_t user = geteuid();
    const Path open = MakeFolder(folder.path / "open", perms::owner_all | perms::group_read | perms::others_read);
    const Path own = MakeFolder(folder.path / "own", perms::owner_all);
    std::filesystem::create_directory_symlink(own, folder.path / "link");
    Files::WriteSafely(folder.path / "file", "");
    EXPECT_TRUE(SingleCopySocket::IsPrivateFolder(own, user));
    // Asks for a user who doesn't own the folder, since giving the folder itself to somebody else
    // would take special rights.
    EXPECT_FALSE(SingleCopySocket::IsPrivateFolder(own, user + 1)) << "of another user";
    // Each name fails for a reason of its own: the open folder by its group's and others' rights,
    // the link although it leads to the private folder, the file because it is no folder, and the
    // last because nothing is there.
    for (const char* name : {"open", "link", "file", "missing"}) {
        EXPECT_FALSE(SingleCopySocket::IsPrivateFolder(folder.path / name, user)) << name;
        EXPECT_FALSE(SingleCopySocket::IsUsersSocket(folder.path / name, user)) << name;
    }

    const Path data = MakeFolder(folder.path / "data", perms::owner_all);
    SingleCopySocket::Problem problem;
    {
        const RuntimeFolder runtime(own);
        const std::optional<Path> socket = SingleCopySocket::PathFor(data, problem);
        // Ends the test on nullopt, because the next lines dereference the path.
        ASSERT_TRUE(socket) << problem.Text();
        EXPECT_EQ(socket->parent_path(), own);
        EXPECT_THAT(socket->filename().string(), testing::MatchesRegex("zubafon-[0-9a-f]{32}\\.socket"));
    }
    // A runtime folder that others may enter is passed by, and the data folder's own is made private again.
    MakeFolder(data / "sockets", perms::all);
    for (const Path& runtime : {open, folder.path / "link"}) {
        const RuntimeFolder unsafe(runtime);
        EXPECT_EQ(SingleCopySocket::PathFor(data, problem), data / "sockets" / "zubafon.socket") << runtime;
        // The folder was opened to everyone before the loop, so the first pass shows that PathFor
        // closes it, and the second that a folder already private is accepted.
        EXPECT_TRUE(SingleCopySocket::IsPrivateFolder(data / "sockets", user));
    }
}

TEST(SingleCopy, APeerIsKnownByItsUser) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // Both ends belong to this process, so the peer is the test's own effective user. A descriptor
    // of -1 gives nullopt.
    EXPECT_EQ(SingleCopySocket::PeerOf(ends[0]), geteuid());
    EXPECT_EQ(SingleCopySocket::PeerOf(-1), std::nullopt);
    close(ends[0]);
    close(ends[1]);
}

/// A later start within this process: its blocking hand-over runs on a thread while the running copy's events are
/// handled here. It sees another runtime folder, and finds the socket all the same.
TEST(SingleCopy, AHandOverBringsItsFirstPathsAndCountsTheRest) {
    const TemporaryFolder folder;
    std::optional<RuntimeFolder> runtime(std::in_place, MakeFolder(folder.path / "runtime", perms::owner_all));
    SingleCopy running(folder.path / "data");
    ASSERT_EQ(running.RunOrHandOver({}), SingleCopy::Outcome::Running);
    // The emplace destroys the earlier RuntimeFolder first, which puts the original variable back,
    // and only then builds the new one. The new one therefore saves the original value and not the
    // first test folder.
    runtime.emplace(MakeFolder(folder.path / "another runtime", perms::owner_all));
    std::vector<SingleCopy::HandOver> received;
    running.OnHandedOver([&received](SingleCopy::HandOver handOver) { received.push_back(std::move(handOver)); });

    std::vector<Path> files;
    for (int i = 0; i < 3000; ++i) {
        files.push_back(folder.path / ("club" + std::to_string(i) + ".qk71"));
    }
    // Placed second, so that it falls among the paths that are sent; with it there are 3001. It
    // uses up one of the MOST_PATHS places, so the received list is one shorter, "club1" moves
    // from index 2 to index 1, and 3001 - MOST_PATHS are left out.
    files.insert(files.begin() + 1, Path("/") / std::string(5000, 'x'));
    // Empty until the hand-over is done, and atomic because the thread writes it while the loop
    // below reads it.
    std::atomic<std::optional<SingleCopy::Outcome>> outcome;
    // The thread is joined when it goes out of scope, and as it is declared after the files and
    // the outcome, it ends before they are destroyed.
    std::jthread later([&] {
        SingleCopy copy(folder.path / "data");
        outcome = copy.RunOrHandOver({.files = files});
    });
    QElapsedTimer waited;
    waited.start();
    // The running copy answers from this thread's events, so without handling them here the other
    // thread would wait in vain. The limit of 60 seconds ends the loop if no outcome comes.
    while (!outcome.load() && waited.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(outcome.load(), SingleCopy::Outcome::HandedOver);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].files.size(), SingleCopy::MOST_PATHS - 1);
    EXPECT_EQ(received[0].files[1], files[2]);
    EXPECT_THAT(received[0].tooLong, testing::ElementsAre(Path(std::string(255, 'x'))))
        << "a path too long to name a file goes as the start of its name";
    EXPECT_EQ(received[0].leftOut, files.size() - SingleCopy::MOST_PATHS);
}

}  // namespace
