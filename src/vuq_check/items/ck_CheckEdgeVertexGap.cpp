/*
 * Compares the position of a vertex with the end points of the edge curves attached to it. The
 * element test goes through the vertex's uses, gets the curve's end at that vertex for each, and
 * makes a record for each one farther away than the threshold, so one vertex can yield several
 * records. The body walk visits vertices and hands the threshold to the adapter by address.
 */
#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

int st_CheckEdgeVertexGap(AX_ELEMENT* pzVertex, int64_t lThreshold)
{
    static const char* const NAME = "st_CheckEdgeVertexGap";
    const double* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckEdgeVertexGap(pzVertex, *pdThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckEdgeVertexGap", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The end point, at the use's vertex, of the curve of the use's edge.
int st_GetVxeTerminalCod(AX_ELEMENT* pzVxe, double adPoint[3])
{
    if (adPoint == nullptr)
        return ax_Fail("st_GetVxeTerminalCod", 1, "NULL pointer");
    const int iRc = ax_GetVxeEdgeTerminalCod(pzVxe, adPoint);
    // The element helper's codes are this one's; its end parameter (6) and
    // connection check (7) count as the evaluation step.
    if (iRc == 0)
        return 0;
    // The helper's code is logged before it is mapped, so the log still tells 6 from 7 while the
    // caller sees 5 for both. Other codes pass unchanged.
    ax_ErrorPush("st_GetVxeTerminalCod", iRc, "ax_GetVxeEdgeTerminalCod", __FILE__, __LINE__);
    return iRc == 6 || iRc == 7 ? 5 : iRc;
}

} // namespace

int ck_CheckEdgeVertexGap(AX_ELEMENT* pzVertex, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeVertexGap";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzVertex, &iMust) != 0)
        return ax_Fail(NAME, 2, "ck_ElementMustBeChecked");
    // Only the vertex itself is asked. Unlike in the terminal gap test, an edge that must be
    // checked does not bring in its vertex.
    if (iMust == 0) {
        *pbFound = 0;
        return 0;
    }
    double adVertex[3];
    if (ax_GetVertexGeometry(pzVertex, adVertex) != 0)
        return ax_Fail(NAME, 11, "ax_GetVertexGeometry");
    CkArray<AX_ELEMENT*> zVxe;
    if (ax_GetVertexAllVxe(pzVertex, &zVxe.n, &zVxe.p) != 0)
        return ax_Fail(NAME, 12, "ax_GetVertexAllVxe");
    *pbFound = 0;
    // A use stands for one end of an edge, so an edge that closes on this vertex can be measured
    // at both of its ends.
    for (int i = 0; i < zVxe.n; ++i) {
        double adEnd[3];
        if (st_GetVxeTerminalCod(zVxe.p[i], adEnd) != 0)
            return ax_Fail(NAME, 21, "st_GetVxeTerminalCod");
        // The straight-line distance: a vertex at (0, 0, 0) and an end at (3, 4, 0) give 5, which
        // is recorded at a threshold of 4 but not at 5.
        const double d = std::sqrt((adEnd[0] - adVertex[0]) * (adEnd[0] - adVertex[0]) +
                                   (adEnd[1] - adVertex[1]) * (adEnd[1] - adVertex[1]) +
                                   (adEnd[2] - adVertex[2]) * (adEnd[2] - adVertex[2]));
        if (!(d > dThreshold))
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        // The edge is fetched only for a use that gets a record, and a failed fetch skips the
        // record call. Either failure gives 51 and ends the loop; *pbFound may already be 1 from
        // an earlier use.
        if (ax_GetVxeEdge(zVxe.p[i], &pzEdge) != 0 || ck_SetErrorEdgeVertexGap(pzVertex, pzEdge, d, nullptr) != 0)
            return ax_Fail(NAME, 51, "ck_SetErrorEdgeVertexGap");
        *pbFound = 1;
    }
    return 0;
}

int ck_CheckEdgeVertexGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VERTEX, st_CheckEdgeVertexGap, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
