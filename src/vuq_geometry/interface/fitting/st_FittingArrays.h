// Typed forms of the kernel's zero-filled arrays, as the fitting's tables
// hold them: released and nulled in one step, allocated with the count and
// the outcome checked together.
#ifndef ST_FITTING_ARRAYS_H
#define ST_FITTING_ARRAYS_H

#include "vuq_utility/ax_Memory.h"

#include <cstddef>

// Releases *pp when set and nulls it.
template <typename T>
void st_Free(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

// n zeroed elements into *pp (null for n == 0); false when no memory came back.
template <typename T>
bool st_Alloc(size_t n, T** pp)
{
    void* p = nullptr;
    const int iRc = ax_calloc(n, sizeof(T), &p);
    *pp = static_cast<T*>(p);
    return iRc == 0 && (n == 0 || p != nullptr);
}

#endif
