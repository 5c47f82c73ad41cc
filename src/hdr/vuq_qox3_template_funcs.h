// Copies smart pointers (of a vector or a relation list) into arrays of
// plain object pointers for the format-3 element interface.
#ifndef VUQ_QOX3_TEMPLATE_FUNCS_H
#define VUQ_QOX3_TEMPLATE_FUNCS_H

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstddef>

// Walks the ring from first to end and stores each target's object (not
// counted) in aOut. More targets than nOut raises "nCopy < nOut"; a null
// hook raises "m_pCurrentRUH != NULL". 0, or 99 after logging; places
// written before a failure stay written.
template <class Iterator, class T>
int ax_CopySmartPtrToRawPtr(Iterator first, Iterator end, size_t nOut, T** aOut)
{
    return KXU_GUARD_RC("ax_CopySmartPtrToRawPtr", 99, [&] {
        size_t nCopy = 0;
        for (Iterator it = first; it != end; ++it) {
            KXU_ASSERT(nCopy < nOut);
            auto pzTarget = *it;
            aOut[nCopy++] = pzTarget.Get();
            pzTarget.Release();
        }
        return 0;
    });
}

#endif
