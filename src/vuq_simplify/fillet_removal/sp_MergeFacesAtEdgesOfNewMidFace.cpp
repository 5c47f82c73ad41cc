/*
 * Refuses every call through AX_NOT_AVAILABLE and never reads the tolerances.
 */
#include "vuq_simplify/fillet_removal/sp_MergeFacesAtEdgesOfNewMidFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_MergeFacesAtEdgesOfNewMidFace(const double /*adTol*/[])
{
    return AX_NOT_AVAILABLE("sp_MergeFacesAtEdgesOfNewMidFace");
}
