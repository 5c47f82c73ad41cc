/*
 * Keeps a yes-or-no mark on an edge as an attached attribute of its own type. Reading and clearing
 * both walk the edge's attribute uses with a visitor that stops at the first match. Setting the
 * mark applies only to straight edges: it first asks the reader whether the mark is there, then
 * creates an attribute in the edge's body and attaches it. Visitors answer a find with a negative
 * code, so the callers treat only positive walk results as failures.
 */
#include "vuq_element/heal_helper/ax_HandleEdgeReferenceStatus.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_types.h"

namespace {

// A for-all answer, not a failure: it ends the walk at the status.
const int ST_FOUND = -1;

enum : int {
    ST_RC_NULL = 1,
    ST_RC_WALK = 11,
    ST_RC_CURVE = 12,
    ST_RC_CURVE_TYPE = 13,
    ST_RC_STATUS = 14,
    ST_RC_BODY = 21,
    ST_RC_CREATE = 22,
    ST_RC_ATTACH = 24,
};

// Codes of the two visitors. They overlap with the numbers above but do not mix with them, because
// callers replace a positive walk result by ST_RC_WALK.
enum : int { ST_RC_USE_ATTR = 11, ST_RC_USE_TYPE = 12, ST_RC_USE_DELETE = 13 };

int st_IsAtrReferenceStatus(AX_ELEMENT* pzAtu, int64_t lStatus)
{
    static const char* const acName = "st_IsAtrReferenceStatus";
    // The walk carries one integer of user data, so the caller's output address travels in it and
    // is turned back into a pointer here. Both casts must name the same type.
    int* piStatus = reinterpret_cast<int*>(lStatus);
    *piStatus = 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_GetAtuAttribute(pzAtu, &pzAttr) != 0)
        return ax_Fail(acName, ST_RC_USE_ATTR, "ax_GetAtuAttribute");
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, ST_RC_USE_TYPE, "ax_GetAttrType");
    // Another attribute type answers 0, which lets the walk continue. The reset above cannot wipe
    // out a find, since a find ends the walk.
    if (iType != AX_ATTR_EDGE_REFERENCE_STATUS)
        return 0;
    *piStatus = 1;
    return ST_FOUND;
}

int st_DeleteAttr(AX_ELEMENT* pzAtu)
{
    static const char* const acName = "st_DeleteAttr";
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_GetAtuAttribute(pzAtu, &pzAttr) != 0)
        return ax_Fail(acName, ST_RC_USE_ATTR, "ax_GetAtuAttribute");
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, ST_RC_USE_TYPE, "ax_GetAttrType");
    if (iType != AX_ATTR_EDGE_REFERENCE_STATUS)
        return 0;
    if (ax_delatr(&pzAttr) != 0)
        return ax_Fail(acName, ST_RC_USE_DELETE, "ax_delatr");
    // Ending the walk here means one call deletes at most one matching attribute.
    return ST_FOUND;
}

} // namespace

int ax_GetEdgeReferenceStatus(AX_ELEMENT* pzEdge, int* piStatus)
{
    static const char* const acName = "ax_GetEdgeReferenceStatus";
    if (piStatus == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL pointer");
    *piStatus = 0;
    const int iRc = ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_ATU, st_IsAtrReferenceStatus, 1,
                                        reinterpret_cast<int64_t>(piStatus));
    // The reader succeeds with or without a find; the visitor has already written the status, and
    // an edge without uses keeps the 0 set above.
    if (iRc > 0)
        return ax_Fail(acName, ST_RC_WALK, "ax_DoForAllWithData");
    return 0;
}

int ax_SetEdgeReferenceStatus(AX_ELEMENT* pzEdge, int iStatus)
{
    static const char* const acName = "ax_SetEdgeReferenceStatus";
    if (iStatus == 0) {
        // The visitor deletes the attribute, and with it the use it stands
        // on: a snapshot walk never reads past it.
        if (ax_DoForAllByTable(pzEdge, AX_LIST_EDGE_ATU, st_DeleteAttr, 1) > 0)
            return ax_Fail(acName, ST_RC_WALK, "ax_DoForAllByTable");
        return 0;
    }
    if (iStatus == 1) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            return ax_Fail(acName, ST_RC_CURVE, "ax_GetEdgeCurve");
        int iCurveType = 0;
        if (ax_GetCurveType(pzCurve, &iCurveType) != 0)
            return ax_Fail(acName, ST_RC_CURVE_TYPE, "ax_GetCurveType");
        // A curve that is not a line is refused with -1 and no error report, so callers can tell
        // it from the positive failure codes.
        if (iCurveType != NW_TYPE_LINE)
            return -1;
        int iHas = 0;
        if (ax_GetEdgeReferenceStatus(pzEdge, &iHas) != 0)
            return ax_Fail(acName, ST_RC_STATUS, "ax_GetEdgeReferenceStatus");
        // Setting the mark twice is harmless: the second call finds it and adds no further
        // attribute.
        if (iHas == 1)
            return 0;
    }
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, ST_RC_BODY, "ax_GetElementBody");
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        return ax_Fail(acName, ST_RC_BODY, "ax_MaxAttrIdBody");
    // A status other than 0 and 1 ends here with 0 and no attribute, although the lookups before
    // it can still return 21.
    if (iStatus != 1)
        return 0;
    AX_ELEMENT* pzAttr = nullptr;
    // The new id is one above the highest the body reports, so 7 gives 8.
    if (ax_CreateAttribute(iMaxId + 1, AX_ATTR_EDGE_REFERENCE_STATUS, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, ST_RC_CREATE, "ax_CreateAttribute");
    // An attribute that cannot be attached is deleted again so that it does not stay behind in the
    // body. If the deletion fails too, that is pushed as an extra error and the result is still
    // 24.
    if (ax_AttachAttribute(pzEdge, pzAttr) != 0) {
        if (ax_delatr(&pzAttr) != 0)
            ax_ErrorPushHere(acName, ST_RC_ATTACH, "ax_delatr");
        return ax_Fail(acName, ST_RC_ATTACH, "ax_AttachAttribute");
    }
    return 0;
}
