/*
 * Forwards to hl_FitEdgeTermsToVertex2 with bShortUv fixed at 0 and returns its code unchanged.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"

#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex2.h"

int hl_FitEdgeTermsToVertex(const double adTol[3], AX_ELEMENT* pzVertex, int bRemoveShort)
{
    return hl_FitEdgeTermsToVertex2(adTol, pzVertex, bRemoveShort, 0);
}
