/*
 * Sorts the loops of an S-face by what lies across their edges and adds up lengths to see whether
 * walls or movable S-edges dominate. A loop that does not end the test is open (no wall), mixed
 * (walls and movable) or wall-only, and the verdict after the last loop compares the longest loop
 * with the longest wall-only one. The wall and movable marks must be in place before the call,
 * since the neighbours are told apart by them.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSFace4SmallFeature.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_sbrep/ax_CalcSTEdgeLength.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

// Each SLoop is measured by the kind of S-face across its STEdges: none
// (free), a wall, or an S-face with a movable S-edge; any other neighbour
// ends the test at once.
bool st_IsSFace4SmallFeature(AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("st_IsSFace4SmallFeature", false, [&] {
        AX_CHECK(pzSFace != nullptr);
        if (IsSFaceOfWallFaceGroup(pzSFace) || st_IsSFaceOfMovableSEdge(pzSFace))
            return false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const std::vector<AX_ELEMENT*> vSLoop = kspac::ReadElements(
            "ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetSFaceAllSLoop(pzSFace, pn, pa); });
        AX_ELEMENT *pzLongest = nullptr, *pzLongestWall = nullptr;
        double dLongest = 0.0, dLongestWall = 0.0;
        int nOpen = 0, nMixed = 0;
        for (AX_ELEMENT* pzSLoop : vSLoop) {
            const std::vector<AX_ELEMENT*> vSTEdge = kspac::ReadElements(
                "ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetSLoopAllSTEdge(pzSLoop, pn, pa); });
            double dLoop = 0.0, dFree = 0.0, dWall = 0.0, dMovable = 0.0;
            int nFree = 0, nWall = 0, nMovable = 0;
            for (AX_ELEMENT* pzSTEdge : vSTEdge) {
                double dLength = 0.0;
                if (ax_CalcSTEdgeLength(adTol, pzSTEdge, &dLength) != 0)
                    AX_RAISE("ax_CalcSTEdgeLength");
                dLoop += dLength;
                AX_ELEMENT *pzPartner = nullptr, *pzAcross = nullptr;
                if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzAcross) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                if (pzAcross == nullptr) {
                    ++nFree;
                    dFree += dLength;
                } else if (IsSFaceOfWallFaceGroup(pzAcross)) {
                    ++nWall;
                    dWall += dLength;
                } else if (st_IsSFaceOfMovableSEdge(pzAcross)) {
                    ++nMovable;
                    dMovable += dLength;
                } else {
                    return false;
                }
            }
            // Up to a tenth of the loop may be free: 1 in a loop 10 long passes, 1.5 does not.
            if (nFree > 0 && dFree > 0.1 * dLoop)
                return false;
            if (nWall == 0) {
                ++nOpen;
            } else if (nMovable > 0) {
                // A mixed loop needs at least as much movable length as wall: walls of 4 against 6
                // pass, 6 against 4 do not. A second mixed loop fails too, whatever its lengths.
                if (dWall > dMovable || ++nMixed > 1)
                    return false;
            } else if (pzLongestWall == nullptr || dLoop > dLongestWall) {
                pzLongestWall = pzSLoop;
                dLongestWall = dLoop;
            }
            if (pzLongest == nullptr || dLoop > dLongest) {
                pzLongest = pzSLoop;
                dLongest = dLoop;
            }
        }
        // Both are null when there is no loop at all, so that gives false too. Otherwise equality
        // means that a wall-only loop is the longest one, such as an outer boundary of walls
        // around a smaller open loop.
        if (pzLongest == pzLongestWall)
            return false;
        return nOpen > 0 || nMixed == 1;
    });
}
