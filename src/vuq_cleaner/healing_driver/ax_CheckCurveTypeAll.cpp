/*
 * The type flags are not read: both calls return the AX_NOT_AVAILABLE code whatever is passed.
 */
#include "vuq_cleaner/healing_driver/ax_CheckCurveTypeAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckCurveTypeInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_CheckCurveTypeInBody");
}

int ax_CheckCurveTypeAll(int)
{
    return AX_NOT_AVAILABLE("ax_CheckCurveTypeAll");
}
