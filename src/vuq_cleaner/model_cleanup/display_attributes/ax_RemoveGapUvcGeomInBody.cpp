#include "vuq_cleaner/model_cleanup/display_attributes/ax_RemoveGapUvcGeomInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveGapUvcGeomInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveGapUvcGeomInBody");
}
