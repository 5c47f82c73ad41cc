// Property type codes and their keywords: the "type" attribute of the
// "Property" elements of neutral format 3, shared by its writer and reader.
// The low 8 bits of a code are the base type; the bits from 16 up name a
// variant that keeps the base type's storage form ("3d_coord" is stored as
// "float^3").
#ifndef KEL_VUQ_ENUM_PROPERTY_TYPE_H
#define KEL_VUQ_ENUM_PROPERTY_TYPE_H

#include <cstdint>
#include <string>

namespace vuq {

class KelVuqEnumPropertyType {
public:
    // The code of a keyword (exact byte-wise match); 0 for a text not in the table.
    static uint32_t EnumFromString(const std::string& strText);
    // The keyword of a code; "unknown" for a code not in the table. The text
    // is static.
    static const char* EnumToString(uint32_t uCode);
};

} // namespace vuq

#endif
