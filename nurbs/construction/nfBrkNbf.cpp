/*
 * Hands a surface split on to nfBrkNb2 and returns its code, checking nothing itself.
 */
#include "nurbs/construction/nfBrkNbf.h"

#include "nurbs/nf/nf_split.h"

extern "C" int nfBrkNbf(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
                        NF_SURFACE** ppzSecond)
{
    return nfBrkNb2(pzTol, iDir, t, pzSurface, ppzFirst, ppzSecond);
}
