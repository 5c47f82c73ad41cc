#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ExpandSideFacesAllInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("st_ExpandSideFacesAllInBody");
}
