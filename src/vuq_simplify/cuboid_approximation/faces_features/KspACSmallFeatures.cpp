/*
 * Rewrites the plane positions stored on the S-faces of a body, in two passes that share nothing
 * but that stored data. The first takes a small-feature S-face, finds the S-face that bounds the
 * feature on the other side, moves the connected S-faces on the same axis there and keeps the
 * S-face itself at a distance. The second slides the movable S-faces that lie across the edges of
 * such S-faces, once per neighbour. Positions are read from the model again for each step, so a
 * later S-face sees what an earlier one wrote.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSmallFeatures.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_GetSFaceAnotherSideOfSmallFeature.h"
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSFace2BeAligned2Neighbor.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <vector>

namespace {

// A copy of one S-face's plane record: changes reach the model only through st_WritePlaneData.
// adBox holds the three low coordinates first and then the three high ones, so the range on axis a
// runs from adBox[a] to adBox[a + 3].
struct StPlaneData {
    double adPoint[3] = {0, 0, 0};
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    int eAxis = 0;
    int iSign = 1;
    double Position() const { return adPoint[eAxis]; }
};

StPlaneData st_ReadPlaneData(AX_ELEMENT* pzSFace)
{
    StPlaneData z;
    if (st_GetSFacePlaneData(pzSFace, z.adPoint, z.adBox, &z.eAxis, &z.iSign) != 0)
        AX_RAISE("GetSFacePlaneData");
    // The axis goes on to index adPoint and adBox, so a value outside 0 to 2 is refused here for
    // all readers.
    if (z.eAxis < 0 || z.eAxis > 2)
        AX_RAISE("GetSFacePlaneData");
    return z;
}

void st_WritePlaneData(AX_ELEMENT* pzSFace, const StPlaneData& z)
{
    if (st_SetSFacePlaneData(pzSFace, z.adPoint, z.adBox, z.eAxis, z.iSign) != 0)
        AX_RAISE("SetSFacePlaneData");
}

} // namespace

int st_AdjustLocationOfSFaceAroundSmallFeature(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_AdjustLocationOfSFaceAroundSmallFeature";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzOpt != nullptr);
        // Tested before the plane data are read, so an S-face of no small feature gives 0 even
        // when no plane data are stored on it.
        if (!IsSFace4SmallFeature(pzSFace))
            return 0;
        StPlaneData zOwn = st_ReadPlaneData(pzSFace);
        const int eAxis = zOwn.eAxis;

        int nConnected = 0;
        AX_ELEMENT** apzConnected = nullptr;
        const int iConnected = ax_GetSFaceAllConnectedSFaces(pzSFace, &nConnected, &apzConnected);
        const std::vector<AX_ELEMENT*> vConnected = qfarr::TakeElements(nConnected, apzConnected);
        if (iConnected != 0)
            AX_RAISE("ax_GetSFaceAllConnectedSFaces");
        ST_ELEMENT_ID_SET setGroup(vConnected.begin(), vConnected.end());
        setGroup.insert(pzSFace);

        std::vector<AX_ELEMENT*> vSameAxis;
        AX_ELEMENT* pzOther = nullptr;
        for (AX_ELEMENT* pzConnected : vConnected) {
            if (st_ReadPlaneData(pzConnected).eAxis != eAxis)
                continue;
            // Collected before the search, so an S-face whose own search fails or finds nothing
            // still moves once another one has named the other side.
            vSameAxis.push_back(pzConnected);
            AX_ELEMENT* pzFound = nullptr;
            if (st_GetSFaceAnotherSideOfSmallFeature(pzSFace, setGroup, eAxis, pzConnected, &pzFound) != 0) {
                KxuErrorLog::ErrorPush(acName, 0, "st_GetSFaceAnotherSideOfSmallFeature", __FILE__, __LINE__);
                continue;
            }
            if (pzFound == nullptr)
                continue;
            // All finds must agree on one S-face. Nothing has been written up to here, so the
            // returns of -1 and -2 leave the plane data as they were.
            if (pzOther == nullptr)
                pzOther = pzFound;
            else if (pzFound != pzOther)
                return -1;
        }
        if (pzOther == nullptr)
            return -2;

        const double dOther = st_ReadPlaneData(pzOther).Position();
        for (AX_ELEMENT* pzSame : vSameAxis) {
            StPlaneData z = st_ReadPlaneData(pzSame);
            z.adPoint[z.eAxis] = dOther;
            st_WritePlaneData(pzSame, z);
        }
        // The feature keeps a width of its own: an S-face that came closer
        // than the minimum step to the other side stands off by twice it.
        const double dOwn = zOwn.Position();
        // With m_dParamB = 0.1 and the other side at 5.0, an S-face at 4.95 goes to 4.8 and one at
        // 5.04 to 5.2, while one at 4.85 is 0.15 away and stays. At exactly 5.0 it goes up to 5.2,
        // because the comparison is strict.
        if (std::fabs(dOwn - dOther) < pzOpt->m_dParamB) {
            zOwn.adPoint[eAxis] = dOwn < dOther ? dOther - 2.0 * pzOpt->m_dParamB : dOther + 2.0 * pzOpt->m_dParamB;
            st_WritePlaneData(pzSFace, zOwn);
        }
        return 0;
    });
}

int st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody(AX_ELEMENT* pzBody, AX_ELEMENT*,
                                                        const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nSFace = 0;
        AX_ELEMENT** apzSFace = nullptr;
        const int iSFace = ax_GetBodyAllSFace(pzBody, &nSFace, &apzSFace);
        const std::vector<AX_ELEMENT*> vSFace = qfarr::TakeElements(nSFace, apzSFace);
        if (iSFace != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        // The -1 and -2 results are logged like failures, and none of them stops the loop.
        for (AX_ELEMENT* pzSFace : vSFace)
            if (st_AdjustLocationOfSFaceAroundSmallFeature(pzSFace, pzOpt) != 0)
                KxuErrorLog::ErrorPush(acName, 0, "st_AdjustLocationOfSFaceAroundSmallFeature", __FILE__, __LINE__);
        return 0;
    });
}

int st_AlignAllMovableSFaceAroundSmallFeature(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                              ST_ELEMENT_ID_SET& setHandled)
{
    return KXU_GUARD_RC("st_AlignAllMovableSFaceAroundSmallFeature", 99, [&] {
        KXU_CHECK(pzOpt != nullptr);
        int nSLoop = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        const int iSLoop = ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop);
        const std::vector<AX_ELEMENT*> vSLoop = qfarr::TakeElements(nSLoop, apzSLoop);
        if (iSLoop != 0)
            AX_RAISE("ax_GetSFaceAllSLoop");
        // Read before the loops, so that missing plane data raise while setHandled is still
        // unchanged.
        const StPlaneData zOwn = st_ReadPlaneData(pzSFace);
        const bool bSmall = IsSFace4SmallFeature(pzSFace);

        for (AX_ELEMENT* pzSLoop : vSLoop) {
            int nSTEdge = 0;
            AX_ELEMENT** apzSTEdge = nullptr;
            const int iSTEdge = ax_GetSLoopAllSTEdge(pzSLoop, &nSTEdge, &apzSTEdge);
            const std::vector<AX_ELEMENT*> vSTEdge = qfarr::TakeElements(nSTEdge, apzSTEdge);
            if (iSTEdge != 0)
                AX_RAISE("ax_GetSLoopAllSTEdge");
            for (AX_ELEMENT* pzSTEdge : vSTEdge) {
                AX_ELEMENT *pzPartner = nullptr, *pzNeighbor = nullptr;
                if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbor) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                if (pzNeighbor == nullptr || !st_IsSFaceOfMovableSEdge(pzNeighbor) ||
                    setHandled.count(pzNeighbor) != 0)
                    continue;
                // Entered before its plane data are read: a neighbour that raises afterwards
                // counts as handled, and one met again over a second edge is not slid twice.
                setHandled.insert(pzNeighbor);
                StPlaneData z = st_ReadPlaneData(pzNeighbor);
                const int a = z.eAxis;
                // x refers into z, so the assignments below change the record that is stored at
                // the end.
                double& x = z.adPoint[a];
                double dAligned = 0.0;
                if (bSmall && a == zOwn.eAxis && st_IsSFace2BeAligned2Neighbor(pzNeighbor, pzSFace, &dAligned)) {
                    x = dAligned;
                } else {
                    // Toward the end of its box that lies farther from the
                    // S-face's box, never back inside from beyond it.
                    const double d = std::fabs(zOwn.adBox[a] - z.adBox[a]);
                    const double c = std::fabs(z.adBox[a + 3] - zOwn.adBox[a + 3]);
                    if (d > c) {
                        if (x > z.adBox[a])
                            x = z.adBox[a];
                    } else if (x < z.adBox[a + 3]) {
                        x = z.adBox[a + 3];
                    }
                }
                st_WritePlaneData(pzNeighbor, z);
            }
        }
        return 0;
    });
}

int st_AlignLocationOfMovableSEdgeAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_AlignLocationOfMovableSEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nSFace = 0;
        AX_ELEMENT** apzSFace = nullptr;
        const int iSFace = ax_GetBodyAllSFace(pzBody, &nSFace, &apzSFace);
        const std::vector<AX_ELEMENT*> vSFace = qfarr::TakeElements(nSFace, apzSFace);
        if (iSFace != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        // One set serves the whole body: a neighbour shared by two features is slid for the first
        // in body order and left alone for the second. A fresh set per S-face would let the later
        // one move it again.
        ST_ELEMENT_ID_SET setHandled;
        for (AX_ELEMENT* pzSFace : vSFace) {
            if (!IsSFace4SmallFeature(pzSFace))
                continue;
            // A failure ends the work on this S-face only; neighbours it had already slid keep
            // their new positions.
            if (st_AlignAllMovableSFaceAroundSmallFeature(pzSFace, pzOpt, setHandled) != 0)
                KxuErrorLog::ErrorPush(acName, 0, "st_AlignAllMovableSFaceAroundSmallFeature", __FILE__, __LINE__);
        }
        return 0;
    });
}
