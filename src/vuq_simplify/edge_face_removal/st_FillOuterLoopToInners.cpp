/*
 * Answers every call with the not-available result; the unnamed arguments are never read.
 */
#include "vuq_simplify/edge_face_removal/st_FillOuterLoopToInners.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_FillOuterLoopToInners(AX_ELEMENT*, int, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_FillOuterLoopToInners");
}
