// Private to the B-rep editing operations: one way to report a checked
// failure, and one way to take the object-model element behind a handle.
//     return ax_Fail(acName, 1, "NULL pointer");
//     KxmSmartPtr<KxmBrepEdge> pzEdge = st_BrepOf<KxmBrepEdge>(pzHandle);
#ifndef ST_BREP_EDIT_H
#define ST_BREP_EDIT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

namespace vuq {

// The element of a handle when it is a live T: null for a null handle, a
// plain record (body, model, assembly, primitive, history) or an attribute
// use, which are no object headers and are never read as one, a header
// without object, a deleted object or another kind.
template <class T>
mox::KxmSmartPtr<T> st_BrepOf(const AX_ELEMENT* pzHandle)
{
    mox::KxmSmartPtr<T> pz;
    if (pzHandle == nullptr || !ax_IsObjectHeaderType(pzHandle->m_eTypeSelf))
        return pz;
    mox::KxmObjectHeader* pzHeader = reinterpret_cast<mox::KxmObjectHeader*>(const_cast<AX_ELEMENT*>(pzHandle));
    mox::KxmObject* pzObject = pzHeader->GetObject();
    if (pzObject == nullptr || !pzObject->IsKindOf(T::GetThisClass()) || pzObject->IsDeletedObject())
        return pz;
    pz = mox::KxmSmartPtr<T>(pzHeader);
    return pz;
}

// The element of a handle when it is a T whose object still exists, deleted
// from its model or not: for parts that outlive their holder's unlinking.
template <class T>
mox::KxmSmartPtr<T> st_BrepAnyOf(const AX_ELEMENT* pzHandle)
{
    mox::KxmSmartPtr<T> pz;
    if (pzHandle == nullptr || !ax_IsObjectHeaderType(pzHandle->m_eTypeSelf))
        return pz;
    mox::KxmObjectHeader* pzHeader = reinterpret_cast<mox::KxmObjectHeader*>(const_cast<AX_ELEMENT*>(pzHandle));
    mox::KxmObject* pzObject = pzHeader->GetObject();
    if (pzObject != nullptr && pzObject->IsKindOf(T::GetThisClass()))
        pz = mox::KxmSmartPtr<T>(pzHeader);
    return pz;
}

// The same, raising the text when there is none.
template <class T>
mox::KxmSmartPtr<T> st_BrepOrRaise(const AX_ELEMENT* pzHandle, const char* acText)
{
    mox::KxmSmartPtr<T> pz = st_BrepOf<T>(pzHandle);
    if (pz.IsNull())
        AX_RAISE(acText);
    return pz;
}

// The handle of an element: its object header; null for null.
template <class T>
AX_ELEMENT* st_HandleOf(const mox::KxmSmartPtr<T>& pz)
{
    return pz.IsNull() ? nullptr : reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

} // namespace vuq

#endif
