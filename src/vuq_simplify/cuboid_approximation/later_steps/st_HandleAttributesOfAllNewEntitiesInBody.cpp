#include "vuq_simplify/cuboid_approximation/later_steps/st_HandleAttributesOfAllNewEntitiesInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_HandleAttributesOfAllNewEntitiesInBody(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, int32_t, int32_t, bool)
{
    return AX_NOT_AVAILABLE("st_HandleAttributesOfAllNewEntitiesInBody");
}
