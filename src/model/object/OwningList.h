#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

/// One of the world's lists: a `ListOf...` that also keeps its objects alive. The list itself may be sorted, shuffled
/// and thinned out like any other; an object taken off it lives on, so no link dangles, until `DestroyAll`.
template <class List>
class OwningList : public List {
public:
    using Element = typename List::Element;

    /// Takes the object over and appends it to the list.
    Element* Adopt(std::unique_ptr<Element> object) {
        Element* item = object.get();
        owned.insert(std::ranges::upper_bound(owned, item->ID(), {}, IdOf), std::move(object));
        List::Add(item);
        return item;
    }

    template <class... Arguments>
    Element* Create(Arguments&&... arguments) {
        return Adopt(std::make_unique<Element>(std::forward<Arguments>(arguments)...));
    }

    /// A binary search; null for an unknown id.
    Element* FindByID(std::int64_t id) const {
        const auto found = std::ranges::lower_bound(owned, id, {}, IdOf);
        return found != owned.end() && IdOf(*found) == id ? found->get() : nullptr;
    }

    /// Every object kept alive here, listed or not, by ascending id.
    const std::vector<std::unique_ptr<Element>>& Owned() const { return owned; }

    void DestroyAll() {
        List::Clear();
        owned.clear();
    }

    void Serialize(auto& archive) {
        archive("owned", owned);
        List::Serialize(archive);
    }

private:
    static std::int64_t IdOf(const std::unique_ptr<Element>& object) { return object->ID(); }

    std::vector<std::unique_ptr<Element>> owned;
};
