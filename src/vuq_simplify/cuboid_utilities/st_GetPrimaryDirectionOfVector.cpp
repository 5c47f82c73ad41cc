#include "vuq_simplify/cuboid_utilities/st_GetPrimaryDirectionOfVector.h"

#include <cmath>

int st_GetPrimaryDirectionOfVector(const double adVec[3])
{
    int eAxis = std::fabs(adVec[1]) > std::fabs(adVec[0]) ? 1 : 0;
    if (std::fabs(adVec[2]) > std::fabs(adVec[eAxis]))
        eAxis = 2;
    return eAxis;
}
