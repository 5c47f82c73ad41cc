/*
 * Collects B-rep elements into sets by testing convexity around S-loops, then turns the sets into
 * temporary groups. The body run makes one pass over the S-faces to fill the movable set and a
 * second one that reads the finished set to find connecting S-faces, so the two passes cannot be
 * swapped or merged. Small-feature S-faces come last, and the plane data around them is cleared as
 * they are gathered. The entry points run inside a guard that turns a raised error into 99. A
 * failure on one S-face is only a warning to the body run, while a failure to build or mark a
 * group ends it.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACMovableSEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSEdgePrepared4MovableSEdge.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSFace4SmallFeature.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSliverFaceWithDifferentConvexityAtSides.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSliverSideFace4SmallFeature.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

// The two definite convexity types and the value for neither. The undetermined value also serves
// as the start value, meaning that no type has been seen yet.
enum : int { ST_CONVEXITY_UNDETERMINED = -1, ST_CONVEXITY_1 = 1, ST_CONVEXITY_2 = 2 };

// Owns an element array filled by an ax_ getter and frees it when the scope ends, also when a
// raise leaves it early. Copying is deleted because two owners would free the same array twice.
struct StArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StArray() = default;
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    AX_ELEMENT** begin() const { return apz; }
    // A null array or a count of zero or less gives an empty range, so callers can loop without
    // testing first.
    AX_ELEMENT** end() const { return apz + (apz != nullptr && n > 0 ? n : 0); }
};

void st_SFaceFaces(AX_ELEMENT* pzSFace, StArray& z)
{
    if (ax_GetSFaceAllFace(pzSFace, &z.n, &z.apz, nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
}

void st_SLoops(AX_ELEMENT* pzSFace, StArray& z)
{
    if (ax_GetSFaceAllSLoop(pzSFace, &z.n, &z.apz) != 0)
        AX_RAISE("ax_GetSFaceAllSLoop");
}

void st_STEdges(AX_ELEMENT* pzSLoop, StArray& z)
{
    if (ax_GetSLoopAllSTEdge(pzSLoop, &z.n, &z.apz) != 0)
        AX_RAISE("ax_GetSLoopAllSTEdge");
}

// The S-face on the other side of the ST-edge. Null is passed on rather than raised, so callers
// must test for it; the partner ST-edge is dropped.
AX_ELEMENT* st_NeighbourSFace(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT *pzPartner = nullptr, *pzSFace = nullptr;
    if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzSFace) != 0)
        AX_RAISE("ax_GetSTEdgeNeighborSFace");
    return pzSFace;
}

AX_ELEMENT* st_SEdgeOf(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSEdge = nullptr;
    // A missing S-edge counts as an error, which lets callers use the result without a null test.
    if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
        AX_RAISE("ax_GetSTEdgeSEdge");
    return pzSEdge;
}

int st_ConvexityOf(AX_ELEMENT* pzSEdge)
{
    // Starts as undetermined, so a getter that succeeds without writing a type cannot leave a
    // random value.
    int eType = ST_CONVEXITY_UNDETERMINED;
    if (ax_GetSEdgeConvexityType(pzSEdge, &eType) != 0)
        AX_RAISE("ax_GetSEdgeConvexityType");
    return eType;
}

// The face and every edge of it.
void st_InsertFaceWithEdges(AX_ELEMENT* pzFace, ST_ELEMENT_ID_SET& set)
{
    StArray zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.apz) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    set.insert(pzFace);
    set.insert(zEdge.begin(), zEdge.end());
}

} // namespace

// Judges each S-loop by its kept ST-edges but inserts the elements of the whole loop. Elements
// inserted before an error stay in the set, because it is filled in place.
int st_CheckMovableSLoop4SFace(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                               ST_ELEMENT_ID_SET& setMovable)
{
    return KXU_GUARD_RC("st_CheckMovableSLoop4SFace", 99, [&] {
        AX_CHECK(pzSFace != nullptr && pzOpt != nullptr);
        bool bAdded = false;
        StArray zSLoop;
        st_SLoops(pzSFace, zSLoop);
        for (AX_ELEMENT* pzSLoop : zSLoop) {
            StArray zSTEdge;
            st_STEdges(pzSLoop, zSTEdge);
            bool bUniform = true;
            int eConvexity = ST_CONVEXITY_UNDETERMINED;
            std::vector<AX_ELEMENT*> vKept;
            for (AX_ELEMENT* pzSTEdge : zSTEdge) {
                AX_ELEMENT* const pzNeighbour = st_NeighbourSFace(pzSTEdge);
                // Edges without a neighbour, or next to a wall face group, have no say in the
                // convexity of the loop.
                if (pzNeighbour == nullptr || IsSFaceOfWallFaceGroup(pzNeighbour))
                    continue;
                vKept.push_back(pzSTEdge);
                const int eType = st_ConvexityOf(st_SEdgeOf(pzSTEdge));
                // The first definite type becomes the reference and later ones must equal it. Kept
                // types 1, 1 pass with reference 1; in 1, 1, 2 the third differs and the loop is
                // dropped. One undetermined edge is enough to drop it as well.
                if (eType == ST_CONVEXITY_UNDETERMINED)
                    bUniform = false;
                else if (eConvexity == ST_CONVEXITY_UNDETERMINED)
                    eConvexity = eType;
                else if (eType != eConvexity)
                    bUniform = false;
            }
            // A loop with no kept edge is still uniform here, but its reference is undetermined,
            // so the second test drops it.
            if (!bUniform || (eConvexity != ST_CONVEXITY_1 && eConvexity != ST_CONVEXITY_2))
                continue;
            // Runs over the full list and not vKept: once the loop qualifies, the edges skipped in
            // the vote belong to it too.
            for (AX_ELEMENT* pzSTEdge : zSTEdge)
                if (st_AddBrepElementRelated2SEdge2Group(st_SEdgeOf(pzSTEdge), setMovable) != 0)
                    AX_RAISE("st_AddBrepElementRelated2SEdge2Group");
            bAdded = true;
            // Needs vKept, whose neighbours are known to be non-null, since the faces of the
            // neighbour are fetched below. A neighbour that passes the sliver test is added with
            // its faces and their edges.
            for (AX_ELEMENT* pzSTEdge : vKept) {
                if (!st_IsSliverSideFace4SmallFeature(pzOpt->m_dTolDeviation, pzSTEdge, pzSFace, eConvexity))
                    continue;
                StArray zFace;
                st_SFaceFaces(st_NeighbourSFace(pzSTEdge), zFace);
                for (AX_ELEMENT* pzFace : zFace)
                    st_InsertFaceWithEdges(pzFace, setMovable);
            }
        }
        // Fallback for an S-face on which no loop qualified. A sliver width of zero or less
        // switches it off.
        if (!bAdded && pzOpt->m_dSliverFaceWidth > 0.0) {
            StArray zFace;
            st_SFaceFaces(pzSFace, zFace);
            for (AX_ELEMENT* pzFace : zFace)
                if (st_IsSliverFaceWithDifferentConvexityAtSides(pzOpt->m_dSliverFaceWidth, pzFace))
                    st_InsertFaceWithEdges(pzFace, setMovable);
        }
        return 0;
    });
}

// A chain of rejections, cheap tests first; an S-face that fails one returns 0 and leaves
// setResult as it was. setMovable must already hold the results for the whole body, since both the
// early exit and the edge test read it.
int st_CheckSFaceConnectingMovableSLoop(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                        const ST_ELEMENT_ID_SET& setMovable, ST_ELEMENT_ID_SET& setResult)
{
    return KXU_GUARD_RC("st_CheckSFaceConnectingMovableSLoop", 99, [&] {
        AX_CHECK(pzSFace != nullptr && pzOpt != nullptr);
        if (IsSFaceOfWallFaceGroup(pzSFace) || IsSFace4SmallFeature(pzSFace))
            return 0;
        StArray zFace;
        st_SFaceFaces(pzSFace, zFace);
        // One face already in the movable set is enough to leave the S-face out, as it needs no
        // connecting role.
        for (AX_ELEMENT* pzFace : zFace)
            if (setMovable.count(pzFace) != 0)
                return 0;
        StArray zSLoop;
        st_SLoops(pzSFace, zSLoop);
        // Exactly one loop is required, which also makes the access to the first array entry below
        // valid.
        if (zSLoop.n != 1)
            return 0;
        StArray zSTEdge;
        st_STEdges(zSLoop.apz[0], zSTEdge);
        // A set, so a neighbour that shares several S-edges with this S-face counts once.
        ST_ELEMENT_ID_SET setNeighbour;
        int nConvexity1 = 0, nConvexity2 = 0;
        for (AX_ELEMENT* pzSTEdge : zSTEdge) {
            AX_ELEMENT* const pzSEdge = st_SEdgeOf(pzSTEdge);
            const int eType = st_ConvexityOf(pzSEdge);
            AX_ELEMENT* const pzNeighbour = st_NeighbourSFace(pzSTEdge);
            // Edges that fail this test add neither a neighbour nor a convexity, so the counts
            // below speak for the prepared edges alone.
            if (!st_IsSEdgePrepared4MovableSEdge(pzSEdge, setMovable))
                continue;
            setNeighbour.insert(pzNeighbour);
            if (eType == ST_CONVEXITY_1)
                ++nConvexity1;
            else if (eType == ST_CONVEXITY_2)
                ++nConvexity2;
        }
        // Asks for two distinct neighbours and for both convexity types, as on a step that bends
        // one way and then back. The size test also keeps k within the two-entry arrays below.
        if (setNeighbour.size() != 2 || nConvexity1 == 0 || nConvexity2 == 0)
            return 0;
        int aeAxis[2] = {-1, -1}, aiSign[2] = {0, 0};
        double adLength[2] = {0, 0};
        int k = 0;
        for (AX_ELEMENT* pzNeighbour : setNeighbour) {
            AX_CHECK(pzNeighbour != nullptr);
            double adPoint[3], adBox[6];
            if (st_GetSFacePlaneData(pzNeighbour, adPoint, adBox, &aeAxis[k], &aiSign[k]) != 0)
                AX_RAISE("GetSFacePlaneData");
            adLength[k] = st_CalcSFaceLoopLength(pzNeighbour);
            ++k;
        }
        // Both neighbours must face the same way: same axis and same sign.
        if (aeAxis[0] != aeAxis[1] || aiSign[0] != aiSign[1])
            return 0;
        // The larger neighbour must have at least ten times the loop length of the smaller one and
        // of this S-face. With neighbours of 500 and 40 and an S-face of 45, 500 reaches both 400
        // and 450 and the faces are added; with an S-face of 60 it falls short of 600.
        const double dLarge = std::max(adLength[0], adLength[1]), dSmall = std::min(adLength[0], adLength[1]);
        if (dLarge < 10.0 * dSmall || dLarge < 10.0 * st_CalcSFaceLoopLength(pzSFace))
            return 0;
        setResult.insert(zFace.begin(), zFace.end());
        return 0;
    });
}

int st_ClearPlaneDataOfRelatedFace(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_ClearPlaneDataOfRelatedFace", 99, [&] {
        AX_CHECK(pzSFace != nullptr);
        StArray zConnected;
        if (ax_GetSFaceAllConnectedSFaces(pzSFace, &zConnected.n, &zConnected.apz) != 0)
            AX_RAISE("ax_GetSFaceAllConnectedSFaces");
        // The S-face itself goes first, then its connected ones. The loop stops at the first
        // refusal, and what was cleared up to then stays cleared.
        std::vector<AX_ELEMENT*> vSFace = {pzSFace};
        vSFace.insert(vSFace.end(), zConnected.begin(), zConnected.end());
        // A refused clear would leave stale plane data behind, so it fails
        // the step rather than pass for done.
        for (AX_ELEMENT* pzOne : vSFace) {
            if (st_ClearSFacePlaneData(pzOne) != 0)
                AX_RAISE("st_ClearSFacePlaneData");
            StArray zFace;
            st_SFaceFaces(pzOne, zFace);
            for (AX_ELEMENT* pzFace : zFace)
                if (st_ClearFacePlaneData(pzFace) != 0)
                    AX_RAISE("st_ClearFacePlaneData");
        }
        return 0;
    });
}

// Both handles are left untouched when there is nothing to group, so the caller should set them to
// null beforehand.
int st_CheckMovableSEdgeAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                  AX_ELEMENT** ppzMovableSEdgeGroup, AX_ELEMENT** ppzSmallFeatureGroup)
{
    static const char* const acName = "st_CheckMovableSEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr && ppzMovableSEdgeGroup != nullptr &&
                 ppzSmallFeatureGroup != nullptr);
        StArray zSFace;
        if (ax_GetBodyAllSFace(pzBody, &zSFace.n, &zSFace.apz) != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        ST_ELEMENT_ID_SET setMovable, setConnecting;
        // An S-face that fails is logged and passed over, so the others still contribute.
        for (AX_ELEMENT* pzSFace : zSFace)
            if (const int iRc = st_CheckMovableSLoop4SFace(pzSFace, pzOpt, setMovable))
                ax_Warn(acName, iRc, "st_CheckMovableSLoop4SFace");
        // Results go to a separate set while setMovable stays fixed. Inserting them at once would
        // let one connecting S-face influence the next and make the outcome depend on the order of
        // the S-faces.
        for (AX_ELEMENT* pzSFace : zSFace)
            if (const int iRc = st_CheckSFaceConnectingMovableSLoop(pzSFace, pzOpt, setMovable, setConnecting))
                ax_Warn(acName, iRc, "st_CheckSFaceConnectingMovableSLoop");
        setMovable.insert(setConnecting.begin(), setConnecting.end());

        if (!setMovable.empty()) {
            // The group call takes a count and a pointer, so the set is copied into contiguous
            // storage first.
            const std::vector<AX_ELEMENT*> vElement(setMovable.begin(), setMovable.end());
            AX_ELEMENT* pzGroup = nullptr;
            if (ax_CreateTempElementGroup(static_cast<int>(vElement.size()), vElement.data(), &pzGroup) != 0 ||
                pzGroup == nullptr)
                AX_RAISE("ax_CreateTempElementGroup");
            *ppzMovableSEdgeGroup = pzGroup;
            if (MarkMovableSEdgeGroup(pzGroup) != 0)
                AX_RAISE("MarkMovableSEdgeGroup");
        }

        // Reached only if the movable group, where one was needed, was made and marked; otherwise
        // no plane data is cleared.
        std::vector<AX_ELEMENT*> vSmall;
        for (AX_ELEMENT* pzSFace : zSFace) {
            if (!st_IsSFace4SmallFeature(pzSFace))
                continue;
            StArray zFace;
            st_SFaceFaces(pzSFace, zFace);
            // A failed clear is only a warning here, and the faces still join the group.
            if (const int iRc = st_ClearPlaneDataOfRelatedFace(pzSFace))
                ax_Warn(acName, iRc, "st_ClearPlaneDataOfRelatedFace");
            vSmall.insert(vSmall.end(), zFace.begin(), zFace.end());
        }
        if (!vSmall.empty()) {
            AX_ELEMENT* pzGroup = nullptr;
            if (ax_CreateTempElementGroup(static_cast<int>(vSmall.size()), vSmall.data(), &pzGroup) != 0 ||
                pzGroup == nullptr)
                AX_RAISE("ax_CreateTempElementGroup");
            *ppzSmallFeatureGroup = pzGroup;
            if (MarkSmallFeatureSFaceGroup(pzGroup) != 0)
                AX_RAISE("MarkSmallFeatureSFaceGroup");
        }
        return 0;
    });
}
