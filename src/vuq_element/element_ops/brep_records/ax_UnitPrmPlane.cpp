#include "vuq_element/element_ops/brep_records/ax_UnitPrmPlane.h"

#include "vuq_element/element_ops/assembly_compare/ax_CreatePrmPlane.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_access/element_access/body_model/ax_GetPrimitiveData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_UnitPrmPlane(const _AX_PRM_PLANE* pzPlane, _AX_PRM_PLANE** ppzCopy)
{
    static const char* const acName = "ax_UnitPrmPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzCopy == nullptr)
            return ax_Fail(acName, 1, "NULL Input");
        *ppzCopy = nullptr;
        vuq::StModelUnit zUnit;
        const int iUnit = vuq::st_ReadModelUnit(&zUnit);
        if (iUnit != 0)
            return ax_Fail(acName, iUnit, iUnit == 1 ? "ax_GetModelTolerance" : "ax_GetModelUnit");
        double adPoint[3], adVector1[3], adVector2[3];
        if (ax_GetPrmPlanePoint(pzPlane, adPoint) != 0)
            return ax_Fail(acName, 3, "ax_GetPrmPlanePoint");
        if (ax_GetPrmPlaneVector1(pzPlane, adVector1) != 0)
            return ax_Fail(acName, 4, "ax_GetPrmPlaneVector1");
        if (ax_GetPrmPlaneVector2(pzPlane, adVector2) != 0)
            return ax_Fail(acName, 5, "ax_GetPrmPlaneVector2");
        for (double& d : adPoint)
            d = zUnit.WhenDiffers(d);
        if (ax_CreatePrmPlane(adPoint, adVector1, adVector2, ppzCopy) != 0)
            return ax_Fail(acName, 6, "ax_AllocatePrmPlane");
        return 0;
    });
}
