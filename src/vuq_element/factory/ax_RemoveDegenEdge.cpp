/*
 * Walks from a face to its loops and from each loop to its UV curves, and deletes the degenerate
 * ones. The decision is made per UV curve in st_RemoveDegenerateEdge, whose failure code passes
 * unchanged through both walks.
 */
#include "vuq_element/factory/ax_RemoveDegenEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Error mode of the walks: the first failure ends them.
constexpr int ST_STOP_AT_FIRST = 1;

int st_RemoveDegenerateEdgeInLoop(AX_ELEMENT* pzLoop)
{
    // The callback may delete the UV curve it is given, so the walk must not rely on the current
    // element staying in the list.
    return ax_DoForAllByTable(pzLoop, AX_LIST_LOOP_UVC, st_RemoveDegenerateEdge, ST_STOP_AT_FIRST);
}

} // namespace

int st_RemoveDegenerateEdge(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_RemoveDegenerateEdge";
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    if (bDegen == 0)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcEdge");
    int nUvc = 0;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_GetAllElement");
    // The count includes pzUvc itself: 1 means the edge has no other use and goes too, 2 or more
    // means another UV curve still needs it.
    if (nUvc < 2)
        return ax_dlegal(pzEdge) == 0 ? 0 : ax_Fail(acName, 14, "ax_dlegal");
    return ax_deluvc(1, pzUvc) == 0 ? 0 : ax_Fail(acName, 13, "ax_deluvc");
}

int ax_RemoveDegenEdgeInFace(AX_ELEMENT* pzFace)
{
    const int iRc = ax_DoForAllByTable(pzFace, AX_LIST_FACE_LOOP, st_RemoveDegenerateEdgeInLoop, ST_STOP_AT_FIRST);
    // Only positive codes are reported; a negative result of the walk becomes 0.
    return iRc > 0 ? ax_Fail("ax_RemoveDegenEdgeInFace", iRc, "ax_DoForAllByTable") : 0;
}
