#include "app/ZubafonStart.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/ZubafonStartProblem.h"
#include "platform/DeviceInfo.h"
#include "platform/desktop/SingleCopy.h"
#include "services/LanguageController.h"
#include "services/util/SystemReasons.h"

namespace {

/// How long a start waits for a copy that is starting or ending before its window says so.
constexpr std::chrono::milliseconds WAIT_WITHOUT_WINDOW{1000};
constexpr std::chrono::milliseconds LOOK_AGAIN{50};

/// The longest preferences file that is read for its language.
constexpr std::size_t LONGEST_PREFERENCES_BYTES = std::size_t{1} << 20;

/// The language that the player chose for the game, read without changing the file, which another copy may be using;
/// the system's before the first choice.
std::string StartLanguage(const AppFolders& folders) {
    const std::optional<std::string> preferences =
        Files::Read(folders.config / "preferences.json", LONGEST_PREFERENCES_BYTES);
    const nlohmann::json values = nlohmann::json::parse(preferences.value_or(""), nullptr, false);
    if (values.is_object() && values.contains("activeLanguage") && values["activeLanguage"].is_string()) {
        return values["activeLanguage"].get<std::string>();
    }
    const std::string system = DeviceInfo::SystemLanguage();
    return system == "Spanish" ? "ES" : system == "Portuguese" ? "PT-BR" : "EN";
}

/// The system's reason, in the player's language where the game words it itself.
std::string Reason(const SingleCopy::StartProblem& problem) {
    return Util::SystemReason(problem.code, problem.detail);
}

/// What the player can do about it, for the reason that stands in the way.
std::string Advice(const SingleCopy::StartProblem& problem) {
    switch (problem.code) {
        case EACCES:
        case EPERM:
            return Translate(problem.kind == SingleCopy::StartProblem::Kind::LockUnusable ? "START_ADVICE_GIVE_BACK"
                                                                                          : "START_ADVICE_WRITE");
        case EROFS:
            return Translate("START_ADVICE_READ_ONLY");
        case ENOSPC:
        case EDQUOT:
            return Translate("START_ADVICE_SPACE");
        case ENOTDIR:
        case EEXIST:
        case EISDIR:
            return Translate("START_ADVICE_IN_THE_WAY");
        case ELOOP:
            return Translate("START_ADVICE_LINK");
        default:
            break;
    }
    // A lock file that exists and cannot be opened is in the way, whatever the system calls it.
    return Translate(problem.kind == SingleCopy::StartProblem::Kind::LockUnusable ? "START_ADVICE_GIVE_BACK"
                                                                                  : "START_ADVICE_OTHER");
}

/// Why a start has no socket through which to reach the running copy; empty when it has one.
std::string SocketReason(const SingleCopySocket::Problem& problem) {
    using Kind = SingleCopySocket::Problem::Kind;
    switch (problem.kind) {
        case Kind::TooLong:
            return Translate("START_SOCKET_TOO_LONG");
        case Kind::NotPrivate:
            return Translate("START_SOCKET_NOT_PRIVATE", problem.where.string());
        case Kind::CannotMake:
            return Translate("START_SOCKET_CANNOT_MAKE", problem.where.string(), Util::SystemReason(problem.code, ""));
        case Kind::None:
            break;
    }
    return {};
}

/// The game's own texts, for the start's window; made only when there is something to say.
class StartTexts {
public:
    explicit StartTexts(const AppFolders& folders) {
        texts.activeLanguage = StartLanguage(folders);
        texts.Fill_Translation();
    }

    StartMessage Of(const SingleCopy::StartProblem& problem, bool withFiles) const {
        using Kind = SingleCopy::StartProblem::Kind;
        const std::string where = problem.where.string();
        const auto waits = [](const std::string& title, const std::string& text) {
            return StartMessage{Translate(title), text, Translate("START_GIVE_UP")};
        };
        const auto cannot = [&problem](const std::string& text) {
            return StartMessage{Translate("START_CANNOT_TITLE"), text + "\n" + Advice(problem), Translate("START_OK")};
        };
        switch (problem.kind) {
            case Kind::Starting:
                return {Translate("START_STARTING_TITLE"),
                        Translate(withFiles ? "START_STARTING_FILES" : "START_STARTING", where),
                        Translate("START_STOP_WAITING")};
            case Kind::Ending:
                return waits("START_WAITS_TITLE", Translate("START_ENDING", where));
            case Kind::Unanswered:
                if (problem.handed) {
                    return {Translate("START_WAITS_ANSWER_TITLE"), Translate("START_NO_ANSWER_HANDED", where),
                            Translate("START_OK")};
                }
                return waits("START_WAITS_ANSWER_TITLE",
                             Translate(withFiles ? "START_NO_ANSWER_FILES" : "START_NO_ANSWER", where));
            case Kind::LockUnusable:
                return cannot(Translate("START_LOCK_UNUSABLE", where, Reason(problem)));
            case Kind::LockUnwritable:
                return cannot(Translate("START_LOCK_UNWRITABLE", where, Reason(problem)));
            case Kind::NoLocks:
                // Its own text says what to do.
                return {Translate("START_CANNOT_TITLE"), Translate("START_NO_LOCKS", where, Reason(problem)),
                        Translate("START_OK")};
            case Kind::Unreachable:
            case Kind::None:
                break;
        }
        return {Translate("START_CANNOT_TITLE"), Translate("START_UNREACHABLE", where, SocketReason(problem.socket)),
                Translate("START_OK")};
    }

private:
    LanguageController texts;
};

}  // namespace

std::optional<int> TakeTheFolder(SingleCopy& copy, const StartFiles& files, const AppFolders& folders) {
    using Outcome = SingleCopy::Outcome;
    const bool withFiles = !files.files.empty() || !files.streams.empty();
    Outcome outcome = copy.RunOrHandOver(files);
    // A start or an end of the other copy that is over in a moment shows no window.
    const auto since = std::chrono::steady_clock::now();
    while ((outcome == Outcome::Starting || outcome == Outcome::Ending) &&
           std::chrono::steady_clock::now() - since < WAIT_WITHOUT_WINDOW) {
        std::this_thread::sleep_for(LOOK_AGAIN);
        outcome = copy.Continue();
    }
    std::optional<StartTexts> texts;
    if (outcome == Outcome::Starting || outcome == Outcome::Ending || outcome == Outcome::Unanswered) {
        texts.emplace(folders);
        bool first = true;
        const bool waited = ShowStartWindow([&]() -> std::optional<StartMessage> {
            if (!std::exchange(first, false)) {
                outcome = copy.Continue();
            }
            if (outcome == Outcome::Starting || outcome == Outcome::Ending || outcome == Outcome::Unanswered) {
                return texts->Of(copy.Problem(), withFiles);
            }
            return std::nullopt;
        });
        if (!waited) {
            // The player chose not to start. Files already in the running copy's queue are offered when it answers.
            return copy.Problem().handed ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    switch (outcome) {
        case Outcome::Running:
            return std::nullopt;
        case Outcome::HandedOver:
            return EXIT_SUCCESS;
        default:
            if (!texts) {
                texts.emplace(folders);
            }
            ShowStartProblem(texts->Of(copy.Problem(), withFiles));
            return EXIT_FAILURE;
    }
}
