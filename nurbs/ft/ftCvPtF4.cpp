/*
 * Turns a missing tolerance pair into an error, and otherwise builds a full tolerance set on the
 * stack and leaves the curve and its output to ftCvPtF6Blend.
 */
#include "nurbs/ft/ftCvPtF4.h"

#include "nurbs/analysis/ftCvPtF6.h"
#include "nurbs/zb/zb_internal.h"

extern "C" int ftCvPtF4(const NW_CURVE* pzCurve, int iEnd, const double adPoint[3], int iTrim,
                        const double adPair[2], NW_CURVE** ppzOut)
{
    if (adPair == nullptr) {
        if (ppzOut != nullptr)
            *ppzOut = nullptr;
        return zb::Fail("ftCvPtF6", 2, "No input NURBS curve ??");
    }
    const ZB_TOL zTol = {adPair[0], adPair[1], 2.0 * adPair[0]};
    return ftCvPtF6Blend(pzCurve, iEnd, adPoint, iTrim, &zTol, ppzOut);
}
