#include "vuq_simplify/fillet_removal/sp_TrimFacesSurroundingFilletOrChamferInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_TrimFacesSurroundingFilletOrChamferInBody(_AX_BODY* /*pzBody*/, const std::set<int32_t>& /*setFaceId*/)
{
    return AX_NOT_AVAILABLE("sp_TrimFacesSurroundingFilletOrChamferInBody");
}
