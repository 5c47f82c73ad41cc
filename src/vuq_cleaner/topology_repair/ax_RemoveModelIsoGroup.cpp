#include "vuq_cleaner/topology_repair/ax_RemoveModelIsoGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveModelIsoGroup()
{
    return AX_NOT_AVAILABLE("ax_RemoveModelIsoGroup");
}
