/*
 * Passes on what AX_NOT_AVAILABLE gives for the function's name; no argument is read, so both side
 * pairs keep their order.
 */
#include "vuq_simplify/fillet_intersection/st_ModifyOrder4CalcIntersection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ModifyOrder4CalcIntersection(const double /*adTol*/[3], int /*iKind*/, int /*iCircularDir*/, AX_ELEMENT* /*pzFace*/,
                                    int /*iOrderRequest*/, AX_ELEMENT* /*apzSide0*/[2], AX_ELEMENT* /*apzSide1*/[2])
{
    return AX_NOT_AVAILABLE("st_ModifyOrder4CalcIntersection");
}
