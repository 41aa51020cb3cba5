// ItemList: a growable list of UTF-16 texts addressed from 1, as the open-documents list uses it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ItemList {
public:
    int Count() const noexcept { return static_cast<int>(items_.size()); }
    void Add(std::wstring item) { items_.push_back(std::move(item)); }
    std::wstring Get(int index) const;                    // "" outside 1..Count
    bool Set(int index, std::wstring item);
    bool Insert(int index, std::wstring item);            // index Count + 1 appends
    bool Remove(int index);
    int Find(std::wstring_view item) const noexcept;      // 1-based, 0 when absent; exact compare
    void Clear() noexcept { items_.clear(); }

private:
    bool Valid(int index) const noexcept { return index >= 1 && index <= Count(); }
    std::vector<std::wstring> items_;
};
