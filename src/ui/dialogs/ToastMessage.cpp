/*
 * Shows a toast, lets it stand for a time and fades it out before destroying it. The timer, a
 * press, a newer toast and the closing of an owner view all end in Hide, where the hiding flag
 * lets one fade start however many of them come.
 */
#include "ui/dialogs/ToastMessage.h"

#include "platform/FrameClock.h"
#include "platform/Text.h"
#include "ui/ViewStack.h"

namespace {

constexpr std::size_t MAX_HORIZONTAL_CHARACTERS = 25;
constexpr double HIDE_SECONDS = 0.5;

}  // namespace

void ToastMessage::Initialize(const std::string& message, float edgeDistance, float timetoHide, bool atTop) {
    for (ZubView* view : ViewStack::instance->Views()) {
        // The new toast may already be among the views, so it must not hide itself.
        if (auto* earlier = dynamic_cast<ToastMessage*>(view); earlier && earlier != this) {
            earlier->Hide();
        }
    }
    Set({{"message", message},
         {"limitsWidth", Text::Length(message) > MAX_HORIZONTAL_CHARACTERS},
         {"fromEdge", edgeDistance},
         {"atTop", atTop},
         {"strength", 1}});
    routines.Start(HideAfter(timetoHide));
}

void ToastMessage::Hide() {
    if (!std::exchange(hiding, true)) {
        routines.Start(FadeAway());
    }
}

void ToastMessage::GoesWith(const ZubView& owner) {
    routines.Start(HideWhen(owner.UntilClosedOr([] { return false; })));
}

Routine ToastMessage::HideWhen(FrameWait ownerClosed) {
    co_await ownerClosed;
    Hide();
}

Routine ToastMessage::HideAfter(float seconds) {
    co_await Seconds(seconds);
    Hide();
}

Routine ToastMessage::FadeAway() {
    // The strength falls with the time passed: after 0.1 seconds 0.4 are left, which gives 0.8.
    for (double left = HIDE_SECONDS; left > 0; left -= FrameClock::instance->DeltaTime()) {
        Set("strength", left / HIDE_SECONDS);
        co_await NextFrame();
    }
    Destroy();
}
