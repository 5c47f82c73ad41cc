/*
 * Passes its arguments unchanged to gr_itCCbisrach, which does the search, and returns that
 * routine's code.
 */
#include "vuq_geometry/interface/query/curve/gm_itCCbisrach.h"

#include "gr_geometry/routines/intersection/gr_itCCbisrach.h"

int gm_itCCbisrach(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, double tA, double tB,
                   CurveBisectionResult* pzResult)
{
    return gr_itCCbisrach(adTol, pzA, pzB, tA, tB, pzResult);
}
