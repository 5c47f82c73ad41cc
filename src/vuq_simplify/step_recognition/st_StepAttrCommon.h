// Helpers of the step-like attribute records, private to the records'
// sources: the format-3 attribute, its type check, element lists by key
// and arrays handed out. They raise; the interface functions' guards log.
#ifndef ST_STEP_ATTR_COMMON_H
#define ST_STEP_ATTR_COMMON_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

namespace ststep {

// The attribute's format-3 object; raises without one.
mox::KxmSmartPtr<mox::KxmAttribute> Qox3(AX_ELEMENT* pzAttr);
// Raises "Illegal attribute type!" unless the attribute has the type.
void CheckType(AX_ELEMENT* pzAttr, int iType);
// The faces of the list under the key, in stored order (none for a
// missing key).
std::vector<AX_ELEMENT*> ReadList(const mox::KxmSmartPtr<mox::KxmAttribute>& pzQox3, const char* acKey);
// Each face at the end of the list, through its attribute-use element.
void AppendList(const mox::KxmSmartPtr<mox::KxmAttribute>& pzQox3, const char* acKey,
                const std::vector<AX_ELEMENT*>& vFace);
// The vector as a new array (ax_free) into the outputs, each optional:
// the count always when given, the array only when asked and not empty
// (null then).
void HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** papz);
// The attributes of the type among the body's own (entries not in use
// dropped), in the listing's order.
std::vector<AX_ELEMENT*> AllOfTypeInBody(AX_ELEMENT* pzBody, int iType);
// The attributes of the type related to the element.
std::vector<AX_ELEMENT*> RelatedOfType(AX_ELEMENT* pzElement, int iType);
// The attribute of the type with the body's next id; raises
// "ax_MaxAttrIdBody" or "ax_CreateAttribute".
AX_ELEMENT* CreateInBody(AX_ELEMENT* pzBody, int iType);

} // namespace ststep

#endif
