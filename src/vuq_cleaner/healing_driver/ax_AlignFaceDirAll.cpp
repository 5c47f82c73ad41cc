#include "vuq_cleaner/healing_driver/ax_AlignFaceDirAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AlignFaceDirInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AlignFaceDirInBody");
}

int ax_AlignFaceDirAll()
{
    return AX_NOT_AVAILABLE("ax_AlignFaceDirAll");
}
