/*
 * Finds the largest absolute curvature of a surface, or the range of its signed principal
 * curvatures, by sampling rather than by solving. A coarse grid picks the best sample, the
 * neighbouring samples bound a box around it, and a finer grid inside that box improves the value
 * unless the caller asks for a rough answer. Planes are answered with zero before any sampling.
 * Points without a curvature are skipped, while other failures are pushed on the error stack or
 * cleared, depending on the search. A separate routine gives tangent, normal and curvature of a
 * curve at one parameter.
 */
#include "gr_geometry/routines/intersection/gr_CalcNbfMaxCurvature.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Given with each pushed or cleared error as its place of origin.
const char* const s_acFile = "gr_geometry/gr_CalcNbfMaxCurvature";

// The sample lists of a search, freed on every path.
struct Samples {
    int32_t nU = 0, nV = 0;
    double* pdU = nullptr;
    double* pdV = nullptr;
    ~Samples()
    {
        ts_free(reinterpret_cast<void**>(&pdU));
        ts_free(reinterpret_cast<void**>(&pdV));
    }
};

// Best sample found so far and the parameter box, reaching to its neighbours, that the refinement
// searches. Index 0 is u and index 1 is v.
struct Guess {
    double dValue = 0.0;
    double adBest[2] = {0, 0};
    double adLow[2] = {0, 0};
    double adHigh[2] = {0, 0};
};

// Selects what the refinement compares: the larger absolute value of both curvatures, the second
// one for a maximum, or the first one for a minimum.
enum Kind : int { KIND_MAX_ABS = 0, KIND_MAX_K2 = 1, KIND_MIN_K1 = 2 };

// Chooses the sample density from the surface's order and lets gr_SamplePointsOnSurface build the
// two parameter lists. An empty list counts as a failure, so after a return of 0 there is at least
// one sample in each direction.
int st_MakeNbfSamplePointsForCurvatureCheck(const double adTol[3], NF_SURFACE* pzSurface, int iMode, Samples* pz)
{
    static const char* const acName = "st_MakeNbfSamplePointsForCurvatureCheck";
    int iRatU = 0, iRatV = 0, iOrdU = 0, iOrdV = 0;
    if (gr_CheckNbfRational(adTol, pzSurface, &iRatU, &iRatV) != 0) {
        gr_ErrorPush(acName, 11, "gr_CheckNbfRational", s_acFile, __LINE__);
        return 11;
    }
    if (ac_GetNbfOrder(pzSurface, 0, &iOrdU) != 0 || ac_GetNbfOrder(pzSurface, 1, &iOrdV) != 0) {
        gr_ErrorPush(acName, 12, "ac_GetNbfOrder", s_acFile, __LINE__);
        return 12;
    }
    // A rational direction gets three times the samples: order 4 asks for 12 instead of 4. The two
    // directions are decided separately.
    const int nPerU = iRatU == 1 ? 3 * iOrdU : iOrdU, nPerV = iRatV == 1 ? 3 * iOrdV : iOrdV;
    if (gr_SamplePointsOnSurface(adTol, pzSurface, iMode, nPerU, nPerV, &pz->nU, &pz->pdU, &pz->nV, &pz->pdV) != 0 ||
        pz->nU < 1 || pz->nV < 1) {
        gr_ErrorPush(acName, 13, "gr_SamplePointsOnSurface", s_acFile, __LINE__);
        return 13;
    }
    return 0;
}

// Principal curvatures at (u, v): 0, a negative code where they cannot be
// taken (the stack cleared), or a positive failure.
int st_Curvatures(const double adTol[3], const NF_SURFACE* pzSurface, double u, double v, double* pdK1, double* pdK2)
{
    const double adPair[2] = {adTol[0], adTol[1]};
    const double adUV[2] = {u, v};
    int32_t nMark = 0;
    // The mark is taken before the call so that only errors added by this evaluation are removed,
    // and entries already on the stack survive.
    erGetNum(&nMark);
    const int iRc = nfCurvat2(adPair, pzSurface, adUV, 0, nullptr, nullptr, pdK1, pdK2, nullptr, nullptr, nullptr);
    if (iRc < 0)
        erClearTo(nMark);
    return iRc;
}

// The box runs from the previous to the next sample, cut off at the ends of the lists. With five
// samples and i = 0 it spans samples 0 to 1; with i = 2 it spans 1 to 3.
void st_Bounds(const Samples& z, int32_t i, int32_t j, Guess* pz)
{
    const int32_t i0 = std::max<int32_t>(0, i - 1), i1 = std::min<int32_t>(z.nU - 1, i + 1);
    const int32_t j0 = std::max<int32_t>(0, j - 1), j1 = std::min<int32_t>(z.nV - 1, j + 1);
    pz->adBest[0] = z.pdU[i];
    pz->adBest[1] = z.pdV[j];
    pz->adLow[0] = z.pdU[i0];
    pz->adLow[1] = z.pdV[j0];
    pz->adHigh[0] = z.pdU[i1];
    pz->adHigh[1] = z.pdV[j1];
}

// Coarse search for the largest absolute curvature. *pbSet stays false when the surface is flat
// within tolerance or no sample could be measured; the guess then has value 0 and no usable box.
int st_GuessFromSamplePoint(const double adTol[3], NF_SURFACE* pzSurface, int iMode, Guess* pzGuess, bool* pbSet)
{
    Samples z;
    if (const int iRc = st_MakeNbfSamplePointsForCurvatureCheck(adTol, pzSurface, iMode, &z))
        return iRc;
    // Below zero so that even curvature 0 counts as a find, while the -1 of an unmeasurable point
    // does not, because the comparison is strict. Among equal values the first sample wins.
    double dBest = -1.0;
    int32_t iBest = -1, jBest = -1;
    for (int32_t i = 0; i < z.nU; ++i)
        for (int32_t j = 0; j < z.nV; ++j) {
            double d = -1.0;
            gr_CalcNbfMaxCurvatureFor1Point(adTol, pzSurface, z.pdU[i], z.pdV[j], &d);
            if (d > dBest) {
                dBest = d;
                iBest = i;
                jBest = j;
            }
        }
    *pbSet = false;
    pzGuess->dValue = dBest;
    if (dBest < adTol[1] || iBest < 0) {
        pzGuess->dValue = 0.0;
        return 0;
    }
    st_Bounds(z, iBest, jBest, pzGuess);
    *pbSet = true;
    return 0;
}

// Coarse search for both ends of the signed range in one pass over the samples. Unlike the
// absolute search, which skips every point that fails, a positive code from the evaluation ends
// this one.
int st_GuessSignedCurvatureFromSamplePoint(const double adTol[3], NF_SURFACE* pzSurface, bool bMin, bool bMax,
                                           Guess* pzMin, Guess* pzMax)
{
    static const char* const acName = "st_GuessSignedCurvatureFromSamplePoint";
    Samples z;
    if (const int iRc = st_MakeNbfSamplePointsForCurvatureCheck(adTol, pzSurface, 1, &z))
        return iRc;
    // Infinite starting values let the first measured curvature win whatever its sign.
    double dMin = std::numeric_limits<double>::infinity(), dMax = -dMin;
    int32_t aiMin[2] = {-1, -1}, aiMax[2] = {-1, -1};
    for (int32_t i = 0; i < z.nU; ++i)
        for (int32_t j = 0; j < z.nV; ++j) {
            double k1 = 0, k2 = 0;
            const int iRc = st_Curvatures(adTol, pzSurface, z.pdU[i], z.pdV[j], &k1, &k2);
            if (iRc < 0)
                continue;
            if (iRc > 0) {
                gr_ErrorPush(acName, 21, "nfCurvat2", s_acFile, __LINE__);
                return 21;
            }
            if (bMin && k1 < dMin) {
                dMin = k1;
                aiMin[0] = i;
                aiMin[1] = j;
            }
            if (bMax && k2 > dMax) {
                dMax = k2;
                aiMax[0] = i;
                aiMax[1] = j;
            }
        }
    // Where nothing could be measured the guess is 0 at the first sample.
    pzMin->dValue = aiMin[0] >= 0 ? dMin : 0.0;
    pzMax->dValue = aiMax[0] >= 0 ? dMax : 0.0;
    // An index still at -1 is raised to 0 so that the lists are not read out of range. This also
    // covers a side the caller did not ask for, whose guess is then not used.
    st_Bounds(z, std::max<int32_t>(0, aiMin[0]), std::max<int32_t>(0, aiMin[1]), pzMin);
    st_Bounds(z, std::max<int32_t>(0, aiMax[0]), std::max<int32_t>(0, aiMax[1]), pzMax);
    return 0;
}

// Searches an even grid over the guess's box and keeps the best value. It starts from the guess
// itself, so the result is never worse than the coarse one. Outputs are written only on success.
int st_RefineCurvature(const double adTol[3], NF_SURFACE* pzSurface, int iKind, const Guess& zGuess, double* pdValue,
                       double* pdU, double* pdV)
{
    static const char* const acName = "st_RefineMaxCurvature";
    if (iKind != KIND_MAX_ABS && iKind != KIND_MAX_K2 && iKind != KIND_MIN_K1) {
        gr_ErrorPush(acName, 25, "invalid curvature type", s_acFile, __LINE__);
        return 25;
    }
    double dValue = zGuess.dValue, u = zGuess.adBest[0], v = zGuess.adBest[1];
    int iOrdU = 0, iOrdV = 0;
    if (ac_GetNbfOrder(pzSurface, 0, &iOrdU) != 0 || ac_GetNbfOrder(pzSurface, 1, &iOrdV) != 0) {
        gr_ErrorPush(acName, 1, "ac_GetNbfOrder", s_acFile, __LINE__);
        return 1;
    }
    // Twice the order in steps, ends included: order 4 gives 8 steps and 9 values per direction,
    // 81 points in all. A box from 0.2 to 0.6 is then walked in steps of 0.05.
    const int nU = 2 * iOrdU, nV = 2 * iOrdV;
    const double du = (zGuess.adHigh[0] - zGuess.adLow[0]) / nU, dv = (zGuess.adHigh[1] - zGuess.adLow[1]) / nV;
    double uu = zGuess.adLow[0];
    for (int i = 0; i <= nU; ++i, uu += du) {
        // The last value is set to the bound itself, because adding the step repeatedly gathers
        // rounding error and could end beside the bound or outside the surface's range.
        if (i == nU)
            uu = zGuess.adHigh[0];
        double vv = zGuess.adLow[1];
        for (int j = 0; j <= nV; ++j, vv += dv) {
            if (j == nV)
                vv = zGuess.adHigh[1];
            double d = 0.0;
            if (iKind == KIND_MAX_ABS) {
                // A point that cannot be measured comes back as -1 and loses against the guess, so
                // no extra check is needed here.
                gr_CalcNbfMaxCurvatureFor1Point(adTol, pzSurface, uu, vv, &d);
            } else {
                double k1 = 0, k2 = 0;
                const int iRc = st_Curvatures(adTol, pzSurface, uu, vv, &k1, &k2);
                // A point without a curvature must be left out before comparing, since k1 and k2
                // carry no result there.
                if (iRc < 0)
                    continue;
                if (iRc > 0) {
                    gr_ErrorPush(acName, 22, "nfCurvat2", s_acFile, __LINE__);
                    return 22;
                }
                d = iKind == KIND_MAX_K2 ? k2 : k1;
            }
            // Strict comparison keeps the guess's place, or the earlier grid point, when values
            // are equal.
            const bool bBetter = iKind == KIND_MIN_K1 ? d < dValue : d > dValue;
            if (bBetter) {
                dValue = d;
                u = uu;
                v = vv;
            }
        }
    }
    *pdValue = dValue;
    *pdU = u;
    *pdV = v;
    return 0;
}

// 0, or 2 when the type cannot be read; *pbPlane for an analytic plane.
int st_IsPlane(NF_SURFACE* pzSurface, bool* pbPlane)
{
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return 2;
    *pbPlane = iType == 1;
    return 0;
}

// A failed preparation does not stop the search: the error is cleared and the evaluation goes on
// with the surface as it is.
void st_PreparePolynomial(NF_SURFACE* pzSurface)
{
    if (ac_PrepareNbfPolynomial(pzSurface) != 0)
        gr_ErrorClear("gr_CalcNbfMaxCurvature2", 0, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);
}

} // namespace

// Reports trouble through the value, not the return code: a point that cannot be measured gives
// -1, which no real result can be, as absolute values are never negative. With k1 = -3 and k2 = 1
// the result is 3. The searches above rely on this -1 to pass over such points.
int gr_CalcNbfMaxCurvatureFor1Point(const double adTol[3], const NF_SURFACE* pzSurface, double u, double v,
                                    double* pdCurvature)
{
    if (pdCurvature == nullptr)
        return 0;
    double k1 = 0, k2 = 0;
    const int iRc = st_Curvatures(adTol, pzSurface, u, v, &k1, &k2);
    if (iRc != 0) {
        if (iRc > 0)
            gr_ErrorClear("gr_CalcNbfMaxCurvatureFor1Point", iRc, "nfCurvat2", s_acFile, __LINE__);
        *pdCurvature = -1.0;
        return 0;
    }
    *pdCurvature = std::max(std::fabs(k1), std::fabs(k2));
    return 0;
}

// Order of work: plane test, polynomial preparation, coarse search, then refinement unless iRough
// is set. iMode is handed on to the sampling. Codes 11 and 12 name the stage that failed; the
// inner step's own code is found only on the error stack.
int gr_CalcNbfMaxCurvature2(const double adTol[3], NF_SURFACE* pzSurface, int iMode, double /*dUnused*/, int iRough,
                            double* pdCurvature, double* pdU, double* pdV)
{
    static const char* const acName = "gr_CalcNbfMaxCurvature2";
    if (pdCurvature == nullptr || adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    bool bPlane = false;
    if (st_IsPlane(pzSurface, &bPlane) != 0) {
        gr_ErrorPush(acName, 2, "ac_GetNbfType", s_acFile, __LINE__);
        return 2;
    }
    // Here and for a surface found flat below, only the curvature is written; pdU and pdV keep the
    // caller's values, as no single place stands out.
    if (bPlane) {
        *pdCurvature = 0.0;
        return 0;
    }
    st_PreparePolynomial(pzSurface);
    Guess zGuess;
    bool bSet = false;
    if (st_GuessFromSamplePoint(adTol, pzSurface, iMode, &zGuess, &bSet) != 0) {
        gr_ErrorPush(acName, 11, "st_GuessFromSamplePoint", s_acFile, __LINE__);
        return 11;
    }
    if (!bSet) {
        *pdCurvature = 0.0;
        return 0;
    }
    double d = zGuess.dValue, u = zGuess.adBest[0], v = zGuess.adBest[1];
    // With iRough set, the short circuit leaves the coarse sample and its parameters as the
    // answer.
    if (iRough == 0 && st_RefineCurvature(adTol, pzSurface, KIND_MAX_ABS, zGuess, &d, &u, &v) != 0) {
        gr_ErrorPush(acName, 12, "st_RefineMaxCurvature", s_acFile, __LINE__);
        return 12;
    }
    *pdCurvature = d;
    if (pdU != nullptr)
        *pdU = u;
    if (pdV != nullptr)
        *pdV = v;
    return 0;
}

int gr_CalcNbfMaxCurvature(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, double* pdCurvature,
                           double* pdU, double* pdV)
{
    return gr_CalcNbfMaxCurvature2(adTol, pzSurface, 0, dUnused, 0, pdCurvature, pdU, pdV);
}

// Same search as gr_CalcNbfMaxCurvature, but a nonzero iRough saves the fine grid at the price of
// a result no closer than the sample spacing.
int gr_CalcNbfMaxCurvatureWithRoughFlag(const double adTol[3], NF_SURFACE* pzSurface, double dUnused, int iRough,
                                        double* pdCurvature, double* pdU, double* pdV)
{
    return gr_CalcNbfMaxCurvature2(adTol, pzSurface, 0, dUnused, iRough, pdCurvature, pdU, pdV);
}

// Minimum and maximum are refined separately, each in its own box, since they usually lie at
// different places. All six outputs are optional, and they are filled only once both refinements
// have succeeded.
int gr_CalcNbfSignedCurvatureRange(const double adTol[3], NF_SURFACE* pzSurface, int iRough, double* pdMin,
                                   double* pdMinU, double* pdMinV, double* pdMax, double* pdMaxU, double* pdMaxV)
{
    static const char* const acName = "gr_CalcNbfSignedCurvatureRange";
    // A side is searched as soon as one of its three outputs is wanted, so a caller may ask for
    // the place without the value.
    const bool bMin = pdMin != nullptr || pdMinU != nullptr || pdMinV != nullptr;
    const bool bMax = pdMax != nullptr || pdMaxU != nullptr || pdMaxV != nullptr;
    auto fnPut = [](double* p, double d) {
        if (p != nullptr)
            *p = d;
    };
    if (adTol == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    bool bPlane = false;
    if (st_IsPlane(pzSurface, &bPlane) != 0) {
        gr_ErrorPush(acName, 2, "ac_GetNbfType", s_acFile, __LINE__);
        return 2;
    }
    // On a plane all requested outputs become 0, the parameters included, so these do not mark a
    // meaningful place.
    if (bPlane) {
        for (double* p : {pdMin, pdMinU, pdMinV, pdMax, pdMaxU, pdMaxV})
            fnPut(p, 0.0);
        return 0;
    }
    // With nothing to deliver, the sampling is skipped; a missing tolerance or unreadable type has
    // already been reported by then.
    if (!bMin && !bMax)
        return 0;
    st_PreparePolynomial(pzSurface);
    Guess zMin, zMax;
    if (st_GuessSignedCurvatureFromSamplePoint(adTol, pzSurface, bMin, bMax, &zMin, &zMax) != 0) {
        gr_ErrorPush(acName, 11, "st_GuessSignedCurvatureFromSamplePoint", s_acFile, __LINE__);
        return 11;
    }
    double adMin[3] = {zMin.dValue, zMin.adBest[0], zMin.adBest[1]};
    double adMax[3] = {zMax.dValue, zMax.adBest[0], zMax.adBest[1]};
    if (iRough == 0) {
        if (bMin && st_RefineCurvature(adTol, pzSurface, KIND_MIN_K1, zMin, &adMin[0], &adMin[1], &adMin[2]) != 0) {
            gr_ErrorPush(acName, 15, "st_RefineSignedCurvature", s_acFile, __LINE__);
            return 15;
        }
        if (bMax && st_RefineCurvature(adTol, pzSurface, KIND_MAX_K2, zMax, &adMax[0], &adMax[1], &adMax[2]) != 0) {
            gr_ErrorPush(acName, 16, "st_RefineSignedCurvature", s_acFile, __LINE__);
            return 16;
        }
    }
    if (bMin) {
        fnPut(pdMin, adMin[0]);
        fnPut(pdMinU, adMin[1]);
        fnPut(pdMinV, adMin[2]);
    }
    if (bMax) {
        fnPut(pdMax, adMax[0]);
        fnPut(pdMaxU, adMax[1]);
        fnPut(pdMaxV, adMax[2]);
    }
    return 0;
}

// Gets the curvature from the first two derivatives as |D1 x D2| / |D1|^3, which does not depend
// on the speed of the parameter. A circle of radius 2 run by its angle has |D1| = |D2| = 2 at
// right angles, so 4 / 8 = 0.5.
int gr_CalcNbcCurvature(const double adTol[3], const NW_CURVE* pzCurve, double t, double adPoint[3],
                        double adFirst[3], double adNormal[3], double* pdCurvature)
{
    static const char* const acName = "gr_CalcNbcCurvature";
    // Cleared before the arguments are checked, so that a failed call or a straight point leaves
    // zeros here. adPoint is not cleared and is written only after the evaluation succeeded.
    for (int k = 0; k < 3; ++k) {
        if (adNormal != nullptr)
            adNormal[k] = 0.0;
        if (adFirst != nullptr)
            adFirst[k] = 0.0;
    }
    if (pdCurvature != nullptr)
        *pdCurvature = 0.0;
    if (adTol == nullptr || pzCurve == nullptr) {
        gr_ErrorPush(acName, 1, "nwCvDiff", s_acFile, __LINE__);
        return 1;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double P[3], D1[3], D2[3];
    if (nwCvDiff(&zTol, 2, t, pzCurve, P, D1, D2) != 0) {
        gr_ErrorPush(acName, 1, "nwCvDiff", s_acFile, __LINE__);
        return 1;
    }
    for (int k = 0; k < 3; ++k) {
        if (adPoint != nullptr)
            adPoint[k] = P[k];
        if (adFirst != nullptr)
            adFirst[k] = D1[k];
    }
    auto cross = [](const double* a, const double* b, double* c) {
        c[0] = a[1] * b[2] - a[2] * b[1];
        c[1] = a[2] * b[0] - a[0] * b[2];
        c[2] = a[0] * b[1] - a[1] * b[0];
    };
    // A vanishing tangent is told apart from a straight point before the
    // normal is looked at: both give no normal.
    const double d1 = std::sqrt(D1[0] * D1[0] + D1[1] * D1[1] + D1[2] * D1[2]);
    // Checked before the division by the cube of this length. Without a curvature request there is
    // no error, and the normal stays zero if no unit vector can be formed below.
    if (pdCurvature != nullptr && d1 < adTol[1]) {
        gr_ErrorPush(acName, 3, "zero tangent", s_acFile, __LINE__);
        return 3;
    }
    double B[3], N[3], U[3];
    cross(D1, D2, B);
    // (D1 x D2) x D1 is the part of D2 at right angles to the tangent, scaled by |D1|^2, so the
    // normal points to the side the curve bends towards.
    cross(B, D1, N);
    // At a straight point D1 and D2 are parallel and this vector vanishes. That is a valid result:
    // point and tangent are delivered, while normal and curvature keep their zeros.
    if (hxVecUnt(adTol[1], N, U) != 0)
        return 0;
    if (adNormal != nullptr)
        for (int k = 0; k < 3; ++k)
            adNormal[k] = U[k];
    if (pdCurvature != nullptr)
        *pdCurvature = std::sqrt(B[0] * B[0] + B[1] * B[1] + B[2] * B[2]) / (d1 * d1 * d1);
    return 0;
}
