// The names, colour and flag under which a competition is shown.

#include <stdexcept>

#include "model/competition/Competition.h"
#include "model/world/Confederation.h"
#include "model/world/Country.h"
#include "model/world/Region.h"
#include "model/world/RegionalFederation.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/LanguageController.h"

namespace {

Picture FlagOf(const auto* area) {
    return area != nullptr ? area->flag : Picture();
}

/// 'a' to 'z' as 0 to 1; anything else as the nearer end.
float ShareOfAlphabet(char16_t letter) {
    // The cast comes before the division, which would otherwise drop the fraction: 'n' gives 13 /
    // 25 = 0.52. A digit or space lies below 'a' and gives 0; an accented letter lies above 'z'
    // and gives 1.
    return std::clamp(static_cast<float>(letter - u'a') / (u'z' - u'a'), 0.0F, 1.0F);
}

}  // namespace

std::string CompetitionTypeName(CompetitionType competitionType) {
    return Translate(fmt::format("COMPETITION_TYPE_{0}", EnumName(competitionType)));
}

std::string Competition::GetName() const {
    return GetName(false);
}

std::string Competition::GetName(bool lineBreaks) const {
    // A reference to the cached member, so that the text SetName writes there is what is returned
    // below.
    const std::string& name = lineBreaks ? nameWithLineBreaks : nameNoLineBreaks;
    if (name.empty()) {
        SetName(lineBreaks);
    }
    return name;
}

std::string Competition::GetShortName() const {
    if (shortName.empty()) {
        SetShortName();
    }
    return shortName;
}

void Competition::SetName(bool lineBreaks) const {
    // Types other than the two below keep this short name in both forms, with or without line
    // breaks.
    std::string name = GetShortName();
    if ((competitionType == CompetitionType::NationalLeague || competitionType == CompetitionType::NationalCup) &&
        country != nullptr) {
        // "England League", "Liga de Inglaterra", "Liga da Inglaterra": each language orders the parts as it writes
        // them, and Portuguese gives each country its own "of".
        name = Translate("COMPETITION_NAME_OF_COUNTRY", CompetitionTypeName(competitionType),
                         Translate("NAC_OF_" + country->CountryCode(), name), lineBreaks ? "\n" : " ");
    }
    (lineBreaks ? nameWithLineBreaks : nameNoLineBreaks) = name;
}

// A regional league must have its region set before it is named. A national competition without a
// country gets an empty name, which counts as not yet built and is worked out again at each call.
void Competition::SetShortName() const {
    switch (competitionType) {
        case CompetitionType::NationalLeague:
        case CompetitionType::NationalCup:
            shortName = country != nullptr ? country->GetName() : std::string();
            break;
        case CompetitionType::RegionalLeague:
            shortName = region->championshipName;
            break;
        case CompetitionType::InternationalLeague:
        case CompetitionType::SuperLeague:
            shortName = Translate(fmt::format("COMPETITION_NAME_{0}", EnumName(competitionSubtype)));
            break;
        default:
            throw std::logic_error(
                fmt::format("CompetitionType {0} not implemented. Competition.GetName().", EnumName(competitionType)));
    }
}

void Competition::LanguageChanged() {
    // Rebuilt when next asked for, by which time the country has its new name too.
    nameWithLineBreaks.clear();
    nameNoLineBreaks.clear();
    // The long names are built from the short one, so keeping it would carry the old language into
    // them.
    shortName.clear();
}

// Turns the last three letters of the name into the colour: "England" ends in "and", which gives
// 0, 0.52 and 0.12. The name is translated, so the colour can change with the language.
Color Competition::GetColor() const {
    constexpr std::size_t NUM_LETTERS = 3;
    const std::string name = Text::Length(GetShortName()) >= NUM_LETTERS ? GetShortName() : GetName();
    // The letters put in front leave the cut below enough to take; an empty name becomes "aaa",
    // whose shares are all 0.
    const std::u16string padded = std::u16string(NUM_LETTERS, u'a') + Text::ToUtf16(Text::ToLower(name));
    const std::u16string ending = padded.substr(padded.size() - NUM_LETTERS);
    return {ShareOfAlphabet(ending[0]), ShareOfAlphabet(ending[1]), ShareOfAlphabet(ending[2]), 1};
}

Picture Competition::GetIcon() const {
    switch (configuration.competitionConverage) {
        case CompetitionConverage::Region:
            return FlagOf(region);
        case CompetitionConverage::Country:
            return FlagOf(country);
        case CompetitionConverage::Confederation:
        // A worldwide competition has no area member of its own and shows the confederation's
        // flag, or an empty picture without one.
        case CompetitionConverage::WorldWide:
            return FlagOf(confederation);
        case CompetitionConverage::RegionalFederation:
            return FlagOf(regionalFederation);
    }
    Log::Error("Competition -> GetIcon() --- CompetitionConverage {0} is not on the switch!",
               EnumIndex(configuration.competitionConverage));
    return {};
}
