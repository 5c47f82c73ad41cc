/*
 * Tidies the branch curves at one connector in three steps: it groups the branches ending there by
 * start connector, merges the later curves of a group into its first, then refits the branches
 * still related to the connector. A multimap ordered by element id carries the groups from the
 * first step to the second. The refit reads the connector's relations afresh, so it has to come
 * after the merge. An unreadable relation stops the grouping, while a failed merge or refit of one
 * curve gives a warning and the work goes on.
 */
#include "vuq_simplify/fillet_intersection/st_CleanBranchIntCrvRelated2Connector.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// The relations of the connector, freed at once.
bool RelationsOf(mox::KxmAttribute* pzConnector, std::vector<mox::KxmAttribute*>* pvpzRel)
{
    int n = 0;
    mox::KxmAttribute** apz = nullptr;
    if (sp_GetFilletIntCrvConnectorInfo(pzConnector, nullptr, nullptr, &n, &apz) != 0)
        return false;
    // Having no relations is a valid answer: a null array or a count of 0 leaves the vector empty
    // and the result is still true.
    if (apz != nullptr && n > 0)
        pvpzRel->assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return true;
}

int32_t IdOfAttr(mox::KxmAttribute* pzAttr)
{
    return pzAttr == nullptr ? -1 : KelCompareIdElementPtr::IdOf(sp_fic::LegacyHandleOf(pzAttr));
}

} // namespace

// Ids rather than addresses decide the order, so it does not depend on where the attributes lie in
// memory. An id must not change while its attribute is a key in the map.
bool SpCompareIdAttrPtr::operator()(mox::KxmAttribute* a, mox::KxmAttribute* b) const
{
    return IdOfAttr(a) < IdOfAttr(b);
}

int st_CleanBranchIntCrvRelated2Connector(mox::KxmAttribute* pzConnector)
{
    static const char* const acName = "st_CleanBranchIntCrvRelated2Connector";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        SpBranchCorrespondence mCorrespondence;
        if (st_BuildConnectorIntCrvCorrespondence(pzConnector, &mCorrespondence) != 0)
            return ax_Fail(acName, 11, "st_BuildConnectorIntCrvCorrespondence");
        if (st_MergeIdenticalBranchIntCrv(&mCorrespondence) != 0)
            return ax_Fail(acName, 12, "st_MergeIdenticalBranchIntCrv");
        if (st_FitBranchEdgeGeometryAroundConnector(pzConnector) != 0)
            return ax_Fail(acName, 13, "st_FitBranchEdgeGeometryAroundConnector");
        return 0;
    });
}

int st_BuildConnectorIntCrvCorrespondence(mox::KxmAttribute* pzConnector, SpBranchCorrespondence* pmCorrespondence)
{
    static const char* const acName = "st_BuildConnectorIntCrvCorrespondence";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pmCorrespondence == nullptr)
            AX_RAISE("NULL pointer");
        std::vector<mox::KxmAttribute*> vpzRel;
        if (!RelationsOf(pzConnector, &vpzRel))
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvConnectorInfo");
        for (mox::KxmAttribute* pzRel : vpzRel) {
            int iEnd = 0;
            mox::KxmAttribute* pzIntCrv = nullptr;
            if (sp_GetFilletIntCrvConnectorRelInfo(pzRel, nullptr, &iEnd, &pzIntCrv) != 0 || pzIntCrv == nullptr)
                return ax_Fail(acName, 12, "sp_GetFilletIntCrvConnectorRelInfo");
            int iType = -1;
            if (sp_GetFilletIntCrvInfo(pzIntCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 13, "sp_GetFilletIntCrvInfo");
            // Identical means same start and same end, so a branch that leaves this connector
            // instead of arriving at it is passed over.
            if (iType != SP_FILLET_INT_CRV_BRANCH || iEnd != SP_INT_CRV_END_END)
                continue;
            mox::KxmAttribute* pzStart = nullptr;
            if (sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &pzStart, nullptr) != 0)
                return ax_Fail(acName, 14, "sp_GetConnectorsFromFilletIntCrv");
            // An equal key goes in behind those already there, so the branch met first in the
            // relations heads its group and is the one the merge keeps.
            pmCorrespondence->emplace(pzStart, pzIntCrv);
        }
        return 0;
    });
}

int st_MergeIdenticalBranchIntCrv(SpBranchCorrespondence* pmCorrespondence)
{
    static const char* const acName = "st_MergeIdenticalBranchIntCrv";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pmCorrespondence == nullptr)
            AX_RAISE("NULL pointer");
        auto it = pmCorrespondence->begin();
        while (it != pmCorrespondence->end()) {
            // With start ids 40, 40, 40, 75 and curves A, B, C, D, the first pass merges B and C
            // into A and jumps to D, which is alone and stays as it is.
            const auto itEnd = pmCorrespondence->upper_bound(it->first);
            mox::KxmAttribute* const pzKept = it->second;
            for (auto itLater = std::next(it); itLater != itEnd; ++itLater) {
                mox::KxmAttribute* pzGone = itLater->second;
                // A curve listed twice under one start connector must not be merged into itself.
                if (pzGone == pzKept)
                    continue;
                // The callee gets the address of a local copy, so the map keeps the old pointer
                // whatever is written there; do not rely on the later entries of a group
                // afterwards.
                if (sp_MergeFilletIntCrvs(pzKept, &pzGone) != 0)
                    ax_Warn(acName, 0, "sp_MergeFilletIntCrvs");
            }
            it = itEnd;
        }
        return 0;
    });
}

int st_FitBranchEdgeGeometryAroundConnector(mox::KxmAttribute* pzConnector)
{
    static const char* const acName = "st_FitBranchEdgeGeometryAroundConnector";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<mox::KxmAttribute*> vpzRel;
        if (!RelationsOf(pzConnector, &vpzRel))
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvConnectorInfo");
        const int abFit[2] = {1, 1};
        for (mox::KxmAttribute* pzRel : vpzRel) {
            mox::KxmAttribute* pzIntCrv = nullptr;
            if (sp_GetFilletIntCrvConnectorRelInfo(pzRel, nullptr, nullptr, &pzIntCrv) != 0 || pzIntCrv == nullptr) {
                ax_Warn(acName, 12, "sp_GetFilletIntCrvConnectorRelInfo");
                continue;
            }
            int iType = -1;
            if (sp_GetFilletIntCrvInfo(pzIntCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr) != 0) {
                ax_Warn(acName, 13, "sp_GetFilletIntCrvInfo");
                continue;
            }
            // Unlike the grouping, the refit does not look at the end: a branch is taken whether
            // it starts or ends here.
            if (iType == SP_FILLET_INT_CRV_BRANCH && sp_FitFilletIntCrvBaseGeometry2Connectors(pzIntCrv, abFit) != 0)
                ax_Warn(acName, 14, "sp_FitFilletIntCrvBaseGeometry2Connectors");
        }
        return 0;
    });
}
