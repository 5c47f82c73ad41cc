#include "vuq_check/framework/ck_GetErrorInfoSurfaceSelfIntersect.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ck_GetErrorInfoSurfaceSelfIntersect(AX_ELEMENT* pzRecord, double adParam[4])
{
    (void)pzRecord;
    (void)adParam;
    return AX_NOT_AVAILABLE("ck_GetErrorInfoSurfaceSelfIntersect");
}
