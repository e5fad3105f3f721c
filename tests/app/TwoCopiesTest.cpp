#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "model/database/TeamFile.h"
#include "platform/desktop/QtText.h"
#include "platform/nrbf/Nrbf.h"
#include "support/SmallWorld.h"
#include "support/TemporaryFolder.h"

namespace {

/// The issue's measure is 10 s; a start that only hands over takes well under one.
constexpr int LEAVE_MILLISECONDS = 10'000;
/// A checked build takes a while to reach its menu.
constexpr int START_MILLISECONDS = 60'000;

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
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* kind : {"DATA", "CONFIG", "CACHE"}) {
            environment.insert(QString("XDG_%1_HOME").arg(kind), ToQt((user.path / kind).string()));
        }
        environment.insert("XDG_RUNTIME_DIR", ToQt((user.path / "RUNTIME").string()));
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->setStandardOutputFile(QProcess::nullDevice());
        if (!workingFolder.empty()) {
            program->setWorkingDirectory(ToQt(workingFolder.string()));
        }
        program->start(ZUB_PROGRAM, arguments);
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
        const std::optional<std::string> holder = Files::Read(lockFile);
        return holder == std::to_string(copy.processId()) + "\n" + Socket().string() + "\n" && !Socket().empty();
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

    TemporaryFolder user;
    const Path lockFile = user.path / "DATA" / "zubafon" / "zubafon.lock";
    const Path receivedCopy = user.path / "CACHE" / "zubafon" / "teamsImported.data";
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
    // Thousands of paths at once go over as a bounded message, the first of them in full.
    QStringList arguments{"Italia.qk71"};
    for (int i = 0; i < 3000; ++i) {
        arguments.push_back(QString("missing%1.qk71").arg(i));
    }
    const std::unique_ptr<QProcess> withFile = Start(arguments, user.path);
    ExpectToLeaveAtOnce(*withFile);

    EXPECT_TRUE(WaitFor([&] { return Files::Read(receivedCopy) == teamFile; })) << "the running copy got no file";
    EXPECT_EQ(first->state(), QProcess::Running);
    End(*first);
}

TEST_F(TwoCopies, TheLockOfAKilledCopyIsTakenOver) {
    End(*StartFirst());
    ASSERT_TRUE(Files::Exists(lockFile));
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
        ASSERT_EQ(::write(descriptor, "\0\0", 2), 2) << "half a message";
        held.push_back(descriptor);
    }

    const std::string teamFile = TeamFile::Write(SmallWorld({"ITA"}, 2));
    Files::WriteSafely(user.path / "Italia.qk71", teamFile);
    const std::unique_ptr<QProcess> later = Start({"Italia.qk71"}, user.path);
    ExpectToLeaveAtOnce(*later);
    EXPECT_TRUE(WaitFor([&] { return Files::Read(receivedCopy) == teamFile; })) << "the running copy got no file";
    EXPECT_EQ(first->state(), QProcess::Running);
    for (const int descriptor : held) {
        ::close(descriptor);
    }
    End(*first);
}

}  // namespace
