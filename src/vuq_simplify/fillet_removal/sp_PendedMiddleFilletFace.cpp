/*
 * Sets and tests one marker kind on a face through KelElementMarkerAttr, so both functions must
 * name the same constant. Each body runs inside KXU_GUARD_RC, which is given 99 as the code for a
 * failure.
 */
#include "vuq_simplify/fillet_removal/sp_PendedMiddleFilletFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"

#include "mox_utility/base/KxuGuard.h"

int sp_IsPendedMiddleFilletFace(AX_ELEMENT* pzFace, int* pbIsPended)
{
    return KXU_GUARD_RC("sp_IsPendedMiddleFilletFace", 99, [&] {
        if (pbIsPended == nullptr)
            AX_RAISE("pbIsPended");
        *pbIsPended = KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_PENDED_MIDDLE_FILLET) ? 1 : 0;
        return 0;
    });
}

int sp_MarkPendedMiddleFilletFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("sp_MarkPendedMiddleFilletFace", 99, [&] {
        KelElementMarkerAttr::MarkElement(pzFace, KEL_MARKER_PENDED_MIDDLE_FILLET);
        return 0;
    });
}
