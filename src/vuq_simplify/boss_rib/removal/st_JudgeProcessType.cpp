/*
 * Neither 0 nor 1 comes back: the refusal is recorded and an exception is thrown.
 */
#include "vuq_simplify/boss_rib/removal/st_JudgeProcessType.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

int st_JudgeProcessType(AX_ELEMENT*, AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_JudgeProcessType");
    throw KxuRuntimeErrorWithMsg("st_JudgeProcessType", __FILE__, __LINE__);
}
