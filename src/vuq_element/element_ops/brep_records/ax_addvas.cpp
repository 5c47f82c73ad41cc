/*
 * Builds a vase primitive from a profile, an axis and a start and end angle, with an optional loop
 * plane. The plane and the axis point are converted before ax_addprm makes the primitive as type
 * 11, so a plane that fails leaves no new primitive behind. The record is then filled, the profile
 * related and the record attached, in that order.
 */
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/element_ops/brep_records/ax_UnitPrmPlane.h"

using namespace vuq;

int ax_addvas(int iIndex, int iColor, AX_ELEMENT* pzProfile, const _AX_PRM_PLANE* pzLoopPlane,
              const double adAxisPoint[3], const double adAxisVector[3], double dStartAngle, double dEndAngle,
              const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addvas";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        StModelUnit zUnit;
        if (const int iRc = st_ReadModelUnit(&zUnit))
            return ax_Fail(acName, iRc, iRc == 1 ? "ax_GetModelTolerance" : "ax_GetModelUnit");
        // The vase's plane may be missing: a profile that gave none.
        StPlaneHolder zPlane;
        // A null plane is no error: the holder stays empty and the setter further down is skipped.
        // A given plane that cannot be converted fails with 5, the code ax_addprm also uses here.
        if (pzLoopPlane != nullptr && ax_UnitPrmPlane(pzLoopPlane, &zPlane.p) != 0)
            return ax_Fail(acName, 5, "ax_UnitPrmPlane");
        double adPoint[3];
        // Only the point is converted; the axis vector and both angles are stored as given. A null
        // point skips the loop and is passed on as null.
        for (int i = 0; i < 3 && adAxisPoint != nullptr; ++i)
            adPoint[i] = zUnit.WhenDiffers(adAxisPoint[i]);
        if (ax_addprm(iIndex, iColor, 11, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 5, "ax_addprm");
        StRecordHolder<_AX_PRM_VASE> zRecord;
        if (ax_AllocatePrmVase(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 6, "ax_AllocatePrmVase");
        if (zPlane.p != nullptr && ax_SetPrmVaseLoopPlaneP(zRecord.p, zPlane.p) != 0)
            return ax_Fail(acName, 7, "ax_SetPrmVaseLoopPlaneP");
        if (ax_SetPrmVaseAxisPoint(zRecord.p, adAxisPoint != nullptr ? adPoint : nullptr) != 0)
            return ax_Fail(acName, 8, "ax_SetPrmVaseAxisPoint");
        if (ax_SetPrmVaseAxisVector(zRecord.p, adAxisVector) != 0)
            return ax_Fail(acName, 9, "ax_SetPrmVaseAxisVector");
        if (ax_SetPrmVaseStartAngle(zRecord.p, dStartAngle) != 0)
            return ax_Fail(acName, 10, "ax_SetPrmVaseStartAngle");
        if (ax_SetPrmVaseEndAngle(zRecord.p, dEndAngle) != 0)
            return ax_Fail(acName, 11, "ax_SetPrmVaseEndAngle");
        if (const int iRc = st_RelatePrimitive(acName, pzProfile, zOut.p, 12, 13, 14))
            return iRc;
        if (const int iRc = st_AttachRecord(acName, 15, zOut.p, &zRecord))
            return iRc;
        // The attached record has the plane from here on, so the holder must not keep it.
        zPlane.p = nullptr;
        return 0;
    });
}
