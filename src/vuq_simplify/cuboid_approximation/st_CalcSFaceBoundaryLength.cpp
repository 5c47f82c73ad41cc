/*
 * Records the refusal and returns -1, which callers must not sum as a length.
 */
#include "vuq_simplify/cuboid_approximation/st_CalcSFaceBoundaryLength.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

double st_CalcSFaceBoundaryLength(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_CalcSFaceBoundaryLength");
    return -1.0;
}
