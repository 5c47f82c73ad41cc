// Private helpers of the alias classes.
#ifndef KXM_ELEMENT_ALIAS_SUPPORT_H
#define KXM_ELEMENT_ALIAS_SUPPORT_H

#include <cstdint>
#include <string>

namespace mox {

class KxmElementOwner;

namespace alias_support {

// False only for an owner whose contents lie in a temporary file.
bool IsContentLoaded(KxmElementOwner* pOwner);
// The decimal digits of the value; throws "!strValue.empty()".
std::string LexicalCast(uint64_t uValue);

} // namespace alias_support
} // namespace mox

#endif
