// Shared helpers of the fillet intersection-curve, connector, connector-
// relation and adjacent-surface attributes: their type codes, creation and
// deletion of format-3 attributes under a legacy owner, and reading of
// element-relation keys. Helpers throw on failure; the interface functions
// catch at their guard.
#ifndef ST_FILLET_INT_CRV_ATTR_SUPPORT_H
#define ST_FILLET_INT_CRV_ATTR_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <memory>
#include <vector>

namespace mox {
class KxmAttribute;
class KxmElement;
} // namespace mox

enum : int {
    SP_ATTR_FILLET_INT_CRV = 30009,
    SP_ATTR_FILLET_ADJACENT_SURFACE = 30010,
    SP_ATTR_FILLET_INT_CRV_CONNECTOR = 30011,
    SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL = 30012,
};

// Property types stored with curves and points.
enum : unsigned {
    SP_PROPTYPE_BASE_CURVE = 65548,   // 0x1000C: major type 12
    SP_PROPTYPE_COORDINATES = 65540,  // 0x10004: major type 4
};

namespace sp_fic {

using AttrPtr = mox::KxmSmartPtr<mox::KxmAttribute>;
using ElemPtr = mox::KxmSmartPtr<mox::KxmElement>;

// Owners of NURBS records, freed on every way out.
struct CurveFree {
    void operator()(NW_CURVE* p) const;
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const;
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

// A new format-3 attribute of the type under the legacy owner (a body),
// its id the model's largest attribute id plus one (1 in an empty model).
AttrPtr NewAttr(AX_ELEMENT* pzOwner, int iType);
// Deletes the attribute with its uses, out of its owner's list and id
// table; throws naming ax_delatr on failure.
void DeleteAttr(mox::KxmAttribute* pzAttr);
// Deletes a new attribute unless released: a creation that fails after
// making its attribute leaves nothing behind.
class NewAttrGuard {
public:
    explicit NewAttrGuard(mox::KxmAttribute* pzAttr) : m_pzAttr(pzAttr) {}
    ~NewAttrGuard();
    NewAttrGuard(const NewAttrGuard&) = delete;
    NewAttrGuard& operator=(const NewAttrGuard&) = delete;
    mox::KxmAttribute* Release();

private:
    mox::KxmAttribute* m_pzAttr;
};

// The legacy owner (body) of a format-3 attribute.
AX_ELEMENT* LegacyOwnerOf(mox::KxmAttribute* pzAttr);
// The legacy handle of a format-3 attribute, and the way back (null for
// null); a handle of no attribute throws.
AX_ELEMENT* LegacyHandleOf(mox::KxmAttribute* pzAttr);
AttrPtr AttrOfLegacy(AX_ELEMENT* pzAttr);
// The element that stands for a legacy handle in a relation key.
ElemPtr ElementForProperty(AX_ELEMENT* pzElem);

// The elements under a key, in list order (empty when none).
std::vector<ElemPtr> ElementsOf(mox::KxmAttribute* pzAttr, const char* acKey);
// The attributes under a key; a related element of another kind throws.
std::vector<AttrPtr> AttrsOf(mox::KxmAttribute* pzAttr, const char* acKey);
// The legacy handle of the one element of a key, null unless exactly one.
// A relation to an element without a legacy handle fails (returns false).
bool OneLegacyElementOf(mox::KxmAttribute* pzAttr, const char* acKey, AX_ELEMENT** ppzElem);
// The attributes of the type that relate to the element (any key), in
// relation order.
std::vector<AttrPtr> RelatedAttrsOf(mox::KxmElement* pzElem, int iType);

// Surfaces in properties: a deep copy is stored; a copy is read (the
// caller frees it with nfFreNbf). Reading answers false when the key has no
// value and throws for a value of another kind.
void SetSurface(mox::KxmAttribute* pzAttr, const char* acKey, const NF_SURFACE* pzSurface);
bool GetSurface(mox::KxmAttribute* pzAttr, const char* acKey, NF_SURFACE** ppzSurface);
// Replaces a property: the old value is removed first.
void RemoveProperty(mox::KxmAttribute* pzAttr, const char* acKey);

// An ax_calloc array of the entries (null for none), for the caller to
// ax_free; false when the allocation failed.
template <class T>
bool HandOut(const std::vector<T>& v, T** papOut);
bool HandOutAttrs(const std::vector<AttrPtr>& v, mox::KxmAttribute*** papOut);

} // namespace sp_fic

#endif
