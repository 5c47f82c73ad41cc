// The rule that deletes a list of attributes.
#ifndef KFI_DELETION_RULE_H
#define KFI_DELETION_RULE_H

#include "vuq_file/log/processing/KfiAttributeEditRule.h"

class KfiDeletionRule : public KfiAttributeEditRule {
public:
    KfiDeletionRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter,
                    const attr_edit::KeyList& vecKey);
    // Keys from Set.
    KfiDeletionRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter);

    // Every element child "Attribute" of the rule element.
    void Set(const xercesc::DOMElement* pzRuleNode) override;
    // Appends each present key (in order, duplicates too) to the deletion
    // list; an absent one is warned about.
    void Apply(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, const attr_edit::AttributeMap& zMap,
               attr_edit::KeyList* pzAttrListToBeDeleted, attr_edit::CreationList* pzAttrListToBeCreated) override;
    void PrintConversionLog(const attr_edit::AttributeKey& zKey) const;

    const attr_edit::KeyList& GetKeys() const { return m_vecKey; }

private:
    attr_edit::KeyList m_vecKey;
};

#endif
