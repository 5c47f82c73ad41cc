/*
 * Moves the placements of the model's top-level instances into the parts they place and removes
 * them from the instances. ax_CleanModelTopOccInstAll finds the session of the current model;
 * ax_CleanModelTopOccInst lists the root's child instances and counts how often each base
 * occurrence is used. A part used once goes to st_CleanOneModelTopOccInst, which transforms its
 * child occurrence, its occurrence tree and its representation by the placement. A part used more
 * often keeps its placement.
 */
#include "vuq_element/element_ops/properties/ax_CleanModelTopOccInst.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

#include <map>
#include <vector>

using mox::KxmOccInst;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

namespace {

// The property under which an instance holds its 4 x 4 placement matrix; reading, writing and
// removing go through this one key.
const char* const s_acXform = "$Xform";

std::vector<KxmSmartPtr<KxmOccInst>> st_Children(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    std::vector<KxmSmartPtr<KxmOccInst>> v;
    for (const auto& pzInst : pzOcc->GetChildOccInstList())
        v.push_back(pzInst);
    return v;
}

// Annotation offsets follow a mirroring placement.
template <class T>
void st_InvertOffsetOfPmiIfMirrored(const KxmSmartPtr<T>& pzOwner, const double* adTrans)
{
    KXU_GUARD("st_InvertOffsetOfPmiIfMirrored", [&] {
        AX_CHECK(!pzOwner.IsNull());
        AX_CHECK(adTrans != 0);
        int eType = 0;
        AX_CHECK(ax_GetSystemHandednessType( adTrans, &eType ) == 0);
        // A left-handed matrix is one that mirrors; for a right-handed one the owner's annotations
        // stay as they are.
        if (eType == AX_SYSTEM_LEFT_HANDED && q3_InvertOffsetOfPmiInOwner(pzOwner.Get()) != 0)
            AX_RAISE("q3_InvertOffsetOfPmi");
    });
}

void st_TransformOccTree(double dTol, const KxmSmartPtr<KxmOccurrence>& pzOcc, const double* adM)
{
    KXU_GUARD("st_TransformOccTree", [&] {
        pzOcc->TransformProperties(dTol, adM);
        const KxmSmartPtr<mox::KxmOccTree> pzOccTree = pzOcc->GetOwnerOccTree();
        AX_CHECK(!pzOccTree.IsNull());
        pzOccTree->TransformOccTree(dTol, adM);
        st_InvertOffsetOfPmiIfMirrored(pzOccTree, adM);
        // The direct children alone take on the matrix; whatever hangs below them is placed
        // relative to them and moves along.
        for (const auto& pzInst : st_Children(pzOcc)) {
            double adX[16];
            double adR[16];
            if (pzInst->GetTransformationProperty(s_acXform, adX)) {
                // The part's matrix goes in ahead of the child's own one, combining both
                // placements. With a shift of 10 along x for the part and 5 for the child, the
                // child ends up shifted by 15.
                if (hxMtxPrd(4, 4, 4, adM, adX, adR) != 0)
                    AX_RAISE("hxMtxPrd");
                pzInst->SetTransformationProperty(s_acXform, adR);
            } else {
                // A child without a matrix sits at the identity, so the product is the part's
                // matrix itself.
                pzInst->SetTransformationProperty(s_acXform, adM);
            }
        }
    });
}

void st_CleanOneModelTopOccInst(double dTol, const KxmSmartPtr<KxmOccInst>& pzInst)
{
    KXU_GUARD("st_CleanOneModelTopOccInst", [&] {
        double adM[16];
        // An instance without a placement has nothing to hand down and is left as it is.
        if (!pzInst->GetTransformationProperty(s_acXform, adM))
            return;
        const KxmSmartPtr<KxmOccurrence> pzChildOcc = pzInst->GetChildOccurrence();
        AX_CHECK(!pzChildOcc.IsNull());
        pzChildOcc->TransformProperties(dTol, adM);
        // The child occurrence stands for one use of the part; the part's own tree hangs on the
        // base occurrence, which must be the root of that tree.
        const KxmSmartPtr<KxmOccurrence> pzRootOcc = pzChildOcc->GetBaseOccurrence();
        AX_CHECK(!pzRootOcc.IsNull() && pzRootOcc->IsRoot());
        st_TransformOccTree(dTol, pzRootOcc, adM);
        const KxmSmartPtr<mox::KxmCompRep> pzRep = pzRootOcc->GetUsedRepresentation();
        // An occurrence without a representation has no geometry of its own to move; its children
        // were already handled with the tree.
        if (!pzRep.IsNull()) {
            pzRep->TransformCompRep(dTol, adM);
            st_InvertOffsetOfPmiIfMirrored(pzRep, adM);
        }
        // The matrix is now part of the geometry, so leaving it on the instance would apply the
        // placement twice.
        pzInst->RemoveProperty(mox::KxmPropertyKey(s_acXform));
    });
}

// Gives a plain pointer that identifies the part, used as the map key for counting; null when the
// instance has no child occurrence.
KxmOccurrence* st_BaseOf(const KxmSmartPtr<KxmOccInst>& pzInst)
{
    const KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
    return pzChild.IsNull() ? nullptr : pzChild->GetBaseOccurrence().Get();
}

} // namespace

int ax_CleanModelTopOccInst(mox::KxmModelSession* pzModel)
{
    return KXU_GUARD_RC("ax_CleanModelTopOccInst", 99, [&] {
        if (pzModel == nullptr)
            AX_RAISE("!pzModel.IsNull()");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const KxmSmartPtr<mox::KxmOccTree> pzTree = pzModel->GetModel()->GetCurrentOccTree();
        // A model without a tree or a root has no top instances, which is a success and not an
        // error.
        if (pzTree.IsNull())
            return 0;
        const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
        if (pzRoot.IsNull())
            return 0;
        const std::vector<KxmSmartPtr<KxmOccInst>> vpzTop = st_Children(pzRoot);
        // Counted over all top instances before the first one is changed. Two instances of one
        // part share a base occurrence, so its count is 2 and both are skipped below.
        std::map<KxmOccurrence*, int> mnTopUse;
        for (const auto& pzInst : vpzTop)
            if (KxmOccurrence* pzBase = st_BaseOf(pzInst))
                ++mnTopUse[pzBase];
        for (const auto& pzInst : vpzTop) {
            // Moving a shared part's geometry would move every use of it.
            KxmOccurrence* pzBase = st_BaseOf(pzInst);
            // The count covers uses at the top level; the list of derived occurrences also catches
            // uses elsewhere, such as inside a subassembly.
            if (pzBase != nullptr &&
                (mnTopUse[pzBase] > 1 || pzBase->GetDerivedOccurrenceRuhList(false).CollectMembers().size() > 1)) {
                double adM[16];
                // The warning is given where a placement really stays behind; a shared part
                // without one is passed over silently.
                if (pzInst->GetTransformationProperty(s_acXform, adM))
                    ax_Warn("ax_CleanModelTopOccInst", 0, "a part used more than once keeps its placement");
                continue;
            }
            st_CleanOneModelTopOccInst(adTol[1], pzInst);
        }
        return 0;
    });
}

int ax_CleanModelTopOccInstAll()
{
    return KXU_GUARD_RC("ax_CleanModelTopOccInstAll", 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        // A session that is null is treated like a failed call, so the cleaning step receives a
        // valid pointer.
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            AX_RAISE("ax_GetModelQox3Model");
        if (ax_CleanModelTopOccInst(pzSession.Get()) != 0)
            AX_RAISE("ax_CleanModelTopOccInst");
        return 0;
    });
}
