/*
 * Keeps attributes in the body that holds the elements they are related to.
 * ax_GetAttributeCommonBody answers which body that is, and the moving and the sweeping both build
 * on its answer. ax_MoveAttributeToBody relinks one attribute from its owner's list and index
 * table to those of the common body. ax_MoveBodyAttributeByElement descends from an element
 * through its parts and makes that move for the attributes it finds on the way.
 * ax_DeleteIllegalBodyAttributeInBody walks the attributes of one body and deletes the strays, so
 * it has to run after the moves: an attribute still waiting to follow its elements would count as
 * a stray.
 */
#include "vuq_element/qox3_interface/ax_MoveAttributeToBody.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_attribute/MogIsElmDependentAttr.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_COMMON_BODY_NULL = 1, AX_COMMON_BODY_LOOKUP = 2 };

// The status starts at -1 and is set just before a return of 0, so a nonzero return code goes with
// -1.
enum : int {
    AX_MOVE_STATUS_FAILED = -1,
    AX_MOVE_STATUS_DONE = 0,
    AX_MOVE_STATUS_NO_COMMON_BODY = 1,
    AX_MOVE_STATUS_OTHER_BODY = 2,
};
// Codes 12 to 15 and 17 to 20 name the same four steps. The type of the old owner picks the group,
// also for the two joining steps, although the new owner is a body in both groups.
enum : int {
    AX_MOVE_COMMON_BODY = 1,
    AX_MOVE_OWNER = 11,
    AX_MOVE_BODY_LEAVE_LIST = 12,
    AX_MOVE_BODY_LEAVE_TABLE = 13,
    AX_MOVE_BODY_JOIN_LIST = 14,
    AX_MOVE_BODY_JOIN_TABLE = 15,
    AX_MOVE_OWNER_TYPE = 16,
    AX_MOVE_OTHER_LEAVE_LIST = 17,
    AX_MOVE_OTHER_LEAVE_TABLE = 18,
    AX_MOVE_OTHER_JOIN_LIST = 19,
    AX_MOVE_OTHER_JOIN_TABLE = 20,
    AX_MOVE_FAILED = 99,
};

// Codes of ax_MoveBodyAttributeByElement, by the part that failed.
enum : int {
    // 13 and 21 each stand for two different failures, one in the parts and one in the element's
    // own attributes; the text given to ax_Fail tells them apart.
    AX_BY_ELEMENT_NO_BODY = 2,
    AX_BY_ELEMENT_VOLUME_SHELLS = 11,
    AX_BY_ELEMENT_SHELL_TFACES = 12,
    AX_BY_ELEMENT_TFACE_FACE_READ = 13,
    AX_BY_ELEMENT_TFACE_FACE_MOVE = 14,
    AX_BY_ELEMENT_FACE_TSUR_READ = 15,
    AX_BY_ELEMENT_FACE_TSUR_MOVE = 16,
    AX_BY_ELEMENT_FACE_LOOPS = 17,
    AX_BY_ELEMENT_LOOP_UVCS = 18,
    AX_BY_ELEMENT_UVC_EDGE_READ = 19,
    AX_BY_ELEMENT_UVC_EDGE_MOVE = 20,
    AX_BY_ELEMENT_EDGE_VERTICES = 21,
    AX_BY_ELEMENT_START_VERTEX = 22,
    AX_BY_ELEMENT_END_VERTEX = 23,
    AX_BY_ELEMENT_OWN_ATTRIBUTES = 13,
    AX_BY_ELEMENT_OWN_MOVE = 21,
    AX_BY_ELEMENT_FAILED = 99,
};

enum : int { AX_SWEEP_COMMON_BODY = 1, AX_SWEEP_DEPENDENCY = 2, AX_SWEEP_FAILED = 99 };

// The walks of the parts stop at the first part that fails.
enum : int { AX_WALK_STOP_AT_FAILURE = 1, AX_WALK_LOG_AND_GO_ON = 0 };

// False for null as well, so callers need no null check of their own before it.
bool st_IsBody(const AX_ELEMENT* pzElement)
{
    return pzElement != nullptr && pzElement->m_eTypeSelf == AX_TYPE_BODY;
}

// The related elements of an attribute with their type codes.
class st_RelatedElements {
public:
    st_RelatedElements() = default;
    // The destructor frees both arrays, so a copy would free them a second time.
    st_RelatedElements(const st_RelatedElements&) = delete;
    st_RelatedElements& operator=(const st_RelatedElements&) = delete;
    ~st_RelatedElements()
    {
        // ax_free takes the address of a void pointer, hence the detour over a local one for
        // arrays of other types.
        void* pv = m_acType;
        ax_free(&pv);
        pv = m_apzElement;
        ax_free(&pv);
    }
    // Meant for one call per object: a second one would overwrite the array pointers without
    // freeing what they held.
    int Read(AX_ELEMENT* pzAttr) { return ax_GetAttrRelatedElement(pzAttr, &m_nElement, &m_acType, &m_apzElement); }
    // Without an array the size is 0 whatever the count says, so loops up to Size() never index a
    // null array.
    int Size() const { return m_apzElement == nullptr ? 0 : m_nElement; }
    AX_ELEMENT* const* Elements() const { return m_apzElement; }
    // The codes are stored as char; without the cast a code above 127 would turn negative where
    // char is signed and match no AX_TYPE constant.
    int TypeOf(int i) const { return static_cast<unsigned char>(m_acType[i]); }

private:
    int m_nElement = 0;
    char* m_acType = nullptr;
    AX_ELEMENT** m_apzElement = nullptr;
};

// A body cannot lie in a body, nor can what is built from bodies, so one such related element
// rules out a common body.
bool st_IsAboveBodies(int iType)
{
    return iType == AX_TYPE_BODY || iType == AX_TYPE_ASSEMBLY || iType == AX_TYPE_ASMINST;
}

// The list of an owner's attributes by the owner's type; -1 for another.
int st_OwnerAttributeList(int iOwnerType)
{
    switch (iOwnerType) {
    case AX_TYPE_BODY: return AX_LIST_BODY_ATTRIBUTE;
    case AX_TYPE_MODEL: return AX_LIST_MODEL_ATTRIBUTE;
    case AX_TYPE_ASSEMBLY: return AX_LIST_ASSEMBLY_ATTRIBUTE;
    default: return -1;
    }
}

// ---- Moving by element ----

int st_MoveByElement(AX_ELEMENT* pzElement, AX_ELEMENT* pzBody);

// The walk hands its visitor a single int64_t; the target body travels in it as a pointer and is
// cast back here.
int st_MoveVisitor(AX_ELEMENT* pzElement, int64_t lBody)
{
    return st_MoveByElement(pzElement, reinterpret_cast<AX_ELEMENT*>(lBody));
}

// Callers only test the result against 0 and return a code of their own, so the code that comes
// out names the outermost level. If an end vertex fails below a volume, the edge returns 23, the
// uv-curve 20, the loop 18, the face 17, the face use 14, the shell 12 and the volume 11.
int st_MoveWalk(AX_ELEMENT* pzParent, int iListType, AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithData(pzParent, iListType, st_MoveVisitor, AX_WALK_STOP_AT_FAILURE,
                               reinterpret_cast<int64_t>(pzBody));
}

// The parent of the element in the list, or false when it cannot be read.
bool st_ParentIn(AX_ELEMENT* pzElement, int iListType, AX_ELEMENT** ppzParent)
{
    *ppzParent = nullptr;
    return ax_GetParentElement(pzElement, iListType, ppzParent) == 0;
}

// The attributes of what the element is built of.
int st_MoveParts(const char* acName, AX_ELEMENT* pzElement, AX_ELEMENT* pzBody)
{
    // Each case goes one level down and leaves the rest to st_MoveByElement, which comes back here
    // for the part. An edge shared by two uv-curves is therefore reached twice; the second visit
    // finds its moved attributes owned by the common body already and changes nothing.
    switch (pzElement->m_eTypeSelf) {
    case AX_TYPE_EDGE: {
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = vuq::st_BrepAnyOf<mox::KxmBrepEdge>(pzElement);
        if (pzEdge.IsNull())
            return ax_Fail(acName, AX_BY_ELEMENT_EDGE_VERTICES, "ax_GetEdgeVertices");
        AX_ELEMENT* pzStart = vuq::st_HandleOf(pzEdge->GetStartVertex());
        AX_ELEMENT* pzEnd = vuq::st_HandleOf(pzEdge->GetEndVertex());
        // A null vertex handle is no failure here, since st_MoveByElement returns 0 for null.
        if (st_MoveByElement(pzStart, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_START_VERTEX, "ax_MoveBodyAttributeByElement");
        if (st_MoveByElement(pzEnd, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_END_VERTEX, "ax_MoveBodyAttributeByElement");
        return 0;
    }
    case AX_TYPE_UVCRV: {
        AX_ELEMENT* pzEdge = nullptr;
        // The list runs from the edge to its uv-curves, so the edge is found as the list's parent
        // and not by a walk. The trimmed surface of a face and the face of a face use are reached
        // the same way.
        if (!st_ParentIn(pzElement, AX_LIST_EDGE_UVC, &pzEdge))
            return ax_Fail(acName, AX_BY_ELEMENT_UVC_EDGE_READ, "ax_GetUvcEdge");
        if (st_MoveByElement(pzEdge, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_UVC_EDGE_MOVE, "ax_MoveBodyAttributeByElement");
        return 0;
    }
    case AX_TYPE_LOOP:
        if (st_MoveWalk(pzElement, AX_LIST_LOOP_UVC, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_LOOP_UVCS, "ax_DoForAllWithData");
        return 0;
    case AX_TYPE_FACE: {
        AX_ELEMENT* pzTSur = nullptr;
        if (!st_ParentIn(pzElement, AX_LIST_TSUR_FACE, &pzTSur))
            return ax_Fail(acName, AX_BY_ELEMENT_FACE_TSUR_READ, "ax_GetFaceTSur");
        // A trimmed surface has no case of its own in this switch, so only the attributes related
        // to it directly are moved.
        if (st_MoveByElement(pzTSur, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_FACE_TSUR_MOVE, "ax_MoveBodyAttributeByElement");
        if (st_MoveWalk(pzElement, AX_LIST_FACE_LOOP, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_FACE_LOOPS, "ax_DoForAllWithData");
        return 0;
    }
    case AX_TYPE_TFACE: {
        AX_ELEMENT* pzFace = nullptr;
        if (!st_ParentIn(pzElement, AX_LIST_FACE_TFACE, &pzFace))
            return ax_Fail(acName, AX_BY_ELEMENT_TFACE_FACE_READ, "ax_GetTFaceFace");
        if (st_MoveByElement(pzFace, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_TFACE_FACE_MOVE, "ax_MoveBodyAttributeByElement");
        return 0;
    }
    case AX_TYPE_SHELL:
        if (st_MoveWalk(pzElement, AX_LIST_SHELL_TFACE, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_SHELL_TFACES, "ax_DoForAllWithData");
        return 0;
    case AX_TYPE_VOLUME:
        if (st_MoveWalk(pzElement, AX_LIST_VOLUME_SHELL, pzBody) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_VOLUME_SHELLS, "ax_DoForAllWithData");
        return 0;
    default: return 0;
    }
}

// Calls itself through st_MoveParts and st_MoveVisitor, parts before the element's own attributes.
// The body is checked again on every level, but only after the null test, so a null element
// succeeds even with a bad body.
int st_MoveByElement(AX_ELEMENT* pzElement, AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MoveBodyAttributeByElement";
    if (pzElement == nullptr)
        return 0;
    if (!st_IsBody(pzBody))
        return ax_Fail(acName, AX_BY_ELEMENT_NO_BODY, "NULL Body pointer");
    // Only types with an object header are tested for a live object behind the handle; handles of
    // other types go on without this test.
    if (ax_IsObjectHeaderType(pzElement->m_eTypeSelf) && vuq::st_BrepAnyOf<mox::KxmElement>(pzElement).IsNull())
        return ax_Fail(acName, AX_BY_ELEMENT_NO_BODY, "ax_GetElementType");
    if (const int iRc = st_MoveParts(acName, pzElement, pzBody))
        return iRc;
    st_ElementArray zAttr;
    // The attributes are collected in full before the first one moves, so relinking them cannot
    // disturb the loop below.
    if (ax_GetElmRelatedAttribute(pzElement, AX_ANY_ATTR_TYPE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, AX_BY_ELEMENT_OWN_ATTRIBUTES, "ax_GetElmRelatedAttribute");
    for (int i = 0; i < zAttr.Size(); ++i) {
        // No status is asked for, so an attribute that stays behind counts as success. One related
        // to an edge in pzBody and to an edge in another body has no common body: it stays with
        // its owner and the loop goes on.
        if (ax_MoveAttributeToBody(zAttr[i], pzBody, nullptr) != 0)
            return ax_Fail(acName, AX_BY_ELEMENT_OWN_MOVE, "ax_MoveAttributeToBody");
    }
    return 0;
}

// ---- The sweep ----

// Whether the attribute belongs in the body: every related element lies
// in it, or is the body itself.
int st_BelongsTo(AX_ELEMENT* pzAttr, AX_ELEMENT* pzBody, bool* pbBelongs, bool* pbRelated)
{
    _AX_BODY* pzCommon = nullptr;
    int bRelated = 0;
    if (ax_GetAttributeCommonBody(pzAttr, &pzCommon, &bRelated) != 0)
        return AX_SWEEP_COMMON_BODY;
    *pbRelated = bRelated != 0;
    *pbBelongs = pzCommon != nullptr && pzCommon == pzBody;
    // An attribute related to nothing is not judged here; the caller decides by its type, using
    // *pbRelated.
    if (*pbBelongs || !*pbRelated)
        return 0;
    // The common body leaves out attributes related to a body; one related
    // to its own body is no stray.
    st_RelatedElements zRelated;
    if (zRelated.Read(pzAttr) != 0)
        return AX_SWEEP_COMMON_BODY;
    // Sets the body itself apart from the other related elements and looks up the common body of
    // those alone. For an attribute related to body B and two edges of B, the first look-up gives
    // null because of B, while this one gives B, so it belongs. With one of the edges in another
    // body it does not.
    std::vector<AX_ELEMENT*> vOthers;
    bool bOwnBody = false;
    for (int i = 0; i < zRelated.Size(); ++i) {
        if (zRelated.Elements()[i] == pzBody)
            bOwnBody = true;
        else
            vOthers.push_back(zRelated.Elements()[i]);
    }
    if (!bOwnBody)
        return 0;
    if (vOthers.empty()) {
        *pbBelongs = true;
        return 0;
    }
    // Null or another body, assembly or instance among the others settles it: *pbBelongs is still
    // false from above.
    for (AX_ELEMENT* pzOther : vOthers) {
        if (pzOther == nullptr || st_IsAboveBodies(pzOther->m_eTypeSelf))
            return 0;
    }
    const int iRc =
        ax_GetElementCommonBody(static_cast<int>(vOthers.size()), vOthers.data(), &pzCommon);
    // Only a positive result is an error; a negative one means there is no common body, which
    // leaves the attribute a stray.
    if (iRc > 0)
        return AX_SWEEP_COMMON_BODY;
    *pbBelongs = iRc == 0 && pzCommon == pzBody;
    return 0;
}

// Context of the sweep, passed through the walk as an address; it lives on the stack of
// ax_DeleteIllegalBodyAttributeInBody, which outlasts the walk.
struct st_Sweep {
    AX_ELEMENT* pzBody;
};

int st_SweepAttribute(AX_ELEMENT* pzAttr, int64_t lSweep)
{
    static const char* const acName = "ax_DeleteIllegalBodyAttributeInBody";
    AX_ELEMENT* const pzBody = reinterpret_cast<const st_Sweep*>(lSweep)->pzBody;
    // The table walk passes over what an earlier deletion took along.
    KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::st_BrepOf<mox::KxmAttribute>(pzAttr);
    if (pzQox3.IsNull())
        return 0;

    bool bBelongs = false, bRelated = false;
    if (st_BelongsTo(pzAttr, pzBody, &bBelongs, &bRelated) != 0)
        return ax_Fail(acName, AX_SWEEP_COMMON_BODY, "ax_GetAttributeCommonBody");
    if (bBelongs)
        return 0;
    // Being related to nothing is no reason to delete by itself: a type that does not depend on
    // elements stays in the body.
    if (!bRelated) {
        int32_t bDependent = 0;
        // The lambda itself returns 0, so a nonzero code can only come from the guard.
        const int iRc = KXU_GUARD_RC("ax_IsElmDependentAttr", static_cast<int>(AX_SWEEP_DEPENDENCY), [&] {
            mox::MogIsElmDependentAttr(pzQox3, &bDependent);
            return 0;
        });
        if (iRc != 0)
            return ax_Fail(acName, AX_SWEEP_DEPENDENCY, "ax_IsElmDependentAttr");
        if (bDependent == 0)
            return 0;
    }
    // Gives up the reference held here before the deletion, so that this function does not hold on
    // to the object while it is deleted.
    pzQox3.Release();
    // ax_delatr takes the address of the handle, so it gets a local copy.
    AX_ELEMENT* pzDelete = pzAttr;
    if (ax_delatr(&pzDelete) != 0)
        ax_Warn(acName, 0, "ax_delatr");
    return 0;
}

} // namespace

int ax_GetAttributeCommonBody(AX_ELEMENT* pzAttr, _AX_BODY** ppzBody, int* pbRelated)
{
    static const char* const acName = "ax_GetAttributeCommonBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_COMMON_BODY_NULL), [&] {
        if (ppzBody == nullptr)
            return ax_Fail(acName, AX_COMMON_BODY_NULL, "NULL Input");
        *ppzBody = nullptr;
        if (vuq::st_BrepOf<mox::KxmAttribute>(pzAttr).IsNull())
            return ax_Fail(acName, AX_COMMON_BODY_NULL, "ax_GetAttrRelatedElement");
        st_RelatedElements zRelated;
        if (zRelated.Read(pzAttr) != 0)
            return ax_Fail(acName, AX_COMMON_BODY_NULL, "ax_GetAttrRelatedElement");
        // Set before the early return below, so a caller can tell an attribute related to a body
        // (null body, 1) from one related to nothing (null body, 0). st_BelongsTo depends on this
        // difference.
        if (pbRelated != nullptr)
            *pbRelated = zRelated.Size() > 0 ? 1 : 0;
        for (int i = 0; i < zRelated.Size(); ++i) {
            if (st_IsAboveBodies(zRelated.TypeOf(i)))
                return 0;
        }
        _AX_BODY* pzCommon = nullptr;
        const int iRc = ax_GetElementCommonBody(zRelated.Size(), zRelated.Elements(), &pzCommon);
        if (iRc > 0)
            return ax_Fail(acName, AX_COMMON_BODY_LOOKUP, "ax_GetElementCommonBody");
        *ppzBody = iRc == 0 ? pzCommon : nullptr;
        return 0;
    });
}

int ax_MoveAttributeToBody(AX_ELEMENT* pzAttr, AX_ELEMENT* pzBody, int* piStatus)
{
    static const char* const acName = "ax_MoveAttributeToBody";
    int iStatus = AX_MOVE_STATUS_FAILED;
    const int iRc = KXU_GUARD_RC(acName, static_cast<int>(AX_MOVE_FAILED), [&] {
        // A null body is allowed and means no restriction: the attribute then goes to its common
        // body, whichever that is.
        if (pzBody != nullptr && !st_IsBody(pzBody))
            return ax_Fail(acName, AX_MOVE_COMMON_BODY, "Invalid body");
        _AX_BODY* pzCommon = nullptr;
        if (ax_GetAttributeCommonBody(pzAttr, &pzCommon, nullptr) != 0)
            return ax_Fail(acName, AX_MOVE_COMMON_BODY, "ax_GetAttributeCommonBody");
        if (pzCommon == nullptr) {
            iStatus = AX_MOVE_STATUS_NO_COMMON_BODY;
            return 0;
        }
        if (pzBody != nullptr && pzCommon != pzBody) {
            iStatus = AX_MOVE_STATUS_OTHER_BODY;
            return 0;
        }
        unsigned char ucOwnerType = AX_TYPE_NONE;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, &ucOwnerType, &pzOwner) != 0)
            return ax_Fail(acName, AX_MOVE_OWNER, "ax_GetAttrOwner");
        const int iList = st_OwnerAttributeList(ucOwnerType);
        // The owner is checked before anything is unlinked, so a refused owner leaves the
        // attribute where it was.
        if (iList < 0 || pzOwner == nullptr)
            return ax_Fail(acName, AX_MOVE_OWNER_TYPE, "invalid parent element type");
        if (pzOwner == pzCommon) {
            iStatus = AX_MOVE_STATUS_DONE;
            return 0;
        }
        const bool bBodyOwner = ucOwnerType == AX_TYPE_BODY;
        // The attribute keeps its id: the object model numbers what joins
        // a comp rep from its own counter.
        int32_t iId = 0;
        // Has to be read before the attribute joins the new list, because joining may renumber it.
        ax_getidx(pzAttr, &iId);
        int fEmpty = 0;
        if (ax_RemoveFromList(pzAttr, iList, &fEmpty) != 0)
            return ax_Fail(acName, bBodyOwner ? AX_MOVE_BODY_LEAVE_LIST : AX_MOVE_OTHER_LEAVE_LIST,
                                "ax_RemoveFromList");
        // Only a positive result counts as a failure; a negative one lets the move go on.
        if (ax_DeleteElementFromIndexTable(pzOwner, pzAttr) > 0)
            return ax_Fail(acName, bBodyOwner ? AX_MOVE_BODY_LEAVE_TABLE : AX_MOVE_OTHER_LEAVE_TABLE,
                                "ax_DeleteElementFromIndexTable");
        if (ax_PushBack(pzAttr, pzCommon, AX_LIST_BODY_ATTRIBUTE) != 0)
            return ax_Fail(acName, bBodyOwner ? AX_MOVE_BODY_JOIN_LIST : AX_MOVE_OTHER_JOIN_LIST,
                                "ax_PushBack");
        int32_t iNow = 0;
        // Comes before the entry into the index table, so that the table files the attribute under
        // the id it keeps. If the id was 57 and joining made it 12, it is set back to 57 first. A
        // failure here is only a warning and the move is completed with the new id.
        if (ax_getidx(pzAttr, &iNow) == 0 && iNow != iId && ax_setidx(pzAttr, iId) != 0)
            ax_Warn(acName, 0, "ax_setidx");
        if (ax_AddElementToIndexTable(pzCommon, pzAttr) != 0)
            return ax_Fail(acName, bBodyOwner ? AX_MOVE_BODY_JOIN_TABLE : AX_MOVE_OTHER_JOIN_TABLE,
                                "ax_AddElementToIndexTable");
        iStatus = AX_MOVE_STATUS_DONE;
        return 0;
    });
    // Written outside the guard, so the caller gets a status on failure too.
    if (piStatus != nullptr)
        *piStatus = iStatus;
    return iRc;
}

int ax_MoveBodyAttributeByElement(AX_ELEMENT* pzElement, AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MoveBodyAttributeByElement";
    // The recursion runs in st_MoveByElement and not through this function, so one guard spans the
    // whole descent.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_BY_ELEMENT_FAILED),
                        [&] { return st_MoveByElement(pzElement, pzBody); });
}

int ax_DeleteIllegalBodyAttributeInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_DeleteIllegalBodyAttributeInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SWEEP_FAILED), [&] {
        if (!st_IsBody(pzBody))
            AX_RAISE("pzBody != 0");
        // The table walk holds the attributes and skips those that a
        // deletion took along: a deletion may take the attributes that
        // depend on the deleted one.
        st_Sweep zSweep{pzBody};
        // The walk goes on after an attribute that could not be judged, so one failure does not
        // keep the remaining strays in the body.
        return ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_ATTRIBUTE, st_SweepAttribute, AX_WALK_LOG_AND_GO_ON,
                                          reinterpret_cast<int64_t>(&zSweep));
    });
}
