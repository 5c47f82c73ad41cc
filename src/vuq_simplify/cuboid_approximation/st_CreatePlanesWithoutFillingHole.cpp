/*
 * Returns the refusal code and leaves the three item vectors as they were, so the caller gains
 * nothing to delete.
 */
#include "vuq_simplify/cuboid_approximation/st_CreatePlanesWithoutFillingHole.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreatePlanesWithoutFillingHole(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*,
                                      std::vector<vuq::ST_PLANE_VALIDATION_DATA*>*)
{
    return AX_NOT_AVAILABLE("st_CreatePlanesWithoutFillingHole");
}
