#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/element_ops/brep_records/ax_addprm.h"
#include "vuq_element/brep_edit/create_delete/st_PrimitiveCreation.h"

#include "vuq_env/environment/ax_AllocateElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"

using namespace vuq;

int ax_adddit(int iIndex, int iColor, int nElement, AX_ELEMENT* const* apzElement, _AX_PRIMITIVE** ppzPrimitive)
{
    static const char* const acName = "ax_adddit";
    return KXU_GUARD_RC(acName, 99, [&] {
        StPrimitiveOut zOut(ppzPrimitive);
        if (ax_addprm(iIndex, iColor, 19, nullptr, &zOut.p) != 0)
            return ax_Fail(acName, 1, "ax_addprm");
        StRecordHolder<_AX_PRM_DITTO> zRecord;
        if (ax_AllocatePrmDitto(&zRecord.p) != 0 || zRecord.p == nullptr)
            return ax_Fail(acName, 2, "ax_AllocatePrmDitto");
        AX_ELEMENT* pzAttr = nullptr;
        if (st_NewBodyAttribute(AX_ATTR_DITTO_RELATION, &pzAttr) != 0)
            return ax_Fail(acName, 3, "ax_CreateAttribute");
        // The primitive's use comes first: its associates follow it.
        if (zOut.p == nullptr || ax_AttachAttribute(reinterpret_cast<AX_ELEMENT*>(zOut.p), pzAttr) != 0)
            return ax_Fail(acName, 4, "ax_AttachAttribute");
        for (int i = 0; i < nElement && apzElement != nullptr; ++i)
            if (apzElement[i] != nullptr && ax_AttachAttribute(apzElement[i], pzAttr) != 0)
                return ax_Fail(acName, 5, "ax_AttachAttribute");
        return st_AttachRecord(acName, 5, zOut.p, &zRecord);
    });
}
