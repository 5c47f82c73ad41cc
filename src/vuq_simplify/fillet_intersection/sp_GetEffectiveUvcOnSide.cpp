#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetEffectiveUvcOnSide(const double /*adTol*/[3], double /*dDistTol*/, double /*dAngleTol*/, int /*iKind*/, int /*nPair*/,
                             AX_ELEMENT* const* /*apzPair*/, int /*iCircularDir*/, AX_ELEMENT* apzEffective[2])
{
    if (apzEffective != nullptr)
        apzEffective[0] = apzEffective[1] = nullptr;
    return AX_NOT_AVAILABLE("sp_GetEffectiveUvcOnSide");
}
