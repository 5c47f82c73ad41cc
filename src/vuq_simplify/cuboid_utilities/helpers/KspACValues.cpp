// Primary axis of a vector and signed values.
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include <cmath>

int st_GetPrimaryDirectionOfVector(const double adVec[3])
{
    if (adVec == nullptr)
        return 0;
    // Strict comparisons let a tie go to the lower axis: (2, -2, 1) gives 0.
    int i = std::fabs(adVec[1]) > std::fabs(adVec[0]) ? 1 : 0;
    if (std::fabs(adVec[2]) > std::fabs(adVec[i]))
        i = 2;
    return i;
}

// The sign of dValue is dropped: direction 0 with 3 or -3 gives -3.
double GetSignedValueByDirection(int eDirection, double dValue)
{
    return eDirection == 1 ? std::fabs(dValue) : -std::fabs(dValue);
}
