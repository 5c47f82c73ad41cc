/*
 * Builds a pyramid primitive: ax_addprm makes the primitive as type 9, a separate pyramid record
 * takes the apex, and the base element is related to the primitive before that record is attached
 * to it. The first step that fails ends the build with its own code.
 */
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
using namespace vuq;

int ax_addpmd(int iIndex, int iColor, AX_ELEMENT* pzBase, const double adApex[3], const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addpmd";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        double dUnit = 1.0;
        if (st_ReadModelUnitOnly(&dUnit) != 0)
            return ax_Fail(acName, 8, "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 9, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_PYRAMID> zRecord;
        if (ax_AllocatePrmPyramid(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmPyramid");
        double ad[3];
        // With model unit 2, an apex of (0, 0, 5) is set as (0, 0, 10). A null apex skips the loop
        // and is passed on as null, so the unfilled array is never read.
        for (int i = 0; i < 3 && adApex != nullptr; ++i)
            ad[i] = adApex[i] * dUnit;
        if (ax_SetPrmPyramidApex(zRecord.p, adApex != nullptr ? ad : nullptr) != 0)
            return ax_Fail(acName, 3, "ax_SetPrmPyramidApex");
        if (const int iRc = st_RelatePrimitive(acName, pzBase, zOut.p, 4, 5, 6))
            return iRc;
        return st_AttachRecord(acName, 7, zOut.p, &zRecord);
    });
}
