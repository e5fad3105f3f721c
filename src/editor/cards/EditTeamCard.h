#pragma once

#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/Routine.h"
#include "ui/ZubView.h"
#include "ui/device/Gallery.h"

struct DbTeam;
struct DbTeams;

/// The form in which the player makes, changes or deletes one of his clubs: its names, coach, colours, logo, level,
/// country and region. Whatever he confirms is saved to the teams database at once. A picked photo is read and shrunk
/// beside the frames; the form stays in his hands meanwhile, and his OK waits for the photo.
class EditTeamCard : public ZubView {
public:
    ~EditTeamCard() override;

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
    Routine TakePhoto(std::shared_ptr<Gallery::Shrinking> picked, Path file);
    /// Lets a photo still on its way go: its thread ends soon and nothing comes of it.
    void DropPickedPhoto();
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
    /// `changed` is the club as saved, or null after a deletion.
    void SaveAndClose(const Action& then, DbTeam* changed);

    DbTeams* teams = nullptr;  ///< The database the editor works on.
    int teamIndex = -1;        ///< In `teams`; -1 for a club that is not saved yet.
    int countryIndex = -1;
    int regionIndex = -1;
    Picture logo;                                     ///< As shown; none for no logo.
    bool logoPhotoWasLoaded = false;                  ///< The shown logo is a photo picked in this form.
    bool logoRemoved = false;                         ///< The player took the logo away, and picked none since.
    std::shared_ptr<Gallery::Shrinking> pickedPhoto;  ///< On its way, shared with its thread; none when none is.
    bool confirmWhenPhotoArrives = false;             ///< He pressed OK while it was on its way.
    Picture shirt;
    bool usesStandardShirt = true;  ///< The shirt is tinted with the background colour.
    Color backColor;
    Color textColor;
    int level = 0;
    Action onClose;
    Action onTeamUpdate;
    Action onTeamDeleted;
};
