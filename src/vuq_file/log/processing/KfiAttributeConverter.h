// Runs attribute edit rules over the components of the current model: for
// every component a map of its attributes (system properties and user
// attributes) is built, every rule that applies to the component's type
// decides, and then the creations and the deletions are carried out.
// Components that receive the same value from the same source user
// attribute share one new user attribute.
#ifndef KFI_ATTRIBUTE_CONVERTER_H
#define KFI_ATTRIBUTE_CONVERTER_H

#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"
#include "vuq_file/log/processing/KfiAttributeEditRule.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mox {
class KxmAttribute;
}

// Warning of a creation that cannot be made; its source is kept.
enum : int32_t { KFI_AE_WARN_NOT_CREATABLE = 104 };

class KfiAttributeConverter : public vuq::KelElementBase {
public:
    // Created user attributes of one Convert, by key and contents.
    typedef std::map<std::pair<attr_edit::AttributeKey, attr_edit::AttributeContents>,
                     mox::KxmSmartPtr<mox::KxmAttribute>>
        CreatedAttributeSet;
    typedef std::map<std::string, KelPartPropertyConfing> AllowedSystemKeyMap;

    // A null handler fails "pzError".
    explicit KfiAttributeConverter(KfiAttributeEditErrorHandlerBase* pzError);
    ~KfiAttributeConverter() override;

    // Refused, with warning 106, when one of its target keys conflicts with
    // a rule added before. True when added.
    bool AddAttributeEditRule(const KfiAttributeEditRulePtr& pzRule);
    // Filter 0 stands for assembly, part and model components.
    bool IsConflictingTarget(const attr_edit::AttributeKey& zKey, int32_t iFilter);
    void Convert();
    void ConvertComponentAttribute(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp,
                                   CreatedAttributeSet* pzCreatedUserAttrMap);

    static void CreateAttributeMap(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp, attr_edit::AttributeMap* pzMap);
    // The property keys of the configuration table and "$Name".
    static std::set<std::string> GetAllowedSystemKeySet();
    static AllowedSystemKeyMap GetAllowedSystemKeyMap();

    size_t GetRuleCount() const { return m_vecRule.size(); }
    const KfiAttributeEditRulePtr& GetRule(size_t i) const { return m_vecRule[i]; }

private:
    KfiAttributeEditErrorHandlerBase* m_pzError;
    std::vector<KfiAttributeEditRulePtr> m_vecRule;
    std::map<attr_edit::AttributeKey, uint32_t> m_mapTarget;
    AllowedSystemKeyMap m_mapAllowedSystemKey;
};

#endif
