/*
 * Copies the element's no-merge attributes into a local list, frees the returned array, and only
 * then deletes the attributes one by one.
 */
#include "vuq_simplify/cuboid_approximation/edges_walls/sp_ClearNoMergeEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int sp_ClearNoMergeEdge(AX_ELEMENT* pzElement)
{
    static const char* const acName = "sp_ClearNoMergeEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetElmRelatedAttribute(pzElement, SP_ATTR_TYPE_NO_MERGE_EDGE, &n, &apz);
        std::vector<AX_ELEMENT*> vAttr;
        if (iRc == 0 && apz != nullptr)
            vAttr.assign(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        // Looked at only after the array is freed, so the failing path releases it too.
        if (iRc != 0)
            return ax_Fail(acName, 99, "ax_GetElmRelatedAttribute");
        // The first refused deletion ends the loop, and the marks behind it in the list stay.
        for (AX_ELEMENT* pzAttr : vAttr)
            if (ax_delatr(&pzAttr) != 0)
                return ax_Fail(acName, 99, "ax_delatr");
        return 0;
    });
}
