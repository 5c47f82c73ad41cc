#include "vuq_simplify/fillet_recognition/sp_NeighborIsFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_NeighborIsFillet(const double /*adTol*/[3], AX_ELEMENT* /*pzFilletFace*/, AX_ELEMENT* /*pzUvc*/, int* piClass,
                        double* pdEdgeLength, AX_ELEMENT** ppzFaceAcross)
{
    if (piClass != nullptr)
        *piClass = 0;
    if (pdEdgeLength != nullptr)
        *pdEdgeLength = 0.0;
    if (ppzFaceAcross != nullptr)
        *ppzFaceAcross = nullptr;
    return AX_NOT_AVAILABLE("sp_NeighborIsFillet");
}
