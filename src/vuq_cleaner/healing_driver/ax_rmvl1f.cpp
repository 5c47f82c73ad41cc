#include "vuq_cleaner/healing_driver/ax_rmvl1f.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveVolWith1FaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveVolWith1FaceInBody");
}

int ax_rmvl1f()
{
    return AX_NOT_AVAILABLE("ax_rmvl1f");
}
