/*
 * Runs the shared fillet-ordering routine with the chamfer-face attribute type, so chamfers are
 * sorted by the same code as fillets. The routine receives this function's name as its first
 * argument, and its return code is passed back unchanged.
 */
#include "vuq_simplify/fillet_recognition/chamfers/sp_GetChamferFaceInArrangedOrder.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/st_GetFilletFaceInArrangedOrder.h"

int sp_GetChamferFaceInArrangedOrder(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzBody,
                                     int* pnChamferFace, AX_ELEMENT*** papzChamferFace)
{
    return st_GetFilletFaceInArrangedOrder("sp_GetChamferFaceInArrangedOrder", adTol, dTol, dAngleTol, pzBody, -1,
                                           nullptr, SP_ATTR_TYPE_CHAMFER_FACE, pnChamferFace, papzChamferFace,
                                           nullptr, nullptr);
}
