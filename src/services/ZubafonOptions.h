#pragma once

#include "platform/Instance.h"
#include "platform/Signal.h"
#include "services/options/OptionDeclaration.h"
#include "services/options/OptionValues.h"

/// The player's options. One pass over their declarations reads them from the preferences, writes them, builds the
/// options form or takes the edited values back; options that higher layers own join that pass through the signals.
class ZubafonOptions : public OptionValues, public Instance<ZubafonOptions> {
public:
    /// Questions that the player can ask not to see again.
    enum class Flags { confirmQuit, askChooseInitialTeam, showCannotChooseInitialTeam };

    void ReadOptions();
    void SaveOptions() { ManageOptions({Util::ManageOption::WriteToCache}); }
    void ManageOptions(const OptionPass& pass);
    /// The save action of the options form.
    void ParametersSaved(ListOfParameters& list);

    bool IsSimulationFlagActive(SimulationFlag flag) const {
        return simulationMode == SimulationMode::Total ||
               (simulationMode == SimulationMode::Partial && simulationFlags[static_cast<std::size_t>(flag)]);
    }

    /// The root address of the chosen server environment; empty when the settings name none.
    const std::string& ServerRoot() const;

    static bool GetFlag(Flags flag, bool defaultValue);
    static void SetFlag(Flags flag, bool value);
    static std::string GetFlagText(Flags flag);

    // Each is raised at its place in the pass, and so in the form.
    Signal<const OptionPass&> manageAdsConsent;
    Signal<const OptionPass&> manageMatchEventSounds;
    Signal<const OptionPass&> manageCrashReports;
    Signal<const OptionPass&> manageBugReport;

    Signal<> edited;  ///< The form's values have been taken over.
};
