/*
 * Builds a prism primitive from a profile, a vector and two bounding planes. The primitive is made
 * first as type 8, then a prism record is filled with the vector and with planes obtained through
 * ax_UnitPrmPlane. The profile is related to the primitive before the record is attached, and the
 * plane holders let go only after that.
 */
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/element_ops/brep_records/ax_UnitPrmPlane.h"

using namespace vuq;

int ax_addprs(int iIndex, int iColor, AX_ELEMENT* pzProfile, const double adVector[3],
              const _AX_PRM_PLANE* pzStartPlane, const _AX_PRM_PLANE* pzEndPlane, const double* adMatrix,
              _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addprs";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        StModelUnit zUnit;
        // The reader's code is returned as it is, and 1 selects the tolerance text; the function's
        // own steps therefore start at 3.
        if (const int iRc = st_ReadModelUnit(&zUnit))
            return ax_Fail(acName, iRc, iRc == 1 ? "ax_GetModelTolerance" : "ax_GetModelUnit");
        if (ax_addprm(iIndex, iColor, 8, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 3, "ax_addprm");
        StRecordHolder<_AX_PRM_PRISM> zRecord;
        if (ax_AllocatePrmPrism(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 4, "ax_AllocatePrmPrism");
        StPlaneHolder zStart, zEnd;
        // The start and end planes fail with the same text, so only the code, 5 or 6, tells which
        // one it was.
        if (ax_UnitPrmPlane(pzStartPlane, &zStart.p) != 0)
            return ax_Fail(acName, 5, "ax_UnitPrmPlane");
        if (ax_UnitPrmPlane(pzEndPlane, &zEnd.p) != 0)
            return ax_Fail(acName, 6, "ax_UnitPrmPlane");
        if (ax_SetPrmPrismVector(zRecord.p, adVector) != 0)
            return ax_Fail(acName, 7, "ax_SetPrmPrismVector");
        if (ax_SetPrmPrismStartPlaneP(zRecord.p, zStart.p) != 0)
            return ax_Fail(acName, 8, "ax_SetPrmPrismStartPlaneP");
        if (ax_SetPrmPrismEndPlaneP(zRecord.p, zEnd.p) != 0)
            return ax_Fail(acName, 9, "ax_SetPrmPrismEndPlaneP");
        if (const int iRc = st_RelatePrimitive(acName, pzProfile, zOut.p, 10, 11, 12))
            return iRc;
        if (const int iRc = st_AttachRecord(acName, 13, zOut.p, &zRecord))
            return iRc;
        // The primitive's record holds the planes now.
        zStart.p = nullptr;
        zEnd.p = nullptr;
        return 0;
    });
}
