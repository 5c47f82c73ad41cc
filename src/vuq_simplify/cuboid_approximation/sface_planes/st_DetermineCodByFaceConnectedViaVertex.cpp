#include "vuq_simplify/cuboid_approximation/sface_planes/st_DetermineCodByFaceConnectedViaVertex.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DetermineCodByFaceConnectedViaVertex(int, AX_ELEMENT* const*, int, double*)
{
    return AX_NOT_AVAILABLE("st_DetermineCodByFaceConnectedViaVertex");
}
