/*
 * Looks for a common point of two NURBS surfaces by projecting back and forth: the foot on one
 * surface is the point projected onto the other. An st_Side per surface carries the foot, its
 * parameters, the distance and the cached projection data from step to step. The main loop ends
 * when both distances fall below the fitting tolerance; slow or stalled progress is met with a
 * tangent-plane step, an extrapolation or a kick of the second surface's parameter. A separate
 * entry does a single round and can carry a foot across the seam of a closed surface.
 */
#include "vuq_geometry/check/point_iteration/mcItePnt.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_geometry/check/gm_IntPlnPln.h"
#include "vuq_geometry/check/routine_entry/gm_GetOutGoingVector.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MC_ITE_MAX_PASSES = 100;
constexpr int MC_ITE_TANGENT_PASSES = 5;
// 18 degrees: successive corrections turning by less than this count as keeping one direction.
constexpr double MC_ITE_TANGENT_ANGLE = 0.3141592653589793;  // pi / 10
// Bounds the extrapolation factor on both sides, so a nearly vanishing divisor cannot throw the
// point far off.
constexpr double MC_ITE_MAX_FACTOR = 10.0;

// One surface of the iteration: its current foot, (u, v) and distance, and
// the projection data kept for the next projection onto it.
struct st_Side {
    // Borrowed from the caller; nothing here frees it.
    NF_SURFACE* pz = nullptr;
    GM_SFPRP_REFERENCE zCache;
    // Says whether zCache may be used as a start. It becomes 1 after a successful projection and
    // has to go back to 0 when u or v is set by a jump, because the cache then belongs to another
    // place.
    int bWarm = 0;
    // Until the first successful Project only u and v mean anything, as the start values; d and
    // adF are just zero.
    double u = 0.0, v = 0.0, d = 0.0;
    double adF[3] = {0.0, 0.0, 0.0};
    int iStatus = 0;

    st_Side(NF_SURFACE* p, double u0, double v0) : pz(p), u(u0), v(v0) {}

    // Projects P from the current (u, v); on success the foot replaces the
    // current state. The projection's code.
    int Project(const double P[3])
    {
        // The results go to locals first, so a failed projection leaves the foot, parameters and
        // distance intact. zCache is passed directly as input and output and does not have this
        // protection.
        double adFoot[3], uN = u, vN = v, dN = 0.0;
        int iSide = 0;
        const int iRc = gm_SfPrp1_2(pz, P, u, v, bWarm, &zCache, adFoot, &uN, &vN, &dN, &iSide, nullptr, &zCache);
        if (iRc != 0)
            return iRc;
        std::copy(adFoot, adFoot + 3, adF);
        u = uN;
        v = vN;
        d = dN;
        iStatus = iSide;
        bWarm = 1;
        return 0;
    }
};

void st_PreparePolynomial(const char* acName, NF_SURFACE* pz)
{
    // A failure is only a warning: the callers get no code and go on to project.
    if (ac_PrepareNbfPolynomial(pz) != 0)
        ax_Warn(acName, 1, "ac_PrepareNbfPolynomial");
}

void st_Midpoint(const double* a, const double* b, double* m)
{
    for (int c = 0; c < 3; ++c)
        m[c] = 0.5 * (a[c] + b[c]);
}

// A step to the line where the two tangent planes meet. Accepted only when
// both distances drop; otherwise nothing changes. 0, or 99 on an exception.
int st_CalcIntersectionPointByTangentPlane(const double adTol[3], st_Side& s1, st_Side& s2, double d1, double d2,
                                           double L)
{
    const char* const acName = "st_CalcIntersectionPointByTangentPlane";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const double und = adTol[1];
        double adP1[3], adN1[3], adP2[3], adN2[3];
        const double adUv1[2] = {s1.u, s1.v}, adUv2[2] = {s2.u, s2.v};
        // Point and normal at the current parameters define the tangent plane of each surface. If
        // either evaluation fails, the step is dropped with 0 and the plain alternation carries
        // on; only positive codes are worth a warning.
        int iRc = gm_GetVectorsOnSrf2(adTol, s1.pz, adUv1, 1, adP1, nullptr, nullptr, adN1);
        if (iRc == 0)
            iRc = gm_GetVectorsOnSrf2(adTol, s2.pz, adUv2, 1, adP2, nullptr, nullptr, adN2);
        if (iRc != 0) {
            if (iRc > 0)
                ax_Warn(acName, iRc, "gm_GetVectorsOnSrf2");
            return 0;
        }
        double adX[3];
        iRc = gm_IntPlnPln(adTol, adP1, adN1, adP2, adN2, adX, nullptr);
        // A negative answer is treated as an ordinary outcome: the error stack is cleared so that
        // nothing is left there, and the step is skipped.
        if (iRc < 0) {
            erClear();
            return 0;
        }
        if (iRc > 0) {
            ax_Warn(acName, iRc, "gm_IntPlnPln");
            return 0;
        }
        // A distant target is drawn back to length L on the ray from adP2. With adP2 at the
        // origin, adX at (50, 0, 0) and L = 1 it becomes (1, 0, 0). The length test avoids using a
        // direction when adX and adP2 coincide.
        if (hx::Dist(adX, adP1) > L) {
            const double adD[3] = {adX[0] - adP2[0], adX[1] - adP2[1], adX[2] - adP2[2]};
            double adU[3];
            if (hxVecNrm(und, adD, adU) > und)
                for (int c = 0; c < 3; ++c)
                    adX[c] = adP2[c] + L * adU[c];
        }
        // Trial states: the iteration's own caches are shared, its feet only
        // replaced on acceptance.
        double adY[3] = {adX[0], adX[1], adX[2]};
        double u1 = s1.u, v1 = s1.v, u2 = s2.u, v2 = s2.v;
        // A short alternation of its own: adY goes to surface 1, that foot to surface 2, and the
        // second foot becomes the next adY.
        for (int k = 0; k < MC_ITE_TANGENT_PASSES; ++k) {
            double adG1[3], adG2[3], e1 = 0.0, e2 = 0.0, uN1 = u1, vN1 = v1, uN2 = u2, vN2 = v2;
            iRc = gm_SfPrp1_2(s1.pz, adY, u1, v1, s1.bWarm, &s1.zCache, adG1, &uN1, &vN1, &e1, nullptr, nullptr,
                              &s1.zCache);
            if (iRc == 0) {
                // Set even if the trial is later rejected, because the shared cache has been
                // filled by then.
                s1.bWarm = 1;
                iRc = gm_SfPrp1_2(s2.pz, adG1, u2, v2, s2.bWarm, &s2.zCache, adG2, &uN2, &vN2, &e2, nullptr,
                                  nullptr, &s2.zCache);
            }
            if (iRc != 0) {
                ax_Warn(acName, iRc, "gm_SfPrp1_2");
                return 0;
            }
            s2.bWarm = 1;
            u1 = uN1;
            v1 = vN1;
            u2 = uN2;
            v2 = vN2;
            // With d1 = d2 = 0.02, trial distances 0.001 and 0.0005 are taken, but 0.001 and 0.03
            // are not: one closer foot does not pay for a farther one.
            if (e1 < d1 && e2 < d2) {
                std::copy(adG1, adG1 + 3, s1.adF);
                std::copy(adG2, adG2 + 3, s2.adF);
                s1.u = u1;
                s1.v = v1;
                s2.u = u2;
                s2.v = v2;
                return 0;
            }
            std::copy(adG2, adG2 + 3, adY);
        }
        // Five passes without improvement also give 0, so the caller cannot tell from the code
        // whether the step was taken; it sees that from the feet.
        return 0;
    });
}

// The feet face each other across a gap between two curved surfaces: the
// second surface's parameter is kicked by a tenth of its range, away from
// where the call started, and the pair projected anew. *pbMoved 1 when
// that happened. 0; 11 the surface type, 21 the evaluation, 22 and 23 the
// projections.
int st_IsLocalMinimum(const double adTol[3], st_Side& s1, st_Side& s2, const double adUvEntry[4], int* pbMoved)
{
    const char* const acName = "st_IsLocalMinimum";
    *pbMoved = 0;
    const double und = adTol[1];
    double adN[2][3], dK2u = 0.0;
    st_Side* apz[2] = {&s1, &s2};
    for (int k = 0; k < 2; ++k) {
        int iType = 0;
        if (ac_GetNbfType(apz[k]->pz, &iType) != 0)
            return ax_Fail(acName, 11, "ac_GetNbfType");
        // One plane is enough to rule out the kick. *pbMoved stays 0, and the caller then gives up
        // on the stall.
        if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE)
            return 0;
        // The direction (1, 0) in parameter space asks for the curvature along u. Both normals are
        // kept, but only the second surface's curvature, since that is the surface to be kicked.
        const double adUv[2] = {apz[k]->u, apz[k]->v}, adDir[3] = {1.0, 0.0, 0.0};
        double dKn = 0.0;
        const int iRc = gm_CalcNbfCurvature(adTol, apz[k]->pz, adUv, GM_CURV_PARAMETER_DIRECTION, adDir, adN[k],
                                            nullptr, nullptr, nullptr, nullptr, &dKn);
        if (iRc != 0) {
            if (iRc > 0)
                ax_Warn(acName, iRc, "gm_CalcNbfCurvature");
            return 0;
        }
        if (k == 1)
            dK2u = dKn;
    }
    const double adD12[3] = {s2.adF[0] - s1.adF[0], s2.adF[1] - s1.adF[1], s2.adF[2] - s1.adF[2]};
    const double adD21[3] = {-adD12[0], -adD12[1], -adD12[2]};
    // Each normal must not point away from the other foot. Feet at x = 1 and x = 1.01 with normals
    // +x and -x give 0.01 twice and pass; turning one normal round gives -0.01 and no kick.
    if (hx::Dot(adN[0], adD12) < 0.0 || hx::Dot(adN[1], adD21) < 0.0)
        return 0;

    *pbMoved = 1;
    // Curved across u: the kick runs along u, else along v.
    const int iDir = std::fabs(dK2u) > und ? 0 : 1;
    double a = 0.0, b = 0.0;
    if (ac_GetNbfStartParam(s2.pz, iDir, &a) != 0 || ac_GetNbfEndParam(s2.pz, iDir, &b) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfStartParam");
    // A reference into s2, so the assignments below change its u or v directly.
    double& w = iDir == 0 ? s2.u : s2.v;
    // The kick goes away from the entry value unless that would leave the range. On 0 to 1 with w0
    // = 0.5, w = 0.5 becomes 0.4, while w = 0.95 would reach 1.05 and so turns back to 0.85.
    const double w0 = adUvEntry[2 + iDir], dStep = 0.1 * (b - a);
    if (w > w0)
        w = w + dStep > b ? w - dStep : w + dStep;
    else
        w = w - dStep < a ? w + dStep : w - dStep;
    s2.bWarm = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The foot must be evaluated at the kicked parameter before surface 1 is projected from it;
    // the old foot would lead straight back to the stall.
    if (nfGtPtVc(&zTol, 0, s2.u, s2.v, s2.pz, s2.adF, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "nfGtPtVc");
    if (s1.Project(s2.adF) != 0)
        return ax_Fail(acName, 22, "gm_SfPrp1_2");
    if (s2.Project(s1.adF) != 0)
        return ax_Fail(acName, 23, "gm_SfPrp1_2");
    return 0;
}

// A foot on the seam of a closed surface goes to the far side of the seam
// when adDir leaves the surface there. 0; 1 tolerances, 2 open/closed
// flags, 11 range or the u boundary, 12 its projection, 13 the out-going
// vector, 21 to 23 the same for v.
int st_MovePointAcrossSeam(const double adP[3], const double adDir[3], st_Side& s, int* pbMoved)
{
    *pbMoved = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 1;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], s.pz, &iU, &iV) != 0)
        return 2;
    // Without a closed direction there is no seam, and the foot stays where it is.
    if (iU != 1 && iV != 1)
        return 0;
    double adRange[4];
    if (gm_GetSurfParamRange(s.pz, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return 11;
    for (int iDir = 0; iDir < 2; ++iDir) {
        if ((iDir == 0 ? iU : iV) != 1)
            continue;
        // Makes the codes 11 to 13 for u and 21 to 23 for v.
        const int iBase = 10 * (iDir + 1);
        NW_CURVE* pzBnd = nullptr;
        int bDegenerate = 0;
        // One boundary curve is enough, as both ends of a closed direction run along the same
        // seam.
        if (ac_GetNbfBndCrv(s.pz, iDir == 0 ? 1 : 3, &pzBnd, &bDegenerate) != 0)
            return iBase + 1;
        if (bDegenerate)
            continue;
        double t = 0.0, e = 0.0, adG[3];
        // The seam of one direction is run through by the other parameter, so that one is the
        // start value and t replaces it on a move. adP itself is tested, and at a distance of the
        // fitting tolerance or more it is not on the seam.
        if (ax_cvprp1(adTol, adTol[2], pzBnd, adP, iDir == 0 ? s.v : s.u, &t, adG, &e) != 0)
            return iBase + 2;
        if (e >= adTol[2])
            continue;
        const double dLo = adRange[2 * iDir], dHi = adRange[2 * iDir + 1];
        const double w = iDir == 0 ? s.u : s.v;
        // The nearer end decides which side is asked for its out-going vector. On 0 to 1, u = 0.02
        // is the low end, side 3, and a move sets u to 1.
        const bool bLow = w < 0.5 * (dLo + dHi);
        // Out-going sides: 1 v start, 2 v end, 3 u start, 4 u end.
        const int iSide = iDir == 0 ? (bLow ? 3 : 4) : (bLow ? 1 : 2);
        double adOut[3];
        if (gm_GetOutGoingVector(adTol, s.pz, iSide, t, adOut, nullptr) != 0)
            return iBase + 3;
        // A direction along the seam or into the surface gives zero or less and keeps the foot.
        // After a move in u, the v round already works with the new u.
        if (hx::Dot(adDir, adOut) > 0.0) {
            *pbMoved = 1;
            std::copy(adG, adG + 3, s.adF);
            if (iDir == 0) {
                s.u = bLow ? dHi : dLo;
                s.v = t;
            } else {
                s.u = t;
                s.v = bLow ? dHi : dLo;
            }
        }
    }
    return 0;
}

} // namespace

int mcItePnt2(const double adTol[3], const double adP0[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
              double dModLimit, int bTangentPlaneStep, double adUv[4], double adPoint[3], double adDev[2],
              int* piLimit)
{
    const char* const acName = "mcItePnt2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Cleared ahead of the input check, so the caller can read it even when the input is
        // refused.
        if (piLimit != nullptr)
            *piLimit = 0;
        if (adTol == nullptr || adP0 == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adUv == nullptr ||
            adPoint == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        const double und = adTol[1], fit = adTol[2];
        double L = dModLimit;
        // With fit = 0.001 and dModLimit = -1 the model's limit is used if it can be read and is
        // positive; otherwise L = min(0.1, 1) = 0.1.
        if (L < fit) {
            double dLim = 0.0;
            if (ax_GetLimitOfMod(&dLim) == 0 && dLim > 0.0) {
                L = dLim;
            } else {
                erClear();
                L = std::min(100.0 * fit, 1.0);
            }
        }
        st_PreparePolynomial(acName, pzSurf1);
        st_PreparePolynomial(acName, pzSurf2);

        // Kept because a kick is directed away from where the call began, not from the latest
        // foot.
        const double adUvEntry[4] = {adUv[0], adUv[1], adUv[2], adUv[3]};
        st_Side s1(pzSurf1, adUv[0], adUv[1]), s2(pzSurf2, adUv[2], adUv[3]);
        // The one place that writes the point, parameters and deviations. Returns that do not pass
        // through it leave the caller's arrays untouched.
        auto finish = [&]() {
            st_Midpoint(s1.adF, s2.adF, adPoint);
            adUv[0] = s1.u;
            adUv[1] = s1.v;
            adUv[2] = s2.u;
            adUv[3] = s2.v;
            if (adDev != nullptr) {
                adDev[0] = s1.d;
                adDev[1] = s2.d;
            }
        };
        if (s1.Project(adP0) != 0)
            return ax_Fail(acName, 11, "gm_SfPrp1_2");
        if (s2.Project(s1.adF) != 0)
            return ax_Fail(acName, 12, "gm_SfPrp1_2");
        // Only the second distance counts here: the first foot already lies on surface 1, so being
        // close to surface 2 makes it a common point. s1.d may still be large, such as 0.3, and is
        // reported as such.
        if (s2.d < fit) {
            finish();
            return 0;
        }

        // 0 goes on, 1 is converged, -1 is a stall with no way out. Running out of passes leaves
        // 0, which ends as a failure like -1.
        int K = 0;
        for (int i = 0; K == 0 && i < MC_ITE_MAX_PASSES; ++i) {
            const double adF2prev[3] = {s2.adF[0], s2.adF[1], s2.adF[2]}, d2prev = s2.d;
            if (s1.Project(s2.adF) != 0)
                return ax_Fail(acName, 21, "gm_SfPrp1_2");
            // adA is the gap before surface 2 is projected again and adB the gap after it. A small
            // angle between them means that the feet creep along in a shallow wedge.
            const double adA[3] = {s1.adF[0] - s2.adF[0], s1.adF[1] - s2.adF[1], s1.adF[2] - s2.adF[2]};
            if (s2.Project(s1.adF) != 0)
                return ax_Fail(acName, 22, "gm_SfPrp1_2");
            const double adB[3] = {s1.adF[0] - s2.adF[0], s1.adF[1] - s2.adF[1], s1.adF[2] - s2.adF[2]};
            // The first two passes are exempt. The distance is measured straight from adP0, so
            // moves that cancel out do not add up against L.
            if (i >= 2 && hx::Dist(s2.adF, adP0) > L) {
                if (piLimit != nullptr)
                    *piLimit = 1;
                return ax_Fail(acName, 1, "Large modification Limit");
            }
            if (s1.d < fit && s2.d < fit) {
                K = 1;
                break;
            }
            if (bTangentPlaneStep && std::fabs(hxVecAng(und, adA, adB)) < MC_ITE_TANGENT_ANGLE) {
                if (const int iRc = st_CalcIntersectionPointByTangentPlane(adTol, s1, s2, s1.d, s2.d, L))
                    ax_Warn(acName, iRc, "st_CalcIntersectionPointByTangentPlane");
            }
            const double s = hx::Dist(adF2prev, s2.adF);
            // Foot 2 has practically stopped. Distances under twice the tolerance are then
            // accepted; otherwise a kick is the last resort, and after one K stays 0 so that the
            // loop goes on from the new place.
            if (s < 0.1 * fit) {
                if (s1.d < 2.0 * fit && s2.d < 2.0 * fit) {
                    K = 1;
                } else {
                    int bMoved = 0;
                    if (const int iRc = st_IsLocalMinimum(adTol, s1, s2, adUvEntry, &bMoved)) {
                        ax_Warn(acName, iRc, "st_IsLocalMinimum");
                        K = -1;
                    } else if (!bMoved) {
                        K = -1;
                    }
                }
            } else if (s < 2.0 * fit) {
                // Creeping: jump ahead along the last move, at most ten
                // moves either way.
                double f = std::fabs(d2prev - s2.d) < und ? MC_ITE_MAX_FACTOR : 0.5 * s2.d / (d2prev - s2.d);
                f = std::max(-MC_ITE_MAX_FACTOR, std::min(MC_ITE_MAX_FACTOR, f));
                double adQ[3];
                for (int c = 0; c < 3; ++c)
                    adQ[c] = s2.adF[c] + f * (s2.adF[c] - adF2prev[c]);
                if (s1.Project(adQ) != 0)
                    return ax_Fail(acName, 31, "gm_SfPrp1_2");
                if (s2.Project(s1.adF) != 0)
                    return ax_Fail(acName, 32, "gm_SfPrp1_2");
                if (s1.d < fit && s2.d < fit)
                    K = 1;
            }
        }
        // Runs for a failed iteration too, so "Not iterate" still hands back the last midpoint and
        // parameters.
        finish();
        if (K == 1)
            return 0;
        return ax_Fail(acName, 1, "Not iterate");
    });
}

int mcItePnt(const double adTol[3], const double adP0[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
             double adUv[4], double adPoint[3])
{
    int bLimit = 0;
    // -1.0 lies below a positive fitting tolerance and so selects the model's limit. bLimit is
    // received and dropped.
    return mcItePnt2(adTol, adP0, pzSurf1, pzSurf2, -1.0, 0, adUv, adPoint, nullptr, &bLimit);
}

int mcItePntFirst(const double adTol[3], const double adP[3], const double adDir[3], NF_SURFACE* pzSurf1,
                  NF_SURFACE* pzSurf2, double adUv[4], double adPoint[3], double adDev[2])
{
    const char* const acName = "mcItePntFirst";
    (void)adTol;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adP == nullptr || pzSurf1 == nullptr || pzSurf2 == nullptr || adUv == nullptr || adPoint == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        st_PreparePolynomial(acName, pzSurf1);
        st_PreparePolynomial(acName, pzSurf2);
        st_Side s1(pzSurf1, adUv[0], adUv[1]), s2(pzSurf2, adUv[2], adUv[3]);
        // A projection code of 2 is returned as 23. Nothing has been written to the caller's
        // arrays at this point.
        if (const int iRc = s1.Project(adP))
            return ax_Fail(acName, 10 * iRc + 3, "gm_SfPrp1_2");
        if (const int iRc = s2.Project(s1.adF))
            return ax_Fail(acName, 10 * iRc + 3, "gm_SfPrp1_2");
        if (adDir != nullptr) {
            st_Side* apz[2] = {&s1, &s2};
            for (int k = 0; k < 2; ++k) {
                int bMoved = 0;
                // Crossing the seam is optional: on failure the error stack is cleared, this
                // surface keeps its projected foot and the other one still gets its turn.
                if (st_MovePointAcrossSeam(adP, adDir, *apz[k], &bMoved) != 0) {
                    erClear();
                    continue;
                }
                if (bMoved) {
                    adUv[2 * k] = apz[k]->u;
                    adUv[2 * k + 1] = apz[k]->v;
                    // The parameter may have jumped from one end of the range to the other, so the
                    // cached projection data no longer fits it.
                    apz[k]->bWarm = 0;
                }
            }
        }
        double adM[3];
        // Has to be formed before the deviations are measured, because Project replaces the feet
        // it is built from.
        st_Midpoint(s1.adF, s2.adF, adM);
        if (adDev != nullptr) {
            if (const int iRc = s1.Project(adM))
                return ax_Fail(acName, 10 * iRc + 3, "gm_SfPrp1_2");
            if (const int iRc = s2.Project(adM))
                return ax_Fail(acName, 10 * iRc + 3, "gm_SfPrp1_2");
            adDev[0] = s1.d;
            adDev[1] = s2.d;
        }
        // Copied last, so a failed deviation projection leaves adPoint unwritten; adUv may already
        // have been changed by a seam move.
        std::copy(adM, adM + 3, adPoint);
        return 0;
    });
}
