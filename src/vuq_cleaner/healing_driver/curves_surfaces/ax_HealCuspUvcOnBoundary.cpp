/*
 * Repairs an edge whose UV curve has kinks on just one of its faces, by giving the edge the
 * matching piece of that face's surface boundary. The cusp parameters of the edge curve are
 * collected first, then the curve is cut there and the pieces are tested against the surface's
 * boundaries. One hit names a boundary, along which the uncut curve must then run from end to end.
 * The trimmed boundary piece must also lie on the surfaces of the other faces. Only after these
 * tests are the curve, the UV curve's flag, the vertices and the edge terminals changed, in that
 * order.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealCuspUvcOnBoundary.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_CuspInUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_geometry/check/routine_entry/mcChkBnd2.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// ST_BND_NONE and ST_BND_UNKNOWN both mean that a piece gives no boundary to work with. The two
// special flags are passed through to the UV curve as they are, while the ST_COVER values only
// serve to build a new flag from a side.
enum : int {
    ST_WALK_GO_ON = 0,
    ST_BND_NONE = 0,
    ST_BND_UNKNOWN = -1,
    ST_COVER_PART = 1,
    ST_COVER_WHOLE = 2,
    ST_BND_SPECIAL_A = 5,
    ST_BND_SPECIAL_B = 6,
    ST_FIT_REMOVE_SHORT = 1,
};

// nwFreNbs takes the address of a pointer, so it gets that of the local copy p. With this deleter
// the pieces are freed on each early return.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double st_Distance(const double adA[3], const double adB[3])
{
    return std::sqrt((adA[0] - adB[0]) * (adA[0] - adB[0]) + (adA[1] - adB[1]) * (adA[1] - adB[1]) +
                     (adA[2] - adB[2]) * (adA[2] - adB[2]));
}

// Evaluates the curve at both ends of its parameter range. It returns a bare 1 without logging, so
// each caller reports the failure under its own code.
int st_EndPoints(const double adTol[3], NW_CURVE* pz, double adStart[3], double adEnd[3])
{
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pz, &t0, &t1) != 0 || ax_gtptvc(adTol, 0, t0, pz, adStart, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, t1, pz, adEnd, nullptr, nullptr) != 0)
        return 1;
    return 0;
}

// The curve cut at the cusps whose pieces are long enough; nothing when no
// cut could be made.
int st_StoreBrokenNbc(const double adTol[3], double dBndTol, const NW_CURVE* pzCurve,
                      const std::vector<double>& vParam, std::vector<CurvePtr>* pvPiece)
{
    static const char* const acName = "st_StoreBrokenNbc";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    CurvePtr pzRest;
    // Each round cuts only what the previous cut left over, so the parameters must come in
    // ascending order. Cuts at 0.3 and 0.7 of a curve over [0, 1] give the pieces [0, 0.3], [0.3,
    // 0.7] and [0.7, 1]. A smaller parameter after a larger one would lie outside the remainder.
    for (const double t : vParam) {
        const NW_CURVE* pzNow = pzRest != nullptr ? pzRest.get() : pzCurve;
        int bOk = 0;
        if (gm_CheckResultOfBreakingNbc(adTol, dBndTol, pzNow, t, &bOk) != 0)
            return ax_Fail(acName, 12, "gm_CheckResultOfBreakingNbc");
        // A refused cut is skipped and the next parameter is tried on the same remainder, so the
        // stretch simply stays joined to the following piece.
        if (bOk == 0)
            continue;
        NW_CURVE* pzFirst = nullptr;
        NW_CURVE* pzSecond = nullptr;
        if (nwBrkNb3(&zTol, t, pzNow, &pzFirst, &pzSecond) != 0)
            return ax_Fail(acName, 13, "nwBrkNb3");
        // The first piece is final and goes to the caller's list. The reset below frees the old
        // remainder, so pzNow must not be used after it.
        pvPiece->emplace_back(pzFirst);
        pzRest.reset(pzSecond);
    }
    // The last remainder is a piece too. If no cut was made, pzRest is null and the list stays
    // empty, which the caller ends up treating as "not on a boundary".
    if (pzRest != nullptr)
        pvPiece->push_back(std::move(pzRest));
    return 0;
}

// The first piece with a usable flag decides and later pieces are not tested. That one piece is
// only a hint at which boundary to try, since st_CheckWholeNbcOnBoundary tests the full curve
// afterwards. The flag is written only when *pbOn becomes 1.
int st_CheckBrokenNbcOnBoundary(const double adTol[3], double dBndTol, const std::vector<CurvePtr>& vPiece,
                                NF_SURFACE* pzSurface, int* pbOn, int* piFlag)
{
    *pbOn = 0;
    for (const CurvePtr& pz : vPiece) {
        int iFlag = 0;
        if (mcCkBdTl2(adTol, dBndTol, pzSurface, pz.get(), &iFlag) != 0)
            return ax_Fail("st_CheckBrokenNbcOnBoundary", 11, "mcCkBdTl2");
        if (iFlag != ST_BND_NONE && iFlag != ST_BND_UNKNOWN) {
            *pbOn = 1;
            *piFlag = iFlag;
            return 0;
        }
    }
    return 0;
}

// Whether the edge curve runs along the boundary that the flag names; the
// piece of that boundary it covers, in the edge's direction over [0, 1],
// and the UV curve's flag for it.
int st_CheckWholeNbcOnBoundary(const double adTol[3], double dBndTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                               int iFlag, int* pbWhole, CurvePtr* ppzNew, int* piNewFlag)
{
    static const char* const acName = "st_CheckWholeNbcOnBoundary";
    *pbWhole = 0;
    // The flag may stand for a whole side or a part of one; both lead to the side number that
    // ac_GetNbfBndCrv needs. 0 means that the flag names no side.
    const int iBoundary = hl_SideCurveOfBndFlag(iFlag);
    if (iBoundary == 0)
        return ax_Fail(acName, 1, "Illegal boundary flag");
    NW_CURVE* pzBnd = nullptr;
    int bDegen = 0;
    if (ac_GetNbfBndCrv(pzSurface, iBoundary, &pzBnd, &bDegen) != 0 || pzBnd == nullptr)
        return ax_Fail(acName, 11, "ac_GetNbfBndCrv");
    if (bDegen != 0)
        return ax_Fail(acName, 2, "degenerate boundary is not supported here");
    int bOn = 0;
    double t0 = 0.0, t1 = 0.0;
    if (gm_CheckOnNbs2(adTol, dBndTol, pzCurve, pzBnd, &bOn, &t0, &t1) != 0)
        return ax_Fail(acName, 12, "gm_CheckOnNbs2");
    // Not running along the boundary is a normal answer: it returns 0 with *pbWhole still 0, and
    // the edge is left alone.
    if (bOn == 0)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // t0 and t1 are the places on the boundary curve where the edge curve starts and ends. With t0
    // = 0.8 and t1 = 0.2 the edge runs against the boundary, so the boundary is trimmed to [0.2,
    // 0.8] and the piece is then reversed.
    const bool bReversed = t0 > t1;
    NW_CURVE* pzTrim = nullptr;
    if (nwTrmNbs(&zTol, std::min(t0, t1), std::max(t0, t1), pzBnd, &pzTrim) != 0 || pzTrim == nullptr)
        return ax_Fail(acName, 22, "nwTrmNbs");
    CurvePtr pzPiece(pzTrim);
    if (bReversed) {
        NW_CURVE* pzRev = nullptr;
        if (nwRevNbs(pzPiece.get(), &pzRev) != 0 || pzRev == nullptr)
            return ax_Fail(acName, 24, "nwRevNbs");
        pzPiece.reset(pzRev);
    }
    int bDup = 0;
    if (gm_CheckDuplicateNbs2(adTol, dBndTol, pzPiece.get(), pzCurve, &bDup) != 0)
        return ax_Fail(acName, 26, "gm_CheckDuplicateNbs2");
    // The curve was already found to lie on the boundary, so a piece that does not match it is
    // reported as an error and not as a plain "no".
    if (bDup == 0)
        return ax_Fail(acName, 27, "trimmed curve is not duplicated with given curve");
    // Normalized only after the duplicate test; this changes the piece's parameters, not its
    // course, so the end points taken below still compare with those of the boundary.
    if (ax_NormalizeCurve(pzPiece.get()) != 0)
        return ax_Fail(acName, 25, "ax_NormalizeCurve");
    *pbWhole = 1;
    if (iFlag == ST_BND_SPECIAL_A || iFlag == ST_BND_SPECIAL_B) {
        *piNewFlag = iFlag;
    } else {
        double adPieceStart[3], adPieceEnd[3], adBndStart[3], adBndEnd[3];
        if (st_EndPoints(adTol, pzPiece.get(), adPieceStart, adPieceEnd) != 0 ||
            st_EndPoints(adTol, pzBnd, adBndStart, adBndEnd) != 0)
            return ax_Fail(acName, 31, "end points");
        // The piece already has the edge's direction but pzBnd has its own. For a reversed piece
        // the boundary's ends are therefore swapped before start is compared with start and end
        // with end. Without the swap a fully covered side would be flagged as a part.
        const double* adFrom = bReversed ? adBndEnd : adBndStart;
        const double* adTo = bReversed ? adBndStart : adBndEnd;
        const bool bWholeSide =
            st_Distance(adPieceStart, adFrom) <= dBndTol && st_Distance(adPieceEnd, adTo) <= dBndTol;
        *piNewFlag = mc_BoundaryFlagOfSide(iBoundary, bWholeSide ? ST_COVER_WHOLE : ST_COVER_PART);
    }
    *ppzNew = std::move(pzPiece);
    return 0;
}

// Whether the new curve lies on the surface of the UV curve's face as
// closely as the edge's start vertex does (at least within the fitting
// tolerance).
int st_CheckBndNbcOnOtherFace(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, NW_CURVE* pzNew,
                              int* pbOk)
{
    static const char* const acName = "st_CheckBndNbcOnOtherFace";
    *pbOk = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcSurfaceGeometryPtr");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    double dGap = 0.0;
    double adUv[2] = {0, 0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, 13, "ax_GetVertexSurfGap2");
    int bOn = 0;
    // The allowed distance is the larger of the vertex gap and adTol[2]. With a gap of 0.02 and
    // adTol[2] of 0.01 the curve may be 0.02 off, so a face that already fits the edge loosely
    // does not block the change for that reason.
    if (gm_CheckCurveOnSurf3(adTol, std::max(dGap, adTol[2]), pzNew, pzSurface, nullptr, nullptr, &bOn, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 14, "gm_CheckCurveOnSurf3");
    *pbOk = bOn != 0;
    return 0;
}

// The edge's vertices onto the new curve's ends and the edge terminals
// around them fitted to the vertices.
int st_CleanRelatedEdgeGeometry(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNew)
{
    static const char* const acName = "st_CleanRelatedEdgeGeometry";
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0 || apzVertex[0] == nullptr ||
        apzVertex[1] == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    double adEnd[2][3];
    if (st_EndPoints(adTol, pzNew, adEnd[0], adEnd[1]) != 0)
        return ax_Fail(acName, 12, "end points");
    // Both vertices are moved before any terminal is fitted, because the edge itself ends at both
    // of them. Fitting after the first move would work with the old position of the second vertex.
    for (int i = 0; i < 2; ++i)
        if (ax_ReplaceVertexGeometry(apzVertex[i], adEnd[i]) != 0)
            return ax_Fail(acName, 13, "ax_ReplaceVertexGeometry");
    for (int i = 0; i < 2; ++i)
        if (hl_FitEdgeTermsToVertex(adTol, apzVertex[i], ST_FIT_REMOVE_SHORT) > 0)
            return ax_Fail(acName, 21, "hl_FitEdgeTermsToVertex");
    return 0;
}

// Runs the tests and then the change for one edge. A return of 0 covers both a healed edge and one
// that was left alone, so callers cannot tell them apart by the code.
int st_HealCuspUvcOnBoundary4Edge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_HealCuspUvcOnBoundary4Edge";
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeAllUvc");
    if (nUvc == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 3, "ax_GetCurveDegenFlag");
    if (iDegen == 1 || ax_EdgeIsForbidChangeByConversionType(pzEdge))
        return 0;
    NW_CURVE* pzNbc = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzNbc) != 0 || pzNbc == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    const double dAngleTol = ax_GetAngleTol4CheckingBoundary(ax_GetModel());
    std::vector<double> vParam;
    AX_ELEMENT* pzCusped = nullptr;
    for (int u = 0; u < nUvc; ++u) {
        const size_t nBefore = vParam.size();
        int bFound = 0;
        if (st_CheckCuspInOneUvc(zUvc[static_cast<size_t>(u)], pzNbc, dAngleTol, &vParam, &bFound) != 0)
            return ax_Fail(acName, 13, "st_CheckCuspInOneUvc");
        // The list is shared by all UV curves, so its growth shows whether this one has added
        // cusps. The parameters belong to the edge curve pzNbc, which is why they can be used to
        // cut it.
        if (vParam.size() == nBefore)
            continue;
        // Cusps seen from two faces are not a boundary's doing.
        if (pzCusped != nullptr)
            return 0;
        pzCusped = zUvc[static_cast<size_t>(u)];
    }
    if (pzCusped == nullptr)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 21, "ax_GetTol");
    double dBndTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dBndTol) != 0)
        return ax_Fail(acName, 22, "ax_GetModelTolerance");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzCusped, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 23, "ax_GetUvcSurfaceGeometryPtr");
    // st_StoreBrokenNbc cuts from the start towards the end and relies on this order.
    std::sort(vParam.begin(), vParam.end());
    std::vector<CurvePtr> vPiece;
    if (st_StoreBrokenNbc(adTol, dBndTol, pzNbc, vParam, &vPiece) != 0)
        return ax_Fail(acName, 26, "st_StoreBrokenNbc");
    int bOn = 0, iFlag = 0;
    if (st_CheckBrokenNbcOnBoundary(adTol, dBndTol, vPiece, pzSurface, &bOn, &iFlag) != 0)
        return ax_Fail(acName, 27, "st_CheckBrokenNbcOnBoundary");
    if (bOn == 0)
        return 0;
    int bWhole = 0, iNewFlag = 0;
    CurvePtr pzNew;
    if (st_CheckWholeNbcOnBoundary(adTol, dBndTol, pzNbc, pzSurface, iFlag, &bWhole, &pzNew, &iNewFlag) != 0)
        return ax_Fail(acName, 28, "st_CheckWholeNbcOnBoundary");
    if (bWhole == 0)
        return 0;
    AX_ELEMENT* pzStart = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
        return ax_Fail(acName, 29, "ax_GetEdgeStartVertex");
    for (int u = 0; u < nUvc; ++u) {
        // The cusped UV curve's own surface needs no test, since the new curve is a piece of its
        // boundary. On an edge with a single UV curve the loop therefore tests nothing. A single
        // other face that refuses the curve leaves the edge unchanged.
        if (zUvc[static_cast<size_t>(u)] == pzCusped)
            continue;
        int bOk = 0;
        if (st_CheckBndNbcOnOtherFace(adTol, pzStart, zUvc[static_cast<size_t>(u)], pzNew.get(), &bOk) != 0)
            return ax_Fail(acName, 30, "st_CheckBndNbcOnOtherFace");
        if (bOk == 0)
            return 0;
    }
    // First write to the model; a new test that can refuse the edge belongs above this line. pzNew
    // keeps ownership across the call, as its end points are read again when the vertices are
    // moved.
    if (ax_ReplaceCurveGeometry(pzCurve, pzNew.get()) != 0)
        return ax_Fail(acName, 31, "ax_ReplaceCurveGeometry");
    if (ax_SetUvcBndFlag(pzCusped, iNewFlag) != 0)
        return ax_Fail(acName, 32, "ax_SetUvcBndFlag");
    if (st_CleanRelatedEdgeGeometry(adTol, pzEdge, pzNew.get()) != 0)
        return ax_Fail(acName, 33, "st_CleanRelatedEdgeGeometry");
    return 0;
}

}  // namespace

int ax_HealCuspUvcOnBoundary4Edge(AX_ELEMENT* pzEdge)
{
    // 99 is the code given to the guard and lies outside the step codes 1 to 33 of the worker, so
    // new steps should keep clear of it.
    return KXU_GUARD_RC("ax_HealCuspUvcOnBoundary4Edge", 99, [&] { return st_HealCuspUvcOnBoundary4Edge(pzEdge); });
}

int ax_HealCuspUvcOnBoundaryInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_HealCuspUvcOnBoundaryInBody", 1, "NULL input");
    // The guarded public function is the callback, so each edge visited passes through its own
    // guard.
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, ax_HealCuspUvcOnBoundary4Edge, ST_WALK_GO_ON);
}
