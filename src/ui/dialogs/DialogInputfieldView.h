#pragma once

#include "ui/ZubView.h"

/// Asks for one line of text. Blank text is refused with an error, and the dialog closes either way.
class DialogInputfieldView : public ZubView {
public:
    void Initialize(const std::string& header, const std::string& title, const std::string& placeholder,
                    std::function<void(const std::string&)> onYesPressed, Action onNoPressed);
    void BackPressed() override;

private:
    void YesButton();

    std::function<void(const std::string&)> yesButtonAction;
    Action noButtonAction;
};
