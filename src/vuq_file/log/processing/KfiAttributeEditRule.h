// Attribute edit rules: each looks at one component's attributes and
// decides what is to be deleted and what created; the converter carries
// the decisions out. Rules are shared through the reference count of
// KelElementBase, whose value is the rule number that warnings show.
#ifndef KFI_ATTRIBUTE_EDIT_RULE_H
#define KFI_ATTRIBUTE_EDIT_RULE_H

#include "vuq_file/log/processing/KfiAttributeDataHolder.h"
#include "vuq_qox3/xml/KelElementBase.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <xercesc/dom/DOMElement.hpp>

#include <map>
#include <utility>
#include <vector>

namespace mox {
class KxmComponent;
}
class KfiAttributeEditErrorHandlerBase;

namespace attr_edit {
// A component's attributes; a key already present keeps its first contents.
typedef std::map<AttributeKey, AttributeContents> AttributeMap;
typedef std::vector<AttributeKey> KeyList;
typedef std::vector<std::pair<AttributeKey, AttributeContents>> CreationList;
} // namespace attr_edit

class KfiAttributeEditRule : public vuq::KelElementBase {
public:
    // A null handler fails "pzError"; iFilter 0 for every component, else a
    // component type the rule is limited to.
    KfiAttributeEditRule(KfiAttributeEditErrorHandlerBase* pzError, int32_t iRuleNumber, int32_t iFilter);
    ~KfiAttributeEditRule() override;

    // Fills the rule from a rule element of a rule document.
    virtual void Set(const xercesc::DOMElement* pzRuleNode) = 0;
    virtual void Apply(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, const attr_edit::AttributeMap& zMap,
                       attr_edit::KeyList* pzAttrListToBeDeleted,
                       attr_edit::CreationList* pzAttrListToBeCreated) = 0;
    // The keys the rule creates; none here.
    virtual std::vector<attr_edit::AttributeKey> GetTargetKeys() const;

    int32_t GetRuleNumber() const { return GetValue(); }
    int32_t GetFilter() const { return m_iFilter; }
    bool IsSet() const { return m_bIsSet != 0; }

protected:
    KfiAttributeEditErrorHandlerBase* m_pzError;
    int32_t m_bIsSet;
    int32_t m_iFilter;
};

typedef vuq::KelElementPtr<KfiAttributeEditRule> KfiAttributeEditRulePtr;

#endif
