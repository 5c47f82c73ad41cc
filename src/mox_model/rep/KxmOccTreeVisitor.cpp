#include "mox_model/rep/KxmOccTreeVisitor.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <vector>

namespace mox {

namespace {

const std::array<double, 16> c_adIdentity = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0,
                                             0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};

// Pops the placement pushed for an instance however the step below it ends:
// a walk that stopped or failed leaves the stack as it found it, so that a
// visitor used again starts from the identity.
class MatrixPush {
public:
    MatrixPush(std::vector<std::array<double, 16>>& vecStack, const std::array<double, 16>& adMatrix)
        : m_vecStack(vecStack)
    {
        m_vecStack.push_back(adMatrix);
    }
    ~MatrixPush() { m_vecStack.pop_back(); }
    MatrixPush(const MatrixPush&) = delete;
    MatrixPush& operator=(const MatrixPush&) = delete;

private:
    std::vector<std::array<double, 16>>& m_vecStack;
};

} // namespace

KxmOccTreeVisitor::KxmOccTreeVisitor() : m_bVisitBaseOccurrence(true)
{
    m_vecMatrixStack.push_back(c_adIdentity);
}

KxmOccTreeVisitor::~KxmOccTreeVisitor() = default;

bool KxmOccTreeVisitor::ShouldVisitChildOccInst(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return !pzOcc->IsChildOccInstListOmitted();
}

void KxmOccTreeVisitor::OnExitOccurrence(const KxmSmartPtr<KxmOccurrence>& /*pzOcc*/) {}

void KxmOccTreeVisitor::GetInheritedMatrix(double* adTransform)
{
    KXU_GUARD("KxmOccTreeVisitor::GetInheritedMatrix", [&] {
        KXU_ASSERT(adTransform != NULL);
        // Row vectors (p x M): a point of the innermost tree goes through its
        // own placement first, so the innermost placement stands leftmost.
        std::array<double, 16> adResult = c_adIdentity;
        std::array<double, 16> adProduct;
        for (auto it = m_vecMatrixStack.rbegin(); it != m_vecMatrixStack.rend(); ++it) {
            const int iRc = hxMtxPrd(4, 4, 4, adResult.data(), it->data(), adProduct.data());
            KXU_ASSERT(iRc == 0);
            adResult = adProduct;
        }
        std::copy(adResult.begin(), adResult.end(), adTransform);
    });
}

bool KxmOccTreeVisitor::Visit(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("KxmOccTreeVisitor::Visit", [&] { return VisitOccurrence(pzOcc); });
}

bool KxmOccTreeVisitor::Visit(KxmModelSession* pzSession)
{
    return KXU_GUARD("KxmOccTreeVisitor::Visit", [&] {
        KXU_ASSERT(pzSession != NULL);
        KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
        KXU_ASSERT(!pzModel.IsNull());
        // The top instances add no placement: the trees' roots are walked
        // from the identity. Trees and instances come from the same sibling
        // walk, so a tree shown twice is reported with each of its instances
        // (the model records only one instance per tree).
        std::vector<KxmSmartPtr<KxmOccTree>> vecTrees;
        pzModel->CollectTopComponentOccTree(&vecTrees);
        std::vector<KxmSmartPtr<KxmOccInst>> vecInsts;
        pzModel->CollectTopOccInst(&vecInsts);
        KXU_ASSERT(vecTrees.size() == vecInsts.size());
        for (size_t i = 0; i < vecTrees.size(); ++i) {
            const KxmSmartPtr<KxmOccInst>& pzRootInst = vecInsts[i];
            KXU_ASSERT(! pzRootInst.IsNull());
            KXU_ASSERT(! vecTrees[i].IsNull());
            if (!OnOccInstFound(pzRootInst))
                return false;
            if (!VisitOccurrence(vecTrees[i]->GetRootOccurrence()))
                return false;
        }
        return true;
    });
}

bool KxmOccTreeVisitor::VisitOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    return KXU_GUARD("KxmOccTreeVisitor::VisitOccurrence", [&] {
        KXU_ASSERT(! pzOcc.IsNull());
        // Each occurrence is reported once per visitor, which also ends walks
        // that would come back to an occurrence through its bases.
        if (!m_setVisited.insert(pzOcc).second)
            return true;
        if (!OnOccurrenceFound(pzOcc))
            return false;
        bool bResult;
        try {
            bResult = VisitBelow(pzOcc);
        } catch (...) {
            OnExitOccurrence(pzOcc);
            throw;
        }
        OnExitOccurrence(pzOcc);
        return bResult;
    });
}

bool KxmOccTreeVisitor::VisitBelow(const KxmSmartPtr<KxmOccurrence>& pzOcc)
{
    // The base's subtree is reported below this occurrence, with its placement.
    if (m_bVisitBaseOccurrence) {
        KxmSmartPtr<KxmOccurrence> pzBase = pzOcc->GetBaseOccurrence();
        if (!pzBase.IsNull() && !VisitOccurrence(pzBase))
            return false;
    }
    if (!ShouldVisitChildOccInst(pzOcc))
        return true;
    // A snapshot: callbacks may build or change lists below.
    std::vector<KxmSmartPtr<KxmOccInst>> vecInsts;
    for (const KxmSmartPtr<KxmOccInst>& pzInst : pzOcc->GetChildOccInstList())
        vecInsts.push_back(pzInst);
    for (const KxmSmartPtr<KxmOccInst>& pzInst : vecInsts) {
        KXU_ASSERT(! pzInst.IsNull());
        std::array<double, 16> adPlacement = c_adIdentity;
        if (!pzInst->GetTransformationProperty("$Xform", adPlacement.data()))
            adPlacement = c_adIdentity;
        MatrixPush zPush(m_vecMatrixStack, adPlacement);
        KxmSmartPtr<KxmOccurrence> pzChild = pzInst->GetChildOccurrence();
        KXU_ASSERT(! pzChild.IsNull());
        if (!OnOccInstFound(pzInst))
            return false;
        if (!VisitOccurrence(pzChild))
            return false;
    }
    return true;
}

bool KxmOccTreeOccurrenceVisitor::OnOccInstFound(const KxmSmartPtr<KxmOccInst>& /*pzInst*/)
{
    return true;
}

} // namespace mox
