// Which format-3 element keeps the properties of a body, the model or an
// assembly.
#ifndef AX_GET_ELEMENT_PROPERTY_OWNER_H
#define AX_GET_ELEMENT_PROPERTY_OWNER_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElement;
}

// A body's comp rep (which must exist), the model's session property owner
// (null and 0 without a session), the occurrence tree of an assembly's
// original occurrence (which must exist). The out pointer is cleared first;
// any failure gives 99, other kinds "!\"Not implemented, yet\"".
int ax_GetElementPropertyOwner(AX_ELEMENT* pzElem, mox::KxmSmartPtr<mox::KxmElement>* ppzPropertyOwner);

#endif
