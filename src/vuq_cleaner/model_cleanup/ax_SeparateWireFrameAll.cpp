/*
 * Refuses the call with the not-available result, ignoring the mode.
 */
#include "vuq_cleaner/model_cleanup/ax_SeparateWireFrameAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_SeparateWireFrameAll(int)
{
    return AX_NOT_AVAILABLE("ax_SeparateWireFrameAll");
}
