/*
 * Stores the state of a hole or protrusion search on the model itself, so that separate steps can
 * share it without passing tables around. Faces carry integer properties, with the hole search
 * keeping its verdict under a single key. SFaces carry element properties that link parent and
 * child from both ends, and removing a link has to update both. The search path uses two integer
 * slots of the face record instead, and a previous face has to be registered before it can be read
 * back. The int functions built on the guard answer 0 on success and 99 when something inside
 * raises.
 */
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "vuq_simplify/hole_recognition/st_HoleArrays.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

// The relation keys work in pairs: the child key sits on the parent SFace and lists its children,
// the parent key sits on the child and lists its parents. General holes and protrusions have
// separate pairs, so the same two SFaces can be related in one search and not in the other.
const char* const ST_KEY_GENERAL_HOLE_SEARCH = "$GeneralHoleSearch";
const char* const ST_KEY_GENERAL_HOLE_FIRST_CHECK = "$GeneralHolePassedFirstCheck";
const char* const ST_KEY_PROTRUSION_SEARCH = "$ProtrusionSearch";
const char* const ST_KEY_GENERAL_HOLE_CHILD = "$GeneralHoleChild";
const char* const ST_KEY_GENERAL_HOLE_PARENT = "$GeneralHoleParent";
const char* const ST_KEY_PROTRUSION_CHILD = "$ProtrusionChild";
const char* const ST_KEY_PROTRUSION_PARENT = "$ProtrusionParent";

namespace {

// The trace slots of a face record.
enum : int { ST_SLOT_VISITED = 0, ST_SLOT_PREVIOUS = 1 };

// The result can be null, and the callers test it before use.
mox::KxmSmartPtr<mox::KxmBrepFace> st_Element(AX_ELEMENT* pzFace)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
}

// A face that gives no model face is passed over silently, so the setters built on this answer 0
// for it as well.
void st_SetMark(AX_ELEMENT* pzFace, const char* acKey, int iValue)
{
    const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Element(pzFace);
    if (pz)
        pz->SetIntegerProperty(mox::KxmPropertyKey(acKey), iValue);
}

// False when the face carries no such mark.
bool st_GetMark(AX_ELEMENT* pzFace, const char* acKey, int* piValue)
{
    const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Element(pzFace);
    int32_t iValue = 0;
    // A face without a model face counts as unmarked too. The output is written only on success,
    // so a caller's preset value survives a false answer.
    if (!pz || !pz->GetIntegerProperty(mox::KxmPropertyKey(acKey), &iValue))
        return false;
    *piValue = iValue;
    return true;
}

// Takes away whatever value the search key holds, be it wall, fringe, cap or non-hole. The
// first-check and protrusion marks have their own keys and stay.
void st_RemoveSearchMark(AX_ELEMENT* pzFace)
{
    const mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_Element(pzFace);
    if (pz && q3_RemoveElementProperty(pz.Get(), ST_KEY_GENERAL_HOLE_SEARCH) != 0)
        AX_RAISE("q3_RemoveElementProperty");
}

int st_Mark(const char* acName, AX_ELEMENT* pzFace, const char* acKey, int iValue)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        st_SetMark(pzFace, acKey, iValue);
        return 0;
    });
}

int st_Unmark(const char* acName, AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        st_RemoveSearchMark(pzFace);
        return 0;
    });
}

// True only when a mark is present and equal to the value asked for, so an unmarked face answers
// false for each kind.
bool st_HasSearchValue(const char* acName, AX_ELEMENT* pzFace, int iValue)
{
    return KXU_GUARD(acName, [&] {
        int iStored = -1;
        return st_GetMark(pzFace, ST_KEY_GENERAL_HOLE_SEARCH, &iStored) && iStored == iValue;
    });
}

// The SFaces held under the key (absent: false and none). An entry whose
// handle cannot be had is logged and passed over.
bool st_RelatedSFaces(const char* acName, AX_ELEMENT* pzSFace, const char* acKey, std::vector<AX_ELEMENT*>* pv)
{
    // Cleared up front, so a false answer always comes with an empty list.
    pv->clear();
    int n = 0;
    mox::KxmElement** apz = nullptr;
    // The sign of the result matters: negative is read as a property that is not there, an
    // ordinary case, while positive is a real failure and raises. The array is taken over by the
    // holder before that raise, and only when the result is not negative.
    const int iRc = q3_GetAttributeElementProperty(sphole::Qox3(pzSFace), acKey, &n, &apz);
    KutAxBlock<mox::KxmElement*> zHold(iRc < 0 ? nullptr : apz);
    if (iRc < 0)
        return false;
    if (iRc > 0)
        AX_RAISE("q3_GetAttributeElementProperty");
    for (int i = 0; i < n && apz != nullptr; ++i) {
        // The cast gives null for a null entry or one that is no attribute, so this test drops
        // those together with attributes that are not SFaces.
        auto* pzAttr = dynamic_cast<mox::KxmAttribute*>(apz[i]);
        if (pzAttr == nullptr || pzAttr->GetAttributeType() != AX_SFACE)
            continue;
        AX_ELEMENT* pzHandle = nullptr;
        const int iCast = q3_GetAttributeQox2Attribute(pzAttr, &pzHandle);
        if (iCast != 0 || pzHandle == nullptr) {
            ax_ErrorClear(acName, iCast, "q3_GetAttributeQox2Attribute", __FILE__, __LINE__);
            continue;
        }
        pv->push_back(pzHandle);
    }
    return true;
}

// Adds one element to those already held under the key instead of replacing them. Removing a
// relation relies on this when it puts the remaining children back one by one.
void st_Relate(AX_ELEMENT* pzHolder, const char* acKey, AX_ELEMENT* pzHeld)
{
    if (q3_SetAttributeElementProperty(sphole::Qox3(pzHolder), KEL_PROPTYPE_ELEMENT, acKey, sphole::Qox3(pzHeld)) != 0)
        AX_RAISE("q3_SetAttributeElementProperty");
}

int st_SetRelation(const char* acName, AX_ELEMENT* pzParent, AX_ELEMENT* pzChild, const char* acChildKey,
                   const char* acParentKey)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // An SFace cannot be its own parent; this is refused before either side is written.
        if (pzParent == pzChild)
            return ax_Fail(acName, 1, "pzParent == pzChild");
        // Both directions are needed: removal starts from the parents listed on the child and then
        // edits the child list of each of them.
        st_Relate(pzParent, acChildKey, pzChild);
        st_Relate(pzChild, acParentKey, pzParent);
        return 0;
    });
}

std::vector<AX_ELEMENT*> st_SFacesOfFace(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetElementAllSFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElementAllSFace(pzFace, pn, papz); });
}

} // namespace

int st_SetNonHoleProperty(AX_ELEMENT* pzFace)
{
    return st_Mark("st_SetNonHoleProperty", pzFace, ST_KEY_GENERAL_HOLE_SEARCH, ST_MARK_NON_HOLE);
}

int st_SetGeneralHoleWallProperty(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_SetGeneralHoleWallProperty", 99, [&] {
        // The inner-loop mark shares the key with the plain wall mark and says more, so it must
        // not be overwritten. Both read as ST_SEARCH_WALL, but st_IsWallByInnerLoop would turn
        // false. The remaining-face mark gets no such protection and becomes a plain wall here.
        if (!st_IsWallByInnerLoop(pzFace))
            st_SetMark(pzFace, ST_KEY_GENERAL_HOLE_SEARCH, ST_MARK_WALL);
        return 0;
    });
}

int st_SetGeneralHoleWallByInnerLoopProperty(AX_ELEMENT* pzFace)
{
    return st_Mark("st_SetGeneralHoleWallByInnerLoopProperty", pzFace, ST_KEY_GENERAL_HOLE_SEARCH,
                   ST_MARK_WALL_BY_INNER_LOOP);
}

int st_SetGeneralHoleFringeProperty(AX_ELEMENT* pzFace)
{
    return st_Mark("st_SetGeneralHoleFringeProperty", pzFace, ST_KEY_GENERAL_HOLE_SEARCH, ST_MARK_FRINGE);
}

int st_SetGeneralHoleCapFaceProperty(AX_ELEMENT* pzFace)
{
    return st_Mark("st_SetGeneralHoleCapFaceProperty", pzFace, ST_KEY_GENERAL_HOLE_SEARCH, ST_MARK_CAP);
}

int st_SetGeneralHoleWallByRemainingFaceProperty(AX_ELEMENT* pzFace)
{
    return st_Mark("st_SetGeneralHoleWallByRemainingFaceProperty", pzFace, ST_KEY_GENERAL_HOLE_SEARCH,
                   ST_MARK_WALL_BY_REMAINING_FACE);
}

// Kept under its own key, so the result of the first check outlives later changes or removal of
// the search mark.
int st_SetGeneralHoleFirstCheckOkayProperty(AX_ELEMENT* pzFace)
{
    return st_Mark("st_SetGeneralHoleFirstCheckOkayProperty", pzFace, ST_KEY_GENERAL_HOLE_FIRST_CHECK, 1);
}

// The stored 0 is a real mark, since absence is told by the read failing and not by the value.
// With its own key, a face can be a protrusion wall and carry a hole search mark at once.
int st_SetProtrusionWallProperty(AX_ELEMENT* pzFace)
{
    return st_Mark("st_SetProtrusionWallProperty", pzFace, ST_KEY_PROTRUSION_SEARCH, 0);
}

// This and the next two removers do the same work. None checks which mark is there, so calling the
// fringe remover on a wall face takes the wall mark off.
int st_RemoveGeneralHoleWallProperty(AX_ELEMENT* pzFace)
{
    return st_Unmark("st_RemoveGeneralHoleWallProperty", pzFace);
}

int st_RemoveGeneralHoleFringeProperty(AX_ELEMENT* pzFace)
{
    return st_Unmark("st_RemoveGeneralHoleFringeProperty", pzFace);
}

int st_RemoveNonHoleProperty(AX_ELEMENT* pzFace) { return st_Unmark("st_RemoveNonHoleProperty", pzFace); }

int st_GetHoleSearchType(AX_ELEMENT* pzFace, int* piType)
{
    return KXU_GUARD_RC("st_GetHoleSearchType", 99, [&] {
        AX_CHECK(piType);
        *piType = ST_SEARCH_NONE;
        int iValue = -1;
        // An unmarked face is no failure: the answer is ST_SEARCH_NONE with code 0.
        if (!st_GetMark(pzFace, ST_KEY_GENERAL_HOLE_SEARCH, &iValue))
            return 0;
        switch (iValue) {
        case ST_MARK_NON_HOLE:
            *piType = ST_SEARCH_NON_HOLE;
            break;
        // Three origins of a wall fold into one type. Callers that need the origin ask
        // st_IsWallByInnerLoop or st_IsWallByRemainingFace.
        case ST_MARK_WALL:
        case ST_MARK_WALL_BY_INNER_LOOP:
        case ST_MARK_WALL_BY_REMAINING_FACE:
            *piType = ST_SEARCH_WALL;
            break;
        case ST_MARK_FRINGE:
            *piType = ST_SEARCH_FRINGE;
            break;
        case ST_MARK_CAP:
            *piType = ST_SEARCH_CAP;
            break;
        // A value not listed above reads like no mark at all.
        default:
            break;
        }
        return 0;
    });
}

// Answers only whether the face is marked as non-hole. ST_SEARCH_NONE therefore does not mean
// unmarked here: a wall or fringe face gets it too.
int st_GetNonHoleSearchType(AX_ELEMENT* pzFace, int* piType)
{
    return KXU_GUARD_RC("st_GetNonHoleSearchType", 99, [&] {
        AX_CHECK(piType);
        *piType = ST_SEARCH_NONE;
        int iValue = -1;
        if (st_GetMark(pzFace, ST_KEY_GENERAL_HOLE_SEARCH, &iValue) && iValue == ST_MARK_NON_HOLE)
            *piType = ST_SEARCH_NON_HOLE;
        return 0;
    });
}

bool st_IsWallByInnerLoop(AX_ELEMENT* pzFace)
{
    return st_HasSearchValue("st_IsWallByInnerLoop", pzFace, ST_MARK_WALL_BY_INNER_LOOP);
}

bool st_IsWallByRemainingFace(AX_ELEMENT* pzFace)
{
    return st_HasSearchValue("st_IsWallByRemainingFace", pzFace, ST_MARK_WALL_BY_REMAINING_FACE);
}

int st_IsFacePassedFirstCheck(AX_ELEMENT* pzFace, bool* pbPassed)
{
    return KXU_GUARD_RC("st_IsFacePassedFirstCheck", 99, [&] {
        AX_CHECK(pbPassed);
        *pbPassed = false;
        int iValue = 0;
        *pbPassed = st_GetMark(pzFace, ST_KEY_GENERAL_HOLE_FIRST_CHECK, &iValue) && iValue == 1;
        return 0;
    });
}

int st_SetSFaceGeneralHoleSearchRelation(AX_ELEMENT* pzParent, AX_ELEMENT* pzChild)
{
    return st_SetRelation("st_SetSFaceGeneralHoleSearchRelation", pzParent, pzChild, ST_KEY_GENERAL_HOLE_CHILD,
                          ST_KEY_GENERAL_HOLE_PARENT);
}

int st_SetSFaceProtrusionSearchRelation(AX_ELEMENT* pzParent, AX_ELEMENT* pzChild)
{
    return st_SetRelation("st_SetSFaceProtrusionSearchRelation", pzParent, pzChild, ST_KEY_PROTRUSION_CHILD,
                          ST_KEY_PROTRUSION_PARENT);
}

// The key picks the relation and its direction; the four getters below differ only in that key. An
// SFace without the property gives a count of 0 and code 0.
int st_GetSFaceGeneralHoleRelatedSFace(AX_ELEMENT* pzSFace, const char* acKey, int* pnSFace,
                                       AX_ELEMENT*** papzSFace)
{
    static const char* const acName = "st_GetSFaceGeneralHoleRelatedSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pnSFace);
        AX_CHECK(acKey);
        *pnSFace = 0;
        std::vector<AX_ELEMENT*> v;
        if (!st_RelatedSFaces(acName, pzSFace, acKey, &v))
            return 0;
        // With a null papzSFace only the count is answered. With no related SFaces the array
        // pointer is not written, so callers must go by the count or preset the pointer. The count
        // is set after the array is filled, so a failed allocation leaves it at 0.
        if (papzSFace != nullptr && !v.empty()) {
            void* pv = nullptr;
            if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::copy(v.begin(), v.end(), static_cast<AX_ELEMENT**>(pv));
            *papzSFace = static_cast<AX_ELEMENT**>(pv);
        }
        *pnSFace = static_cast<int>(v.size());
        return 0;
    });
}

int st_GetSFaceGeneralHoleChild(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return st_GetSFaceGeneralHoleRelatedSFace(pzSFace, ST_KEY_GENERAL_HOLE_CHILD, pnSFace, papzSFace);
}

int st_GetSFaceGeneralHoleParent(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return st_GetSFaceGeneralHoleRelatedSFace(pzSFace, ST_KEY_GENERAL_HOLE_PARENT, pnSFace, papzSFace);
}

int st_GetSFaceProtrusionChild(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return st_GetSFaceGeneralHoleRelatedSFace(pzSFace, ST_KEY_PROTRUSION_CHILD, pnSFace, papzSFace);
}

int st_GetSFaceProtrusionParent(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return st_GetSFaceGeneralHoleRelatedSFace(pzSFace, ST_KEY_PROTRUSION_PARENT, pnSFace, papzSFace);
}

// Detaches the SFace from its general-hole parents; its own children and its protrusion relations
// stay. Example: P has the children A, B and C, and B is removed. The child property of P is
// deleted as a whole, A and C are related to P again, and last B loses its parent property.
int st_RemoveSFaceGeneralHoleSearchRelation(AX_ELEMENT* pzSFace)
{
    static const char* const acName = "st_RemoveSFaceGeneralHoleSearchRelation";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vParent;
        if (!st_RelatedSFaces(acName, pzSFace, ST_KEY_GENERAL_HOLE_PARENT, &vParent))
            return 0;
        for (AX_ELEMENT* pzParent : vParent) {
            std::vector<AX_ELEMENT*> vChild;
            bool bRead = false;
            // An unreadable child set is logged below and taken as empty.
            try {
                bRead = st_RelatedSFaces(acName, pzParent, ST_KEY_GENERAL_HOLE_CHILD, &vChild);
            } catch (KxuException&) {
                bRead = false;
            }
            // Also reached without an exception, when the child names a parent that has no child
            // property. Clearing drops whatever a read that broke off midway had collected.
            if (!bRead) {
                ax_ErrorClear(acName, 0, "st_GetSFaceGeneralHoleChild", __FILE__, __LINE__);
                vChild.clear();
            }
            if (q3_RemoveElementProperty(sphole::Qox3(pzParent), ST_KEY_GENERAL_HOLE_CHILD) != 0)
                AX_RAISE("q3_RemoveElementProperty");
            for (AX_ELEMENT* pzChild : vChild)
                if (pzChild != pzSFace)
                    st_Relate(pzParent, ST_KEY_GENERAL_HOLE_CHILD, pzChild);
        }
        // Done last, so that a raise in the loop leaves the parents still listed on the child and
        // a repeated call can find them.
        if (q3_RemoveElementProperty(sphole::Qox3(pzSFace), ST_KEY_GENERAL_HOLE_PARENT) != 0)
            AX_RAISE("q3_RemoveElementProperty");
        return 0;
    });
}

int st_EraseWallRelatedMarkFromFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_EraseWallRelatedMarkFromFace", 99, [&] {
        st_RemoveSearchMark(pzFace);
        AX_ELEMENT* pzSFace = nullptr;
        // A face without an SFace has no relation to undo, and a failed lookup is treated the same
        // way. Otherwise the relation goes for the whole SFace, which also affects the other faces
        // belonging to it.
        if (ax_GetFaceSFace(pzFace, &pzSFace) != 0 || pzSFace == nullptr)
            return 0;
        if (st_RemoveSFaceGeneralHoleSearchRelation(pzSFace) != 0)
            AX_RAISE("st_RemoveSFaceGeneralHoleSearchRelation");
        return 0;
    });
}

int st_RemoveChildRelationFromRelatedSFace(int nFace, AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("st_RemoveChildRelationFromRelatedSFace", 99, [&] {
        // A null array is accepted with a count of 0, which an empty vector may well pass.
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        // Collected as a set first, so an SFace shared by several of the faces is detached once.
        st_ElementIdSet setSFace;
        for (int i = 0; i < nFace; ++i)
            for (AX_ELEMENT* pzSFace : st_SFacesOfFace(apzFace[i]))
                setSFace.insert(pzSFace);
        for (AX_ELEMENT* pzSFace : setSFace)
            if (st_RemoveSFaceGeneralHoleSearchRelation(pzSFace) != 0)
                AX_RAISE("st_RemoveSFaceGeneralHoleSearchRelation");
        return 0;
    });
}

// Takes the search mark and the parent relations from faces that neither passed the first check
// nor hang on the group. Example: S1, S2 and S3 are the SFaces of three faces, and only the face
// of S1 passed. If S2 has the parent S1, its face is kept; if the parent of S3 lies outside the
// group, the face of S3 loses its mark and S3 its parents.
int st_RemoveChildPropertyFromFailedFaces(int nFace, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "st_RemoveChildPropertyFromFailedFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        // Filled from all faces, passed or not, before any is judged, so the verdict does not
        // depend on the order of the array.
        st_ElementIdSet setGroup;
        for (int i = 0; i < nFace; ++i)
            for (AX_ELEMENT* pzSFace : st_SFacesOfFace(apzFace[i]))
                setGroup.insert(pzSFace);
        std::vector<AX_ELEMENT*> vFailed;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* const pzFace = apzFace[i];
            bool bPassed = false;
            const int iRc = st_IsFacePassedFirstCheck(pzFace, &bPassed);
            // A check that cannot be read is logged and counts as not passed, so the face still
            // has to be held by a parent in the group.
            if (iRc != 0) {
                ax_ErrorClear(acName, iRc, "st_IsFacePassedFirstCheck", __FILE__, __LINE__);
                bPassed = false;
            }
            if (bPassed)
                continue;
            bool bParentInGroup = false;
            for (AX_ELEMENT* pzSFace : st_SFacesOfFace(pzFace)) {
                std::vector<AX_ELEMENT*> vParent;
                // The answer can be ignored: without the property the list is empty and no parent
                // is found.
                st_RelatedSFaces(acName, pzSFace, ST_KEY_GENERAL_HOLE_PARENT, &vParent);
                for (AX_ELEMENT* pzParent : vParent)
                    if (setGroup.count(pzParent) != 0)
                        bParentInGroup = true;
            }
            if (bParentInGroup)
                continue;
            if (st_RemoveGeneralHoleWallProperty(pzFace) != 0)
                AX_RAISE("st_RemoveGeneralHoleWallProperty");
            vFailed.push_back(pzFace);
        }
        if (st_RemoveChildRelationFromRelatedSFace(static_cast<int>(vFailed.size()), vFailed.data()) != 0)
            AX_RAISE("st_RemoveChildRelationFromRelatedSFace");
        return 0;
    });
}

// Lives in the face record and not among the properties, so removing marks does not reset it. The
// code of ax_SetFaceDummy is handed on as it is.
int st_SetFaceAsVisited(AX_ELEMENT* pzFace) { return ax_SetFaceDummy(pzFace, ST_SLOT_VISITED, 1); }

bool st_IsVisitedFace(AX_ELEMENT* pzFace)
{
    int iValue = 0;
    // A slot that cannot be read counts as not visited.
    return ax_GetFaceDummy(pzFace, ST_SLOT_VISITED, &iValue) == 0 && iValue != 0;
}

int st_RegisterPreviousFaceInPath(AX_ELEMENT* pzFace, AX_ELEMENT* pzPrevious)
{
    return KXU_GUARD_RC("st_RegisterPreviousFaceInPath", 99, [&] {
        // The slot holds an integer, so the previous face is kept by its id and not by its
        // pointer.
        int32_t iId = -1;
        if (ax_getidx(pzPrevious, &iId) != 0)
            AX_RAISE("ax_getidx");
        if (ax_SetFaceDummy(pzFace, ST_SLOT_PREVIOUS, iId) != 0)
            AX_RAISE("ax_SetFaceDummy");
        return 0;
    });
}

int st_GetPreviousFaceInPath(AX_ELEMENT* pzFace, AX_ELEMENT** ppzPrevious)
{
    return KXU_GUARD_RC("st_GetPreviousFaceInPath", 99, [&] {
        AX_CHECK(ppzPrevious);
        *ppzPrevious = nullptr;
        int iId = 0;
        if (ax_GetFaceDummy(pzFace, ST_SLOT_PREVIOUS, &iId) != 0)
            AX_RAISE("ax_GetFaceDummy");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // The id is looked up in the body of pzFace, so both faces must belong to the same body
        // and the ids must not change between registering and reading.
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, ppzPrevious) != 0)
            AX_RAISE("ax_SearchElementByIdInBody");
        return 0;
    });
}
