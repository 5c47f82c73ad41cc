#include "vuq_simplify/cuboid_approximation/later_steps/st_FindFailedNeighborFilletDividedFromSameFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_FindFailedNeighborFilletDividedFromSameFace(int nSideUvc, AX_ELEMENT* const* apzSideUvc, int32_t iStoredId, AX_ELEMENT** ppzNeighborFace, AX_ELEMENT** ppzNeighborAttr, double* pdNeighborAngle)
{
    (void)nSideUvc, (void)apzSideUvc, (void)iStoredId, (void)ppzNeighborAttr, (void)pdNeighborAngle;
    if (ppzNeighborFace != nullptr)
        *ppzNeighborFace = nullptr;
    return AX_NOT_AVAILABLE("st_FindFailedNeighborFilletDividedFromSameFace");
}
