// The rule that creates a target attribute from a source attribute's value.
#ifndef KFI_CREATION_RULE_H
#define KFI_CREATION_RULE_H

#include "vuq_file/log/processing/KfiAttributeEditRule.h"

// When a blank value may not replace an existing target.
enum : int32_t {
    KFI_OVERWRITE_ALWAYS = 0,
    KFI_KEEP_TARGET_IF_EMPTY = 1,
    KFI_KEEP_TARGET_IF_BLANK = 2,
};

class KfiCreationRule : public KfiAttributeEditRule {
public:
    // A rule that holds its keys.
    KfiCreationRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter,
                    const attr_edit::AttributeKey& zSource, const attr_edit::AttributeKey& zTarget,
                    int32_t bCreateIfSourceMissing, int32_t iOverwritePolicy);
    // A rule whose keys come from Set.
    KfiCreationRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter,
                    int32_t bCreateIfSourceMissing, int32_t iOverwritePolicy);

    // The children "From" and "To" of the rule element.
    void Set(const xercesc::DOMElement* pzRuleNode) override;
    // Appends (target, contents) to the creation list unless the policy
    // keeps an existing target; never adds to the deletion list.
    void Apply(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, const attr_edit::AttributeMap& zMap,
               attr_edit::KeyList* pzAttrListToBeDeleted, attr_edit::CreationList* pzAttrListToBeCreated) override;
    std::vector<attr_edit::AttributeKey> GetTargetKeys() const override;
    void PrintConversionLog(bool bCreated) const;

    const attr_edit::AttributeKey& GetSourceKey() const { return m_zSource; }
    const attr_edit::AttributeKey& GetTargetKey() const { return m_zTarget; }

private:
    attr_edit::AttributeKey m_zSource;
    attr_edit::AttributeKey m_zTarget;
    int32_t m_bCreateIfSourceMissing;
    int32_t m_iOverwritePolicy;
};

#endif
