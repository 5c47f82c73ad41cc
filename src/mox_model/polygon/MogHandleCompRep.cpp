/*
 * Adds new multi-points and multi-polylines to a representation's scope and lists the children of
 * one class found there. Creation runs through one template that makes the element and enters it
 * into the scope; listing runs through one walk over the scope's child list, filtered by runtime
 * class. The public functions choose the class and put a guard with their own name around the
 * work. No state is kept between calls, everything is reached from the owner passed in.
 */
#include "mox_model/polygon/MogHandleCompRep.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// T must convert to KxmCompRepChildElement, as the new element enters the scope under that type.
// There is no guard of its own, so a failed check here surfaces in the guard of the calling
// function.
template <class T>
KxmSmartPtr<T> st_CreateChildElement(const KxmSmartPtr<KxmCompRep>& pzOwner)
{
    KXU_ASSERT(!pzOwner.IsNull());
    KxmSmartPtr<T> pzNew = MogCreateObject<T>(pzOwner->GetObjectFamily());
    KXU_ASSERT(!pzNew.IsNull());
    KxmSmartPtr<KxmCompRepScope> pzScope = pzOwner->GetCompRepScope();
    KXU_ASSERT(!pzScope.IsNull());
    // On failure the only reference, pzNew, goes and takes the element along.
    pzScope->AddChildElement(KxmSmartPtr<KxmCompRepChildElement>(pzNew.Get()));
    return pzNew;
}

// Counts and collects in one walk, so a caller that needs only the number passes null. With the
// children point, polyline, point, a search for KxmMultiPoint returns 2 and lists the two in that
// order.
uint32_t st_GetCompRepAllElementOfType(const KxmSmartPtr<KxmCompRep>& pzOwner, const KxmRuntimeClass* pzClass,
                                       std::vector<KxmSmartPtr<KxmElement>>* pvzElements)
{
    return KXU_GUARD("st_GetCompRepAllElementOfType", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        // Comes after the owner check: a null owner leaves the caller's list as it was, while a
        // missing scope leaves it empty.
        if (pvzElements != nullptr)
            pvzElements->clear();
        KxmSmartPtr<KxmCompRepScope> pzScope = pzOwner->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        uint32_t nFound = 0;
        const KxmCompRepChildElementListRUH& zList = pzScope->GetChildElementList();
        for (KxmCompRepChildElementListRUH::Iterator it = zList.Begin(); it != zList.End(); ++it) {
            KxmElement* pElement = static_cast<KxmElement*>(it.GetRawObject());
            // The null test must come first, since an entry without an object cannot be asked for
            // its class.
            if (pElement == nullptr || !pElement->IsKindOf(pzClass))
                continue;
            ++nFound;
            // The list holds smart pointers, so the elements found stay alive as long as the list
            // does.
            if (pvzElements != nullptr)
                pvzElements->push_back(KxmSmartPtr<KxmElement>(pElement));
        }
        return nFound;
    });
}

} // namespace

KxmSmartPtr<KxmMultiPoint> MogCreateMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner)
{
    return KXU_GUARD("MogCreateMultiPoint", [&] { return st_CreateChildElement<KxmMultiPoint>(pzOwner); });
}

KxmSmartPtr<KxmMultiPolyline> MogCreateMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner, int32_t eType)
{
    return KXU_GUARD("MogCreateMultiPolyline", [&] {
        KxmSmartPtr<KxmMultiPolyline> pzNew = st_CreateChildElement<KxmMultiPolyline>(pzOwner);
        pzNew->InitializePolylineSet(eType);
        return pzNew;
    });
}

uint32_t MogGetCompRepAllMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                    std::vector<KxmSmartPtr<KxmElement>>* pvzElements)
{
    return KXU_GUARD("MogGetCompRepAllMultiPoint", [&] {
        return st_GetCompRepAllElementOfType(pzOwner, KXM_RUNTIME_CLASS(KxmMultiPoint), pvzElements);
    });
}

uint32_t MogGetCompRepAllMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                       std::vector<KxmSmartPtr<KxmElement>>* pvzElements)
{
    return KXU_GUARD("MogGetCompRepAllMultiPolyline", [&] {
        return st_GetCompRepAllElementOfType(pzOwner, KXM_RUNTIME_CLASS(KxmMultiPolyline), pvzElements);
    });
}

uint32_t MogGetCompRepAllPolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                       std::vector<KxmSmartPtr<KxmElement>>* pvzElements)
{
    return KXU_GUARD("MogGetCompRepAllPolygonVolume", [&] {
        return st_GetCompRepAllElementOfType(pzOwner, KXM_RUNTIME_CLASS(KxmPolygonVolume), pvzElements);
    });
}

} // namespace mox
