/*
 * Clears what belonged to the previous career and builds the teams and then the competitions of a
 * new one, or marks a career as loaded and opens its scene.
 */
#include "engine/DataManager.h"
#include "model/database/LoadDBAndConvert.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "services/Dialogs.h"
#include "services/SoundManager.h"

Routine DataManager::NewGame(std::vector<int> countryIndexes) {
    Dialogs::instance->ShowLoadingView("WAIT_CREATE_GAME");
    // Gives the loading view a frame to appear in, before the conversion keeps the thread busy.
    co_await NextFrame();

    careerReplaced.Raise();
    SaveCoachGuids();
    SoundManager::instance->FadeCurrentMusic();
    saveFileName.clear();
    matchesWithoutSaving = 0;
    matchesAtSaveSuggestion = 0;
    isLoadedGame = false;
    properties.gameId = Random::NewGuid();
    LoadDBAndConvert::ConvertDBTeamsIntoTeams(countryIndexes);
    CreateCompetitions();

    Dialogs::instance->HideLoadingView();
    stopZubafon = false;
}

void DataManager::StartUpNewGame() {
    allCountries.Initialize();
    allDivisions.Initialize();
    allTeams.Initialize();
    isNewGame = true;
}

void DataManager::StartLoadedGame() {
    isLoadedGame = true;
    SoundManager::instance->FadeCurrentMusic();
    SceneManager::instance->LoadScene("Game");
}
