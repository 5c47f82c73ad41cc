#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"

using namespace vuq;

int ax_addcub(int iIndex, int iColor, const double adVector1[3], const double adVector2[3],
              const double adVector3[3], double dLength1, double dLength2, double dLength3, double dThick,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addcub";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        StModelUnit zUnit;
        if (st_ReadModelUnit(&zUnit) != 0)
            return ax_Fail(acName, 1, "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 3, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_CUBOID> zRecord;
        if (ax_AllocatePrmCuboid(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmCuboid");
        _AX_PRM_CUBOID* pz = zRecord.p;
        if (ax_SetPrmCuboidVector1(pz, adVector1) != 0)
            return ax_Fail(acName, 3, "ax_SetPrmCuboidVector1");
        if (ax_SetPrmCuboidVector2(pz, adVector2) != 0)
            return ax_Fail(acName, 4, "ax_SetPrmCuboidVector2");
        if (ax_SetPrmCuboidVector3(pz, adVector3) != 0)
            return ax_Fail(acName, 5, "ax_SetPrmCuboidVector3");
        if (ax_SetPrmCuboidLength1(pz, zUnit.WhenDiffers(dLength1)) != 0)
            return ax_Fail(acName, 6, "ax_SetPrmCuboidLength1");
        if (ax_SetPrmCuboidLength2(pz, zUnit.WhenDiffers(dLength2)) != 0)
            return ax_Fail(acName, 7, "ax_SetPrmCuboidLength2");
        if (ax_SetPrmCuboidLength3(pz, zUnit.WhenDiffers(dLength3)) != 0)
            return ax_Fail(acName, 8, "ax_SetPrmCuboidLength3");
        if (ax_SetPrmCuboidThick(pz, zUnit.WhenDiffers(dThick)) != 0)
            return ax_Fail(acName, 9, "ax_SetPrmCuboidThick");
        return st_AttachRecord(acName, 10, zOut.p, &zRecord);
    });
}
