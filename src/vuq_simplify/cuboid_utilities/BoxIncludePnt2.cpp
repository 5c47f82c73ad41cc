/*
 * Returns the refusal code without writing the result, so test the code first.
 */
#include "vuq_simplify/cuboid_utilities/BoxIncludePnt2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int BoxIncludePnt2(double, const double*, const double*, int*)
{
    return AX_NOT_AVAILABLE("BoxIncludePnt2");
}
