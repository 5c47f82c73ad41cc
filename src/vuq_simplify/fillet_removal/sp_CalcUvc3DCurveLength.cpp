/*
 * Neither argument is read, so the length output keeps its previous value.
 */
#include "vuq_simplify/fillet_removal/sp_CalcUvc3DCurveLength.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CalcUvc3DCurveLength(AX_ELEMENT* /*pzUvc*/, double* /*pdLength*/)
{
    return AX_NOT_AVAILABLE("sp_CalcUvc3DCurveLength");
}
