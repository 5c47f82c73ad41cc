/*
 * Settles what happens to one edge from its count of uv-curves, the mode and, where the mode asks
 * for it, the count of error attributes or the work-edge mark. The edge itself is not changed
 * here: the verdict goes out through the pointer and the caller has to act on it.
 */
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"

#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_IsIsolateEdgeToBeRemoved(AX_ELEMENT* pzEdge, int iMode, int* piVerdict)
{
    static const char* const acName = "sp_IsIsolateEdgeToBeRemoved";
    if (piVerdict == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piVerdict = SP_ISO_EDGE_KEEP;
    // The verdict already stands at keep, so a query that fails below cannot leave the caller with
    // an order to delete.
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // Only mode 1 needs the error attributes; the others decide without them.
    auto CountErrorAttr = [&](int* pnAttr) {
        return ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FREE_EDGE_ERROR, pnAttr, nullptr);
    };
    if (nUvc >= 1) {
        if (iMode == SP_ISO_MODE_TEMP_LOOP) {
            int nAttr = 0;
            if (CountErrorAttr(&nAttr) != 0)
                return ax_Fail(acName, 31, "ax_GetElmRelatedAttribute");
            *piVerdict = nAttr == 0 ? SP_ISO_EDGE_WORK : SP_ISO_EDGE_KEEP;
        }
        return 0;
    }
    // The count works the other way round for a wire edge: one error attribute gives 2 here but 0
    // on a used edge.
    if (iMode == SP_ISO_MODE_TEMP_LOOP) {
        int nAttr = 0;
        if (CountErrorAttr(&nAttr) != 0)
            return ax_Fail(acName, 31, "ax_GetElmRelatedAttribute");
        *piVerdict = nAttr >= 1 ? SP_ISO_EDGE_WORK : SP_ISO_EDGE_REMOVE;
    } else if (iMode == SP_ISO_MODE_WORK_EDGE) {
        int bWork = 0;
        if (sp_IsFilletWorkEdge(pzEdge, &bWork) != 0)
            return ax_Fail(acName, 32, "sp_IsFilletWorkEdge");
        *piVerdict = bWork != 0 ? SP_ISO_EDGE_KEEP : SP_ISO_EDGE_REMOVE;
    } else {
        *piVerdict = SP_ISO_EDGE_REMOVE;
    }
    return 0;
}
