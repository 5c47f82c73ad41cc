// Object creation and typed views for the kernel's function interface:
// creation of an object with its header into a counted reference, the
// checked downcast with its tag form, and the object's header.
#ifndef VUQ_MOG_CREATE_OBJECT_H
#define VUQ_MOG_CREATE_OBJECT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

class KxmObjectFamily;

// Creates an object of T's class (or of the class that replaces it) in the
// family; rOut holds it with its header, or nothing when no object came.
// Kernel exceptions are logged under "MogCreateObject" and raised again.
template <class T>
void MogCreateObject(KxmSmartPtr<T>& rOut, KxmObjectFamily* pzFamily)
{
    KXU_GUARD("MogCreateObject", [&] {
        KxmSmartPtr<KxmObject> pzObject = MogCreateObjectByRuntimeClass(pzFamily, T::GetThisClass());
        KxmSmartPtr<T> pzTyped;
        if (pzObject.Get() != nullptr) {
            KxmObject* pzRaw = pzObject.Get();
            if (pzRaw->GetObjectHeader() == nullptr)
                KxmObjectHeader::Create(pzRaw, false);
            pzObject.DynamicCast(pzTyped);
        }
        rOut = pzTyped;
    });
}

// The tag form of the checked downcast; the tag is not read.
template <class T>
T* MogDynamicCastImpl(KxmObjectBase* pObject, int /*iTag*/)
{
    return MogDynamicCastImpl<T>(pObject);
}

// The object's header; null for no object.
inline KxmObjectHeader* MogGetObjectHeader(const KxmObject* pzObject)
{
    return pzObject != nullptr ? pzObject->GetObjectHeader() : nullptr;
}

// A counted reference to the object's header, made when the object has
// none; no reference for no object.
inline void MogGetObjectHeaderPtr(KxmSmartPtr<KxmObject>& rOut, KxmObject* pzObject)
{
    if (pzObject == nullptr) {
        rOut = nullptr;
        return;
    }
    KxmObjectHeader* pzHeader = pzObject->GetObjectHeader();
    if (pzHeader == nullptr)
        pzHeader = KxmObjectHeader::Create(pzObject, false);
    rOut = KxmSmartPtr<KxmObject>(pzHeader);
}

} // namespace mox

#endif
