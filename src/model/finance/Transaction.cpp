/*
 * Words a statement line from a translation key made of the type's enumerator name, filling in the
 * coach event, else the player, else the translated text, else nothing.
 */
#include "model/finance/Transaction.h"

#include "model/player/Player.h"
#include "platform/Enums.h"
#include "services/LanguageController.h"

namespace {

std::string Subject(const TransactionParameters& parameters) {
    if (parameters.coachEvent) {
        return parameters.coachEvent->GetTransactionText();
    }
    if (parameters.player != nullptr) {
        return parameters.player->Name();
    }
    return parameters.text.empty() ? std::string() : Translate(parameters.text);
}

}  // namespace

std::string Transaction::GetDescription() const {
    return Translate(fmt::format("TEAM_BALANCE_{0}", EnumName(type)), Subject(parameters));
}
