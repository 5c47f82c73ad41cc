#include "vuq_cleaner/healing_driver/ax_RemoveSpikeUvcAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveSpikeUvcInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_RemoveSpikeUvcInBody");
}

int ax_RemoveSpikeUvcAll(int)
{
    return AX_NOT_AVAILABLE("ax_RemoveSpikeUvcAll");
}
