#pragma once

#include <optional>

#include "platform/Instance.h"
#include "platform/Signal.h"

/// An event channel that remembers the last value raised, so that a listener who comes late can learn the state.
template <class T>
class GameEvent {
public:
    void Raise(const T& value) {
        lastValue = value;
        listeners.Raise(value);
    }

    /// The listener is unsubscribed when the subscription goes.
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> listener) {
        return listeners.Subscribe(std::move(listener));
    }

    const std::optional<T>& TryGetLastValue() const { return lastValue; }
    void ClearLastValues() { lastValue.reset(); }

private:
    Signal<const T&> listeners;
    std::optional<T> lastValue;
};

/// Says whether an advertising banner takes up a strip of the screen.
class OnBannerAdToggle : public GameEvent<bool>, public Instance<OnBannerAdToggle> {};
