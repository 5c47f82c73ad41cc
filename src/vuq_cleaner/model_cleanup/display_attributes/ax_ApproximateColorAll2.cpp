#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateColorAll2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ApproximateColorInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_ApproximateColorInBody");
}

int ax_ApproximateColorAll2(int, int)
{
    return AX_NOT_AVAILABLE("ax_ApproximateColorAll2");
}
