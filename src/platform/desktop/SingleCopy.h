#pragma once

#include <functional>
#include <vector>

#include <QLocalServer>
#include <QLockFile>

#include "platform/Files.h"

/// One running copy of the game per data folder. Two copies on one folder would write over each other's careers and
/// clubs, so a later start hands its team files to the copy that runs, which comes to the front, and leaves. The copy
/// holds a lock file in the folder and listens on a local socket named after the folder; a lock left behind by a copy
/// that was killed is taken over.
class SingleCopy {
public:
    /// The team files of one later start; none when it was started without.
    using Handler = std::function<void(std::vector<Path> files)>;

    explicit SingleCopy(const Path& dataFolder);
    SingleCopy(const SingleCopy&) = delete;
    ~SingleCopy();

    /// Makes this process the running copy, or hands the files to the one that is. Failed when neither worked within
    /// a few seconds; the reason is logged.
    enum class Outcome { Running, HandedOver, Failed };
    Outcome RunOrHandOver(const std::vector<Path>& files);

    /// While this is the running copy: what later starts hand over, from the event loop. What came before is passed on
    /// at once.
    void OnHandedOver(Handler receiver);

private:
    bool TakeFolder();
    bool HandOver(const std::vector<Path>& files);
    void Accept();
    void Deliver(std::vector<Path> files);

    const Path folder;
    const QString socketName;
    QLockFile lock;
    QLocalServer server;
    Handler handler;
    std::vector<std::vector<Path>> undelivered;
};
