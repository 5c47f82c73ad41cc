#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
using namespace vuq;

int ax_addpip(int iIndex, int iColor, AX_ELEMENT* pzPath, double dRadius, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addpip";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        double dUnit = 1.0;
        if (st_ReadModelUnitOnly(&dUnit) != 0)
            return ax_Fail(acName, 8, "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 10, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_PIPE> zRecord;
        if (ax_AllocatePrmPipe(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmPipe");
        if (ax_SetPrmPipeRadius(zRecord.p, dRadius * dUnit) != 0)
            return ax_Fail(acName, 3, "ax_SetPrmPipeRadius");
        if (const int iRc = st_RelatePrimitive(acName, pzPath, zOut.p, 4, 5, 6))
            return iRc;
        return st_AttachRecord(acName, 7, zOut.p, &zRecord);
    });
}
