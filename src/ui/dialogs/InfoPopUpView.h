#pragma once

#include "ui/dialogs/DialogPopUpView.h"

/// One text, shown as given, and an OK button.
class InfoPopUpView : public DialogPopUpView {
public:
    void Initialize(const std::string& description, Action okAction) {
        DialogPopUpView::Initialize({.description = description, .okAction = std::move(okAction)});
    }
    std::string TemplateName() const override { return "DialogPopUpView"; }
};
