// How a comp-rep writer adapts the "Properties" of what it writes: it may
// keep values out of the element's list and supply further values of its
// own (from an extra element), which are written after the element's.
#ifndef KEL_WRITE_PROPERTY_COMPATIBILITY_RULE_H
#define KEL_WRITE_PROPERTY_COMPATIBILITY_RULE_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "vuq_qox3/xml/KelElementBase.h"

#include <map>
#include <string>

namespace vuq {

class KelWritePropertyCompatibilityRule : public KelElementBase {
public:
    // Key text to value, in byte order of the keys.
    typedef std::map<std::string, mox::KxmPropertyValue> PropertyMap;

    KelWritePropertyCompatibilityRule() = default;
    ~KelWritePropertyCompatibilityRule() override = default;

    // True when the rule takes care of the value itself, so that it is not
    // written in the owner's list.
    virtual bool HandleWriteProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzOwner, const std::string& strKey,
                                     const mox::KxmPropertyValue& zValue) = 0;
    // Adds the values to write for the extra element.
    virtual void CollectExtraProperties(const mox::KxmSmartPtr<mox::KxmElement>& pzExtraElement,
                                        PropertyMap* pmapProperties) = 0;
};

} // namespace vuq

#endif
