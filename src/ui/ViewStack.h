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

    /// Whether a press, or a key that acts, counts now: only once the top view has been on top for a moment, so that
    /// one meant for the screen before, which closed or was covered as the player pressed, lands nowhere.
    bool TakesPresses() const;
    /// Seconds of the frame clock until then; 0 when presses count.
    double SecondsUntilPresses() const;
    /// The view shows a new face (see `ZubView::ShowNewFace`); on top, it counts as a view that has just come on top.
    void ShowAnew(const ZubView& view);
    /// The press that begins now ends on something only while the view on top is still the one it began on, showing
    /// the face it showed then.
    void PressBegan();
    bool PressEndsWhereItBegan() const;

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
    /// Notes when the top view changes.
    ZubView* NoteTop() const;
    /// The top view shows a face the player has not seen yet.
    void StartMoment() const;
    void ForEachView(const std::function<void(ZubView&)>& action) const;

    std::vector<std::unique_ptr<ZubView>> views;
    std::vector<std::unique_ptr<ZubView>> closedViews;  ///< Kept to the end of the frame.
    ViewPointer<ZubView> focused;
    std::vector<Subscription> subscriptions;
    /// The top view as last seen, and the frame-clock time in seconds at which it came on top or last changed.
    mutable ViewPointer<ZubView> shownTop;
    mutable double shownTopSince = 0;
    /// Counts the faces the top view has shown: each view that came on top, and each change in place.
    mutable int faceCount = 0;
    ViewPointer<ZubView> pressedView;
    int pressedFace = 0;  ///< The face a held press began on.
};
