/*
 * Makes one attribute for the edges of a hole's loop and attaches it to each of them. The input is
 * checked in full first; then the id is taken from the body's largest one, the attribute is made
 * with the body as its owner, and the edges are attached one by one. A failed attach deletes it
 * again.
 */
#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int sp_CreateSheetHoleAttr(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateSheetHoleAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (nEdge <= 0 || apzEdge == nullptr)
            return ax_Fail(acName, 20, "Given elements are not in a common body");
        // Every edge is checked before anything is made.
        _AX_BODY* pzBody = nullptr;
        for (int i = 0; i < nEdge; ++i) {
            _AX_BODY* pzEdgeBody = nullptr;
            if (apzEdge[i] == nullptr)
                return ax_Fail(acName, 20, "Given elements are not in a common body");
            if (ax_GetElementBody(apzEdge[i], &pzEdgeBody) != 0)
                return ax_Fail(acName, 10, "ax_GetElementBody");
            // pzBody is null only for the first edge, which sets the body that the later ones must
            // match.
            if (pzEdgeBody == nullptr || (pzBody != nullptr && pzEdgeBody != pzBody))
                return ax_Fail(acName, 20, "Given elements are not in a common body");
            pzBody = pzEdgeBody;
        }
        AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        int iMaxId = 0;
        if (ax_MaxAttrIdOwner(pzOwner, &iMaxId) != 0)
            return ax_Fail(acName, 30, "ax_MaxAttrIdOwner");
        AX_ELEMENT* pzAttr = nullptr;
        // If 7 is the largest id in the body, the new attribute gets 8.
        if (ax_CreateAttribute(iMaxId + 1, SP_ATTR_SHEET_HOLE, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(acName, 40, "ax_CreateAttribute");
        for (int i = 0; i < nEdge; ++i) {
            if (ax_AttachAttribute(apzEdge[i], pzAttr) != 0) {
                // A hole over part of its loop would mislead every reader.
                if (ax_delatr(&pzAttr) != 0)
                    ax_Warn(acName, 51, "ax_delatr");
                // A failed delete only warns, so the caller still gets the cause.
                return ax_Fail(acName, 50, "ax_AttachAttribute");
            }
        }
        // Handed out last, so the caller's handle stays null on failure.
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}
