// Helpers of the boss, rib and group attribute records, private to their
// sources: the format-3 attribute, type checks, element lists by key,
// arrays handed out and the undoing of a half-made attribute. They raise;
// the interface functions' guards log.
#ifndef ST_BOSS_RIB_ATTR_COMMON_H
#define ST_BOSS_RIB_ATTR_COMMON_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

namespace stbossrib {

// The attribute's format-3 object; raises "GetQox3Attribute" without one.
mox::KxmSmartPtr<mox::KxmAttribute> Qox3(AX_ELEMENT* pzAttr);
// The attribute's type; raises "ax_GetAttrType".
int TypeOf(AX_ELEMENT* pzAttr);
// The element's type; raises "ax_GetElementType".
int ElementTypeOf(AX_ELEMENT* pzElement);
// The elements under the key in stored order (none for a missing key).
// An entry whose element was deleted raises "element of the list is gone":
// a list that lost faces is not a shorter list.
std::vector<AX_ELEMENT*> ReadList(AX_ELEMENT* pzAttr, const char* acKey);
// The number of entries under the key, deleted ones included.
int CountList(AX_ELEMENT* pzAttr, const char* acKey);
// Each element at the end of the list, through its attribute-use element.
void AppendList(AX_ELEMENT* pzAttr, const char* acKey, int nElement, AX_ELEMENT* const* apzElement);
// The elements the attribute is attached to, in attachment order; raises
// acCallee when they cannot be read, "attached element is gone" when one
// of them was deleted.
std::vector<AX_ELEMENT*> Attached(AX_ELEMENT* pzAttr, const char* acCallee = "ax_GetAttrAllElements");
// The vector as a new array (ax_free) into the outputs, each optional:
// the count when given, the array when asked and not empty (null then).
void HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** papz);
// The attribute of the type with the owner's next attribute id; raises
// "ax_MaxAttrIdBody" or "ax_CreateAttribute".
AX_ELEMENT* CreateInBody(AX_ELEMENT* pzBody, int iType);

// Deletes the attributes it holds when it ends, unless released: a
// creation that fails part-way leaves nothing behind.
class HalfMade {
public:
    HalfMade() = default;
    HalfMade(const HalfMade&) = delete;
    HalfMade& operator=(const HalfMade&) = delete;
    ~HalfMade();
    void Hold(AX_ELEMENT* pzAttr) { m_vpzAttr.push_back(pzAttr); }
    void Release() { m_vpzAttr.clear(); }

private:
    std::vector<AX_ELEMENT*> m_vpzAttr;
};

} // namespace stbossrib

#endif
