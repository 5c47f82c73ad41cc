/*
 * Answers every call with the not-available code and leaves *ppzNewFace unwritten.
 */
#include "vuq_simplify/boss_rib/removal/st_CreateNewFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateNewFace(AX_ELEMENT*, int, AX_ELEMENT* const*, AX_ELEMENT*, int, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_CreateNewFace");
}
