/*
 * Keeps a nesting count of warning locks in the annotation's "$ann/warning-lock" property. Each
 * lock adds one and each unlock takes one away; the unlock that ends the last lock removes the
 * key. Both functions run inside a guard that turns an exception into a result code, and both
 * accept a null handle as nothing to do.
 */
#include "vuq_element/annotation/q3_LockAnnotationWarning.h"

#include "vuq_element/annotation/KelAnnotationCore.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const s_acKey = "$ann/warning-lock";

} // namespace

int q3_LockAnnotationWarning(_AX_ATTRIBUTE* pzAn)
{
    return KXU_GUARD_RC("q3_LockAnnotationWarning", KEL_ANN_RC_EXCEPTION, [&] {
        if (pzAn == nullptr)
            return static_cast<int>(KEL_ANN_RC_OK);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        int32_t iCount = 0;
        // With no lock reported, the count stays 0 and the write below stores 1. A lock whose
        // count cannot be read as an integer is a failed step, so nesting is not silently
        // restarted at 1.
        if (kelann::IsWarningLocked(pzAttr) && !pzAttr->GetIntegerProperty(s_acKey, &iCount))
            KEL_ANN_FAIL_STEP("GetIntegerProperty");
        pzAttr->SetIntegerProperty(s_acKey, iCount + 1);
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int q3_UnlockAnnotationWarning(_AX_ATTRIBUTE* pzAn)
{
    return KXU_GUARD_RC("q3_UnlockAnnotationWarning", KEL_ANN_RC_EXCEPTION, [&] {
        if (pzAn == nullptr)
            return static_cast<int>(KEL_ANN_RC_OK);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = kelann::Attribute(pzAn);
        // Leaves before any write, so a surplus unlock cannot store a negative count.
        if (!kelann::IsWarningLocked(pzAttr))
            return static_cast<int>(KEL_ANN_RC_OK);
        int32_t iCount = 0;
        if (!pzAttr->GetIntegerProperty(s_acKey, &iCount))
            KEL_ANN_FAIL_STEP("GetIntegerProperty");
        // A counter of 1 or less (another writer may have stored 0 or a
        // negative count) ends the lock instead of leaving it for ever.
        if (iCount <= 1) {
            if (kelann::RemoveKey("q3_UnlockAnnotationWarning", pzAttr, s_acKey) != 0)
                KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        } else {
            // Other locks are still held: a count of 2 becomes 1 and the key stays.
            pzAttr->SetIntegerProperty(s_acKey, iCount - 1);
        }
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}
