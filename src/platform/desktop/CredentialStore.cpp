/*
 * Keeps passwords in a map in front of the system keychain, whose jobs run asynchronously. Read
 * asks the keychain only for a guid not yet in the map; Write updates the map at once and lets the
 * job follow.
 */
#include "platform/CredentialStore.h"

#include <qt6keychain/keychain.h>

#include "platform/desktop/QtText.h"

namespace {

/// A job deletes itself when it has finished.
template <class Job>
Job* NewJob(const std::string& guid) {
    auto* job = new Job("zubafon");
    job->setKey(ToQt(guid));
    return job;
}

}  // namespace

RoutineOf<std::string> CredentialStore::Read(std::string guid) {
    if (!passwords.contains(guid)) {
        // Shared with the job's callback, which may still run after the waiting routine has been
        // stopped.
        const auto answer = std::make_shared<std::optional<std::string>>();
        auto* job = NewJob<QKeychain::ReadPasswordJob>(guid);
        QObject::connect(job, &QKeychain::Job::finished, [job, answer] { *answer = job->textData().toStdString(); });
        job->start();
        co_await Until([answer] { return answer->has_value(); });
        // Does not overwrite a password that Write stored during the wait.
        passwords.try_emplace(guid, **answer);
    }
    co_return passwords[guid];
}

void CredentialStore::Write(const std::string& guid, const std::string& password) {
    passwords[guid] = password;
    // An empty password removes the keychain entry, while the map keeps the empty text and so
    // spares Read another job.
    if (password.empty()) {
        NewJob<QKeychain::DeletePasswordJob>(guid)->start();
        return;
    }
    auto* job = NewJob<QKeychain::WritePasswordJob>(guid);
    job->setTextData(ToQt(password));
    job->start();
}
