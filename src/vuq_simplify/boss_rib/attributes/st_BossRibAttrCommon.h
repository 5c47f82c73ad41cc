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
// A deleted element leaves the lists of an attribute without a trace, so
// the writers here record beside each list (under the key's array-size
// key) how many elements they wrote; a reader that finds fewer raises
// "faces of the attribute are gone" rather than reading a smaller feature.
// Lists written without a count are read as they are.
extern const char* const GONE;

// The elements under the key in stored order (none for a missing key).
std::vector<AX_ELEMENT*> ReadList(AX_ELEMENT* pzAttr, const char* acKey);
// The number of elements under the key.
int CountList(AX_ELEMENT* pzAttr, const char* acKey);
// Records the list's present length as its count.
void RecordCount(AX_ELEMENT* pzAttr, const char* acKey);
// Raises GONE when fewer than the recorded count are present.
void CheckNoneGone(AX_ELEMENT* pzAttr, const char* acKey, size_t nPresent);
// Each element at the end of the list, through its attribute-use element;
// the count recorded.
void AppendList(AX_ELEMENT* pzAttr, const char* acKey, int nElement, AX_ELEMENT* const* apzElement);
// The elements the attribute is attached to, in attachment order; raises
// acCallee when they cannot be read, GONE when fewer are left than its
// writer attached (the count of "$RelElem").
std::vector<AX_ELEMENT*> Attached(AX_ELEMENT* pzAttr, const char* acCallee = "ax_GetAttrAllElements");
// The vector as a new array (ax_free) into the outputs, each optional:
// the count when given, the array when asked and not empty (null then).
void HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** papz);
// The attribute of the type with the owner's next attribute id; raises
// "ax_MaxAttrIdBody" or "ax_CreateAttribute".
AX_ELEMENT* CreateInBody(AX_ELEMENT* pzBody, int iType);

// Deletes the attributes it holds when it ends, unless released: a
// creation that fails part-way leaves nothing behind. One that went with
// another (a dependent attribute) is looked for in its owner's list first,
// never touched through its old handle.
class HalfMade {
public:
    HalfMade() = default;
    HalfMade(const HalfMade&) = delete;
    HalfMade& operator=(const HalfMade&) = delete;
    ~HalfMade();
    void Hold(AX_ELEMENT* pzAttr);
    void Release() { m_vzHeld.clear(); }

private:
    struct Held {
        AX_ELEMENT* pzAttr;
        AX_ELEMENT* pzOwner;
        int iType;
    };
    std::vector<Held> m_vzHeld;
};

} // namespace stbossrib

#endif
