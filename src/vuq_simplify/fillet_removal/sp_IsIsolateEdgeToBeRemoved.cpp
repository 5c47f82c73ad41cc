#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

int sp_IsIsolateEdgeToBeRemoved(AX_ELEMENT* pzEdge, int iMode, int* piVerdict)
{
    static const char* const acName = "sp_IsIsolateEdgeToBeRemoved";
    if (piVerdict == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iMode != 1)
        return AX_NOT_AVAILABLE(acName);
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
    int nErrorAttr = 0;
    if (ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FREE_EDGE_ERROR, &nErrorAttr, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetElmRelatedAttribute");
    const bool bWasFree = nErrorAttr > 0;
    if (nUvc == 0)
        *piVerdict = bWasFree ? SP_ISO_EDGE_WORK : SP_ISO_EDGE_REMOVE;
    else
        *piVerdict = bWasFree ? SP_ISO_EDGE_KEEP : SP_ISO_EDGE_WORK;
    return 0;
}
