/*
 * Looks up the AX_SP_GROOVE attributes of an element through the shared step helpers and passes
 * them on as count and array; a null count pointer fails before the lookup.
 */
#include "vuq_simplify/step_recognition/sp_GetRelatedGrooveAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/st_StepAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "mox_utility/base/KxuGuard.h"

int sp_GetRelatedGrooveAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("sp_GetRelatedGrooveAttr", 99, [&] {
        AX_CHECK(pnAttr != nullptr);
        ststep::HandOut(ststep::RelatedOfType(pzElement, AX_SP_GROOVE), pnAttr, papzAttr);
        return 0;
    });
}
