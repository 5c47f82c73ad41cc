// What every q3_ function shares: the checks of its borrowed arguments and
// the hand-out of several targets as one array. Arguments are raw object
// pointers; a null one, one that is no object of the expected class and one
// whose element has been deleted are refused by exception (the function's
// guard turns that into 99). Arrays are ax_calloc blocks of uncounted
// pointers that the caller frees with ax_free.
#ifndef VUQ_ELEMENT_QOX3_INTERFACE_IMPL_H
#define VUQ_ELEMENT_QOX3_INTERFACE_IMPL_H

#include "hdr/vuq_qox3_template_funcs.h"
#include "vuq_element/annotation/q3_ResultCode.h"
#include "vuq_utility/KutAutoPtr.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuException.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The number of targets of the ring and, when pppTarget is given, a new
// array of them (null for none) that the caller frees with ax_free. Raises
// "pnTarget != 0" and "iRcF == 0".
template <class T, class Ring>
int q3_GetAllTargetsImpl(const Ring& ring, int32_t* pnTarget, T*** pppTarget)
{
    KXU_ASSERT(pnTarget != 0);
    const size_t nTarget = static_cast<size_t>(ring.GetSize());
    *pnTarget = static_cast<int32_t>(nTarget);
    if (pppTarget == nullptr)
        return 0;
    KutAutoPtr<T*> aTarget(nTarget);
    const int iRcF = ax_CopySmartPtrToRawPtr(ring.Begin(), ring.End(), nTarget, aTarget.Get());
    KXU_ASSERT(iRcF == 0);
    *pppTarget = aTarget.Detach();
    return 0;
}

namespace mox {
class KxmModel;
class KxmModelSession;
} // namespace mox

namespace vuq {

// The object behind an argument typed T*, read as the object-model root
// without trusting the static type: a caller may hand in an object of
// another class. Every object-model class has its root at offset 0.
inline mox::KxmObjectBase* q3_ObjectOf(const void* pArg)
{
    return reinterpret_cast<mox::KxmObjectBase*>(const_cast<void*>(pArg));
}

// The address of an argument seen as a T, to be checked by q3_RequireObject
// before use.
template <class T>
T* q3_SameAddressAs(const void* pArg)
{
    return static_cast<T*>(const_cast<void*>(pArg));
}

// The argument when it is a live object of class T. acNullText is the
// message of a null argument ("pzThis != 0"); acName names the argument in
// the messages of a wrong class ("<name> is no <class>") and of a deleted
// element ("<name> is deleted").
template <class T>
T* q3_RequireObject(T* pArg, const char* acNullText, const char* acName)
{
    if (pArg == nullptr)
        throw KxuRuntimeError(acNullText, __FILE__, __LINE__);
    mox::KxmObjectBase* pObject = q3_ObjectOf(pArg);
    if (!pObject->IsKindOf(T::GetThisClass())) {
        const std::string strText = std::string(acName) + " is no " + T::GetThisClass()->GetClassName();
        throw KxuRuntimeErrorWithMsg(strText.c_str(), __FILE__, __LINE__);
    }
    T* pTyped = static_cast<T*>(pObject);
    KXU_ASSERT(static_cast<const void*>(pTyped) == static_cast<const void*>(pArg));
    if (pTyped->IsDeletedObject()) {
        const std::string strText = std::string(acName) + " is deleted";
        throw KxuRuntimeErrorWithMsg(strText.c_str(), __FILE__, __LINE__);
    }
    return pTyped;
}

// The same for an argument that may be null: null stays null.
template <class T>
T* q3_OptionalObject(T* pArg, const char* acName)
{
    return pArg == nullptr ? nullptr : q3_RequireObject(pArg, "", acName);
}

// The model of a session handed out by q3_GetModel; a pointer that is no
// live session is refused ("<name> is no model session").
mox::KxmSmartPtr<mox::KxmModel> q3_RequireModel(mox::KxmModelSession* pzSession, const char* acNullText,
                                                const char* acName);

// The targets as a new array of uncounted pointers (null for none) in
// *pppOut; returns their number. Raises "iRcF == 0" when the copy fails.
template <class T, class U>
int q3_HandOutVector(const std::vector<mox::KxmSmartPtr<U>>& vecTarget, T*** pppOut)
{
    KXU_ASSERT(vecTarget.size() <= static_cast<size_t>(std::numeric_limits<int>::max()));
    KutAutoPtr<T*> aTarget(vecTarget.size());
    const int iRcF = ax_CopySmartPtrToRawPtr(vecTarget.begin(), vecTarget.end(), vecTarget.size(), aTarget.Get());
    KXU_ASSERT(iRcF == 0);
    *pppOut = aTarget.Detach();
    return static_cast<int>(vecTarget.size());
}

// The members of a ring that are of class T, in ring order.
template <class T, class Ring>
std::vector<mox::KxmSmartPtr<T>> q3_CollectMembersOf(const Ring& zRing)
{
    std::vector<mox::KxmSmartPtr<T>> vecOut;
    for (auto it = zRing.Begin(); it != zRing.End(); ++it) {
        mox::KxmSmartPtr<T> pzTyped;
        if ((*it).DynamicCast(pzTyped))
            vecOut.push_back(pzTyped);
    }
    return vecOut;
}

// Writes the raw pointer of a single target and answers 0, or null and -1.
template <class T, class U>
int q3_SetTarget(const mox::KxmSmartPtr<U>& pzTarget, T** ppzOut)
{
    *ppzOut = pzTarget.Get();
    return pzTarget.IsNull() ? Q3_RC_ABSENT : Q3_RC_OK;
}

} // namespace vuq

// The checks by argument name: Q3_REQUIRE(pzThis, KxmComponent) raises
// "pzThis != 0" for null.
#define Q3_REQUIRE(arg, T) vuq::q3_RequireObject<T>((arg), #arg " != 0", #arg)
#define Q3_OPTIONAL(arg, T) vuq::q3_OptionalObject<T>((arg), #arg)
#define Q3_REQUIRE_MODEL(arg) vuq::q3_RequireModel((arg), #arg " != 0", #arg)

#endif
