#include "vuq_env/environment/KacQox2Element.h"

#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/ax_SetElementType.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutLibInfo.h"

#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

using mox::KxmCompRep;
using mox::KxmElement;
using mox::KxmObjectHeader;
using mox::KxmSmartPtr;

::mox::KxmObjectBase* KacQox2Element::CreateThisObject()
{
    return new KacQox2Element;
}
KXM_IMPLEMENT_RUNTIME_CLASS_EX(KacQox2Element, KxmElement, GetVuqSchema(), GetVuqLibraryName(),
                               GetVuqLibraryVersion(), &KutLibInfoUtil::GetSchemaFromLibInfoTable,
                               &KacQox2Element::CreateThisObject)

namespace {

// The body lists that hold the two record kinds.
const int s_iListPrimitive = 15;
const int s_iListHistory = 16;

// The B-rep of an element's id counter and of unloaded elements.
void st_CheckBrep(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    if (pzCompRep->GetCompRepType() != KxmCompRep::BREP_TYPE)
        throw KxuRuntimeError("pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE", __FILE__, __LINE__);
}

// The element takes the scope's next id.
void st_TakeNewId(KacQox2Element* pzElement, const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
    KXU_ASSERT(!pzScope.IsNull());
    const int32_t iId = pzScope->MakeNewElementIdForMoxInternalUse();
    pzElement->PrepareChange();
    pzElement->SetElementIdForMoxInternalUse(iId);
}

// Sets the header's type code of a history's or primitive's element.
void st_SetHeaderTypeCode(const KacQox2Element::Ptr& pzElement, int iType)
{
    KxmObjectHeader* pzHeader = pzElement.GetObjectHeader();
    if (pzHeader == nullptr)
        throw KxuRuntimeError("pzHeader", __FILE__, __LINE__);
    if (ax_SetElementType(pzHeader, iType) != 0)
        AX_RAISE("ax_SetElementType");
}

} // namespace

KacQox2Element::KacQox2Element() : m_pzElementRecord(nullptr) {}

KacQox2Element::~KacQox2Element() = default;

bool KacQox2Element::IsDeletedObject() const
{
    if (!m_strUnloadedText.empty())
        return false;
    return m_pzElementRecord == nullptr;
}

KxmSmartPtr<mox::KxmElementOwnerScope> KacQox2Element::GetElementOwnerScope() const
{
    return KxmSmartPtr<mox::KxmElementOwnerScope>();
}

void KacQox2Element::OnDeleteElement()
{
    KXU_GUARD("KacQox2Element::OnDeleteElement", [&] {
        if (mox::KxmGenericRUHList* pList = GetGenericRUHListPointer())
            pList->RemoveAllRelation();
        m_pzElementRecord = nullptr;
        KxmElement::OnDeleteElement();
    });
}

bool KacQox2Element::IsDirectlyReferable() const
{
    return true;
}

template <class TRecord>
KacQox2Element::Ptr KacQox2Element::CreateForQox2Element(TRecord* pzElement, int (*fpGetQox3Element)(TRecord*, Ptr*),
                                                         int (*fpSetQox3Element)(TRecord*, const Ptr&),
                                                         int iListType, bool bCreate)
{
    return KXU_GUARD("KacQox2Element::CreateForQox2Element", [&] {
        KXU_ASSERT(pzElement != 0);
        Ptr pzQox3Element;
        if (fpGetQox3Element(pzElement, &pzQox3Element) == 0 && !pzQox3Element.IsNull())
            return pzQox3Element;
        if (!bCreate)
            return Ptr();
        AX_ELEMENT* pzRecord = pzElement;
        pzQox3Element = CreateForElement(pzRecord, pzRecord, iListType, bCreate);
        if (fpSetQox3Element(pzElement, pzQox3Element) != 0)
            AX_RAISE("fpSetQox3Element");
        return pzQox3Element;
    });
}

template KacQox2Element::Ptr KacQox2Element::CreateForQox2Element<_AX_HISTORY>(
    _AX_HISTORY*, int (*)(_AX_HISTORY*, Ptr*), int (*)(_AX_HISTORY*, const Ptr&), int, bool);
template KacQox2Element::Ptr KacQox2Element::CreateForQox2Element<_AX_PRIMITIVE>(
    _AX_PRIMITIVE*, int (*)(_AX_PRIMITIVE*, Ptr*), int (*)(_AX_PRIMITIVE*, const Ptr&), int, bool);

KacQox2Element::Ptr KacQox2Element::CreateForHistory(_AX_HISTORY* pzHistory, bool bCreate)
{
    return KXU_GUARD("KacQox2Element::CreateForHistory", [&] {
        Ptr pzElement = CreateForQox2Element<_AX_HISTORY>(pzHistory, &ax_GetHistoryQox3Element,
                                                          &ax_SetHistoryQox3Element, s_iListHistory, bCreate);
        if (!pzElement.IsNull())
            st_SetHeaderTypeCode(pzElement, AX_TYPE_HISTORY);
        return pzElement;
    });
}

KacQox2Element::Ptr KacQox2Element::CreateForPrimitive(_AX_PRIMITIVE* pzPrimitive, bool bCreate)
{
    return KXU_GUARD("KacQox2Element::CreateForPrimitive", [&] {
        Ptr pzElement = CreateForQox2Element<_AX_PRIMITIVE>(pzPrimitive, &ax_GetPrimitiveQox3Element,
                                                            &ax_SetPrimitiveQox3Element, s_iListPrimitive, bCreate);
        if (!pzElement.IsNull())
            st_SetHeaderTypeCode(pzElement, AX_TYPE_PRIMITIVE);
        return pzElement;
    });
}

KacQox2Element::Ptr KacQox2Element::CreateForElement(AX_ELEMENT* pzElement, AX_ELEMENT* pzParentElement,
                                                     int iListType, bool bCreate)
{
    return KXU_GUARD("KacQox2Element::CreateForElement", [&] {
        AX_ELEMENT* pzBody = nullptr;
        if (ax_GetParentElement(pzParentElement, iListType, &pzBody) != 0)
            AX_RAISE("ax_GetParentElement");
        if (!bCreate && pzBody == nullptr)
            return Ptr();
        Ptr pzNew = CreateInBody(static_cast<_AX_BODY*>(pzBody), bCreate, false);
        if (!pzNew.IsNull())
            pzNew->m_pzElementRecord = pzElement;
        return pzNew;
    });
}

KacQox2Element::Ptr KacQox2Element::CreateInBody(_AX_BODY* pzBody, bool bBrepRequired, bool bUnloaded)
{
    return KXU_GUARD("KacQox2Element::CreateInBody", [&] {
        KxmSmartPtr<KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
            AX_RAISE("ax_GetBodyQox3CompRep");
        if (!bBrepRequired && pzCompRep.IsNull())
            return Ptr();
        // A body that must have a B-rep and has none is refused plainly.
        KXU_ASSERT(!pzCompRep.IsNull());
        st_CheckBrep(pzCompRep);

        Ptr pzNew;
        mox::MogCreateObject(pzNew, pzCompRep->GetObjectFamily());
        KXU_ASSERT(!pzNew.IsNull());
        if (bUnloaded) {
            // The B-rep holds the element: nothing else does.
            const int32_t iCode = pzCompRep->PrepareGruhMeaningCode("$UnloadedElement");
            if (pzCompRep->AddGruhPair(pzNew, iCode, 0, true) == nullptr)
                AX_RAISE("AddGruhPair");
        }
        st_TakeNewId(pzNew.Get(), pzCompRep);
        return pzNew;
    });
}

KacQox2Element::Ptr KacQox2Element::CreateUnloadedElement(_AX_BODY* pzBody, const std::string& strText)
{
    return KXU_GUARD("KacQox2Element::CreateUnloadedElement", [&] {
        Ptr pzNew = CreateInBody(pzBody, true, true);
        KXU_ASSERT(!pzNew.IsNull());
        pzNew->m_strUnloadedText = strText;
        return pzNew;
    });
}

bool KacQox2Element::IsQox2Element(const KxmSmartPtr<KxmElement>& pzElement)
{
    return KXU_GUARD("KacQox2Element::IsQox2Element", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        const KxmObjectHeader* pzObjectHeader = pzElement->GetObjectHeader();
        KXU_ASSERT(pzObjectHeader);
        const int iType = pzObjectHeader->GetTypeCode();
        if (iType == AX_TYPE_VERTEX || (iType >= AX_TYPE_EDGE && iType <= AX_TYPE_VOLUME) ||
            iType == AX_TYPE_PRIMITIVE || iType == AX_TYPE_HISTORY || iType == AX_TYPE_ASMINST)
            return true;
        return pzElement->IsKindOf(KXM_RUNTIME_CLASS(KacQox2Element));
    });
}

bool KacQox2Element::IsUnloadedElement(const Ptr& pzElement)
{
    return KXU_GUARD("KacQox2Element::IsUnloadedElement", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        return !pzElement->m_strUnloadedText.empty();
    });
}

void KacQox2Element::AttachToBrep(const KxmSmartPtr<KxmCompRep>& pzBrep)
{
    KXU_GUARD("KacQox2Element::AttachToBrep", [&] {
        KXU_ASSERT(!pzBrep.IsNull());
        st_TakeNewId(this, pzBrep);
    });
}

void ax_RegisterKacQox2ElementClass(mox::KxmRuntimeClassTablePtr pzTable)
{
    KXU_GUARD("ax_RegisterKacQox2ElementClass", [&] {
        KXU_ASSERT(!pzTable.IsNull());
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KacQox2Element));
    });
}

} // namespace vuq
