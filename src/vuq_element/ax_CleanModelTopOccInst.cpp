/*
 * Moves the "$Xform" of each instance directly under the current tree's root into what the
 * instance places. ax_CleanModelTopOccInst first counts how many top instances use each base
 * occurrence, then hands each unshared one to st_CleanOneModelTopOccInst. That function applies
 * the matrix to the occurrence, the component's tree, the next level's placements and the
 * representation, and removes the property last. The counting must be finished before the first
 * move, because a shared component may not be moved at all.
 */
#include "vuq_element/ax_CleanModelTopOccInst.h"

#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/ax_CopyBody.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

#include <map>
#include <vector>

namespace {

// Throws with the place of the call; the guards of the two entry points turn it into 99.
#define ST_RAISE(msg) throw KxuRuntimeErrorWithMsg((msg), __FILE__, __LINE__)

// Serves both the occurrence tree and the comp rep, the two owners of annotations here. A matrix
// that mirrors, such as a scale of -1 along x alone, makes the system left-handed, and only then
// are the offsets inverted.
template <class T>
void st_InvertOffsetOfPmiIfMirrored(const mox::KxmSmartPtr<T>& pzOwner, const double* adTrans)
{
    KXU_ASSERT(!pzOwner.IsNull());
    KXU_ASSERT(adTrans != 0);
    int eType = 0;
    KXU_ASSERT(ax_GetSystemHandednessType(adTrans, &eType) == 0);
    if (eType == AX_SYSTEM_LEFT_HANDED && q3_InvertOffsetOfPmiInOwner(pzOwner.Get()) != 0)
        ST_RAISE("q3_InvertOffsetOfPmi");
}

// Applies the matrix to one tree, given its root occurrence. The tree's own data is transformed as
// a whole, but the children are only re-placed: their contents stay as they are, and the matrix
// goes into their "$Xform". The deeper levels follow through those placements.
void st_TransformOccTree(double t, const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, const double* adM)
{
    pzOcc->TransformProperties(t, adM);
    const mox::KxmSmartPtr<mox::KxmOccTree> pzOccTree = pzOcc->GetOwnerOccTree();
    KXU_ASSERT(!pzOccTree.IsNull());
    pzOccTree->TransformOccTree(t, adM);
    st_InvertOffsetOfPmiIfMirrored(pzOccTree, adM);
    for (const auto& pzChild : pzOcc->GetChildOccInstList()) {
        double adX[16];
        double adNew[16];
        if (pzChild->GetTransformationProperty("$Xform", adX)) {
            // The new placement is the product of the moved-down matrix and the child's own one.
            // With shifts of (10, 0, 0) and (0, 5, 0) the child ends at (10, 5, 0), where it stood
            // before.
            if (hxMtxPrd(4, 4, 4, adM, adX, adNew) != 0)
                ST_RAISE("hxMtxPrd");
        } else {
            // A child without "$Xform" counts as placed by the identity, so the product is the
            // matrix itself.
            for (int i = 0; i < 16; ++i)
                adNew[i] = adM[i];
        }
        pzChild->SetTransformationProperty("$Xform", adNew);
    }
}

// Expects a component that no other occurrence uses, which the caller checks. An instance without
// "$Xform" is left as it is.
void st_CleanOneModelTopOccInst(double t, const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst)
{
    double adM[16];
    if (!pzInst->GetTransformationProperty("$Xform", adM))
        return;
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzChildOcc = pzInst->GetChildOccurrence();
    KXU_ASSERT(!pzChildOcc.IsNull());
    pzChildOcc->TransformProperties(t, adM);
    const mox::KxmSmartPtr<mox::KxmOccurrence> pzRootOcc = pzChildOcc->GetBaseOccurrence();
    KXU_ASSERT(!pzRootOcc.IsNull() && pzRootOcc->IsRoot());
    st_TransformOccTree(t, pzRootOcc, adM);
    const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = pzRootOcc->GetUsedRepresentation();
    // A component that only groups others may have no representation, and then there is no
    // geometry to move.
    if (!pzRep.IsNull()) {
        pzRep->TransformCompRep(t, adM);
        st_InvertOffsetOfPmiIfMirrored(pzRep, adM);
    }
    // The placement goes only after everything below has taken it; left in place, it would be
    // applied a second time.
    pzInst->RemoveProperty("$Xform");
}

} // namespace

void st_GetCurrentOccTree(const mox::KxmModelSessionPtr& pzModel, mox::KxmSmartPtr<mox::KxmOccTree>* ppzTree)
{
    *ppzTree = pzModel->GetModel()->GetCurrentOccTree();
}

int ax_CleanModelTopOccInst(const mox::KxmModelSessionPtr& pzModel)
{
    // A model without a current tree, or a tree without a root, has nothing to clean and gives 0.
    return KXU_GUARD_RC("ax_CleanModelTopOccInst", 99, [&] {
        KXU_ASSERT(!pzModel.IsNull());
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            ST_RAISE("ax_GetTol");
        mox::KxmSmartPtr<mox::KxmOccTree> pzTree;
        st_GetCurrentOccTree(pzModel, &pzTree);
        if (pzTree.IsNull())
            return 0;
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
        if (pzRoot.IsNull())
            return 0;
        // The instances are copied out first, so the second loop runs over a fixed list with
        // complete use counts. Two top instances of one base count 2, and both are then skipped,
        // not just the second.
        std::vector<mox::KxmSmartPtr<mox::KxmOccInst>> vpzInst;
        std::map<mox::KxmOccurrence*, int> mnUse;
        for (const auto& pzInst : pzRoot->GetChildOccInstList()) {
            vpzInst.push_back(pzInst);
            const mox::KxmSmartPtr<mox::KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
            if (!pzChild.IsNull() && !pzChild->GetBaseOccurrence().IsNull())
                ++mnUse[pzChild->GetBaseOccurrence().Get()];
        }
        for (const auto& pzInst : vpzInst) {
            const mox::KxmSmartPtr<mox::KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
            const mox::KxmSmartPtr<mox::KxmOccurrence> pzBase =
                pzChild.IsNull() ? mox::KxmSmartPtr<mox::KxmOccurrence>() : pzChild->GetBaseOccurrence();
            // Every use of a shared component would move with its geometry.
            if (!pzBase.IsNull() &&
                (mnUse[pzBase.Get()] > 1 || pzBase->GetDerivedOccurrenceRuhList(false).CollectMembers().size() > 1)) {
                // The warning is given only when a placement really stays; a shared component
                // without one is passed over silently.
                double adM[16];
                if (pzInst->GetTransformationProperty("$Xform", adM))
                    ax_Warn("ax_CleanModelTopOccInst", 0, "a shared component keeps its placement");
                continue;
            }
            KxuLogReturn("st_CleanOneModelTopOccInst", 0, __FILE__, __LINE__, [&] {
                // The second of the model's tolerances goes to every transformation below.
                st_CleanOneModelTopOccInst(adTol[1], pzInst);
                return 0;
            });
        }
        return 0;
    });
}

int ax_CleanModelTopOccInstAll()
{
    return KXU_GUARD_RC("ax_CleanModelTopOccInstAll", 99, [&] {
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0)
            ST_RAISE("ax_GetModelQox3Model");
        if (ax_CleanModelTopOccInst(pzSession) != 0)
            ST_RAISE("ax_CleanModelTopOccInst");
        return 0;
    });
}
