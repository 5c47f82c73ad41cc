#include "vuq_simplify/fillet_intersection/sp_Validate2UseOpposite.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// The side walk of the fillet width family comes with it; until then the
// question is refused rather than answered.
int sp_Validate2UseOpposite(AX_ELEMENT* /*pzUvc*/, int /*iKind*/, int* pbUsable)
{
    if (pbUsable != nullptr)
        *pbUsable = 0;
    return AX_NOT_AVAILABLE("sp_Validate2UseOpposite");
}
