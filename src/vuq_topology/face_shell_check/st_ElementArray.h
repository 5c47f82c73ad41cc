// An element array a collector hands out (count and ax_calloc'ed array),
// freed on every way out, also when a failed collector left one.
#ifndef ST_ELEMENT_ARRAY_H
#define ST_ELEMENT_ARRAY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

struct st_ElementArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    st_ElementArray() = default;
    st_ElementArray(const st_ElementArray&) = delete;
    st_ElementArray& operator=(const st_ElementArray&) = delete;
    ~st_ElementArray()
    {
        void* pv = ap;
        ax_free(&pv);
    }
    AX_ELEMENT** begin() const { return ap; }
    AX_ELEMENT** end() const { return ap + (ap != nullptr && n > 0 ? n : 0); }
};

#endif
