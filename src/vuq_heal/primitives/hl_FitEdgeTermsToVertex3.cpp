/*
 * A placeholder entry whose ten arguments are all ignored, so no option value can alter the
 * outcome: the vertex stays untouched and the caller gets the refusal.
 */
#include "vuq_heal/primitives/hl_FitEdgeTermsToVertex3.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_FitEdgeTermsToVertex3(const double adTol[3], AX_ELEMENT* pzVertex, int iArg3, int iArg4, int iArg5,
                             int iArg6, int iArg7, int iArg8, int iArg9, int iArg10)
{
    (void)adTol;
    (void)pzVertex;
    (void)iArg3, (void)iArg4, (void)iArg5, (void)iArg6, (void)iArg7, (void)iArg8, (void)iArg9, (void)iArg10;
    return AX_NOT_AVAILABLE("hl_FitEdgeTermsToVertex3");
}
