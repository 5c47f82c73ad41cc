// Component types with their keywords, the "type" of a "Component" element.
// The codes themselves are named by the element interface
// (vuq_element/KelEnumComponentType.h); this class gives them their texts.
#ifndef KEL_QOX3_ENUM_COMPONENT_TYPE_H
#define KEL_QOX3_ENUM_COMPONENT_TYPE_H

#include "vuq_qox3/xml/KelEnum.h"

#include <cstdint>
#include <string>

namespace vuq {

class KelEnumComponentType : public KelEnum {
public:
    explicit KelEnumComponentType(int32_t iValue) : m_iValue(iValue) {}

    int32_t GetValue() const { return m_iValue; }
    // "general", "assem", "part", "model", "user"; "unknown" for any other value.
    std::string ToString() const override;

    // 1 to 5 for the five keywords (exact, case-sensitive), 0 for any other text.
    static int32_t EnumFromString(const std::string& strText);

private:
    int32_t m_iValue;
};

} // namespace vuq

#endif
