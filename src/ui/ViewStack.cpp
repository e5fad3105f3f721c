/*
 * Keeps the open views sorted by layer and works out from that order which are drawn, which one
 * has the focus and when presses count. ZubView adds and removes views here; each such change ends
 * in Arrange, which runs from the top view down and calls NoteTop. NoteTop compares the top view
 * with the last one seen, and a difference starts a new moment and raises faceCount, on which the
 * press checks rest. Closed views wait in a second list until the end of the frame, so that code
 * still running inside them keeps a living object.
 */
#include "ui/ViewStack.h"

#include <algorithm>

#include "platform/FrameClock.h"
#include "platform/SceneManager.h"
#include "services/GameEvent.h"
#include "services/LanguageController.h"
#include "ui/quick/Templates.h"
#include "ui/quick/ViewTemplate.h"

namespace {

/// How long a view must have been on top before a press counts on it: about the time in which a player sees that
/// another screen has come, and longer than a double press.
constexpr double PRESS_AFTER_SHOWN_SECONDS = 0.4;
/// Less than this is the rounding of the clock's sums, not time still to wait.
constexpr double CLOCK_ROUNDING_SECONDS = 1e-9;

}  // namespace

ViewStack::ViewStack() {
    // When a scene unloads, the closed views are deleted at once instead of at the end of the
    // frame.
    subscriptions.push_back(SceneManager::instance->unloading.Subscribe([this] {
        DestroySceneViews();
        DeleteClosedViews();
    }));
    // The shared texts are translated first, so that the views read the new language.
    subscriptions.push_back(LanguageController::instance->languageChanged.Subscribe([this] {
        Templates::instance->Ui().Retranslate();
        ForEachView(&ZubView::ForceLanguageChange);
    }));
    subscriptions.push_back(OnBannerAdToggle::instance->Subscribe(
        [this](bool adShowing) { ForEachView([adShowing](ZubView& view) { view.AdjustForBanner(adShowing); }); }));
}

ViewStack::~ViewStack() {
    // Destroy calls Remove, which takes the view out of the list; that is what ends this loop.
    while (!views.empty()) {
        views.back()->Destroy();
    }
    DeleteClosedViews();
}

std::vector<ZubView*> ViewStack::Views() const {
    std::vector<ZubView*> all;
    for (const auto& view : views) {
        all.push_back(view.get());
    }
    return all;
}

// Searches from the end of the list, which is the top. Toasts and hidden views are passed over, so
// what lies under them keeps the input.
ZubView* ViewStack::Top() const {
    const auto top = std::find_if(views.rbegin(), views.rend(), [](const auto& view) {
        return view->IsVisible() && view->Layer() != ViewLayer::Toast;
    });
    return top == views.rend() ? nullptr : top->get();
}

void ViewStack::DestroySceneViews() {
    ForEachView([](ZubView& view) {
        if (!view.OutlivesScene()) {
            view.Destroy();
        }
    });
}

ZubView* ViewStack::NoteTop() const {
    ZubView* top = Top();
    // A closed top view reads as null here, so whichever view follows it counts as new.
    if (top != shownTop.Get()) {
        shownTop = top;
        StartMoment();
    }
    return top;
}

void ViewStack::StartMoment() const {
    const int face = ++faceCount;
    shownTopSince = FrameClock::instance->Time();
    // A view that took long to make is first drawn a frame later, after a clock that may have jumped meanwhile:
    // the moment runs from the end of that frame.
    FrameClock::instance->AtEndOfFrame([face] {
        FrameClock::instance->AtEndOfFrame([face] {
            // A later face has raised the count, and this older callback must then leave its time
            // alone.
            if (ViewStack::instance && ViewStack::instance->faceCount == face) {
                ViewStack::instance->shownTopSince = FrameClock::instance->Time();
            }
        });
    });
}

void ViewStack::ShowAnew(const ZubView& view) {
    if (&view == NoteTop()) {
        StartMoment();
    }
}

void ViewStack::PressBegan() {
    pressedView = NoteTop();
    // Read after NoteTop, which may just have raised the count.
    pressedFace = faceCount;
}

bool ViewStack::PressEndsWhereItBegan() const {
    return pressedView.Get() == NoteTop() && pressedFace == faceCount;
}

double ViewStack::SecondsUntilPresses() const {
    if (!NoteTop()) {
        return 0;
    }
    // Shown at 10.0 and asked at 10.3, this leaves 0.1 seconds.
    const double left = shownTopSince + PRESS_AFTER_SHOWN_SECONDS - FrameClock::instance->Time();
    return left > CLOCK_ROUNDING_SECONDS ? left : 0;
}

bool ViewStack::TakesPresses() const {
    const ZubView* top = Top();
    return top && top->TakesInput() && SecondsUntilPresses() == 0;
}

void ViewStack::BackPressed() const {
    ZubView* top = Top();
    if (top && top->TakesInput()) {
        top->BackPressed();
    }
}

void ViewStack::PointerPressed() const {
    ForEachView(&ZubView::OnPointerPressed);
}

void ViewStack::SizeChanged() const {
    ForEachView(&ZubView::OnSizeChanged);
}

void ViewStack::ForEachView(const std::function<void(ZubView&)>& action) const {
    // Walks a copy, because an action may open or close views. One closed by an earlier action is
    // still in the copy, hence the check.
    for (ZubView* view : Views()) {
        if (view->IsOpen()) {
            action(*view);
        }
    }
}

ZubView& ViewStack::Add(std::unique_ptr<ZubView> view) {
    view->AdjustForBanner(OnBannerAdToggle::instance->TryGetLastValue().value_or(false));
    // Goes behind the last view of its own layer: a new Screen among Scene, Screen, Toast lands at
    // index 2. The search relies on the list being sorted by layer.
    const auto above = std::ranges::upper_bound(views, view->Layer(), {}, &ZubView::Layer);
    return **views.insert(above, std::move(view));
}

void ViewStack::Remove(ZubView& view) {
    const auto entry = std::ranges::find(views, &view, &std::unique_ptr<ZubView>::get);
    // Only the first view closed since the last clearing asks for a callback, which then deletes
    // them all. The test must come before the push below.
    if (closedViews.empty()) {
        FrameClock::instance->AtEndOfFrame([] {
            if (instance) {
                instance->DeleteClosedViews();
            }
        });
    }
    closedViews.push_back(std::move(*entry));
    // The move has left a null entry, which must go before Arrange walks the list.
    views.erase(entry);
    view.Template().Place(0, false);
    Arrange();
}

void ViewStack::MoveToBottom(ZubView& view) {
    const auto entry = std::ranges::find(views, &view, &std::unique_ptr<ZubView>::get);
    if (entry != views.end()) {
        // Rotates the view to the start of its own layer, not of the whole list: A, B, C becomes
        // C, A, B when C is moved.
        std::rotate(std::ranges::lower_bound(views, view.Layer(), {}, &ZubView::Layer), entry, entry + 1);
        Arrange();
    }
}

void ViewStack::Arrange() {
    const std::vector<ZubView*> all = Views();
    bool covered = false;
    // From the top down: once a shown view is opaque, those below it are placed as not shown.
    for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i) {
        const bool shown = all[i]->IsOpen() && all[i]->IsVisible() && !covered;
        all[i]->Template().Place(i, shown);
        covered |= shown && all[i]->Template().IsOpaque();
    }
    ZubView* top = NoteTop();
    // A template without a root cannot take the focus yet. Since `focused` stays unchanged then,
    // the Arrange that follows Build in Present tries again.
    if (top && top != focused.Get() && top->Template().Root()) {
        focused = top;
        top->Template().TakeFocus();
        Templates::instance->Ui().HideTooltip();
    }
}

void ViewStack::DeleteClosedViews() {
    // The list is emptied first, so a view closed during the teardown enters a fresh list and gets
    // its own callback.
    for (const auto& view : std::exchange(closedViews, {})) {
        // Both use the members of the derived class, which go first.
        view->routines.StopAll();
        view->Template().TakeDown();
    }
}
