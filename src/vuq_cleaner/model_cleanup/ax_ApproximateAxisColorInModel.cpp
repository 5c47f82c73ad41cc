/*
 * Refuses the call with the not-available result; the mode is ignored.
 */
#include "vuq_cleaner/model_cleanup/ax_ApproximateAxisColorInModel.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_ApproximateAxisColorInModel(int)
{
    return AX_NOT_AVAILABLE("ax_ApproximateAxisColorInModel");
}
