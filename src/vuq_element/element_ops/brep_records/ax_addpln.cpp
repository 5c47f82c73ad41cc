#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"

#include "vuq_element/element_ops/assembly_compare/ax_CreatePrmPlane.h"

using namespace vuq;

int ax_addpln(int iIndex, int iColor, const double adPoint[3], const double adVector1[3], const double adVector2[3],
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addpln";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        StModelUnit zUnit;
        if (st_ReadModelUnit(&zUnit) != 0)
            return ax_Fail(acName, 1, "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 2, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        double ad[3] = {0.0, 0.0, 0.0};
        if (adPoint != nullptr)
            for (int i = 0; i < 3; ++i)
                ad[i] = zUnit.WhenDiffers(adPoint[i]);
        StRecordHolder<_AX_PRM_PLANE> zRecord;
        if (ax_CreatePrmPlane(adPoint != nullptr ? ad : nullptr, adVector1, adVector2, &zRecord.p) != 0)
            return ax_Fail(acName, 2, "ax_CreatePrmPlane");
        return st_AttachRecord(acName, 6, zOut.p, &zRecord);
    });
}
