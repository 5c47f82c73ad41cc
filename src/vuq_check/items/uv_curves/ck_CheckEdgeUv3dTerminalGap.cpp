/*
 * Measures how far apart the edges meeting at a vertex end there, and records the vertex with the
 * two edges of the widest gap when that gap exceeds the tolerance. For each vertex-edge use, end
 * points are collected from the edge's UV curves, evaluated on their surfaces, and under some
 * conditions from its 3D curve. Points of different uses are then compared pair by pair. The body
 * walk reaches the check through callbacks that turn the walk's integer data back into the
 * tolerance's address.
 */
#include "vuq_check/items/uv_curves/ck_CheckUvCurveEndItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/range_gap/ax_ShutUvParamIntoSurfRange.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// Which end of the edge lies at the vertex; it selects the start or end parameter of the 2D curve.
enum : int { ST_CONNECT_START = 1, ST_CONNECT_END = 2 };

// One collected end point and the vertex-edge use it belongs to.
struct StEndPoint {
    // Serves twice: it keeps points of the same use from being compared, and it leads back to the
    // edge when a gap is recorded.
    AX_ELEMENT* pzVxe;
    std::array<double, 3> ad;
};

// The point at the vertex of the UV curve's 2D curve, on its surface; *pbGot
// 0 without a 2D curve.
int st_GetUvcTerminalCod(AX_ELEMENT* pzUvc, int iConnection, char* pbGot, double adPoint[3])
{
    static const char* const acName = "st_GetUvcTerminalCod";
    if (pzUvc == nullptr || pbGot == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 11, "null pointer");
    *pbGot = 0;
    // A missing surface is an error, whereas a missing 2D curve further down only means there is
    // no point to give.
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcSurfaceGeometryPtr");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 2, "ax_GetUvc2DCurveGeometryPtr");
    // Success with *pbGot still 0; the caller must test the flag before using adPoint.
    if (pz2D == nullptr)
        return 0;
    double t = 0.0;
    if (iConnection == ST_CONNECT_START) {
        if (ac_GetNbcStartParam(pz2D, &t) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcStartParam");
    } else if (iConnection == ST_CONNECT_END) {
        if (ac_GetNbcEndParam(pz2D, &t) != 0)
            return ax_Fail(acName, 13, "ac_GetNbcEndParam");
    } else {
        return ax_Fail(acName, 3, "invalid connnection flag");
    }
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 4, "ax_GetTol");
    // The first two entries are u and v; the third is not used for the surface point.
    double adUv[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 5, "ax_gtptvc");
    // This has to come before the surface evaluation, which takes the u and v left in adUv by this
    // call.
    if (ax_ShutUvParamIntoSurfRange(pzSurface, adUv) != 0)
        return ax_Fail(acName, 6, "ax_ShutUvParamIntoSurfRange");
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 7, "ax_sfvect");
    *pbGot = 1;
    return 0;
}

// The end points of one vertex-edge use: its UV curves' and, when the edge
// is checked or its UV curves gave none under CheckIn3dIfUvEmpty, its 3D
// curve's. 0, or the vertex test's code.
int st_CollectUse(const char* acName, AX_ELEMENT* pzVxe, std::vector<StEndPoint>* pv)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 12, "ax_GetVxeEdge");
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        return ax_Fail(acName, 13, "ax_IsEdgeDegenCurve");
    // A degenerate edge adds no points at all, neither from its UV curves nor from its 3D curve,
    // and so cannot be part of a gap.
    if (bDegen != 0)
        return 0;
    CkArray<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(acName, 15, "ax_GetEdgeAllUvc");
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(acName, 16, "ax_GetVxeConnection");
    // Set once a UV curve has really given a point; it decides below whether the 3D curve may
    // stand in.
    bool bUvPoint = false;
    for (int i = 0; i < zUvc.n; ++i) {
        int bMust = 0;
        if (ck_ElementMustBeChecked2(zUvc.p[i], AX_CHECK_EDGE_UV3D_TERMINAL_GAP, 0, &bMust) != 0)
            return ax_Fail(acName, 17, "ck_ElementMustBeChecked2");
        // A curve left out here does not set bUvPoint, so an edge whose UV curves are all left out
        // counts as having given none.
        if (bMust == 0)
            continue;
        StEndPoint z{pzVxe, {0, 0, 0}};
        char bGot = 0;
        if (st_GetUvcTerminalCod(zUvc.p[i], iConnection, &bGot, z.ad.data()) != 0)
            return ax_Fail(acName, 18, "st_GetUvcTerminalCod");
        if (bGot != 0) {
            pv->push_back(z);
            bUvPoint = true;
        }
    }
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_EDGE_UV3D_TERMINAL_GAP, 0, &bMust) != 0)
        return ax_Fail(acName, 13, "ck_ElementMustBeChecked2");
    // An edge that must be checked adds its 3D point beside any UV points: two UV curves then give
    // three points for this use. An edge that need not be checked adds it only when the option is
    // 1 and no UV point was found.
    if (bMust != 0 || (ch_GetFlagCheckIn3dIfUvEmpty() == 1 && !bUvPoint)) {
        StEndPoint z{pzVxe, {0, 0, 0}};
        if (ax_GetVxeEdgeTerminalCod(pzVxe, z.ad.data()) != 0)
            return ax_Fail(acName, 14, "ax_GetVxeEdgeTerminalCod");
        pv->push_back(z);
    }
    return 0;
}

// Fits the walk's callback signature, in which the data is an integer rather than a pointer.
int st_VisitEdgeUv3dTerminalGap(AX_ELEMENT* pzVertex, int64_t lTol)
{
    return st_CheckEdgeUv3dTerminalGap(pzVertex, reinterpret_cast<double*>(lTol));
}

} // namespace

int ck_CheckEdgeUv3dTerminalGap(AX_ELEMENT* pzVertex, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckEdgeUv3dTerminalGap";
    // A null vertex returns with *pbFound untouched; failures after the next step leave it at 0.
    if (pzVertex == nullptr)
        return ax_Fail(acName, 1, "vertex null pointer");
    if (pbFound != nullptr)
        *pbFound = 0;
    // Collecting the points grows a std::vector, which can throw, so the work runs inside the
    // guard, with 99 as the code given to it.
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int bMust = 0;
        if (ck_ElementMustBeChecked2(pzVertex, AX_CHECK_EDGE_UV3D_TERMINAL_GAP, 0, &bMust) != 0)
            return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
        if (bMust == 0)
            return 0;
        CkArray<AX_ELEMENT*> zVxe;
        if (ax_GetVertexAllVxe(pzVertex, &zVxe.n, &zVxe.p) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexAllVxe");
        std::vector<StEndPoint> vPoint;
        // The first use that fails ends the check with its own code, before any comparison or
        // record.
        for (int i = 0; i < zVxe.n; ++i)
            if (const int iRc = st_CollectUse(acName, zVxe.p[i], &vPoint))
                return iRc;
        // Points of one use are never compared; the first pair met keeps a tie.
        double dMax = 0.0;
        // These point into vPoint, which must not grow from here on, or they would dangle.
        const StEndPoint *pzFirst = nullptr, *pzSecond = nullptr;
        for (size_t j = 0; j < vPoint.size(); ++j)
            for (size_t k = j + 1; k < vPoint.size(); ++k) {
                // If use A has points a1 and a2 and use B has b1, the distances taken are a1-b1
                // and a2-b1. The offset between an edge's UV end and its own 3D end is therefore
                // not measured here.
                if (vPoint[j].pzVxe == vPoint[k].pzVxe)
                    continue;
                const double d = std::sqrt((vPoint[j].ad[0] - vPoint[k].ad[0]) * (vPoint[j].ad[0] - vPoint[k].ad[0]) +
                                           (vPoint[j].ad[1] - vPoint[k].ad[1]) * (vPoint[j].ad[1] - vPoint[k].ad[1]) +
                                           (vPoint[j].ad[2] - vPoint[k].ad[2]) * (vPoint[j].ad[2] - vPoint[k].ad[2]));
                // Strictly greater, starting from 0, so if all compared points coincide no pair is
                // ever set.
                if (d > dMax) {
                    dMax = d;
                    pzFirst = &vPoint[j];
                    pzSecond = &vPoint[k];
                }
            }
        // A gap equal to the tolerance passes: a widest gap of 0.05 against 0.05 records nothing,
        // 0.06 does. The null test matters for a negative tolerance, which a dMax of 0 would
        // exceed with no pair to dereference.
        if (pzFirst == nullptr || !(dMax > dTol))
            return 0;
        AX_ELEMENT *pzEdge1 = nullptr, *pzEdge2 = nullptr;
        if (ax_GetVxeEdge(pzFirst->pzVxe, &pzEdge1) != 0 || pzEdge1 == nullptr)
            return ax_Fail(acName, 21, "ax_GetVxeEdge");
        if (ax_GetVxeEdge(pzSecond->pzVxe, &pzEdge2) != 0 || pzEdge2 == nullptr)
            return ax_Fail(acName, 22, "ax_GetVxeEdge");
        // Only the widest pair is recorded. With gaps of 0.06 and 0.09 against 0.05, the vertex
        // gets one record, with 0.09.
        if (ck_SetErrorEdgeUv3dTerminalGap(pzVertex, pzEdge1, pzEdge2, dMax, nullptr) != 0)
            return ax_Fail(acName, 31, "ck_SetErrorEdgeUv3dTerminalGap");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int st_CheckEdgeUv3dTerminalGap(AX_ELEMENT* pzVertex, double* pdTol)
{
    static const char* const acName = "st_CheckEdgeUv3dTerminalGap";
    if (pdTol == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    // No found flag is asked for, as the record carries the result. Any failure becomes 2, while
    // the check's own code goes into the pushed error entry.
    if (const int iRc = ck_CheckEdgeUv3dTerminalGap(pzVertex, *pdTol, nullptr)) {
        ax_ErrorPush(acName, iRc, "ck_CheckEdgeUv3dTerminalGap", __FILE__, __LINE__);
        return 2;
    }
    return 0;
}

int ck_CheckEdgeUv3dTerminalGapInBody(AX_ELEMENT* pzBody, double dTol)
{
    // dTol belongs to this call, so its address must not be used once the walk has returned.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VERTEX, st_VisitEdgeUv3dTerminalGap, 0,
                                 reinterpret_cast<int64_t>(&dTol), 0, 100);
}
