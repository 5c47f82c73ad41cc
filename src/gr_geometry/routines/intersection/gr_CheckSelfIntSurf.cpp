/*
 * Decides step by step whether a surface meets itself, passing a small shared state from stage to
 * stage. The analytic form can end the check at once with "no". Otherwise the control net decides
 * whether the boundary stage runs, and the status of that stage decides whether the sampled grid
 * check is needed, on a refined copy first when the net folds. Parameters of a hit travel in one
 * array of four values, and a counter collects the sub-tests that failed without ending the check.
 * The corner test comes last and runs only when nothing was found and the strict variant is off.
 */
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurf.h"

#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurfSteps.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfByCtrlPnts.h"
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfFromBoundary.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

using namespace gr_selfint;

namespace {

constexpr double kPi = 3.14159265358979323846;


// Overlap of a closed sweep: whether it must be checked further.
bool SweepOverlaps(double dSweep, double dChord, double dDist)
{
    // A sweep just past a full turn counts only if its ends are farther apart than dDist, so a
    // closed surface with a tiny overshoot passes. Radius 10 and a sweep of 6.5 give a chord of
    // |20 sin 3.25|, about 2.16, which with dDist 0.01 needs checking. Beyond 3 pi the chord is
    // ignored, because it shrinks back to zero at 4 pi although the surface then covers itself
    // twice.
    return dSweep > 3.0 * kPi || (dSweep > 2.0 * kPi && dChord > dDist);
}

// The analytic form decides without geometry work; *pbMustCheck 0 means
// the surface cannot intersect itself.
int st_CheckWithAnalytic(const double adTol[3], double dAttachTol, double dDist, NF_SURFACE* pzSurface, int bStrict,
                         int* pbMustCheck)
{
    static const char* const acName = "st_CheckWithAnalytic";
    *pbMustCheck = 0;
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0) {
        gr_ErrorPush(acName, 1, "ac_GetNbfType", kFile, __LINE__);
        return 1;
    }
    if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE)
        return 0;
    // The range test relies on the type constants running in order from cylinder to torus. The
    // switch below has no separate torus case, so whatever lies in this range and is not a
    // cylinder, cone or sphere is read as a torus.
    if (iType < NF_TYPE_CYLINDER || iType > NF_TYPE_TORUS) {
        *pbMustCheck = 1;
        return 0;
    }
    int bHas = 0;
    if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0) {
        gr_ErrorPush(acName, 2, "ac_CheckNbfAnalytic", kFile, __LINE__);
        return 2;
    }
    // An analytic form already stored is reused. Otherwise one is attached to the caller's
    // surface, which is why the surface cannot be const here.
    if (!bHas && gr_AttachAnalyticSurface(adTol, dAttachTol, pzSurface) != 0) {
        gr_ErrorPush(acName, 3, "gr_AttachAnalyticSurface", kFile, __LINE__);
        return 3;
    }
    const double u = adTol[1];
    const auto Fail = [&](int iCode, const char* acCallee) {
        gr_ErrorPush(acName, iCode, acCallee, kFile, __LINE__);
        return iCode;
    };
    switch (iType) {
    case NF_TYPE_CYLINDER: {
        const NF_CYLINDER* pz = nullptr;
        if (ac_GetNbfConstCylinder(pzSurface, &pz) != 0 || pz == nullptr)
            return Fail(11, "ac_GetNbfCylinder");
        // The chord between the two ends of an arc with sweep s is 2 r sin(s/2). It is near zero
        // for a full turn and grows as the sweep runs past it.
        const double s = pz->endang - pz->bgnang;
        *pbMustCheck = SweepOverlaps(s, std::fabs(2.0 * pz->rad * std::sin(0.5 * s)), dDist) ? 1 : 0;
        return 0;
    }
    case NF_TYPE_CONE: {
        const NF_CONE* pz = nullptr;
        if (ac_GetNbfConstCone(pzSurface, &pz) != 0 || pz == nullptr)
            return Fail(21, "ac_GetNbfCone");
        // Heights are measured from the apex, so opposite signs mean that both nappes are present
        // and meet in a point. The strict form wants each end past the apex by more than u. The
        // other form also takes a cone that merely ends there: topheight 0 with botheight 5 must
        // be checked when not strict, but not when strict.
        const bool bApex = bStrict ? (pz->topheight < -u && pz->botheight > u)
                                   : (pz->topheight < u && pz->botheight > -u);
        if (bApex) {
            *pbMustCheck = 1;
            return 0;
        }
        const double s = pz->endang - pz->bgnang;
        // The radius at the bottom rim is botheight times the tangent of apxang; height 10 with
        // tangent 0.5 gives radius 5. The chord is taken on that rim.
        const double c = std::fabs(2.0 * pz->botheight * std::tan(pz->apxang) * std::sin(0.5 * s));
        *pbMustCheck = SweepOverlaps(s, c, dDist) ? 1 : 0;
        return 0;
    }
    case NF_TYPE_SPHERE: {
        const NF_SPHERE* pz = nullptr;
        if (ac_GetNbfConstSphere(pzSurface, &pz) != 0 || pz == nullptr)
            return Fail(31, "ac_GetNbfSphere");
        // The angle from pole to pole covers 0 to pi. Going past either end runs over the pole and
        // down the other side, onto points the sphere may already cover.
        if (pz->topang < -u || pz->botang > kPi + u) {
            *pbMustCheck = 1;
            return 0;
        }
        const double s = pz->endang - pz->bgnang;
        *pbMustCheck = SweepOverlaps(s, std::fabs(2.0 * pz->rad * std::sin(0.5 * s)), dDist) ? 1 : 0;
        return 0;
    }
    default: {
        const NF_TORUS* pz = nullptr;
        if (ac_GetNbfConstTorus(pzSurface, &pz) != 0 || pz == nullptr)
            return Fail(41, "ac_GetNbfTorus");
        // The hole of the torus is 2 (majrad - minrad) wide, and this tests whether that is less
        // than dDist. With majrad 3 and dDist 0.1 the limit for minrad is 2.95, so a tube of 2.9
        // leaves a hole of 0.2 and goes on to the sweep tests.
        if (pz->minrad > pz->majrad - 0.5 * dDist) {
            *pbMustCheck = 1;
            return 0;
        }
        // A torus can overlap in two ways: s is the sweep about the axis and t the sweep round the
        // tube. Either one is enough to ask for the full check.
        const double s = pz->endang - pz->bgnang, t = pz->topang - pz->botang;
        *pbMustCheck = (SweepOverlaps(s, std::fabs(2.0 * pz->majrad * std::sin(0.5 * s)), dDist) ||
                        SweepOverlaps(t, std::fabs(2.0 * pz->minrad * std::sin(0.5 * t)), dDist))
                           ? 1
                           : 0;
        return 0;
    }
    }
}

// Whether the control polygon P0 P1 P2 turns back by more than 120 degrees;
// a degenerate leg does not count.
int st_CheckCntrolPointReversal(const double adTol[3], const NF_SURFACE* pzSurface, const int aiIndex[3][2],
                                int* pbReversed)
{
    *pbReversed = 0;
    double P[3][3];
    for (int k = 0; k < 3; ++k)
        if (ac_GetNbfCptOrd(adTol[1], pzSurface, aiIndex[k][0], aiIndex[k][1], P[k]) != 0) {
            gr_ErrorPush("st_CheckCntrolPointReversal", 11, "ac_GetNbfCptOrd", kFile, __LINE__);
            return 11;
        }
    // The angle is taken between successive legs, so a straight run gives 0 and a full reversal
    // gives pi. For (0,0,0), (1,0,0), (0.2,0.3,0) the legs are (1,0,0) and (-0.8,0.3,0), about 159
    // degrees apart, which counts as turned back.
    const double a[3] = {P[1][0] - P[0][0], P[1][1] - P[0][1], P[1][2] - P[0][2]};
    const double b[3] = {P[2][0] - P[1][0], P[2][1] - P[1][1], P[2][2] - P[1][2]};
    double dAngle = 0.0;
    if (hxVecRad(adTol[1], a, b, &dAngle) != 0)
        return 0;
    *pbReversed = dAngle > 2.0 * kPi / 3.0 ? 1 : 0;
    return 0;
}

// Inserts one knot at the Greville abscissa of every control point where the
// net turns back sharply; the refined copy is made only when count > 0.
int st_InsertKnotsByShapeComplexity(const double adTol[3], const NF_SURFACE* pzSurface, int* pnCount,
                                    NF_SURFACE** ppzRefined)
{
    static const char* const acName = "st_InsertKnotsByShapeComplexity";
    *pnCount = 0;
    *ppzRefined = nullptr;
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0 || nu < 1 || nv < 1) {
        gr_ErrorPush(acName, 11, "nfGetInt", kFile, __LINE__);
        return 11;
    }
    // One flag per control-point index in each direction. Several folds at the same index
    // therefore ask for one knot, not one each.
    std::vector<unsigned char> vMarkU, vMarkV;
    try {
        vMarkU.assign(size_t(nu), 0);
        vMarkV.assign(size_t(nv), 0);
    } catch (const std::bad_alloc&) {
        gr_ErrorPush(acName, 12, "ts_calloc", kFile, __LINE__);
        return 12;
    }
    bool bAny = false;
    // A fold marks the middle point in both directions, whichever way the triple runs, so the net
    // gets finer across the fold as well as along it. A triple that cannot be evaluated is cleared
    // and treated as not folded; the search goes on.
    const auto Test = [&](const int ai[3][2], int32_t i, int32_t j) {
        int bRev = 0;
        if (st_CheckCntrolPointReversal(adTol, pzSurface, ai, &bRev) != 0) {
            gr_ErrorClear(acName, 1, "st_CheckCntrolPointReversal", kFile, __LINE__);
            return;
        }
        if (bRev) {
            vMarkU[size_t(i)] = vMarkV[size_t(j)] = 1;
            bAny = true;
        }
    };
    // Only interior indices can be the middle of a triple. With two control points in a direction
    // the loop does not run.
    for (int32_t i = 1; i + 1 < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            const int ai[3][2] = {{i - 1, j}, {i, j}, {i + 1, j}};
            Test(ai, i, j);
        }
    for (int32_t j = 1; j + 1 < nv; ++j)
        for (int32_t i = 0; i < nu; ++i) {
            const int ai[3][2] = {{i, j - 1}, {i, j}, {i, j + 1}};
            Test(ai, i, j);
        }
    if (!bAny)
        return 0;
    SurfaceHolder zCopy;
    if (nfCpyNbf(pzSurface, &zCopy.p) != 0) {
        gr_ErrorPush(acName, 21, "nfCpyNbf", kFile, __LINE__);
        return 21;
    }
    const ZB_TOL z{adTol[0], adTol[1], adTol[2]};
    for (int iDir = 0; iDir < 2; ++iDir) {
        const std::vector<unsigned char>& vMark = iDir == 0 ? vMarkU : vMarkV;
        const int32_t nOrd = iDir == 0 ? ku : kv;
        const int c = iDir == 0 ? 20 : 30;
        for (int32_t i = 0; i < int32_t(vMark.size()); ++i) {
            if (!vMark[size_t(i)])
                continue;
            const int32_t ai[2] = {iDir == 0 ? i : -1, iDir == 0 ? -1 : i};
            double adG[2] = {0, 0};
            // The abscissa is read from the input surface, not from the copy, because the marks
            // index the input's control points and each insertion shifts the indices of the copy.
            if (nfGetGreville(pzSurface, ai, adG) != 0) {
                gr_ErrorPush(acName, c + 2, "nfGetGreville", kFile, __LINE__);
                return c + 2;
            }
            double t = adG[iDir];
            int32_t nMult = 0;
            if (nfSchMnt(&z, iDir, t, zCopy.p, &nMult) != 0) {
                gr_ErrorPush(acName, c + 3, "nfSchMnt", kFile, __LINE__);
                return c + 3;
            }
            // A knot already present order - 1 times is left alone, since one more would raise it
            // to full order. For order 4, three existing copies are enough to skip it.
            if (nMult >= nOrd - 1)
                continue;
            int32_t iu = 0, iv = 0;
            double adStart[2] = {0, 0};
            // The span search needs a parameter in both directions, so the start of the range
            // fills the one not being refined. Mind the two numberings: nfGetIs and nfInsNt take
            // direction 1 or 2, while nfSchMnt and ac_GetNbfKnot take 0 or 1.
            if (gn_GetSurfParamRange(zCopy.p, &adStart[0], nullptr, &adStart[1], nullptr) != 0 ||
                nfGetIs(&z, iDir + 1, iDir == 0 ? t : adStart[0], iDir == 0 ? adStart[1] : t, &iu, &iv, zCopy.p) !=
                    0) {
                gr_ErrorPush(acName, c + 4, "nfGetIs", kFile, __LINE__);
                return c + 4;
            }
            const int32_t iSpan = iDir == 0 ? iu : iv;
            double lo = 0.0, hi = 0.0;
            if (ac_GetNbfKnot(zCopy.p, iDir, iSpan, &lo) != 0) {
                gr_ErrorPush(acName, c + 5, "ac_GetNbfKnot", kFile, __LINE__);
                return c + 5;
            }
            if (ac_GetNbfKnot(zCopy.p, iDir, iSpan + 1, &hi) != 0) {
                gr_ErrorPush(acName, c + 6, "ac_GetNbfKnot", kFile, __LINE__);
                return c + 6;
            }
            // A value within adTol[1] of a span end is moved onto that knot. Otherwise the
            // insertion would create a sliver of a span instead of raising the multiplicity of the
            // existing knot.
            if (std::fabs(t - lo) < adTol[1])
                t = lo;
            else if (std::fabs(hi - t) < adTol[1])
                t = hi;
            int32_t iIndex = 0;
            if (nfInsNt(&z, iDir + 1, t, &iIndex, &zCopy.p) != 0) {
                gr_ErrorPush(acName, c + 7, "nfInsNt", kFile, __LINE__);
                return c + 7;
            }
            ++*pnCount;
        }
    }
    // Ownership passes to the caller, and the local holder is left with null. If every marked
    // position was skipped for its multiplicity, the caller receives an unrefined copy together
    // with a count of 0.
    std::swap(*ppzRefined, zCopy.p);
    return 0;
}

} // namespace

int gr_CheckSelfIntSurf2_opt(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                             double dModelTol3, double dDist, NF_SURFACE* pzSurface, int iKeepPole, int bRefine,
                             int bStrict, int* piFound, double* adPlace, int* pnUnchecked)
{
    static const char* const acName = "gr_CheckSelfIntSurf2_opt";
    if (piFound == nullptr || adTol == nullptr || pzSurface == nullptr) {
        gr_ErrorPush(acName, 1, "NULL Pointer", kFile, __LINE__);
        return 1;
    }
    int nFailed = 0;
    if (pnUnchecked != nullptr)
        *pnUnchecked = 0;
    int bMust = 1;
    // A failure here is not fatal. The error is cleared and the surface goes through the geometric
    // stages as if no analytic form could settle it.
    if (const int iRc = st_CheckWithAnalytic(adTol, dModelTol3, dDist, pzSurface, bStrict, &bMust)) {
        gr_ErrorClear(acName, iRc, "st_CheckWithAnalytic", kFile, __LINE__);
        bMust = 1;
    }
    if (!bMust) {
        *piFound = 0;
        return 0;
    }
    int bPredicted = 0;
    if (const int iRc = gr_PredictSelfIntSurfByCtrlPnts(adTol, dDist, pzSurface, &bPredicted)) {
        gr_ErrorPush(acName, iRc, "gr_PredictSelfIntSurfByCtrlPnts", kFile, __LINE__);
        return 101;
    }
    double adUV[4] = {0, 0, 0, 0};
    int iStatus = 0, bFound = 0;
    // Writes the shared iStatus and adUV. The code below reads status 2 as a hit with its
    // parameters in adUV, 1 as a case for the grid check, and anything else as nothing to follow
    // up.
    const auto Boundary = [&](NF_SURFACE* pz) {
        const int iRc = gr_PredictSelfIntSurfFromBoundary(pzCtx, adTol, dModelTol0, dModelTol3, dDist, pz, iKeepPole,
                                                          bStrict, 0, &iStatus, adUV);
        if (iRc != 0)
            gr_ErrorPush(acName, iRc, "gr_PredictSelfIntSurfFromBoundary", kFile, __LINE__);
        return iRc;
    };
    // Without a prediction iStatus stays 0, so both the refinement and the grid check are skipped
    // and control falls through to the corner test.
    if (bPredicted == 1 && Boundary(pzSurface) != 0)
        return 11;
    bool bDone = iStatus == 2;
    bFound = bDone ? 1 : 0;
    if (!bDone && iStatus == 1) {
        SurfaceHolder zLatest;
        int nInserted = 0;
        if (bRefine) {
            if (st_InsertKnotsByShapeComplexity(adTol, pzSurface, &nInserted, &zLatest.p) != 0)
                return 21;
            // At most two more passes; the result is the last surface that
            // received knots.
            for (int k = 0; k < 2 && nInserted > 0; ++k) {
                // The current surface moves into zPrevious so that zLatest is empty and can
                // receive the next pass. Without the swap the old pointer would be overwritten and
                // lost.
                SurfaceHolder zPrevious;
                std::swap(zPrevious.p, zLatest.p);
                int n = 0;
                if (st_InsertKnotsByShapeComplexity(adTol, zPrevious.p, &n, &zLatest.p) != 0)
                    return 21;
                if (n == 0) {
                    // This pass added nothing, so the previous surface is put back as the result.
                    // Any copy the pass did return goes to zPrevious.
                    std::swap(zPrevious.p, zLatest.p);
                    break;
                }
            }
        }
        // Null means that refinement was off or that no fold was found, so there is only the given
        // surface to check.
        if (zLatest.p == nullptr) {
            if (st_CheckSelfIntSurf(pzCtx, adTol, dDist, pzSurface, iKeepPole, bStrict, &bFound, adUV, &nFailed) != 0)
                return 12;
            bDone = bFound == 1;
        } else {
            // The boundary stage is repeated on the finer net and replaces iStatus. If the new
            // status is neither 1 nor 2, no grid check runs at all, even though the first status
            // asked for one.
            if (Boundary(zLatest.p) != 0)
                return 11;
            if (iStatus == 2) {
                bFound = 1;
                bDone = true;
            } else if (iStatus == 1) {
                int bA = 0, bB = 0;
                // The refined surface is tried first, and the given one follows when that finds
                // nothing or fails. A failure iA is held back until the second result is known,
                // since a hit there makes it harmless.
                const int iA = st_CheckSelfIntSurf(pzCtx, adTol, dDist, zLatest.p, iKeepPole, bStrict, &bA, adUV,
                                                   &nFailed);
                if (iA == 0 && bA == 1) {
                    bFound = 1;
                    bDone = true;
                } else {
                    const int iB = st_CheckSelfIntSurf(pzCtx, adTol, dDist, pzSurface, iKeepPole, bStrict, &bB, adUV,
                                                       &nFailed);
                    // If only the second check fails, its error is cleared and counted, and the
                    // "no hit" of the refined surface stands. If the refined check failed too, the
                    // function ends with 13 below.
                    if (iB != 0) {
                        gr_ErrorClear(acName, iB, "st_CheckSelfIntSurf", kFile, __LINE__);
                        ++nFailed;
                    }
                    if (iB == 0 && bB == 1) {
                        bFound = 1;
                        bDone = true;
                        // The hit on the given surface settles the answer, so the earlier failure
                        // becomes one more count in nFailed instead of an error code.
                        if (iA != 0) {
                            gr_ErrorClear(acName, iA, "st_CheckSelfIntSurf", kFile, __LINE__);
                            ++nFailed;
                        }
                    } else if (iA != 0) {
                        // The refined check failed and the given surface showed no hit, so a "no"
                        // would rest on an incomplete search.
                        return 13;
                    }
                }
            }
        }
    }
    if (!bDone && !bStrict) {
        if (const int iRc =
                st_CheckReversedNormalVectorAtCorner(pzCtx, adTol, dDist, pzSurface, &bFound, adUV, &nFailed)) {
            // A failed corner test does not discard the work done so far. The result becomes "not
            // found", and the failure shows only in the count.
            gr_ErrorClear(acName, iRc, "st_CheckReversedNormalVectorAtCorner", kFile, __LINE__);
            bFound = 0;
            ++nFailed;
        }
    }
    *piFound = bFound;
    if (adPlace != nullptr)
        std::copy(adUV, adUV + 4, adPlace);
    if (pnUnchecked != nullptr)
        *pnUnchecked = nFailed;
    return 0;
}

int gr_CheckSelfIntSurf2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                         double dModelTol3, double dDist, NF_SURFACE* pzSurface, int* piFound, double* adPlace,
                         int* pnUnchecked)
{
    return gr_CheckSelfIntSurf2_opt(pzCtx, adTol, dModelTol0, dModelTol3, dDist, pzSurface, 0, 1, 0, piFound,
                                    adPlace, pnUnchecked);
}
