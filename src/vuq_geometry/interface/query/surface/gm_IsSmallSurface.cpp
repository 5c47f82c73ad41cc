/*
 * Decides separately for u and v whether a rectangle of a surface is thinner than a size limit.
 * gm_IsSmallSurface passes the full parameter range to gm_IsSmallSurface2, which clamps the
 * rectangle, makes its four side curves and runs st_OneDirection for u and then for v. A direction
 * first compares its two opposite sides; only when they are close does st_CheckIsoParaLength
 * sample the crossing iso-curves, and the first long one ends the scan. Curves made on the way are
 * held by st_CurvePtr, so the many early returns free them.
 */
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/gm_CalcMaxDistFromPointToNbc.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct st_CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_CurvePtr = std::unique_ptr<NW_CURVE, st_CurveDeleter>;

using st_IsoMaker = int (*)(const NF_SURFACE*, double, NW_CURVE**);

// When pz is the surface's own boundary curve, pzOwn is empty and the surface must outlive the
// side. Otherwise pz points into pzOwn, and the two must change together.
struct st_Side {
    NW_CURVE* pz = nullptr; // the surface's boundary curve or pzOwn
    st_CurvePtr pzOwn;
    // Nonzero makes the distance tests use the start point of pz in place of the curve.
    int bDeg = 0;
};

// The start point of a curve taken as a point.
int st_StartPoint(const double adTol[3], NW_CURVE* pzCurve, double adPoint[3])
{
    // The call delivers both ends; this one is dropped.
    double adEnd[3] = {0.0, 0.0, 0.0};
    return gm_GetNbcTerminals(adTol, pzCurve, 0, adPoint, adEnd, nullptr, nullptr);
}

// The curve cut to [t0, t1] when that range is inside its own by more than
// the underflow tolerance; otherwise nothing is made.
int st_CutToRange(const double adTol[3], const NW_CURVE* pzCurve, double t0, double t1, st_CurvePtr* ppzCut)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double a = 0.0, b = 0.0;
    if (const int iRc = gm_GetCurveParamRange(pzCurve, &a, &b))
        return iRc;
    // The request is clamped first, so the cut is never asked to go beyond the curve. For a curve
    // over 0..1, a request of 0.3..0.305 is cut, while 0..1 leaves *ppzCut empty with code 0, and
    // the caller goes on with the uncut curve.
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 - a <= zTol.undflw && b - t1 <= zTol.undflw)
        return 0;
    NW_CURVE* pzCut = nullptr;
    const int iRc = nwTrmNbs(&zTol, t0, t1, pzCurve, &pzCut);
    // Taken over before the code is looked at, so a curve delivered by a failing call is freed
    // too.
    ppzCut->reset(pzCut);
    return iRc != 0 || pzCut == nullptr ? 2 : 0;
}

// Whether curve A lies within x of curve B.
int st_CheckDistanceBetween2Curves(const double adTol[3], double x, int bDegA, NW_CURVE* pzA, int bDegB,
                                   NW_CURVE* pzB, int* pbClose, double* pdDist)
{
    static const char* const acName = "st_CheckDistanceBetween2Curves";
    if (adTol == nullptr || pzA == nullptr || pzB == nullptr || pbClose == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbClose = 0;
    double p[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};
    double d = 0.0;
    // Four cases by the two flags: point to point, point A projected onto B, the farthest point of
    // curve A from point B, and curve to curve. The result can depend on the order of the
    // arguments, so callers must pass the curve to be measured as A. Closeness is strict: a
    // distance equal to x is not close.
    if (bDegA != 0) {
        if (st_StartPoint(adTol, pzA, p) != 0)
            return ax_Fail(acName, 11, "gm_GetNbcTerminals");
        if (bDegB != 0) {
            if (st_StartPoint(adTol, pzB, q) != 0)
                return ax_Fail(acName, 12, "gm_GetNbcTerminals");
            d = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
        } else if (ax_cvprp0(adTol, adTol[2], pzB, p, nullptr, nullptr, &d) != 0) {
            return ax_Fail(acName, 13, "ax_cvprp0");
        }
    } else if (bDegB != 0) {
        if (st_StartPoint(adTol, pzB, q) != 0)
            return ax_Fail(acName, 12, "gm_GetNbcTerminals");
        if (gm_CalcMaxDistFromPointToNbc(adTol, pzA, q, &d, nullptr, nullptr) != 0)
            return ax_Fail(acName, 15, "gm_CalcMaxDistFromPointToNbc");
    } else if (pdDist != nullptr) {
        if (gm_CalcDistBetweenTwoNbc3(adTol, x, 1, pzA, pzB, GM_DIST_MAXIMUM, &d, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "gm_CalcDistBetweenTwoNbc3");
    } else {
        // Without a wanted distance a yes/no test with x as its limit is enough.
        int32_t bOn = 0;
        if (gr_CheckOnNbs2(adTol, x, pzA, pzB, &bOn, nullptr, nullptr) != 0)
            return ax_Fail(acName, 22, "gm_CheckOnNbs2");
        *pbClose = bOn != 0 ? 1 : 0;
        // Returns here because d is still 0, and the comparison below would call the pair close
        // for a positive x.
        return 0;
    }
    *pbClose = x > d ? 1 : 0;
    if (pdDist != nullptr)
        *pdDist = d;
    return 0;
}

// Whether the iso-curve at t (cut to adCross) is short: within x of a side
// when a distance is wanted, else by its length or, in mode 1, by running
// along a side.
int st_CheckOneParam(const double adTol[3], double x, const NF_SURFACE* pzSurface, st_IsoMaker pfMaker,
                     const char* acMaker, double t, const double adCross[2], int iMode, int bDegA, NW_CURVE* pzA,
                     int bDegB, NW_CURVE* pzB, int* pbShort, double* pdDist)
{
    static const char* const acName = "st_CheckOneParam";
    if (pzSurface == nullptr || pfMaker == nullptr || pbShort == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NW_CURVE* pzMade = nullptr;
    const int iRc = pfMaker(pzSurface, t, &pzMade);
    // Owned before the code is checked, so a partial result of a failing maker does not leak.
    st_CurvePtr pzIso(pzMade);
    if (iRc != 0 || pzIso == nullptr)
        return ax_Fail(acName, 11, acMaker);
    st_CurvePtr pzCut;
    if (st_CutToRange(adTol, pzIso.get(), adCross[0], adCross[1], &pzCut) != 0)
        return ax_Fail(acName, 11, "nwTrmNbs");
    // An empty pzCut means the whole iso-curve lies in the range. Both owners live until the
    // return, so pzE stays valid.
    NW_CURVE* pzE = pzCut != nullptr ? pzCut.get() : pzIso.get();
    // Tested on the cut curve, since that is the one measured: an iso-curve shrunk to a pole is
    // then compared as a point.
    int bDegE = 0;
    if (nwCvDegn(pzE, &bDegE) != 0)
        return ax_Fail(acName, 12, "nwCvDegn");
    *pbShort = 1;
    // With a distance wanted, the length is never computed and iMode plays no part: the iso-curve
    // counts as short only when it is close to side A or B.
    if (pdDist != nullptr) {
        if (gm_CalcSmallerDistanceFromNbcTo2Nbc(adTol, x, bDegE, pzE, bDegA, pzA, bDegB, pzB, pbShort, pdDist) != 0)
            return ax_Fail(acName, 21, "gm_CalcSmallerDistanceFromNbcTo2Nbc");
        return 0;
    }
    double dLen = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, pzE, &dLen) != 0)
        return ax_Fail(acName, 13, "ax_CalculateCurveLengthByPassPoints");
    // Chords never exceed the curve: only a short chord sum needs the exact length.
    if (!(dLen > x)) {
        // With x = 0.05, a chord sum of 10 settles the matter without this step, while one of 0.01
        // is measured again over the full range of pzE.
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double a = 0.0, b = 0.0;
        if (gm_GetCurveParamRange(pzE, &a, &b) != 0 || nwLenNbs(&zTol, a, b, pzE, &dLen) != 0)
            return ax_Fail(acName, 13, "nwLenNbs");
    }
    // A length equal to x is already long.
    if (x > dLen)
        return 0;
    *pbShort = 0;
    // A long curve gets a second chance: closeness to a side overwrites the 0 just set. In other
    // modes that 0 stands.
    if (iMode == 1) {
        if (gm_CalcSmallerDistanceFromNbcTo2Nbc(adTol, x, bDegE, pzE, bDegA, pzA, bDegB, pzB, pbShort, nullptr) !=
            0)
            return ax_Fail(acName, 22, "gm_CalcSmallerDistanceFromNbcTo2Nbc");
    }
    return 0;
}

// iDir 0: iso-curves of constant v over adRange (v knots), 1: of constant u
// (u knots); each cut to adCross. Samples c per knot span (c the order,
// doubled when rational), one more in the last span or the one reaching r1.
int st_CheckIsoParaLength(const double adTol[3], double x, NF_SURFACE* pzSurface, int iDir, int iMode, int bDegA,
                          NW_CURVE* pzA, int bDegB, NW_CURVE* pzB, const double adRange[2], const double adCross[2],
                          double dInitWidth, int* pbSmall, double* pdWidth)
{
    static const char* const acName = "st_CheckIsoParaLength";
    if (adTol == nullptr || pzSurface == nullptr || pzA == nullptr || pzB == nullptr || pbSmall == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 4, "Invalid parameter flag");
    // Iso-curves of constant v are placed along v, so the order and knots of the other parameter
    // direction are needed: iDir 0 reads direction 1.
    const int iKnotDir = iDir == 0 ? 1 : 0;
    int k = 0;
    if (ac_GetNbfOrder(pzSurface, iKnotDir, &k) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfOrder");
    // Called without result pointers, so only its failure counts here; the flag itself is read by
    // the next call.
    if (gr_CheckNbfRational2(adTol, pzSurface, 1, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfRational");
    int iRational = 0;
    if (ac_GetNbfRational(pzSurface, iKnotDir, &iRational) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfRational");
    // Order 4 gives 4 steps per span, or 8 when rational.
    const int c = iRational != 0 ? 2 * k : k;
    if (c <= 0)
        return ax_Fail(acName, 14, "Illegal order value");
    int n = 0;
    double* adKnot = nullptr;
    int* aiMult = nullptr;
    const int iKnotRc = gm_GetNbfKnots2(adTol[1], pzSurface, iKnotDir, &n, &adKnot, &aiMult);
    // ax_free takes the address of a void pointer, hence the copy in the deleter. Both arrays get
    // their owner before iKnotRc is tested, so the failure return frees them as well.
    const std::unique_ptr<double, void (*)(double*)> zKnot(adKnot, [](double* p) {
        void* pv = p;
        ax_free(&pv);
    });
    const std::unique_ptr<int, void (*)(int*)> zMult(aiMult, [](int* p) {
        void* pv = p;
        ax_free(&pv);
    });
    // The n < 1 test also protects the index n - 1 used below.
    if (iKnotRc != 0 || adKnot == nullptr || n < 1)
        return ax_Fail(acName, 15, "gm_GetNbfKnots");
    // Starts at the distance of the sides, so the reported width is never below it. After an early
    // stop it holds the largest value of the samples before the long one.
    if (pdWidth != nullptr)
        *pdWidth = dInitWidth;
    const st_IsoMaker pfMaker = iDir == 0 ? nfUisoCv : nfVisoCv;
    const char* const acMaker = iDir == 0 ? "nfUisoCv" : "nfVisoCv";
    const double r0 = adRange[0], r1 = adRange[1];
    // Knots collapsed to one value still give one span.
    const int nSpan = std::max(1, n - 1);
    for (int i = 0; i < nSpan; ++i) {
        // The index limits matter for n = 1, where t0 and t1 are both adKnot[0].
        const double t0 = adKnot[std::min(i, n - 1)], t1 = adKnot[std::min(i + 1, n - 1)];
        const bool bLast = i == nSpan - 1;
        // Spans that end at or before r0 are skipped. With knots 0, 0.25, 0.5, 1 and a range of
        // 0.3..0.5, the first span is skipped, the second is sampled from 0.3 to 0.5, and bCut
        // ends the loop there.
        if (!bLast && !(t1 > r0))
            continue;
        if (i > 0 && !(t0 < r1))
            break;
        const double lo = std::max(r0, t0);
        // A span ending at r1 takes r1 as well, else no sample would reach it.
        const bool bCut = t1 >= r1;
        const double hi = bCut ? r1 : t1;
        // The end of an inner span is the start of the next, so it is sampled only once. With c =
        // 2 over 0..1, a closing span gives 0, 0.5 and 1, an inner one just 0 and 0.5.
        const int nSample = bLast || bCut ? c + 1 : c;
        for (int j = 0; j < nSample; ++j) {
            // The limit keeps rounding from pushing the last sample past hi.
            const double t = std::min(hi, lo + j * (hi - lo) / c);
            int bShort = 0;
            double d = 0.0;
            if (st_CheckOneParam(adTol, x, pzSurface, pfMaker, acMaker, t, adCross, iMode, bDegA, pzA, bDegB, pzB,
                                 &bShort, pdWidth != nullptr ? &d : nullptr) != 0)
                return ax_Fail(acName, 21, "st_CheckOneParam");
            // One long iso-curve decides the whole direction, so the rest need not be made.
            if (bShort == 0) {
                *pbSmall = 0;
                return 0;
            }
            if (pdWidth != nullptr)
                *pdWidth = std::max(*pdWidth, d);
        }
        if (bCut)
            break;
    }
    *pbSmall = 1;
    return 0;
}

// Side i (0..3 at ua, ub, va, vb): the surface's boundary curve when the
// side lies on it, else an iso-curve made here; either cut to the
// rectangle's extent along it.
int st_MakeSide(const double adTol[3], NF_SURFACE* pzSurface, const double adRange[4], const double adRect[4], int i,
                st_Side* pzSide)
{
    // Failures are recorded under the public function's name because gm_IsSmallSurface2 hands this
    // code on unchanged.
    static const char* const acName = "gm_IsSmallSurface2";
    // Sides 0 and 1 have constant u and run along v, so they are cut to va..vb; sides 2 and 3 are
    // cut to ua..ub.
    const double adCross[2] = {i < 2 ? adRect[2] : adRect[0], i < 2 ? adRect[3] : adRect[1]};
    // On a surface over 0..1 in u, a rectangle from 0.3 to 1 gets an iso-curve for side 0 and the
    // surface's boundary curve for side 1.
    if (std::fabs(adRect[i] - adRange[i]) <= adTol[1]) {
        // Boundary curves are numbered from 1, hence i + 1.
        if (ac_GetNbfBndCrv(pzSurface, i + 1, &pzSide->pz, &pzSide->bDeg) != 0 || pzSide->pz == nullptr)
            return ax_Fail(acName, 11, "ac_GetNbfBndCrv");
    } else {
        NW_CURVE* pzMade = nullptr;
        const int iRc = i < 2 ? nfVisoCv(pzSurface, adRect[i], &pzMade) : nfUisoCv(pzSurface, adRect[i], &pzMade);
        pzSide->pzOwn.reset(pzMade);
        pzSide->pz = pzMade;
        pzSide->bDeg = 0;
        if (iRc != 0 || pzMade == nullptr)
            return ax_Fail(acName, 11, i < 2 ? "nfVisoCv" : "nfUisoCv");
    }
    st_CurvePtr pzCut;
    if (st_CutToRange(adTol, pzSide->pz, adCross[0], adCross[1], &pzCut) != 0)
        return ax_Fail(acName, 11, "nwTrmNbs");
    if (pzCut != nullptr) {
        // The move frees the uncut iso-curve if one was made here, so pz must be set again at
        // once. A boundary curve of the surface is merely no longer referred to.
        pzSide->pzOwn = std::move(pzCut);
        pzSide->pz = pzSide->pzOwn.get();
    }
    return 0;
}

// One direction: sides iA, iB close to each other, then the crossing
// iso-curves. Codes iBase + 1, + 2 the side distances, + 3 the iso-curves.
int st_OneDirection(const double adTol[3], double x, NF_SURFACE* pzSurface, const double adRect[4], int iMode,
                    int iDir, st_Side* azSide, int iBase, int* piResult, double* pdWidth)
{
    static const char* const acName = "gm_IsSmallSurface2";
    // Direction 0 compares the sides at ua and ub, direction 1 those at va and vb.
    const int iA = iDir == 0 ? 0 : 2, iB = iA + 1;
    st_Side& zA = azSide[iA];
    st_Side& zB = azSide[iB];
    int bClose = 0;
    double d = 0.0;
    double* pdD = pdWidth != nullptr ? &d : nullptr;
    if (st_CheckDistanceBetween2Curves(adTol, x, zA.bDeg, zA.pz, zB.bDeg, zB.pz, &bClose, pdD) != 0)
        return ax_Fail(acName, iBase + 1, "st_CheckDistanceBetween2Curves");
    // The swapped order is tried because the measure is one-sided. A pole 0.01 in front of the
    // middle of a side 10 long is 0.01 from it by projection, but the farthest point of that side
    // is about 5 from the pole. d keeps the value of the last test made.
    if (bClose == 0 && st_CheckDistanceBetween2Curves(adTol, x, zB.bDeg, zB.pz, zA.bDeg, zA.pz, &bClose, pdD) != 0)
        return ax_Fail(acName, iBase + 2, "st_CheckDistanceBetween2Curves");
    *piResult = 0;
    // Sides too far apart settle the direction as not small, and *pdWidth is not touched.
    if (bClose == 0)
        return 0;
    // Direction 0 crosses along u at each v of va..vb, direction 1 the other way.
    const double adRange[2] = {iDir == 0 ? adRect[2] : adRect[0], iDir == 0 ? adRect[3] : adRect[1]};
    const double adCross[2] = {iDir == 0 ? adRect[0] : adRect[2], iDir == 0 ? adRect[1] : adRect[3]};
    // d is the starting width; it is ignored when pdWidth is null.
    if (st_CheckIsoParaLength(adTol, x, pzSurface, iDir, iMode, zA.bDeg, zA.pz, zB.bDeg, zB.pz, adRange, adCross, d,
                              piResult, pdWidth) != 0)
        return ax_Fail(acName, iBase + 3, "st_CheckIsoParaLength");
    return 0;
}

} // namespace

int gm_CalcSmallerDistanceFromNbcTo2Nbc(const double adTol[3], double dSize, int bDegE, NW_CURVE* pzE, int bDegA,
                                        NW_CURVE* pzA, int bDegB, NW_CURVE* pzB, int* pbClose, double* pdDist)
{
    static const char* const acName = "gm_CalcSmallerDistanceFromNbcTo2Nbc";
    int bCloseA = 0, bCloseB = 0;
    // Negative until a test writes a distance, so one left unwritten is refused below as well.
    double dA = -1.0, dB = -1.0;
    if (st_CheckDistanceBetween2Curves(adTol, dSize, bDegE, pzE, bDegA, pzA, &bCloseA,
                                       pdDist != nullptr ? &dA : nullptr) != 0)
        return ax_Fail(acName, 21, "st_CheckDistanceBetween2Curves");
    // Without a wanted distance, closeness to A is enough and B is not looked at. With one, both
    // are needed for the minimum: distances of 1 and 0.02 give 0.02, which is close for a limit of
    // 0.05.
    if (pdDist != nullptr || bCloseA == 0) {
        if (st_CheckDistanceBetween2Curves(adTol, dSize, bDegE, pzE, bDegB, pzB, &bCloseB,
                                           pdDist != nullptr ? &dB : nullptr) != 0)
            return ax_Fail(acName, 22, "st_CheckDistanceBetween2Curves");
    }
    if (pdDist != nullptr) {
        // Both tests write a distance; a NaN one must not pass as an answer.
        if (!(dA >= 0.0) || !(dB >= 0.0))
            return ax_Fail(acName, 31, "internal error. this case must not occur");
        *pdDist = std::min(dA, dB);
    }
    *pbClose = bCloseA != 0 || bCloseB != 0 ? 1 : 0;
    return 0;
}

int gm_IsSmallSurface2(const double adTol[3], double dSize, NF_SURFACE* pzSurface, const double adRect[4], int iMode,
                       int* piU, int* piV, double* pdUWidth, double* pdVWidth)
{
    static const char* const acName = "gm_IsSmallSurface2";
    if (adTol == nullptr || pzSurface == nullptr || adRect == nullptr || piU == nullptr || piV == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(acName, 1, "gm_GetSurfParamRange");
    // The iso-curve makers want parameters inside the range exactly.
    double adIn[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) {
        const double lo = adRange[i < 2 ? 0 : 2], hi = adRange[i < 2 ? 1 : 3];
        // Written negated so that a NaN bound is refused too. A bound outside by no more than
        // adTol[1] passes and is clamped to the range.
        if (!(adRect[i] >= lo - adTol[1] && adRect[i] <= hi + adTol[1]))
            return ax_Fail(acName, 11, "rectangle outside the surface");
        adIn[i] = std::clamp(adRect[i], lo, hi);
    }
    // Tested after the clamp, which can itself collapse a rectangle lying within the tolerance
    // just outside the range.
    if (!(adIn[0] < adIn[1]) || !(adIn[2] < adIn[3]))
        return ax_Fail(acName, 11, "empty rectangle");
    // All four sides are made before either direction runs, so a failing v side stops the u test
    // too.
    st_Side azSide[4];
    for (int i = 0; i < 4; ++i)
        if (const int iRc = st_MakeSide(adTol, pzSurface, adRange, adIn, i, &azSide[i]))
            return iRc;
    // The flags reach the caller only after both directions have succeeded. Widths are written as
    // each direction runs, so a failure in v can leave a new u width behind.
    int iU = 0, iV = 0;
    // The base 11 yields codes 12 to 14 for u; the base 20 below yields 21 to 23 for v.
    if (const int iRc = st_OneDirection(adTol, dSize, pzSurface, adIn, iMode, 0, azSide, 11, &iU, pdUWidth))
        return iRc;
    if (const int iRc = st_OneDirection(adTol, dSize, pzSurface, adIn, iMode, 1, azSide, 20, &iV, pdVWidth))
        return iRc;
    *piU = iU;
    *piV = iV;
    return 0;
}

int gm_IsSmallSurface(const double adTol[3], double dSize, NF_SURFACE* pzSurface, int* piU, int* piV,
                      double* pdUWidth, double* pdVWidth)
{
    static const char* const acName = "gm_IsSmallSurface";
    double adRect[4] = {0.0, 0.0, 0.0, 0.0};
    if (gm_GetSurfParamRange(pzSurface, &adRect[0], &adRect[1], &adRect[2], &adRect[3]) != 0)
        return ax_Fail(acName, 11, "gm_GetSurfParamRange");
    // Mode 1 is fixed here, and the detailed code is folded into 12; the inner one remains only in
    // the error record.
    if (gm_IsSmallSurface2(adTol, dSize, pzSurface, adRect, 1, piU, piV, pdUWidth, pdVWidth) != 0)
        return ax_Fail(acName, 12, "gm_IsSmallSurface2");
    return 0;
}
