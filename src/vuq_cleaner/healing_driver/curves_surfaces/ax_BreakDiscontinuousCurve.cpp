/*
 * Finds the parameters where the 3D curve of an edge is not smooth enough, then breaks the edge
 * there or gives it a new curve. A context filled first by st_InitBreakContext carries tolerances,
 * level and mode to each edge of the walk. The breaks come from knot multiplicity, from the kink
 * test or from the G2 test, depending on that context. At level 1 a curve with a large enough
 * share of kinks can be rebuilt from its corner points; otherwise the edge is broken and, outside
 * knot mode, pieces that still show a break get an approximated curve.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakDiscontinuousCurve.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_chkpar.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/check/curve/gm_CheckCurveG2.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/nwNbPspt.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr const char* ST_ONE_EDGE = "st_CheckOneEdge";
constexpr double ST_DEG_TO_RAD = 0.017453292519943295;
constexpr int ST_SW_DIVIDE_CREASE_CRV = 3;
constexpr int ST_SW_APP_CREASE_CRV = 15;
constexpr int ST_SW_APX_LMT_CRV_ORD = 27;
constexpr int ST_SW_KEEP_G1_CONTINUITY = 160;

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};
struct st_NbcFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_NbcPtr = std::unique_ptr<NW_CURVE, st_NbcFree>;

// Interior distinct knots whose multiplicity m leaves the curve of order k
// less than level times differentiable (k - m - 1 < level).
int st_GetNbcDiscontinuityKnotArray(const AX_BREAK_CONTEXT* pz, const NW_CURVE* pzCurve, std::vector<double>* pv)
{
    int32_t nKnot = 0;
    double* pdKnot = nullptr;
    int32_t* piMult = nullptr;
    const int iRc = gm_GetNbcKnots2(pz->adTol[1], pzCurve, &nKnot, &pdKnot, &piMult);
    std::unique_ptr<double, st_AxFree> zKnot(pdKnot);
    std::unique_ptr<int32_t, st_AxFree> zMult(piMult);
    if (iRc != 0)
        return ax_Fail("st_GetNbcDiscontinuityKnotArray", 11, "gm_GetNbcKnots2");
    // Two distinct knots are just the ends of the curve, so there is no interior knot to test.
    if (nKnot < 3)
        return 0;
    const int k = pzCurve->mord;
    // The first and last distinct knots are left out, as they end the curve. For a cubic (k = 4)
    // at level 1, multiplicity 3 gives 4 - 3 - 1 = 0 and is a break, while multiplicity 2 gives 1
    // and is not; at level 2 multiplicity 2 breaks as well.
    for (int32_t i = 1; i + 1 < nKnot; ++i)
        if (k - piMult[i] - 1 < pz->iLevel)
            pv->push_back(pdKnot[i]);
    return 0;
}

// The break parameters of a curve by the context; *pnExamined the C0 knots
// the cusp test looked at (1 in the other modes).
int st_FindBreaks(const AX_BREAK_CONTEXT* pz, double dAngle, NW_CURVE* pzCurve, std::vector<double>* pv,
                  int* pnExamined)
{
    pv->clear();
    *pnExamined = 1;
    // Knot mode judges by multiplicity alone, so a knot counts as a break even where the shape
    // happens to run smoothly through it. The other two modes measure the geometry.
    if (pz->bKnotMode != 0) {
        if (st_GetNbcDiscontinuityKnotArray(pz, pzCurve, pv) != 0)
            return ax_Fail(ST_ONE_EDGE, 21, "st_GetNbcDiscontinuityKnotArray");
        return 0;
    }
    if (pz->iLevel == 1) {
        int nKink = 0, nC0 = 0;
        double* pdParam = nullptr;
        double* pdAngle = nullptr;
        const int iRc = ax_ckktdp(pz->adTol, pzCurve, &nKink, &pdParam, &nC0, &pdAngle);
        // The arrays are taken over before the code is checked, so they are freed on the failure
        // path too.
        std::unique_ptr<double, st_AxFree> zParam(pdParam);
        std::unique_ptr<double, st_AxFree> zAngle(pdAngle);
        if (iRc != 0)
            return ax_Fail(ST_ONE_EDGE, 22, "ax_ckktdp");
        // The examined count set below never falls under 1, because the caller divides by it.
        if (nKink > 0 && pdParam != nullptr)
            pv->assign(pdParam, pdParam + nKink);
        *pnExamined = nC0 > 0 ? nC0 : 1;
        return 0;
    }
    int nCount = 0;
    double* pdKnot = nullptr;
    double* pdRating = nullptr;
    // Reached for each level other than 1 outside knot mode. The test reports candidates with a
    // rating, and only those above dG2GapLimit become breaks.
    const int iRc = gm_CheckCurveG2(pz->adTol, dAngle, pzCurve, &nCount, &pdKnot, &pdRating, nullptr, nullptr);
    std::unique_ptr<double, st_AxFree> zKnot(pdKnot);
    std::unique_ptr<double, st_AxFree> zRating(pdRating);
    if (iRc != 0)
        return ax_Fail(ST_ONE_EDGE, 23, "gm_CheckCurveG2");
    if (pdKnot != nullptr && pdRating != nullptr)
        for (int i = 0; i < nCount; ++i)
            if (pdRating[i] > pz->dG2GapLimit)
                pv->push_back(pdKnot[i]);
    return 0;
}

// A piece that still has a break gets an approximated curve.
int st_ApproximatePiece(const AX_BREAK_CONTEXT* pz, double dAngle, AX_ELEMENT* pzEdge)
{
    // Searches the piece with the same test that broke the edge; a piece that passes keeps its
    // exact curve, so approximation touches only what the break did not cure.
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzCrv = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCrv) != 0 || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(ST_ONE_EDGE, 41, "ax_GetEdgeGeometryPtr");
    std::vector<double> v;
    int n = 1;
    if (const int iRc = st_FindBreaks(pz, dAngle, pzCurve, &v, &n))
        return iRc;
    if (v.empty())
        return 0;
    NW_CURVE* pzNew = nullptr;
    const int iApx = ax_ApproximateNurbsCurve3(pz->adTol, 0, 0, ax_GetSwitch(ST_SW_APX_LMT_CRV_ORD, nullptr), 2,
                                               pzCurve, &pzNew);
    st_NbcPtr zNew(pzNew);
    // Only a positive code is a failure. With zero or a negative code the result decides: without
    // a new curve the piece keeps its old one and still counts as done.
    if (iApx > 0)
        return ax_Fail(ST_ONE_EDGE, iApx, "ax_ApproximateNurbsCurve3");
    if (zNew == nullptr)
        return 0;
    const int bKeepG1 = ax_GetSwitch(ST_SW_KEEP_G1_CONTINUITY, nullptr) != 0 ? 1 : 0;
    if (const int iRc = ax_ReplaceCurveGeometry2(pzCrv, zNew.get(), bKeepG1))
        return ax_Fail(ST_ONE_EDGE, iRc, "ax_ReplaceCurveGeometry2");
    return 0;
}

// Filters the edge first, then searches its curve and chooses between rebuilding and breaking. An
// edge that is filtered out or has no breaks returns 0 untouched.
int st_CheckOneEdgeBody(const AX_BREAK_CONTEXT* pz, AX_ELEMENT* pzEdge)
{
    if (pz == nullptr || pzEdge == nullptr)
        return ax_Fail(ST_ONE_EDGE, 1, "NULL pointer");
    double dTol1 = 0.0;
    if (const int iRc = ax_GetTolByIndex(1, &dTol1))
        return ax_Fail(ST_ONE_EDGE, iRc, "ax_GetTolByIndex");
    if (pz->bFreeEdgesOnly != 0) {
        int nUvc = 0;
        if (const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc))
            return ax_Fail(ST_ONE_EDGE, iRc, "ax_GetEdgeNumUvc");
        // In this mode an edge with a UV curve, which means one used by a face, is left alone.
        if (nUvc > 0)
            return 0;
    }
    double dAngleDeg = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dAngleDeg))
        return ax_Fail(ST_ONE_EDGE, iRc, "ax_GetTolByIndex");
    // Tolerance 3 is in degrees and the G2 test takes radians: 30 becomes about 0.5236. ax_chkpar
    // further down is given the degrees unchanged.
    const double dAngle = dAngleDeg * ST_DEG_TO_RAD;

    AX_ELEMENT* pzCrv = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCrv))
        return ax_Fail(ST_ONE_EDGE, iRc, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCrv, &iDegen))
        return ax_Fail(ST_ONE_EDGE, iRc, "ax_GetCurveDegenFlag");
    // A degenerate curve has no course along which a break could be placed.
    if (iDegen == 1)
        return 0;
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCrv, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return ax_Fail(ST_ONE_EDGE, iRc != 0 ? iRc : 11, "ax_GetCurveGeometryPtr");

    std::vector<double> vBreak;
    int nExamined = 1;
    if (const int iRc = st_FindBreaks(pz, dAngle, pzCurve, &vBreak, &nExamined))
        return iRc;
    if (vBreak.empty())
        return 0;

    const int iApp = ax_GetSwitch(ST_SW_APP_CREASE_CRV, nullptr);
    // The switch sets the share of kinks, in tenths, from which rebuilding replaces breaking. At
    // 4, 5 kinks among 10 examined knots give 5.0 >= 5.0 and rebuild the curve, while 4 among 10
    // give 4.0 and break the edge. 0 turns rebuilding off.
    if (pz->iLevel == 1 && iApp != 0 &&
        static_cast<double>(vBreak.size()) / nExamined * 10.0 >= iApp + 1.0) {
        // A failed rebuild ends the treatment with its code; the edge is not broken instead.
        if (const int iRc = ax_CreateCurveFromPoint(pz, pzEdge))
            return ax_Fail(ST_ONE_EDGE, iRc, "ax_CreateCurveFromPoint");
        return 0;
    }

    int nPiece = 0;
    AX_ELEMENT** ppzPiece = nullptr;
    AX_ELEMENT* pzWork = pzEdge;
    // Knot mode breaks within model tolerance 1; the other modes pass -1.0 in its place.
    const int iBrk = ax_brkedg2(&pzWork, static_cast<int>(vBreak.size()), vBreak.data(),
                                pz->bKnotMode != 0 ? dTol1 : -1.0, &nPiece, &ppzPiece);
    std::unique_ptr<AX_ELEMENT*, st_AxFree> zPiece(ppzPiece);
    if (iBrk != 0)
        return ax_Fail(ST_ONE_EDGE, iBrk, "ax_brkedg2");
    // Knot mode ends with the break. Only the kink and G2 modes go on to look at the pieces.
    if (pz->bKnotMode != 0 || ppzPiece == nullptr)
        return 0;
    // The first piece that fails ends the loop, and the pieces after it are not examined.
    for (int i = 0; i < nPiece; ++i)
        if (const int iRc = st_ApproximatePiece(pz, dAngle, ppzPiece[i]))
            return iRc;
    return 0;
}

// Turns the walker's integer back into the context address; each edge then runs under its own
// guard.
int st_CheckOneEdgeOfBody(AX_ELEMENT* pzEdge, int64_t lContext)
{
    return st_CheckOneEdge(reinterpret_cast<const AX_BREAK_CONTEXT*>(lContext), pzEdge);
}

// Accepts only a curve that looks like a polyline: at each full corner the tangent at the knot
// before has to be parallel to the chord from the last kept point. The kept corners then define
// the new curve, whose order is at most that of the old one.
int st_CreateCurveFromPointBody(const AX_BREAK_CONTEXT* pz, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_CreateCurveFromPoint";
    if (pz == nullptr || pzEdge == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    AX_ELEMENT* pzCrv = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCrv))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    NW_CURVE* pzCopy = nullptr;
    // All evaluation runs on this copy, and the edge's curve is not touched until the final
    // update, so each earlier failure leaves it as it was.
    if (const int iRc = ax_CopyCurveGeometry(pzCrv, &pzCopy); iRc != 0 || pzCopy == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 11, "ax_CopyCurveGeometry");
    st_NbcPtr zCopy(pzCopy);
    double dAngleDeg = 0.0, dTol4 = 0.0;
    if (const int iRc = ax_GetTolByIndex(3, &dAngleDeg))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(4, &dTol4))
        return ax_Fail(acName, iRc, "ax_GetTolByIndex");

    // The parameter range runs from knot[k - 1] to knot[nKnot - k]. With order 4 and 7 control
    // points there are 11 knots, and the range goes from knot[3] to knot[7].
    const int k = pzCopy->mord;
    const int nKnot = pzCopy->mord + pzCopy->ncpnt;
    const double* pdKnot = pzCopy->knot;
    const ZB_TOL zTol{pz->adTol[0], pz->adTol[1], pz->adTol[2]};
    std::vector<std::array<double, 3>> vPoint;
    std::array<double, 3> aFirst{}, aDummy{};
    if (nwCvVect(pzCopy, pdKnot[k - 1], 0, aFirst.data(), aDummy.data()) != 0)
        return ax_Fail(acName, 12, "nwCvVect");
    vPoint.push_back(aFirst);

    // The knot visited before the current one, where the tangent of the running segment is taken.
    double dPrev = pdKnot[k - 1];
    // Steps by multiplicity, so each distinct knot is visited once: for 0 (4 times), 0.5 (3
    // times), 1 (4 times) i goes 4, 7, 11 and stops.
    for (int i = k; i < nKnot;) {
        int32_t nMult = 0;
        if (nwSchMnt(&zTol, pdKnot[i], pzCopy, &nMult) != 0 || nMult <= 0) {
            ax_Warn(acName, 13, "nwSchMnt");
            // Moving on by one keeps the loop from standing still when no usable multiplicity is
            // known.
            ++i;
            continue;
        }
        const double t = pdKnot[i];
        // The clamped end counts as a corner: the end point is always kept.
        if (nMult >= k - 1) {
            std::array<double, 3> aCorner{}, aDeriv{}, aPoint{};
            if (nwCvVect(pzCopy, t, 0, aCorner.data(), aDummy.data()) != 0 ||
                nwCvVect(pzCopy, dPrev, 1, aPoint.data(), aDeriv.data()) != 0) {
                ax_Warn(acName, 14, "nwCvVect");
            } else {
                const std::array<double, 3>& aLast = vPoint.back();
                // Measured from the last kept point, not from the last knot, so a corner that was
                // dropped as too close does not shorten the next chord.
                const double adChord[3] = {aCorner[0] - aLast[0], aCorner[1] - aLast[1], aCorner[2] - aLast[2]};
                int iParallel = 0;
                if (ax_chkpar(pz->adTol, dAngleDeg, aDeriv.data(), adChord, &iParallel) != 0) {
                    ax_Warn(acName, 15, "ax_chkpar");
                } else if (iParallel == 0) {
                    // One segment off its chord rejects the whole curve, since joining the corners
                    // would change its shape.
                    return ax_Fail(acName, 1, "Curve does not look like polyline");
                } else if (std::sqrt(adChord[0] * adChord[0] + adChord[1] * adChord[1] + adChord[2] * adChord[2]) >
                           dTol4) {
                    vPoint.push_back(aCorner);
                }
            }
        }
        // Also moved on at knots that are no corner, so the tangent comes from the span that ends
        // at the corner.
        dPrev = t;
        i += nMult;
    }
    // A last corner within tolerance 4 of the one before still ends the curve.
    std::array<double, 3> aEnd{};
    if (nwCvVect(pzCopy, pdKnot[nKnot - k], 0, aEnd.data(), aDummy.data()) == 0) {
        const std::array<double, 3>& aLast = vPoint.back();
        const double d = std::hypot(std::hypot(aEnd[0] - aLast[0], aEnd[1] - aLast[1]), aEnd[2] - aLast[2]);
        // The last kept corner is moved onto the true end instead of adding a point a tiny step
        // away. If only the start was kept, the end is added, because moving the start would lose
        // it.
        if (d > 0.0 && vPoint.size() > 1)
            vPoint.back() = aEnd;
        else if (d > 0.0)
            vPoint.push_back(aEnd);
    }
    std::vector<double> vFlat;
    for (const auto& a : vPoint)
        vFlat.insert(vFlat.end(), a.begin(), a.end());
    const int nPoint = static_cast<int>(vPoint.size());
    // The order cannot exceed the number of points: a cubic reduced to two points becomes order 2,
    // a straight line.
    const int iOrder = std::min(k, nPoint);
    NW_CURVE* pzNew = nullptr;
    if (const int iRc = nwNbPspt(&zTol, 0, iOrder, nPoint, vFlat.data(), nullptr, &pzNew))
        return ax_Fail(acName, iRc, "nwNbPspt");
    st_NbcPtr zNew(pzNew);
    if (const int iRc = ax_UpdateCurveGeometry(pzCrv, zNew.get()))
        return ax_Fail(acName, iRc, "ax_UpdateCurveGeometry");
    return 0;
}

} // namespace

// Has to run before the context is handed to the edge functions. A switch value of 3 or more
// limits the work to edges without UV curves.
int st_InitBreakContext(int iLevel, int bKnotMode, double dG2GapLimit, AX_BREAK_CONTEXT* pzContext)
{
    if (ax_GetTol(pzContext->adTol) != 0)
        return ax_Fail("st_InitBreakContext", 11, "ax_GetTol");
    pzContext->iLevel = iLevel;
    pzContext->bKnotMode = bKnotMode;
    pzContext->dG2GapLimit = dG2GapLimit;
    pzContext->bFreeEdgesOnly = ax_GetSwitch(ST_SW_DIVIDE_CREASE_CRV, nullptr) > 2 ? 1 : 0;
    return 0;
}

int st_CheckOneEdge(const AX_BREAK_CONTEXT* pzContext, AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC(ST_ONE_EDGE, AX_RC_INTERNAL, [&] { return st_CheckOneEdgeBody(pzContext, pzEdge); });
}

int st_BreakCuspCrvInBody(AX_ELEMENT* pzBody, const AX_BREAK_CONTEXT* pzContext)
{
    if (pzBody == nullptr || pzContext == nullptr)
        return ax_Fail("st_BreakCuspCrvInBody", 1, "NULL pointer");
    // The context travels as an address, so the caller has to keep it alive until the walk
    // returns.
    return ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_EDGE, st_CheckOneEdgeOfBody, 0,
                                        reinterpret_cast<int64_t>(pzContext), 0, 100);
}

int st_BreakCXDiscontinuousCurveInBody(AX_ELEMENT* pzBody, const int* piLevel)
{
    static const char* const acName = "st_BreakCXDiscontinuousCurveInBody";
    if (pzBody == nullptr || piLevel == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_BREAK_CONTEXT zContext{};
    // Knot mode is on, so the gap limit of -1.0 is never read: st_FindBreaks returns before its G2
    // test.
    if (st_InitBreakContext(*piLevel, 1, -1.0, &zContext) != 0)
        return ax_Fail(acName, 11, "st_InitBreakContext");
    if (st_BreakCuspCrvInBody(pzBody, &zContext) != 0)
        return ax_Fail(acName, 21, "st_BreakCuspCrvInBody");
    return 0;
}

// Also called from inside st_CheckOneEdge, where this inner guard comes first and names this
// function.
int ax_CreateCurveFromPoint(const AX_BREAK_CONTEXT* pzContext, AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("ax_CreateCurveFromPoint", AX_RC_INTERNAL,
                        [&] { return st_CreateCurveFromPointBody(pzContext, pzEdge); });
}
