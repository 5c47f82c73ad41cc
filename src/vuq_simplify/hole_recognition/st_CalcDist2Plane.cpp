#include "vuq_simplify/hole_recognition/st_CalcDist2Plane.h"

#include <cmath>

double st_CalcDist2Plane(const double adPoint[3], const double adPlanePoint[3], const double* adNormal)
{
    if (adNormal == nullptr)
        return 0;
    double dDot = 0, dLen2 = 0;
    for (int k = 0; k < 3; ++k) {
        dDot += (adPoint[k] - adPlanePoint[k]) * adNormal[k];
        dLen2 += adNormal[k] * adNormal[k];
    }
    // A zero normal gives no plane; dividing by it would make a NaN that
    // every comparison takes for "near".
    if (!(dLen2 > 0))
        return 0;
    return dDot / std::sqrt(dLen2);
}
