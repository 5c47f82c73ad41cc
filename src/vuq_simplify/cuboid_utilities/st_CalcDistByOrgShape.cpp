/*
 * Yields no distance for any pair: the call logs its own name and then throws, so no return
 * statement is needed.
 */
#include "vuq_simplify/cuboid_utilities/st_CalcDistByOrgShape.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

std::pair<double, double> st_CalcDistByOrgShape(const vuq::ST_PLANE_VALIDATION_DATA*,
                                                const vuq::ST_PLANE_VALIDATION_DATA*)
{
    AX_NOT_AVAILABLE("st_CalcDistByOrgShape");
    AX_RAISE("st_CalcDistByOrgShape");
}
