#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Keeps a listener subscribed for as long as it is held.
using Subscription = std::shared_ptr<void>;

/// A list of listeners, called in the order they subscribed. Listeners may come and go while it is being raised.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(held);
        return held;
    }

    bool HasListeners() const {
        for (const auto& entry : listeners) {
            if (!entry.expired()) {
                return true;
            }
        }
        return false;
    }

    void Raise(Arguments... arguments) const {
        for (const auto& entry : std::vector(listeners)) {
            if (const auto listener = entry.lock()) {
                (*listener)(arguments...);
            }
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};
