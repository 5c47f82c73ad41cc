#include "vuq_simplify/fillet_removal/st_CheckDividedFilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckDividedFilletFace(_AX_BODY* /*pzBody*/, int32_t /*iMaxFaceId*/)
{
    return AX_NOT_AVAILABLE("st_CheckDividedFilletFace");
}
