/*
 * Adds a name and value to an attribute after making sure that it is an instance path. The type is
 * checked before anything is added, so an attribute of another type is refused unchanged. Each of
 * the three steps fails with its own code.
 */
#include "vuq_element/element_ops/properties/ax_AddInstancePathProperty.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/element_ops/properties/ax_HandleInstancePath.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_AddInstancePathProperty(AX_ELEMENT* pzPath, const char* acName, const char* acValue)
{
    static const char* const acFn = "ax_AddInstancePathProperty";
    return KXU_GUARD_RC(acFn, 99, [&] {
        int iType = 0;
        if (ax_GetAttrType(pzPath, &iType) != 0)
            return ax_Fail(acFn, 1, "ax_GetAttrType");
        if (iType != AX_ATTR_INSTANCE_PATH)
            return ax_Fail(acFn, 2, "invalid type");
        if (ax_AddAttributeProperty(pzPath, acName, acValue, 1) != 0)
            return ax_Fail(acFn, 3, "ax_AddAttributeProperty");
        return 0;
    });
}
