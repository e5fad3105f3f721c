#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A history: it owns its entries, oldest first, and drops the oldest to stay within its length. Bank statements,
/// gate records, coach events and past winners are kept this way, so a career stops growing however long it runs.
template <class T>
class ZubLimitedList {
public:
    ZubLimitedList() = default;
    explicit ZubLimitedList(int length) : maxLength(std::max(length, 1)) {}

    int MaxLength() const { return maxLength; }
    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    const T& operator[](int index) const { return items[static_cast<std::size_t>(index)]; }
    /// The newest entry, or null.
    const T* Last() const { return items.empty() ? nullptr : &items.back(); }
    std::vector<T> NewestFirst() const { return {items.rbegin(), items.rend()}; }

    void Add(T item) {
        KeepNewest(maxLength - 1);
        items.push_back(std::move(item));
    }

    void ChangeMaxLength(int length) {
        maxLength = std::max(length, 1);
        KeepNewest(maxLength);
    }

    void Clear() { items.clear(); }

    void Serialize(auto& archive) {
        archive("items", items);
        archive("maxLength", maxLength);
        maxLength = std::max(maxLength, 1);
    }

private:
    void KeepNewest(int count) {
        if (Count() > count) {
            items.erase(items.begin(), items.end() - count);
        }
    }

    std::vector<T> items;
    int maxLength = 1;
};
