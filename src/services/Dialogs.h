#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Instance.h"

using Action = std::function<void()>;

/// How code without a window tells the player something or asks a yes/no question. Every text is a translation key or
/// a finished text. No call waits: the actions run when the player answers, and may be empty.
class Dialogs : public Instance<Dialogs> {
public:
    virtual ~Dialogs() = default;

    virtual void ShowInfoPopUp(const std::string& title, const std::string& description, Action okAction = {}) = 0;
    virtual void ShowDialogPopUp(const std::string& title, const std::string& description, Action yesAction,
                                 Action noAction) = 0;
    virtual void ShowToastMessage(const std::string& message, const std::vector<std::string>& arguments = {}) = 0;

    /// Covers the screen until it is hidden; a newer overlay replaces the older. With `onBack`, Back on it calls the
    /// work off, and whoever showed it still hides it.
    virtual void ShowLoadingView(const std::string& description, Action onBack = {}) = 0;
    virtual void HideLoadingView() = 0;
};
