#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceExtendedAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_MergeSliverFaceExtendedInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_MergeSliverFaceExtendedInBody");
}

int ax_MergeSliverFaceExtendedAll()
{
    return AX_NOT_AVAILABLE("ax_MergeSliverFaceExtendedAll");
}
