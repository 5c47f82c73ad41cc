#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetSFaceForcedPos.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_SetSFaceForcedPos(AX_ELEMENT*, int, double) { return AX_NOT_AVAILABLE("st_SetSFaceForcedPos"); }
