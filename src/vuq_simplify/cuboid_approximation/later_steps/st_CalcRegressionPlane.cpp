#include "vuq_simplify/cuboid_approximation/later_steps/st_CalcRegressionPlane.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CalcRegressionPlane(AX_ELEMENT*, const vuq::ST_PLANE_CALC_DATA*)
{
    return AX_NOT_AVAILABLE("st_CalcRegressionPlane");
}
