#include "vuq_simplify/hole_recognition/st_RemoveSpecifiedGeneralHoleAttrInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Comes with the classification of the detected walls.
int st_RemoveSpecifiedGeneralHoleAttrInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_RemoveSpecifiedGeneralHoleAttrInBody");
}
