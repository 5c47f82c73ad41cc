#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"

using namespace vuq;

int ax_addacv2(int iIndex, int iColor, AX_ELEMENT* pzVolume, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addacv2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzPrimitive == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StPrimitiveOut zOut(ppzPrimitive);
        if (ax_addprm(iIndex, iColor, 12, adMatrix, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_VOLUME> zRecord;
        if (ax_AllocatePrmVolume(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmVolume");
        if (ax_SetPrmVolumeDummy(zRecord.p, 0) != 0)
            return ax_Fail(acName, 4, "ax_SetPrmVolumeDummy");
        if (const int iRc = st_RelatePrimitive(acName, pzVolume, zOut.p, 5, 6, 7))
            return iRc;
        return st_AttachRecord(acName, 8, zOut.p, &zRecord);
    });
}

int ax_addacv(int iIndex, int iColor, int iVolumeId, const double* adMatrix, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_addacv2";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_ckvlid(iVolumeId, &pzVolume) != 0 || pzVolume == nullptr) {
            // Made without its volume; the record says so.
            ax_ErrorPush(acName, 0, "ax_ckvlid", __FILE__, __LINE__);
            pzVolume = nullptr;
        }
        if (ax_addacv2(iIndex, iColor, pzVolume, adMatrix, ppzPrimitive) != 0)
            return ax_Fail(acName, 11, "ax_addacv2");
        return 0;
    });
}
