// Creation of model objects through their object family, and the checked
// casts that go with it.
#ifndef MOG_CREATE_OBJECT_H
#define MOG_CREATE_OBJECT_H

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace mox {

class KxmObjectFamily;
class KxmObjectHeader;
class KxmRuntimeClass;

// Creates an object of the class registered under iClassId in the family
// (its final substitute), sets its family, gives it a header (pzHeader when
// given, else a new one) and sends model event 0. PostCreate is not called.
KxmObject* MogCreateObjectWithoutThrowPostCreate(KxmObjectFamily* pzFamily, int32_t iClassId,
                                                 KxmObjectHeader* pzHeader, bool bKeepNilId);

// The same with a new header, then PostCreate.
KxmSmartPtr<KxmObject> MogCreateObjectByRuntimeClass(KxmObjectFamily* pzFamily,
                                                     const KxmRuntimeClass* pzRuntimeClass);

// The object when it is of kind T, else null.
template <class T>
T* MogDynamicCastImpl(KxmObjectBase* pObject)
{
    return KXU_GUARD("MogDynamicCastImpl", [&]() -> T* {
        if (pObject == nullptr || !pObject->IsKindOf(T::GetThisClass()))
            return nullptr;
        return static_cast<T*>(pObject);
    });
}

template <class T>
const T* MogDynamicCastImpl(const KxmObjectBase* pObject)
{
    return MogDynamicCastImpl<T>(const_cast<KxmObjectBase*>(pObject));
}

// The target takes the source's object when it is of kind T; otherwise it
// is released to null.
template <class S, int KS, class T, int KT>
bool MogDynamicCast(const KxmSmartPtr<S, KS>& pzSource, KxmSmartPtr<T, KT>& pzTarget)
{
    return KXU_GUARD("MogDynamicCast", [&] { return pzSource.DynamicCast(pzTarget); });
}

// Creates an object of T's class in the family (or of the class that
// replaces it there).
template <class T>
KxmSmartPtr<T> MogCreateObject(KxmObjectFamily* pzFamily)
{
    return KXU_GUARD("MogCreateObject", [&] {
        KxmSmartPtr<KxmObject> pzObject = MogCreateObjectByRuntimeClass(pzFamily, T::GetThisClass());
        KxmSmartPtr<T> pzTyped;
        pzObject.DynamicCast(pzTyped);
        return pzTyped;
    });
}

} // namespace mox

#endif
