#include "mox_assembly/KxmCompOccTreeElementGroup.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

const char* const s_acType = "$rkd-comp-elem-group";
const char* const s_acSourceOcc = "$rkd-source-occ";
const char* const s_acTargetOcc = "$rkd-target-occ";
const char* const s_aacDifference[] = {"$HasNameDiff", "$HasPartNameDiff", "$HasPartNumberDiff",
                                       "$HasInstPathMatrixDiff", "$HasParentAssemblyDiff"};

// The slaves of the attribute's master-side relations of the code, in order.
std::vector<KxmSmartPtr<KxmElement>> st_GetMasterListElements(const KxmAttribute& zAttr, int32_t iCode)
{
    std::vector<KxmSmartPtr<KxmElement>> vec;
    const KxmGenericRUHList* pList = zAttr.GetGenericRUHListPointer();
    const KxmGenericRUHListRelationHook* pHook = pList != nullptr ? pList->FindRelationHook(iCode) : nullptr;
    if (pHook == nullptr)
        return vec;
    const KxmGenericRUHListMasterSide& zSide = pHook->GetMasterSide();
    KxmGenericRUHListRelation* p = zSide.GetHead();
    for (uint64_t i = 0; i < zSide.GetCount() && p != nullptr; ++i, p = zSide.GetNext(p))
        vec.push_back(p->GetSlaveElement());
    return vec;
}

void st_SetOccurrence(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* pcKey,
                      const std::vector<KxmSmartPtr<KxmOccurrence>>& vecOccs)
{
    KXU_GUARD("st_SetOccurrence", [&] {
        KXU_ASSERT(pcKey != NULL);
        const int32_t iCode = pzAttr->PrepareGruhMeaningCode(pcKey);
        pzAttr->RemoveAllMasterGruhPairByMeaningCode(iCode);
        KxmSmartPtr<KxmElementOwner> pzOwner;
        bool bOwnerKnown = false;
        for (const KxmSmartPtr<KxmOccurrence>& pzOcc : vecOccs) {
            if (pzOcc.IsNull())
                continue;
            if (!bOwnerKnown) {
                pzOwner = pzAttr->GetElementOwner();
                bOwnerKnown = true;
            }
            KxmSmartPtr<KxmElement> pzTarget(pzOcc);
            if (pzOcc->GetElementOwner() != pzOwner) {
                KXU_ASSERT(!pzOwner.IsNull());
                const KxmSmartPtr<KxmElementAlias> pzAlias = pzOcc->PrepareElementAlias();
                pzTarget = pzOwner->OnGetChildScope()->CreateElementReference(KxmSmartPtr<KxmOccurrence>(), pzAlias);
            }
            pzAttr->AddGruhPair(pzTarget, iCode, 0, false);
        }
    });
}

void st_CheckDifferenceType(int32_t eType)
{
    const int32_t OCC_PAIR_DIFF_TYPE_NUM = KxmCompOccTreeElementGroup::OCC_PAIR_DIFF_TYPE_NUM;
    KXU_ASSERT(0 <= eType && eType < OCC_PAIR_DIFF_TYPE_NUM);
}

} // namespace

KxmCompOccTreeElementGroup::KxmCompOccTreeElementGroup(const KxmSmartPtr<KxmAttribute>& pzAttribute)
    : m_pzAttribute(pzAttribute)
{
    KXU_ASSERT(!m_pzAttribute.IsNull());
    KXU_ASSERT(m_pzAttribute->GetAttributeType() == ZRD_COMP_OCCTREE_ELEM_GROUP);
}

KxmCompOccTreeElementGroup::KxmCompOccTreeElementGroup(KxmAttribute* pAttribute)
    : KxmCompOccTreeElementGroup(KxmSmartPtr<KxmAttribute>(pAttribute))
{
}

KxmCompOccTreeElementGroup::~KxmCompOccTreeElementGroup() = default;

void KxmCompOccTreeElementGroup::CheckAttribute() const
{
    KXU_ASSERT(!m_pzAttribute.IsNull());
}

KxmSmartPtr<KxmAttribute> KxmCompOccTreeElementGroup::Create(
    const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iType,
    const std::vector<KxmSmartPtr<KxmOccurrence>>& vecSourceOccs,
    const std::vector<KxmSmartPtr<KxmOccurrence>>& vecTargetOccs)
{
    return KXU_GUARD("KxmCompOccTreeElementGroup::Create", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        // Refused before anything is made.
        if (iType != OCC_PAIR && iType != OCC_GROUP)
            KXU_ASSERT(false);
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        pzAttr->SetAttributeType(ZRD_COMP_OCCTREE_ELEM_GROUP);
        KxmCompOccTreeElementGroup zGroup(pzAttr);
        zGroup.SetType(iType);
        zGroup.SetSourceOccurrences(vecSourceOccs);
        zGroup.SetTargetOccurrences(vecTargetOccs);
        return pzAttr;
    });
}

KxmSmartPtr<KxmAttribute> KxmCompOccTreeElementGroup::CreateOccurrencePair(
    const KxmSmartPtr<KxmElementOwner>& pzOwner, const KxmSmartPtr<KxmOccurrence>& pzOccSource,
    const KxmSmartPtr<KxmOccurrence>& pzOccTarget)
{
    return KXU_GUARD("KxmCompOccTreeElementGroup::CreateOccurrencePair", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KXU_ASSERT(!pzOccSource.IsNull());
        KXU_ASSERT(!pzOccTarget.IsNull());
        KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        pzAttr->SetAttributeType(ZRD_COMP_OCCTREE_ELEM_GROUP);
        KxmCompOccTreeElementGroup zGroup(pzAttr);
        zGroup.SetType(OCC_PAIR);
        zGroup.SetSourceOccurrence(pzOccSource);
        zGroup.SetTargetOccurrence(pzOccTarget);
        return pzAttr;
    });
}

int32_t KxmCompOccTreeElementGroup::GetType() const
{
    return KXU_GUARD("KxmCompOccTreeElementGroup::GetType", [&] {
        CheckAttribute();
        int32_t iType = 0;
        const bool bFound = m_pzAttribute->GetIntegerProperty(s_acType, &iType);
        KXU_ASSERT(bFound);
        return iType;
    });
}

void KxmCompOccTreeElementGroup::SetType(int32_t iType)
{
    KXU_GUARD("KxmCompOccTreeElementGroup::SetType", [&] {
        CheckAttribute();
        m_pzAttribute->SetIntegerProperty(s_acType, iType);
    });
}

void KxmCompOccTreeElementGroup::SetOccurrence(const char* pcKey, const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    KXU_GUARD("KxmCompOccTreeElementGroup::SetOccurrence", [&] {
        CheckAttribute();
        std::vector<KxmSmartPtr<KxmOccurrence>> vecOccs;
        if (!pzOccurrence.IsNull())
            vecOccs.push_back(pzOccurrence);
        st_SetOccurrence(m_pzAttribute, pcKey, vecOccs);
    });
}

void KxmCompOccTreeElementGroup::SetSourceOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    SetOccurrence(s_acSourceOcc, pzOccurrence);
}

void KxmCompOccTreeElementGroup::SetTargetOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence)
{
    SetOccurrence(s_acTargetOcc, pzOccurrence);
}

void KxmCompOccTreeElementGroup::SetSourceOccurrences(const std::vector<KxmSmartPtr<KxmOccurrence>>& vecOccs)
{
    CheckAttribute();
    st_SetOccurrence(m_pzAttribute, s_acSourceOcc, vecOccs);
}

void KxmCompOccTreeElementGroup::SetTargetOccurrences(const std::vector<KxmSmartPtr<KxmOccurrence>>& vecOccs)
{
    CheckAttribute();
    st_SetOccurrence(m_pzAttribute, s_acTargetOcc, vecOccs);
}

std::vector<KxmSmartPtr<KxmOccurrence>> KxmCompOccTreeElementGroup::GetOccurrences(const char* pcKey) const
{
    return KXU_GUARD("KxmCompOccTreeElementGroup::GetOccurrences", [&] {
        KXU_ASSERT(pcKey != NULL);
        CheckAttribute();
        std::vector<KxmSmartPtr<KxmOccurrence>> vecOccs;
        const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCode(pcKey);
        for (const KxmSmartPtr<KxmElement>& pzElement : st_GetMasterListElements(*m_pzAttribute, iCode)) {
            KxmSmartPtr<KxmOccurrence> pzOcc;
            KxmSmartPtr<KxmImportedElementBase> pzReference;
            if (!pzElement.DynamicCast(pzOcc) && pzElement.DynamicCast(pzReference))
                pzReference->GetReferredElement().DynamicCast(pzOcc);
            if (!pzOcc.IsNull())
                vecOccs.push_back(pzOcc);
        }
        return vecOccs;
    });
}

KxmSmartPtr<KxmOccurrence> KxmCompOccTreeElementGroup::GetOccurrence(const char* pcKey) const
{
    return KXU_GUARD("KxmCompOccTreeElementGroup::GetOccurrence", [&] {
        std::vector<KxmSmartPtr<KxmOccurrence>> vecOccs = GetOccurrences(pcKey);
        return vecOccs.empty() ? KxmSmartPtr<KxmOccurrence>() : vecOccs.front();
    });
}

KxmSmartPtr<KxmOccurrence> KxmCompOccTreeElementGroup::GetSourceOccurrence() const
{
    return GetOccurrence(s_acSourceOcc);
}

KxmSmartPtr<KxmOccurrence> KxmCompOccTreeElementGroup::GetTargetOccurrence() const
{
    return GetOccurrence(s_acTargetOcc);
}

std::vector<KxmSmartPtr<KxmOccurrence>> KxmCompOccTreeElementGroup::GetSourceOccurrences() const
{
    return GetOccurrences(s_acSourceOcc);
}

std::vector<KxmSmartPtr<KxmOccurrence>> KxmCompOccTreeElementGroup::GetTargetOccurrences() const
{
    return GetOccurrences(s_acTargetOcc);
}

void KxmCompOccTreeElementGroup::DeleteOccurrenceReferences()
{
    CheckAttribute();
    for (const char* acKey : {s_acSourceOcc, s_acTargetOcc}) {
        const int32_t iCode = m_pzAttribute->PrepareGruhMeaningCode(acKey);
        std::vector<KxmSmartPtr<KxmImportedElementBase>> vecReferences;
        for (const KxmSmartPtr<KxmElement>& pzElement : st_GetMasterListElements(*m_pzAttribute, iCode)) {
            KxmSmartPtr<KxmImportedElementBase> pzReference;
            if (pzElement.DynamicCast(pzReference))
                vecReferences.push_back(pzReference);
        }
        for (const KxmSmartPtr<KxmImportedElementBase>& pzReference : vecReferences)
            pzReference->DeleteElement();
    }
}

int32_t KxmCompOccTreeElementGroup::HasDifference(int32_t eType) const
{
    return KXU_GUARD("KxmCompOccTreeElementGroup::HasDifference", [&] {
        CheckAttribute();
        st_CheckDifferenceType(eType);
        bool bValue = false;
        if (!m_pzAttribute->GetBoolProperty(s_aacDifference[eType], &bValue))
            return -1;
        return bValue ? 1 : 0;
    });
}

void KxmCompOccTreeElementGroup::SetHasDifference(int32_t eType, int32_t iValue)
{
    KXU_GUARD("KxmCompOccTreeElementGroup::SetHasDifference", [&] {
        CheckAttribute();
        st_CheckDifferenceType(eType);
        if (iValue == 0 || iValue == 1)
            m_pzAttribute->SetBoolProperty(s_aacDifference[eType], iValue == 1);
        else
            m_pzAttribute->OnRemovePropertyForVuqInternalUse(s_aacDifference[eType]);
    });
}

void KxmCompOccTreeElementGroup::CopyOccPairDifferencesFrom(const KxmCompOccTreeElementGroup& zOther)
{
    KXU_GUARD("KxmCompOccTreeElementGroup::CopyOccPairDifferencesFrom", [&] {
        for (int32_t eType = 0; eType < OCC_PAIR_DIFF_TYPE_NUM; ++eType)
            SetHasDifference(eType, zOther.HasDifference(eType));
    });
}

} // namespace mox
