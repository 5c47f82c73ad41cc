// Property removal for the removers of the format-3 element interface,
// which report failures by exception rather than by result code.
#ifndef KEL_QOX3_PROPERTY_UTIL_H
#define KEL_QOX3_PROPERTY_UTIL_H

#include "mox_model/object/KxmPropertyKey.h"

namespace mox {
class KxmElement;
}

namespace vuq {

class KelQox3PropertyUtil {
public:
    // Removes the key's value (on an attribute also its related elements);
    // 0 whether or not there was one. A null, wrong-kind or deleted element
    // throws after a record under this function's name.
    static int RemoveProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key);
};

} // namespace vuq

#endif
