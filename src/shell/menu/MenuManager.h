#pragma once

#include "ui/ZubView.h"

class ListOfParameters;

/// The main menu, which leads to careers old and new, the editor, the online services and the options. It is made
/// afresh each time a career is left.
class MenuManager : public ZubView {
public:
    /// What the menu does only the first time it appears after the game has started.
    struct OncePerRun {
        bool isFirstShow = true;
        bool alreadyCheckedDuplicates = false;
    };

    void Initialize(OncePerRun& run);

    void ResetView() override;
    void BackPressed() override { ExitPressed(); }
    /// Quits, once the player has confirmed it unless he asked not to be asked again.
    static void ExitPressed();
    ViewLayer Layer() const override { return ViewLayer::Scene; }
    /// Whether the menu, drawn at last, has asked its start-up questions.
    bool HasGreeted() const { return hasGreeted; }

private:
    void ConnectButtons();
    void UpdateVisualComponents();
    static bool DatabaseIsOk();
    static void ShowStartupWarnings();

    void PlayPressed();
    void NewGamePressed();
    static void ContinuePressed();
    static void AskSendPermission();
    static void ParameterEditorDefaultReturn(ListOfParameters& list);
    static void RankingPressed();
    void OptionsPressed();
    static void LanguagePressed();
    static void EditorPressed();

    // The server's line of news, and the gestures on the logo that fetch it at once (MenuInformation.cpp)
    Routine GreetOnceShown(OncePerRun& run);
    Routine RetrieveInfo(bool forced);
    void UpdateRetrieveInfoText();
    void LogoImagePressing();
    void LogoImageExit();
    void LogoImagePressed();
    Routine LogoImageLongPress();

    /// The press under way lasts until the pointer lets go or leaves the logo; only its time while on it counts.
    void EndLogoPress();

    bool hasGreeted = false;
    bool isPressingLogoImage = false;
    double logoPressedAt = 0;          ///< Frame clock time at which the latest press began.
    double pressedTimerLogoImage = 0;  ///< Seconds that the latest press lasted on the logo.
    int logoPressedCount = 0;          ///< Short taps so far.
    RoutineHandle logoHeld;
};
