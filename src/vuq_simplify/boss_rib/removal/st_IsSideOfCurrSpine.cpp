/*
 * Records the refusal and then throws, so a caller gets an exception and never a true or false.
 */
#include "vuq_simplify/boss_rib/removal/st_IsSideOfCurrSpine.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

bool st_IsSideOfCurrSpine(int, AX_ELEMENT* const*, const st_ElementIdSet&)
{
    AX_NOT_AVAILABLE("st_IsSideOfCurrSpine");
    throw KxuRuntimeErrorWithMsg("st_IsSideOfCurrSpine", __FILE__, __LINE__);
}
