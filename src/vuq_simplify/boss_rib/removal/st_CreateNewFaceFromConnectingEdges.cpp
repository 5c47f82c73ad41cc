/*
 * Answers every call with the not-available code; *ppzNewFace is not written, so a caller must
 * initialise it.
 */
#include "vuq_simplify/boss_rib/removal/st_CreateNewFaceFromConnectingEdges.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateNewFaceFromConnectingEdges(
    AX_ELEMENT*, AX_ELEMENT* const[2], const std::pair<AX_ELEMENT*, AX_ELEMENT*>[2], AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_CreateNewFaceFromConnectingEdges");
}
