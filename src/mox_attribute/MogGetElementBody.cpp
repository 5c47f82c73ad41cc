/*
 * Finds the representation that holds an element, or the one that several elements share.
 * MogGetElementBody decides by the object type code whether to ask the element's owner, to go
 * through a parent element first, or to test whether the element is itself a representation.
 * MogGetElementCommonBody runs it over a list and stops at the first element that settles the
 * answer. A null body is a regular result, which the two flags help to explain.
 */
#include "mox_attribute/MogGetElementBody.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// The representation that owns a B-rep element.
KxmSmartPtr<KxmCompRep> st_OwnerCompRep(const KxmSmartPtr<KxmElement>& pzElement)
{
    KXU_ASSERT(!pzElement.IsNull());
    KxmSmartPtr<KxmCompRep> pzCompRep;
    // If the owner is something other than a representation, the cast leaves pzCompRep null and
    // the assertion below reports it. This helper is therefore only for elements that must have a
    // body.
    pzElement->GetElementOwner().DynamicCast(pzCompRep);
    KXU_ASSERT(!pzCompRep.IsNull());
    return pzCompRep;
}

// The element above a use, to whose body the use belongs.
template <class TUse, class TParent>
KxmSmartPtr<KxmElement> st_ParentOf(const KxmSmartPtr<KxmElement>& pzElement,
                                    KxmSmartPtr<TParent> (TUse::*pfnGet)() const)
{
    KxmSmartPtr<TUse> pzUse;
    pzElement.DynamicCast(pzUse);
    KXU_ASSERT(!pzUse.IsNull());
    // The getter is passed as a member pointer, so one template serves three kinds of use, with
    // TUse and TParent deduced from it. An overloaded -> does not extend to ->*, hence the raw
    // pointer.
    KxmSmartPtr<TParent> pzParent = (pzUse.Get()->*pfnGet)();
    KXU_ASSERT(!pzParent.IsNull());
    return KxmSmartPtr<KxmElement>(pzParent);
}

} // namespace

// Holds for the codes whose element owner is the representation itself. MogGetElementBody asserts
// this for each of them, so a code added here must meet it. Codes 1, 3 and 7 are absent because
// they go through a parent, and 14 because its owner may be something else.
bool MogIsBodyTheOwnerOfTypeCode(uint8_t uCode)
{
    switch (uCode) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 12:
    case 13:
        return true;
    default:
        return false;
    }
}

void MogGetElementBody(const KxmSmartPtr<KxmElement>& pzElement, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                       bool* pbIsModelAttribute, bool* pbIsBrepElement)
{
    KXU_GUARD("MogGetElementBody", [&] {
        KXU_ASSERT(pbIsModelAttribute != NULL && pbIsBrepElement != NULL);
        *pbIsModelAttribute = false;
        *pbIsBrepElement = true;
        if (ppzCompRep == nullptr)
            KXU_THROW("NULL pointer");
        // Released before the element is looked at, so the caller does not keep an old body when
        // the call fails or finds none.
        ppzCompRep->Release();
        KXU_ASSERT(!pzElement.IsNull());

        const uint8_t uCode = pzElement->GetObjectTypeCode();
        if (MogIsBodyTheOwnerOfTypeCode(uCode)) {
            *ppzCompRep = st_OwnerCompRep(pzElement);
            return;
        }
        switch (uCode) {
        // An owner that is not a representation is allowed here, so st_OwnerCompRep with its
        // assertion is not used. The body then stays null while *pbIsBrepElement stays true, which
        // lets MogGetElementCommonBody go on to the next element instead of stopping.
        case 14: {
            KxmSmartPtr<KxmCompRep> pzCompRep;
            pzElement->GetElementOwner().DynamicCast(pzCompRep);
            if (pzCompRep.IsNull())
                *pbIsModelAttribute = true;
            else
                *ppzCompRep = pzCompRep;
            break;
        }
        // For codes 1, 3 and 7 the body is read from the owner of the parent, an edge or a shell,
        // and not from the owner of the element itself.
        case 1:
            *ppzCompRep = st_OwnerCompRep(st_ParentOf(pzElement, &KxmBrepTVertex::GetEdge));
            break;
        case 3:
            *ppzCompRep = st_OwnerCompRep(st_ParentOf(pzElement, &KxmBrepTEdge::GetEdge));
            break;
        case 7:
            *ppzCompRep = st_OwnerCompRep(st_ParentOf(pzElement, &KxmBrepTFace::GetShell));
            break;
        // A representation is its own body. Anything else is reported as no B-rep element, with a
        // null body and no failure.
        default: {
            KxmSmartPtr<KxmCompRep> pzCompRep;
            if (pzElement.DynamicCast(pzCompRep))
                *ppzCompRep = pzCompRep;
            else
                *pbIsBrepElement = false;
            break;
        }
        }
    });
}

void MogGetElementCommonBody(int32_t nCount, const KxmSmartPtr<KxmElement>* apzElement,
                             KxmSmartPtr<KxmCompRep>* ppzCompRep, bool* pbCommonParentBodyExist,
                             bool* pbIsBrepElement)
{
    KXU_GUARD("MogGetElementCommonBody", [&] {
        KXU_ASSERT(ppzCompRep != NULL && pbCommonParentBodyExist != NULL && pbIsBrepElement != NULL);
        *pbCommonParentBodyExist = true;
        *pbIsBrepElement = true;
        ppzCompRep->Release();
        KXU_ASSERT(nCount >= 0);
        KXU_ASSERT(nCount == 0 || apzElement != NULL);

        // Bodiless elements before the first body are passed over; one after
        // it counts as a different body.
        KxmSmartPtr<KxmCompRep> pzCommon;
        bool bBodyFound = false;
        for (int32_t i = 0; i < nCount; ++i) {
            KxmSmartPtr<KxmCompRep> pzBody;
            bool bModelAttribute = false;
            bool bBrep = true;
            MogGetElementBody(apzElement[i], &pzBody, &bModelAttribute, &bBrep);
            // The result is assigned only after the loop, so it stays null on this return. The
            // common-body flag is still true at this point, so it says nothing unless the B-rep
            // flag is true as well.
            if (!bBrep) {
                *pbIsBrepElement = false;
                return;
            }
            if (!bBodyFound) {
                // The order matters: null, A, A gives A, while A, null gives no common body
                // because null differs from A. If all bodies are null or the list is empty, the
                // result is null with both flags true.
                if (!pzBody.IsNull()) {
                    pzCommon = pzBody;
                    bBodyFound = true;
                }
            } else if (pzBody != pzCommon) {
                *pbCommonParentBodyExist = false;
                return;
            }
        }
        *ppzCompRep = pzCommon;
    });
}

} // namespace mox
