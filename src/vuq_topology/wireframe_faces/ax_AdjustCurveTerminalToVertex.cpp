/*
 * Moves the ends of an edge's 3D curve onto the positions of its two vertices. A pass measures the
 * gap and, when a fit is needed, either collapses a degenerate curve onto a point or fits the
 * normal curve, replaces the edge's geometry and repairs what depends on it. The entry function
 * runs that pass, compares the edge's health before and after it, and heals an edge that the fit
 * spoiled. The gap measured before the fit steers the rest: if it is still above adTol[2] and
 * healing is wanted, the edge is healed and the pass runs once more. A curve that becomes too
 * short ends with its two vertices merged.
 */
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"

#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/KelSelfIntLoopAroundVertexRiskMarker.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"
#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/vertex_terminal/hl_IsNeedToFitEdgeTerminalToCoord.h"
#include "vuq_heal/primitives/edge_repair/hl_TryToApproximateEdgeIntoLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/range_gap/ax_RepairEdgeBoundary.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "ax_AdjustCurveTerminalToVertex";

// 75 degrees: an end tangent turning further asks for the fitter's heal option.
constexpr double MAX_TANGENT_TURN = 1.3089969389957472;

// A curve record freed on every way out.
struct CurveHolder {
    // To hand the record on, copy the pointer out and set p to null, as st_ForceToFitTerminalCntrl
    // does; otherwise the destructor frees what the caller now holds.
    NW_CURVE* p = nullptr;
    CurveHolder() = default;
    // Two holders of one record would free it twice, so copying is ruled out.
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder() { nwFreNbs(&p); }
};

// The risk marker's records only when the guard switch asks for them.
class RiskStage {
public:
    explicit RiskStage(int bGuard) : m_bGuard(bGuard != 0) {}
    // Call it for a vertex before the edge's geometry changes and Check after the change. One
    // stage serves both vertices of an edge, so both are set up on the same marker.
    void Setup(AX_ELEMENT* pzVertex)
    {
        if (m_bGuard)
            m_zMarker.SetupOriginalDataForVertex(pzVertex);
    }
    void Check(AX_ELEMENT* pzVertex)
    {
        if (m_bGuard)
            m_zMarker.CheckRisk(pzVertex);
    }

private:
    // When false, Setup and Check do nothing, so callers need no test of their own.
    bool m_bGuard;
    vuq::KelSelfIntLoopAroundVertexRiskMarker m_zMarker;
};

// A curve with the input's order, knots and weights whose every control
// point is the point, of the input's analytic type.
int st_FitDegenCurve(NW_CURVE* pzNurbs, const double adPoint[3], NW_CURVE** ppzNew)
{
    static const char* const acName = "st_FitDegenCurve";
    if (ppzNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Read here because the curve built further down starts without the input's type; it is set on
    // the new record at the end.
    int iType = 0;
    if (ac_GetNbcType(pzNurbs, &iType) != 0)
        return ax_Fail(acName, 2, "ac_GetNbcType");
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (nwGetInt(pzNurbs, &iOrder, &nPoint, &nKnot) != 0 || nPoint <= 0 || nKnot <= 0)
        return ax_Fail(acName, 11, "nwGetInt");
    std::vector<double> vdPoint, vdKnot;
    try {
        // Four doubles per control point: x, y and z multiplied by the weight, then the weight
        // itself.
        vdPoint.resize(static_cast<size_t>(nPoint) * 4);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 12, "memory allocation");
    }
    try {
        vdKnot.resize(static_cast<size_t>(nKnot));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 13, "memory allocation");
    }
    // What this call contributes is the knots; the loop below overwrites all four values of every
    // point.
    if (nwGetDbl(pzNurbs, vdPoint.data(), vdKnot.data()) != 0)
        return ax_Fail(acName, 14, "nwGetDbl");
    for (int32_t i = 0; i < nPoint; ++i) {
        double w = 1.0;
        if (ac_GetNbcWeight(pzNurbs, i, &w) != 0)
            return ax_Fail(acName, 21, "ac_GetNbcWeight");
        // The coordinates are stored multiplied by the weight. With w = 0.5 and the point (2, 4,
        // 6) the entry is (1, 2, 3, 0.5), and dividing by the weight gives the point back.
        for (int k = 0; k < 3; ++k)
            vdPoint[static_cast<size_t>(i) * 4 + k] = w * adPoint[k];
        vdPoint[static_cast<size_t>(i) * 4 + 3] = w;
    }
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB(iOrder, nPoint, vdPoint.data(), vdKnot.data(), &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 22, "nwStNURB");
    // The new record is not yet in a holder, so this failure path has to free it by hand.
    if (ac_SetNbcType(pzNew, iType) != 0) {
        nwFreNbs(&pzNew);
        return ax_Fail(acName, 23, "ac_SetNbcType");
    }
    *ppzNew = pzNew;
    // From here the caller owns the new curve; *ppzNew is written on success alone.
    return 0;
}

// Builds the collapsed curve and puts it into the curve element. The holder keeps ownership and
// frees the built record on return, whether or not the replacement succeeded. There is one target
// point, so both ends land on it.
int st_AdjustDegenCurveTerminalToVertex(AX_ELEMENT* pzCurve, NW_CURVE* pzNurbs, const double adPoint[3])
{
    static const char* const acName = "st_AdjustDegenCurveTerminalToVertex";
    CurveHolder zNew;
    if (const int iRc = st_FitDegenCurve(pzNurbs, adPoint, &zNew.p))
        return ax_Fail(acName, iRc, "st_FitDegenCurve");
    if (const int iRc = ax_ReplaceCurveGeometry(pzCurve, zNew.p))
        return ax_Fail(acName, iRc, "ax_ReplaceCurveGeometry");
    return 0;
}

// A copy whose first and last control points are moved onto the points,
// weights kept; its form flags unknown.
int st_ForceToFitTerminalCntrl(NW_CURVE* pzNurbs, const double adStart[3], const double adEnd[3], NW_CURVE** ppzNew)
{
    static const char* const acName = "st_ForceToFitTerminalCntrl";
    if (ppzNew == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    CurveHolder zCopy;
    if (nwCpyNbs(pzNurbs, &zCopy.p) != 0 || zCopy.p == nullptr)
        return ax_Fail(acName, 11, "nwCpyNURBS");
    // Moving the ends can break a recognised shape, closedness or planarity, so the three flags
    // copied from the input are reset to -1 before the points change.
    if (ac_SetNbcType(zCopy.p, -1) != 0)
        return ax_Fail(acName, 12, "ac_SetNbcType");
    if (ac_SetNbcOpnCls(zCopy.p, -1) != 0)
        return ax_Fail(acName, 13, "ac_SetNbcOpnCls");
    if (ac_SetNbcPlnflg(zCopy.p, -1) != 0)
        return ax_Fail(acName, 14, "ac_SetNbcPlnflg");
    int nPoint = 0;
    // With fewer than two points the first and last would be the same entry and the two targets
    // would overwrite each other.
    if (ac_GetNbcNumCpt(zCopy.p, &nPoint) != 0 || nPoint < 2)
        return ax_Fail(acName, 21, "ac_GetNbcNumCpt");
    std::vector<double> vd;
    try {
        vd.resize(static_cast<size_t>(nPoint) * 4);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 22, "memory allocation");
    }
    if (nwGetDbl(zCopy.p, vd.data(), nullptr) != 0)
        return ax_Fail(acName, 23, "nwGetDbl");
    // Index of the last point's x in the flat array: with 5 points it is 16, and its weight sits
    // at 19.
    const size_t iLast = (static_cast<size_t>(nPoint) - 1) * 4;
    for (int k = 0; k < 3; ++k) {
        // Multiplied by the end's own weight, as the array holds weighted coordinates: weight 2
        // and target (1, 0, 3) give (2, 0, 6, 2). Interior points stay put, so the shape change is
        // confined to the spans that the end points influence.
        vd[static_cast<size_t>(k)] = vd[3] * adStart[k];
        vd[iLast + static_cast<size_t>(k)] = vd[iLast + 3] * adEnd[k];
    }
    // The null knot argument leaves the knots as copied.
    if (nwSetDbl(zCopy.p, vd.data(), nullptr) != 0)
        return ax_Fail(acName, 24, "nwSetDbl");
    *ppzNew = zCopy.p;
    // The caller has the pointer now; without this the holder would free it on return.
    zCopy.p = nullptr;
    return 0;
}

// 1 when the curve bends tighter than the radius allows.
int st_CheckCurvature(const double adTol[3], double dRadius, NW_CURVE* pzNurbs, int* pbHigh)
{
    *pbHigh = 0;
    // A radius at or below adTol[1] switches the check off, and the curve counts as not too tight.
    if (dRadius <= adTol[1])
        return 0;
    // The limit is 1 / max(0.01, dRadius). A radius of 2 flags curvature above 0.5; a radius of
    // 0.005, if it passed the test above, flags curvature above 100 and not 200, because the floor
    // of 0.01 applies.
    double dCurvature = 0.0, t = 0.0;
    if (gm_CalcNbcMaxCurvature(adTol, pzNurbs, 1000.0, &dCurvature, &t) != 0)
        return ax_Fail("st_CheckCurvature", 11, "gm_CalcNbcMaxCurvature");
    *pbHigh = std::fabs(dCurvature) > 1.0 / std::max(0.01, dRadius) ? 1 : 0;
    return 0;
}

// The neighbours in their loops of every UV curve of the edge lose their
// 2D geometry and get their boundary flag computed again, unless a kept
// full-boundary flag protects them.
int st_RemoveUvGeomAndUpdateBndFlagOfNeighborEdges(const double adTol[3], AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_RemoveUvGeomAndUpdateBndFlagOfNeighborEdges";
    const int bKeepFull = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel());
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeFirstUvc");
    // An edge without UV curves has no loops and therefore no neighbours to update.
    if (pzFirst == nullptr)
        return 0;
    AX_ELEMENT* pzUvc = pzFirst;
    // Walks the edge's UV curves until the list ends or comes back to the first, so it copes with
    // both an open and a circular list.
    do {
        AX_ELEMENT* apzNeighbour[2] = {nullptr, nullptr};
        if (ax_GetUvcPrevInLoop(pzUvc, &apzNeighbour[0]) != 0)
            return ax_Fail(acName, 11, "ax_GetUvcPrevInLoop");
        if (ax_GetUvcNextInLoop(pzUvc, &apzNeighbour[1]) != 0)
            return ax_Fail(acName, 12, "ax_GetUvcNextInLoop");
        for (AX_ELEMENT* pzNeighbour : apzNeighbour) {
            if (pzNeighbour == nullptr)
                continue;
            int iDegen = 0, iFlag = -1;
            if (ax_GetUvcCurveDegenFlag(pzNeighbour, &iDegen) != 0)
                return ax_Fail(acName, 13, "ax_GetUvcCurveDegenFlag");
            if (ax_GetUvcBndFlag(pzNeighbour, &iFlag) != 0)
                return ax_Fail(acName, 14, "ax_GetUvcBndFlag");
            // Two kinds are left alone: a degenerate neighbour whose flag is already -1, and, with
            // bKeepFull set, one flagged 1 to 4. With bKeepFull set a flag of 3 is skipped while 0
            // is processed; with it off both are processed.
            if ((iFlag == -1 && iDegen == 1) || (bKeepFull && iFlag >= 1 && iFlag <= 4))
                continue;
            // The order matters: the old flag is cleared and the 2D geometry dropped first, so
            // that the flag computed below does not rest on data from before the fit.
            if (ax_SetUvcBndFlag(pzNeighbour, -1) != 0)
                return ax_Fail(acName, 21, "ax_SetUvcBndFlag");
            if (ax_RemoveUvc2DGeometry(pzNeighbour) != 0)
                return ax_Fail(acName, 22, "ax_RemoveUvc2DGeometry");
            // A degenerate neighbour gets no new flag and stays at -1, so meeting it again in this
            // walk hits the skip above.
            if (iDegen != 1 && ax_SetBoundaryFlagToUVCrv(adTol, pzNeighbour) != 0)
                return ax_Fail(acName, 23, "ax_SetBoundaryFlagToUVCrv");
        }
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
            return ax_Fail(acName, 31, "ax_GetUvcNextInEdge");
        pzUvc = pzNext;
    } while (pzUvc != nullptr && pzUvc != pzFirst);
    return 0;
}

// Refuses the new curve when it would move an isolated edge too far.
int st_LargeMove(AX_ELEMENT* pzEdge, NW_CURVE* pzNew, int bQuitIsolated, int* pbLarge)
{
    *pbLarge = 0;
    // Without the model's quit flag nothing is checked and *pbLarge stays 0, so the fit goes
    // ahead.
    if (!bQuitIsolated)
        return 0;
    // The failure is logged under the name of the function that calls this one; that is why its
    // callers return the code without logging it again.
    if (const int iRc = ax_CheckIsolatedEdgeLargeMove(pzEdge, pzNew, AX_ISOEDGE_LOG_QUIT, pbLarge))
        return ax_Fail("st_AdjustNormalCurveTerminalToVertex", iRc, "ax_CheckIsolatedEdgeLargeMove");
    return 0;
}

// Fits the curve to adP0 and adP1 and stores the result in pzCurve. On entry *pdGap holds the gap
// measured before the fit and decides whether the edge boundary is repaired; it is set to 0 when
// the move is refused, which keeps the entry function from healing an edge that was left as it
// was. *pbCollapsed becomes 1 when the fitted curve is too short, and the caller then has to merge
// the vertices.
int st_AdjustNormalCurveTerminalToVertex(const double adTol[3], int bHeal, int bUseUv3d, AX_ELEMENT* pzEdge,
                                         AX_ELEMENT* pzCurve, NW_CURVE* pzNurbs, const double adP0[3],
                                         const double adP1[3], double* pdGap, int* pbCollapsed)
{
    static const char* const acName = "st_AdjustNormalCurveTerminalToVertex";
    _AX_MODEL* pzModel = ax_GetModel();
    const int bKeepFull = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(pzModel);
    const int bQuitIsolated = ax_GetFlagQuitMovingIsolatedEdge(pzModel);
    *pbCollapsed = 0;

    double dCoincOrg = 0.0, dLength = 0.0;
    if (const int iRc = ax_GetModelTolCoincOrg(pzModel, &dCoincOrg))
        return ax_Fail(acName, iRc, "ax_GetModelTolCoincOrg");
    if (const int iRc = ax_clcvln(pzCurve, &dLength))
        return ax_Fail(acName, iRc, "ax_clcvln");
    // A curve shorter than the original coincidence tolerance is changed in place, ahead of the
    // fit: its type becomes 1, and an open/closed flag of 1 or 2 is dropped and checked again. A
    // failed recheck is a warning and the fit still runs.
    if (dCoincOrg > dLength) {
        ac_SetNbcType(pzNurbs, 1);
        int iOpen = 0;
        if (ac_GetNbcOpnCls(pzNurbs, &iOpen) == 0 && (iOpen == 1 || iOpen == 2)) {
            ac_SetNbcOpnCls(pzNurbs, -1);
            if (const int iRc = gm_CheckNbcOpnCls(adTol, adTol[2], pzNurbs, &iOpen))
                ax_Warn(acName, iRc, "gm_CheckNbcOpnCls");
        }
    }

    // The old end tangents are needed to judge the first fit, and must be taken from pzNurbs
    // before its replacement. With bHeal set the first fit already uses the heal option, so there
    // is nothing to compare and these stay unset.
    double adOldStart[3], adOldEnd[3], adOldTan0[3], adOldTan1[3];
    if (!bHeal) {
        if (const int iRc = gm_GetNbcTerminals(adTol, pzNurbs, 1, adOldStart, adOldEnd, adOldTan0, adOldTan1))
            return ax_Fail(acName, iRc, "gm_GetNbcTerminals");
    }
    CurveHolder zNew;
    // Each call starts again from pzNurbs, not from an earlier result. If the fitter fails, the
    // end control points are moved directly, so a return of 0 after that failure still means zNew
    // holds a curve; both methods failing is an error.
    auto fit = [&](int bTermDir) {
        // On a second call the first result is still held here and would leak when the pointer is
        // overwritten.
        nwFreNbs(&zNew.p);
        if (const int iRc = ax_ftcvvx3(adTol, pzNurbs, adP0, adP1, 1, bTermDir, 0, 0, &zNew.p)) {
            ax_Warn(acName, iRc, "ax_ftcvvx3");
            nwFreNbs(&zNew.p);
            if (const int iForce = st_ForceToFitTerminalCntrl(pzNurbs, adP0, adP1, &zNew.p))
                return ax_Fail(acName, iForce, "st_ForceToFitTerminalCntrl");
        }
        return 0;
    };
    if (const int iRc = fit(bHeal))
        return iRc;
    if (!bHeal) {
        double adNewStart[3], adNewEnd[3], adNewTan0[3], adNewTan1[3];
        if (const int iRc = gm_GetNbcTerminals(adTol, zNew.p, 1, adNewStart, adNewEnd, adNewTan0, adNewTan1))
            return ax_Fail(acName, iRc, "gm_GetNbcTerminals");
        // k = 0 compares the start tangents, k = 1 the end tangents.
        for (int k = 0; k < 2; ++k) {
            const double dAngle =
                std::fabs(hxVecAng(adTol[0], k == 0 ? adOldTan0 : adOldTan1, k == 0 ? adNewTan0 : adNewTan1));
            // A turn of 80 degrees (1.396) exceeds the limit of 1.309 and triggers a new fit; one
            // of 60 degrees (1.047) keeps the first result.
            if (!(dAngle < adTol[0]) && dAngle > MAX_TANGENT_TURN) {
                if (const int iRc = fit(1))
                    return iRc;
                // The new fit covers both ends, so the other end need not be tested, and there is
                // at most one refit.
                break;
            }
        }
    }

    int bShort = 0;
    if (const int iRc = gm_IsShortCurve(adTol, adTol[2], zNew.p, 1, -1.0, -1.0, &bShort, nullptr, nullptr))
        return ax_Fail(acName, iRc, "gm_IsShortCurve");
    int bLarge = 0;
    // A short result is stored without touching UV data, since the edge is about to vanish with
    // the merge of its vertices. The isolated-edge check still comes first and can refuse the
    // change.
    if (bShort) {
        if (const int iRc = st_LargeMove(pzEdge, zNew.p, bQuitIsolated, &bLarge))
            return iRc;
        // Refused: the curve element keeps its geometry, and *pbCollapsed stays 0 so that the
        // vertices are not merged.
        if (bLarge) {
            *pdGap = 0.0;
            return 0;
        }
        if (const int iRc = ax_ReplaceCurveGeometry(pzCurve, zNew.p))
            return ax_Fail(acName, iRc, "ax_ReplaceCurveGeometry");
        *pbCollapsed = 1;
        return 0;
    }

    int nUvc = 0;
    StAxArray<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvc.p))
        return ax_Fail(acName, iRc, "ax_GetEdgeAllUvc");
    // One entry per UV curve; -1 means there is no flag to put back.
    std::vector<int> viKept(static_cast<size_t>(std::max(nUvc, 0)), -1);
    // The flags are read before the geometry is replaced, because they are written back
    // afterwards. Without bKeepFull the loop does not run and all entries stay -1.
    for (int i = 0; i < nUvc && bKeepFull; ++i) {
        int iFlag = -1;
        if (const int iRc = ax_GetUvcBndFlag(zUvc.p[i], &iFlag))
            return ax_Fail(acName, iRc, "ax_GetUvcBndFlag");
        if (iFlag >= 1 && iFlag <= 4)
            viKept[static_cast<size_t>(i)] = iFlag;
    }
    // This must precede the replacement: once the curve is stored there is no way back in this
    // function.
    if (const int iRc = st_LargeMove(pzEdge, zNew.p, bQuitIsolated, &bLarge))
        return iRc;
    if (bLarge) {
        *pdGap = 0.0;
        return 0;
    }
    if (const int iRc = ax_ReplaceCurveGeometry(pzCurve, zNew.p))
        return ax_Fail(acName, iRc, "ax_ReplaceCurveGeometry");
    // Puts the full-boundary flags back after the replacement, and before the boundary repair
    // below works on the edge.
    for (int i = 0; i < nUvc; ++i)
        if (viKept[static_cast<size_t>(i)] >= 1)
            if (const int iRc = ax_SetUvcBndFlag(zUvc.p[i], viKept[static_cast<size_t>(i)]))
                return ax_Fail(acName, iRc, "ax_SetUvcBndFlag");
    // This is the gap from before the fit, so it tells how far the ends had to move. With adTol[2]
    // = 0.005 a gap of 0.02 leads to the repair, while 0.003 leaves the boundary and the
    // neighbours as they are.
    if (*pdGap > adTol[2]) {
        if (const int iRc = ax_RepairEdgeBoundary(adTol, pzEdge))
            return ax_Fail(acName, iRc, "ax_RepairEdgeBoundary");
        // The neighbours' 2D geometry is dropped only when the caller does not work with bUseUv3d.
        if (bUseUv3d == 0)
            if (const int iRc = st_RemoveUvGeomAndUpdateBndFlagOfNeighborEdges(adTol, pzEdge))
                return ax_Fail(acName, iRc, "st_RemoveUvGeomAndUpdateBndFlagOfNeighborEdges");
    }
    return 0;
}

// Debug output at levels above 5. It cannot fail the fit: if the edge's id is not available it
// simply prints nothing.
void st_ShowNewTerminals(AX_ELEMENT* pzEdge, const double adP0[3], const double adP1[3])
{
    if (ax_GetDebugLevel() <= 5)
        return;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return;
    // snprintf cuts off what does not fit: a coordinate near 1e300 alone prints over 300
    // characters with %lf.
    char ac[256];
    std::snprintf(ac, sizeof ac, "  /%s/", "st_AdjustCurveTerminalToVertex");
    ax_ShowMessageString(1, 6, ac);
    std::snprintf(ac, sizeof ac, "     edge ID=[%" PRId32 "]", iId);
    ax_ShowMessageString(1, 6, ac);
    std::snprintf(ac, sizeof ac, "     New start terminal = ( %lf, %lf, %lf )", adP0[0], adP0[1], adP0[2]);
    ax_ShowMessageString(1, 6, ac);
    std::snprintf(ac, sizeof ac, "     New end terminal   = ( %lf, %lf, %lf )", adP1[0], adP1[1], adP1[2]);
    ax_ShowMessageString(1, 6, ac);
}

// One fitting pass; *pdGap (may be null) the gap measured before the fit.
int st_AdjustCurveTerminalToVertex(const double adTol[3], int bHeal, int bHealMode3, int bAvoidSelfInt, int bUseUv3d,
                                   AX_ELEMENT* pzEdge, double* pdGap, int* pbCollapsed)
{
    static const char* const acName = "st_AdjustCurveTerminalToVertex";
    return KXU_GUARD_RC(acName, 99, [&] {
        RiskStage zRisk(bAvoidSelfInt);
        *pbCollapsed = 0;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        double adP0[3], adP1[3];
        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
            return ax_Fail(acName, 1, "No vertex");
        if (ax_GetVertexGeometry(pzStart, adP0) != 0)
            return ax_Fail(acName, 1, "ax_GetVertexGeometry");
        // Recorded now, while the curve still has its old geometry; the matching checks come after
        // the last change below.
        zRisk.Setup(pzStart);
        if (ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0 || pzEnd == nullptr)
            return ax_Fail(acName, 1, "No vertex");
        if (ax_GetVertexGeometry(pzEnd, adP1) != 0)
            return ax_Fail(acName, 1, "ax_GetVertexGeometry");
        zRisk.Setup(pzEnd);

        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzNurbs = nullptr;
        int iDegen = 0;
        // A null curve with a return code of 0 is still an error and is reported as 1, so that the
        // caller does not take it for success.
        if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
            return ax_Fail(acName, iRc != 0 ? iRc : 1, "ax_GetEdgeCurve");
        if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzNurbs); iRc != 0 || pzNurbs == nullptr)
            return ax_Fail(acName, iRc != 0 ? iRc : 1, "ax_GetCurveGeometryPtr");
        if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
            return ax_Fail(acName, iRc, "ax_GetCurveDegenFlag");

        double dFitTol = 0.0;
        if (const int iRc = ax_GetTolByIndex(9, &dFitTol))
            return ax_Fail(acName, iRc, "ax_GetTolByIndex");
        // When the tolerance at index 9 is below adTol[1], adTol[0] takes its place. With adTol =
        // {1e-4, 1e-12, 0.005} and an entry of 0, the fit tolerance becomes 1e-4.
        if (adTol[1] > dFitTol)
            dFitTol = adTol[0];
        int bNeed = 0;
        double dGap = 0.0;
        if (const int iRc = hl_IsNeedToFitEdgeTerminalToCoord(adTol, dFitTol, pzEdge, adP0, adP1, bHealMode3, &bNeed,
                                                              &dGap)) {
            ax_Warn(acName, iRc, "hl_IsNeedToFitEdgeTerminalToCoord");
            return iRc;
        }
        // Set to 0 before the early returns, so a nonzero gap reaches the caller only after a fit.
        // An edge that needs none reports 0 even if a small gap was measured.
        if (pdGap != nullptr)
            *pdGap = 0.0;
        if (!bNeed)
            return 0;

        // A degenerate curve is placed on the start vertex, and *pbCollapsed tells the entry
        // function to skip its comparison of the edge before and after.
        if (iDegen == 1) {
            *pbCollapsed = 1;
            if (const int iRc = st_AdjustDegenCurveTerminalToVertex(pzCurve, pzNurbs, adP0))
                return ax_Fail(acName, iRc, "st_AdjustDegenCurveTerminalToVertex");
        } else {
            const int bApprox = ax_GetFlagToApproximateFitCurveInAdjustVertex(ax_GetModel());
            // The copy has to be made before the fit, which may change pzNurbs in place and
            // replaces the element's geometry. It is compared with the new curve further down.
            CurveHolder zOriginal;
            if (bApprox && nwCpyNbs(pzNurbs, &zOriginal.p) != 0)
                return ax_Fail(acName, 1, "nwCpyNbs");
            if (const int iRc = st_AdjustNormalCurveTerminalToVertex(adTol, bHeal, bUseUv3d, pzEdge, pzCurve, pzNurbs,
                                                                     adP0, adP1, &dGap, pbCollapsed))
                return ax_Fail(acName, iRc, "st_AdjustNormalCurveTerminalToVertex");
            if (*pbCollapsed) {
                // A closed edge has one vertex at both ends and needs no merge. The call gets the
                // address of a local copy, so pzEnd itself is not written.
                AX_ELEMENT* pzGone = pzEnd;
                if (pzGone != pzStart)
                    if (const int iRc = ax_mrgvtx(pzStart, &pzGone))
                        return ax_Fail(acName, iRc, "ax_mrgvtx");
                // Returns with *pdGap still 0, so the entry function does not go on to heal the
                // collapsed edge.
                return 0;
            }
            if (bApprox) {
                // The geometry pointer is fetched again, because pzNurbs may no longer be the
                // curve's record after the replacement.
                NW_CURVE* pzNow = nullptr;
                int bHigh = 0;
                if (ax_GetCurveGeometryPtr(pzCurve, &pzNow) == 0 && pzNow != nullptr &&
                    st_CheckCurvature(adTol, ax_GetAvoidMinCurvatureRadiusCrvNew(ax_GetModel()), pzNow, &bHigh) ==
                        0 &&
                    bHigh) {
                    // The line is tried only if the fit brought in the tight bend. With both radii
                    // at 2 the limit is 0.5: a new curvature of 0.8 against 0.3 before leads to an
                    // attempt, against 0.6 before it does not. A failed curvature check skips the
                    // attempt, and a failed attempt is just a warning.
                    int bHighBefore = 0;
                    if (st_CheckCurvature(adTol, ax_GetAvoidMinCurvatureRadiusCrvOrg(ax_GetModel()), zOriginal.p,
                                          &bHighBefore) == 0 &&
                        !bHighBefore)
                        if (const int iRc = hl_TryToApproximateEdgeIntoLine(adTol, pzEdge, 5.0, 2.0, 0))
                            ax_Warn(acName, iRc, "hl_TryToApproximateEdgeIntoLine");
                }
            }
            // Placed after the possible change into a line, so that the marker sees the final
            // geometry.
            zRisk.Check(pzStart);
            zRisk.Check(pzEnd);
        }
        st_ShowNewTerminals(pzEdge, adP0, adP1);
        if (pdGap != nullptr)
            *pdGap = dGap;
        return 0;
    });
}

} // namespace

// Returns 0 on success, also when no fit was needed or the move was refused. A nonzero code tells
// the stage: 1 and 2 the preparation, 11 the first pass, 21 and 22 the comparison afterwards, 31
// to 33 the healing and the second pass. A failure in a late stage does not undo the geometry
// stored by an earlier one.
int ax_AdjustCurveTerminalToVertex(const double adTol[3], int bHeal, int bHealMode3, int bAvoidSelfInt, int bUseUv3d,
                                   AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        // -1 means not known. It stays so without bHeal, with bHealMode3, for an edge that must
        // not change, or when the check fails, and the comparison after the pass is then skipped.
        int iBad = -1;
        double dGap = 0.0;
        int bCollapsed = 0;
        double dTol0 = 0.0;
        if (bHeal && !bHealMode3) {
            int bForbid = 0;
            if (const int iRc = ax_EdgeIsForbidChange(pzEdge, &bForbid))
                return ax_Fail(NAME, 1, "ax_EdgeIsForbidChange");
            if (!bForbid) {
                if (ax_GetTolByIndex(0, &dTol0) != 0)
                    return ax_Fail(NAME, 2, "ax_GetTolByIndex");
                if (const int iRc = hl_IsBadEdge4(adTol, dTol0, bUseUv3d, 0, pzEdge, &iBad)) {
                    ax_Warn(NAME, iRc, "hl_IsBadEdge4");
                    // The check may have written a value before failing; resetting it keeps that
                    // value from being used.
                    iBad = -1;
                }
            }
        }
        if (st_AdjustCurveTerminalToVertex(adTol, bHeal, bHealMode3, bAvoidSelfInt, bUseUv3d, pzEdge, &dGap,
                                           &bCollapsed) != 0)
            return ax_Fail(NAME, 11, "st_AdjustCurveTerminalToVertex");

        // Only an edge known to be good before the pass is looked at again, so the repair below
        // answers damage done by the fit and not a fault the edge already had.
        if (iBad == 0 && !bCollapsed) {
            int iBadNow = 0;
            if (hl_IsBadEdge4(adTol, dTol0, bUseUv3d, 0, pzEdge, &iBadNow) != 0)
                return ax_Fail(NAME, 21, "hl_IsBadEdge4");
            if (iBadNow == 1) {
                // A new stage, because the state to compare with is now the one after the first
                // pass.
                RiskStage zRisk(bAvoidSelfInt);
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
                    return ax_Fail(NAME, 22, "no vertex");
                zRisk.Setup(pzStart);
                zRisk.Setup(pzEnd);
                // Three outcomes: a positive code is logged as a warning, a negative one is
                // dropped together with its error records, and 0 is success. The function carries
                // on in each case.
                const int iHeal = hl_HealEdgeWithGapByFittingToVertex(adTol, 1, pzEdge);
                if (iHeal > 0) {
                    ax_Warn(NAME, iHeal, "hl_HealEdgeWithGapByFittingToVertex");
                } else if (iHeal < 0) {
                    erClear();
                } else {
                    // The edge now fits its vertices, so clearing the gap keeps the healing stage
                    // below from running as well.
                    dGap = 0.0;
                    zRisk.Check(pzStart);
                    zRisk.Check(pzEnd);
                }
            }
        }

        // A large gap before the fit means the curve was bent noticeably to reach the vertices.
        // This stage also runs with bHealMode3, and after a failed repair above, which leaves dGap
        // as it was.
        if (dGap > adTol[2] && bHeal) {
            RiskStage zRisk(bAvoidSelfInt);
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
                return ax_Fail(NAME, 31, "no vertex");
            zRisk.Setup(pzStart);
            zRisk.Setup(pzEnd);
            if (hl_Heal1Edge(adTol, pzEdge) != 0)
                return ax_Fail(NAME, 32, "hl_Heal1Edge");
            zRisk.Check(pzStart);
            zRisk.Check(pzEnd);
            int bAgain = 0;
            // Healing can move the curve's ends off the vertices again, hence a second pass. Its
            // gap is not asked for and bAgain is not read, so there is no third.
            if (st_AdjustCurveTerminalToVertex(adTol, bHeal, bHealMode3, bAvoidSelfInt, bUseUv3d, pzEdge, nullptr,
                                               &bAgain) != 0)
                return ax_Fail(NAME, 33, "st_AdjustCurveTerminalToVertex");
        }
        return 0;
    });
}
