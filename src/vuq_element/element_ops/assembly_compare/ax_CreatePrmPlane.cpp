/*
 * Builds a plane record from a point and two vectors and hands it to the caller. The record is
 * allocated first and then filled by three setters, of which a failing one keeps the later ones
 * from running. The caller's pointer is written last, so a failed call leaves *ppzPlane as it was.
 */
#include "vuq_element/element_ops/assembly_compare/ax_CreatePrmPlane.h"

#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_SetPrimitiveData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_CreatePrmPlane(const double adPoint[3], const double adVector1[3], const double adVector2[3],
                      _AX_PRM_PLANE** ppzPlane)
{
    static const char* const acName = "ax_CreatePrmPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzPlane == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        _AX_PRM_PLANE* pz = nullptr;
        if (ax_AllocatePrmPlane(&pz) != 0 || pz == nullptr)
            return ax_Fail(acName, 1, "ax_AllocatePrmPlane");
        int iRc = 0;
        if (ax_SetPrmPlanePoint(pz, adPoint) != 0)
            iRc = ax_Fail(acName, 2, "ax_SetPrmPlanePoint");
        else if (ax_SetPrmPlaneVector1(pz, adVector1) != 0)
            iRc = ax_Fail(acName, 3, "ax_SetPrmPlaneVector1");
        else if (ax_SetPrmPlaneVector2(pz, adVector2) != 0)
            iRc = ax_Fail(acName, 4, "ax_SetPrmPlaneVector2");
        // The setters share this exit, so a partly filled record is released in one place
        // whichever of them failed.
        if (iRc != 0) {
            ax_FreePrmPlane(&pz);
            return iRc;
        }
        *ppzPlane = pz;
        return 0;
    });
}
