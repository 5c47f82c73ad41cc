/*
 * Refuses every call with a log record; tolerances, vertex and option are not read.
 */
#include "vuq_heal/primitives/hl_FitEdgeTermsToVertex.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_FitEdgeTermsToVertex(const double adTol[3], AX_ELEMENT* pzVertex, int iOption)
{
    (void)adTol;
    (void)pzVertex;
    (void)iOption;
    return AX_NOT_AVAILABLE("hl_FitEdgeTermsToVertex");
}
