/*
 * Refuses each call through AX_NOT_AVAILABLE, without reading the point or filing a sample.
 */
#include "vuq_simplify/cuboid_approximation/st_AddOneSamplePoint.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AddOneSamplePoint(const double*, NF_SURFACE*, int, const double*, vuq::ST_PLANE_CALC_DATA*, double)
{
    return AX_NOT_AVAILABLE("st_AddOneSamplePoint");
}
