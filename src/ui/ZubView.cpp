/*
 * Carries a view from its making to its end and passes its values and lists on to its template.
 * Present puts it on the ViewStack, runs its initialization and builds the template; Destroy
 * clears the shared `open` flag, stops the routines and hands the object back to the stack for
 * deletion. Pointers, waits and wrapped actions hold that flag rather than the view, so they can
 * ask about it after the view is gone. Animations and per-frame updates are routines that end with
 * the view.
 */
#include "ui/ZubView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <cxxabi.h>

#include "platform/FrameClock.h"
#include "ui/ViewStack.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/RowModel.h"
#include "ui/quick/ViewTemplate.h"

namespace {

constexpr int TABLET_MIN_PIXELS = 1500;
constexpr double BANNER_HEIGHT = 125;
constexpr double OVERSIZE_SCALE = 1.2;
/// The share of a pop-up animation that lies between the oversize and the resting size.
constexpr double SETTLING_SHARE = 0.1;

}  // namespace

ZubView::ZubView() : viewTemplate(std::make_unique<ViewTemplate>(this)) {
    // Set before any derived class runs, so each template finds these names. The lambdas call
    // virtual methods at the time of the press and so reach the overrides.
    Set({{"BackPressed", [this] { BackPressed(); }},
         {"Close", [this] { Close(); }},
         {"popUpScale", 1},
         {"bannerInset", 0},
         {"timeLeft", 0}});
}

ZubView::~ZubView() {
    *open = false;
}

Routine ZubView::UntilDrawn() {
    constexpr double LONGEST_WAIT_SECONDS = 0.25;
    const int drawn = GameWindow::instance->FramesDrawn();
    // The limit is tested between frames: with frames of 0.1 seconds it gives up after three, at
    // 0.3.
    for (double waited = 0; GameWindow::instance->FramesDrawn() == drawn && waited < LONGEST_WAIT_SECONDS;
         waited += FrameClock::instance->DeltaTime()) {
        co_await NextFrame();
    }
}

void ZubView::Present(std::unique_ptr<ZubView> created, const Action& initialize) {
    // A view that opens another while it is being made is timed without the other.
    static double nestedMs = 0;
    // Each call counts its nested time from zero and puts the outer sum back with its own total
    // added. If an outer view takes 30 ms, 10 of them for an inner one, the inner reports 10 and
    // the outer 20.
    const double outerNestedMs = std::exchange(nestedMs, 0);
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    ZubView& view = ViewStack::instance->Add(std::move(created));
    try {
        initialize();
        // The initialization may have closed the view. The reference still holds, since a closed
        // view lasts to the end of the frame, but there is nothing left to build or report.
        if (view.IsOpen()) {
            view.viewTemplate->Build(view.TemplateName());
            ViewStack::instance->Arrange();
        }
    } catch (...) {
        // The time is counted on failure too, or an opener that catches the exception would report
        // it as its own.
        nestedMs = outerNestedMs + elapsedMs();
        view.Destroy();
        throw;
    }
    const double totalMs = elapsedMs();
    const double ownMs = totalMs - nestedMs;
    nestedMs = outerNestedMs + totalMs;
    if (view.IsOpen()) {
        ViewStack::instance->viewOpened.Raise(view, ownMs);
    }
}

void ZubView::Set(std::string_view name, const UiValue& value) {
    viewTemplate->Set(name, value);
}

void ZubView::Set(const Row& values) {
    for (const auto& [name, value] : values.Fields()) {
        Set(name, value);
    }
}

UiValue ZubView::Value(std::string_view name) const {
    return viewTemplate->Get(name);
}

void ZubView::SetRows(std::string_view list, std::size_t count, RowBuilder build) {
    viewTemplate->Rows(list).Fill(static_cast<int>(count), std::move(build));
}

void ZubView::RefreshRows(std::string_view list) {
    viewTemplate->Rows(list).Refresh();
}

void ZubView::RefreshRow(std::string_view list, int index) {
    viewTemplate->Rows(list).Refresh(index);
}

void ZubView::GoToPosition(std::string_view list, int first, int last) {
    // (0, 8) gives row 0, (5, 0) gives row 5 and (5, 8) gives row 8.
    viewTemplate->Rows(list).WantPosition(first == 0 || last == 0 ? first : last);
}

void ZubView::ScrollToVisible(std::string_view list, int index) {
    viewTemplate->Rows(list).WantInSight(index);
}

void ZubView::Destroy() {
    // A second call finds the flag cleared and does nothing, so Remove runs once for each view.
    if (std::exchange(*open, false)) {
        routines.StopAll();
        ViewStack::instance->Remove(*this);
    }
}

void ZubView::SetVisible(bool isVisible) {
    visible = isVisible;
    // Hiding or showing a view can uncover others and change which one is on top.
    ViewStack::instance->Arrange();
}

void ZubView::ShowNewFace() const {
    ViewStack::instance->ShowAnew(*this);
}

bool ZubView::IsOnTop() const {
    return ViewStack::instance->Top() == this;
}

void ZubView::MoveToBottom() {
    ViewStack::instance->MoveToBottom(*this);
}

// Switching on twice keeps the one loop. The first Update comes with the next frame, not within
// this call.
void ZubView::RunEveryFrame(bool runs) {
    if (!runs) {
        std::exchange(updates, {}).Stop();
    } else if (!updates.IsRunning()) {
        updates = routines.Start([this]() -> Routine {
            while (true) {
                co_await NextFrame();
                Update();
            }
        });
    }
}

// Uses the type of the actual object, so a derived view gets its own name.
std::string ZubView::ClassName() const {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled.get();
    // Drops any namespace: "a::B" gives "B". Without a colon, rfind gives npos, and adding 1 wraps
    // to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

FrameWait ZubView::UntilClosedOr(std::function<bool()> isDone) const {
    // Copies the flag instead of `this`, and tests it first, so that `isDone` is not asked once
    // the view has closed.
    return Until([open = open, isDone = std::move(isDone)] { return !*open || isDone(); });
}

// With the default duration the panel grows from 0 to 1.2 in 0.144 seconds and settles to 1 in
// 0.016. Stopping a close animation under way also cancels the Destroy at its end.
void ZubView::PlayOpenAnimation() {
    animation.Stop();
    closing = false;
    startScale = 1;
    animation = routines.Start([this]() -> Routine {
        co_await ScalePopUp(0, OVERSIZE_SCALE * startScale, (1 - SETTLING_SHARE) * animationDuration);
        co_await ScalePopUp(OVERSIZE_SCALE * startScale, startScale, SETTLING_SHARE * animationDuration);
    });
}

void ZubView::PlayCloseAnimation(bool destroy) {
    // A view that is closed or already closing is left alone, so a second call does not start the
    // animation again.
    if (!TakesInput()) {
        return;
    }
    animation.Stop();
    // Set at once, so that the view takes no input while it shrinks. Without `destroy` it stays
    // open and keeps taking input.
    closing = destroy;
    animation = routines.Start([this, destroy]() -> Routine {
        co_await ScalePopUp(startScale, OVERSIZE_SCALE * startScale, SETTLING_SHARE * animationDuration);
        co_await ScalePopUp(OVERSIZE_SCALE * startScale, 0, (1 - SETTLING_SHARE) * animationDuration);
        if (destroy) {
            Destroy();
        }
    });
}

Routine ZubView::ScalePopUp(double from, double to, double seconds) {
    for (double elapsedTime = 0; elapsedTime < seconds; elapsedTime += FrameClock::instance->DeltaTime()) {
        Set("popUpScale", std::lerp(from, to, elapsedTime / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is set exactly here. With a duration of 0 the
    // loop, and its division, is skipped.
    Set("popUpScale", to);
}

void ZubView::AdjustForBanner(bool adShowing) {
    Set("bannerInset", adShowing ? BANNER_HEIGHT : 0);
}

void ZubView::ForceLanguageChange() {
    // The view reads its contents again first, so that the rows are rebuilt from the new ones.
    ResetView();
    viewTemplate->RefreshAllRows();
}

// 1920 by 1080 is Landscape, 1080 by 1920 Portrait and 1600 by 2560 PortraitTablet. A square
// window counts as upright.
ZubOrientation ZubView::GetCurrentOrientation(int pixelsWide, int pixelsHigh) {
    if (pixelsHigh < pixelsWide) {
        return ZubOrientation::Landscape;
    }
    return pixelsWide >= TABLET_MIN_PIXELS ? ZubOrientation::PortraitTablet : ZubOrientation::Portrait;
}
