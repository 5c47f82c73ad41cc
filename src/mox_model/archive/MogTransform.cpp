#include "mox_model/archive/MogTransform.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace mox {

namespace {

void st_WarnTooSmallWeight()
{
    // A warning: the point is still written, so the stack is printed and emptied.
    KxuErrorLog::ErrorClear("MogTransformCoord", 0, "Too small weight", __FILE__, __LINE__);
}

} // namespace

void MogTransformCoord(double dZeroTol, const double* adXform, const double* adOldCoord, double* adNewCoord)
{
    KXU_GUARD("MogTransformCoord", [&] {
        KXU_ASSERT(adXform != NULL);
        KXU_ASSERT(adOldCoord != NULL);
        KXU_ASSERT(adNewCoord != NULL);
        const double adPoint[4] = {adOldCoord[0], adOldCoord[1], adOldCoord[2], 1.0};
        double adH[4] = {0.0, 0.0, 0.0, 0.0};
        KXU_ASSERT(hxMtxPrd(4, 4, 1, adXform, adPoint, adH) == 0);
        double dDivisor = std::fabs(adH[3]);
        if (dZeroTol > dDivisor) {
            // Only a degenerate weight is replaced: the divisor becomes the
            // tolerance, or the tolerance times a coordinate when larger, so
            // that the point stays finite. A weight at or above the tolerance
            // is divided by as it is; bounding such points by their
            // coordinates would pull every point beyond 1 / tolerance in.
            st_WarnTooSmallWeight();
            dDivisor = dZeroTol;
            for (int k = 0; k < 3; ++k) {
                if (std::fabs(adH[k]) * dZeroTol > dDivisor) {
                    st_WarnTooSmallWeight();
                    dDivisor = std::fabs(adH[k]) * dZeroTol;
                }
            }
        }
        // With a zero tolerance and a zero weight nothing bounds the divisor;
        // the point would turn into infinities or NaN.
        KXU_ASSERT(dDivisor > 0.0);
        const double dSignedDivisor = adH[3] < 0.0 ? -dDivisor : dDivisor;
        for (int k = 0; k < 3; ++k) {
            adNewCoord[k] = adH[k] / dSignedDivisor;
        }
    });
}

double MogTransformDirection(double dZeroTol, const double* adXform, const double* adOldDir, double* adNewDir)
{
    return KXU_GUARD("MogTransformDirection", [&]() -> double {
        KXU_ASSERT(adXform != NULL);
        KXU_ASSERT(adOldDir != NULL);
        KXU_ASSERT(adNewDir != NULL);
        const double adDir[4] = {adOldDir[0], adOldDir[1], adOldDir[2], 0.0};
        double adH[4] = {0.0, 0.0, 0.0, 0.0};
        KXU_ASSERT(hxMtxPrd(4, 4, 1, adXform, adDir, adH) == 0);
        const double dLength = hxVecNrm(dZeroTol, adH, adNewDir);
        if (dZeroTol > dLength) {
            KXU_THROW("direction becomes 0-length");
        }
        return dLength;
    });
}

} // namespace mox
