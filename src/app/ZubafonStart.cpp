#include "app/ZubafonStart.h"

#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/ZubafonStartProblem.h"
#include "platform/DeviceInfo.h"
#include "platform/desktop/SingleCopy.h"
#include "services/LanguageController.h"

namespace {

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
        const auto cannot = [](const std::string& text) {
            return StartMessage{Translate("START_CANNOT_TITLE"), text, Translate("START_OK")};
        };
        switch (problem.kind) {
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
                return cannot(Translate("START_LOCK_UNUSABLE", where, problem.detail));
            case Kind::LockUnwritable:
                return cannot(Translate("START_LOCK_UNWRITABLE", where, problem.detail));
            case Kind::NoLocks:
                return cannot(Translate("START_NO_LOCKS", where, problem.detail));
            case Kind::Unreachable:
            case Kind::None:
                break;
        }
        return cannot(Translate("START_UNREACHABLE", where, problem.detail.empty() ? "" : " (" + problem.detail + ")"));
    }

private:
    LanguageController texts;
};

}  // namespace

std::optional<int> TakeTheFolder(SingleCopy& copy, const std::vector<Path>& teamFiles, const AppFolders& folders) {
    SingleCopy::Outcome outcome = copy.RunOrHandOver(teamFiles);
    std::optional<StartTexts> texts;
    if (outcome == SingleCopy::Outcome::Ending || outcome == SingleCopy::Outcome::Unanswered) {
        texts.emplace(folders);
        bool first = true;
        const bool waited = ShowStartWindow([&]() -> std::optional<StartMessage> {
            if (!std::exchange(first, false)) {
                outcome = copy.Continue();
            }
            if (outcome == SingleCopy::Outcome::Ending || outcome == SingleCopy::Outcome::Unanswered) {
                return texts->Of(copy.Problem(), !teamFiles.empty());
            }
            return std::nullopt;
        });
        if (!waited) {
            // The player chose not to start. Files already in the running copy's queue are offered when it answers.
            return copy.Problem().handed ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    switch (outcome) {
        case SingleCopy::Outcome::Running:
            return std::nullopt;
        case SingleCopy::Outcome::HandedOver:
            return EXIT_SUCCESS;
        default:
            if (!texts) {
                texts.emplace(folders);
            }
            ShowStartProblem(texts->Of(copy.Problem(), !teamFiles.empty()));
            return EXIT_FAILURE;
    }
}
