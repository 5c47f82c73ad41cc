// A least form until the breaking of fillet faces is built: it refuses.
#include "vuq_simplify/fillet_recognition/sp_BreakFilletFacesWithMultiG1PartInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_BreakFilletFacesWithMultiG1PartInBodyImpl(AX_ELEMENT* /*pzBody*/, int* /*pnFillet*/, int** /*paiFilletId*/,
                                                 double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/,
                                                 int /*iMode*/)
{
    return AX_NOT_AVAILABLE("st_BreakFilletFacesWithMultiG1PartInBodyImpl");
}

int sp_BreakFilletFacesWithMultiG1PartInBody(AX_ELEMENT* /*pzBody*/, int* /*pnFillet*/, int** /*paiFilletId*/,
                                             double /*dTol*/, double /*dMaxRadius*/, double /*dAngleTol*/)
{
    return AX_NOT_AVAILABLE("sp_BreakFilletFacesWithMultiG1PartInBody");
}
