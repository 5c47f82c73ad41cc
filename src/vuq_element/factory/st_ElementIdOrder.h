// Sets of element handles ordered by element id (a null handle as -1),
// for results that must not depend on the order of their input.
#ifndef ST_ELEMENT_ID_ORDER_H
#define ST_ELEMENT_ID_ORDER_H

#include "hdr/ax_ElementRecord.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_list/ax_ElementType.h"

#include <cstdint>
#include <set>

// Handles of one id are one key. An id that cannot be read raises rather
// than sorting the element somewhere arbitrary.
struct KelCompareIdElementPtr {
    static int32_t IdOf(const AX_ELEMENT* pzElem)
    {
        if (pzElem == nullptr)
            return -1;
        int32_t iId = -1;
        if (ax_getidx(pzElem, &iId) != 0)
            throw KxuRuntimeError("ax_getidx( pzElem, &iId ) == 0", __FILE__, __LINE__);
        return iId;
    }
    bool operator()(const AX_ELEMENT* a, const AX_ELEMENT* b) const { return IdOf(a) < IdOf(b); }
};

using st_ElementIdSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

#endif
