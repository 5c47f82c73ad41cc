/*
 * Returns the refusal code without writing the output body pointer.
 */
#include "vuq_simplify/cuboid_approximation/st_CreateBody4ApproximatedShape.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateBody4ApproximatedShape(_AX_BODY*, _AX_BODY**)
{
    return AX_NOT_AVAILABLE("st_CreateBody4ApproximatedShape");
}
