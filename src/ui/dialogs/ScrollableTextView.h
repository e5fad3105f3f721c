#pragma once

#include "ui/ZubView.h"

/// A page of long text, either just to read or to agree to. The texts are shown as given.
class ScrollableTextView : public ZubView {
public:
    void Initialize(const std::string& title, const std::string& description);
    void Initialize(const std::string& title, const std::string& description, Action yesAction, Action noAction);
    /// Closes a text that is only to read; a question needs its answer.
    void BackPressed() override;
};
