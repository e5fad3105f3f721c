#pragma once

/// Base of the services there is one of in a running game. `instance` is set while the object lives, so every test
/// starts with a fresh set.
template <class T>
class Instance {
public:
    static inline T* instance = nullptr;

    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

protected:
    Instance() { instance = static_cast<T*>(this); }
    ~Instance() {
        if (instance == this) {
            instance = nullptr;
        }
    }
};
