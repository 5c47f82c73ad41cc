#include "vuq_simplify/cuboid_approximation/closing/st_PostProcessApxBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_PostProcessApxBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT*, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_PostProcessApxBody");
}
