#include "vuq_cleaner/healing_driver/ax_RemoveSliverFaceAllWithRatio.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveSliverFaceInBodyWithRatio(AX_ELEMENT*, double)
{
    return AX_NOT_AVAILABLE("ax_RemoveSliverFaceInBodyWithRatio");
}

int ax_RemoveSliverFaceAllWithRatio(double)
{
    return AX_NOT_AVAILABLE("ax_RemoveSliverFaceAllWithRatio");
}
