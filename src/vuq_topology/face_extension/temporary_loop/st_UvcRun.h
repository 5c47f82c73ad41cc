// The uv-curves of a run of a loop and their senses, for the steps that
// rebuild runs of temporary loops.
#ifndef ST_UVC_RUN_H
#define ST_UVC_RUN_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

// The uv-curves from pzFirst to pzLast along their loop.
inline std::vector<AX_ELEMENT*> st_UvcsBetween(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllUvcBetween2Uvc(pzFirst, pzLast, &n, &ap) != 0)
        AX_RAISE("ax_GetAllUvcBetween2Uvc");
    std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

#endif
