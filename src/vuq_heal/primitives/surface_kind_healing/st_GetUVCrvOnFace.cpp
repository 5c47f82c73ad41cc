/*
 * Finds the uv-curve that an edge has on a given face, and reads the parameters at its start
 * vertex. The lookup goes from the edge to its uv-curves, then through the loop to the face, and
 * compares face pointers. Failures are pushed on the error stack as well as returned.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <vector>

// A return of 0 does not promise a result: *ppzUvc stays null when neither uv-curve lies on the
// face. If both do, the first in the list is taken.
int st_GetUVCrvOnFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzUvc)
{
    const char* const acName = "st_GetUVCrvOnFace";
    if (pzFace == nullptr || pzEdge == nullptr || ppzUvc == nullptr) {
        erPush(acName, 1, "NULL input");
        return 1;
    }
    *ppzUvc = nullptr;
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &pp) != 0) {
        erPush(acName, 10, "ax_GetAllElement");
        return 10;
    }
    const std::vector<AX_ELEMENT*> vUvc(pp, pp + (pp != nullptr && n > 0 ? n : 0));
    void* pv = pp;
    ax_free(&pv);
    // One uv-curve or three give -1 alike, with *ppzUvc null.
    if (vUvc.size() != 2) {
        erPush(acName, -1, "non-manifold");
        return -1;
    }
    int iRc = 0;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT *pzLoop = nullptr, *pzUvcFace = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) {
            erPush(acName, 11, "ax_GetUvcLoop");
            // The loop goes on, so the other uv-curve can still be found; the result may then be
            // set beside a nonzero code, the last one recorded.
            iRc = 11;
            continue;
        }
        if (ax_GetLoopFace(pzLoop, &pzUvcFace) != 0) {
            erPush(acName, 12, "ax_GetLoopFace");
            iRc = 12;
            continue;
        }
        if (pzUvcFace == pzFace && *ppzUvc == nullptr)
            *ppzUvc = pzUvc;
    }
    return iRc;
}

int st_ax_GetUvcStartVtxPrm2(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double adUv[2])
{
    const char* const acName = "st_ax_GetUvcStartVtxPrm2";
    if (pzFace == nullptr || pzEdge == nullptr || adUv == nullptr) {
        erPush(acName, 1, "NULL input");
        return 1;
    }
    AX_ELEMENT* pzUvc = nullptr;
    const int iQuery = st_GetUVCrvOnFace(pzFace, pzEdge, &pzUvc);
    // The pointer is tested before the query's code, so an edge without exactly two uv-curves ends
    // here as 13, not -1.
    if (pzUvc == nullptr || ax_GetUvcStartVtxPrm(pzUvc, adUv) != 0) {
        erPush(acName, 13, "ax_GetUvcStartVtxPrm");
        return 13;
    }
    if (iQuery != 0) {
        erPush(acName, 10, "st_GetUVCrvOnFace");
        return 10;
    }
    return 0;
}
