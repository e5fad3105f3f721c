/*
 * Passes the typed name on to the caller's action and plays the opening animation; closing the
 * panel is up to the caller.
 */
#include "shell/saves/NewSavePanel.h"

#include "platform/Text.h"

void NewSavePanel::Initialize(const std::string& replacedName, std::function<void(const std::string&)> saveAction) {
    Set({{"replacedName", replacedName},
         {"SavePressed", [saveAction](const std::string& typed) { saveAction(Text::Trim(typed)); }}});
    PlayOpenAnimation();
}
