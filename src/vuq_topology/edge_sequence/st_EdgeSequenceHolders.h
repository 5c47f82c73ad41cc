// Holders of the edge-sequence sources: an array handed out by a callee,
// freed with ax_free on every way out.
#ifndef ST_EDGE_SEQUENCE_HOLDERS_H
#define ST_EDGE_SEQUENCE_HOLDERS_H

#include "vuq_utility/ax_Memory.h"

template <class T>
struct StAxArrayHolder {
    T* p = nullptr;
    StAxArrayHolder() = default;
    explicit StAxArrayHolder(T* pArray) : p(pArray) {}
    StAxArrayHolder(const StAxArrayHolder&) = delete;
    StAxArrayHolder& operator=(const StAxArrayHolder&) = delete;
    ~StAxArrayHolder()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

#endif
