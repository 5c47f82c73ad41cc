#include "vuq_element/factory/ax_HandleErrorAttriuteLocation.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const s_acLocationKey = "$ErrorLocation";

mox::KxmAttribute* st_Qox3Of(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pzQox3 = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pzQox3) != 0 || pzQox3 == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return pzQox3;
}

} // namespace

int ax_SetErrorAttributeLocation(AX_ELEMENT* pzAttr, const double adLocation[3])
{
    return KXU_GUARD_RC("ax_SetErrorAttributeLocation", 99, [&] {
        AX_CHECK(adLocation != 0);
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            AX_RAISE("ax_GetAttrType");
        if (iType < AX_CHECK_ERROR_ATTR_TYPE_FIRST || iType > AX_CHECK_ERROR_ATTR_TYPE_LAST)
            AX_RAISE("invalid attribute type");
        // A point, not a direction: transforms move it.
        st_Qox3Of(pzAttr)->SetFloatingPoint3Property(mox::KxmPropertyKey(s_acLocationKey), adLocation,
                                                     mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_COORD));
        return 0;
    });
}

int ax_GetErrorAttributeLocation(AX_ELEMENT* pzAttr, double adLocation[3])
{
    return KXU_GUARD_RC("ax_GetErrorAttributeLocation", 99, [&] {
        AX_CHECK(adLocation != 0);
        double ad[3] = {0, 0, 0};
        if (!st_Qox3Of(pzAttr)->GetFloatingPoint3Property(mox::KxmPropertyKey(s_acLocationKey), ad))
            return -1;
        for (int i = 0; i < 3; ++i)
            adLocation[i] = ad[i];
        return 0;
    });
}

int ax_RemoveErrorAttributeLocation(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("ax_RemoveErrorAttributeLocation", 99, [&] {
        st_Qox3Of(pzAttr)->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(s_acLocationKey));
        return 0;
    });
}
