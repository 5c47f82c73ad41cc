// A rule that the property sub-handler asks before it stores a property
// read from a document: sub-handlers of comp reps whose older files stored
// values differently take such values over themselves.
#ifndef KEL_READ_PROPERTY_COMPATIBILITY_RULE_H
#define KEL_READ_PROPERTY_COMPATIBILITY_RULE_H

#include "mox_utility/base/KxuString.h"
#include "vuq_qox3/xml/KelElementBase.h"

#include <cstdint>
#include <string>

namespace mox {

class KelReadPropertyCompatibilityRule : public vuq::KelElementBase {
public:
    KelReadPropertyCompatibilityRule() = default;
    ~KelReadPropertyCompatibilityRule() override = default;

    // True when the rule has dealt with the property, which is then not stored.
    virtual bool HandleReadProperty(uint32_t uType, const std::string& strKey, const KxuString& strValue,
                                    const std::string& strOccurrence) = 0;
};

using KelReadPropertyCompatibilityRulePtr = vuq::KelElementPtr<KelReadPropertyCompatibilityRule>;

} // namespace mox

#endif
