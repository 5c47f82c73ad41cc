#include "nurbs/it/hxLinBoxClpInf.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

extern "C" {

int hxLinBoxClp(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double s0,
                double* pdEntry, double adEntry[3], double* pdExit, double adExit[3])
{
    if (adBox == nullptr || adPnt == nullptr || adDir == nullptr)
        return 0;
    double e[3];
    if (hxVecUnt(dTol, adDir, e) != 0)
        return 0;
    double smin = s0, smax = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3; ++i) {
        const double lo = adBox[i], hi = adBox[3 + i];
        if (std::fabs(e[i]) < dTol) {
            if (adPnt[i] < lo || adPnt[i] > hi)
                return 0;
            continue;
        }
        double s1 = (lo - adPnt[i]) / e[i], s2 = (hi - adPnt[i]) / e[i];
        if (s1 > s2)
            std::swap(s1, s2);
        smin = std::max(smin, s1);
        smax = std::min(smax, s2);
        if (smin > smax)
            return 0;
    }
    if (pdEntry != nullptr)
        *pdEntry = smin;
    if (pdExit != nullptr)
        *pdExit = smax;
    for (int i = 0; i < 3; ++i) {
        if (adEntry != nullptr)
            adEntry[i] = adPnt[i] + smin * e[i];
        if (adExit != nullptr)
            adExit[i] = adPnt[i] + smax * e[i];
    }
    return 1;
}

int hxLinBoxClpInf(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double* pdEntry,
                   double adEntry[3], double* pdExit, double adExit[3])
{
    return hxLinBoxClp(dTol, adBox, adPnt, adDir, -std::numeric_limits<double>::infinity(), pdEntry, adEntry, pdExit,
                       adExit);
}

} // extern "C"
