/*
 * Accumulates the coordinates in a local sum and writes adOut only after the last read, so adOut
 * may overlap adPnts.
 */
#include "vecmath/hxPntAvg.h"

extern "C" int hxPntAvg(int n, const double* adPnts, double adOut[3])
{
    if (n <= 0 || adPnts == nullptr || adOut == nullptr)
        return 1;
    double s[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            s[k] += adPnts[3 * i + k];
    const double f = 1.0 / n;
    for (int k = 0; k < 3; ++k)
        adOut[k] = s[k] * f;
    return 0;
}
