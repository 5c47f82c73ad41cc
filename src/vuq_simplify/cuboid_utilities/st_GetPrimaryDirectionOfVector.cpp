/*
 * Finds the dominant axis with two strict comparisons: (1, -3, 2) gives 1, the zero vector gives
 * 0.
 */
#include "vuq_simplify/cuboid_utilities/st_GetPrimaryDirectionOfVector.h"

#include <cmath>

int st_GetPrimaryDirectionOfVector(const double adVector[3])
{
    int e = std::fabs(adVector[1]) > std::fabs(adVector[0]) ? 1 : 0;
    if (std::fabs(adVector[2]) > std::fabs(adVector[e]))
        e = 2;
    return e;
}
