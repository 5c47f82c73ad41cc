/*
 * Zeroes the optional output and refuses; no chain is looked up or built.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckFillet(double /*dAngleTol*/, AX_ELEMENT* /*pzFace*/, int* piOut)
{
    if (piOut != nullptr)
        *piOut = 0;
    return AX_NOT_AVAILABLE("sp_CheckFillet");
}
