/*
 * Stores the hole type on an element as an integer property under KEY_HOLE_TYPE and reads it back.
 * The setter writes the value as given, so its range is judged only in the getter.
 */
#include "vuq_simplify/hole_recognition/st_HoleTypeProperty.h"

#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_RoundHoleKeys.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

int st_GetHoleTypeProperty(AX_ELEMENT* pzHole, int* piType)
{
    return KXU_GUARD_RC("st_GetHoleTypeProperty", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(piType != nullptr);
        *piType = SP_HOLE_TYPE_OTHER;
        int32_t iValue = 0;
        if (!sphole::Qox3(pzHole)->GetIntegerProperty(mox::KxmPropertyKey(sphole::KEY_HOLE_TYPE), &iValue))
            return -2;
        // The output still holds SP_HOLE_TYPE_OTHER here, so a stored 3 gives -1 with *piType 0,
        // and a caller does not see a value outside the enum.
        if (iValue < SP_HOLE_TYPE_OTHER || iValue > SP_HOLE_TYPE_BLIND)
            return -1;
        *piType = iValue;
        return 0;
    });
}

int st_SetHoleTypeProperty(AX_ELEMENT* pzHole, int iType)
{
    return KXU_GUARD_RC("st_SetHoleTypeProperty", SP_HOLE_RC_INTERNAL, [&]() -> int {
        sphole::Qox3(pzHole)->SetIntegerProperty(mox::KxmPropertyKey(sphole::KEY_HOLE_TYPE), iType);
        return 0;
    });
}
