/*
 * Decides whether two fillet SEdges meeting at an SVertex may be joined, and joins them. The check
 * only reads the model; the merge does not call it, so a caller that cares about the angle runs
 * the check first. The merge first works out how each part runs along the chain through the middle
 * SVertex and whether the same SLoops hold both. It then builds the merged SEdge, rebuilds each
 * SLoop around it and deletes the two parts last, once the rebuilt SLoops no longer refer to them.
 * SEdges absorbed between the two are gathered across the SLoops and deleted at the end if no
 * STEdge is left on them.
 */
#include "vuq_sbrep/ax_MergeMergeableSEdges.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SbrepVerify.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

// Radians in one degree. Tolerances come in degrees while the measured angle is compared in
// radians, so a tolerance of 20 becomes about 0.349.
const double ST_DEGREE = 0.017453292519943295;

// An STEdge as it is to be rebuilt.
struct STEdgeUvcInfo {
    // The SEdge the rebuilt STEdge is to lie on, and with eDir the argument for ax_AddSLoopSEdge.
    AX_ELEMENT* pzSEdge = nullptr;
    int eDir = AX_SBREP_DIR_ALONG;
    // Runs parallel to veUvcDir. For the merged STEdge it collects the uv-curves of several old
    // STEdges, in the order in which the loop passes them.
    std::vector<AX_ELEMENT*> vpzUvc;
    std::vector<int> veUvcDir;
};

// Copies the array, so the result stays usable after the block that delivered it has gone out of
// scope. A null array or a count of zero or less gives an empty vector.
std::vector<AX_ELEMENT*> st_List(int n, AX_ELEMENT* const* apz)
{
    return apz != nullptr && n > 0 ? std::vector<AX_ELEMENT*>(apz, apz + n) : std::vector<AX_ELEMENT*>();
}

// The SLoops of the SEdge's STEdges, one per STEdge, in STEdge order.
std::vector<AX_ELEMENT*> st_SLoopsOf(AX_ELEMENT* pzSEdge)
{
    st_SbrepBlock<AX_ELEMENT*> zSTEdge;
    AX_SBREP_CALL("ax_GetSEdgeAllSTEdge", ax_GetSEdgeAllSTEdge(pzSEdge, zSTEdge.Count(), zSTEdge.Out()));
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < zSTEdge.Size(); ++i) {
        AX_ELEMENT* pzSLoop = nullptr;
        AX_SBREP_CALL("ax_GetSTEdgeSLoop", ax_GetSTEdgeSLoop(zSTEdge[i], &pzSLoop));
        // Nothing is filtered here: an SLoop that uses the SEdge twice appears twice, and a null
        // SLoop is kept. Callers that need each SLoop once must sort that out themselves.
        v.push_back(pzSLoop);
    }
    return v;
}

std::vector<AX_ELEMENT*> st_STEdgesOf(AX_ELEMENT* pzSLoop)
{
    st_SbrepBlock<AX_ELEMENT*> zSTEdge;
    AX_SBREP_CALL("ax_GetSLoopAllSTEdge", ax_GetSLoopAllSTEdge(pzSLoop, zSTEdge.Count(), zSTEdge.Out()));
    return st_List(zSTEdge.Size(), zSTEdge.Get());
}

AX_ELEMENT* st_SEdgeOf(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSEdge = nullptr;
    AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge));
    return pzSEdge;
}

// Appends to *pzInfo instead of replacing its lists, so that calls for several STEdges in a row
// build up the uv-curves of one merged STEdge. The SEdge and the direction in *pzInfo are left for
// the caller to set.
int st_StoreSTEdgeUvcInfo(AX_ELEMENT* pzSTEdge, STEdgeUvcInfo* pzInfo)
{
    return AX_SBREP_GUARD("st_StoreSTEdgeUvcInfo", [&] {
        KXU_CHECK(0 != pzSTEdge);
        KXU_CHECK(0 != pzInfo);
        st_SbrepBlock<AX_ELEMENT*> zUvc;
        st_SbrepBlock<int> zDir;
        AX_SBREP_CALL("ax_GetSTEdgeAllUVCrvWithDirection",
                      ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, zUvc.Count(), zUvc.Out(), zDir.Out()));
        for (int i = 0; i < zUvc.Size(); ++i) {
            pzInfo->vpzUvc.push_back(zUvc[i]);
            // Without a direction array each curve counts as running along, which keeps both lists
            // the same length.
            pzInfo->veUvcDir.push_back(zDir.Get() != nullptr ? zDir[i] : AX_SBREP_DIR_ALONG);
        }
        return AX_SBREP_RC_OK;
    });
}

// A fillet SEdge's geometry.
struct st_FilletGeometry {
    // The face and its direction share an index, so the two lists have to be reordered together.
    std::vector<AX_ELEMENT*> vpzFace;
    std::vector<int> veFaceDir;
    // Indexed by the AX_SEDGE_SIDE_TRIM and AX_SEDGE_TERM_TRIM constants: two side lists and two
    // terminal lists.
    std::vector<AX_ELEMENT*> avpzTrim[AX_SEDGE_TRIM_LISTS];

    void Read(AX_ELEMENT* pzSEdge)
    {
        st_SbrepBlock<AX_ELEMENT*> zFace;
        st_SbrepBlock<int> zDir;
        st_SbrepBlock<AX_ELEMENT*> azTrim[AX_SEDGE_TRIM_LISTS];
        AX_SBREP_CALL("ax_GetSEdgeAllFaceWithTrimmingUvc",
                      ax_GetSEdgeAllFaceWithTrimmingUvc(
                          pzSEdge, zFace.Count(), zFace.Out(), zDir.Out(), azTrim[0].Count(), azTrim[0].Out(),
                          azTrim[1].Count(), azTrim[1].Out(), azTrim[2].Count(), azTrim[2].Out(), azTrim[3].Count(),
                          azTrim[3].Out()));
        vpzFace = st_List(zFace.Size(), zFace.Get());
        // Filled with a default first, so that each face has a direction even when the call
        // returns no direction array.
        veFaceDir.assign(vpzFace.size(), AX_SBREP_DIR_ALONG);
        for (int i = 0; i < zFace.Size() && zDir.Get() != nullptr; ++i)
            veFaceDir[static_cast<size_t>(i)] = zDir[i];
        for (int k = 0; k < AX_SEDGE_TRIM_LISTS; ++k)
            avpzTrim[k] = st_List(azTrim[k].Size(), azTrim[k].Get());
    }
};

// Gives the callee a plain null for an empty list, because data() of an empty vector is not
// guaranteed to be null.
template <class T>
T* st_DataOrNull(std::vector<T>& v)
{
    return v.empty() ? nullptr : v.data();
}

// The new fillet SEdge over the start and the last SEdge, each with its
// direction along the chain; without SVertices and SLoops.
int st_CreateMergedFilletSEdge(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdgeStart, int eDirStart, AX_ELEMENT* pzSEdgeLast,
                               int eDirLast, AX_ELEMENT** ppzSEdgeNew)
{
    static const char* const acName = "st_CreateMergedFilletSEdge";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzSEdgeStart);
        KXU_CHECK(0 != pzSEdgeLast);
        KXU_CHECK(0 != ppzSEdgeNew);
        // Both parts must be fillets, since the trimming lists read below are those of a fillet
        // and the new SEdge is created with that type.
        st_VerifySEdgeGeometryType(pzSEdgeStart, AX_SEDGE_TYPE_FILLET);
        st_VerifySEdgeGeometryType(pzSEdgeLast, AX_SEDGE_TYPE_FILLET);
        std::vector<AX_ELEMENT*> vpzFace;
        std::vector<int> veFaceDir;
        std::vector<AX_ELEMENT*> vpzSide0;
        // Side 1 grows at its front, side 0 at its back. Together with the terminals, the four
        // lists thus keep running round the merged strip in one sense.
        std::deque<AX_ELEMENT*> dqpzSide1;
        std::vector<AX_ELEMENT*> vpzTermStart;
        std::vector<AX_ELEMENT*> vpzTermEnd;
        const struct {
            AX_ELEMENT* pzSEdge;
            int eDir;
        } aPart[2] = {{pzSEdgeStart, eDirStart}, {pzSEdgeLast, eDirLast}};
        // Example with both parts along the chain, sides 0 being a and c, sides 1 being b and d:
        // side 0 becomes [a, c] and side 1 becomes [d, b]. The start terminal comes from the first
        // part and the end terminal from the second.
        for (int iPart = 0; iPart < 2; ++iPart) {
            st_FilletGeometry z;
            z.Read(aPart[iPart].pzSEdge);
            const bool bAlong = aPart[iPart].eDir == AX_SBREP_DIR_ALONG;
            // The faces follow the chain: a part that runs against it gives
            // its faces in reverse order, behind those collected so far.
            if (bAlong) {
                vpzFace.insert(vpzFace.end(), z.vpzFace.begin(), z.vpzFace.end());
                veFaceDir.insert(veFaceDir.end(), z.veFaceDir.begin(), z.veFaceDir.end());
            } else {
                // Only the order is reversed; the direction value of each face is carried over
                // unchanged, because it belongs to the face and not to the chain.
                vpzFace.insert(vpzFace.end(), z.vpzFace.rbegin(), z.vpzFace.rend());
                veFaceDir.insert(veFaceDir.end(), z.veFaceDir.rbegin(), z.veFaceDir.rend());
            }
            // Seen along the chain, a part that runs against it has its sides swapped. The lists
            // themselves need no reversal: side 1 already runs opposite to side 0, so it fits as
            // side 0 once the part is turned round.
            const std::vector<AX_ELEMENT*>& vToSide0 = z.avpzTrim[bAlong ? AX_SEDGE_SIDE_TRIM_0 : AX_SEDGE_SIDE_TRIM_1];
            const std::vector<AX_ELEMENT*>& vToSide1 = z.avpzTrim[bAlong ? AX_SEDGE_SIDE_TRIM_1 : AX_SEDGE_SIDE_TRIM_0];
            vpzSide0.insert(vpzSide0.end(), vToSide0.begin(), vToSide0.end());
            // Inserting the whole range at the front puts this part before the earlier one while
            // keeping the order inside the part.
            dqpzSide1.insert(dqpzSide1.begin(), vToSide1.begin(), vToSide1.end());
            // The terminals at the middle SVertex are dropped.
            if (iPart == 0)
                vpzTermStart = z.avpzTrim[bAlong ? AX_SEDGE_TERM_TRIM_0 : AX_SEDGE_TERM_TRIM_1];
            else
                vpzTermEnd = z.avpzTrim[bAlong ? AX_SEDGE_TERM_TRIM_1 : AX_SEDGE_TERM_TRIM_0];
        }
        std::vector<AX_ELEMENT*> vpzSide1(dqpzSide1.begin(), dqpzSide1.end());
        AX_ELEMENT* pzNew = nullptr;
        AX_SBREP_CALL("ax_CreateEmptySEdge", ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_FILLET, &pzNew));
        auto Count = [](const std::vector<AX_ELEMENT*>& v) { return static_cast<int>(v.size()); };
        // The new SEdge already exists in the body at this point, so a failed update must delete
        // it again before the error is raised. The caller's pointer is written only after success.
        if (ax_UpdateSEdgeBrepByFaceWithTrimmingUvc(
                pzNew, Count(vpzFace), st_DataOrNull(vpzFace), st_DataOrNull(veFaceDir), Count(vpzSide0),
                st_DataOrNull(vpzSide0), Count(vpzSide1), st_DataOrNull(vpzSide1), Count(vpzTermStart),
                st_DataOrNull(vpzTermStart), Count(vpzTermEnd), st_DataOrNull(vpzTermEnd)) != 0) {
            if (ax_DeleteSEdge(1, 1, 1, 0, &pzNew) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_DeleteSEdge", __FILE__, __LINE__);
            AX_RAISE("ax_UpdateSEdgeBrepByFaceWithTrimmingUvc");
        }
        *ppzSEdgeNew = pzNew;
        return AX_SBREP_RC_OK;
    });
}

// Rebuilds the SLoop with one STEdge of the new SEdge in place of the run
// from the first to the last SEdge; the SEdges of the STEdges absorbed in
// between are added to *pvAbsorbed. The new STEdges are made before the old
// ones go, so a failure leaves the SLoop as it was.
int st_ReplaceSEdgesInSLoop(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzSEdgeOrgStart, AX_ELEMENT* pzSEdgeOrgLast,
                            AX_ELEMENT* pzSEdgeNew, int eDir, std::vector<AX_ELEMENT*>* pvAbsorbed)
{
    static const char* const acName = "st_ReplaceSEdgesInSLoop";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzSLoop);
        KXU_CHECK(0 != pzSEdgeOrgStart);
        KXU_CHECK(0 != pzSEdgeOrgLast);
        KXU_CHECK(0 != pzSEdgeNew);
        KXU_CHECK(ax_IsSbrepDirection(eDir));
        // Taken before anything is added, because later the SLoop holds old and new STEdges side
        // by side and this list tells which ones are to go.
        const std::vector<AX_ELEMENT*> vpzSTEdge = st_STEdgesOf(pzSLoop);
        const int n = static_cast<int>(vpzSTEdge.size());
        std::vector<AX_ELEMENT*> vpzSEdge;
        std::vector<int> veDir;
        int s = -1;
        int l = -1;
        for (int i = 0; i < n; ++i) {
            int eSTDir = 0;
            AX_SBREP_CALL("ax_GetSTEdgeDirection", ax_GetSTEdgeDirection(vpzSTEdge[static_cast<size_t>(i)], &eSTDir));
            veDir.push_back(eSTDir);
            vpzSEdge.push_back(st_SEdgeOf(vpzSTEdge[static_cast<size_t>(i)]));
            if (vpzSEdge.back() == pzSEdgeOrgStart)
                s = i;
            if (vpzSEdge.back() == pzSEdgeOrgLast)
                l = i;
        }
        // Both SEdges must be in the loop. Raising here comes before the first change to the
        // SLoop.
        if (s < 0 || l < 0)
            AX_RAISE("cannot find target s-edge in s-loop");
        std::vector<STEdgeUvcInfo> vzImage;
        // Records an STEdge that stays, with its SEdge, direction and uv-curves, so that an equal
        // one can be added after the merged one in the right order.
        auto Keep = [&](int i) {
            STEdgeUvcInfo z;
            z.pzSEdge = vpzSEdge[static_cast<size_t>(i)];
            z.eDir = veDir[static_cast<size_t>(i)];
            AX_SBREP_CALL("st_StoreSTEdgeUvcInfo", st_StoreSTEdgeUvcInfo(vpzSTEdge[static_cast<size_t>(i)], &z));
            vzImage.push_back(z);
        };
        STEdgeUvcInfo zMerged;
        zMerged.pzSEdge = pzSEdgeNew;
        zMerged.eDir = eDir;
        // Adds the uv-curves of an old STEdge to the merged one. The SEdges of STEdges lying
        // between the two parts are noted for the caller, which decides about deleting them after
        // all SLoops are done.
        auto Absorb = [&](int i) {
            AX_SBREP_CALL("st_StoreSTEdgeUvcInfo", st_StoreSTEdgeUvcInfo(vpzSTEdge[static_cast<size_t>(i)], &zMerged));
            AX_ELEMENT* pzSEdge = vpzSEdge[static_cast<size_t>(i)];
            if (pzSEdge != pzSEdgeOrgStart && pzSEdge != pzSEdgeOrgLast && pzSEdge != nullptr)
                pvAbsorbed->push_back(pzSEdge);
        };
        // The run lies in one piece. For [front, D, right, Z] with s = 0 and l = 2, positions 0 to
        // 2 are absorbed and 3 is kept, giving [merged, Z].
        if (s <= l) {
            for (int i = 0; i < s; ++i)
                Keep(i);
            for (int i = s; i <= l; ++i)
                Absorb(i);
            vzImage.push_back(zMerged);
            for (int i = l + 1; i < n; ++i)
                Keep(i);
        } else {
            // The run crosses the end of the list. For [right, X, Y, front] with s = 3 and l = 0,
            // positions 1 and 2 are kept, then 3 and 0 are absorbed in that order, giving [X, Y,
            // merged]. The list now starts elsewhere, but the cyclic order of the loop is the
            // same.
            for (int i = l + 1; i < s; ++i)
                Keep(i);
            for (int i = s; i < n; ++i)
                Absorb(i);
            for (int i = 0; i <= l; ++i)
                Absorb(i);
            vzImage.push_back(zMerged);
        }
        std::vector<AX_ELEMENT*> vpzNew;
        try {
            for (const STEdgeUvcInfo& z : vzImage) {
                AX_ELEMENT* pzSTEdge = nullptr;
                AX_SBREP_CALL("ax_AddSLoopSEdge", ax_AddSLoopSEdge(pzSLoop, z.pzSEdge, z.eDir, &pzSTEdge));
                vpzNew.push_back(pzSTEdge);
                if (!z.vpzUvc.empty()) {
                    // A failure to set the uv-curves does not stop the rebuild: the code is handed
                    // to ax_ErrorClear and the STEdge stays in the loop.
                    const int iRc = ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, static_cast<int>(z.vpzUvc.size()),
                                                                      z.vpzUvc.data(), z.veUvcDir.data());
                    if (iRc != 0)
                        ax_ErrorClear(acName, iRc, "ax_SetSTEdgeAllUVCrvWithDirection", __FILE__, __LINE__);
                }
            }
        } catch (...) {
            // Takes back the STEdges added so far; the old ones have not been touched yet. A
            // failed deletion is cleared so that the first error is the one passed on.
            for (AX_ELEMENT* pzSTEdge : vpzNew)
                if (ax_DeleteSTEdge(1, 1, 1, 1, &pzSTEdge) != 0)
                    ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_DeleteSTEdge", __FILE__, __LINE__);
            throw;
        }
        // From here on the pointers in vpzSTEdge are dead, and the SLoop is left with the new
        // STEdges in the order of vzImage.
        for (AX_ELEMENT* pzSTEdge : vpzSTEdge)
            AX_SBREP_CALL("ax_DeleteSTEdge", ax_DeleteSTEdge(1, 1, 1, 1, &pzSTEdge));
        return AX_SBREP_RC_OK;
    });
}

// The SEdge's direction along the chain through the middle SVertex and its
// far SVertex. bStartPart: the SEdge is the chain's start part, which runs
// along the chain when it ends at the middle.
void st_ChainEnd(AX_ELEMENT* pzSEdge, AX_ELEMENT* pzMid, bool bStartPart, int* peDir, AX_ELEMENT** ppzFar)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(pzSEdge, &pzStart, &pzEnd));
    // The end is tested first, so an SEdge that starts and ends at the middle yields the middle as
    // its own far SVertex. For the start part, ending here means along; for the last part it means
    // against, since that part should leave the middle.
    if (pzEnd == pzMid) {
        *peDir = bStartPart ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST;
        *ppzFar = pzStart;
    } else if (pzStart == pzMid) {
        *peDir = bStartPart ? AX_SBREP_DIR_AGAINST : AX_SBREP_DIR_ALONG;
        *ppzFar = pzEnd;
    } else {
        AX_RAISE("invalid connection");
    }
}

// The positions of the first STEdges of SEdge0 (c) and SEdge1 (b); false
// when the SLoop does not hold both.
bool st_FindPair(const std::vector<AX_ELEMENT*>& vpzSTEdge, AX_ELEMENT* pzSEdge0, AX_ELEMENT* pzSEdge1, int* pc,
                 int* pb)
{
    *pc = -1;
    *pb = -1;
    // Stops as soon as both are found, so later STEdges of the same SEdges do not move the
    // positions.
    for (int i = 0; i < static_cast<int>(vpzSTEdge.size()) && (*pc < 0 || *pb < 0); ++i) {
        AX_ELEMENT* pzSEdge = st_SEdgeOf(vpzSTEdge[static_cast<size_t>(i)]);
        if (pzSEdge == pzSEdge0 && *pc < 0)
            *pc = i;
        else if (pzSEdge == pzSEdge1 && *pb < 0)
            *pb = i;
    }
    return *pc >= 0 && *pb >= 0;
}

} // namespace

// A refusal is not an error: each failed condition returns 0 with *pbMergeable still 0. The cheap
// tests on type and count come first, the angle measurement last.
int ax_CheckMergeableFilletSEdgesAroundSVertex(AX_ELEMENT* pzSVertex, double dAngleTol, AX_ELEMENT* apzSEdge[2],
                                               int* pbMergeable)
{
    return AX_SBREP_GUARD("ax_CheckMergeableFilletSEdgesAroundSVertex", [&] {
        KXU_CHECK(0 != pzSVertex);
        KXU_CHECK(0 != pbMergeable);
        *pbMergeable = 0;
        int eGeomType = AX_SGEOM_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(pzSVertex, &eGeomType));
        if (eGeomType != AX_SGEOM_TYPE_EDGE)
            return AX_SBREP_RC_OK;
        st_SbrepBlock<AX_ELEMENT*> zSEdge;
        AX_SBREP_CALL("ax_GetSVertexAllSEdge", ax_GetSVertexAllSEdge(pzSVertex, zSEdge.Count(), zSEdge.Out()));
        if (zSEdge.Size() != 2)
            return AX_SBREP_RC_OK;
        for (int i = 0; i < 2; ++i) {
            int eType = AX_SEDGE_TYPE_NONE;
            AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(zSEdge[i], &eType));
            if (eType != AX_SEDGE_TYPE_FILLET)
                return AX_SBREP_RC_OK;
        }
        // Equal counts plus a search of one list in the other make the order of the SLoops
        // irrelevant. The count is needed too: [A] searched in [A, B] would succeed although the
        // second SEdge has an SLoop of its own.
        const std::vector<AX_ELEMENT*> vSLoop0 = st_SLoopsOf(zSEdge[0]);
        const std::vector<AX_ELEMENT*> vSLoop1 = st_SLoopsOf(zSEdge[1]);
        if (vSLoop0.size() != vSLoop1.size())
            return AX_SBREP_RC_OK;
        for (AX_ELEMENT* pzSLoop : vSLoop0)
            if (std::find(vSLoop1.begin(), vSLoop1.end(), pzSLoop) == vSLoop1.end())
                return AX_SBREP_RC_OK;
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetSVertexAllEdge",
                      ax_GetSVertexAllEdge(pzSVertex, zEdge.Count(), zEdge.Out(), nullptr, nullptr, nullptr));
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        // One edge that is too sharp settles the matter. The comparison is strict, so an angle
        // equal to the tolerance still passes: 90 degrees, about 1.571, fails against 20 degrees
        // (0.349) but passes against 95 (1.658). Edges that cannot be measured do not count
        // against the merge.
        for (int i = 0; i < zEdge.Size(); ++i) {
            double dAngle = 0.0;
            const int iRc = ax_CheckAngleBetweenSurfaces2(adTol, dAngleTol, zEdge[i], nullptr, nullptr, nullptr,
                                                          &dAngle, nullptr, nullptr);
            if (iRc < 0)
                continue; // cannot be measured, e.g. not manifold
            if (iRc > 0)
                AX_RAISE("ax_CheckAngleBetweenSurfaces2");
            if (dAngle > dAngleTol * ST_DEGREE)
                return AX_SBREP_RC_OK;
        }
        *pbMergeable = 1;
        // The pair is written only on a positive answer; otherwise the caller's array keeps what
        // it held.
        if (apzSEdge != nullptr) {
            apzSEdge[0] = zSEdge[0];
            apzSEdge[1] = zSEdge[1];
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_MergeMergeableTwoFilletSEdges(AX_ELEMENT* pzSEdge0, AX_ELEMENT* pzSEdge1, AX_ELEMENT* pzSVertexMid,
                                     AX_ELEMENT** ppzMerged)
{
    static const char* const acName = "ax_MergeMergeableTwoFilletSEdges";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzSEdge0);
        KXU_CHECK(0 != pzSEdge1);
        KXU_CHECK(0 != pzSVertexMid);
        KXU_CHECK(pzSEdge0 != pzSEdge1);
        AX_ELEMENT* apzBody[2] = {};
        AX_SBREP_CALL("ax_GetSEdgeBody", ax_GetSEdgeBody(pzSEdge0, &apzBody[0]));
        AX_SBREP_CALL("ax_GetSEdgeBody", ax_GetSEdgeBody(pzSEdge1, &apzBody[1]));
        KXU_CHECK(0 != apzBody[0] && 0 != apzBody[1]);
        // Returns 0 without writing *ppzMerged, as the ring case below does. A caller that must
        // tell a merge from a case with nothing to do can set the pointer to null beforehand.
        if (apzBody[0] != apzBody[1])
            return AX_SBREP_RC_OK;
        int eDir0 = 0;
        int eDir1 = 0;
        AX_ELEMENT* pzFar0 = nullptr;
        AX_ELEMENT* pzFar1 = nullptr;
        // The two calls differ in the flag: SEdge0 runs along the chain if it ends at the middle,
        // SEdge1 if it starts there. The merged SEdge therefore leads from pzFar0 to pzFar1
        // whatever the directions of the parts.
        st_ChainEnd(pzSEdge0, pzSVertexMid, true, &eDir0, &pzFar0);
        st_ChainEnd(pzSEdge1, pzSVertexMid, false, &eDir1, &pzFar1);
        if (pzFar0 == pzFar1)
            return AX_SBREP_RC_OK; // a ring, or no far ends
        // Every SLoop must hold both before anything changes.
        std::vector<AX_ELEMENT*> vpzSLoop;
        // Each SLoop is listed once, because a rebuild replaces both parts and a second one would
        // no longer find them in the loop.
        for (AX_ELEMENT* pzSLoop : st_SLoopsOf(pzSEdge0))
            if (pzSLoop != nullptr && std::find(vpzSLoop.begin(), vpzSLoop.end(), pzSLoop) == vpzSLoop.end())
                vpzSLoop.push_back(pzSLoop);
        // An SLoop of SEdge1 alone would lose its STEdge with SEdge1.
        for (AX_ELEMENT* pzSLoop : st_SLoopsOf(pzSEdge1))
            if (std::find(vpzSLoop.begin(), vpzSLoop.end(), pzSLoop) == vpzSLoop.end())
                return AX_SBREP_RC_NOT_FOUND;
        // Parallel to vpzSLoop: the direction in which each loop passes the merged SEdge. It is
        // worked out for all SLoops before the first is changed, so that a missing pair can still
        // be reported with the model untouched.
        std::vector<int> veDir;
        for (AX_ELEMENT* pzSLoop : vpzSLoop) {
            const std::vector<AX_ELEMENT*> vpzSTEdge = st_STEdgesOf(pzSLoop);
            int c = -1;
            int b = -1;
            if (!st_FindPair(vpzSTEdge, pzSEdge0, pzSEdge1, &c, &b))
                return AX_SBREP_RC_NOT_FOUND;
            const int n = static_cast<int>(vpzSTEdge.size());
            // With n = 4, c = 0 and b = 2 the loop meets SEdge0 first and d stays along. With c =
            // 3 and b = 0 the comparison gives against, but both remainders by 3 are 0, so d is
            // flipped to along. The flip relies on the two direction constants being negatives of
            // each other, and n > 1 keeps the divisor from being zero.
            int d = c < b ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST;
            // At the first and the last position the two meet across the
            // end of the loop.
            if (n > 1 && c % (n - 1) + b % (n - 1) == 0)
                d = -d;
            veDir.push_back(d);
        }
        AX_ELEMENT* pzMerged = nullptr;
        AX_SBREP_CALL("st_CreateMergedFilletSEdge",
                      st_CreateMergedFilletSEdge(apzBody[0], pzSEdge0, eDir0, pzSEdge1, eDir1, &pzMerged));
        // A missing far SVertex is allowed and leaves that end of the merged SEdge open. No SLoop
        // uses the merged SEdge yet, so on failure deleting it is enough to undo the work.
        try {
            if (pzFar0 != nullptr)
                AX_SBREP_CALL("ax_SetSEdgeStartSVertex", ax_SetSEdgeStartSVertex(pzMerged, pzFar0));
            if (pzFar1 != nullptr)
                AX_SBREP_CALL("ax_SetSEdgeEndSVertex", ax_SetSEdgeEndSVertex(pzMerged, pzFar1));
        } catch (...) {
            if (ax_DeleteSEdge(1, 1, 1, 0, &pzMerged) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_DeleteSEdge", __FILE__, __LINE__);
            throw;
        }
        std::vector<AX_ELEMENT*> vpzAbsorbed;
        for (size_t i = 0; i < vpzSLoop.size(); ++i) {
            // A loop that passes the chain backwards meets SEdge1 first, so the first and last
            // SEdge of the run are swapped to match the direction.
            const bool bAlong = veDir[i] == AX_SBREP_DIR_ALONG;
            AX_SBREP_CALL("st_ReplaceSEdgesInSLoop",
                          st_ReplaceSEdgesInSLoop(vpzSLoop[i], bAlong ? pzSEdge0 : pzSEdge1,
                                                  bAlong ? pzSEdge1 : pzSEdge0, pzMerged, veDir[i], &vpzAbsorbed));
        }
        // Must follow the loop above, which removes the STEdges that still lay on the two parts.
        AX_SBREP_CALL("ax_DeleteSEdge", ax_DeleteSEdge(0, 0, 0, 0, &pzSEdge0));
        AX_SBREP_CALL("ax_DeleteSEdge", ax_DeleteSEdge(0, 0, 0, 0, &pzSEdge1));
        // An absorbed SEdge left without STEdge (a degenerate one at the
        // middle SVertex) goes, and with the last of them the middle SVertex.
        const st_ElementIdSet setAbsorbed(vpzAbsorbed.begin(), vpzAbsorbed.end());
        // The set holds each SEdge once, although one may have been absorbed in several SLoops; a
        // second deletion would work on a dead pointer. An SEdge that still has an STEdge
        // elsewhere is kept.
        for (AX_ELEMENT* pzSEdge : setAbsorbed) {
            st_SbrepBlock<AX_ELEMENT*> zSTEdge;
            AX_SBREP_CALL("ax_GetSEdgeAllSTEdge", ax_GetSEdgeAllSTEdge(pzSEdge, zSTEdge.Count(), zSTEdge.Out()));
            AX_ELEMENT* pzUnused = pzSEdge;
            if (zSTEdge.Size() == 0)
                AX_SBREP_CALL("ax_DeleteSEdge", ax_DeleteSEdge(0, 0, 0, 0, &pzUnused));
        }
        if (ppzMerged != nullptr)
            *ppzMerged = pzMerged;
        return AX_SBREP_RC_OK;
    });
}
