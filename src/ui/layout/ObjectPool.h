#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

/// Reusable copies of one template, for a screen that shows a varying number of like parts outside a list (a list
/// recycles its own rows). Copies wait first in, first out; a copy that is handed out is active, one that waits is not.
/// The pool owns every copy it ever made.
template <class Copy>
class ObjectPool {
public:
    using Prefab = std::function<std::unique_ptr<Copy>()>;
    using Activate = std::function<void(Copy&, bool active)>;

    ObjectPool(Prefab prefab, Activate activate) : prefab(std::move(prefab)), activate(std::move(activate)) {}

    /// The copy that has waited longest, made first when none waits.
    Copy& GetPrefab() {
        if (prefabPool.empty()) {
            CreateObjectToPool(1);
        }
        return TakeOldest();
    }

    /// That many copies in the order they waited, made first where too few wait.
    std::vector<Copy*> GetSomePrefabs(int number) {
        if (number <= 0) {
            throw std::invalid_argument("ObjectPool.GetSomePrefabs number needs to be greater than 0");
        }
        if (const int missing = number - static_cast<int>(prefabPool.size()); missing > 0) {
            CreateObjectToPool(missing);
        }
        std::vector<Copy*> taken;
        for (int i = 0; i < number; ++i) {
            taken.push_back(&TakeOldest());
        }
        return taken;
    }

    /// New copies of the template join the end of the queue, inactive.
    void CreateObjectToPool(int number) {
        for (int i = 0; i < number; ++i) {
            Copy& copy = *made.emplace_back(prefab());
            activate(copy, false);
            prefabPool.push_back(&copy);
        }
    }

    /// The copy waits again, after those already waiting.
    void ReturnPrefabToPool(Copy& copy) {
        activate(copy, false);
        prefabPool.push_back(&copy);
    }

    /// Copies made from now on follow the new template; those already made stay as they are.
    void SetNewPrefab(Prefab newPrefab) { prefab = std::move(newPrefab); }

    int Waiting() const { return static_cast<int>(prefabPool.size()); }

private:
    Copy& TakeOldest() {
        Copy& copy = *prefabPool.front();
        prefabPool.pop_front();
        activate(copy, true);
        return copy;
    }

    Prefab prefab;
    Activate activate;
    std::deque<Copy*> prefabPool;
    std::vector<std::unique_ptr<Copy>> made;
};
