// ItemList: 1-based positions over a vector; out-of-range positions are refused, never trusted.
#include "framework/item_list.h"

// Turns positions counted from 1 into vector offsets after a range check, so a bad position
// changes nothing and is reported as "" or false.
std::wstring ItemList::Get(int index) const {
    return Valid(index) ? items_[index - 1] : std::wstring();
}

bool ItemList::Set(int index, std::wstring item) {
    if (!Valid(index))
        return false;
    items_[index - 1] = std::move(item);
    return true;
}

bool ItemList::Insert(int index, std::wstring item) {
    // With 3 items, 1 to 4 are accepted; 4 becomes offset 3, the end of the vector.
    if (index < 1 || index > Count() + 1)
        return false;
    items_.insert(items_.begin() + (index - 1), std::move(item));
    return true;
}

bool ItemList::Remove(int index) {
    if (!Valid(index))
        return false;
    items_.erase(items_.begin() + (index - 1));
    return true;
}

int ItemList::Find(std::wstring_view item) const noexcept {
    for (int i = 0; i < Count(); ++i)
        if (items_[i] == item)
            return i + 1;
    return 0;
}
