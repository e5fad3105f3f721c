#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "services/util/Random.h"

/// An ordered list of game objects, which it does not own. It is the base of every `ListOf...` class and gives them
/// random choice, shuffling and stepping from one element to the next.
template <class T>
class ZubList {
public:
    using Element = T;

    ZubList() = default;
    /// An exclusive list ignores an object it already holds.
    explicit ZubList(bool isExclusive) : exclusive(isExclusive) {}
    ZubList(std::initializer_list<T*> elements) : items(elements) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    T* operator[](int index) const { return items[static_cast<std::size_t>(index)]; }
    /// Like `[]`, but null outside the list.
    T* At(int index) const { return index >= 0 && index < Count() ? (*this)[index] : nullptr; }
    T* Last() const { return At(Count() - 1); }

    /// -1 when the object is not in the list.
    int IndexOf(const T* item) const {
        const auto found = std::find(items.begin(), items.end(), item);
        return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    T* FindFirst(auto matches) const {
        const auto found = std::find_if(items.begin(), items.end(), matches);
        return found != items.end() ? *found : nullptr;
    }

    /// A new list of the elements that match, in order: `Where<ListOfTeams>(...)`.
    template <class List = ZubList>
    List Where(auto matches) const {
        List result;
        for (T* item : items) {
            if (matches(item)) {
                result.Add(item);
            }
        }
        return result;
    }

    T* Next(const T* myObj, bool rotate) const { return Neighbour(myObj, 1, rotate); }
    T* Previous(const T* myObj, bool rotate) const { return Neighbour(myObj, -1, rotate); }

    void Add(T* item) {
        if (!exclusive || !Contains(item)) {
            items.push_back(item);
        }
    }
    void Insert(int index, T* item) { items.insert(items.begin() + index, item); }
    void Set(int index, T* item) { items[static_cast<std::size_t>(index)] = item; }
    /// Removes the first occurrence and answers whether there was one.
    bool Remove(const T* item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }
    void RemoveAt(int index) { items.erase(items.begin() + index); }
    void Clear() { items.clear(); }
    void Reserve(int count) { items.reserve(static_cast<std::size_t>(count)); }

    /// Not stable; `comesBefore` must be a strict weak order.
    void Sort(auto comesBefore) { std::sort(items.begin(), items.end(), comesBefore); }

    void Shuffle() {
        for (int k = Count(); k >= 2; --k) {
            Swap(Util::GetRandomInt(k), k - 1);
        }
    }

    T* GetRandomItem() const { return IsEmpty() ? nullptr : (*this)[Util::GetRandomInt(Count())]; }

    /// Draws in proportion to `GetSelectionWeight`, or uniformly when nothing has any weight.
    T* GetRandomItem(auto weightCriteria) const {
        const int criteria = static_cast<int>(weightCriteria);
        int total = 0;
        for (const T* item : items) {
            total += item->GetSelectionWeight(criteria);
        }
        if (total <= 0) {
            return GetRandomItem();
        }
        int remaining = Util::GetRandomInt(total);
        return FindFirst([&](const T* item) {
            remaining -= item->GetSelectionWeight(criteria);
            return remaining < 0;
        });
    }

    void PostLoad() {
        for (T* item : items) {
            item->PostLoad();
        }
    }

    void LanguageChanged() {
        for (T* item : items) {
            item->LanguageChanged();
        }
    }

    void Serialize(auto& archive) {
        archive("items", items);
        archive("exclusive", exclusive);
    }

protected:
    void Swap(int first, int second) {
        std::swap(items[static_cast<std::size_t>(first)], items[static_cast<std::size_t>(second)]);
    }

    std::vector<T*> items;

private:
    T* Neighbour(const T* item, int step, bool rotate) const {
        const int index = IndexOf(item);
        if (index < 0) {
            return nullptr;
        }
        return At(rotate ? (index + step + Count()) % Count() : index + step);
    }

    bool exclusive = false;
};
