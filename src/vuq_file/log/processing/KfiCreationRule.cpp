/*
 * Reads a rule's source and target keys from XML and, for a component's attribute map, decides
 * whether the target is to be created with the source's contents. Set, or the constructor that
 * takes keys, must supply the keys before Apply is of use. Apply changes neither the component nor
 * the map: it appends the pair to the caller's creation list and logs the outcome through the
 * error handler that the base class holds.
 */
#include "vuq_file/log/processing/KfiCreationRule.h"

#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/KfiAttributeEditUtilityFuncs.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_utility/base/KxuGuard.h"

KfiCreationRule::KfiCreationRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter,
                                 const attr_edit::AttributeKey& zSource, const attr_edit::AttributeKey& zTarget,
                                 int32_t bCreateIfSourceMissing, int32_t iOverwritePolicy)
    : KfiAttributeEditRule(pzError, iRuleNumber, iFilter), m_zSource(zSource), m_zTarget(zTarget),
      m_bCreateIfSourceMissing(bCreateIfSourceMissing), m_iOverwritePolicy(iOverwritePolicy)
{
    m_bIsSet = 1;
}

// Leaves both keys and m_bIsSet alone, so the rule counts as set once Set has accepted a rule
// element.
KfiCreationRule::KfiCreationRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter,
                                 int32_t bCreateIfSourceMissing, int32_t iOverwritePolicy)
    : KfiAttributeEditRule(pzError, iRuleNumber, iFilter), m_bCreateIfSourceMissing(bCreateIfSourceMissing),
      m_iOverwritePolicy(iOverwritePolicy)
{
}

void KfiCreationRule::Set(const xercesc::DOMElement* pzRuleNode)
{
    KXU_GUARD("KfiCreationRule::Set", [&] {
        if (pzRuleNode == nullptr)
            throw KxuRuntimeError("pzRuleNode != 0", __FILE__, __LINE__);
        attr_edit::AttributeKey zFrom, zTo;
        const xercesc::DOMNode* pzFrom = KfiAttrEditUtil::GetNextElementNode(pzRuleNode->getFirstChild());
        if (!KfiAttrEditUtil::GetNodeAttributeKey(m_pzError, GetRuleNumber(), pzFrom, "From", &zFrom)) {
            KfiAttrEditUtil::SetWarningOfInvalidRule(m_pzError, GetRuleNumber(), "", true, KFI_AE_INFO);
            return;
        }
        // The order of the children counts: the first element child must be "From" and the next
        // element after it "To". Later children are not looked at.
        const xercesc::DOMNode* pzTo = KfiAttrEditUtil::GetNextElementNode(pzFrom->getNextSibling());
        if (!KfiAttrEditUtil::GetNodeAttributeKey(m_pzError, GetRuleNumber(), pzTo, "To", &zTo)) {
            KfiAttrEditUtil::SetWarningOfInvalidRule(m_pzError, GetRuleNumber(), "", true, KFI_AE_INFO);
            return;
        }
        if (zFrom.IsSame(zTo)) {
            KfiAttrEditUtil::SetWarningOfInvalidRule(m_pzError, GetRuleNumber(), "\"To\" is equal to \"From\"", true,
                                                     KFI_AE_WARN_TO_EQUALS_FROM);
            return;
        }
        // The members are assigned after all checks have passed, so a rejected element changes
        // neither the keys nor m_bIsSet.
        m_zSource = zFrom;
        m_zTarget = zTo;
        m_bIsSet = 1;
    });
}

void KfiCreationRule::Apply(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, const attr_edit::AttributeMap& zMap,
                            attr_edit::KeyList* pzAttrListToBeDeleted, attr_edit::CreationList* pzAttrListToBeCreated)
{
    KXU_GUARD("KfiCreationRule::Apply", [&] {
        if (pzComp.IsNull())
            throw KxuRuntimeError("!pzComp.IsNull()", __FILE__, __LINE__);
        if (pzAttrListToBeDeleted == nullptr)
            throw KxuRuntimeError("pzAttrListToBeDeleted != 0", __FILE__, __LINE__);
        if (pzAttrListToBeCreated == nullptr)
            throw KxuRuntimeError("pzAttrListToBeCreated != 0", __FILE__, __LINE__);
        attr_edit::AttributeContents zContents;
        const auto it = zMap.find(m_zSource);
        if (it == zMap.end()) {
            if (m_bCreateIfSourceMissing == 0) {
                KfiAttrEditUtil::WarnNonexistentKey(m_pzError, m_zSource);
                return;
            }
            // A missing source is replaced by contents without a value, which then go through the
            // same overwrite policy as contents found in the map.
            zContents = attr_edit::AttributeContents("", 0, nullptr, -1);
        } else {
            zContents = it->second;
        }
        const bool bMayKeep = (m_iOverwritePolicy == KFI_KEEP_TARGET_IF_BLANK && zContents.IsBlank()) ||
                              (m_iOverwritePolicy == KFI_KEEP_TARGET_IF_EMPTY && zContents.IsEmpty());
        // The policy protects an existing target only. With KFI_KEEP_TARGET_IF_EMPTY, source A
        // empty and target B in the map, nothing is appended; with B absent from the map, the pair
        // (B, empty contents) is appended all the same. KFI_OVERWRITE_ALWAYS makes bMayKeep false
        // whatever the source holds.
        if (bMayKeep && zMap.count(m_zTarget) != 0) {
            PrintConversionLog(false);
            return;
        }
        // Contents are copied into the list under the target's key; the source attribute stays as
        // it is.
        pzAttrListToBeCreated->emplace_back(m_zTarget, zContents);
        PrintConversionLog(true);
    });
}

std::vector<attr_edit::AttributeKey> KfiCreationRule::GetTargetKeys() const
{
    return {m_zTarget};
}

void KfiCreationRule::PrintConversionLog(bool bCreated) const
{
    KXU_GUARD("KfiCreationRule::PrintConversionLog", [&] {
        const std::string strSource = m_zSource.GetKeyString();
        const std::string strTarget = m_zTarget.GetKeyString();
        std::string strMessage = "<\"" + strSource + "\" -> \"" + strTarget + "\"> ";
        if (bCreated)
            strMessage += "Successfully created";
        else
            strMessage += "Not created (\"" + strTarget + "\" is not overwritten because the value of \"" + strSource +
                          "\" is empty)";
        m_pzError->PrintLog(KFI_AE_INFO, strMessage.c_str());
    });
}
