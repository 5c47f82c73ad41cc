#include "vuq_element/conversion/ax_HandleElementVolume.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_RC_INTERNAL = 99 };

const char* st_Key(int bBeforeHeal)
{
    return bBeforeHeal != 0 ? "$VolumeBeforeHeal" : "$VolumeAfterHeal";
}

mox::KxmSmartPtr<mox::KxmElement> st_PropertyElement(AX_ELEMENT* pzElem)
{
    KXU_ASSERT(pzElem != 0);
    char cType = 0;
    if (ax_GetElementType(pzElem, &cType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
    if (cType != AX_TYPE_VOLUME && cType != AX_TYPE_BODY && cType != AX_TYPE_MODEL)
        throw KxuRuntimeError("not supported type", __FILE__, __LINE__);
    return vuq::KacElementCast::GetElementForProperty(pzElem, true);
}

int st_GetElementVolume(AX_ELEMENT* pzElem, int bBeforeHeal, double* pdVolume)
{
    return KXU_GUARD_RC("st_GetElementVolume", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzElem != 0);
        KXU_ASSERT(pdVolume != 0);
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = st_PropertyElement(pzElem);
        double d = -1.0;
        if (pzOwner.IsNull() || !pzOwner->GetFloatingPointProperty(mox::KxmPropertyKey(st_Key(bBeforeHeal)), &d))
            d = -1.0;
        *pdVolume = d;
        return 0;
    });
}

int st_SetElementVolume(AX_ELEMENT* pzElem, int bBeforeHeal, double dVolume)
{
    return KXU_GUARD_RC("st_SetElementVolume", static_cast<int>(AX_RC_INTERNAL), [&] {
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = st_PropertyElement(pzElem);
        KXU_ASSERT(!pzOwner.IsNull());
        pzOwner->SetFloatingPointProperty(mox::KxmPropertyKey(st_Key(bBeforeHeal)), dVolume);
        return 0;
    });
}

} // namespace

#define AX_HEAL_VOLUME_PAIR(Owner)                                                                                    \
    int ax_Get##Owner##VolumeBeforeHeal(AX_ELEMENT* pzElement, double* pdVolume)                                     \
    {                                                                                                                 \
        return st_GetElementVolume(pzElement, 1, pdVolume);                                                           \
    }                                                                                                                 \
    int ax_Get##Owner##VolumeAfterHeal(AX_ELEMENT* pzElement, double* pdVolume)                                      \
    {                                                                                                                 \
        return st_GetElementVolume(pzElement, 0, pdVolume);                                                           \
    }                                                                                                                 \
    int ax_Set##Owner##VolumeBeforeHeal(AX_ELEMENT* pzElement, double dVolume)                                       \
    {                                                                                                                 \
        return st_SetElementVolume(pzElement, 1, dVolume);                                                            \
    }                                                                                                                 \
    int ax_Set##Owner##VolumeAfterHeal(AX_ELEMENT* pzElement, double dVolume)                                        \
    {                                                                                                                 \
        return st_SetElementVolume(pzElement, 0, dVolume);                                                            \
    }

AX_HEAL_VOLUME_PAIR(Body)
AX_HEAL_VOLUME_PAIR(Model)
AX_HEAL_VOLUME_PAIR(Volume)
