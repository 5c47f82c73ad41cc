/*
 * Answers with the AX_NOT_AVAILABLE result under the function's name and touches no group.
 */
#include "vuq_simplify/fillet_intersection/st_ReversePartArrayData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_ReversePartArrayData(int /*nGroup*/, SP_RELATED_FACE_GROUP** /*papzGroup*/)
{
    return AX_NOT_AVAILABLE("st_ReversePartArrayData");
}
