/*
 * Works in two passes: the first lists the body's attributes and keeps the ids that pass the
 * filters, the second looks up each kept id and deletes what it finds. Nothing is returned to the
 * caller.
 */
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

void sp_DeleteMarksMadeAfter(_AX_BODY* pzBody, int32_t iMaxIdBefore, std::initializer_list<int> aiType,
                             const char* acCaller, const std::function<bool(AX_ELEMENT*)>& fnAlso)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (const int iRc = ax_GetBodyAllAttribute(pzBody, &n, &apz)) {
        ax_Warn(acCaller, iRc, "ax_GetBodyAllAttribute");
        return;
    }
    std::vector<int32_t> viGone;
    for (int i = 0; i < n; ++i) {
        int iType = 0;
        int32_t iId = 0;
        if (ax_GetAttrType(apz[i], &iType) != 0 || ax_getidx(apz[i], &iId) != 0) {
            erClear();
            continue;
        }
        // The bound is strict: with iMaxIdBefore 120, id 120 stays and 121 may go. An empty aiType
        // selects nothing, and fnAlso is asked only about marks that passed both other tests.
        if (iId > iMaxIdBefore && std::find(aiType.begin(), aiType.end(), iType) != aiType.end() &&
            (!fnAlso || fnAlso(apz[i])))
            viGone.push_back(iId);
    }
    void* pv = apz;
    ax_free(&pv);
    // An id no longer found is skipped without a warning, as an earlier deletion may have taken it
    // along.
    for (const int32_t iId : viGone) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_ATTRIBUTE, iId, &pzAttr) != 0 || pzAttr == nullptr) {
            erClear();
            continue;
        }
        if (const int iRc = ax_delatr(&pzAttr))
            ax_Warn(acCaller, iRc, "ax_delatr");
    }
}
