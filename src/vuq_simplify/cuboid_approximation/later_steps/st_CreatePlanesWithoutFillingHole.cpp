#include "vuq_simplify/cuboid_approximation/later_steps/st_CreatePlanesWithoutFillingHole.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreatePlanesWithoutFillingHole(AX_ELEMENT*, AX_ELEMENT*, const SP_APPROXIMATE_CUBOID_OPTION*,
                                      std::vector<vuq::ST_PLANE_VALIDATION_DATA*>[3])
{
    return AX_NOT_AVAILABLE("st_CreatePlanesWithoutFillingHole");
}
