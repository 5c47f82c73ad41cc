// Sets of element handles ordered by element id (a null handle as -1),
// for results that must not depend on the order of their input.
#ifndef ST_ELEMENT_ID_ORDER_H
#define ST_ELEMENT_ID_ORDER_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/ax_ElementType.h"

#include <cstdint>
#include <set>

struct KelCompareIdElementPtr {
    static int32_t IdOf(const AX_ELEMENT* p)
    {
        int32_t iId = -1;
        if (p == nullptr || ax_getidx(p, &iId) != 0)
            return -1;
        return iId;
    }
    bool operator()(const AX_ELEMENT* a, const AX_ELEMENT* b) const
    {
        const int32_t ia = IdOf(a), ib = IdOf(b);
        // Handles of one id keep apart by address.
        return ia != ib ? ia < ib : a < b;
    }
};

using st_ElementIdSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

#endif
