/*
 * Finds the occurrence paired with the KxmBody behind a body record and, on the way, drops a
 * pairing whose occurrence has been deleted.
 */
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_utility/base/KxuGuard.h"

int ax_GetBodyQox3Occurrence(_AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmOccurrence>* ppzOcc)
{
    return KXU_GUARD_RC("ax_GetBodyQox3Occurrence", 99, [&] {
        st_access::VerifyRecord(pzBody, "pzBody != 0");
        KXU_ASSERT(ppzOcc != 0);
        *ppzOcc = nullptr;
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0)
            AX_RAISE("ax_GetBodyKxmBody");
        KXU_ASSERT(!pzKxmBody.IsNull());
        mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc = pzKxmBody->GetPairOccurrence();
        // Clearing the pair on the body as well keeps later calls from meeting the deleted
        // occurrence again. The caller gets null with code 0, the same as for a body never paired.
        if (!pzOcc.IsNull() && pzOcc->IsDeletedObject()) {
            pzKxmBody->SetPairOccurrence(nullptr);
            pzOcc = nullptr;
        }
        *ppzOcc = pzOcc;
        return 0;
    });
}
