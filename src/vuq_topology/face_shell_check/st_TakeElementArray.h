// An element array a collector allocated with ax_calloc, taken over as a
// vector; the array is freed (also when a failed collector left one).
#ifndef ST_TAKE_ELEMENT_ARRAY_H
#define ST_TAKE_ELEMENT_ARRAY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

inline std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

#endif
