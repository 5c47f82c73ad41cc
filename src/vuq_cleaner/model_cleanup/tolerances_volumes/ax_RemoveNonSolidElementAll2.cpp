#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveNonSolidElementAll2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveNonSolidElementInBody(_AX_BODY*, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveNonSolidElementInBody");
}

int ax_RemoveNonSolidElementAll2(int)
{
    return AX_NOT_AVAILABLE("ax_RemoveNonSolidElementAll2");
}
