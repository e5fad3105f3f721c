#pragma once

#include <memory>
#include <vector>

#include "platform/Instance.h"
#include "platform/Signal.h"
#include "ui/ZubView.h"

/// Owns the open views in the order they lie on each other. It gives the keyboard to the top one, hides those that
/// nobody can see, and passes on what concerns them all.
class ViewStack : public Instance<ViewStack> {
public:
    ViewStack();
    ~ViewStack();

    /// From the bottom to the top.
    std::vector<ZubView*> Views() const;
    /// The view that takes input; null when there is none.
    ZubView* Top() const;
    /// The uppermost open view of a class.
    template <class View>
    ViewPointer<View> Find() const {
        View* found = nullptr;
        for (ZubView* view : Views()) {
            if (auto* candidate = dynamic_cast<View*>(view)) {
                found = candidate;
            }
        }
        return found;
    }

    /// Takes every view of the scene off the screen without running its close action; for when the world goes.
    void DestroySceneViews();

    /// Raised when a view has been made and its template built, with the milliseconds that took on the wall, less those
    /// of the views it opened meanwhile.
    Signal<const ZubView&, double> viewOpened;

    /// Presses and the back key do nothing until the frame clock has moved on this far, so that those meant for a
    /// screen that has just closed by itself do not land on the one beneath.
    void HoldInput(double seconds);
    bool HoldsInput() const;

    void BackPressed() const;
    void PointerPressed() const;
    void SizeChanged() const;

private:
    friend class ZubView;

    ZubView& Add(std::unique_ptr<ZubView> view);
    void Remove(ZubView& view);
    void MoveToBottom(ZubView& view);
    void Arrange();
    void DeleteClosedViews();
    void ForEachView(const std::function<void(ZubView&)>& action) const;

    std::vector<std::unique_ptr<ZubView>> views;
    std::vector<std::unique_ptr<ZubView>> closedViews;  ///< Kept to the end of the frame.
    ViewPointer<ZubView> focused;
    std::vector<Subscription> subscriptions;
    double inputHeldUntil = 0;  ///< Frame-clock time in seconds.
};
