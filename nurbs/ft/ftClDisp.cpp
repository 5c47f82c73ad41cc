/*
 * Splits the task of moving a curve end into steps whose results feed one another. ftClDisp
 * measures the offset to the target and tells whether the curve has to shrink, ftSrchSg turns a
 * length into a cut position, ftPartCv produces the kept piece as a new curve, and ftAdjSeg
 * overwrites the end control point in place. The whole flag and knot index from ftSrchSg are in
 * the form ftPartCv expects. Nothing is stored between calls, but the tolerances in force on the
 * thread affect the results.
 */
#include "nurbs/ft/ftClDisp.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

using zb::Fail;

namespace {



// Cartesian control point; false when its weight is below the underflow
// tolerance.
bool Cartesian(const NW_CURVE* pz, int32_t i, double adP[3])
{
    // The comparison is negated so that a weight that is not a number is refused as well.
    double ad[4];
    nwGetXYZW(pz, i, ad);
    if (!(std::fabs(ad[3]) > zbGetUflTol()))
        return false;
    for (int c = 0; c < 3; ++c)
        adP[c] = ad[c] / ad[3];
    return true;
}

using hx::Dist;

} // namespace

extern "C" int ftClDisp(const NW_CURVE* pzCurve, const double adTarget[3], int iSide, double adDt[3], double adDn[3],
                        int* piInward)
{
    static const char* const kName = "ftClDisp";
    if (piInward != nullptr)
        *piInward = 0;
    if (!nwIsSoundRecord(pzCurve) || adTarget == nullptr || adDt == nullptr || adDn == nullptr || piInward == nullptr)
        return Fail(kName, 1, "No input NURBS curve ?");
    if (iSide != 1 && iSide != 2)
        return Fail(kName, 2, "side flag not 1,2.");
    const bool bStart = iSide == 1;
    // The curve's range runs from knot[mord - 1] to knot[ncpnt]. With order 4, six points and
    // knots 0, 0, 0, 0, 1/3, 2/3, 1, 1, 1, 1 these are indices 3 and 6.
    const double t = bStart ? pzCurve->knot[pzCurve->mord - 1] : pzCurve->knot[pzCurve->ncpnt];
    double E[3], T[3];
    if (nwCvVect(pzCurve, t, 1, E, T) != 0)
        return Fail(kName, bStart ? 3 : 5, "err in nwCvVect().");
    const double dLen = std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2]);
    // A vanishing end tangent gives no direction to split along, and the division below would blow
    // up. The codes differ by side: 4 for the start, 6 for the end.
    if (!(dLen >= std::max(zbGetUflTol(), 1e-15)))
        return Fail(kName, bStart ? 4 : 6, "err in vmVecUnt().");
    const double u[3] = {T[0] / dLen, T[1] / dLen, T[2] / dLen};
    // The offset is complete before the outputs are written, so adTarget may be the same array as
    // adDt or adDn.
    const double d[3] = {adTarget[0] - E[0], adTarget[1] - E[1], adTarget[2] - E[2]};
    // The signed length along the tangent, which points in the direction of increasing parameter:
    // positive leads into the curve at the start and out of it at the end. With the end at (6, 0,
    // 0), tangent along x and target (5, 0, -1), g is -1, the parts are (-1, 0, 0) and (0, 0, -1),
    // and the target lies inward.
    const double g = d[0] * u[0] + d[1] * u[1] + d[2] * u[2];
    for (int c = 0; c < 3; ++c) {
        adDt[c] = g * u[c];
        adDn[c] = d[c] - g * u[c];
    }
    *piInward = (bStart && g > 0) || (!bStart && g < 0) ? 1 : 0;
    return 0;
}

// Adds up segment lengths from the chosen end until they exceed dLength and cuts at the near knot
// of the segment reached, so that segment is kept in full. The segment at the far end is never cut
// away, however large dLength is.
extern "C" int ftSrchSg(const NW_CURVE* pzCurve, int iSide, double dLength, int iShorten, int* piWhole,
                        int32_t* piKnot)
{
    static const char* const kName = "ftSrchSg";
    if (piWhole != nullptr)
        *piWhole = 0;
    if (piKnot != nullptr)
        *piKnot = 0;
    if (!nwIsSoundRecord(pzCurve) || piWhole == nullptr || piKnot == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??");
    if (iSide != 1 && iSide != 2)
        return Fail(kName, 2, "side flag not 1,2.");
    if (!(dLength >= 0.0))
        return Fail(kName, 3, "arc length negative.");
    if (iShorten != 0 && iShorten != 1)
        return Fail(kName, 11, "shortening flag not 0,1.");
    const int32_t k = pzCurve->mord, n = pzCurve->ncpnt;
    const double* u = pzCurve->knot;
    std::vector<int32_t> idx;
    std::vector<double> val;
    if (!zb::Reserve(idx, static_cast<size_t>(n + k)))
        return Fail(kName, 4, "err in calloc of idxary[].");
    if (!zb::Reserve(val, static_cast<size_t>(n + k)))
        return Fail(kName, 5, "err in calloc of tary[].");
    // Collects the distinct knot values with the index at which each first occurs. Knots 0, 0, 0,
    // 0, 1/3, 2/3, 1, 1, 1, 1 give indices 0, 4, 5, 6, hence J = 3 segments.
    idx.push_back(0);
    val.push_back(u[0]);
    for (int32_t i = 1; i < n + k; ++i) {
        if (u[i] > val.back()) {
            idx.push_back(i);
            val.push_back(u[i]);
        }
    }
    const int32_t J = static_cast<int32_t>(idx.size()) - 1;
    // A curve with n points of order k has at most n - k + 1 segments; more distinct values mean
    // that knots outside its range differ from the range ends.
    if (J < 1 || J > n - k + 1)
        return Fail(kName, 6, "strange knot vector ??");
    const bool bStart = iSide == 1;
    if (J == 1 || iShorten == 0) {
        *piWhole = 1;
        *piKnot = bStart ? idx[0] : idx[J];
        return 0;
    }
    const ZB_TOL* pzTol = zbGetThreadTol();
    double S = 0.0;
    if (bStart) {
        // Stops short of the last segment. When dLength reaches beyond all the others, the cut
        // falls at idx[J - 1] and only that segment remains.
        for (int32_t q = 0; q <= J - 2; ++q) {
            double L = 0;
            if (nwLenNbs(pzTol, val[q], val[q + 1], pzCurve, &L) != 0)
                return Fail(kName, 7, "err in nwLenNbs().");
            S += L;
            if (dLength < S) {
                int32_t qq = q;
                // The whole curve is kept only while dLength is within the first control leg; a
                // longer shift could carry the end past the second control point. The cut then
                // moves to the first interior knot, which exists because J is at least 2 here.
                if (q == 0) {
                    double P0[3], P1[3];
                    if (!Cartesian(pzCurve, 0, P0))
                        return Fail(kName, 12, "zero weight.");
                    if (!Cartesian(pzCurve, 1, P1))
                        return Fail(kName, 13, "zero weight.");
                    if (dLength > Dist(P0, P1))
                        qq = 1;
                }
                *piKnot = idx[qq];
                *piWhole = qq == 0 ? 1 : 0;
                return 0;
            }
        }
        *piKnot = idx[J - 1];
        *piWhole = 0;
        return 0;
    }
    // The mirror image of the start: segments are added from the end backwards, and the cut is at
    // the upper knot idx[qq + 1] of the segment reached, since the piece before it is kept.
    for (int32_t q = J - 1; q >= 1; --q) {
        double L = 0;
        if (nwLenNbs(pzTol, val[q], val[q + 1], pzCurve, &L) != 0)
            return Fail(kName, 8, "err in nwLenNbs().");
        S += L;
        if (dLength < S) {
            int32_t qq = q;
            if (q == J - 1) {
                double Pn[3], Pm[3];
                if (!Cartesian(pzCurve, n - 1, Pn))
                    return Fail(kName, 14, "zero weight.");
                if (!Cartesian(pzCurve, n - 2, Pm))
                    return Fail(kName, 15, "zero weight.");
                if (dLength > Dist(Pn, Pm))
                    qq = J - 2;
            }
            *piKnot = idx[qq + 1];
            *piWhole = qq == J - 1 ? 1 : 0;
            return 0;
        }
    }
    *piKnot = idx[1];
    *piWhole = 0;
    return 0;
}

extern "C" int ftPartCv(const NW_CURVE* pzCurve, int iSide, int iWhole, int32_t iKnot, NW_CURVE** ppzOut)
{
    static const char* const kName = "ftPartCv";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!nwIsSoundRecord(pzCurve) || ppzOut == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??");
    if (iSide != 1 && iSide != 2)
        return Fail(kName, 2, "side flag not 1,2.");
    if (iWhole != 0 && iWhole != 1)
        return Fail(kName, 3, "end segment flag not 0,1.");
    // Checked even when the whole curve is kept. The upper limit is the index of the range end,
    // which ftSrchSg returns for an uncut end of a clamped curve.
    if (iKnot < 0 || iKnot > pzCurve->ncpnt)
        return Fail(kName, 4, "knot index out of range.");
    const bool bStart = iSide == 1;
    if (iWhole == 1) {
        if (nwCpyNURBS(pzCurve, ppzOut) != 0)
            return Fail(kName, bStart ? 5 : 7, "err in nwCpyNURBS().");
        return 0;
    }
    NW_CURVE *pzFirst = nullptr, *pzSecond = nullptr;
    // The break yields two new curves. The piece not wanted is freed here and the other passes to
    // the caller; the input is left as it was.
    if (nwBrkNb2(zbGetThreadTol(), pzCurve->knot[iKnot], pzCurve, &pzFirst, &pzSecond) != 0)
        return Fail(kName, bStart ? 6 : 8, "err in nwBrkNb2().");
    if (bStart) {
        nwFreNbs(&pzFirst);
        *ppzOut = pzSecond;
    } else {
        nwFreNbs(&pzSecond);
        *ppzOut = pzFirst;
    }
    return 0;
}

extern "C" int ftAdjSeg(NW_CURVE* pzCurve, int iSide, const double adTarget[3])
{
    static const char* const kName = "ftAdjSeg";
    if (!nwIsSoundRecord(pzCurve) || adTarget == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??");
    if (iSide != 1 && iSide != 2)
        return Fail(kName, 2, "side flag not 1,2.");
    const int32_t i = iSide == 1 ? 0 : pzCurve->ncpnt - 1;
    // Coordinates are stored multiplied by the weight, so the target must be scaled by it. With
    // weight 0.5 the target (0.1, 1.2, 0.3) is stored as (0.05, 0.6, 0.15). A clamped curve then
    // ends exactly there, up to rounding.
    const double w = *nwGetCptRef(pzCurve, i, 3).value;
    // A planar curve has no third coordinate to write, so the target's z is ignored.
    const int nCoord = pzCurve->dim == 2 ? 2 : 3;
    for (int c = 0; c < nCoord; ++c)
        zbSetDouble(nwGetCptRef(pzCurve, i, c), w * adTarget[c]);
    return 0;
}
