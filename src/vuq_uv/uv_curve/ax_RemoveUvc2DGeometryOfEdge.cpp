/*
 * Takes the 2D geometry off one edge's UV curves: their list is read into a block first, then the
 * removal runs curve by curve.
 */
#include "vuq_uv/uv_curve/ax_RemoveUvc2DGeometryOfEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_RemoveUvc2DGeometryOfEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_RemoveUvc2DGeometryOfEdge";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // The first failure ends the loop, so the UV curves after it keep their geometry.
    for (int i = 0; i < nUvc; ++i)
        if (ax_RemoveUvc2DGeometry(zUvc[i]) != 0)
            return ax_Fail(acName, 12, "ax_RemoveUvc2DGeometry");
    return 0;
}
