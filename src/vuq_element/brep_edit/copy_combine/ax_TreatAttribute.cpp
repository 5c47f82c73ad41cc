#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_attribute/MogGetElementBody.h"
#include "mox_attribute/MogIsElmDependentAttr.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmGenericRUHListIterator.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmImportedElementBase;
using mox::KxmSmartPtr;

namespace {


enum : int {
    AX_ATTR_TYPE_LEFT_OUT = 3,
    AX_USER_ATTR = 23,
    AX_ATTR_TYPE_PMI_REFERENCE = 26,
    AX_ATTR_TYPE_PMI = 30001,
};


const char* const s_acRelElem = "$RelElem";
const char* const s_acMaterial = "$Material";

KxmSmartPtr<KxmAttribute> st_AttributeOrRaise(AX_ELEMENT* pzAttr)
{
    KxmSmartPtr<KxmAttribute> pzQox3Attr;
    if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0 || pzQox3Attr.IsNull())
        KXU_THROW("pzQox3Attr != 0");
    return pzQox3Attr;
}

// The element's body: 0 with the body (null when it has none), else the
// callee's failure.
int st_BodyOf(AX_ELEMENT* pzElement, _AX_BODY** ppzBody)
{
    *ppzBody = nullptr;
    const int iRc = ax_GetElementBody(pzElement, ppzBody);
    if (iRc < 0) {
        *ppzBody = nullptr;
        return 0;
    }
    return iRc;
}

// ---- Copies of attribute uses ----

// The format-3 element that element aliases and references stand for: the
// B-rep kinds and attributes have one (the object behind the handle), the
// other kinds none. Its comp rep goes to *ppzCompRep.
KxmSmartPtr<KxmElement> st_GetQox3ElementForAlias(AX_ELEMENT* pzElement, KxmSmartPtr<mox::KxmCompRep>* ppzCompRep)
{
    ppzCompRep->Release();
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        AX_RAISE("ax_GetElementType");
    const int iType = static_cast<unsigned char>(cType);
    const bool bHasOne = iType == AX_TYPE_VERTEX || (iType >= AX_TYPE_EDGE && iType <= AX_TYPE_VOLUME) ||
                         iType == AX_TYPE_ATTRIBUTE;
    if (!bHasOne)
        return KxmSmartPtr<KxmElement>();
    const KxmSmartPtr<KxmElement> pzQox3 = vuq::KacElementCast::GetElementForAttrUse(pzElement, false);
    if (pzQox3.IsNull())
        return pzQox3;
    bool bIsModelAttribute = false;
    bool bIsBrepElement = false;
    mox::MogGetElementBody(pzQox3, ppzCompRep, &bIsModelAttribute, &bIsBrepElement);
    return pzQox3;
}

int st_CopyNonAssemblyAttribute(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    const char* const acName = "st_CopyNonAssemblyAttribute";
    if (pzFrom == nullptr || pzTo == nullptr)
        return ax_Fail(acName, 1, "Null Pointer");
    _AX_BODY* pzFromBody = nullptr;
    _AX_BODY* pzToBody = nullptr;
    if (st_BodyOf(pzFrom, &pzFromBody) != 0)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    if (st_BodyOf(pzTo, &pzToBody) != 0)
        return ax_Fail(acName, 2, "ax_GetElementBody");
    // Attributes do not follow an element into another body.
    if (pzFromBody != nullptr && pzToBody != nullptr && pzFromBody != pzToBody)
        return 0;
    int iListType = 0;
    if (ax_GetElementAttrUseListType(pzFrom, &iListType) != 0)
        return ax_Fail(acName, 3, "ax_GetElementAttrUseListType");
    st_ElementArray zUses;
    if (ax_GetAllElement(pzFrom, iListType, zUses.Count(), zUses.Out()) != 0)
        return ax_Fail(acName, 4, "ax_GetAllElement");
    KxmSmartPtr<KxmElement> pzTarget;
    for (int i = 0; i < zUses.Size(); ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_GetAtuAttribute(zUses[i], &pzAttr) != 0)
            return ax_Fail(acName, 11, "ax_GetAtuAttribute");
        unsigned char ucOwnerType = AX_TYPE_NONE;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, &ucOwnerType, &pzOwner) != 0)
            return ax_Fail(acName, 12, "ax_GetAttrOwner");
        if (ucOwnerType == AX_TYPE_BODY && pzOwner != pzFromBody)
            continue;
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 13, "ax_GetAttrType");
        if (iType == AX_ATTR_TYPE_LEFT_OUT)
            continue;
        // An attribute that means its own element alone stays with it.
        int32_t bDependent = 0;
        int32_t bWithAnyElement = 1;
        const bool bTested = KXU_GUARD_CLEAR("ax_IsElmDependentAttr2", "skipped", [&] {
            mox::MogIsElmDependentAttr2(st_AttributeOrRaise(pzAttr), &bDependent, &bWithAnyElement);
        });
        if (!bTested || (bDependent != 0 && bWithAnyElement != 0))
            continue;
        mox::KxmGenericRUHListRelation* pzUse = nullptr;
        if (ax_GetAtuQox3AttrUse(zUses[i], &pzUse) != 0) {
            ax_ErrorClear(acName, 0, "ax_GetAtuQox3AttrUse", __FILE__, __LINE__);
            continue;
        }
        if (pzUse == nullptr)
            continue;
        if (pzTarget.IsNull())
            pzTarget = vuq::KacElementCast::GetElementForAttrUse(pzTo, true);
        pzTarget->CopyOneAttrUseForVuqInternalUse(pzUse, true);
    }
    return 0;
}

void st_CopyRelationsOfAttribute(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    KXU_ASSERT(pzFrom != 0);
    KXU_ASSERT(pzTo != 0);
    const KxmSmartPtr<KxmElement> pzSource = vuq::KacElementCast::GetElementForAttrUse(pzFrom, false);
    if (pzSource.IsNull())
        return;
    const KxmSmartPtr<KxmElement> pzTarget = vuq::KacElementCast::GetElementForAttrUse(pzTo, true);
    KXU_ASSERT(!pzTarget.IsNull());
    pzTarget->CopyAttrUseFrom(pzSource, true);
}

// The relations in which the element is the slave of an attribute of one
// of the types, through "$RelElem".
std::vector<mox::KxmGenericRUHListRelation*> st_PmiUsesOf(const KxmSmartPtr<KxmElement>& pzElement)
{
    std::vector<mox::KxmGenericRUHListRelation*> vzUse;
    mox::KxmGenericRUHList* pzList = pzElement->GetGenericRUHListPointer();
    if (pzList == nullptr)
        return vzUse;
    const int32_t iCode = pzElement->PrepareGruhMeaningCode(s_acRelElem);
    const auto itEnd = mox::KxmGenericRUHListIterator::GetEndIterator(pzList, false, true, iCode);
    for (auto it = mox::KxmGenericRUHListIterator::GetSlaveBeginIterator(pzList, iCode); it != itEnd; ++it) {
        KxmSmartPtr<KxmAttribute> pzAttr;
        if (!(*it).DynamicCast(pzAttr))
            continue;
        const int iType = pzAttr->GetAttributeType();
        if (iType == AX_ATTR_TYPE_PMI || iType == AX_ATTR_TYPE_PMI_REFERENCE)
            vzUse.push_back(it.GetCurrentRelation());
    }
    return vzUse;
}

// The element references to the source get twins that refer to the target
// (one per occurrence), with the source references' PMI uses.
void st_CopyElementReferences(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    KxmSmartPtr<mox::KxmCompRep> pzFromBody;
    KxmSmartPtr<mox::KxmCompRep> pzToBody;
    const KxmSmartPtr<KxmElement> pzSource = st_GetQox3ElementForAlias(pzFrom, &pzFromBody);
    const KxmSmartPtr<KxmElement> pzTarget = st_GetQox3ElementForAlias(pzTo, &pzToBody);
    if (pzSource.IsNull() || pzTarget.IsNull() || pzFromBody != pzToBody)
        return;
    const KxmSmartPtr<mox::KxmElementOwner> pzSourceOwner = pzSource->GetElementOwner();
    if (pzSourceOwner.IsNull())
        return;
    const KxmSmartPtr<mox::KxmElementAlias> pzSourceAlias = pzSourceOwner->LookupElementAliasFor(pzSource);
    if (pzSourceAlias.IsNull())
        return;
    const KxmSmartPtr<mox::KxmElementAlias> pzTargetAlias = pzTarget->PrepareElementAlias();
    KXU_ASSERT(!pzTargetAlias.IsNull());
    for (const KxmSmartPtr<KxmImportedElementBase>& pzReference : pzSourceAlias->CollectReferringElements()) {
        if (pzReference.IsNull())
            continue;
        const KxmSmartPtr<mox::KxmOccurrence> pzOcc = pzReference->GetSpecifyingOcc();
        KxmSmartPtr<KxmImportedElementBase> pzTwin;
        for (const KxmSmartPtr<KxmImportedElementBase>& pzOther : pzTargetAlias->CollectReferringElements()) {
            if (!pzOther.IsNull() && pzOther->GetSpecifyingOcc() == pzOcc &&
                pzOther->GetReferredElementAlias() == pzTargetAlias) {
                pzTwin = pzOther;
                break;
            }
        }
        if (pzTwin.IsNull()) {
            const KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = pzReference->GetElementOwnerScope();
            KXU_ASSERT(!pzScope.IsNull());
            pzTwin = pzScope->CreateElementReference(pzOcc, pzTargetAlias);
            KXU_ASSERT(!pzTwin.IsNull());
        }
        for (mox::KxmGenericRUHListRelation* pzUse : st_PmiUsesOf(KxmSmartPtr<KxmElement>(pzReference.Get())))
            pzTwin->CopyOneAttrUseForVuqInternalUse(pzUse, true);
    }
}

// ---- Promotion ----

// Separates the attribute from the element; the use must be there.
void st_SeparateOrRaise(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    int bFound = 0;
    if (ax_SeparateAttribute(pzElement, pzAttr, &bFound) != 0)
        AX_RAISE("ax_SeparateAttribute");
    KXU_ASSERT(bFound);
}

void st_PromoteUserAttributeToBodyRelated(AX_ELEMENT* pzAttr, AX_ELEMENT* pzBody)
{
    KXU_ASSERT(pzAttr != 0);
    KXU_ASSERT(pzBody != 0);
    int eType = 0;
    if (ax_GetAttrType(pzAttr, &eType) != 0)
        AX_RAISE("ax_GetAttrType");
    KXU_ASSERT(eType == AX_USER_ATTR);
    st_ElementArray zElements;
    if (ax_GetAttrRelatedElement(pzAttr, zElements.Count(), nullptr, zElements.Out()) != 0)
        AX_RAISE("ax_GetAttrRelatedElement");
    for (int i = 0; i < zElements.Size(); ++i)
        st_SeparateOrRaise(zElements[i], pzAttr);
    if (ax_AttachAttribute(pzBody, pzAttr) != 0)
        AX_RAISE("ax_AttachAttribute");
    // A model attribute from now on: its list and its id table follow, so
    // that no search by id finds it in the body any more.
    const KxmSmartPtr<KxmAttribute> pzHeld = st_AttributeOrRaise(pzAttr);
    int fEmpty = 0;
    if (ax_RemoveFromList(pzAttr, AX_LIST_BODY_ATTRIBUTE, &fEmpty) != 0)
        AX_RAISE("ax_RemoveFromList");
    if (ax_DeleteElementFromIndexTable(pzBody, pzAttr) > 0)
        AX_RAISE("ax_DeleteElementFromIndexTable");
    if (ax_PushBack(pzAttr, ax_GetModel(), AX_LIST_MODEL_ATTRIBUTE) != 0)
        AX_RAISE("ax_PushBack");
    if (ax_AddElementToIndexTable(ax_GetModel(), pzAttr) != 0)
        AX_RAISE("ax_AddElementToIndexTable");
}

void st_PromoteAttributeToBodyRelated(AX_ELEMENT* pzAttr, AX_ELEMENT* pzBody)
{
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0)
        AX_RAISE("ax_GetAttrType");
    if (iType == AX_USER_ATTR)
        st_PromoteUserAttributeToBodyRelated(pzAttr, pzBody);
}

int st_PromoteVolumeRelatedAttrToBodyRelated(AX_ELEMENT* pzVol, int64_t lBody)
{
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(lBody);
    return KXU_GUARD_RC("st_PromoteVolumeRelatedAttrToBodyRelated", 99, [&] {
        KXU_ASSERT(pzVol != 0);
        KXU_ASSERT(pzBody != 0);
        st_ElementArray zAttr;
        if (ax_GetElmRelatedAttribute2(pzVol, AX_ANY_ATTR_TYPE, zAttr.Count(), zAttr.Out()) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute2");
        for (int i = 0; i < zAttr.Size(); ++i)
            st_PromoteAttributeToBodyRelated(zAttr[i], pzBody);
        int iFlags = 0;
        ax_GetSwitch(AX_SW_VOLUME_PROPERTY_TO_BODY_PROPERTY, &iFlags);
        if (ax_PromoteElementPropertyVolumeToBody(pzVol, pzBody, iFlags) != 0)
            AX_RAISE("ax_PromoteElementPropertyVolumeToBody");
        return 0;
    });
}

// ---- Element-list properties ----

int st_GetAttributeElementProperty(AX_ELEMENT* pzAttr, const char* pcKey, int iTargetType, int* pnElement,
                                   AX_ELEMENT*** papzElement)
{
    const char* const acName = "st_GetAttributeElementProperty";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pcKey != 0);
        KXU_ASSERT(pnElement != 0);
        KxmSmartPtr<KxmAttribute> pzQox3Attr;
        if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
            return ax_Fail(acName, 1, "ax_GetAttrQox3Attribute");
        KXU_ASSERT(!pzQox3Attr.IsNull());
        int nObject = 0;
        mox::KxmElement** apzObject = nullptr;
        const int iRc = q3_GetAttributeElementProperty(pzQox3Attr.Get(), pcKey, &nObject, &apzObject);
        if (iRc > 0)
            return ax_Fail(acName, iRc, "q3_GetAttributeElementProperty");
        if (iRc < 0)
            return iRc;
        struct ObjectsFree {
            mox::KxmElement** ap;
            ~ObjectsFree()
            {
                void* pv = ap;
                ax_free(&pv);
            }
        } zObjects{apzObject};
        st_ElementArray zOut;
        if (!zOut.Allocate(nObject))
            KXU_THROW("ax_calloc");
        for (int i = 0; i < nObject; ++i) {
            AX_ELEMENT* pzElement = vuq::KacElementCast::GetQox2PointerForAttrUse(KxmSmartPtr<KxmElement>(apzObject[i]));
            char cType = 0;
            if (ax_GetElementType(pzElement, &cType) != 0)
                AX_RAISE("ax_GetElementType");
            const int eType = static_cast<unsigned char>(cType);
            const int eTargetType = iTargetType;
            KXU_ASSERT(eType == eTargetType);
            zOut.Get()[i] = pzElement;
        }
        *pnElement = nObject;
        if (papzElement != nullptr)
            *papzElement = zOut.Detach();
        return 0;
    });
}

} // namespace

int ax_CopyRelationsOfAttribute2(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo, int bNonAssembly, int bReferences)
{
    return KXU_GUARD_RC("ax_CopyRelationsOfAttribute2", 99, [&] {
        if (pzFrom == nullptr || pzTo == nullptr)
            KXU_THROW("Null Pointer");
        if (bNonAssembly != 0) {
            if (st_CopyNonAssemblyAttribute(pzFrom, pzTo) != 0)
                AX_RAISE("st_CopyNonAssemblyAttribute");
        } else {
            st_CopyRelationsOfAttribute(pzFrom, pzTo);
        }
        if (bReferences != 0)
            st_CopyElementReferences(pzFrom, pzTo);
        return 0;
    });
}

int ax_CopyNonAssemblyAttribute(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    return ax_CopyRelationsOfAttribute2(pzFrom, pzTo, 1, 1);
}

int ax_CopyRelationsOfAttribute(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    return ax_CopyRelationsOfAttribute2(pzFrom, pzTo, 0, 1);
}

int ax_SeparateAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr, int* pbFound)
{
    const char* const acName = "ax_SeparateAttribute";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFound != nullptr)
            *pbFound = 0;
        int iListType = 0;
        if (ax_GetElementAttrUseListType(pzElement, &iListType) != 0)
            return ax_Fail(acName, 1, "ax_GetElementAttrUseListType");
        st_ElementArray zUses;
        if (ax_GetAllElement(pzElement, iListType, zUses.Count(), zUses.Out()) != 0)
            return ax_Fail(acName, 3, "ax_GetAllElement");
        for (int i = 0; i < zUses.Size(); ++i) {
            AX_ELEMENT* pzUseAttr = nullptr;
            if (ax_GetAtuAttribute(zUses[i], &pzUseAttr) != 0)
                return ax_Fail(acName, 4, "ax_GetAtuAttribute");
            if (pzUseAttr != pzAttr)
                continue;
            AX_ELEMENT* pzUse = zUses[i];
            if (ax_FreeAttrUse(&pzUse) != 0)
                return ax_Fail(acName, 5, "ax_delatu");
            if (pbFound != nullptr)
                *pbFound = 1;
            break;
        }
        return 0;
    });
}

int ax_CleanElementReferences(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_CleanElementReferences", 99, [&] {
        KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        const KxmSmartPtr<KxmElement> pzQox3 = st_GetQox3ElementForAlias(pzElement, &pzCompRep);
        if (pzQox3.IsNull())
            KXU_THROW("!pzElement.IsNull()");
        const KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzQox3->GetElementOwner();
        if (pzOwner.IsNull())
            return 0;
        const KxmSmartPtr<mox::KxmElementAlias> pzAlias = pzOwner->LookupElementAliasFor(pzQox3);
        if (pzAlias.IsNull())
            return 0;
        for (const KxmSmartPtr<KxmImportedElementBase>& pzReference : pzAlias->CollectReferringElements()) {
            if (!pzReference.IsNull() && !pzReference->IsDeletedObject())
                pzReference->DeleteElement();
        }
        return 0;
    });
}

int ax_PromoteVolumeRelatedAttrToBodyRelated(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("ax_PromoteVolumeRelatedAttrToBodyRelated", 99, [&] {
        KXU_ASSERT(pzBody != 0);
        // The volumes first: a promotion changes the lists that a live walk
        // would read on.
        st_ElementArray zVolumes;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_VOLUME, zVolumes.Count(), zVolumes.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        for (int i = 0; i < zVolumes.Size(); ++i) {
            if (st_PromoteVolumeRelatedAttrToBodyRelated(zVolumes[i], reinterpret_cast<int64_t>(pzBody)) != 0)
                AX_RAISE("st_PromoteVolumeRelatedAttrToBodyRelated");
        }
        return 0;
    });
}

int ax_PromoteElementPropertyVolumeToBody(AX_ELEMENT* pzVolume, AX_ELEMENT* pzBody, int iFlags)
{
    return KXU_GUARD_RC("ax_PromoteElementPropertyVolumeToBody", 99, [&] {
        AX_ELEMENT* const pzVol = pzVolume;
        KXU_ASSERT(pzVol != 0);
        KXU_ASSERT(pzBody != 0);
        if ((iFlags & 1) == 0)
            return 0;
        const KxmSmartPtr<KxmElement> pzQox3Volume = vuq::KacElementCast::GetElementForProperty(pzVol, false);
        if (pzQox3Volume.IsNull())
            KXU_THROW("! pzQox3Volume.IsNull()");
        std::string strMaterial;
        if (!pzQox3Volume->GetTextProperty(mox::KxmPropertyKey(s_acMaterial), &strMaterial))
            return 0;
        KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzBody), &pzCompRep) != 0 || pzCompRep.IsNull())
            AX_RAISE("ax_GetBodyQox3CompRep");
        const KxmSmartPtr<mox::KxmComponent> pzComponent = pzCompRep->GetOwnerComponent();
        if (pzComponent.IsNull())
            KXU_THROW("!pzComponent.IsNull()");
        pzComponent->SetTextProperty(mox::KxmPropertyKey(s_acMaterial), strMaterial);
        return 0;
    });
}

int ax_PromoteBodyRelatedAttrToAssmRelated(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("ax_PromoteBodyRelatedAttrToAssmRelated", 99, [&] {
        KXU_ASSERT(pzAssembly != 0);
        KXU_ASSERT(pzBody != 0);
        st_ElementArray zAttr;
        if (ax_GetElmRelatedAttribute2(pzBody, AX_ANY_ATTR_TYPE, zAttr.Count(), zAttr.Out()) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute2");
        for (int i = 0; i < zAttr.Size(); ++i) {
            st_SeparateOrRaise(pzBody, zAttr[i]);
            if (ax_AttachAttribute(pzAssembly, zAttr[i]) != 0)
                AX_RAISE("ax_AttachAttribute");
        }
        return 0;
    });
}

int ax_GetAttributeFaceProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pnFace, AX_ELEMENT*** papzFace)
{
    return ax_GetAttributeFaceProperty2(pzAttr, acKey, 0, pnFace, papzFace);
}

int ax_GetAttributeFaceProperty2(AX_ELEMENT* pzAttr, const char* acKey, int bMissingIsEmpty, int* pnFace,
                                 AX_ELEMENT*** papzFace)
{
    const int iRc = st_GetAttributeElementProperty(pzAttr, acKey, AX_TYPE_FACE, pnFace, papzFace);
    if (iRc < 0 && bMissingIsEmpty != 0) {
        *pnFace = 0;
        if (papzFace != nullptr)
            *papzFace = nullptr;
        return 0;
    }
    return iRc;
}

int ax_SetAttributeElementProperty(AX_ELEMENT* pzAttr, const char* acKey, int nElement, AX_ELEMENT* const* apzElement)
{
    const char* const acName = "st_SetAttributeElementProperty";
    KxmSmartPtr<KxmAttribute> pzQox3Attr;
    std::vector<KxmSmartPtr<KxmElement>> vzBefore;
    int32_t iCode = 0;
    bool bChanged = false;
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        const char* const pcKey = acKey;
        KXU_ASSERT(pcKey != 0);
        KXU_ASSERT(nElement >= 0 && (nElement == 0 || apzElement != 0));
        if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
            return ax_Fail(acName, 1, "ax_GetAttrQox3Attribute");
        KXU_ASSERT(!pzQox3Attr.IsNull());
        // Every new element first, so that a bad one changes nothing.
        std::vector<KxmSmartPtr<KxmElement>> vzNew;
        for (int i = 0; i < nElement; ++i) {
            const KxmSmartPtr<KxmElement> pzElement = vuq::KacElementCast::GetElementForAttrUse(apzElement[i], true);
            KXU_ASSERT(!pzElement.IsNull());
            vzNew.push_back(pzElement);
        }
        int32_t nBefore = 0;
        pzQox3Attr->GetElementPropertyAsElement(pcKey, &nBefore, &vzBefore);
        iCode = pzQox3Attr->PrepareGruhMeaningCode(pcKey);
        bChanged = true;
        pzQox3Attr->RemoveAllMasterGruhPairByMeaningCode(iCode);
        for (const KxmSmartPtr<KxmElement>& pzElement : vzNew)
            pzQox3Attr->InsertElementProperty(pcKey, pzElement);
        return 0;
    });
    if (iRc != 0 && bChanged) {
        // Put the list back as it was.
        KXU_GUARD_CLEAR(acName, "restoring the element list", [&] {
            pzQox3Attr->RemoveAllMasterGruhPairByMeaningCode(iCode);
            for (const KxmSmartPtr<KxmElement>& pzElement : vzBefore)
                pzQox3Attr->InsertElementProperty(acKey, pzElement);
        });
    }
    return iRc;
}
