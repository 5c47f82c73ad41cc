/*
 * Resolves a counted reference, given by its object header, to the object, to an element, or to a
 * smart pointer that holds the element.
 */
#include "vuq_cleaner/face_surface_repair/st_ObjectReference.h"

mox::KxmObject* st_GetObjectOfRef(const mox::KxmObjectHeader* pzRef)
{
    return pzRef != nullptr ? pzRef->GetObject() : nullptr;
}

mox::KxmElement* st_GetElementOfRef(const mox::KxmObjectHeader* pzRef)
{
    mox::KxmObject* pzObject = st_GetObjectOfRef(pzRef);
    // The kind test must come first, since the static_cast below checks nothing.
    if (pzObject == nullptr || !pzObject->IsKindOf(mox::KxmElement::GetThisClass()))
        return nullptr;
    return static_cast<mox::KxmElement*>(pzObject);
}

bool st_CastRefToObjectKind(mox::KxmObjectHeader* pzRef, mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return mox::KxmSmartPtr<mox::KxmObject>(pzRef).DynamicCast(pzElement);
}
