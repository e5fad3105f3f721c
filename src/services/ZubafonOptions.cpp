/*
 * Runs the options' passes for loading, saving and taking back the form, and keeps the question
 * flags directly in the preferences as 0 or 1. Loading also moves coach passwords found in the
 * preferences to the credential store.
 */
#include "services/ZubafonOptions.h"

#include "platform/CredentialStore.h"
#include "platform/Enums.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/LanguageController.h"

namespace {

constexpr const char* PLAIN_PASSWORDS_KEY = "allRecordedCoachPasswords";

std::string FlagKey(ZubafonOptions::Flags flag) {
    return fmt::format("flag_{0}", EnumName(flag));
}

void MovePlainPasswordsToCredentialStore(const std::string& joinedGuids) {
    const std::vector<std::string> guids = Text::Split(joinedGuids, ',');
    const std::vector<std::string> passwords = Text::Split(Preferences::instance->GetString(PLAIN_PASSWORDS_KEY), ',');
    // Guid and password belong together by position, so the shorter list ends the loop.
    for (std::size_t i = 0; i < std::min(guids.size(), passwords.size()); ++i) {
        if (!guids[i].empty() && !passwords[i].empty()) {
            CredentialStore::instance->Write(guids[i], passwords[i]);
        }
    }
    // ReadOptions looks for this key, so removing it keeps the move from running again.
    Preferences::instance->DeleteKey(PLAIN_PASSWORDS_KEY);
    Preferences::instance->Save();
}

}  // namespace

void ZubafonOptions::ReadOptions() {
    ManageOptions({Util::ManageOption::ReadFromCache});
    // Must follow the pass above, which fills allRecordedCoachGuids.
    if (Preferences::instance->HasKey(PLAIN_PASSWORDS_KEY)) {
        MovePlainPasswordsToCredentialStore(allRecordedCoachGuids);
    }
}

void ZubafonOptions::ParametersSaved(ListOfParameters& list) {
    // The new values must be in place before edited is raised, so that its subscribers see them.
    ManageOptions({Util::ManageOption::ReadParameter, &list});
    edited.Raise();
    SaveOptions();
}

const std::string& ZubafonOptions::ServerRoot() const {
    return Settings::instance->Get(fmt::format("serverRoot{0}", EnumName(zubafonServer)));
}

bool ZubafonOptions::GetFlag(Flags flag, bool defaultValue) {
    return Preferences::instance->GetInt(FlagKey(flag), defaultValue ? 1 : 0) != 0;
}

void ZubafonOptions::SetFlag(Flags flag, bool value) {
    Preferences::instance->SetInt(FlagKey(flag), value ? 1 : 0);
}

std::string ZubafonOptions::GetFlagText(Flags flag) {
    return Translate(Text::ToUpper(FlagKey(flag)));
}
