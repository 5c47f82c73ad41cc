/*
 * Projects a point in up to three steps: a start (u, v), given or found by ax_stptos, a local
 * projection from it, and a recovery when the distance exceeds dLimit. Results stay in locals
 * until the steps are done, so a failure leaves the caller's outputs unwritten.
 */
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"

#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int gm_ProjectPntOntoSrf(const double /*adTol*/[3], double dLimit, const NF_SURFACE* pzSurface,
                         const double adPoint[3], const double adStartUv[2], double adFoot[3], double adUv[2],
                         double* pdDist, int* piStatus)
{
    static const char* const acName = "gm_ProjectPntOntoSrf";
    double u = 0.0, v = 0.0;
    if (adStartUv != nullptr) {
        u = adStartUv[0];
        v = adStartUv[1];
    } else if (const int iRc = ax_stptos(pzSurface, adPoint, nullptr, &u, &v, nullptr)) {
        ax_Fail(acName, iRc, "ax_stptos");
        return 1;
    }
    double adF[3] = {0.0, 0.0, 0.0}, u1 = u, v1 = v, d = 0.0;
    int iStatus = 0;
    if (const int iRc = gm_SfPrp1(pzSurface, adPoint, u, v, adF, &u1, &v1, &d, &iStatus)) {
        ax_Fail(acName, iRc, "gm_SfPrp1");
        return 11;
    }
    // With dLimit 0.01 a distance of 0.01 is kept, while 0.02 goes to the recovery.
    if (d > dLimit) {
        // The local answer may have jumped; the recovery looks from the start.
        int bRecovered = 0;
        double adF2[3], u2 = 0.0, v2 = 0.0, d2 = 0.0;
        int iStatus2 = 0;
        if (const int iRc = gm_RecoverPntSrfChk(pzSurface, adPoint, u, v, d, &bRecovered, adF2, &u2, &v2, &d2,
                                                &iStatus2)) {
            ax_Fail(acName, iRc, "gm_RecoverPntSrfChk");
            return 21;
        }
        // Without a recovery the local answer stands and the return is still 0, so a caller that
        // needs the limit kept must compare *pdDist itself. Otherwise foot, parameters, distance
        // and status change together, to describe one projection.
        if (bRecovered) {
            std::copy(adF2, adF2 + 3, adF);
            u1 = u2;
            v1 = v2;
            d = d2;
            iStatus = iStatus2;
        }
    }
    if (adFoot != nullptr)
        std::copy(adF, adF + 3, adFoot);
    if (adUv != nullptr) {
        adUv[0] = u1;
        adUv[1] = v1;
    }
    if (pdDist != nullptr)
        *pdDist = d;
    if (piStatus != nullptr)
        *piStatus = iStatus;
    return 0;
}
