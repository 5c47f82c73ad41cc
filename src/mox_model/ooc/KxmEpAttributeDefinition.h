// Column definitions and per-element values that the triangle creators take:
// a definition names a column and gives its type code (attribute columns)
// or element size (work-data columns); a value record holds one flag byte
// (bit 0: has a value, bits 1 to 7: the flag value) and the value bytes.
#ifndef KXM_EP_ATTRIBUTE_DEFINITION_H
#define KXM_EP_ATTRIBUTE_DEFINITION_H

#include <cstdint>
#include <string>
#include <vector>

namespace mox {

struct KxmEpAttributeDefinition {
    std::string strName;
    // Type code for attribute columns, element size for work-data columns.
    int32_t iTypeOrSize;
};

struct KxmEpAttributeValue {
    std::string strName;
    std::vector<uint8_t> vBytes;
};

typedef std::vector<KxmEpAttributeDefinition> KxmEpAttributeDefinitionList;
typedef std::vector<KxmEpAttributeValue> KxmEpAttributeValueList;

} // namespace mox

#endif
