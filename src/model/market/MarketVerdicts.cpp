/*
 * Builds a translation key from the enumerator's name and returns the translated text, so renaming
 * an enumerator also changes the key that is looked up.
 */
#include "model/market/MarketVerdicts.h"

#include "platform/Enums.h"
#include "services/LanguageController.h"

std::string SellPlayerText(SellPlayer verdict) {
    return Translate(fmt::format("CANSELLPLAYER_{0}", EnumName(verdict)));
}

std::string SellPlayerAbbreviation(SellPlayer verdict) {
    return Translate(fmt::format("CANSELLPLAYER_{0}_ABBV", EnumName(verdict)));
}

std::string BuyPlayerText(BuyPlayer verdict) {
    return Translate(fmt::format("BUYPLAYER_{0}", EnumName(verdict)));
}
