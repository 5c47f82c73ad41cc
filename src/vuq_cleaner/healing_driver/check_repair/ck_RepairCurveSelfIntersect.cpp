/*
 * Repairs an edge whose curve crosses itself, starting from the record a check left on it. It
 * first tries to swap the curve for its projection onto the surface of an adjoining face. If that
 * does not heal it, the edge is broken at the recorded crossing parameters, the UV geometry of the
 * pieces is removed, and each piece is checked again. A piece that still crosses itself goes
 * through the same repair with its own new record, so the two inner routines call each other, and
 * a depth counter ends the recursion.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairCurveSelfIntersect.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_RemoveUvc2DGeometryOfEdge.h"

#include <algorithm>
#include <vector>

namespace {

const char* const s_acName = "ck_RepairCurveSelfIntersect";

// Candidate curves, freed on every way out.
class StCandidates {
public:
    // A negative count gives an empty set. The slots start null, and a null slot later means that
    // its UV curve offers no candidate.
    explicit StCandidates(int n) : m_v(static_cast<size_t>(std::max(0, n)), nullptr) {}
    // A copy would be a second owner and free the same curves again.
    StCandidates(const StCandidates&) = delete;
    StCandidates& operator=(const StCandidates&) = delete;
    ~StCandidates()
    {
        for (NW_CURVE*& p : m_v)
            nwFreNbs(&p);
    }
    // Hands out the slot itself, so that the projection can write its result there and a rejected
    // curve can be freed in place.
    NW_CURVE*& operator[](size_t i) { return m_v[i]; }
    size_t Size() const { return m_v.size(); }

private:
    std::vector<NW_CURVE*> m_v;
};

// Builds at most one candidate per UV curve of the edge and puts the one with the fewest control
// points in place of the edge's curve. *pbHealed becomes 1 only when the replacement returns 0. A
// return of 0 with *pbHealed still 0 is no error: it tells st_Repair to go on and break the edge.
int st_HealCurveByProjection(AX_ELEMENT* pzEdge, int* pbHealed)
{
    static const char* const acName = "st_HealCurveByProjection";
    *pbHealed = 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()))
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeAllUvc");
    StCandidates zCandidate(nUvc);
    AX_ELEMENT* pzStart = nullptr;
    if (ax_GetEdgeVertex(pzEdge, 1, &pzStart) != 0 || pzStart == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeVertex");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 13, iRc, "ax_GetTol");
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 14, iRc, "ax_GetTolByIndex");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 15, "ax_GetEdgeGeometryPtr");
    for (int i = 0; i < nUvc; ++i) {
        // Flags 0 and -1 let the UV curve through; with another value its slot stays null.
        int iBnd = 0;
        if (const int iRc = ax_GetUvcBndFlag(zUvc[i], &iBnd))
            return st_StepFail(acName, 20, iRc, "ax_GetUvcBndFlag");
        // A curve on the boundary of its surface is not moved onto it.
        if (iBnd != 0 && iBnd != -1)
            continue;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(zUvc[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcSurfaceGeometryPtr");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvc[i], &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 22, "ax_GetUvcFace");
        // Only the surface parameters found for the start vertex are used further, as the starting
        // point handed to the projection; the gap itself is not judged.
        double dGap = 0.0;
        double adUv[2] = {0.0, 0.0};
        if (const int iRc = ax_GetVertexSurfGap2(pzStart, pzFace, &dGap, adUv))
            return st_StepFail(acName, 23, iRc, "ax_GetVertexSurfGap2");
        // A failed projection costs only this candidate, and the other faces are still tried. The
        // failed look-ups above, by contrast, end the whole attempt.
        if (const int iRc = gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurface, adUv, &zCandidate[i])) {
            ax_Warn(acName, iRc, "gm_ProjectCrvOntoSrf");
            nwFreNbs(&zCandidate[i]);
            continue;
        }
        if (zCandidate[i] == nullptr)
            continue;
        int32_t nCross = 0;
        // A crossing test that fails counts as a crossing, so a curve that could not be tested
        // never replaces the edge's curve.
        if (const int iRc = gm_IsSelfIntersectingCurve(zCandidate[i], dTol0, &nCross, nullptr)) {
            ax_Warn(acName, iRc, "gm_IsSelfIntersectingCurve");
            nCross = 1;
        }
        // The selection below skips null slots, so it relies on the pointer being reset here.
        if (nCross != 0)
            nwFreNbs(&zCandidate[i]);
    }
    int iBest = -1;
    int nBest = 0;
    for (size_t i = 0; i < zCandidate.Size(); ++i) {
        if (zCandidate[i] == nullptr)
            continue;
        int nCpt = 0;
        if (const int iRc = ac_GetNbcNumCpt(zCandidate[i], &nCpt))
            return st_StepFail(acName, 31, iRc, "ac_GetNbcNumCpt");
        // The comparison is strict, so the earlier candidate wins a tie: with 12, 8 and 8 control
        // points the second is taken.
        if (iBest < 0 || nCpt < nBest) {
            iBest = static_cast<int>(i);
            nBest = nCpt;
        }
    }
    if (iBest < 0)
        return 0;
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(acName, 41, "ax_GetEdgeCurve");
    int iKeepG1 = 0;
    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, &iKeepG1);
    const int iRc = ax_ReplaceCurveGeometry2(pzCurveElement, zCandidate[static_cast<size_t>(iBest)], iKeepG1);
    if (iRc > 0)
        return st_StepFail(acName, 52, iRc, "ax_ReplaceCurveGeometry2");
    if (iRc == 0)
        *pbHealed = 1;
    else
        erClear();  // the continuity is kept: nothing done, nothing to report
    return 0;
}

// Declared ahead because st_RepairPieces and st_Repair call each other.
int st_Repair(AX_ELEMENT* pzAttr, int bUseThreshold, int iDepth);

// Checks every piece again and repairs those that still cross themselves.
int st_RepairPieces(int nPiece, AX_ELEMENT* const* apzPiece, double dThreshold, int iDepth)
{
    // The edge is already broken at this point, so trouble with a piece is cleared and not passed
    // up: the result is 0 on every path.
    for (int i = 0; i < nPiece; ++i) {
        int bFound = 0;
        if (const int iRc = ck_CheckCurveSelfInt(apzPiece[i], dThreshold, &bFound)) {
            ax_ErrorClear(s_acName, iRc, "ck_CheckCurveSelfInt", __FILE__, __LINE__);
            continue;
        }
        if (bFound == 0)
            continue;
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        if (const int iRc = ax_GetElmRelatedAttribute(apzPiece[i], AX_CHECK_CURVE_SELF_INT, &nAttr, zAttr.Out())) {
            ax_ErrorClear(s_acName, iRc, "ax_GetElmRelatedAttribute", __FILE__, __LINE__);
            return 0;
        }
        if (nAttr < 1 || zAttr.Get() == nullptr)
            continue;
        // The first repair runs at depth 0. With a limit of 3, say, repairs run at depths 0, 1 and
        // 2, and a piece found at depth 2 that still crosses itself is left as it is.
        if (iDepth + 1 >= AX_REPAIR_SELFINT_CURVE_DEPTH) {
            ax_ErrorClear(s_acName, 0, "repair too deep: piece left crossing itself", __FILE__, __LINE__);
            continue;
        }
        // Passes 0 for bUseThreshold, so the threshold does not lower the break tolerance for
        // pieces.
        if (const int iRc = st_Repair(zAttr[0], 0, iDepth + 1))
            ax_ErrorClear(s_acName, iRc, "ck_RepairCurveSelfIntersect", __FILE__, __LINE__);
    }
    return 0;
}

// Returns -1 for a record of another check, before anything is changed. A return of 0 also covers
// an edge that could not be broken.
int st_Repair(AX_ELEMENT* pzAttr, int bUseThreshold, int iDepth)
{
    int iType = 0;
    if (const int iRc = ax_GetAttrType(pzAttr, &iType))
        return st_StepFail(s_acName, 1, iRc, "ax_GetAttrType");
    if (iType != AX_CHECK_CURVE_SELF_INT)
        return -1;
    AX_ELEMENT* pzEdge = nullptr;
    int n = 0;
    KutAxBlock<double> zParam;
    if (const int iRc = ck_GetErrorInfoCurveSelfInt(pzAttr, &pzEdge, &n, zParam.Out()))
        return st_StepFail(s_acName, 2, iRc, "ck_GetErrorInfoCurveSelfInt");
    int bHealed = 0;
    // A failure here is not final: bHealed is then still 0 and the edge is broken instead.
    if (const int iRc = st_HealCurveByProjection(pzEdge, &bHealed))
        ax_ErrorClear(s_acName, iRc, "st_HealCurveByProjection", __FILE__, __LINE__);
    if (bHealed != 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(s_acName, 3, iRc, "ax_GetTol");
    double dTol0 = 0.0;
    double dTol5 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(s_acName, 4, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(5, &dTol5))
        return st_StepFail(s_acName, 5, iRc, "ax_GetTolByIndex");
    // With adTol[1] = 0.01, tolerance 5 = 0.005 and tolerance 0 = 0.001 the break tolerance is
    // 0.001; with tolerance 5 = 0.02 it is 0.02.
    double dBreakTol = adTol[1] > dTol5 ? dTol0 : dTol5;
    double dThreshold = 0.0;
    if (const int iRc = ck_GetThresholdDouble(AX_CHECK_CURVE_SELF_INT, &dThreshold))
        return st_StepFail(s_acName, 6, iRc, "ck_GetThresholdDouble");
    // The threshold can only lower the tolerance, never raise it.
    if (bUseThreshold != 0 && dThreshold < dBreakTol)
        dBreakTol = dThreshold;
    // The record holds two curve parameters for each of its n entries.
    int nParam = 2 * std::max(0, n);
    if (nParam < 2 || zParam.Get() == nullptr)
        return ax_Fail(s_acName, 6, "too few parameters");
    // Sorting mixes the pairs: (0.2, 0.8) and (0.5, 0.6) become 0.2, 0.5, 0.6, 0.8. That is
    // enough, since each value is just a place to break. gm_ReSetKnot may change the count, which
    // is why nParam is tested again below.
    std::sort(zParam.Get(), zParam.Get() + nParam);
    if (const int iRc = gm_ReSetKnot(&nParam, zParam.Get()))
        return st_StepFail(s_acName, 6, iRc, "gm_ReSetKnot");
    // Halfway between the lowest and highest parameter, 0.5 for 0.2 to 0.8. The 0.0 is never used,
    // because the fallback below returns when nParam is under 2.
    double dMiddle = nParam >= 2 ? 0.5 * (zParam[0] + zParam[static_cast<size_t>(nParam - 1)]) : 0.0;
    int nPiece = 0;
    KutAxBlock<AX_ELEMENT*> zPiece;
    AX_ELEMENT* pzBreak = pzEdge;
    if (const int iRc = ax_brkedg2(&pzBreak, nParam, zParam.Get(), dBreakTol, &nPiece, zPiece.Out()))
        return st_StepFail(s_acName, 31, iRc, "ax_brkedg2");
    // One piece means that the recorded parameters did not divide the edge. Only if the switch has
    // the middle bit set is a single break at dMiddle tried.
    if (nPiece == 1) {
        int iSwitch = 0;
        ax_GetSwitch(AX_SW_DIVIDE_SELFINT_CURVE, &iSwitch);
        if ((iSwitch & AX_DIVIDE_SELFINT_AT_MIDDLE) == 0 || nParam < 2)
            return 0;
        // The piece is picked out before zPiece is filled anew by the second break.
        AX_ELEMENT* pzWhole = zPiece.Get() != nullptr ? zPiece[0] : pzEdge;
        if (const int iRc = ax_brkedg2(&pzWhole, 1, &dMiddle, dBreakTol, &nPiece, zPiece.Out()))
            return st_StepFail(s_acName, 32, iRc, "ax_brkedg2");
    }
    // The edge is still whole, so its UV curves keep their geometry and no new check is run.
    if (nPiece < 2 || zPiece.Get() == nullptr)
        return 0;
    // Only now that the edge is in pieces do its UV curves have to be made
    // again from the pieces' curves.
    for (int i = 0; i < nPiece; ++i)
        if (const int iRc = ax_RemoveUvc2DGeometryOfEdge(zPiece[static_cast<size_t>(i)]))
            ax_ErrorClear(s_acName, iRc, "ax_RemoveUvc2DGeometryOfEdge", __FILE__, __LINE__);
    return st_RepairPieces(nPiece, zPiece.Get(), dThreshold, iDepth);
}

}  // namespace

// A nonzero bUseThreshold lets the check's threshold lower the break tolerance, for the recorded
// edge only.
int ck_RepairCurveSelfIntersect(AX_ELEMENT* pzAttr, int bUseThreshold)
{
    return KXU_GUARD_RC(s_acName, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_Repair(pzAttr, bUseThreshold, 0); });
}

// Breaks with the model tolerances alone; the threshold still serves for checking the pieces.
int ck_RepairCurveSelfIntersect(AX_ELEMENT* pzAttr)
{
    return ck_RepairCurveSelfIntersect(pzAttr, 0);
}
