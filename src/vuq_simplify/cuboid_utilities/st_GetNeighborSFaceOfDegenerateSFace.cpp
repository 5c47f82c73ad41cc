/*
 * Refuses every call; no edge or direction array is handed out, so there is nothing to free, and
 * the vertex and set outputs stay untouched.
 */
#include "vuq_simplify/cuboid_utilities/st_GetNeighborSFaceOfDegenerateSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetNeighborSFaceOfDegenerateSFace(AX_ELEMENT*, int*, AX_ELEMENT***, int**, AX_ELEMENT*[2], st_ElementIdSet[2],
                                         st_ElementIdSet*, st_ElementIdSet*, st_ElementIdSet[2])
{
    return AX_NOT_AVAILABLE("st_GetNeighborSFaceOfDegenerateSFace");
}
