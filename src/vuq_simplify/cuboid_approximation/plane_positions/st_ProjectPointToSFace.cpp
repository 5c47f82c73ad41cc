#include "vuq_simplify/cuboid_approximation/plane_positions/st_ProjectPointToSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ProjectPointToSFace(AX_ELEMENT*, const double[3], double[3], double[2], AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_ProjectPointToSFace");
}
