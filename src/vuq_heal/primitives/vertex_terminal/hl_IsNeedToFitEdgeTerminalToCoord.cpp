/*
 * Measures how far the given points lie from the matching ends of the edge curve, takes the larger
 * distance and lets st_Decide turn it into yes or no. The guards there run first and can only
 * refuse: a distance near zero, a long move with a vertex far off a face, a forbid-change edge.
 * After them a distance beyond dTol means yes. Within dTol, and only with the healing switch on,
 * the loop corners and, if asked, the vertex-edge gap can still give a yes.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_IsNeedToFitEdgeTerminalToCoord.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const char* const NAME = "hl_IsNeedToFitEdgeTerminalToCoord";

int st_List(AX_ELEMENT* pzParent, int iType, std::vector<AX_ELEMENT*>* pv)
{
    // The array from ax_GetAllElement is copied and freed here, so callers can return at any point
    // without releasing it. A null array gives an empty vector, whatever n says.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzParent, iType, &n, &apz) != 0)
        return 1;
    pv->assign(apz, apz + (apz != nullptr ? n : 0));
    void* p = apz;
    ax_free(&p);
    return 0;
}

int st_CurveEnds(const double adTol[3], NW_CURVE* pz, double adStart[3], double adEnd[3])
{
    // The curve's range runs from knot[mord - 1] to knot[ncpnt], not from the first knot to the
    // last. With order 4, 4 control points and knots 0 0 0 0 1 1 1 1 these are knot[3] = 0 and
    // knot[4] = 1. The curve is evaluated there because control points need not lie on it. pz must
    // not be null.
    if (ax_gtptvc(adTol, 0, pz->knot[pz->mord - 1], pz, adStart, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, pz->knot[pz->ncpnt], pz, adEnd, nullptr, nullptr) != 0)
        return 1;
    return 0;
}

// *pbLarge 1 when a vertex of the edge lies farther than FitEdgeVertexTolGap
// from the surface of one of the edge's faces.
int st_CheckVertexGapAroundEdge(const double adTol[3], AX_ELEMENT* pzEdge, int* pbLarge)
{
    static const char* const acName = "st_CheckVertexGapAroundEdge";
    *pbLarge = 0;
    // A limit below adTol[1] switches the test off: the flag stays 0 and neither vertices nor
    // faces are read.
    const double dLimit = ax_GetFitEdgeVertexTolGap(ax_GetModel());
    if (dLimit < adTol[1])
        return 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    std::vector<AX_ELEMENT*> vUvc;
    if (st_List(pzEdge, AX_LIST_EDGE_UVC, &vUvc) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    for (AX_ELEMENT* pzVertex : apzVertex) {
        if (pzVertex == nullptr)
            continue;
        // The faces are reached through the edge's UV curves, and both vertices are measured
        // against each of them. The first gap above the limit settles the answer; a UV curve
        // without a face is an error, not a skip.
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzFace = nullptr;
            double dGap = 0.0;
            double adUv[2];
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr ||
                ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
                return ax_Fail(acName, 21, "ax_GetVertexSurfGap2");
            if (dGap > dLimit) {
                *pbLarge = 1;
                return 0;
            }
        }
    }
    return 0;
}

// Carries the arguments of the loop test through the single integer that the list walk hands to
// its callback. adStart and adEnd are borrowed, follow the direction of the edge and may be null,
// which leaves that end untested.
struct LoopGapData {
    double adTol[3];
    double dTol;
    const double* adStart;
    const double* adEnd;
};

// The neighbour of a UV curve in its loop, stepping over degenerate ones.
int st_NonDegenNeighbour(AX_ELEMENT* pzUvc, bool bPrev, AX_ELEMENT** ppz)
{
    AX_ELEMENT* pz = pzUvc;
    // The count bounds the walk in case the links never lead back to pzUvc.
    for (int nGuard = 0; nGuard < 100000; ++nGuard) {
        AX_ELEMENT* pzNext = nullptr;
        if ((bPrev ? ax_GetUvcPrevInLoop(pz, &pzNext) : ax_GetUvcNextInLoop(pz, &pzNext)) != 0 || pzNext == nullptr)
            return 1;
        pz = pzNext;
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(pz, &iDegen) != 0)
            return 1;
        // Coming back to pzUvc ends the walk even if it is degenerate itself, so a loop with no
        // other usable UV curve returns the starting one as its own neighbour.
        if (iDegen != 1 || pz == pzUvc)
            break;
    }
    *ppz = pz;
    return 0;
}

bool st_OnFullSide(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    // Flags 1 to 4 count on either UV curve of the edge, 11 to 14 only on the partner looked up
    // below. A flag that cannot be read counts as not on a side, so this function reports no
    // errors.
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) == 0 && iFlag >= 1 && iFlag <= 4)
        return true;
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0 || pzPartner == nullptr || pzPartner == pzUvc)
        return false;
    return ax_GetUvcBndFlag(pzPartner, &iFlag) == 0 && ((iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14));
}

// -1 when the 3D curves of the loop leave a gap at a corner of this UV
// curve that fitting the terminal to the point would not close.
int st_UvcIsRelated2GapInLoop(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_UvcIsRelated2GapInLoop";
    const LoopGapData& z = *reinterpret_cast<const LoopGapData*>(lData);
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (st_NonDegenNeighbour(pzUvc, true, &pzPrev) != 0)
        return ax_Fail(acName, 11, "previous UV curve");
    if (st_NonDegenNeighbour(pzUvc, false, &pzNext) != 0)
        return ax_Fail(acName, 12, "next UV curve");
    // g is the gap allowed at a corner. With the keep flag set and this UV curve or a neighbour on
    // a full side, model tolerance 11 can only tighten it: dTol 0.002 and tolerance 11 of 0.0006
    // give g = 0.0003. A tolerance 11 below adTol[1] is replaced by adTol[2], as half of it would
    // make g almost zero.
    double g = z.dTol;
    if (ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()) == 1 &&
        (st_OnFullSide(pzPrev) || st_OnFullSide(pzUvc) || st_OnFullSide(pzNext))) {
        double t11 = 0.0;
        if (ax_GetTolByIndex(11, &t11) == 0)
            g = std::min(g, t11 < z.adTol[1] ? z.adTol[2] : 0.5 * t11);
    }
    int iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 13, "ax_getdir");
    // The wanted points follow the edge, the corners follow the loop. For a UV curve running
    // against its edge (-1) the two are swapped, or each point would be compared with the wrong
    // corner.
    const double* adLoopStart = iDir == -1 ? z.adEnd : z.adStart;
    const double* adLoopEnd = iDir == -1 ? z.adStart : z.adEnd;
    double adPrevEnd[3], adOwnStart[3], adOwnEnd[3], adNextStart[3];
    if (ax_GetUvcInfoInLoop(pzPrev, nullptr, nullptr, nullptr, nullptr, nullptr, adPrevEnd) != 0 ||
        ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, adOwnStart, adOwnEnd) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcInfoInLoop");
    if (ax_GetUvcInfoInLoop(pzNext, nullptr, nullptr, nullptr, nullptr, adNextStart, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_GetUvcInfoInLoop");
    // Both conditions must hold: the corner is open by more than g, and the wanted point is more
    // than 0.4 g from the present end. With g = 0.01 and a corner gap of 0.012, a point 0.005 away
    // gives -1, while one 0.003 away does not, since it is within 0.004.
    if (adLoopStart != nullptr && gm_CalcPointDistance(adPrevEnd, adOwnStart) > g &&
        gm_CalcPointDistance(adLoopStart, adOwnStart) > 0.4 * g)
        return -1;
    if (adLoopEnd != nullptr && gm_CalcPointDistance(adOwnEnd, adNextStart) > g &&
        gm_CalcPointDistance(adLoopEnd, adOwnEnd) > 0.4 * g)
        return -1;
    return 0;
}

int st_IsRelated2GapInLoop(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, const double* adStart,
                           const double* adEnd, int* pbRelated)
{
    *pbRelated = 0;
    // z lives on this stack frame and is passed by address, so it is valid only while the walk
    // below runs; the callback must not keep it.
    LoopGapData z{{adTol[0], adTol[1], adTol[2]}, dTol, adStart, adEnd};
    const int iRc = ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_UvcIsRelated2GapInLoop, 1,
                                        reinterpret_cast<int64_t>(&z));
    // Here -1 is the callback's positive answer, and only codes above 0 are failures.
    if (iRc == -1)
        *pbRelated = 1;
    else if (iRc > 0)
        return ax_Fail("st_IsRelated2GapInLoop", 11, "ax_DoForAllWithData");
    return 0;
}

// *pbExists 1 when a given point lies farther than dTol2 from the matching
// terminal of the edge curve.
int st_IsExistVEGapDisturbFitSurfToEdge(const double adTol[3], double dTol2, AX_ELEMENT* pzEdge,
                                        const double* adStart, const double* adEnd, int* pbExists)
{
    static const char* const acName = "st_IsExistVEGapDisturbFitSurfToEdge";
    *pbExists = 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
    double adEnds[2][3];
    if (st_CurveEnds(adTol, pz, adEnds[0], adEnds[1]) != 0)
        return ax_Fail(acName, 13, "ax_gtptvc");
    // Points and curve ends both follow the edge here, so nothing is swapped as in the loop test.
    // One end beyond dTol2 is enough.
    if ((adStart != nullptr && gm_CalcPointDistance(adStart, adEnds[0]) > dTol2) ||
        (adEnd != nullptr && gm_CalcPointDistance(adEnd, adEnds[1]) > dTol2))
        *pbExists = 1;
    return 0;
}

// Whether the terminal(s) at distance a must be fitted; the guards first.
int st_Decide(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, const double* adStart, const double* adEnd,
              int bVertexEdgeGap, double a, int* pbNeed)
{
    *pbNeed = 0;
    // The points already coincide with the curve ends, so no later test may ask for a fit.
    if (a < adTol[1])
        return 0;
    const double dMoveLimit = ax_GetFitEdgeVertexTolMove(ax_GetModel());
    // A move limit not above adTol[1] disables this guard. Otherwise a long move is refused only
    // if a vertex is also far off a face: with limit 0.05 and a = 0.06 the vertices are measured,
    // with a = 0.04 they are not.
    if (dMoveLimit > adTol[1] && a > dMoveLimit) {
        int bLarge = 0;
        if (st_CheckVertexGapAroundEdge(adTol, pzEdge, &bLarge) != 0)
            return ax_Fail(NAME, 21, "st_CheckVertexGapAroundEdge");
        if (bLarge)
            return 0;
    }
    int bForbid = 0, iForbidType = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid, &iForbidType) != 0)
        return ax_Fail(NAME, 22, "ax_EdgeIsForbidChange");
    // Type 1 is never fitted. Other types pass up to the larger of model tolerances 5 and 0: with
    // 0.03 and 0.01, a = 0.02 goes on to the tests below and a = 0.04 is refused. Passing is not
    // yet a yes.
    if (bForbid) {
        if (iForbidType == 1)
            return 0;
        double t1 = 0.0, t0 = 0.0, t5 = 0.0;
        if (ax_GetTolByIndex(1, &t1) != 0)
            return ax_Fail(NAME, 23, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(0, &t0) != 0)
            return ax_Fail(NAME, 24, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(5, &t5) != 0)
            return ax_Fail(NAME, 25, "ax_GetTolByIndex");
        if (a > std::max(t5, t0))
            return 0;
    }
    // This yes does not depend on the healing switch, which matters only for the smaller distances
    // below.
    if (a > dTol) {
        *pbNeed = 1;
        return 0;
    }
    int iHeal = 0;
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &iHeal);
    if (iHeal == 0)
        return 0;
    int bRelated = 0;
    // A failure here is only a warning and counts as no corner gap, so the vertex-edge test can
    // still run.
    if (st_IsRelated2GapInLoop(adTol, dTol, pzEdge, adStart, adEnd, &bRelated) != 0) {
        ax_Warn(NAME, 26, "st_IsRelated2GapInLoop");
        bRelated = 0;
    }
    *pbNeed = bRelated;
    if (bRelated || !bVertexEdgeGap)
        return 0;
    // As a is already within dTol, this test can say yes only when model tolerance 2 is smaller
    // than dTol. With dTol 0.005 and tolerance 2 of 0.001, a = 0.003 gives 1.
    double t2 = 0.0;
    if (ax_GetTolByIndex(2, &t2) != 0)
        return ax_Fail(NAME, 31, "ax_GetTolByIndex");
    int bExists = 0;
    if (st_IsExistVEGapDisturbFitSurfToEdge(adTol, t2, pzEdge, adStart, adEnd, &bExists) != 0) {
        ax_Warn(NAME, 32, "st_IsExistVEGapDisturbFitSurfToEdge");
        bExists = 0;
    }
    *pbNeed = bExists;
    return 0;
}

} // namespace

int hl_IsNeedToFitEdgeTerminalToCoord(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, const double* adStart,
                                      const double* adEnd, int bVertexEdgeGap, int* pbNeed, double* pdDistance)
{
    // Callers must check the return code before the flag: it is preset to 1 and still 1 after
    // codes 2 and 13, but 0 after a failure inside st_Decide.
    if (pbNeed == nullptr || adTol == nullptr) {
        ax_ErrorPush(NAME, 0, "NULL input", __FILE__, __LINE__);
        return 1;
    }
    *pbNeed = 1;
    if (pdDistance != nullptr)
        *pdDistance = 0.0;
    // With no point there is nothing to fit. This comes before the edge is looked at, so even a
    // null edge succeeds here.
    if (adStart == nullptr && adEnd == nullptr) {
        *pbNeed = 0;
        return 0;
    }
    NW_CURVE* pz = nullptr;
    if (pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 2, "ax_GetEdgeGeometryPtr");
    double adEnds[2][3];
    if (st_CurveEnds(adTol, pz, adEnds[0], adEnds[1]) != 0)
        return ax_Fail(NAME, 13, "ax_gtptvc");
    // One value stands for both ends: 0.001 at the start and 0.004 at the end give a = 0.004, and
    // the answer holds for the edge as a whole.
    double a = 0.0;
    if (adStart != nullptr)
        a = gm_CalcPointDistance(adStart, adEnds[0]);
    if (adEnd != nullptr)
        a = std::max(a, gm_CalcPointDistance(adEnd, adEnds[1]));
    if (const int iRc = st_Decide(adTol, dTol, pzEdge, adStart, adEnd, bVertexEdgeGap, a, pbNeed))
        return iRc;
    // The distance is also reported when the answer is no; after a failure it stays at 0.
    if (pdDistance != nullptr)
        *pdDistance = a;
    return 0;
}
