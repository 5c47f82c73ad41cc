/*
 * Plain functions over the model's element aliases, alias paths and element references. Each one
 * runs inside KXU_GUARD_RC with Q3_RC_INTERNAL as its failure code, checks the handles it was
 * given, asserts the out pointers it cannot do without, and only then calls the model. The short
 * getters return what vuq::q3_SetTarget makes of their result, while the others return Q3_RC_OK
 * themselves, some of them even when the result is null. Path texts leave through st_HandOutPath,
 * and the functions that create something in an owner's scope reach it through st_ChildScope.
 */
#include "vuq_element/qox3_interface/q3_ElementAlias.h"

#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/scope/KxmAliasPath.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>
#include <vector>

using namespace mox;

namespace {

// Hands out the root and a copy of the path text, each only when asked
// for; nothing is written unless both can be.
void st_HandOutPath(const KxmAliasPath& zPath, KxmElement** ppzRootElement, char** ppcPath)
{
    // Owns the copy until Detach, so an exception before that point frees it.
    KutAutoPtr<char> acText;
    if (ppcPath != nullptr) {
        // The extra byte is for the terminator: "5/2" has three characters and takes four bytes.
        const std::string strText = zPath.GetPathText();
        acText.Allocate(strText.size() + 1);
        std::memcpy(acText.Get(), strText.c_str(), strText.size() + 1);
    }
    // Fetching the root is the last step that could raise, and it is evaluated before its result
    // is stored. Detach comes after it, so the caller never gets a text together with a failure.
    if (ppzRootElement != nullptr)
        *ppzRootElement = zPath.GetRootElement().Get();
    if (ppcPath != nullptr)
        *ppcPath = acText.Detach();
}

// The child scope of the owner, in which its references are made.
KxmSmartPtr<KxmElementOwnerScope> st_ChildScope(KxmElementOwner& zOwner)
{
    // A missing scope raises here, so callers can dereference the result directly.
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = zOwner.OnGetChildScope();
    KXU_ASSERT(!pzScope.IsNull());
    return pzScope;
}

} // namespace

// Returns the code from q3_SetTarget unchanged, so a null alias is reported as that helper
// decides; q3_PrepareElementAliasFor drops the same code.
int q3_PrepareElementAlias(KxmElement* pzThis, KxmElementAlias** ppzTarget)
{
    return KXU_GUARD_RC("q3_PrepareElementAlias", Q3_RC_INTERNAL, [&] {
        KxmElement* pThis = Q3_REQUIRE(pzThis, KxmElement);
        KXU_ASSERT(ppzTarget != 0);
        return vuq::q3_SetTarget(pThis->PrepareElementAlias(), ppzTarget);
    });
}

int q3_PrepareElementAliasFor(KxmElementOwner* pzOwner, KxmElement* pzElement, KxmElementAlias** ppzAlias)
{
    return KXU_GUARD_RC("q3_PrepareElementAliasFor", Q3_RC_INTERNAL, [&] {
        KxmElementOwner* pOwner = Q3_REQUIRE(pzOwner, KxmElementOwner);
        KxmElement* pElement = Q3_REQUIRE(pzElement, KxmElement);
        // Both are checked above: the names are the caller's.
        (void)pOwner;
        // Compares object identity, so the caller has to pass the very owner the element reports,
        // not one further up.
        KXU_ASSERT(pzElement->GetElementOwner().GetPointer() == pzOwner);
        KXU_ASSERT(ppzAlias != 0);
        // The result of q3_SetTarget is dropped on purpose: a null alias still ends in Q3_RC_OK,
        // with the caller looking at *ppzAlias.
        vuq::q3_SetTarget(pElement->PrepareElementAlias(), ppzAlias);
        return Q3_RC_OK;
    });
}

int q3_PrepareElementAliasWithSpecifiedIndex(KxmElement* pzElement, int64_t iIndex, KxmElementAlias** ppzAlias)
{
    return KXU_GUARD_RC("q3_PrepareElementAliasWithSpecifiedIndex", Q3_RC_INTERNAL, [&] {
        KxmElement* pElement = Q3_REQUIRE(pzElement, KxmElement);
        // Zero gets a failure text of its own, and negative values fall to the assertion below.
        // After both, the casts to uint64_t keep the value; -1 would otherwise become the largest
        // unsigned index, whose successor is 0.
        if (iIndex == 0)
            KXU_THROW("iIndex != KXM_ALIAS_NULL_INDEX");
        // The scope's next free index follows a given one: from a negative
        // index it would wrap round to the null index.
        KXU_ASSERT(iIndex > 0);
        // Only reads the existing link. PrepareElementAlias would not do here, as it takes no
        // index and could make an alias under another one.
        KxmSmartPtr<KxmElementAlias> pzAlias = pElement->GetAliasLinkForMoxInternalUse().GetPair();
        if (pzAlias.IsNull()) {
            const KxmSmartPtr<KxmElementOwner> pzOwner = pElement->GetElementOwner();
            KXU_ASSERT(!pzOwner.IsNull());
            pzAlias = st_ChildScope(*pzOwner)->CreateElementAliasWithSpecifiedIndex(static_cast<uint64_t>(iIndex),
                                                                                   KxmSmartPtr<KxmElement>(pElement));
        }
        KXU_ASSERT(!pzAlias.IsNull());
        // Covers both paths. For index 7, an element without an alias gets one made with 7 and
        // passes; an element that already has alias 4 skips the creation and fails here, its alias
        // unchanged. Repeating a call with the same index therefore gives the same alias.
        if (pzAlias->GetAliasIndex() != static_cast<uint64_t>(iIndex))
            KXU_THROW("pzAlias->GetIndex() == iIndex");
        if (ppzAlias != nullptr)
            *ppzAlias = pzAlias.Get();
        return Q3_RC_OK;
    });
}

// Reads the link and creates nothing, so this is the call for testing whether an element has an
// alias without changing the model.
int q3_GetElementIndividualAlias(KxmElement* pzThis, KxmElementAlias** ppzTarget)
{
    return KXU_GUARD_RC("q3_GetElementIndividualAlias", Q3_RC_INTERNAL, [&] {
        KxmElement* pThis = Q3_REQUIRE(pzThis, KxmElement);
        KXU_ASSERT(ppzTarget != 0);
        return vuq::q3_SetTarget(pThis->GetAliasLinkForMoxInternalUse().GetPair(), ppzTarget);
    });
}

int q3_GetElementAliasOwner(KxmElementAlias* pzThis, KxmElementOwner** ppzTarget)
{
    return KXU_GUARD_RC("q3_GetElementAliasOwner", Q3_RC_INTERNAL, [&] {
        KxmElementAlias* pThis = Q3_REQUIRE(pzThis, KxmElementAlias);
        KXU_ASSERT(ppzTarget != 0);
        return vuq::q3_SetTarget(pThis->GetElementOwner(), ppzTarget);
    });
}

// The index is handed out signed. One set through q3_PrepareElementAliasWithSpecifiedIndex came
// from a positive int64_t, so it comes back as the same number.
int q3_GetElementAliasIndex(KxmElementAlias* pzAlias, int64_t* piIndex)
{
    return KXU_GUARD_RC("q3_GetElementAliasIndex", Q3_RC_INTERNAL, [&] {
        KxmElementAlias* pAlias = Q3_REQUIRE(pzAlias, KxmElementAlias);
        KXU_ASSERT(piIndex != 0);
        *piIndex = static_cast<int64_t>(pAlias->GetAliasIndex());
        return Q3_RC_OK;
    });
}

// Either out pointer may be null. Without ppcPath no text is built or allocated.
int q3_GetElementAliasPath(KxmElementAlias* pzAlias, KxmElement** ppzRootElement, char** ppcPath)
{
    return KXU_GUARD_RC("q3_GetElementAliasPath", Q3_RC_INTERNAL, [&] {
        KxmElementAlias* pAlias = Q3_REQUIRE(pzAlias, KxmElementAlias);
        st_HandOutPath(pAlias->GetAliasPath(), ppzRootElement, ppcPath);
        return Q3_RC_OK;
    });
}

int q3_ResolveElementAlias(KxmElementAlias* pzAlias, int* pnElement, KxmElement*** papzElement)
{
    return KXU_GUARD_RC("q3_ResolveElementAlias", Q3_RC_INTERNAL, [&] {
        KxmElementAlias* pAlias = Q3_REQUIRE(pzAlias, KxmElementAlias);
        KXU_ASSERT(pnElement != 0);
        std::vector<KxmSmartPtr<KxmElement>> vecElement;
        pAlias->Resolve(&vecElement);
        // A null papzElement asks for the count alone: nothing is handed out, so the caller has
        // nothing to free. Otherwise the count comes from the helper that fills the array.
        if (papzElement == nullptr)
            *pnElement = static_cast<int>(vecElement.size());
        else
            *pnElement = vuq::q3_HandOutVector(vecElement, papzElement);
        return Q3_RC_OK;
    });
}

// Finding nothing is not a failure: the alias is then null and the code still Q3_RC_OK. Callers
// read *pbLoaded to tell a path that names nothing from a search that stopped at unloaded content.
// An empty path skips the search and leaves the flag at its starting value, giving a null alias
// and 1.
int q3_FindElementAliasFromAliasPath(KxmElement* pzAliasRootElement, const char* pcAliasIndexPath,
                                     KxmElementAlias** ppzAlias, int* pbLoaded)
{
    return KXU_GUARD_RC("q3_FindElementAliasFromAliasPath", Q3_RC_INTERNAL, [&] {
        KxmElement* pRoot = Q3_REQUIRE(pzAliasRootElement, KxmElement);
        KXU_ASSERT(pcAliasIndexPath != 0);
        KXU_ASSERT(ppzAlias != 0);
        // An empty path names nothing; the path itself counts it invalid.
        bool bLoaded = true;
        KxmSmartPtr<KxmElementAlias> pzAlias;
        if (*pcAliasIndexPath != '\0')
            pzAlias = KxmAliasPath(KxmSmartPtr<KxmElement>(pRoot), pcAliasIndexPath).FindAlias(&bLoaded);
        *ppzAlias = pzAlias.Get();
        if (pbLoaded != nullptr)
            *pbLoaded = bLoaded ? 1 : 0;
        return Q3_RC_OK;
    });
}

int q3_CreateElementReference(KxmElementOwner* pzOwner, KxmOccurrence* pzOcc, KxmElementAlias* pzAlias,
                              KxmImportedElementBase** ppzReference)
{
    return KXU_GUARD_RC("q3_CreateElementReference", Q3_RC_INTERNAL, [&] {
        KxmElementOwner* pOwner = Q3_REQUIRE(pzOwner, KxmElementOwner);
        // A null occurrence is allowed and goes on as a null smart pointer; the owner and the
        // alias are required.
        KxmOccurrence* pOcc = Q3_OPTIONAL(pzOcc, KxmOccurrence);
        KxmElementAlias* pAlias = Q3_REQUIRE(pzAlias, KxmElementAlias);
        KXU_ASSERT(ppzReference != 0);
        // The reference is made in the scope of pzOwner, not in that of the alias. The caller gets
        // a plain pointer taken from a local smart pointer, which adds no reference of its own.
        const KxmSmartPtr<KxmImportedElementBase> pzReference = st_ChildScope(*pOwner)->CreateElementReference(
            KxmSmartPtr<KxmOccurrence>(pOcc), KxmSmartPtr<KxmElementAlias>(pAlias));
        KXU_ASSERT(!pzReference.IsNull());
        *ppzReference = pzReference.Get();
        return Q3_RC_OK;
    });
}

int q3_CreateElementReferenceFromAliasPath(KxmElementOwner* pzOwner, KxmOccurrence* pzOcc,
                                           KxmElement* pzAliasRootElement, const char* pcAliasIndexPath,
                                           KxmImportedElementBase** ppzReference)
{
    return KXU_GUARD_RC("q3_CreateElementReferenceFromAliasPath", Q3_RC_INTERNAL, [&] {
        KxmElementOwner* pOwner = Q3_REQUIRE(pzOwner, KxmElementOwner);
        KxmOccurrence* pOcc = Q3_OPTIONAL(pzOcc, KxmOccurrence);
        KxmElement* pRoot = Q3_REQUIRE(pzAliasRootElement, KxmElement);
        KXU_ASSERT(pcAliasIndexPath != 0);
        KXU_ASSERT(ppzReference != 0);
        // The path goes to the scope as it is, with no FindAlias call here, so this function does
        // not itself need the alias to be found first. An empty path gets no special treatment,
        // unlike in q3_FindElementAliasFromAliasPath.
        const KxmAliasPath zPath(KxmSmartPtr<KxmElement>(pRoot), pcAliasIndexPath);
        const KxmSmartPtr<KxmImportedElementBase> pzReference =
            st_ChildScope(*pOwner)->CreateElementReference(KxmSmartPtr<KxmOccurrence>(pOcc), zPath);
        KXU_ASSERT(!pzReference.IsNull());
        *ppzReference = pzReference.Get();
        return Q3_RC_OK;
    });
}

int q3_GetElementReferenceAlias(KxmImportedElementBase* pzThis, KxmElementAlias** ppzTarget)
{
    return KXU_GUARD_RC("q3_GetElementReferenceAlias", Q3_RC_INTERNAL, [&] {
        KxmImportedElementBase* pThis = Q3_REQUIRE(pzThis, KxmImportedElementBase);
        KXU_ASSERT(ppzTarget != 0);
        return vuq::q3_SetTarget(pThis->GetReferredElementAlias(), ppzTarget);
    });
}

// Shares st_HandOutPath with q3_GetElementAliasPath, so the same rules hold: each output is
// optional, and the text is a copy the caller must free.
int q3_GetElementReferenceAliasPath(KxmImportedElementBase* pzThis, KxmElement** ppzRootElement, char** ppcPath)
{
    return KXU_GUARD_RC("q3_GetElementReferenceAliasPath", Q3_RC_INTERNAL, [&] {
        KxmImportedElementBase* pThis = Q3_REQUIRE(pzThis, KxmImportedElementBase);
        st_HandOutPath(pThis->GetReferredElementAliasPath(), ppzRootElement, ppcPath);
        return Q3_RC_OK;
    });
}

// A reference without an occurrence yields null here, and the code from q3_SetTarget tells the
// caller so.
int q3_GetElementReferenceOccurrence(KxmImportedElementBase* pzThis, KxmOccurrence** ppzTarget)
{
    return KXU_GUARD_RC("q3_GetElementReferenceOccurrence", Q3_RC_INTERNAL, [&] {
        KxmImportedElementBase* pThis = Q3_REQUIRE(pzThis, KxmImportedElementBase);
        KXU_ASSERT(ppzTarget != 0);
        return vuq::q3_SetTarget(pThis->GetSpecifyingOcc(), ppzTarget);
    });
}

// Gives the owner of the reference itself. For the owner of the alias it refers to, take
// q3_GetElementReferenceAlias and then q3_GetElementAliasOwner.
int q3_GetElementReferenceOwner(KxmImportedElementBase* pzThis, KxmElementOwner** ppzTarget)
{
    return KXU_GUARD_RC("q3_GetElementReferenceOwner", Q3_RC_INTERNAL, [&] {
        KxmImportedElementBase* pThis = Q3_REQUIRE(pzThis, KxmImportedElementBase);
        KXU_ASSERT(ppzTarget != 0);
        return vuq::q3_SetTarget(pThis->GetElementOwner(), ppzTarget);
    });
}
