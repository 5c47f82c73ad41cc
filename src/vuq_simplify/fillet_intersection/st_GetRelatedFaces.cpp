/*
 * Answers each call with the result of AX_NOT_AVAILABLE under the function's name; no argument is
 * read, the group stays untouched.
 */
#include "vuq_simplify/fillet_intersection/st_GetRelatedFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetRelatedFaces(double /*dTol0*/, double /*dAngleTol*/, AX_ELEMENT* /*pzFirst*/, AX_ELEMENT* /*pzLast*/, int /*iCircularDir*/,
                       int /*bOmitG1Discontinuity*/, SP_RELATED_FACE_GROUP* /*pzGroup*/)
{
    return AX_NOT_AVAILABLE("st_GetRelatedFaces");
}
