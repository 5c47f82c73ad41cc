/*
 * Sets the output to null where one is given, then returns the refusal without looking at the edge
 * or the set.
 */
#include "vuq_simplify/boss_rib/removal/st_GetNeighborFaceOfFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetNeighborFaceOfFaceGroup(AX_ELEMENT*, const st_ElementIdSet&, AX_ELEMENT** ppzNeighborFace)
{
    if (ppzNeighborFace != nullptr)
        *ppzNeighborFace = nullptr;
    return AX_NOT_AVAILABLE("st_GetNeighborFaceOfFaceGroup");
}
