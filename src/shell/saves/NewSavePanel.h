#pragma once

#include "ui/ZubView.h"

/// Asks for the name of a save. It stays open when Save is pressed, since the name may yet be refused.
class NewSavePanel : public ZubView {
public:
    /// `replacedName` is empty for a new save. The action gets the typed name without the blanks around it.
    void Initialize(const std::string& replacedName, std::function<void(const std::string&)> saveAction);
};
