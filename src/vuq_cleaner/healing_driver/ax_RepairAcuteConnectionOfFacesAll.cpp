#include "vuq_cleaner/healing_driver/ax_RepairAcuteConnectionOfFacesAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RepairAcuteConnectionOfFacesAllInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_RepairAcuteConnectionOfFacesAllInBody");
}

int ax_RepairAcuteConnectionOfFacesAll()
{
    return AX_NOT_AVAILABLE("ax_RepairAcuteConnectionOfFacesAll");
}
