/*
 * Fills and runs the form for a team file's header, then starts the sending. Initialize binds the
 * form's values and events to the methods below, which read what was typed back through Field.
 * VButton saves the sender's details and starts Send, which closes the form only once the clubs
 * went out, while BackPressed closes it and reports false.
 */
#include "editor/files/SharedFilePopUp.h"

#include "editor/files/TeamFiles.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"

void SharedFilePopUp::Initialize(ClubsToSend chosen, std::function<void(bool sent)> closeAction) {
    clubs = std::move(chosen);
    onClose = std::move(closeAction);
    const DbTeams& teams = LoadAndSavingTeams::instance->teams;
    Set({{"clubCount", clubs.Size()},
         {"fileAuthor", teams.fileAuthor},
         {"fileEmail", teams.fileEmail},
         {"fileWebsite", teams.fileWebsite},
         {"fileName", ""},
         {"fileTitle", ""},
         {"fileDescription", ""},
         {"includeLogos", ZubafonOptions::instance->includeLogosOnPackages},
         {"CheckRequiredFields", [this] { CheckRequiredFields(); }},
         {"IncludeLogos", [this](bool on) { IncludeLogos(on); }},
         {"VButton", [this] { VButton(); }}});
    // Comes after Set because it reads the fields entered there; name and title start empty, so
    // the form opens incomplete.
    CheckRequiredFields();
    PlayOpenAnimation();
}

std::string SharedFilePopUp::Field(const char* name) const {
    return Text::Trim(Get<std::string>(name));
}

void SharedFilePopUp::CheckRequiredFields() {
    Set("complete", !Field("fileAuthor").empty() && !Field("fileName").empty() && !Field("fileTitle").empty());
}

void SharedFilePopUp::IncludeLogos(bool on) {
    Set("includeLogos", on);
    // SendingSharedTeams reads this option, not the form's value, to decide whether logos go into
    // the file.
    ZubafonOptions::instance->includeLogosOnPackages = on;
    ZubafonOptions::instance->SaveOptions();
}

void SharedFilePopUp::VButton() {
    const TeamFileHeader header{Field("fileAuthor"), Field("fileEmail"), Field("fileWebsite"),
                                Field("fileName"),   Field("fileTitle"), Field("fileDescription")};
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    // Stored before the sending, so the details are kept even when no file can be written.
    store.teams.fileAuthor = header.fileAuthor;
    store.teams.fileEmail = header.fileEmail;
    store.teams.fileWebsite = header.fileWebsite;
    store.SaveTeams();
    routines.Start(Send(header));
}

// The clubs are handed on as a copy, so another try after a failure still has them.
Routine SharedFilePopUp::Send(TeamFileHeader header) {
    // After a failure the form stays, so that the name can be corrected.
    if (co_await SendingSharedTeams(clubs, std::move(header))) {
        Close();
        if (onClose) {
            onClose(true);
        }
    }
}

void SharedFilePopUp::BackPressed() {
    Close();
    if (onClose) {
        onClose(false);
    }
}

void OpenShareTeams(ClubsToSend clubs, std::function<void(bool sent)> onClose) {
    ZubView::Open<SharedFilePopUp>(std::move(clubs), std::move(onClose));
}
