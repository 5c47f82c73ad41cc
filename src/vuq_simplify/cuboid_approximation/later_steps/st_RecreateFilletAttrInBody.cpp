#include "vuq_simplify/cuboid_approximation/later_steps/st_RecreateFilletAttrInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RecreateFilletAttrInBody(AX_ELEMENT* pzBody, double dValue3)
{
    (void)pzBody, (void)dValue3;
    return AX_NOT_AVAILABLE("st_RecreateFilletAttrInBody");
}
