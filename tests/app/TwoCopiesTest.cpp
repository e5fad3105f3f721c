#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "model/database/TeamFile.h"
#include "platform/desktop/QtText.h"
#include "platform/nrbf/Nrbf.h"
#include "support/SignalSets.h"
#include "support/SmallWorld.h"
#include "support/TemporaryFolder.h"

namespace {

/// The issue's measure is 10 s; a start that only hands over takes well under one.
constexpr int LEAVE_MILLISECONDS = 10'000;
/// A checked build takes a while to reach its menu.
constexpr int START_MILLISECONDS = 60'000;
constexpr int CONNECT_MILLISECONDS = 5000;
/// Longer than any start waited before it gave up.
constexpr unsigned long BEYOND_GIVING_UP_MILLISECONDS = 7000;

/// Starts of the real program on one set of user folders, in which the language is chosen, so that each goes on to
/// the menu.
struct TwoCopies : testing::Test {
    TwoCopies() {
        Files::WriteSafely(user.path / "CONFIG" / "zubafon" / "preferences.json",
                           R"({"activeLanguage": "EN", "savedLanguages": "EN;ES;PT-BR;"})");
        std::filesystem::create_directory(user.path / "RUNTIME");
        std::filesystem::permissions(user.path / "RUNTIME", std::filesystem::perms::owner_all);
    }

    std::unique_ptr<QProcess> Start(const QStringList& arguments = {}, const Path& workingFolder = {}) {
        return StartProgram(ZUB_PROGRAM, arguments, workingFolder);
    }

    /// Through the shell, with the program in $0, for arguments that are bytes rather than text, or a working folder
    /// that is gone.
    std::unique_ptr<QProcess> StartThroughShell(const QString& script, const QString& shell = "/bin/sh") {
        return StartProgram(shell, {"-c", script, ZUB_PROGRAM}, user.path);
    }

    std::unique_ptr<QProcess> StartProgram(const QString& name, const QStringList& arguments,
                                           const Path& workingFolder) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* kind : {"CONFIG", "CACHE"}) {
            environment.insert(QString("XDG_%1_HOME").arg(kind), ToQt((user.path / kind).string()));
        }
        environment.insert("XDG_DATA_HOME", ToQt(dataHome.string()));
        environment.insert("XDG_RUNTIME_DIR", ToQt((user.path / "RUNTIME").string()));
        for (const auto& [key, value] : faults) {
            environment.insert(key, value);
        }
        if (!faults.empty()) {
            environment.insert("LD_PRELOAD", ZUB_START_FAULTS);
        }
        for (const QString& key : without) {
            environment.remove(key);
        }
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(errors.empty() ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
        program->setStandardOutputFile(QProcess::nullDevice());
        if (!errors.empty()) {
            program->setStandardErrorFile(ToQt(errors.string()), QIODevice::Append);
        }
        if (!workingFolder.empty()) {
            program->setWorkingDirectory(ToQt(workingFolder.string()));
        }
        // A copy outlives no test, even one that dies: it would hold the test's output open, and the run would wait.
        program->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        program->start(name, arguments);
        EXPECT_TRUE(program->waitForStarted());
        return program;
    }

    /// Starts the copy that holds the folder and waits until it does: it writes its process into the lock file once
    /// it has the lock, and then listens.
    std::unique_ptr<QProcess> StartFirst() {
        std::unique_ptr<QProcess> first = Start();
        EXPECT_TRUE(WaitFor([&] { return HoldsTheFolder(*first); })) << "the first copy does not hold the folder";
        return first;
    }

    bool HoldsTheFolder(const QProcess& copy) const {
        const std::optional<std::string> holder = Files::Read(lockFile());
        return holder == std::to_string(copy.processId()) + "\n" + Socket().string() + "\n" && !Socket().empty();
    }

    /// The first byte that the running copy greets a start with: 'r' while it takes files, 'e' while it ends.
    char Greeting() const {
        QLocalSocket socket;
        socket.connectToServer(ToQt(Socket().string()));
        char greeting = 0;
        if (socket.waitForConnected(CONNECT_MILLISECONDS) && socket.waitForReadyRead(CONNECT_MILLISECONDS)) {
            socket.getChar(&greeting);
        }
        return greeting;
    }

    /// A team file of a few clubs in the user's folder.
    std::string WriteTeamFile(const Path& file) const {
        std::string teamFile = TeamFile::Write(SmallWorld({"ITA"}, 2));
        Files::WriteSafely(file, teamFile);
        return teamFile;
    }

    /// The running copy has a copy of this team file, waiting to be offered.
    bool HasReceived(const std::string& teamFile) const {
        return std::ranges::count(ReceivedFiles(".data"), std::optional(teamFile),
                                  [](const Path& copy) { return Files::Read(copy); }) > 0;
    }

    std::vector<Path> ReceivedFiles(std::string_view extension) const {
        return Files::List(AppFolders::CacheOf(cacheHome / "zubafon", dataHome / "zubafon") / "received", extension);
    }

    bool ClubsSaved() const { return ClubsSavedIn(dataHome); }
    static bool ClubsSavedIn(const Path& home) { return Files::Exists(home / "zubafon" / "Database" / "Teams.data"); }

    /// What the program wrote to its log.
    bool Logged(const std::string& text) const {
        return Files::Read(errors).value_or("").find(text) != std::string::npos;
    }

    /// The running copy's socket, in the user's runtime folder.
    Path Socket() const {
        for (const auto& entry : std::filesystem::directory_iterator(user.path / "RUNTIME")) {
            if (entry.is_socket()) {
                return entry.path();
            }
        }
        return {};
    }

    /// The status of each thread of a running copy.
    static std::vector<std::string> ThreadStatuses(const QProcess& copy) {
        std::vector<std::string> statuses;
        const Path threads = Path("/proc") / std::to_string(copy.processId()) / "task";
        for (const auto& thread : std::filesystem::directory_iterator(threads)) {
            statuses.push_back(ReadStatus(thread.path() / "status"));
        }
        return statuses;
    }

    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = START_MILLISECONDS) {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            if (waited.elapsed() > milliseconds) {
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }

    static void ExpectToLeaveAtOnce(QProcess& later) {
        EXPECT_TRUE(later.waitForFinished(LEAVE_MILLISECONDS));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
    }

    static void End(QProcess& program) {
        program.kill();
        program.waitForFinished();
    }

    /// A start that cannot run shows its window until the player has read it, and runs nothing meanwhile.
    void ExpectRefusal(QProcess& start) const {
        EXPECT_TRUE(WaitFor([&] { return start.state() == QProcess::Running; }));
        QThread::msleep(BEYOND_GIVING_UP_MILLISECONDS);
        EXPECT_EQ(start.state(), QProcess::Running) << "its window is shown until it is read";
        EXPECT_FALSE(ClubsSaved()) << "it ran";
        End(start);
    }

    Path lockFile() const { return dataHome / "zubafon" / "zubafon.lock"; }

    TemporaryFolder user;
    Path dataHome = user.path / "DATA";
    std::map<QString, QString> faults;  ///< Put under the program, by the variables of faults/StartFaults.cpp.
    QStringList without;                ///< Variables of the environment that the program does not get.
    Path errors;                        ///< Where the program's log goes, when not to the test's.
    /// Under which the copy of the data folder keeps what it was handed, until the player has answered for it.
    Path cacheHome = user.path / "CACHE";
};

TEST_F(TwoCopies, ACopyThatTheSystemEndsSavesItsClubsAsAQuitDoes) {
    const std::unique_ptr<QProcess> first = StartFirst();
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(START_MILLISECONDS));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    const std::optional<std::string> content = Files::Read(user.path / "DATA" / "zubafon" / "Database" / "Teams.data");
    ASSERT_TRUE(content);
    std::string_view bytes = *content;
    EXPECT_FALSE(TeamFile::Read(Nrbf::Read<std::string>(bytes)).AllTeams.empty());
}

TEST_F(TwoCopies, ALaterStartHandsItsTeamFileToTheRunningCopyAndLeaves) {
    const std::unique_ptr<QProcess> first = StartFirst();
    const std::unique_ptr<QProcess> withoutFiles = Start();
    ExpectToLeaveAtOnce(*withoutFiles);

    const std::string teamFile = TeamFile::Write(SmallWorld({"ITA"}, 2));
    Files::WriteSafely(user.path / "Italia.qk71", teamFile);
    // Thousands of paths at once go over as a bounded message, the first of them in full; one too long for any file
    // goes as its name.
    QStringList arguments{ToQt((user.path / std::string(5000, 'x') / "long.qk71").string()), "Italia.qk71"};
    for (int i = 0; i < 3000; ++i) {
        arguments.push_back(QString("missing%1.qk71").arg(i));
    }
    const std::unique_ptr<QProcess> withFile = Start(arguments, user.path);
    ExpectToLeaveAtOnce(*withFile);

    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";
    EXPECT_EQ(first->state(), QProcess::Running);
    End(*first);
}

TEST_F(TwoCopies, TheLockOfAKilledCopyIsTakenOver) {
    End(*StartFirst());
    ASSERT_TRUE(Files::Exists(lockFile()));
    ASSERT_TRUE(Files::Exists(Socket())) << "a killed copy leaves its socket file";

    const std::unique_ptr<QProcess> successor = Start();
    EXPECT_TRUE(WaitFor([&] { return HoldsTheFolder(*successor); })) << "the lock was not taken over";
    const std::unique_ptr<QProcess> later = Start();
    ExpectToLeaveAtOnce(*later);
    EXPECT_EQ(successor->state(), QProcess::Running);
    End(*successor);
}

/// Connections that are held open, more than the running copy has descriptors, neither close its socket nor keep a
/// later start out.
TEST_F(TwoCopies, HeldConnectionsDoNotShutOutALaterStart) {
    constexpr rlim_t FEW_DESCRIPTORS = 256;
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit few = before;
    few.rlim_cur = std::min(before.rlim_cur, FEW_DESCRIPTORS);
    setrlimit(RLIMIT_NOFILE, &few);
    const std::unique_ptr<QProcess> first = StartFirst();
    setrlimit(RLIMIT_NOFILE, &before);

    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string socket = Socket().string();
    ASSERT_LT(socket.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socket.c_str(), socket.size() + 1);
    std::vector<int> held;
    for (rlim_t i = 0; i < 2 * FEW_DESCRIPTORS; ++i) {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << i;
        // The copy may let a connection go that it has no room for; a write to it fails, and must not end the test.
        const ssize_t sent = ::send(descriptor, "\0\0", 2, MSG_NOSIGNAL);
        ASSERT_TRUE(sent == 2 || errno == EPIPE || errno == ECONNRESET) << "half a message: " << std::strerror(errno);
        held.push_back(descriptor);
    }

    const std::string teamFile = TeamFile::Write(SmallWorld({"ITA"}, 2));
    Files::WriteSafely(user.path / "Italia.qk71", teamFile);
    const std::unique_ptr<QProcess> later = Start({"Italia.qk71"}, user.path);
    ExpectToLeaveAtOnce(*later);
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";
    EXPECT_EQ(first->state(), QProcess::Running);
    for (const int descriptor : held) {
        ::close(descriptor);
    }
    End(*first);
}

/// A copy that ends slowly, as with a large database, tells later starts so; they wait, however long, and then run
/// with their files.
TEST_F(TwoCopies, ALaterStartWaitsForACopyThatIsEndingAndThenRunsWithItsFile) {
    const Path hold = user.path / "hold flushes";
    // Qt's drawing leaves memory behind when an end is held this long, which is not the game's to free.
    faults = {{"ZUB_FAULT_HOLD_FLUSHES", ToQt(hold.string())}, {"ASAN_OPTIONS", "detect_leaks=0"}};
    const std::unique_ptr<QProcess> first = StartFirst();
    ASSERT_TRUE(WaitFor([&] { return ClubsSaved(); }));
    Files::WriteSafely(hold, "");
    first->terminate();
    ASSERT_TRUE(WaitFor([&] { return Greeting() == 'e'; })) << "the ending copy does not say so";

    faults.clear();
    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    const std::unique_ptr<QProcess> later = Start({"Italia.qk71"}, user.path);
    QThread::msleep(BEYOND_GIVING_UP_MILLISECONDS);
    EXPECT_EQ(later->state(), QProcess::Running) << "the later start gave up";
    EXPECT_EQ(first->state(), QProcess::Running) << "the end was not held";

    std::filesystem::remove(hold);
    ASSERT_TRUE(first->waitForFinished(START_MILLISECONDS));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return HoldsTheFolder(*later); })) << "the later start did not run";
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "its file was dropped";
    End(*later);
}

/// A copy that is stopped answers nothing; a later start waits for it and says so, and hands its file over when the
/// copy goes on.
TEST_F(TwoCopies, ALaterStartWaitsForAStoppedCopyAndHandsItsFileOverWhenItGoesOn) {
    const std::unique_ptr<QProcess> first = StartFirst();
    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    ::kill(pid_t(first->processId()), SIGSTOP);
    const std::unique_ptr<QProcess> later = Start({"Italia.qk71"}, user.path);
    QThread::msleep(BEYOND_GIVING_UP_MILLISECONDS);
    EXPECT_EQ(later->state(), QProcess::Running) << "the later start gave up";
    EXPECT_THAT(ReceivedFiles(".data"), testing::IsEmpty());

    ::kill(pid_t(first->processId()), SIGCONT);
    ExpectToLeaveAtOnce(*later);
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";
    End(*first);
}

/// Names as the system gives them: bytes that are no UTF-8 reach the running copy as they are, and a start whose
/// working folder is gone hands over what it has instead of failing.
TEST_F(TwoCopies, APathIsHandedOverAsTheSystemGivesIt) {
    const std::unique_ptr<QProcess> first = StartFirst();
    const std::string teamFile = WriteTeamFile(user.path / "Ital\xff\xfe.qk71");
    const std::unique_ptr<QProcess> notText = StartThroughShell(R"sh(exec "$0" "$(printf 'Ital\377\376.qk71')")sh");
    ExpectToLeaveAtOnce(*notText);
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";

    std::filesystem::create_directory(user.path / "gone");
    const std::unique_ptr<QProcess> noFolder =
        StartThroughShell(R"sh(cd gone && rmdir ../gone && exec "$0" Italia.qk71)sh");
    ExpectToLeaveAtOnce(*noFolder);
    EXPECT_EQ(first->state(), QProcess::Running);
    End(*first);
}

/// With a data folder whose path is too long for a socket's address and no runtime folder, the running copy listens in
/// a short folder of its own, and a later start finds it.
TEST_F(TwoCopies, ADataFolderOfALongPathStillTakesHandOvers) {
    dataHome = user.path / std::string(150, 'd');
    without = {"XDG_RUNTIME_DIR"};
    const std::unique_ptr<QProcess> first = Start();
    Path socket;
    ASSERT_TRUE(WaitFor([&] {
        const std::string note = Files::Read(lockFile()).value_or("");
        socket = note.substr(std::min(note.find('\n') + 1, note.size()));
        socket = socket.string().substr(0, socket.string().find('\n'));
        return note.starts_with(std::to_string(first->processId()) + "\n") && Files::Exists(socket);
    }));
    EXPECT_EQ(std::filesystem::status(socket.parent_path()).permissions(), std::filesystem::perms::owner_all);

    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    const std::unique_ptr<QProcess> later = Start({"Italia.qk71"}, user.path);
    ExpectToLeaveAtOnce(*later);
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(START_MILLISECONDS));
    EXPECT_FALSE(Files::Exists(socket.parent_path())) << "the folder of the socket is left behind";
    EXPECT_FALSE(Files::Exists(dataHome / "zubafon" / "sockets")) << "a folder made where no socket fits";
}

/// What is handed over is checked as it was opened: a named pipe is turned away at once, and a file larger than any
/// team file before it is copied. A copy that a dead mount holds keeps neither the files after it, nor the window, nor
/// the end; a finished copy that the end left unanswered waits at the next start, which clears what the stuck copy and
/// a stopped share left.
TEST_F(TwoCopies, HandedOverFilesAreCheckedAsOpenedAndAStuckCopyHoldsNothing) {
    // A copy let go at the end still holds what it read into.
    faults = {{"ZUB_FAULT_STUCK_READS", "stuck.qk71"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
    const std::unique_ptr<QProcess> first = StartFirst();
    ASSERT_EQ(mkfifo((user.path / "x.qk71").c_str(), 0600), 0);
    Files::WriteSafely(user.path / "huge.data", "");
    std::filesystem::resize_file(user.path / "huge.data", std::uintmax_t{10} << 30);
    std::filesystem::create_symlink(user.path / "huge.data", user.path / "huge.qk71");
    WriteTeamFile(user.path / "stuck.qk71");
    const std::unique_ptr<QProcess> stuck = Start({"stuck.qk71", "x.qk71", "huge.qk71"}, user.path);
    ExpectToLeaveAtOnce(*stuck);
    ASSERT_TRUE(WaitFor([&] { return ReceivedFiles(".temp").size() == 1; })) << "the stuck copy did not begin";
    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    ExpectToLeaveAtOnce(*Start({"Italia.qk71"}, user.path));
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the stuck copy held the next file";
    EXPECT_EQ(Files::Size(ReceivedFiles(".temp").at(0)), 0U);
    first->terminate();
    EXPECT_TRUE(first->waitForFinished(LEAVE_MILLISECONDS)) << "the end waited for the copy";
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(ReceivedFiles(".name").size(), 2U) << "the stuck copy and the unanswered one are not both kept";

    const Path data = dataHome / "zubafon";
    Files::WriteSafely(data / "Our league.qk71.temp", "{\"fileName\": \"Our le");
    Files::WriteSafely(data / "notes.temp", "not the game's");
    faults.clear();
    const std::unique_ptr<QProcess> next = StartFirst();
    EXPECT_TRUE(WaitFor([&] {
        return ReceivedFiles(".temp").empty() && ReceivedFiles(".name").size() == 1 &&
               !Files::Exists(data / "Our league.qk71.temp");
    })) << "the temporary files were left";
    EXPECT_TRUE(Files::Exists(data / "notes.temp"));
    EXPECT_TRUE(HasReceived(teamFile)) << "the file that was not answered is gone";
    End(*next);
}

/// Where the folder keeps no locks, a start that reaches the running copy hands over to it; one that reaches no copy
/// cannot know whether one runs, and does not run, and says why.
TEST_F(TwoCopies, AFolderWithoutLocksIsNotUsedWhenNoCopyCanBeKnown) {
    const std::unique_ptr<QProcess> first = StartFirst();
    faults = {{"ZUB_FAULT_NO_LOCKS", "1"}};
    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    ExpectToLeaveAtOnce(*Start({"Italia.qk71"}, user.path));
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";
    End(*first);

    // What the killed copy left, its note and its socket file, tells nothing.
    std::filesystem::remove(dataHome / "zubafon" / "Database" / "Teams.data");
    errors = user.path / "log";
    const std::unique_ptr<QProcess> start = Start();
    EXPECT_TRUE(WaitFor([&] { return Logged("the file system keeps no locks"); })) << "it does not say why";
    ExpectRefusal(*start);
}

/// A folder whose lock cannot be made, as behind a link to nowhere or at a top that takes no file above folders that
/// do, is never run in: a second copy could not be kept out.
TEST_F(TwoCopies, ALockThatCannotBeMadeKeepsTheGameFromRunning) {
    std::filesystem::create_directories(lockFile().parent_path());
    std::filesystem::create_symlink(user.path / "nowhere", lockFile());
    ExpectRefusal(*Start());
}

/// Requests that arrive together are one, whatever their kinds, and the game ends in good order; while the end is under
/// way, a kind not taken yet is still the same request, and one taken already ends the game at once.
TEST_F(TwoCopies, EndRequestsSentTogetherAreOneAndALaterOneEndsTheGameAtOnce) {
    const std::unique_ptr<QProcess> first = StartFirst();
    for (const std::string& thread : ThreadStatuses(*first)) {
        EXPECT_EQ(EndRequestsIn(thread, "SigBlk"), END_REQUESTS) << "a thread does not hold them";
    }
    // A stopped process takes them the moment it goes on, all three kinds at once, whatever thread each would reach.
    ::kill(pid_t(first->processId()), SIGSTOP);
    ASSERT_TRUE(WaitFor([&] {
        return std::ranges::all_of(ThreadStatuses(*first), [](const std::string& thread) {
            return thread.find("\nState:\tT") != std::string::npos;
        });
    }));
    for (const int request : {SIGTERM, SIGHUP, SIGINT}) {
        ::kill(pid_t(first->processId()), request);
    }
    ::kill(pid_t(first->processId()), SIGCONT);
    ASSERT_TRUE(first->waitForFinished(START_MILLISECONDS));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);

    const Path hold = user.path / "hold flushes";
    faults = {{"ZUB_FAULT_HOLD_FLUSHES", ToQt(hold.string())}};
    const std::unique_ptr<QProcess> second = StartFirst();
    ASSERT_TRUE(WaitFor([&] { return ClubsSaved(); }));
    Files::WriteSafely(hold, "");
    second->terminate();
    ASSERT_TRUE(WaitFor([&] { return Greeting() == 'e'; }));
    // Kinds not taken yet are the same request, as a logout sends SIGHUP right after SIGTERM; SIGTERM again is not.
    for (const int request : {SIGHUP, SIGINT, SIGTERM}) {
        ::kill(pid_t(second->processId()), request);
    }
    EXPECT_TRUE(second->waitForFinished(LEAVE_MILLISECONDS)) << "the end went on";
    EXPECT_EQ(second->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(second->exitCode(), SIGTERM) << "ended by another kind of request";
    std::filesystem::remove(hold);
}

/// Copies on two data folders share the user's cache folder, yet each keeps its own files there: the start of one
/// clears none of what the other offers.
TEST_F(TwoCopies, CopiesOnTwoDataFoldersKeepTheirOwnCacheFiles) {
    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    const std::unique_ptr<QProcess> first = Start({"Italia.qk71"}, user.path);
    ASSERT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the file is not offered";

    const Path firstHome = std::exchange(dataHome, user.path / "OTHER DATA");
    const std::unique_ptr<QProcess> second = Start();
    EXPECT_TRUE(WaitFor([&] { return ClubsSaved(); })) << "the copy on the other data folder did not start";
    EXPECT_EQ(second->state(), QProcess::Running);
    dataHome = firstHome;
    EXPECT_TRUE(HasReceived(teamFile)) << "the other copy cleared this one's file";
    End(*second);
    End(*first);
}

/// A home folder whose name is no UTF-8 is the one the system means: the game keeps its data there, listens in it when
/// there is no runtime folder, and takes the files that a later start hands over.
TEST_F(TwoCopies, AHomeFolderWhoseNameIsNoTextHoldsTheGame) {
    const Path home = user.path / "h\xff\xfe";
    Files::WriteSafely(home / ".config" / "zubafon" / "preferences.json",
                       R"({"activeLanguage": "EN", "savedLanguages": "EN;ES;PT-BR;"})");
    without = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};
    dataHome = home / ".local" / "share";
    const QString inHome = R"sh(HOME="$PWD/$(printf 'h\377\376')" exec "$0" "$@")sh";
    const std::unique_ptr<QProcess> first = StartThroughShell(inHome);
    ASSERT_TRUE(WaitFor([&] { return ClubsSaved(); })) << "the data folder is not the home folder's";
    ASSERT_TRUE(WaitFor([&] { return Files::Exists(dataHome / "zubafon" / "sockets" / "zubafon.socket"); }));

    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    ExpectToLeaveAtOnce(*StartThroughShell(inHome + " Italia.qk71"));
    cacheHome = home / ".cache";
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";
    End(*first);
}

/// Where the disk of the driver's shader cache has no room, the game turns that cache off for its run, unless the user
/// has said whether it is on.
TEST_F(TwoCopies, AFullDiskTurnsTheShaderCacheOffUnlessTheUserChose) {
    errors = user.path / "log";
    std::filesystem::create_directories(user.path / "CACHE");
    faults = {{"ZUB_FAULT_FULL_DISK", ToQt((user.path / "CACHE").string())}};
    without = {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"};
    const std::unique_ptr<QProcess> full = StartFirst();
    EXPECT_TRUE(WaitFor([&] { return Logged("shader cache is off"); }));
    EXPECT_TRUE(WaitFor([&] { return ClubsSaved(); })) << "the game did not go on";
    End(*full);

    std::filesystem::remove(errors);
    faults.emplace("MESA_SHADER_CACHE_DISABLE", "false");
    without.removeAll("MESA_SHADER_CACHE_DISABLE");
    const std::unique_ptr<QProcess> chosen = StartFirst();
    ASSERT_TRUE(WaitFor([&] { return Greeting() == 'r'; }));
    EXPECT_FALSE(Logged("shader cache")) << "the user's choice was overruled";
    End(*chosen);
}

/// Paths into the start's own view of the system are resolved by the start: a descriptor that its shell opened names
/// the start's file, not one of the running copy, also behind a link, and a pipe is no file to hand over.
TEST_F(TwoCopies, PathsOfTheStartsOwnProcessAreResolvedByTheStart) {
    const std::unique_ptr<QProcess> first = StartFirst();
    const std::string other = TeamFile::Write(SmallWorld({"ESP"}, 2));
    Files::WriteSafely(user.path / "Other.qk71", other);
    WriteTeamFile(user.path / "Italia.qk71");
    std::filesystem::create_symlink("/dev/fd/3", user.path / "descriptor.qk71");
    const std::unique_ptr<QProcess> later = StartThroughShell(
        R"sh(exec "$0" descriptor.qk71 /dev/fd/3 <(cat Italia.qk71) /proc/self/cwd/Italia.qk71 3<Other.qk71)sh",
        "/bin/bash");
    ExpectToLeaveAtOnce(*later);
    EXPECT_TRUE(WaitFor([&] { return HasReceived(other); })) << "the descriptor was not the start's";
    EXPECT_EQ(first->state(), QProcess::Running);
    End(*first);
}

/// A copy that is still starting, as with a large database, tells later starts so; they wait for it however long it
/// takes, and then hand their files over.
TEST_F(TwoCopies, ALaterStartWaitsForACopyThatIsStartingAndHandsItsFileOver) {
    const Path hold = user.path / "hold reads";
    Files::WriteSafely(hold, "");
    faults = {{"ZUB_FAULT_HOLD_READS", ToQt(hold.string())}, {"ZUB_FAULT_HELD_READS", "preferences.json"}};
    const std::unique_ptr<QProcess> first = StartFirst();
    ASSERT_TRUE(WaitFor([&] { return Greeting() == 's'; })) << "the starting copy does not say so";

    faults.clear();
    errors = user.path / "log";
    const std::string teamFile = WriteTeamFile(user.path / "Italia.qk71");
    const std::unique_ptr<QProcess> later = Start({"Italia.qk71"}, user.path);
    QThread::msleep(BEYOND_GIVING_UP_MILLISECONDS);
    EXPECT_EQ(later->state(), QProcess::Running) << "the later start gave up";
    EXPECT_THAT(ReceivedFiles(".data"), testing::IsEmpty());
    EXPECT_TRUE(Logged("is starting")) << "its window does not say why it waits";
    EXPECT_FALSE(Logged("does not answer"));

    std::filesystem::remove(hold);
    ExpectToLeaveAtOnce(*later);
    EXPECT_TRUE(WaitFor([&] { return HasReceived(teamFile); })) << "the running copy got no file";
    End(*first);
}

/// A start that cannot run says why in the player's language, with advice that fits the reason: a file where the data
/// folder should be is to be moved away.
TEST_F(TwoCopies, AStartThatCannotRunSaysWhyInThePlayersLanguage) {
    Files::WriteSafely(user.path / "CONFIG" / "zubafon" / "preferences.json",
                       R"({"activeLanguage": "ES", "savedLanguages": "EN;ES;PT-BR;"})");
    Files::WriteSafely(dataHome / "zubafon", "not a folder");
    errors = user.path / "log";
    const std::unique_ptr<QProcess> start = Start();
    EXPECT_TRUE(WaitFor([&] { return Logged("hay un archivo donde debería haber una carpeta"); }));
    EXPECT_TRUE(Logged("Aparta el archivo")) << Files::Read(errors).value_or("");
    EXPECT_FALSE(Logged("Permite que este usuario escriba"));
    End(*start);
}

}  // namespace
