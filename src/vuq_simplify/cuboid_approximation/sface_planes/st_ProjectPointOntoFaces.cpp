#include "vuq_simplify/cuboid_approximation/sface_planes/st_ProjectPointOntoFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ProjectPointOntoFaces(const double*, int, AX_ELEMENT* const*, const int*, int*, double*, double*, double*)
{
    return AX_NOT_AVAILABLE("st_ProjectPointOntoFaces");
}
