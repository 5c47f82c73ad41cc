/*
 * Merges and prunes the hole attributes of a body. Each merge goes through st_CombineHoleAttr,
 * which reads two holes, creates one that covers both and only then deletes the old pair. The
 * body-wide combine runs in two passes: holes listing a common face are grouped with a disjoint
 * set and folded together, then the holes are listed afresh and joined across shared edges, where
 * st_CheckNeighbor picks the partner and st_CheckSameAxis can veto it. A merge deletes attributes,
 * so hole pointers obtained before it go stale, and the loops here write the new hole back into
 * their own list. Small holes are deleted by a separate entry point that shares only the listing
 * helper.
 */
#include "vuq_simplify/hole_recognition/sp_CombineHoleAttr.h"

#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleTypeProperty.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Success is reported through pbOk and not through the list, because an empty list is also the
// normal result for a body without holes. Callers have to test the flag before they use the list.
std::vector<AX_ELEMENT*> st_AllHoles(AX_ELEMENT* pzBody, bool* pbOk)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    *pbOk = sp_GetAllHoleAttrInBody(pzBody, &n, &apz) == 0;
    return sphole::Take(n, apz);
}

// The combined hole's axis: A's line and direction. When B lies on that
// line (two steps of one hole found apart), the ends move out over B's
// ends, so that the axis runs the whole length of both.
void st_CombinedAxis(const double adTa[6], const double adTb[6], double adT[6])
{
    // A's axis is written first, so the early returns below leave a complete result: when B is off
    // the line or the distance cannot be computed, the combined hole simply keeps A's axis.
    std::copy(adTa, adTa + 6, adT);
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    double dDistance = 0.0;
    if (st_CheckDistBetweenTwoLines(adTol[1], adTa, adTb, &dDistance) != 0) {
        // A failed distance computation is an accepted outcome here, so its error entry is cleared
        // and does not surface later as a failure of the merge.
        erClear();
        return;
    }
    if (!(adTol[2] > dDistance))
        return;
    // The direction runs from A's second end point to its first. Positions along it are measured
    // from the first end, which puts A's first end at 0 and its second at -dLength, the starting
    // values of dHigh and dLow.
    const double adAxis[3] = {adTa[0] - adTa[3], adTa[1] - adTa[4], adTa[2] - adTa[5]};
    const double dLength = std::sqrt(adAxis[0] * adAxis[0] + adAxis[1] * adAxis[1] + adAxis[2] * adAxis[2]);
    // The distance above needs a line: A's ends lie apart.
    const double adU[3] = {adAxis[0] / dLength, adAxis[1] / dLength, adAxis[2] / dLength};
    double dHigh = 0.0, dLow = -dLength;
    // Projects both ends of B onto A's direction and widens the range where they fall outside it.
    // With A from (0,0,10) to (0,0,0) and B from (0,0,0) to (0,0,-5), B's ends give -10 and -15,
    // so dHigh stays 0, dLow becomes -15 and the result runs from (0,0,10) to (0,0,-5).
    for (int k = 0; k < 2; ++k) {
        const double* adP = adTb + 3 * k;
        const double h =
            (adP[0] - adTa[0]) * adU[0] + (adP[1] - adTa[1]) * adU[1] + (adP[2] - adTa[2]) * adU[2];
        dHigh = std::max(dHigh, h);
        dLow = std::min(dLow, h);
    }
    // The high end goes into the first point, which keeps A's orientation whichever way B points.
    for (int k = 0; k < 3; ++k) {
        adT[k] = adTa[k] + dHigh * adU[k];
        adT[3 + k] = adTa[k] + dLow * adU[k];
    }
}

// Holes that share a face, joined group by group into the group's first.
int st_CombineOverlappingHoleInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CombineOverlappingHoleInBody";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        bool bOk = false;
        std::vector<AX_ELEMENT*> vpzHole = st_AllHoles(pzBody, &bOk);
        if (!bOk)
            AX_RAISE("sp_GetAllHoleAttrInBody");
        // Maps each face to the indices of the holes that list it. Indices are used because the
        // pointers in vpzHole are replaced during the merging below.
        std::map<AX_ELEMENT*, std::vector<int>, KelCompareIdElementPtr> zUses;
        for (size_t i = 0; i < vpzHole.size(); ++i) {
            for (AX_ELEMENT* pzFace : sphole::ReadHole(vpzHole[i], nullptr, nullptr))
                zUses[pzFace].push_back(static_cast<int>(i));
        }
        KtpDisjointSet zSet(static_cast<int>(vpzHole.size()));
        for (const auto& z : zUses) {
            // Uniting consecutive users is enough, as the set is transitive: a face used by holes
            // 1, 4 and 7 unites 1 with 4 and 4 with 7. Holes can therefore share a group without
            // having a face in common themselves.
            for (size_t k = 1; k < z.second.size(); ++k)
                zSet.Unite(z.second[k - 1], z.second[k]);
        }
        std::vector<std::vector<int>> vvGroup;
        zSet.GetGroups(vvGroup);
        for (const std::vector<int>& vGroup : vvGroup) {
            for (size_t k = 1; k < vGroup.size(); ++k) {
                AX_ELEMENT* pzCombined = nullptr;
                if (st_CombineHoleAttr(&vpzHole[static_cast<size_t>(vGroup[0])],
                                       &vpzHole[static_cast<size_t>(vGroup[k])], &pzCombined) != 0)
                    AX_RAISE("st_CombineHoleAttr");
                // The call has just deleted the hole in this slot, so the new one must take its
                // place before the next round uses it as A. For group {0, 2, 5}, 0 and 2 merge
                // into slot 0, and that result then merges with 5.
                vpzHole[static_cast<size_t>(vGroup[0])] = pzCombined;
            }
        }
        return 0;
    });
}

} // namespace

int st_CheckSameAxis(AX_ELEMENT* pzHoleA, AX_ELEMENT* pzHoleB, bool* pbSame)
{
    return KXU_GUARD_RC("st_CheckSameAxis", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pbSame != nullptr);
        *pbSame = false;
        double adTa[6] = {}, adTb[6] = {}, adTol[3] = {};
        if (sp_GetInfoHoleAttr(pzHoleA, nullptr, nullptr, nullptr, adTa) != 0)
            AX_RAISE("sp_GetInfoHoleAttr");
        if (sp_GetInfoHoleAttr(pzHoleB, nullptr, nullptr, nullptr, adTb) != 0)
            AX_RAISE("sp_GetInfoHoleAttr");
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dDistance = 0.0;
        // When no distance can be computed the holes count as not coaxial. That is an answer and
        // not a failure, so the error stack is cleared and 0 is returned with *pbSame still false.
        if (st_CheckDistBetweenTwoLines(adTol[1], adTa, adTb, &dDistance) != 0) {
            erClear();
            return 0;
        }
        *pbSame = adTol[2] > dDistance;
        return 0;
    });
}

int st_CheckNeighbor(AX_ELEMENT* pzHole, bool bSameAxisOnly, AX_ELEMENT** ppzNeighbor)
{
    static const char* const acName = "st_CheckNeighbor";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (ppzNeighbor == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzNeighbor = nullptr;
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iFaces = sp_GetInfoHoleAttr(pzHole, &nFace, &apzFace, nullptr, nullptr);
        // Take runs before the return code is tested, so whatever array the call handed back goes
        // through it on the failure path as well. The other array calls here follow the same
        // order.
        const std::vector<AX_ELEMENT*> vpzFace = sphole::Take(nFace, apzFace);
        if (iFaces != 0)
            return ax_Fail(acName, 11, "sp_GetInfoHoleAttr");
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        const int iEdges = ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, &apzEdge);
        const std::vector<AX_ELEMENT*> vpzEdge = sphole::Take(nEdge, apzEdge);
        if (iEdges != 0)
            return ax_Fail(acName, 12, "ax_CollectAllEdgeInFaces");
        // The first match ends the search, so the order of the edges, and of the faces on each
        // edge, decides which neighbour is reported. Finding none returns 0 with a null output.
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            int nOn = 0;
            AX_ELEMENT** apzOn = nullptr;
            const int iOn = ax_GetEdgeAllFace(pzEdge, &nOn, &apzOn);
            const std::vector<AX_ELEMENT*> vpzOn = sphole::Take(nOn, apzOn);
            if (iOn != 0)
                return ax_Fail(acName, 21, "ax_GetEdgeAllFace");
            for (AX_ELEMENT* pzFace : vpzOn) {
                AX_ELEMENT* pzOther = nullptr;
                if (sp_GetRelatedHoleAttr(pzFace, &pzOther) != 0)
                    return ax_Fail(acName, 22, "sp_GetRelatedHoleAttr");
                // The faces on an edge include the hole's own, which lead back to pzHole and have
                // to be skipped along with faces that belong to no hole.
                if (pzOther == nullptr || pzOther == pzHole)
                    continue;
                if (bSameAxisOnly) {
                    bool bSame = false;
                    if (st_CheckSameAxis(pzHole, pzOther, &bSame) != 0)
                        return ax_Fail(acName, 23, "st_CheckSameAxis");
                    if (!bSame)
                        continue;
                }
                *ppzNeighbor = pzOther;
                return 0;
            }
        }
        return 0;
    });
}

int st_CombineHoleAttr(AX_ELEMENT** ppzHoleA, AX_ELEMENT** ppzHoleB, AX_ELEMENT** ppzCombined)
{
    static const char* const acName = "st_CombineHoleAttr";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(ppzHoleA != nullptr && ppzHoleB != nullptr);
        // The output is cleared before A and B are read, so ppzCombined must not point to the same
        // variable as ppzHoleA or ppzHoleB. The two inputs must also be different holes, since
        // each is deleted separately.
        if (ppzCombined != nullptr)
            *ppzCombined = nullptr;
        double adDa[2] = {}, adTa[6] = {}, adDb[2] = {}, adTb[6] = {};
        int nA = 0, nB = 0;
        AX_ELEMENT **apzA = nullptr, **apzB = nullptr;
        const int iA = sp_GetInfoHoleAttr(*ppzHoleA, &nA, &apzA, adDa, adTa);
        const std::vector<AX_ELEMENT*> vpzA = sphole::Take(nA, apzA);
        if (iA != 0)
            return ax_Fail(acName, 11, "sp_GetInfoHoleAttr");
        const int iB = sp_GetInfoHoleAttr(*ppzHoleB, &nB, &apzB, adDb, adTb);
        const std::vector<AX_ELEMENT*> vpzB = sphole::Take(nB, apzB);
        if (iB != 0)
            return ax_Fail(acName, 12, "sp_GetInfoHoleAttr");
        // Types are read while both holes still exist. An unreadable type is only a warning and
        // counts as SP_HOLE_TYPE_OTHER, which then also becomes the type of the combined hole.
        int iTypeA = SP_HOLE_TYPE_OTHER, iTypeB = SP_HOLE_TYPE_OTHER;
        if (st_GetHoleTypeProperty(*ppzHoleA, &iTypeA) != 0) {
            ax_Warn(acName, 0, "st_GetHoleTypeProperty");
            iTypeA = SP_HOLE_TYPE_OTHER;
        }
        if (st_GetHoleTypeProperty(*ppzHoleB, &iTypeB) != 0) {
            ax_Warn(acName, 0, "st_GetHoleTypeProperty");
            iTypeB = SP_HOLE_TYPE_OTHER;
        }
        // Keeps A's face order and appends what only B has: {f1, f2} and {f2, f3} give {f1, f2,
        // f3}.
        std::vector<AX_ELEMENT*> vpzFace = vpzA;
        for (AX_ELEMENT* pz : vpzB) {
            if (std::find(vpzFace.begin(), vpzFace.end(), pz) == vpzFace.end())
                vpzFace.push_back(pz);
        }
        // Index 0 holds the smallest diameter and index 1 the largest, so {4, 6} and {5, 10}
        // combine to {4, 10}.
        const double adD[2] = {std::min(adDa[0], adDb[0]), std::max(adDa[1], adDb[1])};
        double adT[6] = {};
        st_CombinedAxis(adTa, adTb, adT);
        // The new hole first: a failed creation keeps both old ones.
        AX_ELEMENT* pzNew = nullptr;
        if (sp_CreateHoleAttr(static_cast<int>(vpzFace.size()), vpzFace.data(), adD, adT, &pzNew) != 0 ||
            pzNew == nullptr)
            return ax_Fail(acName, 33, "sp_CreateHoleAttr");
        // Blind is what remains when neither test below applies: through with blind gives blind,
        // and so does blind with blind.
        int iType = SP_HOLE_TYPE_BLIND;
        if (iTypeA == SP_HOLE_TYPE_OTHER || iTypeB == SP_HOLE_TYPE_OTHER)
            iType = SP_HOLE_TYPE_OTHER;
        else if (iTypeA == SP_HOLE_TYPE_THROUGH && iTypeB == SP_HOLE_TYPE_THROUGH)
            iType = SP_HOLE_TYPE_THROUGH;
        if (st_SetHoleTypeProperty(pzNew, iType) != 0)
            ax_Warn(acName, 0, "st_SetHoleTypeProperty");
        // Handed out before the deletions, so the caller can reach the new hole even when 31 or 32
        // is returned. After 31 B has not been touched; after 32 A is already gone.
        if (ppzCombined != nullptr)
            *ppzCombined = pzNew;
        if (ax_delatr(ppzHoleA) != 0)
            return ax_Fail(acName, 31, "ax_delatr");
        *ppzHoleA = nullptr;
        if (ax_delatr(ppzHoleB) != 0)
            return ax_Fail(acName, 32, "ax_delatr");
        *ppzHoleB = nullptr;
        return 0;
    });
}

int sp_CombineHoleAttrInBody(AX_ELEMENT* pzBody, bool bSameAxisOnly)
{
    static const char* const acName = "sp_CombineHoleAttrInBody";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (st_CombineOverlappingHoleInBody(pzBody) != 0)
            ax_Warn(acName, 0, "st_CombineOverlappingHoleInBody");
        bool bOk = false;
        // The list has to be taken after the overlap pass, which deletes holes and creates new
        // ones.
        std::vector<AX_ELEMENT*> vpzHole = st_AllHoles(pzBody, &bOk);
        if (!bOk)
            return ax_Fail(acName, 11, "sp_GetAllHoleAttrInBody");
        for (size_t i = 0; i < vpzHole.size(); ++i) {
            if (vpzHole[i] == nullptr)
                continue;
            AX_ELEMENT* pzNeighbor = nullptr;
            if (st_CheckNeighbor(vpzHole[i], bSameAxisOnly, &pzNeighbor) != 0)
                return ax_Fail(acName, 22, "st_CheckNeighbor");
            if (pzNeighbor == nullptr)
                continue;
            // Only later slots are searched. A neighbour that is not among them is left alone
            // without an error.
            for (size_t j = i + 1; j < vpzHole.size(); ++j) {
                if (vpzHole[j] != pzNeighbor)
                    continue;
                AX_ELEMENT* pzCombined = nullptr;
                if (st_CombineHoleAttr(&vpzHole[i], &vpzHole[j], &pzCombined) != 0)
                    return ax_Fail(acName, 23, "st_CombineHoleAttr");
                vpzHole[i] = nullptr;
                // The result goes into the later slot, so the outer loop visits it again and it
                // can go on growing. In a chain of holes 0, 1 and 2, 0 and 1 merge into slot 1,
                // and that hole then merges with 2.
                vpzHole[j] = pzCombined;
                break;
            }
        }
        return 0;
    });
}

int sp_DeleteSmallHoleAttrInBody(AX_ELEMENT* pzBody, double dMinDiameter)
{
    return KXU_GUARD_RC("sp_DeleteSmallHoleAttrInBody", SP_HOLE_RC_INTERNAL, [&]() -> int {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Written as a negated comparison so that a NaN limit also deletes nothing, just like zero
        // or a negative one.
        if (!(dMinDiameter > 0.0))
            return 0;
        bool bOk = false;
        std::vector<AX_ELEMENT*> vpzHole = st_AllHoles(pzBody, &bOk);
        if (!bOk)
            AX_RAISE("sp_GetAllHoleAttrInBody");
        for (AX_ELEMENT* pzHole : vpzHole) {
            double adD[2] = {};
            if (sp_GetInfoHoleAttr(pzHole, nullptr, nullptr, adD, nullptr) != 0)
                AX_RAISE("sp_GetInfoHoleAttr");
            // The tolerance is taken off the limit, so a hole just under it survives: with a limit
            // of 5 and a tolerance of 0.01, a diameter of 4.98 is deleted and 4.995 is kept. An
            // error part way through leaves the earlier deletions in place.
            if (dMinDiameter - dTol0 > adD[0] && ax_delatr(&pzHole) != 0)
                AX_RAISE("ax_delatr");
        }
        return 0;
    });
}
