/*
 * Keeps an integer property on a component as a mark and works out from the occurrence trees
 * whether that mark still holds. The verdict comes in layers: property value and component type
 * first, then the one untransformed instance that places the part, then a comparison with the
 * other children of the parent assembly. The two query functions reach it through st_ValidParent,
 * while the clean-up runs the full check itself because it must tell an absent mark from an
 * invalid one. No verdict is stored, so a change to a sibling or to the placement shows in the
 * next query. The helpers throw, and the guards at the public functions turn that into 99, except
 * in the body marker.
 */
#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <set>
#include <vector>

using mox::KxmComponent;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace {

const char* const AX_SPLIT_KEY = "$SplitFromAssm";
const char* const AX_XFORM_KEY = "$Xform";
// Absolute limit for each matrix entry: 1.000000005 in place of 1 is off by 5e-9 and passes,
// 1.0000001 is off by 1e-7 and fails.
const double AX_IDENTITY_TOLERANCE = 1e-8;

// A macro so that __FILE__ and __LINE__ name the failing check; the do/while makes it one
// statement that can stand in an unbraced if.
#define ST_REQUIRE(cond, text)                                   \
    do {                                                         \
        if (!(cond))                                             \
            throw KxuRuntimeError((text), __FILE__, __LINE__);   \
    } while (0)

// Filters the owners in the component's scope by cast: whatever is no occurrence tree leaves
// pzTree null and is skipped. A component without a scope gives an empty vector, which the parent
// check takes as "not good" and not as an error.
std::vector<KxmSmartPtr<KxmOccTree>> st_OccTreesOf(const KxmSmartPtr<KxmComponent>& pzComp)
{
    std::vector<KxmSmartPtr<KxmOccTree>> v;
    const mox::KxmComponentScopePtr pzScope = pzComp->GetComponentScope();
    if (pzScope.IsNull())
        return v;
    for (const KxmSmartPtr<mox::KxmElementOwner>& pzOwner : pzScope->GetOccTreeRUHList().CollectMembers()) {
        KxmSmartPtr<KxmOccTree> pzTree;
        pzOwner.DynamicCast(pzTree);
        if (!pzTree.IsNull())
            v.push_back(pzTree);
    }
    return v;
}

// The one untransformed instance that places the component's only tree,
// and the assembly it sits in.
void st_CheckParentInstance(const KxmSmartPtr<KxmComponent>& pzComp, int* pbGood, KxmSmartPtr<KxmComponent>* ppzParent)
{
    // Two kinds of failure are kept apart. A structure that only disqualifies the mark returns
    // with *pbGood still 0; a null root, instance, parent occurrence or parent component throws.
    KXU_GUARD("st_CheckParentInstance", [&] {
        ST_REQUIRE(pbGood != nullptr, "pbGood");
        ST_REQUIRE(ppzParent != nullptr, "ppzCompParent");
        *pbGood = 0;
        const std::vector<KxmSmartPtr<KxmOccTree>> vTree = st_OccTreesOf(pzComp);
        if (vTree.size() != 1)
            return;
        const KxmSmartPtr<KxmOccurrence> pzChildRootOcc = vTree.front()->GetRootOccurrence();
        ST_REQUIRE(!pzChildRootOcc.IsNull(), "! pzChildRootOcc.IsNull()");
        std::vector<KxmSmartPtr<KxmOccurrence>> vDerived;
        for (const KxmSmartPtr<KxmOccurrence>& pzDerived : pzChildRootOcc->GetDerivedOccurrenceList())
            vDerived.push_back(pzDerived);
        // The occurrences derived from the tree's root are the places where the tree is shown.
        // None means the part is not placed, two or more that it is shared; either way there is no
        // single parent to give.
        if (vDerived.size() != 1)
            return;
        const KxmSmartPtr<KxmOccInst> pzDerivedParentInst = vDerived.front()->GetParentOccInst();
        ST_REQUIRE(!pzDerivedParentInst.IsNull(), "! pzDerivedParentInst.IsNull()");
        double adXform[16];
        // Without the property the matrix is never read and the instance counts as untransformed.
        if (pzDerivedParentInst->GetTransformationProperty(AX_XFORM_KEY, adXform)) {
            for (int i = 0; i < 16; ++i) {
                // In a flat 4x4 matrix the diagonal lies at 0, 5, 10 and 15, the multiples of 5. A
                // move by 5 stored at index 3 is compared with 0 and ends the check.
                const double dIdentity = i % 5 == 0 ? 1.0 : 0.0;
                if (std::fabs(adXform[i] - dIdentity) > AX_IDENTITY_TOLERANCE)
                    return;
            }
        }
        const KxmSmartPtr<KxmOccurrence> pzDerivedParentOcc = pzDerivedParentInst->GetParentOccurrence();
        ST_REQUIRE(!pzDerivedParentOcc.IsNull(), "! pzDerivedParentOcc.IsNull()");
        *ppzParent = pzDerivedParentOcc->GetComponent();
        // The parent has already been handed out here, even if it turns out to be no assembly, so
        // callers must go by *pbGood and not by the pointer.
        ST_REQUIRE(!ppzParent->IsNull(), "*ppzCompParent");
        *pbGood = (*ppzParent)->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY ? 1 : 0;
    });
}

// Gives two separate answers: *pbExistProperty tells whether a mark is there, *pbGood whether type
// and placement support it. Only the pair 1 and 0 describes a mark for the clean-up to remove.
void st_CheckPropertyAndParent(const KxmSmartPtr<KxmComponent>& pzComp, int* pbExistProperty, int* pbGood,
                               KxmSmartPtr<KxmComponent>* ppzParent)
{
    KXU_GUARD("st_CheckPropertyAndParent", [&] {
        ST_REQUIRE(!pzComp.IsNull(), "pzComp");
        ST_REQUIRE(pbExistProperty != nullptr, "pbExistProperty");
        ST_REQUIRE(pbGood != nullptr, "pbGood");
        *pbExistProperty = 0;
        *pbGood = 0;
        int32_t iMark = 0;
        // Zero and negative values count as no mark at all, so the clean-up leaves such a property
        // where it is.
        if (!pzComp->GetIntegerProperty(AX_SPLIT_KEY, &iMark) || iMark <= 0)
            return;
        *pbExistProperty = 1;
        // Any other component type keeps *pbGood at 0 with the mark reported as present.
        if (pzComp->GetType() == KEL_COMPONENT_TYPE_PART)
            st_CheckParentInstance(pzComp, pbGood, ppzParent);
    });
}

// Orders by object address, so a component shown by several instances is held once. The iteration
// order can differ between runs; the sibling check does not depend on it.
struct st_IdentityLess {
    bool operator()(const KxmSmartPtr<KxmComponent>& a, const KxmSmartPtr<KxmComponent>& b) const
    {
        return a.Get() < b.Get();
    }
};
using ComponentSet = std::set<KxmSmartPtr<KxmComponent>, st_IdentityLess>;

// Takes only the direct children of the assembly's roots; parts inside a sub-assembly are not
// followed. Adds to the set without emptying it.
void st_CollectChildComponents(const KxmSmartPtr<KxmComponent>& pzAssembly, ComponentSet* psetChild)
{
    KXU_GUARD("st_CollectChildComponents", [&] {
        for (const KxmSmartPtr<KxmOccTree>& pzTree : st_OccTreesOf(pzAssembly)) {
            const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
            if (pzRoot.IsNull())
                continue;
            for (const KxmSmartPtr<KxmOccInst>& pzInst : pzRoot->GetChildOccInstList()) {
                const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
                if (pzChild.IsNull())
                    continue;
                // Goes from the placed child back to the root of the child's own tree, the
                // opposite way to the derived list used in st_CheckParentInstance. That root
                // belongs to the component being shown.
                const KxmSmartPtr<KxmOccurrence> pzChildBaseOcc = pzChild->GetBaseOccurrence();
                ST_REQUIRE(!pzChildBaseOcc.IsNull() && pzChildBaseOcc->IsRoot(), "pzChildBaseOcc->IsRoot()");
                const KxmSmartPtr<KxmComponent> pzChildComp = pzChildBaseOcc->GetComponent();
                if (!pzChildComp.IsNull())
                    psetChild->insert(pzChildComp);
            }
        }
    });
}

// A mark is valid for the one marked part under its parent assembly only.
void st_CheckComponentSplitFromAssembly(const KxmSmartPtr<KxmComponent>& pzComp, int* pbExistProperty, int* pbGood,
                                        KxmSmartPtr<KxmComponent>* ppzCompParent)
{
    KXU_GUARD("st_CheckComponentSplitFromAssembly", [&] {
        ST_REQUIRE(ppzCompParent != nullptr, "ppzCompParent");
        KxmSmartPtr<KxmComponent> pzCompParent;
        st_CheckPropertyAndParent(pzComp, pbExistProperty, pbGood, &pzCompParent);
        // Siblings matter only for a mark that has passed so far. The parent given here may be
        // null or of another type.
        if (*pbExistProperty == 0 || *pbGood == 0) {
            *ppzCompParent = pzCompParent;
            return;
        }
        ST_REQUIRE(!pzCompParent.IsNull(), "pzCompParent");
        ST_REQUIRE(pzCompParent->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY,
                   "pzCompParent->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY");
        // With marked parts P and Q under one assembly, checking P finds Q good and clears P's
        // flag, and checking Q does the same through P, so neither counts.
        ComponentSet setChild;
        st_CollectChildComponents(pzCompParent, &setChild);
        bool bFound = false;
        for (const KxmSmartPtr<KxmComponent>& pzChild : setChild) {
            // The component must not be compared with itself, or its own mark would make it
            // invalid.
            if (pzChild.Get() == pzComp.Get()) {
                bFound = true;
                continue;
            }
            int bExistTmp = 0, bGoodTmp = 0;
            KxmSmartPtr<KxmComponent> pzCompParentTmp;
            // Uses the check without the sibling step: two marked siblings running the full check
            // on each other would recurse without end.
            st_CheckPropertyAndParent(pzChild, &bExistTmp, &bGoodTmp, &pzCompParentTmp);
            // A marked sibling spoils the result only if its own placement holds; one that is
            // placed twice, for example, does not.
            if (bExistTmp != 0 && bGoodTmp != 0) {
                // A good sibling has exactly one placing instance, and it was found under this
                // assembly, so both upward walks must end at the same component.
                ST_REQUIRE(pzCompParentTmp.Get() == pzCompParent.Get(), "pzCompParentTmp == pzCompParent");
                *pbGood = 0;
            }
        }
        // The walk up from the part and the walk down from the assembly must agree; if not, the
        // trees are inconsistent and the call fails instead of giving a verdict.
        ST_REQUIRE(bFound, "bFound");
        *ppzCompParent = pzCompParent;
    });
}

// Goes from the body to its component representation and on to the owner. Throws on a null body, a
// failed lookup or a missing owner, so the result is never null.
KxmSmartPtr<KxmComponent> st_GetBodyComponent(_AX_BODY* pzBody)
{
    return KXU_GUARD("st_GetBodyComponent", [&] {
        ST_REQUIRE(pzBody != nullptr, "pzBody");
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
            throw KxuRuntimeError("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
        const KxmSmartPtr<KxmComponent> pzComp = pzRep->GetOwnerComponent();
        ST_REQUIRE(!pzComp.IsNull(), "pzComp");
        return pzComp;
    });
}

// Does not look at type or placement: any component can be marked, and whether the mark counts is
// decided when it is queried.
void st_Mark(const KxmSmartPtr<KxmComponent>& pzComp)
{
    ST_REQUIRE(!pzComp.IsNull(), "pzComp");
    pzComp->SetIntegerProperty(AX_SPLIT_KEY, 1);
}

// Removes the property itself; writing 0 would also stop it counting but leave it on the
// component.
void st_RemoveMark(const KxmSmartPtr<KxmComponent>& pzComp)
{
    ST_REQUIRE(!pzComp.IsNull(), "pzComp");
    mox::MogRemoveElementProperty(pzComp, AX_SPLIT_KEY);
}

// The component's valid parent, or null.
KxmSmartPtr<KxmComponent> st_ValidParent(const KxmSmartPtr<KxmComponent>& pzComp)
{
    int bExist = 0, bGood = 0;
    KxmSmartPtr<KxmComponent> pzParent;
    st_CheckComponentSplitFromAssembly(pzComp, &bExist, &bGood, &pzParent);
    // The flags have to be tested as well, since a parent can come back together with bGood 0.
    if (bExist != 0 && bGood != 0 && !pzParent.IsNull())
        return pzParent;
    return nullptr;
}

} // namespace

int q3_MarkComponentSplitFromAssembly(KxmComponent* pzComp)
{
    return KXU_GUARD_RC("q3_MarkComponentSplitFromAssembly", 99, [&] {
        st_Mark(KxmSmartPtr<KxmComponent>(pzComp));
        return 0;
    });
}

int q3_RemoveInfoOfComponentSplitFromAssembly(KxmComponent* pzComp)
{
    return KXU_GUARD_RC("q3_RemoveInfoOfComponentSplitFromAssembly", 99, [&] {
        st_RemoveMark(KxmSmartPtr<KxmComponent>(pzComp));
        return 0;
    });
}

int q3_IsComponentSplitFromAssembly(KxmComponent* pzComp, int* pbSplit, KxmComponent** ppzCompParent)
{
    return KXU_GUARD_RC("q3_IsComponentSplitFromAssembly", 99, [&] {
        ST_REQUIRE(pzComp != nullptr, "pzComp");
        ST_REQUIRE(pbSplit != nullptr, "pbSplit");
        *pbSplit = 0;
        // Both results are cleared before the trees are walked, so a failure further on leaves 0
        // and null behind the 99.
        if (ppzCompParent != nullptr)
            *ppzCompParent = nullptr;
        const KxmSmartPtr<KxmComponent> pzParent = st_ValidParent(KxmSmartPtr<KxmComponent>(pzComp));
        if (pzParent.IsNull())
            return 0;
        *pbSplit = 1;
        // The caller receives a plain pointer; the smart pointer held here ends with the lambda.
        if (ppzCompParent != nullptr)
            *ppzCompParent = pzParent.Get();
        return 0;
    });
}

int q3_RemoveInvalidPropertyOfSplitFromAssembly()
{
    return KXU_GUARD_RC("q3_RemoveInvalidPropertyOfSplitFromAssembly", 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        // The null test on the session must stand before GetModel is called through it.
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull() ||
            pzSession->GetModel().IsNull())
            throw KxuRuntimeError("ax_GetModelQox3Model", __FILE__, __LINE__);
        std::vector<KxmSmartPtr<KxmComponent>> vComp;
        pzSession->GetModel()->CollectAllComponentInModel(&vComp);
        // Judged all first: removing one mark can make another valid.
        std::vector<KxmSmartPtr<KxmComponent>> vInvalid;
        // An exception while judging ends the call with every mark still in place, as removal
        // starts only after this loop.
        for (const KxmSmartPtr<KxmComponent>& pzComp : vComp) {
            int bExist = 0, bGood = 0;
            KxmSmartPtr<KxmComponent> pzParent;
            st_CheckComponentSplitFromAssembly(pzComp, &bExist, &bGood, &pzParent);
            if (bExist != 0 && (bGood == 0 || pzParent.IsNull()))
                vInvalid.push_back(pzComp);
        }
        for (const KxmSmartPtr<KxmComponent>& pzComp : vInvalid)
            st_RemoveMark(pzComp);
        return 0;
    });
}

// The outer guard passes exceptions on, so a body whose component cannot be found throws. A
// failure in the marking itself is caught one level down and comes back as 99.
int ax_MarkBodySplitFromAssembly(_AX_BODY* pzBody)
{
    return KXU_GUARD("ax_MarkBodySplitFromAssembly", [&] {
        return q3_MarkComponentSplitFromAssembly(st_GetBodyComponent(pzBody).Get());
    });
}

// Unlike the marker, returns 99 for a failed component lookup too.
int ax_RemoveInfoOfBodySplitFromAssembly(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveInfoOfBodySplitFromAssembly", 99, [&] {
        st_RemoveMark(st_GetBodyComponent(pzBody));
        return 0;
    });
}

int ax_IsBodySplitFromAssembly(_AX_BODY* pzBody, int* pbSplit, AX_ELEMENT** ppzAssembly)
{
    return KXU_GUARD_RC("ax_IsBodySplitFromAssembly", 99, [&] {
        ST_REQUIRE(pbSplit != nullptr, "pbSplit");
        *pbSplit = 0;
        if (ppzAssembly != nullptr)
            *ppzAssembly = nullptr;
        const KxmSmartPtr<KxmComponent> pzParent = st_ValidParent(st_GetBodyComponent(pzBody));
        if (pzParent.IsNull())
            return 0;
        // The element record is resolved only on request. Without ppzAssembly a valid mark gives 1
        // whether or not the assembly has a record; with it, a missing or mistyped record fails
        // the call and *pbSplit stays 0.
        if (ppzAssembly != nullptr) {
            ST_REQUIRE(pzParent->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY,
                       "pzCompParent->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY");
            AX_ELEMENT* pzAssembly = static_cast<AX_ELEMENT*>(pzParent->GetElementLayerRecord());
            char cType = 0;
            // The cast matters where char is signed: a type code of 200 would read as -56 and not
            // match.
            if (pzAssembly == nullptr || ax_GetElementType(pzAssembly, &cType) != 0 ||
                static_cast<unsigned char>(cType) != AX_TYPE_ASSEMBLY)
                throw KxuRuntimeError("ax_GetElementType", __FILE__, __LINE__);
            *ppzAssembly = pzAssembly;
        }
        *pbSplit = 1;
        return 0;
    });
}
