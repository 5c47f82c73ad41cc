/*
 * Moves one end of a curve onto a given point and returns a new curve, leaving the input alone.
 * ftCvPtF6 picks the end, may first trim or extend the curve near the point, and then closes the
 * remaining gap with a difference curve. That difference curve must have the order and knots of
 * the working curve, because the two are added control point by control point. Holders own the
 * intermediate curves, so an early return frees them, and a result is released to the caller only
 * on success.
 */
#include "nurbs/analysis/ftCvPtF6.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_record_copy.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using na::CurveHolder;
using na::ThreadTolScope;
using zb::Fail;

double Dist3(const double* a, const double* b)
{
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}



bool Sound(const NW_CURVE* pz)
{
    return nwIsSoundRecord(pz) && pz->mord <= ZB_MAXORD;
}

// The closed-flag rule, judged without storing the flag into the caller's
// curve: ends within pnttol and a length above undflw of at least twice
// their gap.
bool IsClosed(const ZB_TOL* pzTol, const NW_CURVE* pzCurve)
{
    if (pzCurve->clsflg == 0)
        return false;
    // Flags 0, 1 and 2 are taken as settled. Other values lead to the geometric test below.
    if (pzCurve->clsflg == 1 || pzCurve->clsflg == 2)
        return true;
    double adS[3], adE[3], adD[3];
    if (nwCvVect(pzCurve, nwRangeStart(pzCurve), 0, adS, adD) != 0 ||
        nwCvVect(pzCurve, nwRangeEnd(pzCurve), 0, adE, adD) != 0)
        return false;
    const double dGap = Dist3(adS, adE);
    if (dGap >= pzTol->pnttol)
        return false;
    double dLen = 0.0;
    if (nwLenNbs(pzTol, nwRangeStart(pzCurve), nwRangeEnd(pzCurve), pzCurve, &dLen) != 0)
        return false;
    // The length condition keeps a tiny open curve from passing as closed. With a gap of 0.6 and a
    // length of 1.0 tolerances it fails, since 1.0 is less than 1.2.
    return dLen > pzTol->undflw && dLen >= 2.0 * dGap;
}

// nwInsNt replaces the curve it is given.
int InsertKnot(const ZB_TOL* pzTol, double t, CurveHolder& zCurve)
{
    int32_t iIndex = 0;
    // The holder gives up the curve before the call and takes back whatever pointer remains, also
    // on failure, so it never keeps a replaced curve.
    NW_CURVE* pz = zCurve.Release();
    const int iRet = nwInsNt(pzTol, t, &iIndex, &pz);
    zCurve.Reset(pz);
    return iRet;
}

} // namespace

// Chooses the end nearer to the point, 1 for the start and 2 for the end. At equal distances the
// result is 2. Ends closer together than the point tolerance give code 4, as neither can be
// preferred.
extern "C" int ftEndDir(const NW_CURVE* pzCurve, const double adPoint[3], int* piEnd)
{
    static const char* const kName = "ftEndDir";
    if (!Sound(pzCurve) || adPoint == nullptr || piEnd == nullptr)
        return Fail(kName, 1, "No input NURBS curve ?");
    double adS[3], adE[3], adD[3];
    if (nwCvVect(pzCurve, nwRangeStart(pzCurve), 0, adS, adD) != 0)
        return Fail(kName, 2, "err in nwCvVect().");
    if (nwCvVect(pzCurve, nwRangeEnd(pzCurve), 0, adE, adD) != 0)
        return Fail(kName, 3, "err in nwCvVect().");
    if (Dist3(adS, adE) < zbGetPntTol())
        return Fail(kName, 4, "given curve closes.");
    *piEnd = Dist3(adPoint, adS) < Dist3(adPoint, adE) ? 1 : 2;
    return 0;
}

// Drops the part of the curve between the chosen end and the foot of the point. Return 0 with
// *piFound = 0 means that nothing was trimmed: the foot is the chosen end, lies within dMinTrim of
// it, or the curve could not be broken there. The distance to the foot is reported in these cases
// too.
extern "C" int ap_CheckTrimCurve(const ZB_TOL* pzTol, double dMinTrim, const NW_CURVE* pzCurve, int fTrmDet,
                                 const double adPoint[3], int* piFound, NW_CURVE** ppzTrimmed, double* pdDist)
{
    static const char* const kName = "ap_CheckTrimCurve";
    if (ppzTrimmed != nullptr)
        *ppzTrimmed = nullptr;
    if (!Sound(pzCurve) || ppzTrimmed == nullptr || pzTol == nullptr || adPoint == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??");
    if (piFound == nullptr)
        return Fail(kName, 2, "NULL pointer");
    *piFound = 0;
    if (fTrmDet != 1 && fTrmDet != 2)
        return Fail(kName, 3, "Illegal value of fTrmDet.");

    const double tEnd = fTrmDet == 1 ? nwRangeStart(pzCurve) : nwRangeEnd(pzCurve);
    double adF[3], t = tEnd, d = 0.0;
    int e = 0;
    // The search starts at the chosen end. e tells where the foot lies: 0 inside, otherwise the
    // number of the end. Return -1 also counts as a usable result.
    const int iPrp = nwCvPrp1(pzCurve, adPoint, tEnd, adF, &t, &d, &e);
    if (iPrp != 0 && iPrp != -1)
        return Fail(kName, 11, "error in nwCvPrp1().");
    double adE[3], adD[3];
    if (nwCvVect(pzCurve, tEnd, 0, adE, adD) != 0)
        return Fail(kName, 12, "error in nwCvVect().");

    // The local walk stuck at the chosen end: the foot may lie further in.
    const double dFit = zbGetFitTol(), dPnt = zbGetPntTol();
    if (d > dFit && e == fTrmDet) {
        double adG[3];
        if (nwCvVect(pzCurve, fTrmDet == 1 ? nwRangeEnd(pzCurve) : nwRangeStart(pzCurve), 0, adG, adD) != 0)
            return Fail(kName, fTrmDet == 1 ? 21 : 22, "error in nwCvVect().");
        const double dPG = Dist3(adPoint, adG);
        // The whole curve is searched only if the far end is clearly nearer to the point than to
        // the chosen end. With the ends 10 apart and the point 4 from the far end, 10 - 4 exceeds
        // the tolerance. A point beyond the chosen end, 12 from the far end, gives -2 and the
        // local result stands.
        if (dPG > dPnt && Dist3(adE, adG) - dPG > dFit) {
            const int32_t nMark = zb::ErrorMark();
            double adF0[3], t0 = 0.0, d0 = 0.0;
            int e0 = 0;
            const int iRet = nwCvPrp0(pzCurve, adPoint, adF0, &t0, &d0, &e0);
            // The global foot replaces the local one only when it is nearer and inside the curve.
            // If the search fails, its errors are dropped and the local foot is kept.
            if (iRet == 0 && d0 < d && e0 == 0) {
                std::copy(adF0, adF0 + 3, adF);
                t = t0;
                d = d0;
                e = 0;
            } else if (iRet != 0) {
                zb::DropErrorsTo(nMark);
            }
        }
    }
    if (pdDist != nullptr)
        *pdDist = d;
    if (e == fTrmDet)
        return 0;

    const bool bOtherEnd = e != 0;
    if (!bOtherEnd || IsClosed(pzTol, pzCurve)) {
        // The trim is measured as the straight distance from end to foot, not along the curve.
        if (Dist3(adE, adF) < dMinTrim)
            return 0;
        CurveHolder zFirst, zSecond;
        if (nwBrkNb3(pzTol, t, pzCurve, zFirst.Out(), zSecond.Out()) != 0) {
            // A curve that cannot be broken at the foot counts as not trimmed, so the errors are
            // cleared and the caller goes on.
            erClear();
            return 0;
        }
        *ppzTrimmed = fTrmDet == 1 ? zSecond.Release() : zFirst.Release();
        *piFound = 1;
        return 0;
    }
    // The foot is the far end of an open curve: the whole curve goes.
    CurveHolder zPoint;
    // A line from the foot to itself stands for the empty remainder, so the caller still gets a
    // curve whose end can be moved.
    if (nwCvLnNb(pzTol, 0, adF, adF, zPoint.Out()) != 0)
        return Fail(kName, 31, "unknown error.");
    *ppzTrimmed = zPoint.Release();
    *piFound = 1;
    return 0;
}

// Lengthens the curve at the chosen end and repeats the trim on the result, for a point lying
// beyond that end. dLimit is the gap to be bridged. *piFound stays 0, without an error, if the gap
// is too large for the end span or the extension does not bring the curve near enough.
extern "C" int ap_CheckTrimCurveExtended(const ZB_TOL* pzTol, double dMinTrim, const NW_CURVE* pzCurve, int fTrmDet,
                                         const double adPoint[3], double dLimit, int* piFound, NW_CURVE** ppzCurve,
                                         double* pdDist)
{
    static const char* const kName = "ap_CheckTrimCurve";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (!Sound(pzCurve) || piFound == nullptr || pdDist == nullptr || ppzCurve == nullptr || pzTol == nullptr ||
        adPoint == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??");
    *piFound = 0;
    const int32_t mord = pzCurve->mord, ncpnt = pzCurve->ncpnt;
    // a and b bound the knot span at the chosen end, whose length s sets the scale for the
    // extension.
    const double a = fTrmDet == 1 ? pzCurve->knot[mord - 1] : pzCurve->knot[ncpnt - 1];
    const double b = fTrmDet == 1 ? pzCurve->knot[mord] : pzCurve->knot[ncpnt];
    double s = 0.0;
    if (nwLenNbs2(pzTol, a, b, pzCurve, &s) != 0)
        return Fail(kName, 11, "error in nwLenNbs2()");
    // A span without length gives no scale, and a gap above half the span is too far to extend
    // over.
    if (s < pzTol->undflw || dLimit > 0.5 * s)
        return 0;

    // The extension normalises the rational flag of its source: it works on
    // a copy so that the caller's curve is left alone.
    CurveHolder zSource, zExtended;
    // The factor (b - a) / s turns a length into a parameter step, doubled so that the extension
    // reaches past the foot. A span of 0.5 with length 10 and a gap of 2 gives 2 * 0.5 * 2 / 10 =
    // 0.2.
    if (nwCpyNURBS(pzCurve, zSource.Out()) != 0 ||
        ftExtCrv(zSource.Get(), fTrmDet, 2.0 * (b - a) * dLimit / s, zExtended.Out(), nullptr) != 0)
        return Fail(kName, 12, "error in ftExtCrv()");
    if (nwStdKnt(pzTol, zExtended.Get()) != 0)
        return Fail(kName, 13, "error in ap_CheckTrimCurve()");
    int iFound = 0;
    double d = 0.0;
    CurveHolder zTrim;
    if (ap_CheckTrimCurve(pzTol, dMinTrim, zExtended.Get(), fTrmDet, adPoint, &iFound, zTrim.Out(), &d) != 0)
        return Fail(kName, 13, "error in ap_CheckTrimCurve()");
    // The extension must at least halve the gap. From a gap of 2, a new distance of 0.8 is
    // accepted and one of 1.0 is not.
    if (iFound != 0 && d < 0.5 * dLimit) {
        *piFound = 1;
        *pdDist = d;
        *ppzCurve = zTrim.Release();
    }
    return 0;
}

// Tries a trim first and an extension second. When neither works it still returns 0, with
// *piAdjusted = 0, no curve, and the distance found by the trim step. Here dLimit is both the
// shortest trim worth making and the distance above which an extension is tried.
extern "C" int ftAdjustCurveToPnt(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int fTrmDet,
                                  int iCheck, const double adPoint[3], int* piAdjusted, NW_CURVE** ppzCurve,
                                  double* pdDist)
{
    static const char* const kName = "ftAdjustCurveToPnt";
    if (piAdjusted == nullptr || ppzCurve == nullptr || pdDist == nullptr)
        return Fail(kName, 1, "NULL output");
    *piAdjusted = 0;
    *ppzCurve = nullptr;
    *pdDist = 0.0;
    if (fTrmDet != 1 && fTrmDet != 2)
        return Fail(kName, 3, "Invalid fTrmDet");

    int iFound = 0;
    double d = 0.0;
    CurveHolder zTrim;
    if (ap_CheckTrimCurve(pzTol, dLimit, pzCurve, fTrmDet, adPoint, &iFound, zTrim.Out(), &d) != 0)
        return Fail(kName, 21, "err in ap_CheckTrimCurve().");

    if (iFound != 0 && iCheck != 0) {
        // A trim that keeps almost nothing of the curve is no adjustment.
        const NW_CURVE* pzPiece = zTrim.Get();
        double dWhole = 0.0, dPiece = 0.0;
        if (nwLenNbs(pzTol, nwRangeStart(pzCurve), nwRangeEnd(pzCurve), pzCurve, &dWhole) != 0 ||
            nwLenNbs(pzTol, nwRangeStart(pzPiece), nwRangeEnd(pzPiece), pzCurve, &dPiece) != 0) {
            // If a length cannot be measured, the trim is kept.
            erClear();
        } else if (dWhole > pzTol->undflw && dPiece / dWhole < 0.01) {
            // A piece of length 0.5 left from 100 has the ratio 0.005 and is rejected. The
            // extension may still be tried afterwards.
            iFound = 0;
            zTrim.Reset();
        }
    }
    if (iFound != 0) {
        *piAdjusted = 1;
        *ppzCurve = zTrim.Release();
        *pdDist = d;
        return 0;
    }
    // A foot within dLimit needs no extension. The distance d itself is passed as the gap to
    // bridge.
    if (d > dLimit) {
        int iExtFound = 0;
        double dExt = 0.0;
        CurveHolder zExt;
        if (ap_CheckTrimCurveExtended(pzTol, dLimit, pzCurve, fTrmDet, adPoint, d, &iExtFound, zExt.Out(), &dExt) !=
            0) {
            // A failed extension is not an error of this function, which then reports the curve as
            // not adjusted.
            erClear();
        } else if (iExtFound != 0) {
            *piAdjusted = 1;
            *ppzCurve = zExt.Release();
            *pdDist = dExt;
            return 0;
        }
    }
    *pdDist = d;
    return 0;
}

// With iCheck = 0 a trim is accepted however little of the curve it leaves.
extern "C" int ftAdjustCurveToPntPlain(const ZB_TOL* pzTol, double dLimit, const NW_CURVE* pzCurve, int fTrmDet,
                                       const double adPoint[3], int* piAdjusted, NW_CURVE** ppzCurve, double* pdDist)
{
    return ftAdjustCurveToPnt(pzTol, dLimit, pzCurve, fTrmDet, 0, adPoint, piAdjusted, ppzCurve, pdDist);
}

// Builds a curve of displacements that is the full step to the point at the chosen end and fades
// to zero towards the other. With iBlend the fade runs over the whole curve, otherwise over the
// end knot span only. Return -1 means that the end already lies on the point and no curve was
// made.
extern "C" int ap_GetDiffCurve(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, int fTrmDet, const double adPoint[3],
                               int iBlend, NW_CURVE** ppzDiff)
{
    static const char* const kName = "ap_GetDiffCurve";
    if (ppzDiff != nullptr)
        *ppzDiff = nullptr;
    if (pzCurve == nullptr || ppzDiff == nullptr || pzTol == nullptr || adPoint == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??");
    if (fTrmDet != 1 && fTrmDet != 2)
        return Fail(kName, 2, "Illegal value for fTrmDet");
    if (!Sound(pzCurve))
        return Fail(kName, 3, "Input curve is corrupted");
    const int32_t mord = pzCurve->mord, ncpnt = pzCurve->ncpnt;
    const double t = fTrmDet == 1 ? nwRangeStart(pzCurve) : nwRangeEnd(pzCurve);
    double adE[3], adDer[3];
    if (nwCvVect(pzCurve, t, 0, adE, adDer) != 0)
        return Fail(kName, 11, "Error in nwCvVect()");
    const double adD[3] = {adPoint[0] - adE[0], adPoint[1] - adE[1], adPoint[2] - adE[2]};
    if (std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]) < zbGetUflTol())
        return -1;

    // Low-order Bezier of displacements over the curve's range. It is kept
    // non-rational with weight 1 while it is built (elevation and insertion
    // are linear in the stored values); the weights become 0 at the end.
    const int32_t k = std::min<int32_t>(mord, 4);
    const double s = nwRangeStart(pzCurve), f = nwRangeEnd(pzCurve);
    std::vector<double> vdCpnt(4 * static_cast<size_t>(k), 0.0), vdKnot;
    for (int32_t i = 0; i < k; ++i)
        vdCpnt[4 * i + 3] = 1.0;
    // Both ends get k equal knots and there are no inner ones, so the start is a single Bezier
    // span over the curve's range.
    vdKnot.insert(vdKnot.end(), k, s);
    vdKnot.insert(vdKnot.end(), k, f);
    auto SetValue = [&](int32_t i) {
        for (int c = 0; c < 3; ++c)
            vdCpnt[4 * i + c] = adD[c];
    };
    if (iBlend != 0) {
        // With four points the step is set on the two nearest the end, such as d, d, 0, 0 for the
        // start. Equal neighbours give the displacement zero slope there, so it sets in smoothly.
        // Lower orders have room for the end point only.
        if (k == 4) {
            SetValue(fTrmDet == 1 ? 0 : 2);
            SetValue(fTrmDet == 1 ? 1 : 3);
        } else {
            SetValue(fTrmDet == 1 ? 0 : k - 1);
        }
    }
    CurveHolder zB;
    if (nwStNURB2(k, k, vdCpnt.data(), vdKnot.data(), 3, 0, zB.Out()) != 0)
        return Fail(kName, k == 2 ? 12 : 13, "Error in nwStNURB()");
    // The order is raised to that of the curve without changing the displacement, since both must
    // have matching control points.
    while (zB.Get()->mord < mord) {
        CurveHolder zRaised;
        if (nwDu1Nbs(pzTol, zB.Get(), zRaised.Out()) != 0)
            return Fail(kName, 21, "Error in nwDu1Nbs()");
        zB.Reset(zRaised.Release());
    }

    const double* adKnot = pzCurve->knot;
    if (iBlend != 0) {
        // Each insertion adds one control point. Order 4 and 7 curve points mean 3 inner knots,
        // which bring the 4 Bezier points to 7.
        for (int32_t i = mord; i < ncpnt; ++i)
            if (InsertKnot(pzTol, adKnot[i], zB) != 0)
                return Fail(kName, 22, "Error in nwInsNt()");
    } else {
        std::vector<char> vbDeferred;
        if (!zb::Resize(vbDeferred, static_cast<size_t>(mord + ncpnt)))
            return Fail(kName, 31, "Failed to allocate memory");
        for (int32_t i = mord; i < ncpnt; ++i) {
            // A knot equal to its predecessor waits until the end value is set. Of the inner knots
            // 1, 1, 2 the first 1 and the 2 go in now and the second 1 later.
            if (adKnot[i] - adKnot[i - 1] < pzTol->undflw) {
                vbDeferred[i] = 1;
                continue;
            }
            if (InsertKnot(pzTol, adKnot[i], zB) != 0)
                return Fail(kName, 32, "Error in nwInsNt()");
        }
        // The displacement itself, not scaled by the end weight: it is added
        // to the Cartesian points.
        NW_CURVE* pzB = zB.Get();
        const double adZero[4] = {0, 0, 0, 1};
        const double adValue[4] = {adD[0], adD[1], adD[2], 1};
        const int32_t iEnd = fTrmDet == 1 ? 0 : pzB->ncpnt - 1;
        const int32_t iOther = fTrmDet == 1 ? pzB->ncpnt - 1 : 0;
        // The points between are still zero, so the end point alone carries the step and its
        // influence stops at the first distinct inner knot.
        if (nwStXYZW(pzB, iOther, adZero) != 0 || nwStXYZW(pzB, iEnd, adValue) != 0)
            return Fail(kName, 33, "Error in nwStXYZW()");
        for (int32_t i = mord; i < ncpnt; ++i) {
            if (vbDeferred[i] == 0)
                continue;
            // Insertion keeps the shape, so the repeated knots only bring the number of points up
            // to that of the curve.
            if (InsertKnot(pzTol, adKnot[i], zB) != 0)
                return Fail(kName, 22, "Error in nwInsNt()");
        }
    }
    // With four points or fewer there is none between the two outer pairs, so nothing could be
    // shifted.
    if (zB.Get()->ncpnt > 4 && mord > 3 && ap_ShiftCntrl(fTrmDet, zB.Get()) != 0)
        return Fail(kName, 23, "Error in ap_ShiftCntrl()");

    // Displacements, not points: the stored weights are 0.
    NW_CURVE* pzB = zB.Get();
    for (int32_t i = 0; i < pzB->ncpnt; ++i) {
        double ad[4];
        nwGetXYZW(pzB, i, ad);
        ad[3] = 0.0;
        nwStXYZW(pzB, i, ad);
    }
    *ppzDiff = zB.Release();
    return 0;
}

// Makes the displacement fade faster by scaling each inner coordinate v with (v / R) squared, R
// being the value at the chosen end. For R = 2, a value of 1 becomes 0.25 while 2 stays 2, and the
// sign is kept. The two points at each end are left alone.
extern "C" int ap_ShiftCntrl(int fTrmDet, NW_CURVE* pzDiff)
{
    if (pzDiff == nullptr || pzDiff->cpnt == nullptr || pzDiff->ncpnt < 1)
        return Fail("ap_ShiftCntrl", 1, "No input NURBS curve ??");
    double adR[4];
    nwGetXYZW(pzDiff, fTrmDet == 1 ? 0 : pzDiff->ncpnt - 1, adR);
    const double dUndflw = zbGetUflTol();
    for (int c = 0; c < 3; ++c) {
        // A coordinate without displacement at the end is skipped, as it would be the divisor.
        if (std::fabs(adR[c]) <= dUndflw)
            continue;
        for (int32_t i = 2; i < pzDiff->ncpnt - 2; ++i) {
            ZB_TRACKED_REF zRef = nwGetCptRef(pzDiff, i, c);
            const double v = *zRef.value, q = v / adR[c];
            zbSetDouble(zRef, v * q * q);
        }
    }
    return 0;
}

// Adds the displacements to the Cartesian control points and keeps the curve's knots. Only the
// number of points is checked, so the caller must supply a difference curve with the same order
// and knots.
extern "C" int ap_AddVectorToCurve(double dWeightFloor, const NW_CURVE* pzCurve, const NW_CURVE* pzDiff,
                                   NW_CURVE** ppzOut)
{
    static const char* const kName = "ap_AddVectorToCurve";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    // The difference curve is read at every index of the curve.
    if (!Sound(pzCurve) || pzDiff == nullptr || pzDiff->cpnt == nullptr || ppzOut == nullptr ||
        pzDiff->ncpnt < pzCurve->ncpnt)
        return Fail(kName, 1, "No input NURBS curve ??");
    const int32_t n = pzCurve->ncpnt;
    int32_t iDim = pzCurve->dim;
    if (iDim == 2) {
        for (int32_t i = 0; i < n; ++i) {
            double ad[4];
            nwGetXYZW(pzDiff, i, ad);
            // One displacement out of the plane is enough to make the result three-dimensional,
            // otherwise its z part would be lost.
            if (std::fabs(ad[2]) > dWeightFloor)
                iDim = 3;
        }
    }
    CurveHolder zOut;
    if (nwAlcNbs2(pzCurve->mord, n, iDim, pzCurve->ratflg, zOut.Out()) != 0)
        return Fail(kName, 11, "error in nwAlcNbs2()");
    NW_CURVE* pzOut = zOut.Get();
    zbSetIntField(&pzOut->chghdr, &pzOut->type, NW_TYPE_GENERAL);
    for (int32_t i = 0; i < n + pzCurve->mord; ++i)
        zbSetDoubleField(&pzOut->chghdr, &pzOut->knot[i], pzCurve->knot[i]);
    const bool b3D = iDim != 2;
    for (int32_t i = 0; i < n; ++i) {
        double adP[4], adV[4];
        nwGetXYZW(pzCurve, i, adP);
        nwGetXYZW(pzDiff, i, adV);
        double w = adP[3];
        // Raising a vanishing weight to the floor keeps the division below defined.
        if (std::fabs(w) < dWeightFloor)
            w = dWeightFloor;
        double adNew[4] = {0, 0, 0, w};
        // Stored coordinates are multiplied by the weight, so they are divided, moved and
        // multiplied again. A stored 1 with weight 0.5 is the position 2. Moved by 3 it is 5,
        // stored as 2.5.
        for (int c = 0; c < (b3D ? 3 : 2); ++c)
            adNew[c] = (adP[c] / w + adV[c]) * w;
        nwStXYZW(pzOut, i, adNew);
    }
    *ppzOut = zOut.Release();
    return 0;
}

// fTrm names the end, or 0 for the nearer one. iAdjust = 0 skips trimming and extending, and 2
// also rejects a trim that leaves under a hundredth of the length. iBlend spreads the final
// displacement over the whole curve.
extern "C" int ftCvPtF6(const NW_CURVE* pzCurve, int fTrm, const double adPoint[3], int iAdjust, int iBlend,
                        const ZB_TOL* pzTol, NW_CURVE** ppzOut)
{
    static const char* const kName = "ftCvPtF6";
    // Stands ahead of nfSetTol so that the tolerances set there last for this call only.
    ThreadTolScope zRestore;
    if (ppzOut == nullptr)
        return Fail(kName, 1, "No input NURBS curve ??");
    *ppzOut = nullptr;
    if (pzCurve == nullptr || adPoint == nullptr || pzTol == nullptr)
        return Fail(kName, 2, "No input NURBS curve ??");
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    // The helpers read some tolerances through zbGetPntTol and zbGetFitTol instead of pzTol, so
    // these are set before the first helper runs.
    if (nfSetTol(adPair, 2.0 * pzTol->pnttol) != 0)
        return Fail(kName, 3, "err in nfSetTol().");
    int iEnd = fTrm;
    if (fTrm == 0) {
        if (ftEndDir(pzCurve, adPoint, &iEnd) != 0)
            return Fail(kName, 11, "err in ftEndDir().");
    } else if (fTrm != 1 && fTrm != 2) {
        return Fail(kName, 12, "illegal value for fTrm.");
    }

    CurveHolder zW;
    if (iAdjust != 0) {
        int iAdjusted = 0;
        double d = 0.0;
        if (ftAdjustCurveToPnt(pzTol, 10.0 * pzTol->pnttol, pzCurve, iEnd, iAdjust == 2 ? 1 : 0, adPoint, &iAdjusted,
                               zW.Out(), &d) != 0)
            return Fail(kName, 21, "err in ftAdjustCurveToPnt().");
    }
    // Without an adjusted curve the work goes on with a copy of the input.
    if (zW.Get() == nullptr && nwCpyNURBS(pzCurve, zW.Out()) != 0)
        return Fail(kName, 22, "err in nwCpyNbs().");

    CurveHolder zDiff;
    const int iDiff = ap_GetDiffCurve(pzTol, zW.Get(), iEnd, adPoint, iBlend, zDiff.Out());
    // The end already meets the point, so the working curve, perhaps trimmed or extended, is the
    // result.
    if (iDiff == -1) {
        if (nwCpyNURBS(zW.Get(), ppzOut) != 0)
            return Fail(kName, 23, "err in nwCpyNbs().");
        return 0;
    }
    if (iDiff != 0)
        return Fail(kName, 24, "err in ap_GetDiffCurve().");
    if (ap_AddVectorToCurve(pzTol->undflw, zW.Get(), zDiff.Get(), ppzOut) != 0)
        return Fail(kName, 25, "err in ap_AddVectorToCurve().");
    return 0;
}

// Fixes iBlend at 1, so the displacement fades over the whole curve and not just its end span.
extern "C" int ftCvPtF6Blend(const NW_CURVE* pzCurve, int fTrm, const double adPoint[3], int iAdjust,
                             const ZB_TOL* pzTol, NW_CURVE** ppzOut)
{
    return ftCvPtF6(pzCurve, fTrm, adPoint, iAdjust, 1, pzTol, ppzOut);
}

// Adds iAdjust = 1: the curve is trimmed or extended first, without the test for a very short
// remainder.
extern "C" int ftCvPtF6BlendAdjust(const NW_CURVE* pzCurve, int fTrm, const double adPoint[3], const ZB_TOL* pzTol,
                                   NW_CURVE** ppzOut)
{
    return ftCvPtF6Blend(pzCurve, fTrm, adPoint, 1, pzTol, ppzOut);
}
