/*
 * Checks its pointers, clears both outputs and leaves the collecting to ax_GetVertexAllLoop; a
 * nonzero code from it is returned as 2.
 */
#include "vuq_heal/primitives/hl_CollectLoopAroundVertex.h"

#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

int hl_CollectLoopAroundVertex(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** ppzLoops)
{
    if (pzVertex == nullptr || pnLoop == nullptr || ppzLoops == nullptr)
        return ax_Fail("hl_CollectLoopAroundVertex", 1, "NULL pointer");
    *pnLoop = 0;
    *ppzLoops = nullptr;
    if (ax_GetVertexAllLoop(pzVertex, pnLoop, ppzLoops) != 0)
        return ax_Fail("hl_CollectLoopAroundVertex", 2, "ax_GetVertexAllLoop");
    return 0;
}
