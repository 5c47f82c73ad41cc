/*
 * Computes the 3D curve that a UV curve describes on a surface, replacing stretches beyond the
 * surface's range by pieces of its boundary curves. The three entry functions lead to one worker,
 * which sets the surface's flags, samples the UV curve and picks one of three ways: the boundary
 * curve when the samples lie on a side, a direct mapping when the curve stays inside, or a
 * division at the crossings. The result is then normalised and, away from poles, reduced to fewer
 * segments. Curves stay in local holders until the last step has passed, so a failure hands
 * nothing to the caller.
 */
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"
#include "vuq_uv/range_gap/st_UvcRuns.h"
#include "vuq_uv/sampling/ax_CheckUvcSamplesCrossBoundary.h"
#include "vuq_uv/sampling/ax_GetSamplesOnUV.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/uv/uvUVEdge.h"
#include "nurbs/uv/uvUv3dc.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using vuq_range_gap::st_AppendPiece;
using vuq_range_gap::st_TrimUvPart;
using vuq_range_gap::st_UvPointsAt;
using vuq_range_gap::UvSamples;

const char* const NAME = "ax_CalculateCurveFromUV";
enum : int { AX_RC_EXCEPTION = 99 };

// Side of a boundary flag: 1 u-min, 2 u-max, 3 v-min, 4 v-max; 0 none.
int SideOfFlag(int iFlag)
{
    // Flags 1 and 2 are the v sides and 3 and 4 the u sides, the reverse of the side numbers; 11
    // to 14 name the same sides. Flag 13 gives f = 3 and so side 1, u-min. The range test comes
    // before the lookup, so a flag such as 15 never indexes the table.
    static const int aiSide[5] = {0, 3, 4, 1, 2};
    const int f = iFlag > 10 ? iFlag - 10 : iFlag;
    return (iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14) ? aiSide[f] : 0;
}

// t moved onto a knot of the curve within the parameter tolerance.
int AdjustParameter(double dTol, const NW_CURVE* pz, double* pt)
{
    int n = 0;
    double* ad = nullptr;
    if (gm_GetNbcKnots(dTol, pz, &n, &ad) != 0)
        return 20;
    for (int i = 0; i < n; ++i)
        if (std::fabs(ad[i] - *pt) <= dTol) {
            *pt = ad[i];
            // Stops at the first match, since t has now moved and later knots would be compared
            // with the new value.
            break;
        }
    void* pv = ad;
    ax_free(&pv);
    return 0;
}

int GetCurveOnBoundary(const double adTol[3], NF_SURFACE* s, int iFlag, double t0, double t1, NW_CURVE** ppzUv,
                       NW_CURVE** ppz3D, int* pbPole)
{
    const char* const NAME_BND = "st_GetCurveOnBoundary";
    int aiPole[2] = {0, 0};
    if (ac_GetNbfPoleFlag(s, 0, &aiPole[0]) != 0)
        return ax_Fail(NAME_BND, 2, "ac_GetNbfPoleFlag");
    if (ac_GetNbfPoleFlag(s, 1, &aiPole[1]) != 0)
        return ax_Fail(NAME_BND, 3, "ac_GetNbfPoleFlag");
    const int iSide = SideOfFlag(iFlag);
    if (iSide == 0)
        return ax_Fail(NAME_BND, 11, "illegal boundary flag");
    // The u flag covers sides 1 and 2, the v flag sides 3 and 4. As read here, 1 is a pole at the
    // lower end, 2 at the upper and 3 at both.
    const int iPole = aiPole[iSide <= 2 ? 0 : 1];
    const bool bLower = iSide == 1 || iSide == 3;
    const bool bPoleSide = bLower ? (iPole == 1 || iPole == 3) : (iPole == 2 || iPole == 3);
    na::CurveHolder zBnd;
    int bDegen = 0;
    if (nfEdgeCv(s, iSide, zBnd.Out(), &bDegen) != 0 || zBnd.Get() == nullptr)
        return ax_Fail(NAME_BND, 12, "nfEdgeCv");
    // On a pole side the boundary curve is returned whole, neither trimmed nor reversed, and no UV
    // curve is made even when one was asked for.
    if (bPoleSide) {
        *ppz3D = zBnd.Release();
        *pbPole = 1;
        return 0;
    }
    // Flags above 10 trim the side to the part between t0 and t1; 1 to 4 take it whole.
    if (iFlag > 10) {
        // The trim gets its limits in rising order; the direction from t0 to t1 is restored by the
        // reversal below.
        double lo = std::min(t0, t1), hi = std::max(t0, t1);
        if (AdjustParameter(adTol[1], zBnd.Get(), &lo) != 0 || AdjustParameter(adTol[1], zBnd.Get(), &hi) != 0)
            return ax_Fail(NAME_BND, 20, "st_AdjustParameter");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pzPiece = nullptr;
        if (nwTrmNbs(&zTol, lo, hi, zBnd.Get(), &pzPiece) != 0 || pzPiece == nullptr)
            return ax_Fail(NAME_BND, 21, "nwTrmNbs");
        zBnd.Reset(pzPiece);
        if (ax_NormalizeCurve(zBnd.Get()) != 0)
            return ax_Fail(NAME_BND, 22, "ax_NormalizeCurve");
    }
    if (!(t0 < t1)) {
        NW_CURVE* pzRev = nullptr;
        if (nwRevNbs(zBnd.Get(), &pzRev) != 0 || pzRev == nullptr)
            return ax_Fail(NAME_BND, 31, "nwRevNbs");
        zBnd.Reset(pzRev);
    }
    // Made from the trimmed and reversed curve, so the UV curve matches the 3D one in extent and
    // direction.
    if (ppzUv != nullptr && uvUVEdge(s, zBnd.Get(), iSide, ppzUv) != 0)
        return ax_Fail(NAME_BND, 41, "uvUVEdge");
    *ppz3D = zBnd.Release();
    return 0;
}

// The UV curve's part [t0, t1] (*ppzUv, may be null: not asked) and its
// image on the surface; none when shorter than the parameter tolerance.
// 0; iRcTrim or iRcImage for the failing step, not yet reported.
int InsidePart(const double adTol[3], const NF_SURFACE* s, const NW_CURVE* pzUv, double t0, double t1,
               NW_CURVE** ppzUvPiece, NW_CURVE** ppz3D, int iRcTrim, int iRcImage)
{
    na::CurveHolder zPiece;
    if (st_TrimUvPart(adTol, pzUv, t0, t1, zPiece.Out()) != 0)
        return iRcTrim;
    // A part too short to trim is a success with both outputs left as they were.
    if (zPiece.Get() == nullptr)
        return 0;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (uvUv3dc(adPair, adTol[2], s, zPiece.Get(), 0, ppz3D) != 0 || *ppz3D == nullptr)
        return iRcImage;
    // Handed over only once the image exists, so the caller never gets a UV piece without its 3D
    // curve.
    if (ppzUvPiece != nullptr)
        *ppzUvPiece = zPiece.Release();
    return 0;
}

// The piece of the boundary curve of side iSide between the side
// coordinates of the UV curve's points at t0 and t1, oriented from t0's,
// and its UV curve when asked; none on a degenerate side or when the two
// lie within the parameter tolerance.
int GetBoundaryCurveForPartUV(const double adTol[3], const NW_CURVE* pzUv, double t0, double t1, int iSide,
                              NF_SURFACE* s, NW_CURVE** ppzUvPiece, NW_CURVE** ppz3D)
{
    static const char* const NAME_PART = "st_GetBoundaryCurveForPartUV";
    if (ppz3D == nullptr)
        return ax_Fail(NAME_PART, 1, "NULL pointer");
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    // The code of the failing evaluation is added to 10.
    if (const int iRc = st_UvPointsAt(adTol, pzUv, t0, t1, a, b))
        return ax_Fail(NAME_PART, 10 + iRc, "nwGtPtVc");
    // Also catches side 0, which the caller passes when no side has been met yet.
    if (iSide < 1 || iSide > 4)
        return ax_Fail(NAME_PART, 21, "Invalid value for fIdBnd");
    // Sides 1 and 2 run in v, sides 3 and 4 in u.
    const int k = iSide <= 2 ? 1 : 0;
    // Only the coordinate running along the side is used, and it serves directly as the boundary
    // curve's parameter. For side 2 and points (1.2, 0.3) and (1.1, 0.7), the piece runs from v =
    // 0.3 to v = 0.7 and the overshoot in u is dropped.
    const double c0 = a[k], c1 = b[k];
    const double lo = std::min(c0, c1), hi = std::max(c0, c1);
    na::CurveHolder zBnd;
    int bDegen = 0;
    if (nfEdgeCv(s, iSide, zBnd.Out(), &bDegen) != 0 || zBnd.Get() == nullptr)
        return ax_Fail(NAME_PART, 22, "nfEdgeCv");
    if (bDegen != 0 || hi - lo < adTol[1])
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The valid range of a B-spline curve runs from knot[order - 1] to knot[number of control
    // points]; the knots outside it only support the end spans.
    const double s0 = zBnd.Get()->knot[zBnd.Get()->mord - 1], s1 = zBnd.Get()->knot[zBnd.Get()->ncpnt];
    // Past a corner the UV point may lie beyond this range too, so the limits are cut back to it.
    const double from = std::max(lo, s0), to = std::min(hi, s1);
    // Fails when both points lie past the same end: -0.2 to -0.1 on a range of 0 to 1 gives from =
    // 0 and to = -0.1.
    if (!(to > from))
        return ax_Fail(NAME_PART, 31, "the boundary curve's range");
    NW_CURVE* pzPiece = nullptr;
    if (nwTrmNbs(&zTol, from, to, zBnd.Get(), &pzPiece) != 0 || pzPiece == nullptr)
        return ax_Fail(NAME_PART, 24, "nwTrmNbs");
    zBnd.Reset(pzPiece);
    // The trim ran in rising order, so a falling side coordinate needs the piece turned round to
    // join its neighbours.
    if (!(c0 < c1)) {
        NW_CURVE* pzRev = nullptr;
        if (nwRevNbs(zBnd.Get(), &pzRev) != 0 || pzRev == nullptr)
            return ax_Fail(NAME_PART, 25, "nwRevNbs");
        zBnd.Reset(pzRev);
    }
    if (ax_NormalizeCurve(zBnd.Get()) != 0)
        return ax_Fail(NAME_PART, 26, "ax_NormalizeCurve");
    if (ppzUvPiece != nullptr && uvUVEdge(s, zBnd.Get(), iSide, ppzUvPiece) != 0)
        return ax_Fail(NAME_PART, 41, "uvUVEdge");
    *ppz3D = zBnd.Release();
    return 0;
}

// The UV curve walked sample by sample: inside parts mapped through the
// surface, parts outside replaced by pieces of the boundary curve of the
// side they ran past.
int DivideToGetCurve(const double adTol[3], double dCrossTol, NW_CURVE* pzUv, const UvSamples& z, NF_SURFACE* s,
                     NW_CURVE** ppzUvOut, NW_CURVE** ppz3D, bool* pbDivided)
{
    static const char* const NAME_DIV = "st_DivideToGetCurve";
    *pbDivided = false;
    int iNext = 0, aiState[4] = {0, 0, 0, 0};
    if (ax_GetStartPntToCheckUvcCrossBoundary(adTol, z.n, z.pdPoint, s, &iNext, aiState) != 0)
        return ax_Fail(NAME_DIV, 11, "ax_GetStartPntToCheckUvcCrossBoundary");
    if (iNext < 1)
        return ax_Fail(NAME_DIV, 12, "iIdSta must be larger than 1");
    const bool bUv = ppzUvOut != nullptr;
    // Start of the piece not yet emitted. It is the first sample even when checking begins later,
    // so the samples before iNext belong to the first piece.
    double t = z.pdParam[0];
    int iLastSide = 0;
    na::CurveHolder z3D, zUv;
    for (int i = iNext; i < z.n; ++i) {
        int aiNew[4] = {0, 0, 0, 0}, iKind = 0, iSide = 0;
        double tc = 0.0;
        // Takes the state before sample i and returns the state after it, with the crossing's
        // kind, side and parameter tc.
        if (ax_CheckUvcSamplesCrossBoundary(adTol, dCrossTol, s, pzUv, z.n, i, z.pdPoint, z.pdParam, aiState, aiNew,
                                            &iKind, &iSide, &tc) != 0)
            return ax_Fail(NAME_DIV, 21, "ax_CheckUvcSamplesCrossBoundary");
        // Kind 1 closes an inside part at tc and kind 2 an outside part; with another kind nothing
        // is cut and the open piece grows. For example, a curve on 0 to 1 leaving at 0.6 yields
        // the inside piece 0 to 0.6 here, and the rest is left to the tail below.
        if (iKind == 1 || iKind == 2) {
            na::CurveHolder zPiece3D, zPieceUv;
            if (iKind == 1) {
                if (const int iRc =
                        InsidePart(adTol, s, pzUv, t, tc, bUv ? zPieceUv.Out() : nullptr, zPiece3D.Out(), 22, 23))
                    return ax_Fail(NAME_DIV, iRc, iRc == 22 ? "nwTrmNbs" : "uvUv3dc");
            } else if (GetBoundaryCurveForPartUV(adTol, pzUv, t, tc, iSide, s, bUv ? zPieceUv.Out() : nullptr,
                                                 zPiece3D.Out()) != 0) {
                return ax_Fail(NAME_DIV, 24, "st_GetBoundaryCurveForPartUV");
            }
            // Pieces have to be appended in parameter order, and the 3D and UV chains in step, so
            // that both describe the same path.
            if (!st_AppendPiece(adTol, &z3D, &zPiece3D))
                return ax_Fail(NAME_DIV, 25, "nwConNbs");
            if (bUv && !st_AppendPiece(adTol, &zUv, &zPieceUv))
                return ax_Fail(NAME_DIV, 26, "nwConNbs");
            t = tc;
            *pbDivided = true;
        }
        // The tail after the last crossing has no side of its own reported, so the latest one is
        // remembered for it.
        if (iSide != 0)
            iLastSide = iSide;
        std::copy(aiNew, aiNew + 4, aiState);
    }
    const double tEnd = z.pdParam[z.n - 1];
    // The loop emits pieces only at crossings, so what follows the last one is added here; a rest
    // within the parameter tolerance is dropped.
    if (tEnd - t > adTol[1]) {
        na::CurveHolder zPiece3D, zPieceUv;
        // Four zero states mean that the curve ends inside the range; otherwise the tail follows
        // the last side met.
        if (std::all_of(aiState, aiState + 4, [](int f) { return f == 0; })) {
            if (const int iRc =
                    InsidePart(adTol, s, pzUv, t, tEnd, bUv ? zPieceUv.Out() : nullptr, zPiece3D.Out(), 31, 32))
                return ax_Fail(NAME_DIV, iRc, iRc == 31 ? "nwTrmNbs" : "uvUv3dc");
        } else {
            // If no side was ever reported, iLastSide is 0, the call refuses it and the result is
            // 33.
            if (GetBoundaryCurveForPartUV(adTol, pzUv, t, tEnd, iLastSide, s, bUv ? zPieceUv.Out() : nullptr,
                                          zPiece3D.Out()) != 0)
                return ax_Fail(NAME_DIV, 33, "st_GetBoundaryCurveForPartUV");
            *pbDivided = true;
        }
        if (!st_AppendPiece(adTol, &z3D, &zPiece3D))
            return ax_Fail(NAME_DIV, 34, "nwConNbs");
        if (bUv && !st_AppendPiece(adTol, &zUv, &zPieceUv))
            return ax_Fail(NAME_DIV, 35, "nwConNbs");
    }
    // Reached with nothing when each part was too short or lay on a degenerate side.
    if (z3D.Get() == nullptr)
        return ax_Fail(NAME_DIV, 34, "no curve");
    *ppz3D = z3D.Release();
    if (bUv)
        *ppzUvOut = zUv.Release();
    return 0;
}

int CalculateCurveFromUV(const double adTol[3], double dCrossTol, double dDist, int bBest, NF_SURFACE* s,
                         const NW_CURVE* pzUv,
                         int* piCrossing, NW_CURVE** ppzUvOut, NW_CURVE** ppz3D, int* piFlag, int* piPole)
{
    // A distance of zero or less, or NaN, is replaced by the tolerance with index 2.
    if (!(dDist > 0.0) && ax_GetTolByIndex(2, &dDist) != 0)
        return ax_Fail(NAME, 2, "ax_GetTolByIndex");
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 3, "nfSetTol");
    // The flags are written into the caller's surface. They have to be set before the boundary
    // branch, which reads the pole flags back.
    if (gm_SetNbfCloseFlag(adTol, s) != 0)
        return ax_Fail(NAME, 14, "gm_SetNbfCloseFlag");
    if (gm_SetNbfPoleFlag(adTol, s) != 0)
        return ax_Fail(NAME, 15, "gm_SetNbfPoleFlag");
    // The samples only read the curve.
    NW_CURVE* pzCurve = const_cast<NW_CURVE*>(pzUv);
    UvSamples zSample;
    int bOut = 0;
    if (ax_GetSamplesOnUV(adTol, pzCurve, s, &zSample.n, &zSample.pdPoint, &zSample.pdParam, &bOut) != 0 ||
        zSample.n < 1)
        return ax_Fail(NAME, 11, "ax_GetSamplesOnUV");
    bool bCrossing = bOut != 0;
    int iFlag = 0;
    double t0 = 0.0, t1 = 0.0;
    if (ax_CheckPointsOnBoundary(adTol, dDist, bBest, 0, zSample.n, zSample.pdPoint, s, &iFlag, &t0, &t1) != 0)
        return ax_Fail(NAME, 12, "ax_CheckPointsOnBoundary");
    na::CurveHolder z3D, zUv;
    int bPole = 0;
    // A boundary hit takes precedence even when samples lay outside. If t0 and t1 nearly coincide
    // there is no stretch of boundary to return, so one of the other ways is used, though the flag
    // is still reported.
    if (iFlag != 0 && std::fabs(t1 - t0) > adTol[1]) {
        if (GetCurveOnBoundary(adTol, s, iFlag, t0, t1, ppzUvOut != nullptr ? zUv.Out() : nullptr, z3D.Out(),
                               &bPole) != 0)
            return ax_Fail(NAME, 21, "st_GetCurveOnBoundary");
        bCrossing = false;
    } else if (!bCrossing) {
        // No UV curve is returned on this way: the input curve already is the one that belongs to
        // the result.
        const double adPair[2] = {adTol[0], adTol[1]};
        if (uvUv3dc(adPair, adTol[2], s, pzUv, 0, z3D.Out()) != 0 || z3D.Get() == nullptr)
            return ax_Fail(NAME, 23, "uvUv3dc");
    } else {
        bool bDivided = false;
        if (DivideToGetCurve(adTol, dCrossTol, pzCurve, zSample, s, ppzUvOut != nullptr ? zUv.Out() : nullptr,
                             z3D.Out(), &bDivided) != 0)
            return ax_Fail(NAME, 22, "st_DivideToGetCurve");
        // Samples outside do not by themselves count as a crossing; it is reported only if a cut
        // or a boundary tail was made.
        bCrossing = bDivided;
    }
    if (ax_NormalizeCurve(z3D.Get()) != 0)
        return ax_Fail(NAME, 31, "ax_NormalizeCurve");
    // Reducing the segments is optional: on failure the curve is kept as it is and the error stack
    // is cleared, so that a successful call leaves no error behind. A pole's curve is left alone.
    if (bPole == 0) {
        NW_CURVE* pzFewer = nullptr;
        if (mcRmvSeg(adTol, z3D.Get(), &pzFewer) == 0 && pzFewer != nullptr)
            z3D.Reset(pzFewer);
        else
            erClear();
    }
    // Outputs are written only after the last step that can fail; a curve not asked for stays with
    // its holder.
    if (piCrossing != nullptr)
        *piCrossing = bCrossing ? 1 : 0;
    if (ppzUvOut != nullptr)
        *ppzUvOut = zUv.Release();
    if (ppz3D != nullptr)
        *ppz3D = z3D.Release();
    if (piFlag != nullptr)
        *piFlag = iFlag;
    if (piPole != nullptr)
        *piPole = bPole;
    return 0;
}

} // namespace

int ax_CalculateCurveFromUV3(const double adTol[3], double dCrossTol, double dDist, int bBest, NF_SURFACE* pzSurface,
                             const NW_CURVE* pzUvCurve, int* piCrossing, NW_CURVE** ppzUv, NW_CURVE** ppz3D,
                             int* piFlag, int* piPole)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (piCrossing != nullptr)
            *piCrossing = 0;
        if (ppzUv != nullptr)
            *ppzUv = nullptr;
        if (ppz3D != nullptr)
            *ppz3D = nullptr;
        // Starts at -1 because 0 is a valid answer, no boundary; a caller can thus tell a failed
        // call from a curve off the boundary.
        if (piFlag != nullptr)
            *piFlag = -1;
        if (piPole != nullptr)
            *piPole = 0;
        if (adTol == nullptr || pzSurface == nullptr || pzUvCurve == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return CalculateCurveFromUV(adTol, dCrossTol, dDist, bBest, pzSurface, pzUvCurve, piCrossing, ppzUv, ppz3D, piFlag,
                                    piPole);
    });
}

int ax_CalculateCurveFromUV2(const double adTol[3], double dDist, int bBest, NF_SURFACE* pzSurface,
                             const NW_CURVE* pzUvCurve, NW_CURVE** ppz3D, int* piFlag, int* piPole)
{
    // Neither the crossing flag nor the UV curve is asked for, so no UV pieces are built.
    return ax_CalculateCurveFromUV3(adTol, -1.0, dDist, bBest, pzSurface, pzUvCurve, nullptr, nullptr, ppz3D, piFlag,
                                    piPole);
}

int ax_CalculateCurveFromUV(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve,
                            NW_CURVE** ppz3D, int* piFlag, int* piPole)
{
    return ax_CalculateCurveFromUV2(adTol, dDist, 0, pzSurface, pzUvCurve, ppz3D, piFlag, piPole);
}
