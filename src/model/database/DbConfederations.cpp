/*
 * Resolves codes of confederations and their regional federations to indexes, and codes or indexes
 * to flag names. A regional federation is found in two steps, since its index counts only within
 * its own confederation. Failed code look-ups are logged in debug mode alone.
 */
#include "model/database/DbConfederations.h"

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/LookUps.h"
#include "platform/Log.h"

namespace {

bool IsDebugMode() {
    // Without a store there is no debug mode, so look-ups can run before one exists.
    return LoadAndSavingTeams::instance && LoadAndSavingTeams::instance->DBDebugMode;
}

}  // namespace

std::string DbRegionalFederation::Flag() const {
    // A record doesn't know its container, so the default comes from the global store, which must
    // exist by now.
    return FlagOr(flag, LoadAndSavingTeams::instance->confederations.defaultFederationFlag);
}

std::string DbConfederation::Flag() const {
    return FlagOr(flag, LoadAndSavingTeams::instance->confederations.defaultConfederationFlag);
}

int DbConfederations::FindConfederationIndex(std::string_view confederationCode) const {
    const int index = FindIndexByCode(allConfederations, confederationCode);
    if (index < 0 && IsDebugMode()) {
        Log::Warning("Error 1001: confederationCode='{}' not found", confederationCode);
    }
    return index;
}

int DbConfederations::FindRegionalFederationIndex(int confederationIndex,
                                                  std::string_view regionalFederationCode) const {
    // An index of -1 from a failed confederation look-up ends here without a second warning.
    const DbConfederation* confederation = RecordAt(allConfederations, confederationIndex);
    if (!confederation) {
        return -1;
    }
    const int index = FindIndexByCode(confederation->regionalFederations, regionalFederationCode);
    if (index < 0 && IsDebugMode()) {
        Log::Warning("Error 1002: regionalFederationCode='{}' not found in {}", regionalFederationCode,
                     confederation->name);
    }
    return index;
}

std::string DbConfederations::FindFlagByConfederationCode(std::string_view code) const {
    const DbConfederation* confederation = RecordAt(allConfederations, FindConfederationIndex(code));
    // An unknown code gives an empty string; the default is only for a known confederation without
    // a flag.
    return confederation ? FlagOr(confederation->flag, defaultConfederationFlag) : std::string();
}

std::string DbConfederations::GetRegionalFederationFlag(int confederationIndex, int regionalFederationIndex) const {
    const DbConfederation* confederation = RecordAt(allConfederations, confederationIndex);
    const DbRegionalFederation* federation =
        confederation ? RecordAt(confederation->regionalFederations, regionalFederationIndex) : nullptr;
    return federation ? FlagOr(federation->flag, defaultFederationFlag) : defaultFederationFlag;
}

std::string DbConfederations::FindFlagByRegionalFederationCode(int confederationIndex,
                                                               std::string_view regionalFederationCode) const {
    const int index = FindRegionalFederationIndex(confederationIndex, regionalFederationCode);
    // The check comes first because GetRegionalFederationFlag would turn -1 into the default flag,
    // and an unknown code must give none.
    return index < 0 ? std::string() : GetRegionalFederationFlag(confederationIndex, index);
}
