/*
 * Projects a point onto a plane through ts_PntProjPln and turns a nonzero return into code 1.
 */
#include "vuq_env/environment/ax_ProjectPointOnPlane.h"

#include "ts_utility/ts_angle.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_ProjectPointOnPlane(const double adPoint[3], const double adPlanePoint[3], const double adNormal[3],
                           double* adFoot, double* pdHeight)
{
    // The local copy lets adFoot be null and leaves it untouched on failure.
    double adF[3];
    if (ts_PntProjPln(adPoint, adPlanePoint, adNormal, adF, pdHeight) != 0)
        return ax_Fail("ax_ProjectPointOnPlane", 1, "NULL pointer");
    if (adFoot != nullptr)
        for (int k = 0; k < 3; ++k)
            adFoot[k] = adF[k];
    return 0;
}
