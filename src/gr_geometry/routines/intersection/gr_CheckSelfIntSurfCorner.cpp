// Last stage of the surface self-intersection check: a corner whose first
// knot-span patch turns back so sharply that the corner lies on the rest of
// the surface, which the sampled grid check can miss.
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurfSteps.h"

#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfFromBoundary.h"
#include "gr_geometry/routines/evaluation/gr_SfPrp1.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

namespace gr_selfint {

namespace {

using hx::Dot;

// Marches from the far end of the interval towards the corner for the first
// normal that agrees with the reference. 0, 11 order, 21 normal.
int st_FindParameterWhoseNormalVectorIsSame(const double adTol[3], NF_SURFACE* pzSurface, int iDir, int iEnd,
                                            const double adInterval[2], double dFixed, const double adRef[3],
                                            int* pbFound, double* pdParam, double adRemaining[2])
{
    static const char* const acName = "st_FindParameterWhoseNormalVectorIsSame";
    *pbFound = 0;
    int nOrd = 0;
    if (ac_GetNbfOrder(pzSurface, iDir, &nOrd) != 0 || nOrd < 1) {
        gr_ErrorPush(acName, 11, "ac_GetNbfOrder", kFile, __LINE__);
        return 11;
    }
    // The number of steps grows with the order: order 4 gives 16 steps over the interval.
    const int n = 4 * nOrd;
    const double dStart = iEnd == 0 ? adInterval[1] : adInterval[0];
    const double dCorner = iEnd == 0 ? adInterval[0] : adInterval[1];
    // The step is signed and points towards the corner. For iEnd 0, interval [0, 1] and order 2
    // there are 8 steps of -0.125 starting from 1, so the first sample is at 0.875. Both ends are
    // left out: the corner is where the reference normal comes from, and the far end is the
    // starting point.
    const double dStep = (dCorner - dStart) / n;
    double dLast = dStart;
    for (int k = 1; k < n; ++k) {
        const double t = dStart + k * dStep;
        dLast = t;
        const double uv[2] = {iDir == 0 ? t : dFixed, iDir == 0 ? dFixed : t};
        double S[3], N[3];
        if (nfGetVectorsOnSrf(adTol, pzSurface, uv, 0, S, nullptr, nullptr, N) != 0) {
            gr_ErrorPush(acName, 21, "nfGetVectorsOnSrf", kFile, __LINE__);
            return 21;
        }
        // The flip lies between this sample and the one before, so the parameter is set half a
        // step back. In the example above, a first match at 0.625 gives 0.6875.
        if (Dot(N, adRef) > 0.0) {
            *pbFound = 1;
            *pdParam = t - 0.5 * dStep;
            break;
        }
    }
    // What remains is the piece between the last sample and the corner. After a search without a
    // match that is one step long, [0, 0.125] in the example, and a second call can search it more
    // finely.
    adRemaining[0] = iEnd == 1 ? dLast : adInterval[0];
    adRemaining[1] = iEnd == 1 ? adInterval[1] : dLast;
    return 0;
}

// Tests one corner, with iu and iv 0 for the start and 1 for the end of each range. It first
// requires that the normals of the patch flip, then locates the flip along both edges that leave
// the corner. The corner point is then projected onto the surface beyond each flip. Reaching the
// end without a hit is a normal result, not an error.
int st_CheckReversedNormalVectorAtOneCorner(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                                            NF_SURFACE* pzSurface, int iu, int iv, int* piFound, double adPlace[4],
                                            int* pnFailed)
{
    static const char* const acName = "st_CheckReversedNormalVectorAtOneCorner";
    *piFound = 0;
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0) {
        gr_ErrorPush(acName, 1, "ac_GetNbfType", kFile, __LINE__);
        return 1;
    }
    // Types numbered 1 and above leave here with nothing found.
    if (iType >= 1)
        return 0;
    double us, ue, vs, ve;
    if (gr_GetSurfParamRange(pzSurface, &us, &ue, &vs, &ve) != 0) {
        gr_ErrorPush(acName, 10, "gr_GetSurfParamRange", kFile, __LINE__);
        return 10;
    }
    int32_t ordU = 0, ordV = 0, nu = 0, nv = 0;
    if (nfGetInt(pzSurface, &ordU, &ordV, &nu, &nv, nullptr, nullptr) != 0) {
        gr_ErrorPush(acName, 11, "nfGetInt", kFile, __LINE__);
        return 11;
    }
    double ku[2], kv[2];
    // Picks the knots that bound the first or last span, assuming that end knots are repeated to
    // full order. With order 4 and 6 control points, knots 0 and 4 bound the first span and knots
    // 5 and 6 the last. The lower value comes first, so ku[iu] and kv[iv] are the corner itself.
    const int aiU[2] = {iu == 0 ? 0 : nu - 1, iu == 0 ? ordU : nu};
    const int aiV[2] = {iv == 0 ? 0 : nv - 1, iv == 0 ? ordV : nv};
    for (int k = 0; k < 2; ++k) {
        if (ac_GetNbfKnot(pzSurface, 0, aiU[k], &ku[k]) != 0) {
            gr_ErrorPush(acName, 12 + k, "ac_GetNbfKnot", kFile, __LINE__);
            return 12 + k;
        }
        if (ac_GetNbfKnot(pzSurface, 1, aiV[k], &kv[k]) != 0) {
            gr_ErrorPush(acName, 14 + k, "ac_GetNbfKnot", kFile, __LINE__);
            return 14 + k;
        }
    }
    double S[2][2][3], N[2][2][3];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            const double uv[2] = {ku[a], kv[b]};
            if (nfGetVectorsOnSrf(adTol, pzSurface, uv, 0, S[a][b], nullptr, nullptr, N[a][b]) != 0) {
                gr_ErrorPush(acName, 18, "nfGetVectorsOnSrf", kFile, __LINE__);
                return 18;
            }
        }
    // The patch counts as folded only if none of its other three corners has a normal on the same
    // side as this one. A dot product of exactly zero does not rule a fold out.
    const double* adN = N[iu][iv];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            if ((a != iu || b != iv) && Dot(N[a][b], adN) > 0.0)
                return 0; // not folded
    double uf = 0.0, vf = 0.0;
    for (int iDir = 0; iDir < 2; ++iDir) {
        const double adSpan[2] = {iDir == 0 ? ku[0] : kv[0], iDir == 0 ? ku[1] : kv[1]};
        const int iEnd = iDir == 0 ? iu : iv;
        const double dFixed = iDir == 0 ? kv[iv] : ku[iu];
        double adRest[2], dParam = 0.0;
        int bFound = 0;
        const int iCode = iDir == 0 ? 21 : 23;
        if (st_FindParameterWhoseNormalVectorIsSame(adTol, pzSurface, iDir, iEnd, adSpan, dFixed, adN, &bFound,
                                                    &dParam, adRest) != 0) {
            gr_ErrorPush(acName, iCode, "st_FindParameterWhoseNormalVectorIsSame", kFile, __LINE__);
            return iCode;
        }
        // The flip may sit closer to the corner than one step, so the remaining piece is searched
        // once more. For order 4 this refines the step from 1/16 to 1/256 of the span.
        if (!bFound) {
            const double adAgain[2] = {adRest[0], adRest[1]};
            if (st_FindParameterWhoseNormalVectorIsSame(adTol, pzSurface, iDir, iEnd, adAgain, dFixed, adN, &bFound,
                                                        &dParam, adRest) != 0) {
                gr_ErrorPush(acName, iCode + 1, "st_FindParameterWhoseNormalVectorIsSame", kFile, __LINE__);
                return iCode + 1;
            }
        }
        // Both directions need a flip, because the strips below are cut at uf and vf.
        if (!bFound)
            return 0;
        (iDir == 0 ? uf : vf) = dParam;
    }
    // The strips beyond the flips, each over [0, 1] x [0, 1].
    const ZB_TOL z{adTol[0], adTol[1], adTol[2]};
    SurfaceHolder aStrip[2];
    // Each strip runs from the flip to the side of the surface away from the corner. With a u
    // range of 0 to 1, a corner at u = 0 and uf 0.2, strip 0 covers u from 0.2 to 1. Leaving out
    // the piece next to the corner keeps the projection from simply returning the corner.
    double adLo[2], adHi[2];
    adLo[0] = iu == 1 ? us : uf;
    adHi[0] = iu == 1 ? uf : ue;
    adLo[1] = iv == 1 ? vs : vf;
    adHi[1] = iv == 1 ? vf : ve;
    for (int k = 0; k < 2; ++k) {
        if (nfTrmNbf(&z, k, adLo[k], adHi[k], pzSurface, &aStrip[k].p) != 0 ||
            gr_NormalizeSurface(adTol, aStrip[k].p) != 0) {
            // A strip that cannot be made is counted and freed. The null pointer then tells the
            // loop below to skip it, while the other strip is still tried.
            gr_ErrorClear(acName, 31 + k, "nfTrmNbf", kFile, __LINE__);
            if (pnFailed != nullptr)
                ++*pnFailed;
            if (aStrip[k].p != nullptr)
                nfFreNbf(&aStrip[k].p);
        }
    }
    const double* adCorner = S[iu][iv];
    for (int k = 0; k < 2 && !*piFound; ++k) {
        if (aStrip[k].p == nullptr)
            continue;
        double F[3], s = 0.0, t = 0.0, dist = 0.0;
        int iBnd = 0, iStatus = 0;
        // The values iu and iv are passed as strip parameters: in [0, 1] x [0, 1] they name the
        // end of the strip nearest the corner.
        if (gr_SfPrp1(aStrip[k].p, adCorner, double(iu), double(iv), F, &s, &t, &dist, &iBnd, &iStatus, nullptr) !=
            0) {
            gr_ErrorClear(acName, 41, "gr_SfPrp1", kFile, __LINE__);
            if (pnFailed != nullptr)
                ++*pnFailed;
            continue;
        }
        // Written as a negation so that a distance that is not a number is rejected as well.
        if (!(dist < dDist))
            continue;
        // The first pair is the corner, and the second is mapped back from strip to surface
        // parameters. Strip 0 is cut in u only, so v spans the whole range; strip 1 is the
        // reverse. With adLo 0.2, adHi 1 and s 0.5, u becomes 0.6.
        double adUV[4] = {ku[iu], kv[iv], 0.0, 0.0};
        if (k == 0) {
            adUV[2] = adLo[0] + (adHi[0] - adLo[0]) * s;
            adUV[3] = vs + (ve - vs) * t;
        } else {
            adUV[2] = us + (ue - us) * s;
            adUV[3] = adLo[1] + (adHi[1] - adLo[1]) * t;
        }
        int bConfirmed = 0;
        // Closeness alone is not accepted. The pair must also pass this test on the whole surface
        // before it is reported.
        if (gr_ArePoints4SelfIntersection(pzCtx, adTol, dDist, pzSurface, adUV, &bConfirmed) != 0) {
            gr_ErrorClear(acName, 42, "gr_ArePoints4SelfIntersection", kFile, __LINE__);
            if (pnFailed != nullptr)
                ++*pnFailed;
            continue;
        }
        if (bConfirmed) {
            *piFound = 1;
            for (int c = 0; c < 4; ++c)
                adPlace[c] = adUV[c];
        }
    }
    return 0;
}

} // namespace

// Tries the four corners in turn and stops at the first hit. adPlace is written only with a hit,
// and then must not be null.
int st_CheckReversedNormalVectorAtCorner(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                                         NF_SURFACE* pzSurface, int* piFound, double* adPlace, int* pnFailed)
{
    static const char* const acName = "st_CheckReversedNormalVectorAtCorner";
    *piFound = 0;
    int pu = 0, pv = 0;
    if (gr_CheckNbfPole(adTol, pzSurface, &pu, &pv) != 0) {
        gr_ErrorPush(acName, 11, "gr_CheckNbfPole", kFile, __LINE__);
        return 11;
    }
    // The flag holds 1 for a pole at the start, 2 for one at the end and 3 for both. The start
    // therefore matches 1 or 3, and the end matches 2 or 3.
    const auto PoleAt = [](int iFlag, int iEnd) { return iEnd == 0 ? (iFlag == 1 || iFlag == 3) : iFlag >= 2; };
    for (int iu = 0; iu < 2; ++iu)
        for (int iv = 0; iv < 2; ++iv) {
            // At a pole a whole edge shrinks to one point, so the corner has no dependable normal
            // to compare the others with.
            if (PoleAt(pu, iu) || PoleAt(pv, iv))
                continue;
            if (st_CheckReversedNormalVectorAtOneCorner(pzCtx, adTol, dDist, pzSurface, iu, iv, piFound, adPlace,
                                                        pnFailed) != 0) {
                // One failing corner ends the stage with the remaining corners untested. The
                // caller clears this error and adds it to its count.
                gr_ErrorPush(acName, 12, "st_CheckReversedNormalVectorAtOneCorner", kFile, __LINE__);
                return 12;
            }
            if (*piFound)
                return 0;
        }
    return 0;
}

} // namespace gr_selfint
