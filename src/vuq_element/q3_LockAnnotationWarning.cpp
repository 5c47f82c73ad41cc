/*
 * Keeps a nesting counter as an integer property on the annotation itself. Each lock adds one and
 * each unlock takes one away, so every lock needs its own unlock before the annotation is free
 * again.
 */
#include "vuq_element/q3_LockAnnotationWarning.h"

#include "vuq_access/KelElementCast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const s_acKey = "$ann/warning-lock";

mox::KxmSmartPtr<mox::KxmAttribute> st_Annotation(AX_ELEMENT* pzAn)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAn);
    KXU_ASSERT(!pz.IsNull());
    return pz;
}

} // namespace

int q3_LockAnnotationWarning(AX_ELEMENT* pzAn)
{
    return KXU_GUARD_RC("q3_LockAnnotationWarning", 99, [&]() -> int {
        // Tested before st_Annotation, whose assertion would turn a null handle into 99.
        if (pzAn == nullptr)
            return 0;
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Annotation(pzAn);
        int32_t iCount = 0;
        // No property means no lock is held, so counting starts from 0 and the first lock stores
        // 1.
        if (!pz->GetIntegerProperty(s_acKey, &iCount))
            iCount = 0;
        pz->SetIntegerProperty(s_acKey, iCount + 1);
        return 0;
    });
}

int q3_UnlockAnnotationWarning(AX_ELEMENT* pzAn)
{
    return KXU_GUARD_RC("q3_UnlockAnnotationWarning", 99, [&]() -> int {
        if (pzAn == nullptr)
            return 0;
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_Annotation(pzAn);
        int32_t iCount = 0;
        if (!pz->GetIntegerProperty(s_acKey, &iCount))
            return 0;
        // The last unlock removes the property instead of storing 0, so an unlocked annotation
        // carries no counter. Two locks and two unlocks give 1, 2, 1, then no property.
        if (iCount <= 1)
            mox::MogRemoveElementProperty(mox::KxmSmartPtr<mox::KxmElement>(pz), mox::KxmPropertyKey(s_acKey));
        else
            pz->SetIntegerProperty(s_acKey, iCount - 1);
        return 0;
    });
}
