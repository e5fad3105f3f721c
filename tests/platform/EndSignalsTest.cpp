#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>

#include "platform/desktop/EndSignals.h"
#include "platform/desktop/QtText.h"
#include "support/SignalSets.h"
#include "support/TemporaryFolder.h"

namespace {

/// The mail program and the browser are started as Qt starts any detached program; one that copies its own status
/// stands in for them, with no shell in between, since a shell sets its own mask.
TEST(EndSignals, AProgramThatTheGameStartsGetsTheRequestsAsTheSystemGivesThem) {
    const TemporaryFolder folder;
    const Path copied = folder.path / "status";
    std::signal(SIGHUP, SIG_IGN);  // As nohup starts the game.
    {
        const EndSignals endSignals;
        EXPECT_EQ(EndRequestsIn(ReadStatus("/proc/thread-self/status"), "SigBlk"), END_REQUESTS)
            << "the game holds them";
        ASSERT_TRUE(
            QProcess::startDetached("dd", {"if=/proc/self/status", "of=" + ToQt(copied.string()), "status=none"}));
        for (int waited = 0; waited < 1000 && ReadStatus(copied).find("SigCgt") == std::string::npos; ++waited) {
            QThread::msleep(10);
        }
    }
    const std::string status = ReadStatus(copied);
    EXPECT_EQ(EndRequestsIn(status, "SigBlk"), 0) << status;
    EXPECT_EQ(EndRequestsIn(status, "SigIgn"), 0) << status;
    EXPECT_EQ(EndRequestsIn(ReadStatus("/proc/thread-self/status"), "SigBlk"), 0) << "the system has them back";
}

}  // namespace
