#pragma once

#include "model/coach/CoachEventNews.h"
#include "model/object/ZubLimitedList.h"
#include "ui/TimedView.h"

/// The day's comings and goings of coaches all over the world. News is shown once: closing the screen empties the list.
class CoachNewsView : public TimedView {
public:
    using NewsList = ZubLimitedList<CoachEventNews>;

    /// The list must last until the screen is closed.
    void Initialize(NewsList& news);
    void Close() override;

private:
    NewsList* localNews = nullptr;
};
