/*
 * Always refuses: the one call ignores its arguments, reads and changes nothing, and returns the
 * not-available code.
 */
#include "vuq_heal/primitives/hl_FitEdgeTermsToVertex2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_FitEdgeTermsToVertex2(const double adTol[3], AX_ELEMENT* pzVertex, int iOption, int bUseUv3d)
{
    (void)adTol;
    (void)pzVertex;
    (void)iOption;
    (void)bUseUv3d;
    return AX_NOT_AVAILABLE("hl_FitEdgeTermsToVertex2");
}
