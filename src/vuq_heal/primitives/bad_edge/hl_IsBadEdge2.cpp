/*
 * Forwards to hl_IsBadEdge3 with UV-3D mode off, passing its codes through.
 */
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge2.h"

#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"

int hl_IsBadEdge2(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, int* pbBad)
{
    return hl_IsBadEdge3(adTol, dTol, 0, pzEdge, pbBad);
}
