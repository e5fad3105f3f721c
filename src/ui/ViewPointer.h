#pragma once

#include <memory>

/// Points at a view for as long as it is open, and at nothing once it has closed.
template <class View>
class ViewPointer {
public:
    ViewPointer() = default;
    ViewPointer(View* view) : view(view), open(view ? view->open : nullptr) {}

    View* Get() const { return open && *open ? view : nullptr; }
    View* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Closes the view unless it has closed already.
    void Close() const {
        if (View* shown = Get()) {
            shown->Close();
        }
    }

private:
    View* view = nullptr;
    std::shared_ptr<const bool> open;
};
