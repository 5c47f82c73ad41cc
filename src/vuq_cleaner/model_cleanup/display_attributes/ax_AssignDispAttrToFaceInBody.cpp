#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToFaceInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AssignDispAttrToFaceInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_AssignDispAttrToFaceInBody");
}
