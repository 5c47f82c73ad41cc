// The counted references of the component-representation relocators: a
// reference designates an object through its header, whose object field
// holds it.
#ifndef ST_OBJECT_REFERENCE_H
#define ST_OBJECT_REFERENCE_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

// The referenced object; null for a null reference.
mox::KxmObject* st_GetObjectOfRef(const mox::KxmObjectHeader* pzRef);
// The same typed as an element; null for a null reference and for an
// object that is not an element.
mox::KxmElement* st_GetElementOfRef(const mox::KxmObjectHeader* pzRef);
// When the referenced object is an element, the smart pointer holds it
// (one counted reference more) and the answer is true; otherwise the smart
// pointer is released and the answer is false.
bool st_CastRefToObjectKind(mox::KxmObjectHeader* pzRef, mox::KxmSmartPtr<mox::KxmElement>& pzElement);

#endif
