/*
 * Answers each call with the not-available result under its own name, reading neither argument.
 */
#include "vuq_simplify/edge_face_removal/ax_RepairAcuteConnectionOfFacesAroundEdges.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RepairAcuteConnectionOfFacesAroundEdges(int, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("ax_RepairAcuteConnectionOfFacesAroundEdges");
}
