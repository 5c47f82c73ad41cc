#include "vuq_cleaner/healing_driver/ax_rmdpcv.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDuplicatedCurveInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveDuplicatedCurveInBody");
}

int ax_rmdpcv()
{
    return AX_NOT_AVAILABLE("ax_rmdpcv");
}
