/*
 * Refuses each call under its own name without looking at the vertex.
 */
#include "vuq_heal/primitives/hl_RefineVertexCod.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_RefineVertexCod(const double adTol[3], AX_ELEMENT* pzVertex)
{
    (void)adTol;
    (void)pzVertex;
    return AX_NOT_AVAILABLE("hl_RefineVertexCod");
}
