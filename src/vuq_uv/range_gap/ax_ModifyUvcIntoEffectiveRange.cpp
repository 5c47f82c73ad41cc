/*
 * Brings a UV curve back into the parameter range of its surface in up to two stages. The first
 * samples the curve, keeps the stretches inside and replaces those outside by straight lines on
 * the boundary they passed. The second leaves the shape alone and inserts knots until the control
 * points lie inside too. A curve whose control polygon is already inside skips both. Each stage
 * builds new curves in holders and releases one to the caller only at the end, so the input curve
 * is never altered and an error path leaves no curve behind.
 */
#include "vuq_uv/range_gap/ax_ModifyUvcIntoEffectiveRange.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_topology/offset_intersection/ax_FindDupKnot.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/range_gap/st_UvcRuns.h"
#include "vuq_uv/sampling/ax_CheckUvcSamplesCrossBoundary.h"
#include "vuq_uv/sampling/ax_GetSamplesOnUV.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using vuq_range_gap::st_AppendPiece;
using vuq_range_gap::st_TrimUvPart;
using vuq_range_gap::st_UvPointsAt;
using vuq_range_gap::UvSamples;

const char* const NAME = "ax_ModifyUvcIntoEffectiveRange";
const char* const NAME_CHECK = "ax_CheckAndModifyUvcIntoRange";
const char* const NAME_KEEP = "st_KeepEffectiveRangeOfUVMinMax";
// RC_NOT_INSIDE is negative so that a test for a positive code separates an incomplete refinement
// from a real failure.
enum : int { AX_RC_EXCEPTION = 99, RC_NOT_INSIDE = -100 };

// The order matters: the boundary line code reads the fixed coordinate of side 1 to 4 as d[side -
// 1].
struct Range {
    double d[4];  // u-min, u-max, v-min, v-max
};

// The control points' box inside the range widened by the parameter
// tolerance; false when the box cannot be read.
bool PolygonInside(const double adTol[3], const NW_CURVE* pz, const Range& r, bool* pbInside)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adMin[3], adMax[3];
    if (nwBoxNbs2(&zTol, pz, 3, adMin, adMax) != 0)
        return false;
    // With positive weights a curve lies within the hull of its control points, so a box inside
    // proves the curve inside. The reverse does not hold: a curve may stay inside while its
    // control points stick out, which is what the knot insertion is for.
    const double e = adTol[1];
    *pbInside = adMin[0] > r.d[0] - e && adMax[0] < r.d[1] + e && adMin[1] > r.d[2] - e && adMax[1] < r.d[3] + e;
    return true;
}

int Multiplicity(const NW_CURVE* pz, double t, double e)
{
    // The knot array holds ncpnt + mord entries; the end knots are counted as well.
    int n = 0;
    for (int32_t i = 0; i < pz->ncpnt + pz->mord; ++i)
        n += std::fabs(pz->knot[i] - t) <= e ? 1 : 0;
    return n;
}

// Knots inserted at the Greville parameters of the control points outside
// the range until the polygon lies inside: 0, or RC_NOT_INSIDE when order
// passes were not enough; *ppzOut gets the refined copy in both cases.
int KeepEffectiveRangeOfUVMinMax(const double adTol[3], const NW_CURVE* pzCurve, bool bFull, const Range& r,
                                 NW_CURVE** ppzOut)
{
    // Inserting a knot keeps the curve's shape and draws the control points closer to it. This can
    // therefore cure only a polygon that sticks out, not a curve that itself leaves the range.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double e = adTol[1];
    na::CurveHolder zWork;
    if (nwCpyNbs(pzCurve, zWork.Out()) != 0 || zWork.Get() == nullptr)
        return ax_Fail(NAME_KEEP, 11, "nwCpyNbs");
    const int k = zWork.Get()->mord;
    const double t0 = zWork.Get()->knot[k - 1], t1 = zWork.Get()->knot[zWork.Get()->ncpnt];
    // One pass more than the insertions, so that the last ones are checked.
    for (int iPass = 0; iPass <= k; ++iPass) {
        std::vector<double> vG;
        for (int32_t i = 0; i < zWork.Get()->ncpnt; ++i) {
            double ad[4] = {0, 0, 0, 1};
            if (nwGetXYZW(zWork.Get(), i, ad) != 0)
                return ax_Fail(NAME_KEEP, 25, "nwGetXYZW");
            // Control points of a rational curve are stored multiplied by their weight, so they
            // are divided before the comparison. The negated test below also refuses a weight that
            // is not a number.
            const double w = zWork.Get()->ratflg != 0 ? ad[3] : 1.0;
            if (!(w > 0.0))
                return ax_Fail(NAME_KEEP, 25, "nwGetXYZW");
            const double u = ad[0] / w, v = ad[1] / w;
            // No tolerance is granted here, unlike in the box test, so a control point just past
            // the boundary still triggers an insertion.
            if (!(u < r.d[0] || u > r.d[1] || v < r.d[2] || v > r.d[3]))
                continue;
            double g = 0.0;
            if (gm_GetNbcGreville(zWork.Get(), i, &g) != 0)
                return ax_Fail(NAME_KEEP, 27, "gm_GetNbcGreville");
            vG.push_back(g);
        }
        if (vG.empty()) {
            *ppzOut = zWork.Release();
            return 0;
        }
        if (iPass == k)
            break;
        // The parameters were all gathered before the first insertion, since each insertion
        // renumbers the control points. A parameter keeps its meaning on the refined curve, an
        // index would not.
        for (double g : vG) {
            // Knots at the ends of the curve gain nothing: the end control points of a clamped
            // curve are its end points and do not move.
            if (std::fabs(g - t0) <= e || std::fabs(g - t1) <= e)
                continue;
            int32_t nIns = 1;
            if (bFull) {
                // Up to multiplicity order - 1, never beyond.
                nIns = k - 1 - Multiplicity(zWork.Get(), g, e);
                if (nIns < 1)
                    continue;
            } else {
                // Finds the span holding g. A g on an existing knot would raise its multiplicity,
                // so it moves to the middle of the span: for order 4 with knots 0 (four times),
                // 0.5, 1 (four times), g = 0.5 ends in the span from 0.5 to 1 and becomes 0.75.
                int32_t j = k - 1;
                while (j < zWork.Get()->ncpnt - 1 && zWork.Get()->knot[j + 1] <= g)
                    ++j;
                const double a = zWork.Get()->knot[j], b = zWork.Get()->knot[j + 1];
                if (std::fabs(g - a) <= e || std::fabs(g - b) <= e)
                    g = 0.5 * (a + b);
            }
            NW_CURVE* pzNew = nullptr;
            if (nwInsNts(&zTol, g, nIns, zWork.Get(), &pzNew) != 0 || pzNew == nullptr)
                return ax_Fail(NAME_KEEP, 28, "nwInsNts");
            zWork.Reset(pzNew);
        }
    }
    *ppzOut = zWork.Release();
    return RC_NOT_INSIDE;
}

// The straight UV line on side iSide (1 u-min, 2 u-max, 3 v-min, 4 v-max)
// between the side coordinates of the curve's points at t0 and t1, over
// [t0, t1]; none when they are closer than the parameter tolerance.
int CreateUVCurveOnBoundary(const double adTol[3], const NF_SURFACE* s, const NW_CURVE* pz, int iSide, double t0,
                            double t1, NW_CURVE** ppzLine)
{
    static const char* const NAME_LINE = "st_CreateUVCurveOnBoundary";
    Range r;
    if (gm_GetSurfParamRange(s, &r.d[0], &r.d[1], &r.d[2], &r.d[3]) != 0)
        return ax_Fail(NAME_LINE, 2, "gm_GetSurfParamRange");
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if (const int iRc = st_UvPointsAt(adTol, pz, t0, t1, a, b))
        return ax_Fail(NAME_LINE, 10 + iRc, "nwGtPtVc");
    if (iSide < 1 || iSide > 4)
        return ax_Fail(NAME_LINE, 31, "illegal boundary flag");
    // Sides 1 and 2 fix u and run in v; sides 3 and 4 fix v and run in u.
    const int iFixed = iSide <= 2 ? 0 : 1;
    const double dFixed = r.d[iSide - 1];
    // Too short a line is no error: the output is left untouched and the caller's piece stays
    // empty.
    if (std::fabs(b[1 - iFixed] - a[1 - iFixed]) < adTol[1])
        return 0;
    // On side 2 of the unit square, curve points (1.2, 0.3) and (1.1, 0.7) give the line from (1,
    // 0.3) to (1, 0.7).
    a[iFixed] = b[iFixed] = dFixed;
    const double adCpnt[8] = {a[0], a[1], 0, 1, b[0], b[1], 0, 1};
    // The line takes over the parameter interval of the stretch it replaces, so the pieces follow
    // each other in parameter as the original curve did.
    const double adKnot[4] = {t0, t0, t1, t1};
    if (!(t1 > t0))
        return ax_Fail(NAME_LINE, 41, "nwStNURB2");
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, ppzLine) != 0 || *ppzLine == nullptr)
        return ax_Fail(NAME_LINE, 21, "nwStNURB2");
    return 0;
}

// The curve walked sample by sample: parts inside kept, parts outside
// replaced by lines on the side they ran past.
int DivideAndModifyUVCurve(const double adTol[3], double dCrossTol, const NF_SURFACE* s, NW_CURVE* pz,
                           const UvSamples& z, NW_CURVE** ppzOut, bool* pbDivided)
{
    static const char* const NAME_DIV = "st_DivideAndModifyUVCurve";
    *pbDivided = false;
    int iNext = 0, aiState[4] = {0, 0, 0, 0};
    if (ax_GetStartPntToCheckUvcCrossBoundary(adTol, z.n, z.pdPoint, s, &iNext, aiState) != 0)
        return ax_Fail(NAME_DIV, 2, "ax_GetStartPntToCheckUvcCrossBoundary");
    if (iNext < 1)
        return ax_Fail(NAME_DIV, 3, "iIdSta must be larger than 1");
    // From here on t is the start of the stretch not yet written to the result.
    double t = z.pdParam[0];
    int iLastSide = 0, iLastKind = 0;
    na::CurveHolder zResult;
    // If the curve leaves through u-max at 0.4 and returns at 0.7 of [0, 1], kind 1 at 0.4 keeps
    // [0, 0.4], kind 2 at 0.7 puts a line over [0.4, 0.7], and the tail after the loop keeps [0.7,
    // 1].
    for (int i = iNext; i < z.n; ++i) {
        int aiNew[4] = {0, 0, 0, 0}, iKind = 0, iSide = 0;
        double tc = 0.0;
        if (ax_CheckUvcSamplesCrossBoundary(adTol, dCrossTol, s, pz, z.n, i, z.pdPoint, z.pdParam, aiState, aiNew,
                                            &iKind, &iSide, &tc) != 0)
            return ax_Fail(NAME_DIV, 11, "ax_CheckUvcSamplesCrossBoundary");
        if (iKind == 1 || iKind == 2) {
            na::CurveHolder zPiece;
            if (iKind == 1 && st_TrimUvPart(adTol, pz, t, tc, zPiece.Out()) != 0)
                return ax_Fail(NAME_DIV, 21, "nwTrmNbs");
            if (iKind == 2 && CreateUVCurveOnBoundary(adTol, s, pz, iSide, t, tc, zPiece.Out()) != 0)
                return ax_Fail(NAME_DIV, 31, "st_CreateUVCurveOnBoundary");
            if (!st_AppendPiece(adTol, &zResult, &zPiece))
                return ax_Fail(NAME_DIV, 41, "nwConNbs");
            *pbDivided = true;
            t = tc;
            iLastKind = iKind;
        }
        // Remembered beyond this step because a curve that ends outside has no closing crossing to
        // name the side for its last line.
        if (iSide != 0)
            iLastSide = iSide;
        std::copy(aiNew, aiNew + 4, aiState);
    }
    const double tEnd = z.pdParam[z.n - 1];
    // The tail is kept as it is when no boundary flag is set or the last crossing led back inside.
    // After a crossing to the outside it becomes a boundary line.
    const bool bClear = std::all_of(aiState, aiState + 4, [](int f) { return f == 0; });
    na::CurveHolder zLast;
    if (bClear || iLastKind == 2) {
        if (st_TrimUvPart(adTol, pz, t, tEnd, zLast.Out()) != 0)
            return ax_Fail(NAME_DIV, 51, "nwTrmNbs");
    } else if (iLastKind == 1) {
        if (CreateUVCurveOnBoundary(adTol, s, pz, iLastSide, t, tEnd, zLast.Out()) != 0)
            return ax_Fail(NAME_DIV, 61, "st_CreateUVCurveOnBoundary");
        *pbDivided = true;
    }
    if (!st_AppendPiece(adTol, &zResult, &zLast))
        return ax_Fail(NAME_DIV, 71, "nwConNbs");
    *ppzOut = zResult.Release();
    return 0;
}

int CheckAndModifyUvcIntoRange(const double adTol[3], double dCrossTol, NF_SURFACE* s, const NW_CURVE* pz,
                               int* piChanged, NW_CURVE** ppzNew)
{
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME_CHECK, 3, "nfSetTol");
    // The close and pole flags are set on the caller's surface, which is why it is not const; this
    // comes before the sampling, which takes the same surface.
    if (gm_SetNbfCloseFlag(adTol, s) != 0)
        return ax_Fail(NAME_CHECK, 11, "gm_SetNbfCloseFlag");
    if (gm_SetNbfPoleFlag(adTol, s) != 0)
        return ax_Fail(NAME_CHECK, 12, "gm_SetNbfPoleFlag");
    // The samples only read the curve.
    NW_CURVE* pzCurve = const_cast<NW_CURVE*>(pz);
    UvSamples z;
    int bOut = 0;
    if (ax_GetSamplesOnUV(adTol, pzCurve, s, &z.n, &z.pdPoint, &z.pdParam, &bOut) != 0 || z.n < 1)
        return ax_Fail(NAME_CHECK, 21, "ax_GetSamplesOnUV");
    // Success without a new curve: *ppzNew stays null and the caller goes on with its own.
    if (bOut == 0)
        return 0;
    na::CurveHolder zOut;
    bool bDivided = false;
    if (DivideAndModifyUVCurve(adTol, dCrossTol, s, pzCurve, z, zOut.Out(), &bDivided) != 0)
        return ax_Fail(NAME_CHECK, 31, "st_DivideAndModifyUVCurve");
    if (bDivided && zOut.Get() != nullptr) {
        // A join that left a knot run of full order breaks the curve.
        int nRun = 0;
        const NW_CURVE* pzOut = zOut.Get();
        if (ax_FindDupKnot(10.0 * adTol[1], pzOut->mord, pzOut->mord + pzOut->ncpnt, pzOut->knot, &nRun, nullptr,
                           nullptr, nullptr) != 0)
            return ax_Fail(NAME_CHECK, 32, "st_ValidateCreatedUvCurve");
        if (nRun != 0)
            return ax_Fail(NAME_CHECK, 33, "Cannot calculate valid UV curve within surface range");
    }
    // A curve can be handed out with a change flag of 0, when the walk met no crossing and trimmed
    // the curve over its whole length. The caller must look at the pointer, not the flag, to know
    // whether it owns a curve.
    if (piChanged != nullptr)
        *piChanged = bDivided ? 1 : 0;
    *ppzNew = zOut.Release();
    return 0;
}

int ModifyUvcIntoEffectiveRange(const double adTol[3], const NW_CURVE* pz, NF_SURFACE* s, int iMode,
                                int* piModified, NW_CURVE** ppzNew)
{
    Range r;
    if (gm_GetSurfParamRange(s, &r.d[0], &r.d[1], &r.d[2], &r.d[3]) != 0)
        return ax_Fail(NAME, 11, "gm_GetSurfParamRange");
    bool bInside = false;
    if (!PolygonInside(adTol, pz, r, &bInside))
        return ax_Fail(NAME, 12, "nwBoxNbs2");
    if (bInside)
        return 0;
    int iChanged = 0;
    na::CurveHolder zC;
    if (ax_CheckAndModifyUvcIntoRange(adTol, adTol[1], adTol[2], s, pz, &iChanged, zC.Out()) != 0)
        return ax_Fail(NAME, 11, NAME_CHECK);
    // Mode 0 ends with the first stage and accepts control points outside the range.
    if (iMode == 0) {
        if (zC.Get() != nullptr) {
            *piModified = iChanged;
            *ppzNew = zC.Release();
        }
        return 0;
    }
    // A cut curve whose polygon now fits is final. Without a cut curve only the polygon sticks out
    // as far as the samples tell, and the refinement starts from a copy of the input.
    if (zC.Get() != nullptr) {
        if (!PolygonInside(adTol, zC.Get(), r, &bInside))
            return ax_Fail(NAME, 21, "nwBoxNbs2");
        if (bInside) {
            *piModified = 1;
            *ppzNew = zC.Release();
            return 0;
        }
    } else if (nwCpyNbs(pz, zC.Out()) != 0 || zC.Get() == nullptr) {
        return ax_Fail(NAME, 22, "nwCpyNbs");
    }
    na::CurveHolder zK;
    // Mode 1 inserts up to multiplicity order - 1 at once; the other nonzero modes insert one knot
    // per parameter and pass, which adds fewer knots but may need more passes.
    const int iRc = KeepEffectiveRangeOfUVMinMax(adTol, zC.Get(), iMode == 1, r, zK.Out());
    if (iRc > 0)
        return ax_Fail(NAME, 31, NAME_KEEP);
    // When the passes ran out, the refined copy is dropped and the curve from before the
    // refinement is handed out, still with result 0. A caller in these modes cannot take 0 as
    // proof that the polygon lies inside.
    if (iRc == 0)
        zC.Reset(zK.Release());
    *piModified = 1;
    *ppzNew = zC.Release();
    return 0;
}

} // namespace

int ax_ModifyUvcIntoEffectiveRange(const double adTol[3], const NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface,
                                   int iMode, int* piModified, NW_CURVE** ppzNew)
{
    // The outputs are cleared before the inputs are tested, so a refused call leaves 0 and null
    // rather than stale values.
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (piModified == nullptr || ppzNew == nullptr)
            return ax_Fail(NAME, 1, "NULL output");
        *piModified = 0;
        *ppzNew = nullptr;
        if (adTol == nullptr || pzUvCurve == nullptr || pzSurface == nullptr)
            return ax_Fail(NAME, 1, "NULL input");
        return ModifyUvcIntoEffectiveRange(adTol, pzUvCurve, pzSurface, iMode, piModified, ppzNew);
    });
}

int ax_CheckAndModifyUvcIntoRange(const double adTol[3], double dCrossTol, double dExtraTol, NF_SURFACE* pzSurface,
                                  const NW_CURVE* pzUvCurve, int* piChanged, NW_CURVE** ppzNew)
{
    return KXU_GUARD_RC(NAME_CHECK, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (ppzNew == nullptr)
            return ax_Fail(NAME_CHECK, 1, "NULL pointer");
        *ppzNew = nullptr;
        if (piChanged != nullptr)
            *piChanged = 0;
        if (adTol == nullptr || pzSurface == nullptr || pzUvCurve == nullptr)
            return ax_Fail(NAME_CHECK, 1, "NULL pointer");
        if (!(dExtraTol > 0.0) && ax_GetTolByIndex(0, &dExtraTol) != 0)
            return ax_Fail(NAME_CHECK, 2, "ax_GetTolByIndex");
        return CheckAndModifyUvcIntoRange(adTol, dCrossTol, pzSurface, pzUvCurve, piChanged, ppzNew);
    });
}
