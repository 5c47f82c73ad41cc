/*
 * Measures the smallest and largest distance between two curves by projecting sample points of one
 * onto the other. gm_CalcMinMaxDistFromCurveToCurve3 does this in one direction, walking curve 1
 * span by span and passing each foot parameter on as the start of the next local projection.
 * gm_CalcMinMaxGapBetweenCurves runs it in both directions and picks between the two results as
 * the selectors ask. The other public functions forward to these two, filling in defaults for the
 * limit, sub-step and projection mode or turning the number of passes within the limit into a
 * flag.
 */
#include "vuq_geometry/interface/query/curve/gm_CalcMinMaxGapBetweenCurves.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A local projection searches from a given start parameter; a global one takes none and so does
// not depend on the sample before it.
enum : int { ST_GLOBAL = 0, ST_LOCAL = 1 };
constexpr double kMaxLocalBend = 1.0;  // radians between the span's end tangents

using grh::CurveHolder;

// Releases the knot array on each way out of the sampling function, failures included.
struct KnotHolder {
    double* p = nullptr;
    ~KnotHolder() { ax_free(reinterpret_cast<void**>(&p)); }
};

// The local projection, or the global one where the span of the start
// parameter bends too much for a local search.
int st_nwCvPrp1(const double adTol[3], const NW_CURVE* pz, const double adP[3], double dStart, double adFoot[3],
                double* pdT, double* pdDist, int* piFlag)
{
    const char* const acName = "st_nwCvPrp1";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t s = 0;
    // s is the span holding dStart; its end knots s and s + 1 are where the tangents are compared.
    if (nwGetIs(&zTol, dStart, &s, pz) != 0)
        return ax_Fail(acName, 1, "nwGetIs");
    double adA[3], adB[3], adDa[3], adDb[3], dAngle = 0.0;
    if (nwGtPtVc(&zTol, 1, pz->knot[s], pz, adA, adDa, nullptr) != 0 ||
        nwGtPtVc(&zTol, 1, pz->knot[s + 1], pz, adB, adDb, nullptr) != 0)
        return ax_Fail(acName, 2, "nwGtPtVc");
    // A span turning by a quarter circle has an angle of about 1.57 and goes to the global search,
    // a straight one has 0 and stays local. If hxVecRad reports a failure, the angle is not used
    // and the local search is taken.
    const bool bGlobal = hxVecRad(adTol[1], adDa, adDb, &dAngle) == 0 && dAngle > kMaxLocalBend;
    const int iRc = bGlobal ? nwCvPrp0(pz, adP, adFoot, pdT, pdDist, piFlag)
                            : nwCvPrp1(pz, adP, dStart, adFoot, pdT, pdDist, piFlag);
    // Only a positive code counts as a failure here; a negative one still delivers the foot.
    if (iRc > 0)
        return ax_Fail(acName, 3, bGlobal ? "nwCvPrp0" : "nwCvPrp1");
    return 0;
}

// c1(u) projected onto curve 2; *pdT2 is the start of a local search in and
// the foot parameter out.
int st_CalcDistFromUPntToCrv(const double adTol[3], const NW_CURVE* pz1, double u, const NW_CURVE* pz2, int iMode,
                             double* pdDist, double* pdT2, double adFoot[3])
{
    const char* const acName = "st_CalcDistFromUPntToCrv";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adP[3], adF[3], t = 0.0, d = 0.0;
    int iFlag = 0;
    if (nwGtPtVc(&zTol, 0, u, pz1, adP, nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "nwGtPtVc");
    // Remembers the height of the error stack, so that a failed local attempt can be wiped from
    // it. Without this a call that succeeds through the global search would leave error entries
    // behind.
    int32_t nBefore = 0;
    erGetNum(&nBefore);
    bool bDone = false;
    if (iMode == ST_LOCAL) {
        bDone = st_nwCvPrp1(adTol, pz2, adP, *pdT2, adF, &t, &d, &iFlag) == 0;
        if (!bDone)
            erClearTo(nBefore);  // the global search takes over
    }
    // Reached with bDone false in two cases: global mode was asked for, or the local search
    // failed.
    if (!bDone && nwCvPrp0(pz2, adP, adF, &t, &d, &iFlag) != 0)
        return ax_Fail(acName, 2, "nwCvPrp0");
    // The outputs, *pdT2 among them, are written only after a projection has succeeded, so a
    // failure leaves the caller's start parameter as it was.
    if (pdDist != nullptr)
        *pdDist = d;
    *pdT2 = t;
    if (adFoot != nullptr)
        std::copy(adF, adF + 3, adFoot);
    return 0;
}

// The resolved sample count per span of curve 1: 0 when the rational test
// fails, -1 when the count does not fit an int.
int st_SampleCount(const double adTol[3], const NW_CURVE* pz1, int iSamples)
{
    // Zero means one step per span and a positive value is taken as it stands. A negative value is
    // a multiple of the order, doubled for a rational curve: -2 with order 4 gives 8, or 16 if
    // rational.
    if (iSamples == 0)
        return 1;
    if (iSamples > 0)
        return iSamples;
    int bRational = 0;
    if (gm_CheckNbcRational(adTol[1], pz1, &bRational) != 0)
        return 0;
    // Computed in 64 bits, because negating the smallest int or multiplying a large count would
    // overflow an int.
    const int64_t n = -static_cast<int64_t>(iSamples) * pz1->mord * (bRational == 1 ? 2 : 1);
    return n > INT32_MAX ? -1 : static_cast<int>(n);
}

// A negative dSubStep switches sub-stepping off, while one from 0 up to just below adTol[0] is
// refused. With adTol[0] = 1e-7, -1 and 1e-7 pass and 0 does not. The null test on adTol has to
// stand first, since the last condition reads adTol[0].
bool st_InvalidInput(const double adTol[3], const NW_CURVE* pz1, const NW_CURVE* pz2, double dSubStep)
{
    return adTol == nullptr || pz1 == nullptr || pz2 == nullptr || (dSubStep >= 0.0 && dSubStep < adTol[0]);
}

} // namespace

// One direction only: points of curve 1 are sampled and projected onto curve 2, so exchanging the
// curves can change the result. In both pairs the first entry is the parameter on curve 1 and the
// second the foot on curve 2.
int gm_CalcMinMaxDistFromCurveToCurve3(const double adTol[3], double dLimit, const NW_CURVE* pzCurve1,
                                       const NW_CURVE* pzCurve2, int iSamples, double dSubStep, int iProjection,
                                       double adMinPair[2], double adMaxPair[2], double* pdMin, double* pdMax,
                                       int* pbWithin)
{
    const char* const acName = "gm_CalcMinMaxDistFromCurveToCurve3";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (st_InvalidInput(adTol, pzCurve1, pzCurve2, dSubStep) || adMinPair == nullptr || adMaxPair == nullptr)
            return ax_Fail(acName, GM_GAP_RC_INVALID, "Invalid input");
        // Only the pointers are compared; two separate curves of equal shape go through the full
        // sampling.
        if (pzCurve1 == pzCurve2) {
            if (pdMin != nullptr)
                *pdMin = 0.0;
            if (pdMax != nullptr)
                *pdMax = 0.0;
            return 0;
        }
        // Normalizing changes a curve, so it is done on copies and the caller's curves stay as
        // they are. The parameters reported in the pairs are those of the normalized copies.
        CurveHolder z1, z2;
        if (nwCpyNbs(pzCurve1, &z1.p) != 0 || nwCpyNbs(pzCurve2, &z2.p) != 0)
            return ax_Fail(acName, GM_GAP_RC_COPY, "nwCpyNbs");
        if (ax_NormalizeCurve(z1.p) != 0 || ax_NormalizeCurve(z2.p) != 0)
            return ax_Fail(acName, GM_GAP_RC_NORMALIZE, "ax_NormalizeCurve");
        int32_t k = 0;
        if (nwGetInt(z1.p, &k, nullptr, nullptr) != 0)
            return ax_Fail(acName, GM_GAP_RC_ORDER, "nwGetInt");
        // The two bad results mean different things: -1 is a count too large for an int, 0 a
        // failed rational test.
        const int a = st_SampleCount(adTol, z1.p, iSamples);
        if (a < 0)
            return ax_Fail(acName, GM_GAP_RC_INVALID, "Invalid input");
        if (a < 1)
            return GM_GAP_RC_RATIONAL;
        KnotHolder zKnot;
        int nKnot = 0;
        // At least one knot is required because zKnot.p[0] is read below. With exactly one the
        // loops do not run, and the start point alone gives both extremes.
        if (gm_GetNbcKnots(adTol[1], z1.p, &nKnot, &zKnot.p) != 0 || nKnot < 1)
            return ax_Fail(acName, GM_GAP_RC_KNOTS, "gm_GetNbcKnots");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        const int iMode = iProjection == 1 ? ST_GLOBAL : ST_LOCAL;
        const bool bLimit = dLimit >= 0.0;
        double t2 = 0.0, d = 0.0;
        // The first projection has to be global, as no foot is known yet to start from. From here
        // on t2 holds the latest foot and seeds each local projection.
        if (st_CalcDistFromUPntToCrv(adTol, z1.p, zKnot.p[0], z2.p, ST_GLOBAL, &d, &t2, nullptr) != 0)
            return ax_Fail(acName, GM_GAP_RC_PROJECT, "st_CalcDistFromUPntToCrv");
        double dMin = d, dMax = d;
        adMinPair[0] = adMaxPair[0] = zKnot.p[0];
        adMinPair[1] = adMaxPair[1] = t2;
        int bWithin = 1;
        // Records t2 as the foot belonging to u, so it must be called right after the projection
        // of u, before another one moves t2. Equal distances keep the earlier pair.
        auto count = [&](double u, double dist) {
            if (dist > dMax) {
                dMax = dist;
                adMaxPair[0] = u;
                adMaxPair[1] = t2;
            }
            if (dist < dMin) {
                dMin = dist;
                adMinPair[0] = u;
                adMinPair[1] = t2;
            }
        };
        // e and adPrev hold the parameter and point of the last main sample, from which the chord
        // to the next one is measured.
        double e = zKnot.p[0], adPrev[3];
        if (nwGtPtVc(&zTol, 0, e, z1.p, adPrev, nullptr, nullptr) != 0)
            return ax_Fail(acName, GM_GAP_RC_PROJECT, "nwGtPtVc");
        // The start point is already counted, so each span adds a main samples, ending on its
        // upper knot: three knots and a = 4 give 8 more.
        for (int i = 0; i + 1 < nKnot && bWithin == 1; ++i) {
            for (int j = 1; j <= a && bWithin == 1; ++j) {
                const double m = j == a ? zKnot.p[i + 1] : zKnot.p[i] + (zKnot.p[i + 1] - zKnot.p[i]) * j / a;
                if (st_CalcDistFromUPntToCrv(adTol, z1.p, m, z2.p, iMode, &d, &t2, nullptr) != 0)
                    return ax_Fail(acName, GM_GAP_RC_PROJECT, "st_CalcDistFromUPntToCrv");
                // A local search may settle on a foot that is not the nearest, so a distance above
                // the limit is confirmed globally before it ends the walk. In global mode the
                // value is already final.
                if (bLimit && d > dLimit) {
                    if (iMode == ST_LOCAL &&
                        st_CalcDistFromUPntToCrv(adTol, z1.p, m, z2.p, ST_GLOBAL, &d, &t2, nullptr) != 0)
                        return ax_Fail(acName, GM_GAP_RC_PROJECT, "st_CalcDistFromUPntToCrv");
                    if (d > dLimit)
                        bWithin = 0;
                }
                // Counted before leaving the loop, so the sample that broke the limit still enters
                // the extremes. After such an early end they cover only the samples taken so far.
                count(m, d);
                if (bWithin == 0)
                    break;
                double adM[3];
                if (nwGtPtVc(&zTol, 0, m, z1.p, adM, nullptr, nullptr) != 0)
                    return ax_Fail(acName, GM_GAP_RC_PROJECT, "nwGtPtVc");
                if (dSubStep >= 0.0) {
                    const double dChord = std::sqrt((adM[0] - adPrev[0]) * (adM[0] - adPrev[0]) +
                                                    (adM[1] - adPrev[1]) * (adM[1] - adPrev[1]) +
                                                    (adM[2] - adPrev[2]) * (adM[2] - adPrev[2]));
                    // The number of parts comes from the chord length, but the parts are equal in
                    // parameter. A chord of 0.95 with a step of 0.1 gives 10 parts and 9 extra
                    // samples; a chord no longer than the step gives none.
                    const double dParts = std::ceil(dChord / dSubStep);
                    // The cap comes before the cast, since converting a double too large for an
                    // int is undefined.
                    const int n = dParts > 1e6 ? 1000000 : static_cast<int>(dParts);
                    for (int q = 1; q < n; ++q) {
                        const double s = e + q * (m - e) / n;
                        if (st_CalcDistFromUPntToCrv(adTol, z1.p, s, z2.p, iMode, &d, &t2, nullptr) != 0)
                            return ax_Fail(acName, GM_GAP_RC_PROJECT, "st_CalcDistFromUPntToCrv");
                        count(s, d);
                    }
                }
                // Moved on only now, because the sub-steps above still interpolate from the
                // previous main sample.
                e = m;
                std::copy(adM, adM + 3, adPrev);
            }
        }
        // Without a limit the walk is never cut short, and the flag is decided afterwards by
        // comparing the largest distance with adTol[2].
        if (!bLimit)
            bWithin = dMax > adTol[2] ? 0 : 1;
        if (pdMin != nullptr)
            *pdMin = dMin;
        if (pdMax != nullptr)
            *pdMax = dMax;
        if (pbWithin != nullptr)
            *pbWithin = bWithin;
        return 0;
    });
}

// The limit of -1.0 means none, so the walk covers the whole curve; the 0 selects local
// projection, and the flag is not asked for.
int gm_CalcMinMaxDistFromCurveToCurve2(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                       int iSamples, double dSubStep, double adMinPair[2], double adMaxPair[2],
                                       double* pdMin, double* pdMax)
{
    return gm_CalcMinMaxDistFromCurveToCurve3(adTol, -1.0, pzCurve1, pzCurve2, iSamples, dSubStep, 0, adMinPair,
                                              adMaxPair, pdMin, pdMax, nullptr);
}

// The -1.0 switches sub-stepping off, leaving only the main samples per span.
int gm_CalcMinMaxDistFromCurveToCurve(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                      int iSamples, double adMinPair[2], double adMaxPair[2], double* pdMin,
                                      double* pdMax)
{
    return gm_CalcMinMaxDistFromCurveToCurve2(adTol, pzCurve1, pzCurve2, iSamples, -1.0, adMinPair, adMaxPair, pdMin,
                                              pdMax);
}

// Both directions are needed because the one-sided distance is not symmetric. If curve 1 covers x
// = 0 to 1 and curve 2 x = 0 to 3 on the same line, the first pass has a maximum of 0, but the
// second finds 2, from x = 3 back to x = 1.
int gm_CalcMinMaxGapBetweenCurves(const double adTol[3], double dLimit, const NW_CURVE* pzCurve1,
                                  const NW_CURVE* pzCurve2, int iSamples, int iMinSelect, int iMaxSelect,
                                  double dSubStep, int iProjection, double adMinPair[2], double adMaxPair[2],
                                  double* pdMin, double* pdMax, int* piWithin)
{
    const char* const acName = "gm_CalcMinMaxGapBetweenCurves";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (st_InvalidInput(adTol, pzCurve1, pzCurve2, dSubStep))
            return ax_Fail(acName, GM_GAP_RC_INVALID, "Invalid input");
        if (pzCurve1 == pzCurve2) {
            if (pdMin != nullptr)
                *pdMin = 0.0;
            if (pdMax != nullptr)
                *pdMax = 0.0;
            return 0;
        }
        // Each pass fills a record of its own, so the caller may pass null pair arrays here
        // although the one-sided function refuses them.
        struct Pass {
            double adMin[2], adMax[2], dMin, dMax;
            int bWithin;
        } a{}, b{};
        if (gm_CalcMinMaxDistFromCurveToCurve3(adTol, dLimit, pzCurve1, pzCurve2, iSamples, dSubStep, iProjection,
                                               a.adMin, a.adMax, &a.dMin, &a.dMax, &a.bWithin) != 0)
            return ax_Fail(acName, GM_GAP_RC_PASS_1, "gm_CalcMinMaxDistFromCurveToCurve3");
        if (gm_CalcMinMaxDistFromCurveToCurve3(adTol, dLimit, pzCurve2, pzCurve1, iSamples, dSubStep, iProjection,
                                               b.adMin, b.adMax, &b.dMin, &b.dMax, &b.bWithin) != 0)
            return ax_Fail(acName, GM_GAP_RC_PASS_2, "gm_CalcMinMaxDistFromCurveToCurve3");
        // The second pass ran with the curves exchanged, so its pairs are turned round to put the
        // parameter on curve 1 first again.
        std::swap(b.adMin[0], b.adMin[1]);
        std::swap(b.adMax[0], b.adMax[1]);
        // With minima 0.1 in the first pass and 0.3 in the second, the smaller choice takes the
        // first and the larger one the second. On a tie the smaller choice takes the second pass,
        // the larger one the first. Any other selector leaves the pointer null and the minimum
        // outputs unwritten.
        const Pass* pzMin = nullptr;
        if (iMinSelect == GM_GAP_SELECT_MIN_SMALLER)
            pzMin = b.dMin <= a.dMin ? &b : &a;
        else if (iMinSelect == GM_GAP_SELECT_MIN_LARGER)
            pzMin = b.dMin > a.dMin ? &b : &a;
        // Same scheme for the maximum: on a tie the larger choice takes the first pass, the
        // smaller one the second.
        const Pass* pzMax = nullptr;
        if (iMaxSelect == GM_GAP_SELECT_MAX_LARGER)
            pzMax = b.dMax > a.dMax ? &b : &a;
        else if (iMaxSelect == GM_GAP_SELECT_MAX_SMALLER)
            pzMax = b.dMax <= a.dMax ? &b : &a;
        // Pair and distance are taken from the same pass, so they always belong together.
        if (pzMin != nullptr) {
            if (adMinPair != nullptr)
                std::copy(pzMin->adMin, pzMin->adMin + 2, adMinPair);
            if (pdMin != nullptr)
                *pdMin = pzMin->dMin;
        }
        if (pzMax != nullptr) {
            if (adMaxPair != nullptr)
                std::copy(pzMax->adMax, pzMax->adMax + 2, adMaxPair);
            if (pdMax != nullptr)
                *pdMax = pzMax->dMax;
        }
        // A count from 0 to 2, not a yes or no: 1 says that just one direction kept within the
        // limit.
        if (piWithin != nullptr)
            *piWithin = a.bWithin + b.bWithin;
        return 0;
    });
}

int gm_CalcMinMaxGapBetweenCurves3(const double adTol[3], double dLimit, const NW_CURVE* pzCurve1,
                                   const NW_CURVE* pzCurve2, int iSamples, int iMinSelect, int iMaxSelect,
                                   double dSubStep, int iProjection, double adMinPair[2], double adMaxPair[2],
                                   double* pdMin, double* pdMax, int* pbWithin)
{
    int nWithin = 0;
    const int iRc = gm_CalcMinMaxGapBetweenCurves(adTol, dLimit, pzCurve1, pzCurve2, iSamples, iMinSelect, iMaxSelect,
                                                  dSubStep, iProjection, adMinPair, adMaxPair, pdMin, pdMax,
                                                  &nWithin);
    // Both directions must be within the limit for a 1, and a failed call leaves the flag
    // unwritten.
    if (iRc == 0 && pbWithin != nullptr)
        *pbWithin = nWithin == 2 ? 1 : 0;
    return iRc;
}

// Passes no limit, local projection and no flag, so only the selected extremes come back.
int gm_CalcMinMaxGapBetweenCurves2(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                   int iSamples, int iMinSelect, int iMaxSelect, double dSubStep,
                                   double adMinPair[2], double adMaxPair[2], double* pdMin, double* pdMax)
{
    return gm_CalcMinMaxGapBetweenCurves3(adTol, -1.0, pzCurve1, pzCurve2, iSamples, iMinSelect, iMaxSelect, dSubStep,
                                          0, adMinPair, adMaxPair, pdMin, pdMax, nullptr);
}

// As above, with sub-stepping switched off by the -1.0 as well.
int gm_CalcMinMaxGapBetweenCurves1(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                                   int iSamples, int iMinSelect, int iMaxSelect, double adMinPair[2],
                                   double adMaxPair[2], double* pdMin, double* pdMax)
{
    return gm_CalcMinMaxGapBetweenCurves2(adTol, pzCurve1, pzCurve2, iSamples, iMinSelect, iMaxSelect, -1.0,
                                          adMinPair, adMaxPair, pdMin, pdMax);
}
