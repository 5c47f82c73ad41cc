/*
 * Refuses every face whatever bHealFirst says, without reading the face.
 */
#include "vuq_heal/primitives/hl_HealEdgeOneFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int hl_HealEdgeOneFace(AX_ELEMENT* pzFace, int bHealFirst)
{
    (void)pzFace;
    (void)bHealFirst;
    return AX_NOT_AVAILABLE("hl_HealEdgeOneFace");
}
