#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSEdge4SFacesAlignment.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSEdge4SFacesAlignment(double, double, AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsSEdge4SFacesAlignment");
    return false;
}
