/*
 * Gathers problems from Qt's messages, the game's log and the texts given to CheckText in one list
 * without repeats, which Take empties. Qt's handler is a plain function, so it reaches the living
 * watch through a static pointer; the destructor puts the earlier handler back.
 */
#include "driver/ProblemWatch.h"

#include <QRegularExpression>

#include "platform/Log.h"
#include "platform/desktop/QtText.h"

ProblemWatch::ProblemWatch() : earlierHandler(qInstallMessageHandler(OnQtMessage)) {
    active = this;
    log = Log::Written().Subscribe([this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error && !allowsLoggedErrors) {
            Note("Logged error: " + message);
        }
    });
}

ProblemWatch::~ProblemWatch() {
    qInstallMessageHandler(earlierHandler);
    active = nullptr;
}

void ProblemWatch::CheckText(std::string_view text) {
    // Finds SAVE_SUGGESTMSG inside a longer text, but not OK, which has no underscore, nor a key
    // that is part of a path or file name.
    static const QRegularExpression key(R"(^ID:\w+$|(?<![\w/.-])[A-Z]{2,}(_[A-Z][A-Z0-9]*)+(?![\w/.-]))");
    if (const auto match = key.match(ToQt(text)); match.hasMatch()) {
        Note("A key without a text: " + match.captured().toStdString());
    }
}

void ProblemWatch::OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QRegularExpression watched(R"(^(default|qml|js|qt\.qml.*|qt\.quick.*|qt\.svg.*)$)");
    // Qt ends the program after a fatal message, so it is printed at once instead of kept for a
    // later Take.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg) {
        fmt::print(stderr, "{0}\n", message.toStdString());
    } else if (active && watched.match(context.category).hasMatch() && !message.startsWith("This plugin does not")) {
        active->Note(message.toStdString());
    }
}

void ProblemWatch::Note(const std::string& problem) {
    const std::scoped_lock lock(guard);
    if (std::ranges::find(found, problem) == found.end()) {
        found.push_back(problem);
    }
}
