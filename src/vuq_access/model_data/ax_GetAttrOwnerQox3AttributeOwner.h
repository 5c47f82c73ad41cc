// The format-3 element that owns the attributes of a legacy attribute owner.
#ifndef AX_GET_ATTR_OWNER_QOX3_ATTRIBUTE_OWNER_H
#define AX_GET_ATTR_OWNER_QOX3_ATTRIBUTE_OWNER_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElementOwner;
}

// A body (10) gives its comp rep, the model (11) the own component of its
// format-3 model, an assembly (16) the tree of its occurrence, which must be
// a root ("pzOcc->IsRoot()"); null when there is none. 99 for a null owner
// ("pzAttrOwner != 0") or output ("ppzQox3AttrOwner != 0"), another type
// ("false") or a failing look-up.
int ax_GetAttrOwnerQox3AttributeOwner(AX_ELEMENT* pzAttrOwner,
                                      mox::KxmSmartPtr<mox::KxmElementOwner>* ppzQox3AttrOwner);

#endif
