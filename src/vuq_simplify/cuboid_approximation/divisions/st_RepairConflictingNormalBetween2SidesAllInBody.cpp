/*
 * Refuses every call alike; the parameters are unnamed, so null pointers and empty lists are
 * accepted too.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_RepairConflictingNormalBetween2SidesAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RepairConflictingNormalBetween2SidesAllInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, double,
                                                     std::vector<vuq::ST_PLANE_VALIDATION_DATA*>[3], bool*)
{
    // The caller's flag stays unwritten, so it must be initialised before the call.
    return AX_NOT_AVAILABLE("st_RepairConflictingNormalBetween2SidesAllInBody");
}
