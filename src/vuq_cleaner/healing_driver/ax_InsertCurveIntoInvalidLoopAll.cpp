/*
 * Loops are not checked for validity; both forms return the AX_NOT_AVAILABLE code even if there is
 * nothing to insert.
 */
#include "vuq_cleaner/healing_driver/ax_InsertCurveIntoInvalidLoopAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_InsertCurveIntoInvalidLoopInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_InsertCurveIntoInvalidLoopInBody");
}

int ax_InsertCurveIntoInvalidLoopAll()
{
    return AX_NOT_AVAILABLE("ax_InsertCurveIntoInvalidLoopAll");
}
