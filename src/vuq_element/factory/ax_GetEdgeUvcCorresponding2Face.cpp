/*
 * Searches an edge's uv-curves for the first one lying in a given face and returns it, or null if
 * there is none.
 */
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ax_GetEdgeUvcCorresponding2Face(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "ax_GetEdgeUvcCorresponding2Face";
    if (ppzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *ppzUvc = nullptr;
    // Frees the handle array on each way out. The uv-curve handed out is an element named in the
    // array, not part of it.
    struct st_Array {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        ~st_Array() { ax_free(reinterpret_cast<void**>(&ap)); }
    } zUvcs;
    // A null edge or an unreadable list counts as no match and returns 0, so callers must test the
    // output as well as the return code.
    if (pzEdge == nullptr || ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &zUvcs.n, &zUvcs.ap) != 0)
        return 0;
    for (int i = 0; i < zUvcs.n; ++i) {
        AX_ELEMENT* pzUvcFace = nullptr;
        if (ax_GetUvcFace(zUvcs.ap[i], &pzUvcFace) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcFace");
        if (pzUvcFace == pzFace) {
            *ppzUvc = zUvcs.ap[i];
            return 0;
        }
    }
    return 0;
}
