#include "vuq_cleaner/healing_driver/ax_RemoveOpenVolume.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveOpenVolumeInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RemoveOpenVolumeInBody");
}

int ax_RemoveOpenVolume()
{
    return AX_NOT_AVAILABLE("ax_RemoveOpenVolume");
}
