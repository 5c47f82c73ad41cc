/*
 * Forwards with a negative move limit, which stands for the model's own maximum.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"

#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod2.h"

int hl_RefineVertexCod(const double adTol[3], AX_ELEMENT* pzVertex, int* pbMoved)
{
    return hl_RefineVertexCod2(adTol, -1.0, pzVertex, pbMoved);
}
