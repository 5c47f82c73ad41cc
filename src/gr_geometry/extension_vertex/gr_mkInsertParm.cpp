/*
 * Shifts the values greater than t up one place from the back, then stores t in the gap.
 */
#include "gr_geometry/extension_vertex/gr_mkInsertParm.h"

void gr_mkInsertParm(int n, double t, double* adParam)
{
    if (adParam == nullptr || n < 0)
        return;
    int i = n;
    for (; i > 0 && adParam[i - 1] > t; --i)
        adParam[i] = adParam[i - 1];
    adParam[i] = t;
}
