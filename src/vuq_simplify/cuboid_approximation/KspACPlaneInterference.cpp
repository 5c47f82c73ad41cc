/*
 * Keeps plane items apart after one of them has moved: S-face planes listed above it that are now
 * too close are pushed up, each push repeating the check from the plane it moved. Once the planes
 * above are settled, items that lay at the old position and are connected to the moved S-face are
 * brought along. Both functions expect the item at nIndex to hold its new position already, with
 * the old one passed separately. Each change is written to the item first and then stored to the
 * S-brep.
 */
#include "vuq_simplify/cuboid_approximation/KspACPlaneInterference.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/cuboid_approximation/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/st_SetSFaceForcedPos.h"
#include "vuq_simplify/cuboid_utilities/st_IsSFaceOfMovableSEdge.h"
#include "vuq_simplify/cuboid_utilities/st_Round3DCod.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <set>

namespace vuq {

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

double st_ModelTol(int iIndex)
{
    double d = 0.0;
    Must(ax_GetTolByIndex(iIndex, &d), "ax_GetTolByIndex");
    return d;
}

ST_PLANE_VALIDATION_DATA_SFACE* st_AsSFaceItem(ST_PLANE_VALIDATION_DATA* pzItem)
{
    // The type is checked before the static_cast, which does no check itself; null means a missing
    // item or one of another kind.
    if (pzItem == nullptr || pzItem->GetType() != ST_PVD_TYPE_SFACE)
        return nullptr;
    return static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(pzItem);
}

} // namespace

// vThickness runs parallel to vItem. The result is 0, 99 for a failure, or -10 when the chain of
// pushes goes too deep; planes moved before a failure are not put back.
int st_AdjustUpperPlanes(ST_PLANE_ITEMS& vItem, const std::vector<double>& vThickness, uint64_t nIndex,
                         double dNewPos, double dOldPos, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nDepth)
{
    static const char* const acName = "st_AdjustUpperPlanes";
    if (nDepth > ST_MAX_UPPER_PLANE_DEPTH) {
        KxuErrorLog::ErrorPush(acName, -1, "too many recursive call", ST_FILE, __LINE__);
        return -10;
    }
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr);
        AX_CHECK(nIndex < vItem.size() && vItem[nIndex] != nullptr);
        AX_CHECK(vThickness.size() == vItem.size());
        ST_PLANE_VALIDATION_DATA* pzQ = vItem[nIndex];
        const int A = pzQ->m_eAxis;
        AX_CHECK(A >= 0 && A <= 2);
        // The smallest gap kept between two planes, five times model tolerance 0.
        const double g = st_ModelTol(0) * 5.0;
        // A copy: a recursive push never changes a close-item set, but the
        // walk must not depend on that.
        const std::set<uint64_t> setClose = pzQ->m_setClosestPlane;
        for (uint64_t c : setClose) {
            // Lower indices are passed over, so a push does not run back down the list.
            if (c < nIndex)
                continue;
            AX_CHECK(c < vItem.size() && vItem[c] != nullptr);
            ST_PLANE_VALIDATION_DATA* pzR = vItem[c];
            double d = pzR->m_adPnt[A];
            // For sign 1 the thickness is taken off before comparing: position 10 with thickness 2
            // counts as 8.
            if (pzR->m_iSign == 1)
                d -= vThickness[c];
            ST_PLANE_VALIDATION_DATA_SFACE* pzRFace = st_AsSFaceItem(pzR);
            // A plane with enough room stays, and so does an item that is not an S-face, however
            // close it is.
            if (!(d < dNewPos + g) || pzRFace == nullptr)
                continue;
            // The target is measured from the moved plane, not from the item's own position: 10
            // with a gap of 0.05 gives 10.05, before any rounding.
            double dTarget = dNewPos + g;
            if (pzOpt->m_nTrimmedPlaneOption > 0)
                dTarget = st_RoundValue(pzOpt->m_nTrimmedPlaneOption, dTarget);
            Must(st_SetSFaceForcedPos(pzRFace->m_pzSFace, A, dTarget), "st_SetSFaceForcedPos");
            // Saved before it is overwritten, because the recursive call needs the old position to
            // find the neighbours that lay there.
            const double dPrev = pzR->m_adPnt[A];
            pzR->m_adPnt[A] = dTarget;
            Must(pzR->StorePlaneData4SBrep(pzOpt->m_nTrimmedPlaneOption), "StorePlaneData4SBrep");
            Must(pzRFace->MarkFaceAsNoChangeElement(), "MarkFaceAsNoChangeElement");
            const int iRc = st_AdjustUpperPlanes(vItem, vThickness, c, dTarget, dPrev, pzOpt, nDepth + 1);
            // Too deep a chain is handed up unchanged through the levels, so the first caller can
            // tell it from an ordinary failure, which is raised again.
            if (iRc == -10)
                return -10;
            Must(iRc, "st_AdjustUpperPlanes");
        }
        // A failure here is only warned about and the result stays 0. The step is not reached when
        // a push above has failed.
        if (const int iRc = st_AdjustNeighborMovableSFace(vItem, nIndex, dOldPos, pzOpt))
            ax_Warn(acName, iRc, "st_AdjustNeighborMovableSFace");
        return 0;
    });
}

// Moves the items that shared the old position of item nIndex to its present one. A neighbour
// moved here does not push the planes above it in turn.
int st_AdjustNeighborMovableSFace(ST_PLANE_ITEMS& vItem, uint64_t nIndex, double dOldPos,
                                  const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_AdjustNeighborMovableSFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr);
        AX_CHECK(nIndex < vItem.size() && vItem[nIndex] != nullptr);
        ST_PLANE_VALIDATION_DATA* pzP = vItem[nIndex];
        AX_CHECK(pzP->m_eAxis >= 0 && pzP->m_eAxis <= 2);
        const double t = st_ModelTol(1);
        AX_ELEMENT* apzCore[2] = {nullptr, nullptr};
        Must(pzP->GetCoreSFace(apzCore), "GetCoreSFace");
        const double dPos = pzP->m_adPnt[pzP->m_eAxis];
        for (uint64_t i = 0; i < vItem.size(); ++i) {
            ST_PLANE_VALIDATION_DATA* pzR = vItem[i];
            if (i == nIndex || pzR == nullptr)
                continue;
            AX_CHECK(pzR->m_eAxis >= 0 && pzR->m_eAxis <= 2);
            // Strictly within model tolerance 1 of the old position: with 5.0 and a tolerance of
            // 0.01, 5.004 qualifies and 5.02 does not.
            if (!(std::fabs(dOldPos - pzR->m_adPnt[pzR->m_eAxis]) < t))
                continue;
            // Lying at the same position is not enough; the item must also list the first core
            // S-face of the moved plane as connected.
            if (pzR->m_setConnectedSFace.count(apzCore[0]) == 0)
                continue;
            AX_ELEMENT* apzRCore[2] = {nullptr, nullptr};
            Must(pzR->GetCoreSFace(apzRCore), "GetCoreSFace");
            if (!st_IsSFaceOfMovableSEdge(apzRCore[0]))
                continue;
            pzR->m_adPnt[pzP->m_eAxis] = dPos;
            Must(pzR->StorePlaneData4SBrep(pzOpt->m_nTrimmedPlaneOption), "StorePlaneData4SBrep");
            // Items of either kind are stored, but only an S-face item has a face to mark.
            if (ST_PLANE_VALIDATION_DATA_SFACE* pzRFace = st_AsSFaceItem(pzR))
                Must(pzRFace->MarkFaceAsNoChangeElement(), "MarkFaceAsNoChangeElement");
        }
        return 0;
    });
}

} // namespace vuq
