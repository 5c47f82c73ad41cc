#include "nurbs/analysis/nwBrkNb3.h"

#include "nurbs/nw/nw_split.h"

extern "C" int nwBrkNb3(const ZB_TOL* pzTol, double t, const NW_CURVE* pzCurve, NW_CURVE** ppzFirst,
                        NW_CURVE** ppzSecond)
{
    return nwBrkNb2(pzTol, t, pzCurve, ppzFirst, ppzSecond);
}
