#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
using namespace vuq;

int ax_adddmy(int iIndex, int iColor, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_adddmy";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        if (ax_addprm(iIndex, iColor, 99, nullptr, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_UNKNOWN> zRecord;
        if (ax_AllocatePrmUnknown(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmUnknown");
        if (ax_SetPrmUnknownDummy(zRecord.p, 0) != 0)
            return ax_Fail(acName, 3, "ax_SetPrmUnknownDummy");
        return st_AttachRecord(acName, 4, zOut.p, &zRecord);
    });
}
