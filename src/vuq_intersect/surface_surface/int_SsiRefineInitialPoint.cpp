/*
 * Retries mcItePnt2 on copies of the caller's data with a growing third tolerance, and writes adUv
 * and adOut together, only on success.
 */
#include "vuq_intersect/surface_surface/int_SsiRefineInitialPoint.h"

#include "vuq_geometry/check/point_iteration/mcItePnt.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>

int int_SsiRefineInitialPoint(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurfA,
                              NF_SURFACE* pzSurfB, double adUv[4], double dStepLimit, double dDistBound,
                              double adOut[3])
{
    if (adTol == nullptr || adPoint == nullptr || pzSurfA == nullptr || pzSurfB == nullptr || adUv == nullptr ||
        adOut == nullptr)
        return 1;
    double adWorkTol[3] = {adTol[0], adTol[1], adTol[2]};
    for (;;) {
        // Each try starts again from the caller's parameters, not from where a failed one ended.
        double adWorkUv[4] = {adUv[0], adUv[1], adUv[2], adUv[3]};
        double adFound[3];
        if (mcItePnt2(adWorkTol, adPoint, pzSurfA, pzSurfB, dDistBound, 0, adWorkUv, adFound, nullptr, nullptr) == 0) {
            std::copy(adWorkUv, adWorkUv + 4, adUv);
            std::copy(adFound, adFound + 3, adOut);
            return 0;
        }
        erClear();
        // A tolerance that does not grow would never end the retries.
        if (!(adWorkTol[2] > 0.0) || 2.0 * adWorkTol[2] > dStepLimit)
            return 1;
        // From 1e-4 with a dStepLimit of 0.01 the tries run up to 0.0064, seven in all; 0.0128 is
        // too large.
        adWorkTol[2] *= 2.0;
    }
}
