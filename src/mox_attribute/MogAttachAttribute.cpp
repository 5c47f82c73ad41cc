/*
 * Links an attribute to the element that carries it. The public functions differ in the arguments
 * they fix and meet in st_AttachAttribute, which asks whether the attribute is element-dependent,
 * picks the target from that and the element's type code, and then finds or adds the relation. The
 * link check and the relation both work on this target, not on the sub-element that was passed in.
 * A missing target or an existing link is reported through the output flags, while an unsuitable
 * element throws before any relation is touched.
 */
#include "mox_attribute/MogAttachAttribute.h"

#include "mox_attribute/MogIsElmDependentAttr.h"
#include "mox_attribute/mox_attribute_model_impl.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/object/KxmRuntimeClass.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace mox {

namespace {

const char st_acRelElemKey[] = "$RelElem";

// Classes that take attributes on themselves. Some of them live in layers
// above this one, so they are told by name along the class chain.
bool st_IsAssemblyLevelClass(const KxmElement& zElement)
{
    static const char* const aacClass[] = {"KxmComponent",     "KxmAsmInst",    "KxmPolygonVolume",
                                           "KxmPolygonFace",   "KxmMultiPolyline", "KxmMultiPoint",
                                           "KxmElementOwnerScope", "KxmComponentScope"};
    // The walk starts at the element's own class and goes up, so a class derived directly from
    // KxmAsmInst matches on the second round.
    for (const KxmRuntimeClass* pClass = zElement.GetRuntimeClass(); pClass != nullptr;
         pClass = pClass->GetBaseClass()) {
        for (const char* acName : aacClass) {
            if (std::strcmp(pClass->GetClassName(), acName) == 0)
                return true;
        }
    }
    return false;
}

// Casts the element to the use type and asks the given getter for its parent. A failed cast means
// that type code and class disagree, and throws; a null parent is passed on as null.
template <class TUse, class TParent>
KxmSmartPtr<KxmElement> st_Parent(const KxmSmartPtr<KxmElement>& pzElement,
                                  KxmSmartPtr<TParent> (TUse::*pfnGet)() const)
{
    KxmSmartPtr<TUse> pzUse;
    pzElement.DynamicCast(pzUse);
    if (pzUse.IsNull())
        KXU_THROW("invalid type");
    return KxmSmartPtr<KxmElement>((pzUse.Get()->*pfnGet)());
}

// The element that an attribute of pzElement is attached to; null when the
// sub-element has no parent.
KxmSmartPtr<KxmElement> st_FindTarget(const KxmSmartPtr<KxmElement>& pzElement, bool bDependent)
{
    // A dependent attribute stays on the given element whatever its type code, so even a code that
    // the switch would refuse is accepted here.
    if (pzElement.IsNull() || bDependent)
        return pzElement;
    switch (pzElement->GetObjectTypeCode()) {
    case 0:
    case 2:
    case 4:
    case 6:
    case 9:
    case 14:
        return pzElement;
    case 3:
        return st_Parent(pzElement, &KxmBrepTEdge::GetEdge);
    case 5:
        return st_Parent(pzElement, &KxmBrepLoop::GetFace);
    case 7:
        return st_Parent(pzElement, &KxmBrepTFace::GetFace);
    case 8:
        return st_Parent(pzElement, &KxmBrepShell::GetVolume);
    default:
        // Elements of assembly level, and those that answer so themselves
        // (the legacy elements of the kernel interface, such as primitives).
        if (st_IsAssemblyLevelClass(*pzElement) || pzElement->IsDirectlyReferable())
            return pzElement;
        KXU_THROW("invalid type");
    }
}

void st_ElementIsAlreadyLinked2Attribute(const KxmSmartPtr<KxmElement>& pzElement,
                                         const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pfLinked)
{
    KXU_GUARD("st_ElementIsAlreadyLinked2Attribute", [&] {
        KXU_ASSERT(pfLinked != NULL);
        *pfLinked = 0;
        // A null element counts as not linked, and the attribute is then not checked at all.
        if (pzElement.IsNull())
            return;
        KXU_ASSERT(!pzAttribute.IsNull());
        if (pzAttribute->FindConnectingRelation(std::string(st_acRelElemKey), pzElement) != nullptr)
            *pfLinked = 1;
    });
}

void st_AttachAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                        int32_t bCheckLinked, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked, bool bFirst)
{
    KXU_GUARD("st_AttachAttribute", [&] {
        KXU_ASSERT(!pzAttribute.IsNull());
        // Both flags are cleared before either can be set, so a caller may pass one variable for
        // both and still read a 1.
        if (pbAttachedElemNotExist != nullptr)
            *pbAttachedElemNotExist = 0;
        if (pbAttrIsLinked != nullptr)
            *pbAttrIsLinked = 0;

        // Dependence has to be known before the target search: it decides whether a loop keeps the
        // attribute or passes it to its face.
        int32_t bDependent = 0;
        MogIsElmDependentAttr(pzAttribute, &bDependent);
        const KxmSmartPtr<KxmElement> pzTarget = st_FindTarget(pzElement, bDependent != 0);
        if (pzTarget.IsNull()) {
            if (pbAttachedElemNotExist != nullptr)
                *pbAttachedElemNotExist = 1;
            return;
        }
        // The target search lets the model component through as a component, so it has to be
        // stopped here, before a relation is made.
        if (st_IsModelComponentOfSession(pzElement))
            KXU_THROW("AX_MODEL_TYPE was originally not supported.");
        if (bCheckLinked) {
            int32_t bLinked = 0;
            // The target is checked, not the given element: if a face is linked already, attaching
            // its loop with a plain attribute reports a link.
            st_ElementIsAlreadyLinked2Attribute(pzTarget, pzAttribute, &bLinked);
            if (bLinked) {
                if (pbAttrIsLinked != nullptr)
                    *pbAttrIsLinked = 1;
                return;
            }
        }

        // The same code serves the look-up, the new pair and the hook below, so all three deal
        // with the same kind of relation.
        const int32_t iCode = pzAttribute->PrepareGruhMeaningCode(st_acRelElemKey);
        // An existing relation is reused where it stands: adding it again
        // would move it to the end of the list.
        KxmGenericRUHListRelation* pRelation = pzAttribute->FindConnectingRelation(iCode, pzTarget);
        if (pRelation == nullptr)
            pRelation = pzAttribute->AddGruhPair(pzTarget, iCode, 0, false);
        // AddGruhPair can come back without a relation when the link is refused; this is no error,
        // and there is nothing to move.
        if (!bFirst || pRelation == nullptr)
            return;
        KxmGenericRUHList* pList = pzAttribute->GetGenericRUHListPointer();
        KxmGenericRUHListRelationHook* pHook = pList != nullptr ? pList->FindRelationHook(iCode) : nullptr;
        // With a single relation the order is already right.
        if (pHook == nullptr || pHook->GetMasterCount() <= 1)
            return;
        KxmGenericRUHListRelation* pFirst = pHook->GetFirstMasterRelation();
        // A new relation starts at the end of the list. With face and second face linked and a
        // volume added, the move gives volume, face, second face.
        if (pFirst != pRelation)
            pHook->MoveMasterRelation(pFirst, pRelation);
    });
}

} // namespace

void MogAttachAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                        int32_t bCheckLinked, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked)
{
    KXU_GUARD("MogAttachAttribute", [&] {
        st_AttachAttribute(pzElement, pzAttribute, bCheckLinked, pbAttachedElemNotExist, pbAttrIsLinked, false);
    });
}

void MogAttachAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                        int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked)
{
    KXU_GUARD("MogAttachAttribute", [&] {
        st_AttachAttribute(pzElement, pzAttribute, 1, pbAttachedElemNotExist, pbAttrIsLinked, false);
    });
}

void MogAttachFirstAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                             int32_t bCheckLinked, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked)
{
    KXU_GUARD("MogAttachFirstAttribute", [&] {
        st_AttachAttribute(pzElement, pzAttribute, bCheckLinked, pbAttachedElemNotExist, pbAttrIsLinked, true);
    });
}

} // namespace mox
