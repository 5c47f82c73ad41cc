/*
 * Refuses every call; the S-edge is not read and *piId is not written.
 */
#include "vuq_simplify/cuboid_utilities/st_GetSEdgeFaceIdInApxBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetSEdgeFaceIdInApxBody(AX_ELEMENT*, int*) { return AX_NOT_AVAILABLE("st_GetSEdgeFaceIdInApxBody"); }
