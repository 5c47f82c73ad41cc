#include "vuq_cleaner/healing_driver/ax_UnShareElementsInVolumes.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_UnShareVolumeElementsInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_UnShareVolumeElementsInBody");
}

int ax_UnShareElementsInVolumes()
{
    return AX_NOT_AVAILABLE("ax_UnShareElementsInVolumes");
}
