// The attribute values that travel with one new or existing point of a leaf
// point set: per store the column indices and, entry for entry, a code
// (negative: none) and a value pointer (null: none).
#ifndef KXM_EP_POINT_ATTRIBUTE_SET_H
#define KXM_EP_POINT_ATTRIBUTE_SET_H

#include <cstdint>
#include <vector>

namespace mox {

struct KxmEpPointAttributeSet {
    std::vector<uint32_t> vnTypedColumns;
    std::vector<uint32_t> vnRawColumns;
    std::vector<signed char> vcTypedCodes;
    std::vector<signed char> vcRawCodes;
    std::vector<const void*> vpTypedValues;
    std::vector<const void*> vpRawValues;
};

} // namespace mox

#endif
