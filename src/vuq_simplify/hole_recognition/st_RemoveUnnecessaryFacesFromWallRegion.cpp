/*
 * Cuts a group of wall faces that runs on past its convex openings down to the faces touching
 * those openings. The group's boundary loops are sorted by convexity, the faces along the convex
 * loops become the smaller group, and st_DetectHoleTypeForOneConnectedFaces is asked whether that
 * smaller group alone is still a hole. The marks, the face array and the count are edited here
 * only after that answer is yes, so each early return of 0 means the group is kept whole.
 */
#include "vuq_simplify/hole_recognition/st_RemoveUnnecessaryFacesFromWallRegion.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_recognition/st_CheckConvexityBetweenFacesAlongEdges.h"
#include "vuq_simplify/hole_recognition/st_DetectHoleTypeForOneConnectedFaces.h"
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// A mixed loop only matters when it is clearly longer than the opening.
constexpr double kMixedLoopFactor = 1.5;

} // namespace

// A result of 0 does not tell whether the group shrank; the caller has to read *piNumFace again.
// Entries behind the new count are null.
int st_RemoveUnnecessaryFacesFromWallRegion(int nParentLoop, const int* anParentEdge,
                                            AX_ELEMENT* const* const* aapzParentEdge,
                                            const double* adParentLoopLength, double dDiameter, int iPass,
                                            const st_ElementIdSet& setCandidateFace, int* piNumFace,
                                            AX_ELEMENT** apzFace)
{
    return KXU_GUARD_RC("st_RemoveUnnecessaryFacesFromWallRegion", 99, [&]() -> int {
        KXU_CHECK(piNumFace);
        KXU_CHECK(*piNumFace >= 0 && (*piNumFace == 0 || apzFace != nullptr));
        std::vector<AX_ELEMENT*> vFace = sphole::LiveFaces(*piNumFace, apzFace);
        if (vFace.empty())
            return 0;
        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = sphole::BoundaryLoops(vFace);
        int nInner = 0;
        if (st_GetNumberOfInternalSLoop(static_cast<int>(vFace.size()), vFace.data(), &nInner) != 0)
            AX_RAISE("st_GetNumberOfInternalSLoop");
        // Internal loops are not counted as openings: two loops with one of them internal leave 1,
        // and the group is kept.
        if (static_cast<int>(vvLoop.size()) - nInner <= 1)
            return 0;

        const st_ElementIdSet setGroup(vFace.begin(), vFace.end());
        // Faces on the group's side of a convex loop. Being a set, it takes a face that touches
        // two rims or several edges of one rim once.
        st_ElementIdSet setKeep;
        bool bConvex = false;
        double dMinConvex = 0.0;
        std::vector<double> vMixedLength;
        for (const std::vector<AX_ELEMENT*>& vEdge : vvLoop) {
            int eConvexity = ST_LOOP_MIXED;
            if (st_CheckConvexityBetweenFacesAlongEdges(static_cast<int>(vFace.size()), vFace.data(),
                                                        static_cast<int>(vEdge.size()), vEdge.data(),
                                                        &eConvexity) != 0)
                AX_RAISE("st_CheckConvexityBetweenFacesAlongEdges");
            double dLength = 0.0;
            if (st_CalcLengthOfEdgeLoop(static_cast<int>(vEdge.size()), vEdge.data(), &dLength) != 0)
                AX_RAISE("st_CalcLengthOfEdgeLoop");
            if (eConvexity == ST_LOOP_MIXED)
                vMixedLength.push_back(dLength);
            if (eConvexity != ST_LOOP_CONVEX)
                continue;
            // bConvex doubles as the marker that dMinConvex holds a real length, so the first
            // convex loop is taken whatever its length.
            if (!bConvex || dLength < dMinConvex)
                dMinConvex = dLength;
            bConvex = true;
            for (AX_ELEMENT* pzEdge : vEdge) {
                AX_ELEMENT* pzUvc = nullptr;
                AX_ELEMENT* pzSideFace = nullptr;
                if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setGroup, 1, &pzUvc) != 0 ||
                    ax_GetUvcFace(pzUvc, &pzSideFace) != 0 || pzSideFace == nullptr)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                setKeep.insert(pzSideFace);
            }
        }
        // Nothing can be cut without a convex opening or without a mixed loop, nor when each face
        // already touches a convex loop, as the four walls of a plain through hole do.
        if (!bConvex || vMixedLength.empty() || setKeep.size() >= setGroup.size())
            return 0;
        bool bLongMixed = false;
        // One long mixed loop is enough. With a shortest rim of length 8 the mixed loop must be
        // longer than 1.5 x 8 = 12; exactly 12 does not count.
        for (double dLength : vMixedLength)
            bLongMixed = bLongMixed || dLength > kMixedLoopFactor * dMinConvex;
        if (!bLongMixed)
            return 0;

        std::vector<AX_ELEMENT*> vKeep(setKeep.begin(), setKeep.end());
        // The detection takes the candidate set through a non-const pointer, so it works on a copy
        // and the caller's set stays as it was.
        st_ElementIdSet setCandidate = setCandidateFace;
        bool bHole = false;
        bool bSlot = false;
        if (st_DetectHoleTypeForOneConnectedFaces(nParentLoop, anParentEdge, aapzParentEdge, adParentLoopLength,
                                                  static_cast<int>(vKeep.size()), vKeep.data(), dDiameter, iPass,
                                                  &setCandidate, &bHole, &bSlot) != 0)
            AX_RAISE("st_DetectHoleTypeForOneConnectedFaces");
        if (!bHole)
            return 0;
        // Only the faces being dropped lose their marks; the kept ones go on as walls. This has to
        // wait for bHole, because a group that stays whole needs all its marks.
        for (AX_ELEMENT* pzFace : setGroup)
            if (setKeep.count(pzFace) == 0 && st_EraseWallRelatedMarkFromFace(pzFace) != 0)
                AX_RAISE("st_EraseWallRelatedMarkFromFace");
        // The kept faces in element-id order; the rest of the array is cleared.
        int i = 0;
        // Fewer faces are kept than the group holds, so the writes stay inside the array. With
        // five faces and four kept, entries 0 to 3 are filled, entry 4 becomes null and the count
        // becomes 4.
        for (AX_ELEMENT* pzFace : setKeep)
            apzFace[i++] = pzFace;
        for (int j = i; j < *piNumFace; ++j)
            apzFace[j] = nullptr;
        *piNumFace = i;
        return 0;
    });
}
