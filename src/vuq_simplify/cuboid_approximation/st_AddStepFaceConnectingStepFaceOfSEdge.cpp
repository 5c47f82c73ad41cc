/*
 * Refuses each call through AX_NOT_AVAILABLE and leaves the element and the body untouched.
 */
#include "vuq_simplify/cuboid_approximation/st_AddStepFaceConnectingStepFaceOfSEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AddStepFaceConnectingStepFaceOfSEdge(AX_ELEMENT*, _AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_AddStepFaceConnectingStepFaceOfSEdge");
}
