#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFaceSamples.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include <cmath>

int st_CreateClassifiedSamplePointsOnSFace(AX_ELEMENT*, vuq::ST_PLANE_CALC_DATA*, std::vector<vuq::ST_DIV_DATA>*,
                                           bool*, bool)
{
    return AX_NOT_AVAILABLE("st_CreateClassifiedSamplePointsOnSFace");
}

int st_GenerateSampleUVOnFace(const double*, AX_ELEMENT*, int*, double (**)[2])
{
    return AX_NOT_AVAILABLE("st_GenerateSampleUVOnFace");
}

int st_GetWeekestDirectionOfVector(const double adVec[3])
{
    return KXU_GUARD_RC("st_GetWeekestDirectionOfVector", 0, [&] {
        const double a = std::fabs(adVec[0]);
        const double b = std::fabs(adVec[1]);
        const double c = std::fabs(adVec[2]);
        int e = a > b ? 1 : 0;
        const double dLow = e == 1 ? b : a;
        if (dLow > c)
            e = 2;
        return e;
    });
}
