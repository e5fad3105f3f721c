#pragma once

#include "ui/ZubView.h"

class Coach;

/// A coach's career so far, latest event first: jobs, promotions and relegations, titles.
class CoachHistoryView : public ZubView {
public:
    void Initialize(const Coach* coach);
};
