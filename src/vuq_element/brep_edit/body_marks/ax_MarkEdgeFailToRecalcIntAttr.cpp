/*
 * Records on an edge, separately for each adjoining face, that recalculating its intersection
 * failed. The record is an attribute owned by the edge's body and attached to exactly two
 * elements, the edge and the face; the uv-curve only serves to name that pair. Query, marking and
 * deletion share one lookup, which goes through the edge's attributes of this type and compares
 * their elements. Marking builds the attribute in steps and deletes it again if a later step
 * fails.
 */
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeFailToRecalcIntAttr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_utility/base/KxuGuard.h"

namespace {


// The edge and the face of a uv-curve (its loop's face); false when one
// cannot be read or is missing.
bool st_UvcEdge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge)
{
    *ppzEdge = nullptr;
    // The parent is tested as well as the return code, because a successful read can still deliver
    // null.
    return ax_GetParentElement(pzUvc, AX_LIST_EDGE_UVC, ppzEdge) == 0 && *ppzEdge != nullptr;
}

bool st_UvcFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace)
{
    *ppzFace = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, &pzLoop) != 0 || pzLoop == nullptr)
        return false;
    return ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, ppzFace) == 0 && *ppzFace != nullptr;
}

// Whether the uv-curve lies in a loop without a face (a temporary loop),
// which no mark names.
bool st_InFacelessLoop(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    // This is not the opposite of st_UvcFace: a failed read or a uv-curve without a loop gives
    // false here, so that the caller goes on to the lookup and reports the error there.
    return ax_GetParentElement(pzUvc, AX_LIST_LOOP_UVC, &pzLoop) == 0 && pzLoop != nullptr &&
           ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace) == 0 && pzFace == nullptr;
}

// The mark of the uv-curve's edge and face, null when there is none.
// 0; 1 null output; 2 edge; 3 face; 11 related attributes; 12 related
// elements; 13 a mark with other than two related elements.
int st_FindAttribute(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr)
{
    const char* const acName = "st_FindAttribute";
    if (ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzAttr = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (!st_UvcEdge(pzUvc, &pzEdge))
        return ax_Fail(acName, 2, "ax_GetUvcEdge");
    AX_ELEMENT* pzFace = nullptr;
    if (!st_UvcFace(pzUvc, &pzFace))
        return ax_Fail(acName, 3, "ax_GetUvcFace");
    st_ElementArray zMarks;
    if (ax_GetElmRelatedAttribute(pzEdge, AX_FAIL_TO_RECALC_INT_ATTR, zMarks.Count(), zMarks.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    for (int i = 0; i < zMarks.Size(); ++i) {
        st_ElementArray zElements;
        if (ax_GetAttrAllElements(zMarks[i], zElements.Count(), zElements.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetAttrAllElements");
        // Each mark is checked before it is compared, so a malformed one ends the search with 13
        // even if a matching mark would follow it.
        if (zElements.Size() != 2)
            return ax_Fail(acName, 13, "internal error");
        // Edge and face are accepted in either order, so the lookup does not depend on the order
        // in which they were attached.
        if ((zElements[0] == pzEdge && zElements[1] == pzFace) || (zElements[0] == pzFace && zElements[1] == pzEdge)) {
            *ppzAttr = zMarks[i];
            return 0;
        }
    }
    // Finding no mark is a success; the null set at the start tells the caller so.
    return 0;
}

// Deletes a mark made by a half-done marking.
void st_Undo(AX_ELEMENT* pzAttr)
{
    // A failed deletion is only put on the error stack. The caller still returns the code of the
    // step that failed first.
    if (ax_delatr(&pzAttr) != 0)
        ax_ErrorPush("ax_MarkEdgeFailToRecalcIntAttr", 99, "ax_delatr", __FILE__, __LINE__);
}

} // namespace

int ax_IsMarkUvcFailToRecalcIntAttr(AX_ELEMENT* pzUvc, int* pbMarked)
{
    const char* const acName = "ax_IsMarkUvcFailToRecalcIntAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzUvc == nullptr || pbMarked == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzAttr = nullptr;
        // On failure *pbMarked stays unwritten, so the caller may read it only after a return of
        // 0.
        if (st_FindAttribute(pzUvc, &pzAttr) != 0)
            return ax_Fail(acName, 2, "st_FindAttribute");
        *pbMarked = pzAttr != nullptr ? 1 : 0;
        return 0;
    });
}

int ax_MarkEdgeFailToRecalcIntAttr(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_MarkEdgeFailToRecalcIntAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzUvc == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int bMarked = 0;
        if (ax_IsMarkUvcFailToRecalcIntAttr(pzUvc, &bMarked) != 0)
            return ax_Fail(acName, 2, "ax_IsMarkUvcFailToRecalcIntAttr");
        // An existing mark ends the call with 0 and without writing *ppzAttr. A caller that needs
        // to tell the cases apart must preset its pointer to null.
        if (bMarked != 0)
            return 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (!st_UvcEdge(pzUvc, &pzEdge))
            return ax_Fail(acName, 13, "ax_GetUvcEdge");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 3, "ax_GetElementBody");
        // The new id is one above the highest attribute id in the body: with a highest id of 7 the
        // mark gets 8.
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            return ax_Fail(acName, 11, "ax_MaxAttrIdBody");
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateAttribute(iMaxId + 1, AX_FAIL_TO_RECALC_INT_ATTR, pzBody, &pzAttr) != 0)
            return ax_Fail(acName, 12, "ax_CreateAttribute");
        // From here on the attribute exists in the body, so every failing step has to undo it
        // before returning. A mark left with the edge alone would have one element and make each
        // later lookup that reaches it fail with 13.
        if (ax_AttachAttribute(pzEdge, pzAttr) != 0) {
            st_Undo(pzAttr);
            return ax_Fail(acName, 14, "ax_AttachAttribute");
        }
        AX_ELEMENT* pzFace = nullptr;
        if (!st_UvcFace(pzUvc, &pzFace)) {
            st_Undo(pzAttr);
            return ax_Fail(acName, 15, "ax_GetUvcFace");
        }
        if (ax_AttachAttribute(pzFace, pzAttr) != 0) {
            st_Undo(pzAttr);
            return ax_Fail(acName, 16, "ax_AttachAttribute");
        }
        // Written only once both elements are attached, so the caller never receives a mark that
        // was undone.
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int ax_DeleteUvcFailToRecalcIntAttr(AX_ELEMENT* pzUvc)
{
    const char* const acName = "ax_DeleteUvcFailToRecalcIntAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzUvc == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Has to come before the lookup, which needs a face and would fail with 3. For a temporary
        // loop the deletion thus succeeds with nothing done.
        if (st_InFacelessLoop(pzUvc))
            return 0;
        AX_ELEMENT* pzAttr = nullptr;
        if (st_FindAttribute(pzUvc, &pzAttr) != 0)
            return ax_Fail(acName, 2, "st_FindAttribute");
        // A missing mark counts as success, so the deletion can be repeated.
        if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
            return ax_Fail(acName, 11, "ax_delatr");
        return 0;
    });
}
