#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"

using namespace vuq;

int ax_addcyl(int iIndex, int iColor, double dHeight, double dOuterRadius, double dInnerRadius,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addcyl";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        StModelUnit zUnit;
        if (st_ReadModelUnit(&zUnit) != 0)
            return ax_Fail(acName, 1, "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 5, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_CYLINDER> zRecord;
        if (ax_AllocatePrmCylinder(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmCylinder");
        if (ax_SetPrmCylinderHeight(zRecord.p, zUnit.WhenDiffers(dHeight)) != 0)
            return ax_Fail(acName, 3, "ax_SetPrmCylinderHeight");
        if (ax_SetPrmCylinderOuterRadius(zRecord.p, zUnit.WhenDiffers(dOuterRadius)) != 0)
            return ax_Fail(acName, 4, "ax_SetPrmCylinderOuterRadius");
        if (ax_SetPrmCylinderInnerRadius(zRecord.p, zUnit.WhenDiffers(dInnerRadius)) != 0)
            return ax_Fail(acName, 5, "ax_SetPrmCylinderInnerRadius");
        return st_AttachRecord(acName, 6, zOut.p, &zRecord);
    });
}
