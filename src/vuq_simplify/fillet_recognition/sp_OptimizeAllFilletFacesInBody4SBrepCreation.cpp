/*
 * Refuses the call with the not-available code and touches neither the body nor the fillet count
 * and ids; a caller that passes pbChanged reads 0 there, beside the failure code.
 */
#include "vuq_simplify/fillet_recognition/sp_OptimizeAllFilletFacesInBody4SBrepCreation.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_OptimizeAllFilletFacesInBody4SBrepCreation(AX_ELEMENT* /*pzBody*/, int* /*pnFillet*/,
                                                  int32_t** /*paiFilletId*/, double /*dTol*/, double /*dMaxRadius*/,
                                                  double /*dAngleTol*/, int* pbChanged)
{
    // Nothing was rearranged.
    if (pbChanged != nullptr)
        *pbChanged = 0;
    return AX_NOT_AVAILABLE("sp_OptimizeAllFilletFacesInBody4SBrepCreation");
}
