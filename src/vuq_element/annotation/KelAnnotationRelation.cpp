// The owner of an annotation and the relations every annotation may carry:
// related model elements, the stack and the parents.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationCore.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmGenericRUHListIterator.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

// Reads three sets of relations stored under fixed keys of an annotation's attribute, adds to and
// removes two of them, and looks up the attribute's owner. The public functions do their work
// inside KXU_GUARD_RC and check their pointers first. Getters clear flag and length, gather plain
// pointers in a vector and copy them into a new block; when nothing is related they still return
// success, with the flag at 0. Writers collect and check the whole input before they store the
// first relation, so a bad entry leaves no half-written set.
const char* const s_acRelElem = "$ann/relelm";
const char* const s_acStack = "$ann/stack";
const char* const s_acParents = "$ann/parents";
const int s_iOk = KEL_ANN_RC_OK;
// The failure code given to each KXU_GUARD_RC call below. Code inside the guarded bodies can
// therefore fail from helpers that have no return code of their own, such as st_LegacyHandle.
const int s_iFail = KEL_ANN_RC_EXCEPTION;

// Collects the elements related under one key. The lookup's own result is not examined: a key
// without relations shows up as an empty vector.
std::vector<KxmSmartPtr<KxmElement>> st_Related(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey)
{
    std::vector<KxmSmartPtr<KxmElement>> vpz;
    pzAttr->GetElementPropertyAsElement(acKey, nullptr, &vpz);
    return vpz;
}

// Hands out the pointers as a new block; 1 (logged) when it cannot be had.
template <class T>
int st_HandOut(const char* acName, const std::vector<T*>& vp, T*** pppOut, int32_t* pnLength, int32_t* pbOK)
{
    void* pv = nullptr;
    const int iRc = ax_calloc(vp.size(), sizeof(T*), &pv);
    // A null block is accepted when there is nothing to copy. That happens for a stack whose
    // related elements include no attribute: the caller then gets flag 1 with length 0.
    if (iRc != 0 || (pv == nullptr && !vp.empty()))
        return KEL_ANN_REPORT(acName, iRc, "ax_calloc", KEL_ANN_RC_ALLOC);
    T** ap = static_cast<T**>(pv);
    // The outputs are written after the allocation has succeeded, so on failure the caller's array
    // pointer is unchanged and the flag keeps the 0 set by the public function.
    std::copy(vp.begin(), vp.end(), ap);
    *pppOut = ap;
    *pnLength = static_cast<int32_t>(vp.size());
    *pbOK = 1;
    return s_iOk;
}

// The legacy handle of a related element, null for one without.
AX_ELEMENT* st_LegacyHandle(const KxmSmartPtr<KxmElement>& pz)
{
    // A missing object header fails the whole call, whereas an element that merely lacks a legacy
    // handle yields null and is left out by the caller.
    if (pz->GetObjectHeader() == nullptr)
        KEL_ANN_FAIL_STEP("pzObjectHeader");
    return vuq::KacElementCast::GetQox2PointerForAttrUse(pz);
}

// The legacy handles of the elements (those that have one) in a new block.
int st_HandOutLegacy(const char* acName, const std::vector<KxmElement*>& vpz, AX_ELEMENT*** ppuElm,
                     int32_t* pnLength, int32_t* pbOK)
{
    std::vector<AX_ELEMENT*> vpu;
    for (KxmElement* pz : vpz) {
        AX_ELEMENT* pu = st_LegacyHandle(KxmSmartPtr<KxmElement>(pz));
        if (pu != nullptr)
            vpu.push_back(pu);
    }
    // Elements without any legacy handle look like no relations at all: success, flag 0 and length
    // 0. For the same reason the legacy getters can return fewer entries than their KxmElement
    // counterparts.
    if (vpu.empty())
        return s_iOk;
    return st_HandOut(acName, vpu, ppuElm, pnLength, pbOK);
}

// The smart pointers from st_Related are gone after the loop. What is returned, and later handed
// to the caller, are plain pointers that hold no reference to the elements.
std::vector<KxmElement*> st_RelElem3(_AX_ATTRIBUTE* pzAn)
{
    std::vector<KxmElement*> vpz;
    for (const KxmSmartPtr<KxmElement>& pz : st_Related(kelann::Attribute(pzAn), s_acRelElem))
        vpz.push_back(pz.Get());
    return vpz;
}

// The related elements of the annotation and of its element annotations,
// each once at its first position.
std::vector<KxmElement*> st_AllRelElem3(_AX_ATTRIBUTE* pzAn)
{
    // The annotation's own elements come first, which fixes their place in the result when a part
    // relates to them again.
    std::vector<KxmElement*> vpz = st_RelElem3(pzAn);
    const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
    // The parts are collected first and examined in a second loop, so the relation list is not
    // being walked while the properties of the parts are read.
    std::vector<KxmSmartPtr<KxmAttribute>> vpzParts;
    if (mox::KxmGenericRUHList* pList = pzAttr->GetGenericRUHListPointer()) {
        // The walk is bounded by the number of master relations.
        const int32_t nWhole = pzAttr->GetGruhWholeListSize(true, false);
        const mox::KxmGenericRUHListIterator itEnd =
            mox::KxmGenericRUHListIterator::GetEndIterator(pList, true, false, 0);
        mox::KxmGenericRUHListIterator it = mox::KxmGenericRUHListIterator::GetWholeBeginIterator(pList, true, false);
        // Stops at the end iterator or after nWhole steps, whichever comes first.
        for (int32_t k = 0; k < nWhole && it != itEnd; ++k, ++it) {
            // The walk does not look at the key of a relation, so it also meets plain model
            // elements such as faces. These give a null attribute and are dropped here.
            const KxmSmartPtr<KxmAttribute> pzPart = kelann::AsAttribute(*it);
            if (!pzPart.IsNull())
                vpzParts.push_back(pzPart);
        }
    }
    for (const KxmSmartPtr<KxmAttribute>& pzPart : vpzParts) {
        _AX_ATTRIBUTE* pzPartHandle = kelann::Handle(pzPart);
        KelAnType eKind = KEL_AN_ANY;
        int32_t bAnnotation = 0;
        // A related attribute that is no annotation, or whose test fails, is skipped without
        // failing the call.
        if (q3_IsAnnotation(pzPartHandle, &eKind, &bAnnotation) != 0 || bAnnotation == 0)
            continue;
        int32_t bComposite = 0;
        // Composite annotations, with codes from 100, are not followed: a GDT related to a note
        // adds none of its elements.
        if (q3_IsAnTypeComposite(eKind, &bComposite) != 0 || bComposite != 0)
            continue;
        // Calls st_RelElem3 and not this function again, so the search stops one level down and
        // annotations that refer to each other cannot make it loop.
        const std::vector<KxmElement*> vpzOfPart = st_RelElem3(pzPartHandle);
        vpz.insert(vpz.end(), vpzOfPart.begin(), vpzOfPart.end());
    }
    // Keeps the first occurrence of each pointer. With face 0 on the note, faces 1 and 0 on its
    // leader and face 0 on its text, the gathered list 0, 1, 0, 0 becomes 0, 1.
    std::vector<KxmElement*> vpzUnique;
    for (KxmElement* pz : vpz)
        if (std::find(vpzUnique.begin(), vpzUnique.end(), pz) == vpzUnique.end())
            vpzUnique.push_back(pz);
    return vpzUnique;
}

// The stack's related attributes, in stored order.
std::vector<KxmAttribute*> st_Stack(_AX_ATTRIBUTE* pzAn, bool* pbAny)
{
    // pbAny reports whether the key has relations, before non-attributes are filtered out. A stack
    // holding just a face therefore gives an empty vector with *pbAny true.
    std::vector<KxmAttribute*> vpz;
    const std::vector<KxmSmartPtr<KxmElement>> vpzRelated = st_Related(kelann::Attribute(pzAn), s_acStack);
    *pbAny = !vpzRelated.empty();
    for (const KxmSmartPtr<KxmElement>& pz : vpzRelated) {
        const KxmSmartPtr<KxmAttribute> pzAttr = kelann::AsAttribute(pz);
        if (!pzAttr.IsNull())
            vpz.push_back(pzAttr.Get());
    }
    return vpz;
}

// Relates the annotation to every element under the key; the caller has
// checked every entry.
void st_RelateAll(_AX_ATTRIBUTE* pzAn, const char* acKey, const std::vector<KxmSmartPtr<KxmElement>>& vpz)
{
    const KxmSmartPtr<KxmAttribute> pzAttr = kelann::Attribute(pzAn);
    // Insertion adds to what is stored under the key and does not replace it. Setting faces 0 and
    // 1 and then faces 1 and 2 reads back as 0, 1, 2; to replace a set, remove the key first.
    for (const KxmSmartPtr<KxmElement>& pz : vpz)
        pzAttr->InsertElementProperty(acKey, pz);
}

// Shared by the two public remove functions. It drops the whole key, so single relations cannot be
// taken out this way, and it does not ask for the kind of the annotation.
int st_Remove(const char* acName, _AX_ATTRIBUTE* pzAn, const char* acKey)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn, "pzAn");
        return kelann::RemoveKey(acName, kelann::Attribute(pzAn), acKey);
    });
}

} // namespace

int q3_GetAnnotationOwner(_AX_ATTRIBUTE* pzAttr, mox::KxmElementOwner** ppzOwner)
{
    return KXU_GUARD_RC("q3_GetAnnotationOwner", s_iFail, [&] {
        // The owner is handed out as a plain pointer without a reference of its own.
        KEL_ANN_CHECK(pzAttr && ppzOwner, "pzAttr && ppzOwner");
        *ppzOwner = kelann::Attribute(pzAttr)->GetElementOwner().Get();
        return s_iOk;
    });
}

int q3_GetAnnRelElem3(_AX_ATTRIBUTE* pzAn, KxmElement*** pppzElem3, int32_t* pnLength, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnRelElem3";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pppzElem3 && pnLength && pbOK, "pzAn && pppzElem3 && pnLength && pbOK");
        // The result is not used. The call stands ahead of the two assignments so that a handle it
        // refuses fails before the outputs are touched.
        kelann::Attribute(pzAn);
        *pbOK = 0;
        *pnLength = 0;
        const std::vector<KxmElement*> vpz = st_RelElem3(pzAn);
        // The array pointer is not written on this path, so callers must look at the flag or the
        // length, not at the pointer.
        if (vpz.empty())
            return s_iOk;
        return st_HandOut(acName, vpz, pppzElem3, pnLength, pbOK);
    });
}

int q3_GetAnnRelElem(_AX_ATTRIBUTE* pzAn, AX_ELEMENT*** ppuElm, int32_t* pnLength, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnRelElem";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppuElm && pnLength && pbOK, "pzAn && ppuElm && pnLength && pbOK");
        kelann::Attribute(pzAn);
        *pbOK = 0;
        *pnLength = 0;
        // Elements without a legacy handle are left out here, so length and positions may differ
        // from those of q3_GetAnnRelElem3.
        return st_HandOutLegacy(acName, st_RelElem3(pzAn), ppuElm, pnLength, pbOK);
    });
}

int q3_GetAnnAllRelElem3(_AX_ATTRIBUTE* pzAn, KxmElement*** pppzElem3, int32_t* pnLength, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnAllRelElem3";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pppzElem3 && pnLength && pbOK, "pzAn && pppzElem3 && pnLength && pbOK");
        kelann::Attribute(pzAn);
        *pbOK = 0;
        *pnLength = 0;
        // Beyond the annotation's own elements this takes in those of its directly related element
        // annotations, with duplicates removed.
        const std::vector<KxmElement*> vpz = st_AllRelElem3(pzAn);
        if (vpz.empty())
            return s_iOk;
        return st_HandOut(acName, vpz, pppzElem3, pnLength, pbOK);
    });
}

int q3_GetAnnAllRelElem(_AX_ATTRIBUTE* pzAn, AX_ELEMENT*** ppuElm, int32_t* pnLength, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnAllRelElem";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppuElm && pnLength && pbOK, "pzAn && ppuElm && pnLength && pbOK");
        kelann::Attribute(pzAn);
        *pbOK = 0;
        *pnLength = 0;
        return st_HandOutLegacy(acName, st_AllRelElem3(pzAn), ppuElm, pnLength, pbOK);
    });
}

int q3_SetAnnRelElem(_AX_ATTRIBUTE* pzAn, AX_ELEMENT* const* puElm, int32_t iNum)
{
    return KXU_GUARD_RC("q3_SetAnnRelElem", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn, "pzAn");
        kelann::Attribute(pzAn);
        // A count of zero or less is a successful call that stores nothing, and the array may then
        // be null. The existing relations stay, so this does not clear them.
        if (iNum <= 0)
            return s_iOk;
        KEL_ANN_CHECK(puElm, "puElm");
        std::vector<KxmSmartPtr<KxmElement>> vpz;
        for (int32_t k = 0; k < iNum; ++k) {
            KEL_ANN_CHECK(puElm[k], "puElm[i]");
            vpz.push_back(vuq::KacElementCast::GetElementForAttrUse(puElm[k], true));
            // An entry can be non-null and still have no model element, so the converted pointer
            // is checked as well.
            KEL_ANN_CHECK(!vpz.back().IsNull(), "KacElementCast::GetElementForAttrUse");
        }
        // The first write. Returning early from the loop above, as for a null second entry, leaves
        // the key as it was.
        st_RelateAll(pzAn, s_acRelElem, vpz);
        return s_iOk;
    });
}

int q3_SetAnnRelElem3(_AX_ATTRIBUTE* pzAn, KxmElement* const* ppzElem3, int32_t iNum)
{
    return KXU_GUARD_RC("q3_SetAnnRelElem3", s_iFail, [&] {
        // Stricter than the legacy variant above: a count of zero or less is an error here, not an
        // empty success.
        KEL_ANN_CHECK(pzAn && ppzElem3 && iNum > 0, "pzAn && ppzElem3 && iNum > 0");
        kelann::Attribute(pzAn);
        std::vector<KxmSmartPtr<KxmElement>> vpz;
        for (int32_t k = 0; k < iNum; ++k) {
            KEL_ANN_CHECK(ppzElem3[k], "ppzElem3[i]");
            vpz.emplace_back(ppzElem3[k]);
        }
        st_RelateAll(pzAn, s_acRelElem, vpz);
        return s_iOk;
    });
}

int q3_RemoveAnnRelElem(_AX_ATTRIBUTE* pzAn)
{
    return st_Remove("q3_RemoveAnnRelElem", pzAn, s_acRelElem);
}

int q3_GetAnnStack(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** ppuAn, int32_t* pnLength, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnStack";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppuAn && pnLength && pbOK, "pzAn && ppuAn && pnLength && pbOK");
        kelann::Attribute(pzAn);
        *pbOK = 0;
        *pnLength = 0;
        bool bAny = false;
        std::vector<_AX_ATTRIBUTE*> vpz;
        for (KxmAttribute* pz : st_Stack(pzAn, &bAny))
            vpz.push_back(kelann::Handle(KxmSmartPtr<KxmAttribute>(pz)));
        // Tests for relations, not for usable entries. If none of the related elements is an
        // attribute, the call goes on and reports flag 1 with length 0.
        if (!bAny)
            return s_iOk;
        return st_HandOut(acName, vpz, ppuAn, pnLength, pbOK);
    });
}

int q3_GetAnnStack3(_AX_ATTRIBUTE* pzAn, KxmAttribute*** pppzAttr3, int32_t* pnLength, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnStack3";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pppzAttr3 && pnLength && pbOK, "pzAn && pppzAttr3 && pnLength && pbOK");
        kelann::Attribute(pzAn);
        *pbOK = 0;
        *pnLength = 0;
        bool bAny = false;
        // The same stack as in q3_GetAnnStack, given as attribute objects instead of handles, with
        // the same meaning of flag and length.
        const std::vector<KxmAttribute*> vpz = st_Stack(pzAn, &bAny);
        if (!bAny)
            return s_iOk;
        return st_HandOut(acName, vpz, pppzAttr3, pnLength, pbOK);
    });
}

int q3_SetAnnStack(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* const* ppzAn, int32_t iNum)
{
    return KXU_GUARD_RC("q3_SetAnnStack", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn, "pzAn");
        kelann::Attribute(pzAn);
        if (iNum <= 0)
            return s_iOk;
        KEL_ANN_CHECK(ppzAn, "ppzAn");
        // Checks the handles of the whole list before the loop below converts them, so nothing has
        // been stored when one is refused.
        kelann::CheckHandleList(ppzAn, iNum, "ppzAn[i]");
        std::vector<KxmSmartPtr<KxmElement>> vpz;
        for (int32_t k = 0; k < iNum; ++k)
            vpz.emplace_back(kelann::Attribute(ppzAn[k]));
        st_RelateAll(pzAn, s_acStack, vpz);
        return s_iOk;
    });
}

int q3_SetAnnStack3(_AX_ATTRIBUTE* pzAn, KxmAttribute* const* ppzAttr3, int32_t iNum)
{
    return KXU_GUARD_RC("q3_SetAnnStack3", s_iFail, [&] {
        KEL_ANN_CHECK(pzAn, "pzAn");
        kelann::Attribute(pzAn);
        // As in q3_SetAnnStack, an empty input succeeds without clearing the stored stack.
        if (iNum <= 0)
            return s_iOk;
        KEL_ANN_CHECK(ppzAttr3, "ppzAttr3");
        std::vector<KxmSmartPtr<KxmElement>> vpz;
        for (int32_t k = 0; k < iNum; ++k) {
            KEL_ANN_CHECK(ppzAttr3[k], "ppzAttr3[i]");
            vpz.emplace_back(ppzAttr3[k]);
        }
        st_RelateAll(pzAn, s_acStack, vpz);
        return s_iOk;
    });
}

int q3_RemoveAnnStack(_AX_ATTRIBUTE* pzAn)
{
    return st_Remove("q3_RemoveAnnStack", pzAn, s_acStack);
}

int q3_GetAnnParents(_AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** pppzWanted, int32_t* piNum, int32_t* pbOK)
{
    static const char* const acName = "q3_GetAnnParents";
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pppzWanted && piNum && pbOK, "pzAn && pppzWanted && piNum && pbOK");
        KelAnType eKind = KEL_AN_ANY;
        int32_t bAnnotation = 0;
        // Unlike the other getters here, which accept an attribute of any kind, this one requires
        // an annotation. The outputs are cleared after these checks, so a refused call leaves them
        // unchanged.
        const int iRc = q3_IsAnnotation(pzAn, &eKind, &bAnnotation);
        if (iRc != 0)
            return KEL_ANN_REPORT(acName, iRc, "q3_IsAnnotation", KEL_ANN_RC_IS_ANNOTATION);
        // An attribute without a kind and one with a negative kind such as -4 are both refused,
        // with a code different from that of a failed kind lookup.
        if (bAnnotation == 0 || eKind < 0)
            return KEL_ANN_REPORT(acName, -1, "Invalid arguments.", KEL_ANN_RC_INVALID);
        *pbOK = 0;
        *piNum = 0;
        // The helper fills the array, length and flag. Related elements that are no attributes,
        // such as a face, do not appear among the parents.
        kelann::GetRelatedElementForMLM(pzAn, s_acParents, pppzWanted, piNum, pbOK);
        return s_iOk;
    });
}
