/*
 * Sets, removes and queries a face's tessellation-error property on its object-model element. The
 * public functions run inside KXU_GUARD_RC, so a failed check or raise comes back as 99.
 */
#include "vuq_element/factory/ax_HandleTessellationErrorProperty.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const s_acTessErrorKey = "$TessError";

// Does not return null: a missing face or element leaves through AX_CHECK. Callers may therefore
// dereference the result at once, but must call it inside a guard.
mox::KxmSmartPtr<mox::KxmElement> st_PropertyElementOf(AX_ELEMENT* pzFace)
{
    AX_CHECK(pzFace != 0);
    mox::KxmSmartPtr<mox::KxmElement> pzElement = vuq::KacElementCast::GetElementForProperty(pzFace, false);
    AX_CHECK(!pzElement.IsNull());
    return pzElement;
}

} // namespace

int ax_MarkFaceTessellationError(AX_ELEMENT* pzFace, int32_t iValue)
{
    return KXU_GUARD_RC("ax_MarkFaceTessellationError", 99, [&] {
        st_PropertyElementOf(pzFace)->SetIntegerProperty(mox::KxmPropertyKey(s_acTessErrorKey), iValue);
        return 0;
    });
}

int ax_UnmarkFaceTessellationError(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_UnmarkFaceTessellationError", 99, [&] {
        st_PropertyElementOf(pzFace)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acTessErrorKey));
        return 0;
    });
}

int ax_UpdateFaceTessellationError(AX_ELEMENT* pzFace, int32_t iValue)
{
    return KXU_GUARD_RC("ax_UpdateFaceTessellationError", 99, [&] {
        // Removal comes first so that 0 ends with no property at all: a face marked 3 and updated
        // with 0 is unmarked, with 5 it holds 5. If marking then fails, the old mark is already
        // gone.
        if (ax_UnmarkFaceTessellationError(pzFace) != 0)
            AX_RAISE("ax_UnmarkFaceTessellationError");
        if (iValue != 0 && ax_MarkFaceTessellationError(pzFace, iValue) != 0)
            AX_RAISE("ax_MarkFaceTessellationError");
        return 0;
    });
}

int ax_IsTessellationErrorFace(AX_ELEMENT* pzFace, int* pbIsError)
{
    return KXU_GUARD_RC("ax_IsTessellationErrorFace", 99, [&] {
        AX_CHECK(pbIsError != 0);
        *pbIsError = 0;
        int32_t iValue = 0;
        // The getter's answer decides and the value read is dropped, so a stored 0 still counts as
        // an error.
        if (st_PropertyElementOf(pzFace)->GetIntegerProperty(mox::KxmPropertyKey(s_acTessErrorKey), &iValue))
            *pbIsError = 1;
        return 0;
    });
}
