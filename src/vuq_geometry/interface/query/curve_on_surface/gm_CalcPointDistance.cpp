/*
 * Straight-line distance between two points in space; a null pointer gives 0, the same as
 * coincident points.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"

#include <cmath>

double gm_CalcPointDistance(const double adA[3], const double adB[3])
{
    if (adA == nullptr || adB == nullptr)
        return 0.0;
    const double dx = adA[0] - adB[0], dy = adA[1] - adB[1], dz = adA[2] - adB[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
