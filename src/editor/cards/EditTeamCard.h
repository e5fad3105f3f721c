#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "ui/ZubView.h"

struct DbTeam;
struct DbTeams;

/// The form in which the player makes, changes or deletes one of his clubs: its names, coach, colours, logo, level,
/// country and region. Whatever he confirms is saved to the teams database at once.
class EditTeamCard : public ZubView {
public:
    /// `teamIndex` -1 makes a new club, placed in `countryIndex` and `regionIndex`; an existing one keeps its own.
    void Initialize(int teamIndex, Action onClose, Action onTeamUpdate, Action onTeamDeleted, int countryIndex,
                    int regionIndex);
    /// The chooser's answer; -1 for none.
    void SelectedCountryAndRegion(int countryIndex, int regionIndex);
    /// The picked photo, or no picture to take the logo away.
    void PhotoLoaded(Picture sprite);
    void ErrorLoadingPhoto();

    void ResetView() override;
    void Close() override;

private:
    void Fill(const DbTeam& team);
    void ShowLogo(Picture sprite);
    void ShowColors();
    void ChangeLogo();
    void LoadPhoto(const Path& file);
    void RemoveLogo();
    void RevertColors();
    void ChangeLevel(int value);
    void ChangeCountry();
    void ChangeRegion();
    void CheckValidChoices();
    bool CanSave() const;
    DbTeam CreateTeam() const;
    void ConfirmChanges();
    void DeleteTeam();
    void ConfirmDeleteTeam();
    void SaveAndClose(const Action& then);

    DbTeams* teams = nullptr;  ///< The database the editor works on.
    int teamIndex = -1;        ///< In `teams`; -1 for a club that is not saved yet.
    int countryIndex = -1;
    int regionIndex = -1;
    Picture logo;                     ///< As shown; none for no logo.
    bool logoPhotoWasLoaded = false;  ///< The shown logo is a photo picked in this form.
    bool logoRemoved = false;         ///< The player took the logo away, and picked none since.
    Picture shirt;
    bool usesStandardShirt = true;  ///< The shirt is tinted with the background colour.
    Color backColor;
    Color textColor;
    int level = 0;
    Action onClose;
    Action onTeamUpdate;
    Action onTeamDeleted;
};
