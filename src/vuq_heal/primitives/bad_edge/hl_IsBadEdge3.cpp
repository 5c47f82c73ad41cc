/*
 * Forwards to hl_IsBadEdge4 with the vertex check on, which UV-3D mode ignores.
 */
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge3.h"

#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"

int hl_IsBadEdge3(const double adTol[3], double dTol, int bUv3d, AX_ELEMENT* pzEdge, int* pbBad)
{
    return hl_IsBadEdge4(adTol, dTol, bUv3d, 1, pzEdge, pbBad);
}
