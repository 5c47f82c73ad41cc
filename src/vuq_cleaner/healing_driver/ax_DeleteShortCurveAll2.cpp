/*
 * The body form takes one argument more than the model-wide form, but neither reads any before
 * returning the AX_NOT_AVAILABLE code.
 */
#include "vuq_cleaner/healing_driver/ax_DeleteShortCurveAll2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_DeleteShortCurveInBody(AX_ELEMENT*, int, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_DeleteShortCurveInBody");
}

int ax_DeleteShortCurveAll2(int, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_DeleteShortCurveAll2");
}
