#include "vuq_cleaner/healing_driver/ax_AvoidOpenVolumeWithShellAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_AvoidOpenVolumeWithShellInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_AvoidOpenVolumeWithShellInBody");
}

int ax_AvoidOpenVolumeWithShellAll()
{
    return AX_NOT_AVAILABLE("ax_AvoidOpenVolumeWithShellAll");
}
