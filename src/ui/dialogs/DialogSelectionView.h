#pragma once

#include "ui/ZubView.h"

/// Asks for one of a few options. None is chosen at first, and OK insists on a choice.
class DialogSelectionView : public ZubView {
public:
    void Initialize(const std::string& header, const std::vector<std::string>& optionDescriptions,
                    std::function<void(int)> onOkPressed, bool noCancelButton, Action onCancelPressed);
    void BackPressed() override;

private:
    void OkButton();

    std::function<void(int)> okButtonAction;
    Action cancelButtonAction;
};
