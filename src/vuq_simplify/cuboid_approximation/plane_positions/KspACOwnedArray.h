// An array handed out by a kernel call (ax_calloc), freed on every way out.
#ifndef KSP_AC_OWNED_ARRAY_H
#define KSP_AC_OWNED_ARRAY_H

#include "vuq_utility/ax_Memory.h"

namespace vuq {

template <typename T>
struct StOwnedArray {
    int n = 0;
    T* ap = nullptr;
    StOwnedArray() = default;
    StOwnedArray(const StOwnedArray&) = delete;
    StOwnedArray& operator=(const StOwnedArray&) = delete;
    ~StOwnedArray()
    {
        void* pv = ap;
        ax_free(&pv);
    }
    T* begin() const { return ap; }
    T* end() const { return ap + (ap != nullptr && n > 0 ? n : 0); }
    int Size() const { return ap != nullptr && n > 0 ? n : 0; }
};

} // namespace vuq

#endif
