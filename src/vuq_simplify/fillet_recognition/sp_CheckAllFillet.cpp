/*
 * Stands in for whole-body recognition by refusing at once: the body is not read and no attribute
 * is created.
 */
#include "vuq_simplify/fillet_recognition/sp_CheckAllFillet.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CheckAllFilletInBody3(AX_ELEMENT* /*pzBody*/, double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                             int /*bSelected*/, int /*bKeepGiven*/)
{
    return AX_NOT_AVAILABLE("sp_CheckAllFilletInBody3");
}
