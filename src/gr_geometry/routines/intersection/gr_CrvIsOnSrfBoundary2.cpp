/*
 * Decides whether a 3D curve follows one boundary of a surface, and whether it covers that
 * boundary in part or in full. The entry extracts the boundary curve, fills in knots and end
 * points the caller left out, and packs what the tests share into one struct passed by const
 * reference. The two curve ends are judged first: they give a provisional cover and the foot
 * parameter from which the walk over the inner samples starts. That walk can still reject the
 * curve, and a full cover of a closed boundary is checked once more from the boundary's side. The
 * caller's cover is zeroed early and gets its real value after these tests, so a rejection returns
 * success with cover 0.
 */
#include "gr_geometry/routines/intersection/gr_CrvIsOnSrfBoundary2.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_BoundaryPointTests.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "gr_geometry/routines/intersection/gr_CheckNbcOpnClsForDiv.h"
#include "gr_geometry/routines/intersection/gr_CheckPntOutOfBnd.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfFromBoundary.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"

#include <algorithm>

namespace {

const char* const NAME = "gr_CrvIsOnSrfBoundary2";

// What the boundary tests share.
struct st_Bnd {
    const GrgGeometryRoutines* pzCtx;
    const double* adTol;
    double dTol0, dTol3;
    double c;     // tolerance
    double f;     // maximum distance as given
    NF_SURFACE* pzSurface;
    int32_t iPoleMode;
    // Taken from a table that renumbers the caller's boundary index, so it differs from the number
    // used to extract pzB.
    int32_t fBnd; // the boundary in the numbering of the point tests
    NW_CURVE* pzB;
};

// Distance from which a point is off the boundary whatever else holds. With c = 0.001 and f = 0 it
// is 0.01 unless the coincidence tolerance is larger. A positive f is taken as it is, even below
// c; then a point farther than c is also beyond this limit, and the outward test is not reached.
double st_DefaultFar(const st_Bnd& z)
{
    return z.f > 0.0 ? z.f : std::max(10.0 * z.c, GrgGeometryRoutines::GetTolCoincOrg2(z.pzCtx));
}

// 1, 2, 3 the box, the oriented box, the point test failed.
int st_CheckIntPointAndCrv(const st_Bnd& z, double dMargin, const double S[3], const double E[3], bool* pbInside)
{
    // A return of 0 with *pbInside false is an answer, not a failure: at least one end is too far
    // from the boundary for any projection to be worthwhile.
    const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
    *pbInside = false;
    double lo[3], hi[3];
    // The axis-aligned box is tried first because it needs just comparisons; one coordinate of S
    // or E outside the widened box settles the matter.
    if (nwBoxNbs2(&zTol, z.pzB, 3, lo, hi) != 0) {
        gr_ErrorPush("st_CheckIntPointAndCrv", 1, "nwBoxNbs2", __FILE__, __LINE__);
        return 1;
    }
    for (const double* P : {S, E})
        for (int k = 0; k < 3; ++k)
            if (P[k] < lo[k] - dMargin || P[k] > hi[k] + dMargin)
                return 0;
    VM_OBB zObb;
    // The oriented box fits a slanted boundary more closely, so it can refuse ends that the
    // axis-aligned box let through. The margin goes into its construction, not into the point
    // test.
    if (vmOBBNbc(&zTol, dMargin, z.pzB, &zObb) != 0) {
        gr_ErrorPush("st_CheckIntPointAndCrv", 2, "vmOBBNbc", __FILE__, __LINE__);
        return 2;
    }
    for (const double* P : {S, E}) {
        int iIn = 0;
        if (vmOBBPntInt(z.adTol[0], &zObb, P, &iIn) != 0) {
            gr_ErrorPush("st_CheckIntPointAndCrv", 3, "vmOBBPntInt", __FILE__, __LINE__);
            return 3;
        }
        if (iIn == 0)
            return 0;
    }
    *pbInside = true;
    return 0;
}

// One end of the curve: foot on B, and whether it may belong to B.
// *pbOk false ends the caller with cover 0.
int st_CheckEnd(const st_Bnd& z, double dFar, const double P[3], double adFoot[3], double* pdT, double* pdDist,
                int* piEnd, bool* pbOk)
{
    *pbOk = false;
    if (int iRc = nwCvPrp0(z.pzB, P, adFoot, pdT, pdDist, piEnd)) {
        gr_ErrorPush("CheckTerminalPoint", iRc, "nwCvPrp0", __FILE__, __LINE__);
        return gr_ComposeCode(iRc, 10, 3);
    }
    // Up to c the point counts as on B. Between c and dFar it passes if it lies outside the
    // surface beyond this boundary. With c = 0.001 and dFar = 0.01, a distance of 0.0005 passes
    // here, 0.005 needs iOut 1, and exactly 0.01 is refused.
    if (*pdDist > z.c) {
        if (*pdDist >= dFar)
            return 0;
        int32_t iOut = 0;
        if (int iRc = gr_CheckPntOutOfBnd(z.pzCtx, z.adTol, z.dTol0, z.dTol3, z.c, P, adFoot, *pdT, z.fBnd,
                                          z.pzSurface, &iOut)) {
            gr_ErrorPush("CheckTerminalPoint", iRc, "gr_CheckPntOutOfBnd", __FILE__, __LINE__);
            return gr_ComposeCode(iRc, 10, 1);
        }
        if (iOut != 1)
            return 0;
    }
    // Closeness to B is not enough: a point the opposite-boundary test claims is refused here,
    // even at distance 0. This runs after the distance test because it needs the foot, its
    // parameter and the distance.
    int32_t iOpp = 0;
    if (int iRc = st_CheckPointOnOppositeBoundary(z.pzCtx, z.adTol, z.dTol0, z.dTol3, z.c, P, z.pzSurface,
                                                  z.iPoleMode, z.fBnd, adFoot, *pdT, *pdDist, &iOpp)) {
        gr_ErrorPush("CheckTerminalPoint", iRc, "st_CheckPointOnOppositeBoundary", __FILE__, __LINE__);
        return gr_ComposeCode(iRc, 10, 5);
    }
    *pbOk = iOpp == 0;
    return 0;
}

// Judges both ends and sets the provisional cover: 0 when either end is refused, 1 when both are
// accepted, 2 when they also sit at opposite ends of B. *pdStartT is written even if the start is
// then refused, so read it with a cover above 0.
int CheckTerminalPoint(const st_Bnd& z, const double S[3], const double E[3], const double B0[3],
                       const double B1[3], int* piCover, double* pdStartT, double* pdDist)
{
    *piCover = 0;
    // A failed preparation stops the test when no positive maximum distance was given. With one,
    // the error is cleared and the projections go ahead on the curve as it is.
    if (int iRc = ac_PrepareNbcPolynomial(z.pzB)) {
        gr_ErrorClear("CheckTerminalPoint", iRc, "ac_PrepareNbcPolynomial", __FILE__, __LINE__);
        if (z.f <= 0.0)
            return gr_ComposeCode(iRc, 10, 4);
    }
    const double dFar = st_DefaultFar(z);
    bool bInside = false;
    // The margin is the larger of both distances. With c = 0.01 and f = 0.001, a margin of f alone
    // would drop ends 0.005 away that the distance test accepts.
    if (int iRc = st_CheckIntPointAndCrv(z, std::max(z.c, dFar), S, E, &bInside))
        return gr_ComposeCode(iRc, 10, 2);
    if (!bInside)
        return 0;
    double fS[3], fE[3], tS = 0, tE = 0, dS = 0, dE = 0;
    int eS = 0, eE = 0;
    bool bOk = false;
    if (int iRc = st_CheckEnd(z, dFar, S, fS, &tS, &dS, &eS, &bOk))
        return iRc;
    *pdStartT = tS;
    if (!bOk)
        return 0;
    if (int iRc = st_CheckEnd(z, dFar, E, fE, &tE, &dE, &eE, &bOk))
        return iRc;
    if (!bOk)
        return 0;
    *pdDist = std::max(dS, dE);
    *piCover = 1;
    // Which end of B the start sits at decides which end the curve's end must reach.
    if (tE > 0.5) {
        // The curve may run along B in either direction. Take B from (0,0,0) to (1,0,0) over [0,
        // 1]: a curve from (0,0,0) to (0.6,0,0) has tE = 0.6 and eS = 1, but its end is 0.4 short
        // of B1, so the cover stays 1. Ending at (1,0,0) makes it 2.
        if (eS == 1 || gm_CalcPointDistance(fS, B0) < z.c)
            if ((eE != 0 && eE != eS) || gm_CalcPointDistance(fE, B1) < z.c)
                *piCover = 2;
    } else {
        // The reversed direction: on the same B, a curve from (1,0,0) to (0,0,0) gives tE = 0, eS
        // = 2 and eE = 1, hence cover 2.
        if (eS == 2 || gm_CalcPointDistance(fS, B1) < z.c)
            if ((eE != 0 && eE != eS) || gm_CalcPointDistance(fE, B0) < z.c)
                *piCover = 2;
    }
    return 0;
}

// 1 in *piMay when the surface may fold back over itself near its
// boundaries, so that a point beyond one may still lie on the surface.
int st_PredictFoldNearBoundary(const st_Bnd& z, int* piMay)
{
    int iResult = 0;
    if (int iRc = gr_PredictSelfIntSurfFromBoundary(z.pzCtx, z.adTol, z.dTol0, z.dTol3, z.adTol[2], z.pzSurface,
                                                    z.iPoleMode, 0, 1, &iResult, nullptr))
        return iRc;
    *piMay = iResult != 0 ? 1 : 0;
    return 0;
}

// Tests the samples in order along the curve and stops at the first one that is off. *pdMax is
// then the largest distance so far, or -1 when no sample was accepted, and the entry does not use
// it.
int CheckCurveOnBnd(const st_Bnd& z, NW_CURVE* pzCurve, int32_t nKnot, const double* adKnot, int32_t nPerSpan,
                    double dStartT, bool* pbOn, double* pdMax)
{
    static const char* const LOCAL = "CheckCurveOnBnd";
    *pbOn = true;
    *pdMax = -1.0;
    const double m = st_DefaultFar(z);
    const double adPair[2] = {z.adTol[0], z.adTol[1]};
    double tPrev = dStartT;
    bool bFoldAsked = false;
    int iMayFold = 0;
    for (int32_t i = 0; i + 1 < nKnot; ++i) {
        // The curve's start and end were judged by CheckTerminalPoint and are left out: j begins
        // at 1 and the last span stops one sample early. Knots 0, 1, 2 with four per span give
        // 0.25 to 1.75 in steps of 0.25. A single span with one sample gives none, and the curve
        // passes on its ends alone.
        const int32_t nLast = i + 2 == nKnot ? nPerSpan - 1 : nPerSpan;
        for (int32_t j = 1; j <= nLast; ++j) {
            const double t = adKnot[i] + j * (adKnot[i + 1] - adKnot[i]) / nPerSpan;
            double P[3], foot[3], tf = 0, d = 0;
            int iEnd = 0;
            if (int iRc = nwCvVect(pzCurve, t, 0, P, nullptr)) {
                gr_ErrorPush(LOCAL, iRc, "nwCvVect", __FILE__, __LINE__);
                return gr_ComposeCode(iRc, 100, 2);
            }
            // The search starts from the previous foot, which is close by when samples follow each
            // other along the curve.
            if (int iRc = nwCvPrp1(z.pzB, P, tPrev, foot, &tf, &d, &iEnd)) {
                gr_ErrorPush(LOCAL, iRc, "nwCvPrp1", __FILE__, __LINE__);
                return gr_ComposeCode(iRc, 100, 3);
            }
            if (d > z.c) {
                // A local search can settle on a wrong foot, so a distance above c is not believed
                // until a projection without a start parameter confirms it.
                if (int iRc = nwCvPrp0WithTol(adPair, std::min(z.c, m), z.pzB, P, foot, &tf, &d, &iEnd)) {
                    gr_ErrorPush(LOCAL, iRc, "nwCvPrp0WithTol", __FILE__, __LINE__);
                    return gr_ComposeCode(iRc, 100, 4);
                }
            }
            if (d > z.c) {
                if (d >= m) {
                    *pbOn = false;
                    return 0;
                }
                int32_t iOut = 0;
                if (int iRc = gr_CheckPntOutOfBnd(z.pzCtx, z.adTol, z.dTol0, z.dTol3, z.c, P, foot, tf, z.fBnd,
                                                  z.pzSurface, &iOut)) {
                    gr_ErrorPush(LOCAL, iRc, "gr_CheckPntOutOfBnd", __FILE__, __LINE__);
                    return gr_ComposeCode(iRc, 100, 5);
                }
                if (iOut != 1) {
                    *pbOn = false;
                    return 0;
                }
                // The fold question concerns the surface and not the sample, so it is asked at
                // most once per curve, and not at all while the samples stay within c of B.
                if (!bFoldAsked) {
                    bFoldAsked = true;
                    if (int iRc = st_PredictFoldNearBoundary(z, &iMayFold)) {
                        gr_ErrorPush(LOCAL, iRc, "gr_PredictSelfIntSurfFromBoundary", __FILE__, __LINE__);
                        return gr_ComposeCode(iRc, 100, 6);
                    }
                }
                // On a surface that may fold, lying beyond the boundary is no longer sufficient;
                // the point must also be reported as on the surface.
                if (iMayFold != 0) {
                    int32_t iOnSrf = 0;
                    if (int iRc = st_IsPointOnSurface(z.adTol, z.c, P, z.pzSurface, z.fBnd, tf, &iOnSrf)) {
                        gr_ErrorPush(LOCAL, iRc, "st_IsPointOnSurface", __FILE__, __LINE__);
                        return gr_ComposeCode(iRc, 100, 7);
                    }
                    if (iOnSrf != 1) {
                        *pbOn = false;
                        return 0;
                    }
                }
            }
            *pdMax = std::max(*pdMax, d);
            tPrev = tf;
        }
    }
    return 0;
}

// A closed boundary curve whose two ends the curve reaches may still be
// missed in its middle.
int st_CheckMidPointOfClosedBoundary(const st_Bnd& z, NW_CURVE* pzCurve, int* piCover)
{
    // The samples prove that the curve stays near B, not that it reaches all of B. On a closed
    // boundary both ends of B coincide, so a short curve near the joint can look like a full
    // cover.
    static const char* const LOCAL = "st_CheckMidPointOfClosedBoundary";
    int iCls = -1;
    if (gr_CheckNbcOpnCls(z.adTol, z.adTol[2], z.pzB, &iCls) != 0) {
        gr_ErrorPush(LOCAL, 11, "gr_CheckNbcOpnCls", __FILE__, __LINE__);
        return 11;
    }
    // The second test gets its say when the first does not report 1 or 2. If neither does, B is
    // treated as open and the cover is left as it was.
    if (iCls != 1 && iCls != 2) {
        int iDiv = -1;
        if (gr_CheckNbcOpnClsForDiv(z.pzCtx, z.adTol, z.adTol[2], z.pzB, &iDiv) != 0) {
            gr_ErrorPush(LOCAL, 12, "gr_CheckNbcOpnClsForDiv", __FILE__, __LINE__);
            return 12;
        }
        iCls = iDiv;
    }
    if (iCls != 1 && iCls != 2)
        return 0;
    double t0 = 0, t1 = 0;
    if (gr_GetCurveParamRange(z.pzB, &t0, &t1) != 0) {
        gr_ErrorPush(LOCAL, 22, "gr_GetCurveParamRange", __FILE__, __LINE__);
        return 22;
    }
    double M[3];
    if (nwCvVect(z.pzB, 0.5 * (t0 + t1), 0, M, nullptr) != 0) {
        gr_ErrorPush(LOCAL, 24, "nwCvVect", __FILE__, __LINE__);
        return 24;
    }
    const double dFar = st_DefaultFar(z);
    const double adPair[2] = {z.adTol[0], z.adTol[1]};
    double foot[3], t = 0, d = 0;
    int iEnd = 0;
    // The roles are swapped here: the middle of B is projected onto the curve. For a unit circle
    // and a short curve near its joint, the middle is about 2 away and the cover falls to 0, not
    // to 1.
    if (nwCvPrp0WithTol(adPair, std::max(z.c, dFar), pzCurve, M, foot, &t, &d, &iEnd) != 0) {
        gr_ErrorPush(LOCAL, 25, "nwCvPrp0WithTol", __FILE__, __LINE__);
        return 25;
    }
    if (d > z.c && d > dFar)
        *piCover = 0;
    return 0;
}

// Owns knots fetched by the entry and frees them on whichever return is taken. Knots supplied by
// the caller never enter it, so they stay the caller's.
struct st_Knots {
    double* p = nullptr;
    ~st_Knots() { ts_free(reinterpret_cast<void**>(&p)); }
};

} // namespace

int gr_CrvIsOnSrfBoundary2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                           double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot, const double* adKnot,
                           int32_t nPerSpan, const double* adStart, const double* adEnd, NF_SURFACE* pzSurface,
                           int32_t iPoleMode, int32_t iBndCrv, const double* adBndStart, const double* adBndEnd,
                           int32_t* piCover, double* pdDist)
{
    if (piCover == nullptr || adTol == nullptr || pzCurve == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *piCover = 0;
    // Swaps the u and v pairs: boundary 1 becomes 3, 2 becomes 4, 3 becomes 1 and 4 becomes 2.
    // Slot 0 is padding, as the range check below rejects index 0.
    static const int32_t aiBnd[5] = {0, 3, 4, 1, 2};
    if (iBndCrv < 1 || iBndCrv > 4) {
        gr_ErrorPush(NAME, 2, "illegal value of fBnd", __FILE__, __LINE__);
        return 2;
    }
    st_Bnd z{pzCtx, adTol, dTol0, dTol3, dTol, dMaxDist, pzSurface, iPoleMode, aiBnd[iBndCrv], nullptr};
    int iDegen = 0;
    if (ac_GetNbfBndCrv(pzSurface, iBndCrv, &z.pzB, &iDegen) != 0 || z.pzB == nullptr) {
        gr_ErrorPush(NAME, 10, "ac_GetNbfBndCrv", __FILE__, __LINE__);
        return 10;
    }
    // A boundary reported as degenerate gives no curve to follow, so the answer is cover 0 with
    // success, and *pdDist is not written.
    if (iDegen != 0)
        return 0;
    st_Knots zOwn;
    // The array and its count are replaced together; a supplied array with fewer than two knots
    // holds no span to sample.
    if (adKnot == nullptr || nKnot < 2) {
        if (gr_GetNbcKnots(adTol[1], pzCurve, &nKnot, &zOwn.p) != 0 || nKnot < 2) {
            gr_ErrorPush(NAME, 11, "gr_GetNbcKnots", __FILE__, __LINE__);
            return 11;
        }
        adKnot = zOwn.p;
    }
    if (nPerSpan <= 0) {
        if (pzCurve->mord < 1) {
            gr_ErrorPush(NAME, 12, "order", __FILE__, __LINE__);
            return 12;
        }
        // Order 4, for example, gives 8 samples per span.
        nPerSpan = 2 * pzCurve->mord;
    }
    double S[3], E[3], B0[3], B1[3];
    // Given points are used as a pair; if one is null the other is ignored and both are evaluated.
    // The base keeps the failures apart: 13 gives 13 for the range, 14 for the first point and 15
    // for the second.
    const auto Ends = [&](const double* a, const double* b, NW_CURVE* pz, double* P, double* Q, int iBase) {
        if (a != nullptr && b != nullptr) {
            std::copy(a, a + 3, P);
            std::copy(b, b + 3, Q);
            return 0;
        }
        double t0 = 0, t1 = 0;
        if (gr_GetCurveParamRange(pz, &t0, &t1) != 0)
            return iBase;
        if (nwCvVect(pz, t0, 0, P, nullptr) != 0)
            return iBase + 1;
        if (nwCvVect(pz, t1, 0, Q, nullptr) != 0)
            return iBase + 2;
        return 0;
    };
    if (int iRc = Ends(adStart, adEnd, pzCurve, S, E, 13)) {
        gr_ErrorPush(NAME, iRc, "nwCvVect", __FILE__, __LINE__);
        return iRc;
    }
    if (int iRc = Ends(adBndStart, adBndEnd, z.pzB, B0, B1, 21)) {
        gr_ErrorPush(NAME, iRc, "nwCvVect", __FILE__, __LINE__);
        return iRc;
    }
    int iCover = 0;
    double tStart = 0.0, dEnds = 0.0;
    if (CheckTerminalPoint(z, S, E, B0, B1, &iCover, &tStart, &dEnds) != 0) {
        gr_ErrorPush(NAME, 31, "CheckTerminalPoint", __FILE__, __LINE__);
        return 31;
    }
    if (iCover == 0)
        return 0;
    bool bOn = false;
    double dMax = -1.0;
    if (CheckCurveOnBnd(z, pzCurve, nKnot, adKnot, nPerSpan, tStart, &bOn, &dMax) != 0) {
        gr_ErrorPush(NAME, 41, "CheckCurveOnBnd", __FILE__, __LINE__);
        return 41;
    }
    if (!bOn)
        return 0;
    // This runs after the samples because it can lower the cover from 2 to 0. A cover of 1 skips
    // it, since it claims no full coverage.
    if (iCover == 2 && st_CheckMidPointOfClosedBoundary(z, pzCurve, &iCover) != 0) {
        gr_ErrorPush(NAME, 42, "st_CheckMidPointOfClosedBoundary", __FILE__, __LINE__);
        return 42;
    }
    *piCover = iCover;
    // With no inner samples dMax is still -1, so the distance of the ends wins. Earlier returns
    // leave *pdDist untouched.
    if (pdDist != nullptr)
        *pdDist = std::max(dMax, dEnds);
    return 0;
}

int gr_CrvIsOnSrfBoundary2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                           double dTol, double dMaxDist, NW_CURVE* pzCurve, int32_t nKnot, const double* adKnot,
                           int32_t nPerSpan, const double* adStart, const double* adEnd, NF_SURFACE* pzSurface,
                           int32_t iBndCrv, const double* adBndStart, const double* adBndEnd, int32_t* piCover,
                           double* pdDist)
{
    return gr_CrvIsOnSrfBoundary2(pzCtx, adTol, dTol0, dTol3, dTol, dMaxDist, pzCurve, nKnot, adKnot, nPerSpan,
                                  adStart, adEnd, pzSurface, 0, iBndCrv, adBndStart, adBndEnd, piCover, pdDist);
}
