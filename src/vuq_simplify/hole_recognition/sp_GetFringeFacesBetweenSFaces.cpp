#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetFringeFacesBetweenSFaces(const st_ElementIdSet&, st_ElementIdSet*, st_ElementIdSet*)
{
    return AX_NOT_AVAILABLE("sp_GetFringeFacesBetweenSFaces");
}
