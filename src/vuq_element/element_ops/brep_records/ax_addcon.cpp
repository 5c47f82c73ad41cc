#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"

using namespace vuq;

int ax_addcon(int iIndex, int iColor, double dHeight, double dBottomRadius, double dTopRadius,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addcon";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        StModelUnit zUnit;
        if (st_ReadModelUnit(&zUnit) != 0)
            return ax_Fail(acName, 1, "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 6, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_CONE> zRecord;
        if (ax_AllocatePrmCone(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmCone");
        if (ax_SetPrmConeHeight(zRecord.p, zUnit.WhenDiffers(dHeight)) != 0 ||
            ax_SetPrmConeBottomRadius(zRecord.p, zUnit.WhenDiffers(dBottomRadius)) != 0 ||
            ax_SetPrmConeTopRadius(zRecord.p, zUnit.WhenDiffers(dTopRadius)) != 0)
            return ax_Fail(acName, 3, "ax_SetPrmCone");
        return st_AttachRecord(acName, 4, zOut.p, &zRecord);
    });
}
