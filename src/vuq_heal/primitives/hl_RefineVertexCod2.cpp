/*
 * Refuses each call, but first clears *pbMoved when given, so a caller never reads a stale flag.
 */
#include "vuq_heal/primitives/hl_RefineVertexCod2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_RefineVertexCod2(const double adTol[3], double dTol, AX_ELEMENT* pzVertex, int* pbMoved)
{
    (void)adTol;
    (void)dTol;
    (void)pzVertex;
    if (pbMoved != nullptr)
        *pbMoved = 0;
    return AX_NOT_AVAILABLE("hl_RefineVertexCod2");
}
