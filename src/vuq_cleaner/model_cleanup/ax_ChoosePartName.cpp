/*
 * Refuses the call with the not-available result, ignoring the mode.
 */
#include "vuq_cleaner/model_cleanup/ax_ChoosePartName.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ChoosePartName(int)
{
    return AX_NOT_AVAILABLE("ax_ChoosePartName");
}
