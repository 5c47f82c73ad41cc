/*
 * Refuses each call through AX_NOT_AVAILABLE; neither the check options nor the body is read.
 */
#include "vuq_simplify/hole_removal/st_CheckAllGeneralHoleFeaturesInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckAllGeneralHoleFeaturesInBody(const QF_CHECK_OPTION* /*pzCheckOpt*/, AX_ELEMENT* /*pzBody*/)
{
    return AX_NOT_AVAILABLE("st_CheckAllGeneralHoleFeaturesInBody");
}
