#include "vuq_simplify/cuboid_approximation/later_steps/st_IsVertex4FacesAlignment.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsVertex4FacesAlignment(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsVertex4FacesAlignment");
    return false;
}
