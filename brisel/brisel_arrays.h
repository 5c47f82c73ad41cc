// Holders of the arrays that kernel listing calls hand out, released on
// every path: ax_ lists come from ax_calloc, q3_ lists from the object
// model's allocator.
#ifndef BRISEL_ARRAYS_H
#define BRISEL_ARRAYS_H

#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuMemory.h"

namespace brisel {

template <class T>
struct AxList {
    AxList() = default;
    AxList(const AxList&) = delete;
    AxList& operator=(const AxList&) = delete;
    ~AxList() { ax_free(reinterpret_cast<void**>(&items)); }
    int size() const { return items == nullptr || count < 0 ? 0 : count; }
    int count = 0;
    T* items = nullptr;
};

template <class T>
struct MogList {
    MogList() = default;
    MogList(const MogList&) = delete;
    MogList& operator=(const MogList&) = delete;
    ~MogList() { MogFreeMemory(&items); }
    int size() const { return items == nullptr || count < 0 ? 0 : count; }
    int count = 0;
    T* items = nullptr;
};

}  // namespace brisel

#endif
