#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <QtGlobal>

#include "platform/Signal.h"

/// Collects what must never happen while the game is played: QML and picture warnings, logged errors and keys without
/// a text. Pictures are drawn on other threads too, so it may be told from any thread.
class ProblemWatch {
public:
    ProblemWatch();
    ~ProblemWatch();

    /// Notes a text that is the bare key of a text.
    void CheckText(std::string_view text);
    std::vector<std::string> Take() {
        const std::scoped_lock lock(guard);
        return std::exchange(found, {});
    }

    bool allowsLoggedErrors = false;

private:
    static void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void Note(const std::string& problem);

    static inline ProblemWatch* active = nullptr;
    std::mutex guard;
    std::vector<std::string> found;
    QtMessageHandler earlierHandler;
    Subscription log;
};
