#include "vuq_simplify/cuboid_approximation/later_steps/st_IsEdge4FacesAlignment.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsEdge4FacesAlignment(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsEdge4FacesAlignment");
    return false;
}
