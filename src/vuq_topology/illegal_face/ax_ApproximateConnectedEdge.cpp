/*
 * Tidies the curve of a single edge in place: the id decides whether the edge is in scope, the
 * tidied curve is built beside the old one, and it is stored only when its number of control
 * points differs.
 */
#include "vuq_topology/illegal_face/ax_ApproximateConnectedEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_ApproximateConnectedCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

int ax_ApproximateConnectedEdge(AX_ELEMENT* pzEdge, int iIndex)
{
    static const char* const NAME = "ax_ApproximateConnectedEdge";
    int32_t iId = 0;
    if (pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 11, "ax_getidx");
    // The bound itself is excluded: with iIndex 1, edge 1 stays as it is and edge 2 is handled.
    if (iId <= iIndex)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetEdgeGeometryPtr(pzEdge, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeGeometryPtr");
    NW_CURVE* pzNew = nullptr;
    if (int iRc = ax_ApproximateConnectedCurve(pzGeometry, &pzNew); iRc != 0 || pzNew == nullptr)
        return ax_Fail(NAME, 13, "ax_ApproximateConnectedCurve");
    // Nothing to store when the curve kept its control points.
    int32_t nOld = 0, nNew = 0;
    nwGetInt(pzGeometry, nullptr, &nOld, nullptr);
    nwGetInt(pzNew, nullptr, &nNew, nullptr);
    int iRc = 0;
    if (nNew != nOld)
        iRc = ax_ReplaceCurveGeometryKeepUv(pzCurve, pzNew);
    // The tidied curve belongs to this function, so it is freed on both paths before the
    // replacement's code is reported.
    nwFreNbs(&pzNew);
    return iRc != 0 ? ax_Fail(NAME, 14, "ax_ReplaceCurveGeometryKeepUv") : 0;
}
