/*
 * Reads and writes the links and content of S-elements, which are attributes on a body, as
 * properties under string keys. Most methods turn the legacy handle into its attribute object with
 * GetQox3Attribute, then go through the small st_ helpers, which build keys and take a return code
 * of -1 as "nothing stored". Links are stored on the parent only, so parents are found by a
 * reverse query. Edges, UV curves, 3D curves and trim curves are indexed lists with a stored size,
 * while faces sit under one key per direction. Writers check and convert their input before
 * removing old content, and readers fill the caller's arrays last.
 */
#include "vuq_sbrep/KsbSbrepAccessorUtil.h"

#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmPropertyKey;

namespace vuq {

namespace {

// The operation name is joined by string literal concatenation, so the argument must itself be a
// literal.
#define ST_NAME(op) "KsbSbrepAccessorUtil::" op

// The texts of the value checks of the writers.
const char* const ST_INVALID_DIRECTION = "invalid direction";
// Raised by the list readers when an entry has its content but no stored direction.
const char* const ST_DIRECTION_NOT_SET = "direction is not set.";
const char* const ST_CURVE_NOT_SET = "curve is not set.";

// In the 3D curve and trim curve lists the curve itself lies directly under this entry key, while
// the B-rep reference and the direction lie in child fields of the same entry. Removing an entry
// therefore takes one call for each of them.
std::string st_EntryKey(const char* acList, int i)
{
    return KxmPropertyKey(acList).GetArrayElementKey(static_cast<uint64_t>(i)).GetText();
}
std::string st_FieldKey(const char* acList, int i, const char* acField)
{
    return KxmPropertyKey(acList).GetArrayElementKey(static_cast<uint64_t>(i)).GetChildKey(acField).GetText();
}
// The length is a property of its own beside the entries. The writers set or remove it explicitly,
// and the readers visit only indices below it.
std::string st_SizeKey(const char* acList)
{
    return KxmPropertyKey(acList).GetArraySizeKey().GetText();
}

// The elements referenced under the key, in stored order; false when the
// key holds none.
bool st_ReadElements(KxmAttribute* pzAttr, const std::string& strKey, std::vector<KxmElement*>* pvzElement)
{
    // Callers reuse one vector across loop passes, so it is emptied first. Without this, an entry
    // with no references would leave the elements of the previous entry in it.
    pvzElement->clear();
    st_SbrepBlock<KxmElement*> zElement;
    const int iRc = q3_GetAttributeElementProperty(pzAttr, strKey.c_str(), zElement.Count(), zElement.Out());
    // The code -1 stands for an absent key and must be tested before AX_SBREP_CALL, which handles
    // the remaining return codes as results of the call.
    if (iRc == -1)
        return false;
    AX_SBREP_CALL("q3_GetAttributeElementProperty", iRc);
    // Only the pointers are copied, so the result no longer depends on the local block. The
    // elements stay where they are.
    pvzElement->assign(zElement.Get(), zElement.Get() + zElement.Size());
    return true;
}

// An integer under the key; false when it is not stored.
bool st_ReadInteger(KxmElement* pzElement, const std::string& strKey, int* piValue)
{
    const int iRc = q3_GetElementIntegerProperty(pzElement, strKey.c_str(), piValue);
    // On this path the caller's own initial value is what counts: st_ReadCount returns 0, and the
    // direction readers raise.
    if (iRc == -1)
        return false;
    AX_SBREP_CALL("q3_GetElementIntegerProperty", iRc);
    return true;
}

void st_WriteInteger(KxmElement* pzElement, const std::string& strKey, int iValue)
{
    AX_SBREP_CALL("q3_SetElementIntegerProperty",
            q3_SetElementIntegerProperty(pzElement, mox::KXM_PROPTYPE_INTEGER, strKey.c_str(), iValue));
}

// The writers also call this for keys that may hold nothing, such as the face key of an unused
// direction or the size key of a list that was already empty. They rely on that passing as
// success.
void st_Remove(KxmElement* pzElement, const std::string& strKey)
{
    AX_SBREP_CALL("q3_RemoveElementProperty", q3_RemoveElementProperty(pzElement, strKey.c_str()));
}

// Callers treat this as adding to what the key holds: several faces of one direction go under the
// same key by repeated calls. To replace content, st_Remove has to come first.
void st_AddElement(KxmAttribute* pzAttr, const std::string& strKey, KxmElement* pzElement)
{
    AX_SBREP_CALL("q3_SetAttributeElementProperty",
            q3_SetAttributeElementProperty(pzAttr, mox::KXM_PROPTYPE_ELEMENT, strKey.c_str(), pzElement));
}

// The stored length of an indexed list; 0 when none is stored. A stored
// negative count is no list this code wrote.
int st_ReadCount(KxmAttribute* pzAttr, const char* acList)
{
    int nEntry = 0;
    if (!st_ReadInteger(pzAttr, st_SizeKey(acList), &nEntry))
        return 0;
    KXU_CHECK(nEntry >= 0);
    return nEntry;
}

// The format-3 element of a B-rep handle of the element type, as used by
// attributes; raises before the caller has changed anything.
KxmElement* st_BrepElement(AX_ELEMENT* pzHandle, int eWantedType)
{
    KXU_CHECK(pzHandle != 0);
    char cType = 0;
    AX_SBREP_CALL("ax_GetElementType", ax_GetElementType(pzHandle, &cType));
    // The cast through unsigned char keeps a type code above 127 from turning negative where char
    // is signed, which would make the comparison fail.
    const int eType = static_cast<unsigned char>(cType);
    KXU_CHECK(eType == eWantedType);
    KxmElement* pzElement = nullptr;
    // A zero return code with a null element counts as failure too, so callers can use the result
    // without a test of their own.
    if (q3_GetElementFromBrepElement(pzHandle, 1, &pzElement) != 0 || pzElement == nullptr)
        AX_RAISE("q3_GetElementFromBrepElement");
    return pzElement;
}

// The handle of a referenced element when it is of the wanted type; null
// for another type. A failed conversion or type query is recorded under
// the operation and the element passed over.
AX_ELEMENT* st_HandleOfType(const char* acName, KxmElement* pzElement, int eWantedType)
{
    AX_ELEMENT* pzHandle = nullptr;
    const int iHandle = q3_GetElementQox2Element(pzElement, &pzHandle);
    if (iHandle != 0 || pzHandle == nullptr) {
        ax_ErrorClear(acName, iHandle, "q3_GetElementQox2Element", __FILE__, __LINE__);
        return nullptr;
    }
    char cType = 0;
    const int iType = ax_GetElementType(pzHandle, &cType);
    if (iType != 0) {
        ax_ErrorClear(acName, iType, "ax_GetElementType", __FILE__, __LINE__);
        return nullptr;
    }
    return static_cast<unsigned char>(cType) == eWantedType ? pzHandle : nullptr;
}

// With n equal to 0 the array is not touched, so it may be null for an empty list.
void st_CheckDirections(int n, const int* aeDir)
{
    for (int i = 0; i < n; ++i)
        if (!ax_IsSbrepDirection(aeDir[i]))
            AX_RAISE(ST_INVALID_DIRECTION);
}

// Hands out handles and directions (each only when asked for).
void st_HandOut(const std::vector<AX_ELEMENT*>& vpzElement, const std::vector<int>& veDir, int* pnElement,
                AX_ELEMENT*** papzElement, int** paeDir)
{
    // Both blocks are filled before either output is set. If the second allocation fails, the
    // caller's pointers still have the null they were given at the start, and no array is handed
    // out alone. Detach then passes each array to the caller.
    st_SbrepBlock<AX_ELEMENT*> zElement;
    st_SbrepBlock<int> zDir;
    if (papzElement != nullptr)
        zElement.Assign(vpzElement);
    if (paeDir != nullptr)
        zDir.Assign(veDir);
    if (papzElement != nullptr)
        *papzElement = zElement.Detach();
    if (paeDir != nullptr)
        *paeDir = zDir.Detach();
    *pnElement = static_cast<int>(vpzElement.size());
}

// ---- Indexed lists of B-rep elements: "$Edge" (edges), "$UVCrv" (UV curves) ----

void st_GetBrepList(const char* acName, AX_ELEMENT* pzElement, const char* acList, int eElementType,
                    int* pnElement, AX_ELEMENT*** papzElement, int** paeDir)
{
    *pnElement = 0;
    // The outputs are reset before anything that can raise, so a failed read leaves a count of 0
    // and null arrays rather than old values.
    if (papzElement != nullptr)
        *papzElement = nullptr;
    if (paeDir != nullptr)
        *paeDir = nullptr;
    KxmAttribute* pzAttr = KsbSbrepAccessorUtil::GetQox3Attribute(pzElement);
    const int nEntry = st_ReadCount(pzAttr, acList);
    std::vector<AX_ELEMENT*> vpzOut;
    std::vector<int> veDir;
    std::vector<KxmElement*> vzStored;
    for (int i = 0; i < nEntry; ++i) {
        // An entry without references is one whose write failed: skipped.
        if (!st_ReadElements(pzAttr, st_FieldKey(acList, i, AX_SBREP_FIELD_BREP), &vzStored))
            continue;
        int eDir = 0;
        // The direction is required only once the entry is known to have references. An entry
        // without them was skipped above, whether or not a direction is stored.
        if (!st_ReadInteger(pzAttr, st_FieldKey(acList, i, AX_SBREP_FIELD_DIR), &eDir))
            AX_RAISE(ST_DIRECTION_NOT_SET);
        for (KxmElement* pzStored : vzStored) {
            AX_ELEMENT* pzHandle = st_HandleOfType(acName, pzStored, eElementType);
            if (pzHandle == nullptr)
                continue;
            vpzOut.push_back(pzHandle);
            // The direction belongs to the entry and is repeated for each handle found in it,
            // which keeps both arrays parallel. One entry with two edges gives two results with
            // the same direction, so the returned count can differ from the stored one.
            veDir.push_back(eDir);
        }
    }
    st_HandOut(vpzOut, veDir, pnElement, papzElement, paeDir);
}

// Replaces the whole list. Directions and elements are checked and converted first, so bad input
// raises while the old list is still complete. Going from 5 entries to 2 removes entries 0 to 4,
// stores the size 2 and writes entries 0 and 1.
void st_UpdateBrepList(AX_ELEMENT* pzElement, const char* acList, int eElementType, int nElement,
                       AX_ELEMENT* const* apzElement, const int* aeDir)
{
    KxmAttribute* pzAttr = KsbSbrepAccessorUtil::GetQox3Attribute(pzElement);
    st_CheckDirections(nElement, aeDir);
    std::vector<KxmElement*> vzNew;
    for (int i = 0; i < nElement; ++i)
        vzNew.push_back(st_BrepElement(apzElement[i], eElementType));

    // The old length must be read before the new size is written, since it tells which entries
    // have to be removed. With a shorter new list, the tail would otherwise stay stored beyond the
    // new size.
    const int nOld = st_ReadCount(pzAttr, acList);
    for (int i = 0; i < nOld; ++i) {
        st_Remove(pzAttr, st_FieldKey(acList, i, AX_SBREP_FIELD_BREP));
        st_Remove(pzAttr, st_FieldKey(acList, i, AX_SBREP_FIELD_DIR));
    }
    // An empty list has no size property at all, which st_ReadCount reports as 0.
    if (nElement == 0) {
        st_Remove(pzAttr, st_SizeKey(acList));
        return;
    }
    // The size goes in before the entries. If a later write raises, the entries already written
    // are still covered by the stored size, so the next update finds and removes them.
    st_WriteInteger(pzAttr, st_SizeKey(acList), nElement);
    for (int i = 0; i < nElement; ++i) {
        // The reference is written before the direction, and vzNew has the same index as aeDir
        // because each input element was converted into exactly one slot.
        st_AddElement(pzAttr, st_FieldKey(acList, i, AX_SBREP_FIELD_BREP), vzNew[static_cast<size_t>(i)]);
        st_WriteInteger(pzAttr, st_FieldKey(acList, i, AX_SBREP_FIELD_DIR), aeDir[i]);
    }
}

// Any value other than AX_SBREP_DIR_AGAINST maps to the forward key, so a writer has to run
// st_CheckDirections first or an invalid direction would be stored as forward.
const char* st_FaceKey(int eDir)
{
    return eDir == AX_SBREP_DIR_AGAINST ? AX_SBREP_KEY_FACE_AGAINST : AX_SBREP_KEY_FACE_FORWARD;
}

} // namespace

// ---- S-elements ----

AX_ELEMENT* KsbSbrepAccessorUtil::CreateSbrepSkeleton(AX_ELEMENT* pzBody, int eKind)
{
    return KXU_GUARD(ST_NAME("CreateSbrepSkeleton"), [&] {
        int iMaxId = 0;
        // The new attribute gets the highest id on the body plus one, so it does not collide with
        // an existing one: with a highest id of 7 it becomes 8.
        AX_SBREP_CALL("ax_MaxAttrIdBody", ax_MaxAttrIdBody(pzBody, &iMaxId));
        AX_ELEMENT* pzAttr = nullptr;
        const int iRc = ax_CreateAttribute(iMaxId + 1, eKind, pzBody, &pzAttr);
        if (iRc != 0) {
            // An attribute made without its id is no S-element of the body.
            if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
                ax_ErrorClear(ST_NAME("CreateSbrepSkeleton"), iRc, "ax_delatr", __FILE__, __LINE__);
            AX_RAISE("ax_CreateAttribute");
        }
        return pzAttr;
    });
}

void KsbSbrepAccessorUtil::VerifyAttrType(AX_ELEMENT* pzElement, int eExpectedType)
{
    KXU_GUARD(ST_NAME("VerifyAttrType"), [&] {
        int eActualType = 0;
        AX_SBREP_CALL("ax_GetAttrType", ax_GetAttrType(pzElement, &eActualType));
        KXU_CHECK(eExpectedType == eActualType);
    });
}

void KsbSbrepAccessorUtil::VerifySGeometryType(AX_ELEMENT* pzElement, int eExpected)
{
    KXU_GUARD(ST_NAME("VerifySGeometryType"), [&] {
        KXU_CHECK(pzElement != 0);
        // The attribute type is verified first, so the geometry type is asked only of an attribute
        // known to be an AX_SGEOMETRY.
        VerifyAttrType(pzElement, AX_SGEOMETRY);
        int eActual = 0;
        AX_SBREP_CALL("ax_GetSGeometryType", ax_GetSGeometryType(pzElement, &eActual));
        KXU_CHECK(eActual == eExpected);
    });
}

KxmAttribute* KsbSbrepAccessorUtil::GetQox3Attribute(AX_ELEMENT* pzElement)
{
    return KXU_GUARD(ST_NAME("GetQox3Attribute"), [&] {
        KxmAttribute* pzAttr = nullptr;
        // A null result is treated like an error code, so the returned pointer is never null and
        // callers use it unchecked.
        if (q3_GetAttributeQox3Attribute(pzElement, &pzAttr) != 0 || pzAttr == nullptr)
            AX_RAISE("q3_GetAttributeQox3Attribute");
        return pzAttr;
    });
}

KxmAttribute* KsbSbrepAccessorUtil::GetQox3Attribute(AX_ELEMENT* pzElement, int eKind)
{
    return KXU_GUARD(ST_NAME("GetQox3Attribute"), [&] {
        // The kind is checked on the legacy handle before the conversion, so an element of another
        // kind raises here and not at a later property access.
        VerifyAttrType(pzElement, eKind);
        return GetQox3Attribute(pzElement);
    });
}

AX_ELEMENT* KsbSbrepAccessorUtil::GetSbrepBody(AX_ELEMENT* pzElement)
{
    return KXU_GUARD(ST_NAME("GetSbrepBody"), [&] {
        unsigned char cType = AX_TYPE_NONE;
        AX_ELEMENT* pzOwner = nullptr;
        AX_SBREP_CALL("ax_GetAttrOwner", ax_GetAttrOwner(pzElement, &cType, &pzOwner));
        const int eType = cType;
        // An S-element is an attribute attached directly to the body, as CreateSbrepSkeleton makes
        // it. An owner of any other type raises.
        KXU_CHECK(eType == AX_BODY_TYPE);
        return pzOwner;
    });
}

AX_ELEMENT* KsbSbrepAccessorUtil::GetSbrepBody(AX_ELEMENT* pzElement, int eKind)
{
    return KXU_GUARD(ST_NAME("GetSbrepBody"), [&] {
        VerifyAttrType(pzElement, eKind);
        return GetSbrepBody(pzElement);
    });
}

// ---- Links ----

AX_ELEMENT* KsbSbrepAccessorUtil::GetSbrepChild(AX_ELEMENT* pzHolder, const char* acKey, int eChildKind)
{
    return KXU_GUARD(ST_NAME("GetSbrepChild"), [&]() -> AX_ELEMENT* {
        std::vector<KxmElement*> vzStored;
        // An absent key is a normal state and gives null, as does a key that holds no child of the
        // wanted kind.
        if (!st_ReadElements(GetQox3Attribute(pzHolder), acKey, &vzStored))
            return nullptr;
        for (KxmElement* pzStored : vzStored) {
            KxmAttribute* pzChild = mox::MogDynamicCastImpl<KxmAttribute>(pzStored);
            // References that are not attributes, or are attributes of another kind, are passed
            // over. The first match in stored order wins.
            if (pzChild == nullptr || pzChild->GetAttributeType() != eChildKind)
                continue;
            AX_ELEMENT* pzHandle = nullptr;
            // A matching child whose handle cannot be obtained raises here, because null already
            // means "no child". GetSbrepAllChildren records the same failure and goes on.
            if (q3_GetAttributeQox2Attribute(pzChild, &pzHandle) != 0 || pzHandle == nullptr)
                AX_RAISE("q3_GetAttributeQox2Attribute");
            return pzHandle;
        }
        return nullptr;
    });
}

void KsbSbrepAccessorUtil::GetSbrepAllChildren(AX_ELEMENT* pzElement, const char* acKey, int eChildKind,
                                               int* pnChild, AX_ELEMENT*** papzChild)
{
    KXU_GUARD(ST_NAME("GetSbrepAllChildren"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(pnChild != 0);
        *pnChild = 0;
        if (papzChild != nullptr)
            *papzChild = nullptr;
        std::vector<KxmElement*> vzStored;
        // Returning here leaves the count 0 and the array null, as set just above.
        if (!st_ReadElements(GetQox3Attribute(pzElement), acKey, &vzStored))
            return;
        std::vector<AX_ELEMENT*> vpzChild;
        for (KxmElement* pzStored : vzStored) {
            KxmAttribute* pzChild = mox::MogDynamicCastImpl<KxmAttribute>(pzStored);
            if (pzChild == nullptr || pzChild->GetAttributeType() != eChildKind)
                continue;
            AX_ELEMENT* pzHandle = nullptr;
            const int iRc = q3_GetAttributeQox2Attribute(pzChild, &pzHandle);
            if (iRc != 0 || pzHandle == nullptr) {
                // One child that cannot be converted does not spoil the rest: the failure is
                // recorded and the child left out, so the count covers only the handles returned.
                ax_ErrorClear(ST_NAME("GetSbrepAllChildren"), iRc, "q3_GetAttributeQox2Attribute", __FILE__,
                              __LINE__);
                continue;
            }
            vpzChild.push_back(pzHandle);
        }
        // The array is built before the count is set. If the allocation fails, the caller still
        // sees 0 and null.
        st_SbrepBlock<AX_ELEMENT*> zChild;
        if (papzChild != nullptr)
            zChild.Assign(vpzChild);
        *pnChild = static_cast<int>(vpzChild.size());
        if (papzChild != nullptr)
            *papzChild = zChild.Detach();
    });
}

AX_ELEMENT* KsbSbrepAccessorUtil::GetSbrepParent(AX_ELEMENT* pzChild, const char* acKey, int eParentKind)
{
    return KXU_GUARD(ST_NAME("GetSbrepParent"), [&]() -> AX_ELEMENT* {
        st_SbrepBlock<AX_ELEMENT*> zParent;
        // The child stores no link back. Its parent is found by asking which attributes of the
        // parent kind refer to it under the key, and the first one is taken when there are
        // several.
        AX_SBREP_CALL("ax_GetQox3ElementRelatedAttribute",
                ax_GetQox3ElementRelatedAttribute(GetQox3Attribute(pzChild), eParentKind, acKey, zParent.Count(),
                                                  zParent.Out()));
        return zParent.Size() > 0 ? zParent[0] : nullptr;
    });
}

void KsbSbrepAccessorUtil::GetSbrepAllParent(AX_ELEMENT* pzChild, const char* acKey, int eParentKind,
                                             int* pnParent, AX_ELEMENT*** papzParent)
{
    KXU_GUARD(ST_NAME("GetSbrepAllParent"), [&] {
        KXU_CHECK(pnParent != 0);
        *pnParent = 0;
        if (papzParent != nullptr)
            *papzParent = nullptr;
        st_SbrepBlock<AX_ELEMENT*> zParent;
        // With no array wanted, null is passed for it and the query supplies the count alone.
        AX_SBREP_CALL("ax_GetQox3ElementRelatedAttribute",
                ax_GetQox3ElementRelatedAttribute(GetQox3Attribute(pzChild), eParentKind, acKey, zParent.Count(),
                                                  papzParent != nullptr ? zParent.Out() : nullptr));
        *pnParent = *zParent.Count();
        if (papzParent != nullptr)
            *papzParent = zParent.Detach();
    });
}

void KsbSbrepAccessorUtil::SetSbrepChild(int eParentKind, AX_ELEMENT* pzParent, const char* acKey, int eChildKind,
                                         AX_ELEMENT* pzChild)
{
    KXU_GUARD(ST_NAME("SetSbrepChild"), [&] {
        // Both kinds are verified before the overload below changes anything, so a wrong child or
        // parent leaves the existing link in place.
        KxmAttribute* pzChildAttr = GetQox3Attribute(pzChild, eChildKind);
        KxmAttribute* pzParentAttr = GetQox3Attribute(pzParent, eParentKind);
        SetSbrepChild(pzParentAttr, acKey, pzChildAttr);
    });
}

void KsbSbrepAccessorUtil::SetSbrepChild(KxmAttribute* pzParent, const char* acKey, KxmAttribute* pzChild)
{
    KXU_GUARD(ST_NAME("SetSbrepChild"), [&] {
        KXU_CHECK(pzChild != 0);
        // The old reference is removed first so that the key ends up with this one child. Adding
        // alone would leave the former child beside it, and GetSbrepChild might return that one.
        st_Remove(pzParent, acKey);
        st_AddElement(pzParent, acKey, pzChild);
    });
}

void KsbSbrepAccessorUtil::GetElementAllSbrep(AX_ELEMENT* pzElement, int eKind, int* pnSbrep,
                                              AX_ELEMENT*** papzSbrep)
{
    KXU_GUARD(ST_NAME("GetElementAllSbrep"), [&] {
        KXU_CHECK(pzElement != 0);
        st_SbrepBlock<AX_ELEMENT*> zGeometry;
        // The way from a B-rep element to its S-elements has two steps: first the SGeometry
        // attributes that refer to the element, then for each of them the holder of the wanted
        // kind.
        AX_SBREP_CALL("ax_GetElmRelatedAttribute",
                ax_GetElmRelatedAttribute(pzElement, AX_SGEOMETRY, zGeometry.Count(), zGeometry.Out()));
        std::vector<AX_ELEMENT*> vpzSbrep;
        for (int i = 0; i < zGeometry.Size(); ++i) {
            AX_ELEMENT* pzHolder = GetSbrepParent(zGeometry[i], AX_SBREP_KEY_SGEOMETRY, eKind);
            // An SGeometry without a holder of this kind is skipped. Holders are not compared with
            // each other, so one reached through two SGeometries is listed twice.
            if (pzHolder != nullptr)
                vpzSbrep.push_back(pzHolder);
        }
        st_SbrepBlock<AX_ELEMENT*> zSbrep;
        if (papzSbrep != nullptr)
            zSbrep.Assign(vpzSbrep);
        // Unlike in the other list readers, the count is optional here as well as the array.
        if (pnSbrep != nullptr)
            *pnSbrep = static_cast<int>(vpzSbrep.size());
        if (papzSbrep != nullptr)
            *papzSbrep = zSbrep.Detach();
    });
}

void KsbSbrepAccessorUtil::DeleteSbrepChildSGeometry(AX_ELEMENT* pzElement)
{
    KXU_GUARD(ST_NAME("DeleteSbrepChildSGeometry"), [&] {
        KXU_CHECK(pzElement != 0);
        AX_ELEMENT* pzSGeometry = GetSbrepChild(pzElement, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        // An element without an SGeometry is left as it is, so the call needs no test beforehand.
        if (pzSGeometry == nullptr)
            return;
        VerifyAttrType(pzSGeometry, AX_SGEOMETRY);
        AX_SBREP_CALL("ax_delatr", ax_delatr(&pzSGeometry));
    });
}

// ---- Content ----

AX_ELEMENT* KsbSbrepAccessorUtil::GetSbrepChildVertex(AX_ELEMENT* pzSGeometry)
{
    return KXU_GUARD(ST_NAME("GetSbrepChildVertex"), [&]() -> AX_ELEMENT* {
        std::vector<KxmElement*> vzStored;
        if (!st_ReadElements(GetQox3Attribute(pzSGeometry), AX_SBREP_KEY_VERTEX, &vzStored))
            return nullptr;
        // The first reference that resolves to a vertex is returned, and references of other types
        // or without a usable handle are passed over.
        for (KxmElement* pzStored : vzStored)
            if (AX_ELEMENT* pzVertex = st_HandleOfType(ST_NAME("GetSbrepChildVertex"), pzStored, AX_TYPE_VERTEX))
                return pzVertex;
        return nullptr;
    });
}

void KsbSbrepAccessorUtil::UpdateSbrepChildVertex(AX_ELEMENT* pzSGeometry, AX_ELEMENT* pzVertex)
{
    KXU_GUARD(ST_NAME("UpdateSbrepChildVertex"), [&] {
        KxmAttribute* pzAttr = GetQox3Attribute(pzSGeometry);
        // The vertex is converted before the old one is removed, so a handle of the wrong type
        // raises with the stored vertex intact. A null vertex is valid and clears the entry.
        KxmElement* pzNew = pzVertex != nullptr ? st_BrepElement(pzVertex, AX_TYPE_VERTEX) : nullptr;
        st_Remove(pzAttr, AX_SBREP_KEY_VERTEX);
        if (pzNew != nullptr)
            st_AddElement(pzAttr, AX_SBREP_KEY_VERTEX, pzNew);
    });
}

void KsbSbrepAccessorUtil::GetSbrepChildEdge(AX_ELEMENT* pzElement, int* pnEdge, AX_ELEMENT*** papzEdge,
                                             int** paeEdgeDir)
{
    KXU_GUARD(ST_NAME("GetSbrepChildEdge"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(pnEdge != 0);
        st_GetBrepList(ST_NAME("GetSbrepChildEdge"), pzElement, AX_SBREP_KEY_EDGE, AX_TYPE_EDGE, pnEdge, papzEdge,
                       paeEdgeDir);
    });
}

void KsbSbrepAccessorUtil::UpdateSbrepChildEdge(AX_ELEMENT* pzElement, int nEdge, AX_ELEMENT* const* apzEdge,
                                                const int* aeEdgeDir)
{
    KXU_GUARD(ST_NAME("UpdateSbrepChildEdge"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(nEdge >= 0);
        // The arrays may be null only when the count is 0, which is the way to clear the list.
        if (nEdge > 0) {
            KXU_CHECK(apzEdge != 0);
            KXU_CHECK(aeEdgeDir != 0);
        }
        st_UpdateBrepList(pzElement, AX_SBREP_KEY_EDGE, AX_TYPE_EDGE, nEdge, apzEdge, aeEdgeDir);
    });
}

void KsbSbrepAccessorUtil::GetSbrepChildUVCrv(AX_ELEMENT* pzElement, int* pnUvc, AX_ELEMENT*** papzUvc,
                                              int** paeUvcDir)
{
    KXU_GUARD(ST_NAME("GetSbrepChildUVCrv"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(pnUvc != 0);
        st_GetBrepList(ST_NAME("GetSbrepChildUVCrv"), pzElement, AX_SBREP_KEY_UVCRV, AX_TYPE_UVCRV, pnUvc, papzUvc,
                       paeUvcDir);
    });
}

void KsbSbrepAccessorUtil::UpdateSbrepChildUVCrv(AX_ELEMENT* pzElement, int nUvc, AX_ELEMENT* const* apzUvc,
                                                 const int* aeUvcDir)
{
    KXU_GUARD(ST_NAME("UpdateSbrepChildUVCrv"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(nUvc >= 0);
        if (nUvc > 0) {
            KXU_CHECK(apzUvc != 0);
            KXU_CHECK(aeUvcDir != 0);
        }
        st_UpdateBrepList(pzElement, AX_SBREP_KEY_UVCRV, AX_TYPE_UVCRV, nUvc, apzUvc, aeUvcDir);
    });
}

void KsbSbrepAccessorUtil::GetSbrepChildFace(AX_ELEMENT* pzElement, int* pnFace, AX_ELEMENT*** papzFace,
                                             int** paeFaceDir)
{
    KXU_GUARD(ST_NAME("GetSbrepChildFace"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(pnFace != 0);
        *pnFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        if (paeFaceDir != nullptr)
            *paeFaceDir = nullptr;
        KxmAttribute* pzAttr = GetQox3Attribute(pzElement);
        std::vector<AX_ELEMENT*> vpzFace;
        std::vector<int> veDir;
        std::vector<KxmElement*> vzStored;
        // Faces are stored by direction and not by index, so the result has all along faces first,
        // then the against faces. Writing A against and B along reads back as B, A, so callers
        // must pair each face with its direction and not rely on input order.
        for (const int eDir : {AX_SBREP_DIR_ALONG, AX_SBREP_DIR_AGAINST}) {
            if (!st_ReadElements(pzAttr, st_FaceKey(eDir), &vzStored))
                continue;
            for (KxmElement* pzStored : vzStored) {
                AX_ELEMENT* pzFace = st_HandleOfType(ST_NAME("GetSbrepChildFace"), pzStored, AX_TYPE_FACE);
                if (pzFace == nullptr)
                    continue;
                vpzFace.push_back(pzFace);
                veDir.push_back(eDir);
            }
        }
        st_HandOut(vpzFace, veDir, pnFace, papzFace, paeFaceDir);
    });
}

void KsbSbrepAccessorUtil::UpdateSbrepChildFace(AX_ELEMENT* pzElement, int nFace, AX_ELEMENT* const* apzFace,
                                                const int* aeFaceDir)
{
    KXU_GUARD(ST_NAME("UpdateSbrepChildFace"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(nFace >= 0);
        if (nFace > 0) {
            KXU_CHECK(apzFace != 0);
            KXU_CHECK(aeFaceDir != 0);
        }
        KxmAttribute* pzAttr = GetQox3Attribute(pzElement);
        st_CheckDirections(nFace, aeFaceDir);
        std::vector<KxmElement*> vzNew;
        for (int i = 0; i < nFace; ++i)
            vzNew.push_back(st_BrepElement(apzFace[i], AX_TYPE_FACE));
        // Both keys are cleared even if the new faces use only one direction. A face whose
        // direction changes would otherwise stay under its old key and be read twice.
        st_Remove(pzAttr, AX_SBREP_KEY_FACE_FORWARD);
        st_Remove(pzAttr, AX_SBREP_KEY_FACE_AGAINST);
        for (int i = 0; i < nFace; ++i)
            st_AddElement(pzAttr, st_FaceKey(aeFaceDir[i]), vzNew[static_cast<size_t>(i)]);
    });
}

void KsbSbrepAccessorUtil::GetSbrepChild3DCurve(AX_ELEMENT* pzElement, int* pnNbc, NW_CURVE*** papzNbc,
                                                int** paeNbcDir)
{
    KXU_GUARD(ST_NAME("GetSbrepChild3DCurve"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(pnNbc != 0);
        *pnNbc = 0;
        if (papzNbc != nullptr)
            *papzNbc = nullptr;
        if (paeNbcDir != nullptr)
            *paeNbcDir = nullptr;
        KxmAttribute* pzAttr = GetQox3Attribute(pzElement);
        const int nEntry = st_ReadCount(pzAttr, AX_SBREP_KEY_3DCURVE);
        // Read to the end before anything is handed out, so that a bad entry
        // leaves no copies behind.
        st_SbrepCurves zCurves;
        std::vector<int> veDir;
        for (int i = 0; i < nEntry; ++i) {
            NW_CURVE* pzCopy = nullptr;
            if (!pzAttr->GetCurveProperty(KxmPropertyKey(st_EntryKey(AX_SBREP_KEY_3DCURVE, i).c_str()), &pzCopy))
                AX_RAISE(ST_CURVE_NOT_SET);
            // The copy is handed to zCurves at once, before the direction is read, so that it has
            // an owner if that read raises.
            zCurves.Add(pzCopy);
            int eDir = 0;
            if (!st_ReadInteger(pzAttr, st_FieldKey(AX_SBREP_KEY_3DCURVE, i, AX_SBREP_FIELD_DIR), &eDir))
                AX_RAISE(ST_DIRECTION_NOT_SET);
            veDir.push_back(eDir);
        }
        st_SbrepBlock<NW_CURVE*> zCurveOut;
        st_SbrepBlock<int> zDirOut;
        // Both output arrays are allocated while zCurves still holds the copies. After Release
        // nothing guards them, so the steps that can fail have to come first.
        if (papzNbc != nullptr)
            zCurveOut.Allocate(zCurves.Size());
        if (paeNbcDir != nullptr)
            zDirOut.Assign(veDir);
        if (papzNbc != nullptr) {
            // From here the copies belong to the caller. When no curve array is wanted, Release is
            // not called and they stay with zCurves.
            const std::vector<NW_CURVE*> vpzCurve = zCurves.Release();
            std::copy(vpzCurve.begin(), vpzCurve.end(), zCurveOut.Get());
            *papzNbc = zCurveOut.Detach();
        }
        if (paeNbcDir != nullptr)
            *paeNbcDir = zDirOut.Detach();
        *pnNbc = nEntry;
    });
}

void KsbSbrepAccessorUtil::UpdateSbrepChild3DCurve(AX_ELEMENT* pzElement, int nNbc, const NW_CURVE* const* apzNbc,
                                                   const int* aeNbcDir)
{
    KXU_GUARD(ST_NAME("UpdateSbrepChild3DCurve"), [&] {
        KXU_CHECK(pzElement != 0);
        KXU_CHECK(nNbc >= 0);
        if (nNbc > 0) {
            KXU_CHECK(apzNbc != 0);
            KXU_CHECK(aeNbcDir != 0);
        }
        KxmAttribute* pzAttr = GetQox3Attribute(pzElement);
        st_CheckDirections(nNbc, aeNbcDir);
        // Null curves are rejected before the removal below, so a bad array leaves the old list
        // untouched.
        for (int i = 0; i < nNbc; ++i)
            if (apzNbc[i] == nullptr)
                AX_RAISE(ST_CURVE_NOT_SET);

        const int nOld = st_ReadCount(pzAttr, AX_SBREP_KEY_3DCURVE);
        for (int i = 0; i < nOld; ++i) {
            st_Remove(pzAttr, st_EntryKey(AX_SBREP_KEY_3DCURVE, i));
            st_Remove(pzAttr, st_FieldKey(AX_SBREP_KEY_3DCURVE, i, AX_SBREP_FIELD_DIR));
        }
        if (nNbc == 0) {
            st_Remove(pzAttr, st_SizeKey(AX_SBREP_KEY_3DCURVE));
            return;
        }
        // As in the B-rep lists, the size precedes the entries, so an update that stops halfway
        // leaves nothing outside the range the next one clears.
        st_WriteInteger(pzAttr, st_SizeKey(AX_SBREP_KEY_3DCURVE), nNbc);
        for (int i = 0; i < nNbc; ++i) {
            pzAttr->SetCurveProperty(KxmPropertyKey(st_EntryKey(AX_SBREP_KEY_3DCURVE, i).c_str()), apzNbc[i],
                                     mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_CURVE));
            st_WriteInteger(pzAttr, st_FieldKey(AX_SBREP_KEY_3DCURVE, i, AX_SBREP_FIELD_DIR), aeNbcDir[i]);
        }
    });
}

void KsbSbrepAccessorUtil::GetSbrepChildTrimCurve(AX_ELEMENT* pzElement, const char* acListKey, int* pnCurve,
                                                  AX_SBREP_TRIM_CURVE** pazCurve)
{
    KXU_GUARD(ST_NAME("GetSbrepChildTrimCurve"), [&] {
        KXU_CHECK(pnCurve != 0);
        *pnCurve = 0;
        if (pazCurve != nullptr)
            *pazCurve = nullptr;
        KxmAttribute* pzAttr = GetQox3Attribute(pzElement);
        // A trim curve entry may hold a UV curve, a 3D curve or both, and no direction. The count
        // returned can be smaller than this stored one, because unusable entries are dropped.
        const int nEntry = st_ReadCount(pzAttr, acListKey);
        std::vector<AX_ELEMENT*> vpzUvc;
        st_SbrepCurves zCurves;
        std::vector<KxmElement*> vzStored;
        for (int j = 0; j < nEntry; ++j) {
            AX_ELEMENT* pzUvc = nullptr;
            // Only the first reference of an entry is used. An entry without one is still valid if
            // it has a 3D curve.
            if (st_ReadElements(pzAttr, st_FieldKey(acListKey, j, AX_SBREP_FIELD_BREP), &vzStored) &&
                !vzStored.empty()) {
                AX_ELEMENT* pzHandle = nullptr;
                const int iHandle = q3_GetElementQox2Element(vzStored.front(), &pzHandle);
                // An element without a legacy handle is no UV curve.
                if (iHandle == -1)
                    continue;
                if (iHandle != 0 || pzHandle == nullptr)
                    AX_RAISE("q3_GetElementQox2Element");
                char cType = 0;
                AX_SBREP_CALL("ax_GetElementType", ax_GetElementType(pzHandle, &cType));
                // A reference of another type drops the whole entry, including any 3D curve stored
                // with it, since the copy is fetched only afterwards.
                if (static_cast<unsigned char>(cType) != AX_TYPE_UVCRV)
                    continue;
                pzUvc = pzHandle;
            }
            NW_CURVE* pzCopy = nullptr;
            // The return value is not needed: pzCopy starts as null, and a null copy means that
            // the entry has no 3D curve.
            pzAttr->GetCurveProperty(KxmPropertyKey(st_EntryKey(acListKey, j).c_str()), &pzCopy);
            if (pzUvc == nullptr && pzCopy == nullptr)
                continue;
            vpzUvc.push_back(pzUvc);
            // A null copy is added too, so that zCurves keeps the same indices as vpzUvc. The
            // output loop pairs them by index.
            zCurves.Add(pzCopy);
        }
        st_SbrepBlock<AX_SBREP_TRIM_CURVE> zOut;
        if (pazCurve != nullptr) {
            // The output is allocated before the curves are released, so a failed allocation finds
            // them still held by zCurves.
            zOut.Allocate(vpzUvc.size());
            const std::vector<NW_CURVE*> vpzCurve = zCurves.Release();
            for (size_t i = 0; i < vpzUvc.size(); ++i)
                zOut[static_cast<int>(i)] = AX_SBREP_TRIM_CURVE{vpzUvc[i], vpzCurve[i]};
            *pazCurve = zOut.Detach();
        }
        *pnCurve = static_cast<int>(vpzUvc.size());
    });
}

void KsbSbrepAccessorUtil::UpdateSbrepChildTrimCurve(AX_ELEMENT* pzElement, const char* acListKey, int nCurve,
                                                     const AX_SBREP_TRIM_CURVE* azCurve)
{
    KXU_GUARD(ST_NAME("UpdateSbrepChildTrimCurve"), [&] {
        KXU_CHECK(nCurve >= 0);
        if (nCurve > 0)
            KXU_CHECK(azCurve != 0);
        KxmAttribute* pzAttr = GetQox3Attribute(pzElement);
        std::vector<KxmElement*> vzUvc;
        // An entry without a UV curve gets a null slot, which keeps vzUvc aligned with azCurve.
        // Conversion happens before any removal, so a wrong element type raises with the old list
        // complete.
        for (int i = 0; i < nCurve; ++i)
            vzUvc.push_back(azCurve[i].pzUvc != nullptr ? st_BrepElement(azCurve[i].pzUvc, AX_TYPE_UVCRV) : nullptr);

        const int nOld = st_ReadCount(pzAttr, acListKey);
        for (int i = 0; i < nOld; ++i) {
            // Both possible parts are removed for each old entry. If a new entry had only a 3D
            // curve, a UV reference left at the same index would be read as part of it.
            st_Remove(pzAttr, st_FieldKey(acListKey, i, AX_SBREP_FIELD_BREP));
            st_Remove(pzAttr, st_EntryKey(acListKey, i));
        }
        if (nCurve == 0) {
            st_Remove(pzAttr, st_SizeKey(acListKey));
            return;
        }
        // The size counts all given entries, even those with neither curve. For three entries of
        // which one is empty, 3 is stored and GetSbrepChildTrimCurve returns 2.
        st_WriteInteger(pzAttr, st_SizeKey(acListKey), nCurve);
        for (int i = 0; i < nCurve; ++i) {
            if (vzUvc[static_cast<size_t>(i)] != nullptr)
                st_AddElement(pzAttr, st_FieldKey(acListKey, i, AX_SBREP_FIELD_BREP), vzUvc[static_cast<size_t>(i)]);
            if (azCurve[i].pzCurve != nullptr)
                pzAttr->SetCurveProperty(KxmPropertyKey(st_EntryKey(acListKey, i).c_str()), azCurve[i].pzCurve,
                                         mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_CURVE));
        }
    });
}

} // namespace vuq
