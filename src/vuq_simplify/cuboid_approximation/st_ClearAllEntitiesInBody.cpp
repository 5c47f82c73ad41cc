/*
 * Returns the refusal code and deletes nothing from the body.
 */
#include "vuq_simplify/cuboid_approximation/st_ClearAllEntitiesInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ClearAllEntitiesInBody(_AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_ClearAllEntitiesInBody");
}
