/*
 * Checks the body and looks up its comp rep, and changes nothing in either.
 */
#include "vuq_file/ax_PrepareApplicationLogEntity.h"

#include "vuq_access/ax_Raise.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

int ax_PrepareApplicationLogEntity(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_PrepareApplicationLogEntity";
    // The null test comes first because the kind is read from the body itself.
    if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY) {
        ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    return KXU_GUARD_RC(acName, 99, [&] {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
            AX_RAISE("ax_GetBodyQox3CompRep");
        // A body without a comp rep is a normal case and returns 0, while a lookup that fails
        // raises and ends in 99.
        if (pzRep.IsNull() || !pzRep->IsLoaded())
            return 0;
        return 0;
    });
}
