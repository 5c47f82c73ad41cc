// An element array a collector hands out (count and ax_calloc'ed array),
// freed on every way out, also when a failed collector left one.
#ifndef ST_COLLECTED_ELEMENT_ARRAY_H
#define ST_COLLECTED_ELEMENT_ARRAY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

struct st_CollectedElementArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    st_CollectedElementArray() = default;
    st_CollectedElementArray(const st_CollectedElementArray&) = delete;
    st_CollectedElementArray& operator=(const st_CollectedElementArray&) = delete;
    ~st_CollectedElementArray()
    {
        void* pv = ap;
        ax_free(&pv);
    }
    AX_ELEMENT** begin() const { return ap; }
    AX_ELEMENT** end() const { return ap + (ap != nullptr && n > 0 ? n : 0); }
};

#endif
