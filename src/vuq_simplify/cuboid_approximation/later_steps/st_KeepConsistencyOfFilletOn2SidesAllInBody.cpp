#include "vuq_simplify/cuboid_approximation/later_steps/st_KeepConsistencyOfFilletOn2SidesAllInBody.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_KeepConsistencyOfFilletOn2SidesAllInBody(AX_ELEMENT* pzBody, double dValue1, double dValue2, double dValue3)
{
    (void)pzBody, (void)dValue1, (void)dValue2, (void)dValue3;
    return AX_NOT_AVAILABLE("st_KeepConsistencyOfFilletOn2SidesAllInBody");
}
