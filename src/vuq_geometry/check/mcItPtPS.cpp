/*
 * Finds a point common to a plane and a surface by projecting back and forth between them until
 * both gaps are below the fitting tolerance. Each surface projection starts from the (u, v) of the
 * previous foot, so the caller's adUV steers the first one. The loop gives up when the point runs
 * away, stops moving or uses up its rounds.
 */
#include "vuq_geometry/check/mcItPtPS.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int { MC_ITPTPS_RC_UNSETTLED = 1, MC_ITPTPS_MAX_ROUNDS = 100 };

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A point on the surface, its parameters and its distance from the projected point Q.
struct Foot {
    double adS[3] = {0, 0, 0};
    double u = 0.0, v = 0.0, d = 0.0;
};

} // namespace

int mcItPtPS2(const double adTol[3], double dLimit, const double adStart[3], const NF_PLANE* pzPlane,
              NF_SURFACE* pzSurface, double adUV[2], double adPoint[3])
{
    const char* const acName = "mcItPtPS2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // A null pzPlane is not caught here; it reaches ac_GetPlaneOrigin, and the test expects 10
        // * 1 + 3 = 13 for it.
        if (adTol == nullptr || adStart == nullptr || pzSurface == nullptr || adUV == nullptr || adPoint == nullptr)
            return ax_Fail(acName, MC_ITPTPS_RC_UNSETTLED, "NULL pointer");
        const double dFit = adTol[2];
        // A fitting tolerance of 0.001 gives a limit of 0.1; from 0.01 upwards the cap of 1
        // applies.
        const double L = dLimit > 0.0 ? dLimit : std::min(1.0, 100.0 * dFit);
        double adO[3], adN[3];
        int iRc = ac_GetPlaneOrigin(pzPlane, adO);
        if (iRc != 0)
            return ax_Fail(acName, 10 * iRc + 3, "ac_GetPlaneOrigin");
        iRc = ac_GetPlaneVecN(pzPlane, adN);
        if (iRc != 0)
            return ax_Fail(acName, 10 * iRc + 4, "ac_GetPlaneVecN");
        double adQ[3], dq = 0.0;
        gm_CalPlanePoint(adStart, adO, adN, adQ, nullptr);
        if (ac_PrepareNbfPolynomial(pzSurface) != 0)
            ax_Warn(acName, 1, "ac_PrepareNbfPolynomial");

        Foot z;
        z.u = adUV[0];
        z.v = adUV[1];
        // Projects Q from the current (u, v); a foot farther than dLimit is
        // offered to the recovery, whose answer replaces it when better.
        auto project = [&](double dRecoverAbove) -> int {
            Foot n;
            int iPrp = gm_SfPrp1(pzSurface, adQ, z.u, z.v, n.adS, &n.u, &n.v, &n.d, nullptr);
            if (iPrp != 0)
                return ax_Fail(acName, 10 * iPrp + 2, "gm_SfPrp1");
            if (n.d > dRecoverAbove) {
                Foot r;
                int bRecovered = 0;
                iPrp = gm_RecoverPntSrfChk(pzSurface, adQ, n.u, n.v, n.d, &bRecovered, r.adS, &r.u, &r.v, &r.d,
                                           nullptr);
                if (iPrp != 0)
                    return ax_Fail(acName, 10 * iPrp + 5, "gm_RecoverPntSrfChk");
                if (bRecovered == 1)
                    n = r;
            }
            // z changes only after every call has succeeded, so it holds a complete foot.
            z = n;
            return 0;
        };
        iRc = project(10.0 * dFit);
        if (iRc != 0)
            return iRc;
        // F is the largest distance so far, but at least 10 * dFit, so later rounds try the
        // recovery only for a foot worse than all before. g is the distance of the previous round.
        double F = std::max(z.d, 10.0 * dFit), g = z.d;
        double adPrev[3] = {z.adS[0], z.adS[1], z.adS[2]};
        for (int i = 0; i < MC_ITPTPS_MAX_ROUNDS;) {
            gm_CalPlanePoint(z.adS, adO, adN, adQ, &dq);
            iRc = project(F);
            if (iRc != 0)
                return iRc;
            const double h = z.d, dMoved = st_Dist(z.adS, adPrev);
            // The first two rounds are exempt. After them, being far from the start is not enough:
            // the foot must also have moved by more than half the previous gap.
            if (i > 1 && st_Dist(z.adS, adStart) > L && dMoved > 0.5 * g)
                return ax_Fail(acName, MC_ITPTPS_RC_UNSETTLED, "diverging");
            // This test precedes the stall test, because a start already on the common line hardly
            // moves and must still succeed.
            if (h < dFit && dq < dFit) {
                std::copy(adQ, adQ + 3, adPoint);
                adUV[0] = z.u;
                adUV[1] = z.v;
                return 0;
            }
            // The feet have settled while a gap remains, so further rounds would bring nothing.
            if (dMoved < 0.01 * dFit)
                return ax_Fail(acName, MC_ITPTPS_RC_UNSETTLED, "stalled");
            std::copy(z.adS, z.adS + 3, adPrev);
            ++i;
            g = h;
            F = std::max(F, h);
        }
        return ax_Fail(acName, MC_ITPTPS_RC_UNSETTLED, "not converged");
    });
}

int mcItPtPS(const double adTol[3], const double adStart[3], const NF_PLANE* pzPlane, NF_SURFACE* pzSurface,
             double adUV[2], double adPoint[3])
{
    return mcItPtPS2(adTol, -1.0, adStart, pzPlane, pzSurface, adUV, adPoint);
}
