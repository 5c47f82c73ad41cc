/*
 * Collects attribute keys from a rule element and, for a component's attribute map, queues those
 * that are present for deletion. Keys come from the constructor or from Set, and Apply then walks
 * them in order. The map and the component are not changed here; the caller's deletion list is the
 * result.
 */
#include "vuq_file/log/processing/KfiDeletionRule.h"

#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/KfiAttributeEditUtilityFuncs.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_utility/base/KxuGuard.h"

KfiDeletionRule::KfiDeletionRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter,
                                 const attr_edit::KeyList& vecKey)
    : KfiAttributeEditRule(pzError, iRuleNumber, iFilter), m_vecKey(vecKey)
{
    m_bIsSet = 1;
}

KfiDeletionRule::KfiDeletionRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter)
    : KfiAttributeEditRule(pzError, iRuleNumber, iFilter)
{
}

void KfiDeletionRule::Set(const xercesc::DOMElement* pzRuleNode)
{
    KXU_GUARD("KfiDeletionRule::Set", [&] {
        if (pzRuleNode == nullptr)
            throw KxuRuntimeError("pzRuleNode != 0", __FILE__, __LINE__);
        for (const xercesc::DOMNode* p = KfiAttrEditUtil::GetNextElementNode(pzRuleNode->getFirstChild()); p != nullptr;
             p = KfiAttrEditUtil::GetNextElementNode(p->getNextSibling())) {
            // A child that does not yield a key is passed over, so one bad entry does not discard
            // the others. The rule is refused only when no key at all is held.
            attr_edit::AttributeKey zKey;
            if (KfiAttrEditUtil::GetNodeAttributeKey(m_pzError, GetRuleNumber(), p, "Attribute", &zKey))
                m_vecKey.push_back(zKey);
        }
        if (m_vecKey.empty()) {
            KfiAttrEditUtil::SetWarningOfInvalidRule(m_pzError, GetRuleNumber(), "Empty Rule", true,
                                                     KFI_AE_WARN_INVALID);
            return;
        }
        m_bIsSet = 1;
    });
}

void KfiDeletionRule::Apply(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, const attr_edit::AttributeMap& zMap,
                            attr_edit::KeyList* pzAttrListToBeDeleted, attr_edit::CreationList*)
{
    KXU_GUARD("KfiDeletionRule::Apply", [&] {
        if (pzComp.IsNull())
            throw KxuRuntimeError("!pzComp.IsNull()", __FILE__, __LINE__);
        if (pzAttrListToBeDeleted == nullptr)
            throw KxuRuntimeError("pzAttrListToBeDeleted != 0", __FILE__, __LINE__);
        for (const attr_edit::AttributeKey& zKey : m_vecKey) {
            // The map stays the same during the loop, so a repeated key is found each time. Keys
            // A, X, A against a map with A and B append A twice and warn once about X.
            if (zMap.count(zKey) == 0) {
                KfiAttrEditUtil::WarnNonexistentKey(m_pzError, zKey);
                continue;
            }
            pzAttrListToBeDeleted->push_back(zKey);
            PrintConversionLog(zKey);
        }
    });
}

void KfiDeletionRule::PrintConversionLog(const attr_edit::AttributeKey& zKey) const
{
    KXU_GUARD("KfiDeletionRule::PrintConversionLog", [&] {
        const std::string strMessage = "<\"" + zKey.GetKeyString() + "\"> Successfully deleted";
        m_pzError->PrintLog(KFI_AE_INFO, strMessage.c_str());
    });
}
