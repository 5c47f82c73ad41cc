// Private helpers of the topology repair services: element lists as
// vectors and the parent of a UV curve.
#ifndef ST_TOPOLOGY_LISTS_H
#define ST_TOPOLOGY_LISTS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace st_topo {

// The elements of a list in ring order; false (and an empty list) when the
// list cannot be read.
inline bool ListOf(AX_ELEMENT* pParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pParent, iList, &n, &ap);
    pv->clear();
    if (iRc == 0 && ap != nullptr && n > 0)
        pv->assign(ap, ap + n);
    void* p = ap;
    ax_free(&p);
    return iRc == 0;
}

} // namespace st_topo

#endif
