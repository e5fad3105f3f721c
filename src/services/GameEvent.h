#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/Instance.h"
#include "platform/Log.h"
#include "platform/Signal.h"

/// An event channel that remembers the last value raised, so that a listener who comes late can learn the state.
/// Besides those who take the value, some listen to every raise without it.
template <class T>
class GameEvent {
public:
    /// `payloadName` names the value's type in the log.
    explicit GameEvent(std::string payloadName) : payloadTypeName(std::move(payloadName)) {}

    /// A listener that fails ends the raise, and the failure passes to the raiser.
    void Raise(const T& value) {
        lastValue = value;
        if (listeners.HasListeners()) {
            listeners.Raise(value);
        } else {
            Log::Warning("No subscribers for event of type {0}", payloadTypeName);
        }
        noParamListeners.Raise();
    }

    /// Tells only those who listen to every raise.
    void Raise() {
        noParamEventRaised = true;
        noParamListeners.Raise();
    }

    /// The listener is unsubscribed when the subscription goes; one subscribed twice is called twice.
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> listener) {
        return listeners.Subscribe(std::move(listener));
    }
    [[nodiscard]] Subscription Subscribe(std::function<void()> listener) {
        return noParamListeners.Subscribe(std::move(listener));
    }

    /// Empty when nothing was raised with a value since the last clear.
    const std::optional<T>& TryGetLastValue() const { return lastValue; }
    bool WasNoParamEventRaised() const { return noParamEventRaised; }
    /// Forgets what was raised; the listeners stay.
    void ClearLastValues() {
        lastValue.reset();
        noParamEventRaised = false;
    }

private:
    std::string payloadTypeName;
    Signal<const T&> listeners;
    Signal<> noParamListeners;
    std::optional<T> lastValue;
    bool noParamEventRaised = false;
};

/// Says whether an advertising banner takes up a strip of the screen.
class OnBannerAdToggle : public GameEvent<bool>, public Instance<OnBannerAdToggle> {
public:
    OnBannerAdToggle() : GameEvent("bool") {}
};
