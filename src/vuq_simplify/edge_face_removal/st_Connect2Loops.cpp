#include "vuq_simplify/edge_face_removal/st_Connect2Loops.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_Connect2Loops(const double*, AX_ELEMENT*, AX_ELEMENT**, int, int, int)
{
    return AX_NOT_AVAILABLE("st_Connect2Loops");
}
