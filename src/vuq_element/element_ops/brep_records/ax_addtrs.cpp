/*
 * Builds a torus primitive, which needs no other element: ax_addprm makes it as type 7, a torus
 * record takes the two radii in model units, and attaching that record is the last step.
 */
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"

using namespace vuq;

int ax_addtrs(int iIndex, int iColor, double dSpineRadius, double dSectionRadius, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addtrs";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        StModelUnit zUnit;
        // This step and ax_addprm share code 1; only the recorded text tells them apart.
        if (st_ReadModelUnit(&zUnit) != 0)
            return ax_Fail(acName, 1, "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 7, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_TORUS> zRecord;
        if (ax_AllocatePrmTorus(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmTorus");
        // With a model unit of 2, radii of 5 and 1 are stored as 10 and 2.
        if (ax_SetPrmTorusSpineRadius(zRecord.p, zUnit.WhenDiffers(dSpineRadius)) != 0)
            return ax_Fail(acName, 3, "ax_SetPrmTorusSpineRadius");
        if (ax_SetPrmTorusSectionRadius(zRecord.p, zUnit.WhenDiffers(dSectionRadius)) != 0)
            return ax_Fail(acName, 4, "ax_SetPrmTorusSectionRadius");
        return st_AttachRecord(acName, 5, zOut.p, &zRecord);
    });
}
