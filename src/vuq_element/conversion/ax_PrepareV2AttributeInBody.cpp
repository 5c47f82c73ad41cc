/*
 * Walks the edges of a body once and has each converted from its version-3 continuity mark to the
 * version-2 form.
 */
#include "vuq_element/conversion/ax_PrepareV2AttributeInBody.h"

#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_PrepareV2AttributeInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_PrepareV2AttributeInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A failed walk is logged and 0 still returned, so callers see only the null-body error.
    if (const int iRc = ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_EDGE,
                                    ax_ConvertEdgeOfGXContinuousFacesV3ToV2, 0))
        ax_ErrorClear(acName, iRc, "ax_DoForAll", __FILE__, __LINE__);
    return 0;
}
