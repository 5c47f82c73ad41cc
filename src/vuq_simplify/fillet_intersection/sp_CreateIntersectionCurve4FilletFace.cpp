#include "vuq_simplify/fillet_intersection/sp_CreateIntersectionCurve4FilletFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_CreateIntersectionCurve4FilletFace(const double* /*adTol*/, double /*dL1*/, double /*dAngleTol*/,
                                          AX_ELEMENT* /*pzFilletFace*/, AX_ELEMENT* /*pzPrevLastEdge*/,
                                          int /*iDir*/, int* pnEdge, AX_ELEMENT*** papzEdge,
                                          AX_ELEMENT** ppzLastEdge)
{
    if (pnEdge != nullptr)
        *pnEdge = 0;
    if (papzEdge != nullptr)
        *papzEdge = nullptr;
    if (ppzLastEdge != nullptr)
        *ppzLastEdge = nullptr;
    return AX_NOT_AVAILABLE("sp_CreateIntersectionCurve4FilletFace");
}
