#include "vuq_cleaner/healing_driver/ax_dvncfc.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DivideClosingFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideClosingFaceInBody");
}

int ax_dvncfc()
{
    return AX_NOT_AVAILABLE("ax_dvncfc");
}
