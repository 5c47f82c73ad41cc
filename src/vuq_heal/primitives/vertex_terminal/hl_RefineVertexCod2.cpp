/*
 * Forwards with a null sliver face, so hl_RefineVertexCod3 skips its sliver face test.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod2.h"

#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod3.h"

int hl_RefineVertexCod2(const double adTol[3], double dMaxMove, AX_ELEMENT* pzVertex, int* pbMoved)
{
    return hl_RefineVertexCod3(adTol, dMaxMove, pzVertex, nullptr, pbMoved);
}
