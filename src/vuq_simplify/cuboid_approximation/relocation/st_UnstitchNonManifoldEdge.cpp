/*
 * Finds the edges of a body with more than two face uses and separates the surplus uses by editing
 * topology. The body function first collects the ids of such edges, then looks each one up and
 * hands it to the single-edge function, which reads the uses, removes spikes, and detaches one
 * use, detaches them all or splits the end vertices. Failed queries are raised and come back as 99
 * from the guard, while failed edits are logged and the work goes on. The relocation hook is asked
 * along the way, so a test can make the numbered queries fail.
 */
#include "vuq_simplify/cuboid_approximation/relocation/st_UnstitchNonManifoldEdge.h"
#include "vuq_simplify/cuboid_approximation/relocation/KspACRelocationStepHook.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_SplitNonmanifoldVertex.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const char* const ST_SOURCE = "sp_ApproximateBodyIntoCuboids";

// The uses of the edge, in list order. The array goes to TakeElements before the return code is
// looked at, so a failed call is handled the same way up to the raise.
std::vector<AX_ELEMENT*> st_EdgeUses(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllUvc(pzEdge, &n, &apz);
    std::vector<AX_ELEMENT*> v = qfarr::TakeElements(n, apz);
    // The hook is asked only when the real call succeeded, because the || stops at the first
    // failure. Point 2 comes up again whenever the uses are read anew.
    if (iRc != 0 || st_AskRelocationStepHook(KspACRelocationStep::Unstitch, 2, nullptr) != 0)
        AX_RAISE("ax_GetEdgeAllUvc");
    return v;
}

// The facing axis of the face of each use; a non-planar face fails.
std::vector<int> st_UseAxes(const std::vector<AX_ELEMENT*>& vUvc)
{
    std::vector<int> v;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        // Starts out of range, so a query that reports success without setting an axis still fails
        // the check below.
        int eAxis = -1;
        // Point 3 is asked once for each use whose plane data was found, so a hook that answers
        // non-zero stops at the first such use.
        if (GetFacePlaneDataFromNbf(pzFace, &eAxis, nullptr, nullptr) != 0 || eAxis < 0 || eAxis > 2 ||
            st_AskRelocationStepHook(KspACRelocationStep::Unstitch, 3, nullptr) != 0)
            AX_RAISE("Util::GetFacePlaneDataFromNbf");
        v.push_back(eAxis);
    }
    return v;
}

// The use to detach alone when two of three faces share an axis and the
// third has another: the first in order that is not the odd one. -1 when
// all three share the axis or all differ.
int st_SingleUseToDetach(const std::vector<int>& vAxis)
{
    // Needs exactly three entries. Axes {2, 0, 2} make index 1 the odd one and return 0; axes {0,
    // 2, 2} make index 0 the odd one and return 1.
    const int a = vAxis[0], b = vAxis[1], c = vAxis[2];
    int iOdd = -1;
    if (a == b && c != a)
        iOdd = 2;
    else if (a == c && b != a)
        iOdd = 1;
    else if (b == c && a != b)
        iOdd = 0;
    if (iOdd < 0)
        return -1;
    // Detaching one of the matching pair leaves the odd face and the other face of the pair on the
    // edge, so the edge still joins two faces that meet at an angle.
    return iOdd == 0 ? 1 : 0;
}

// A failed detachment is logged and the remaining uses are still tried; the caller does not learn
// of it through a return code.
void st_DetachAll(const char* acName, const std::vector<AX_ELEMENT*>& vUvc)
{
    for (AX_ELEMENT* pzUvc : vUvc)
        if (const int iRc = ax_UnstitchEdgeTopology(pzUvc, nullptr))
            KxuErrorLog::ErrorPush(acName, iRc, "ax_UnstitchEdgeTopology", ST_SOURCE, __LINE__);
}

} // namespace

int st_UnstitchOneNonManifoldEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_UnstitchOneNonManifoldEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzEdge != nullptr);
        AX_ELEMENT* pzCurve = nullptr;
        // The degenerate flag is read from the curve, so an edge without one counts as a failed
        // query rather than as nothing to do.
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            st_AskRelocationStepHook(KspACRelocationStep::Unstitch, 1, nullptr) != 0)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        // An edge with a degenerate curve is left alone, however many uses it has.
        if (iDegen == 1)
            return 0;
        std::vector<AX_ELEMENT*> vUvc = st_EdgeUses(pzEdge);
        if (vUvc.size() <= 2)
            return 0;

        // Spike uses go first. The spike test is asked before the removal
        // so that an edge without spikes is not edited before the queries
        // below have all been answered.
        int bSpike = 1;
        // When the test itself fails the edge is treated as having spikes, so the removal is tried
        // rather than skipped.
        if (ax_IsNonSeamSpikeEdge(pzEdge, 0, &bSpike) != 0)
            bSpike = 1;
        if (bSpike != 0) {
            // The removal gets a copy of the pointer and may set it to null. In that case the work
            // ends here, because the code below would read pzEdge again.
            AX_ELEMENT* pzLeft = pzEdge;
            if (const int iRc = ax_RemoveNonSeamSpikeEdge(0, &pzLeft))
                KxuErrorLog::ErrorPush(acName, iRc, "ax_RemoveNonSeamSpikeEdge", ST_SOURCE, __LINE__);
            if (pzLeft == nullptr)
                return 0;
            // The removal can change the use list, so the old pointers are dropped and the count
            // is taken afresh, even after a removal that failed.
            vUvc = st_EdgeUses(pzEdge);
        }

        // Reached with fewer than three uses only after the spike branch, since a smaller count at
        // the start has already returned.
        if (vUvc.size() < 3) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
                if (pzVertex == nullptr)
                    continue;
                AX_ELEMENT* pzSplit = pzVertex;
                int bSplit = 0;
                if (ax_SplitNonmanifoldVertex(&pzSplit, &bSplit) != 0)
                    AX_RAISE("ax_SplitNonmanifoldVertex");
                // A closed edge has the same vertex at both ends, which must not be split twice.
                if (pzEnd == pzStart)
                    break;
            }
            return 0;
        }
        if (vUvc.size() == 3) {
            // The axes are read for all three uses before anything is detached, so a non-planar
            // face raises while these uses are still in place.
            const int iSingle = st_SingleUseToDetach(st_UseAxes(vUvc));
            if (iSingle >= 0) {
                const int iRc = ax_UnstitchEdgeTopology(vUvc[static_cast<size_t>(iSingle)], nullptr);
                if (iRc == 0)
                    return 0;
                KxuErrorLog::ErrorPush(acName, iRc, "ax_UnstitchEdgeTopology", ST_SOURCE, __LINE__);
                // After a failed single detachment the uses are read again, and control falls
                // through to detaching all of them.
                vUvc = st_EdgeUses(pzEdge);
            }
        }
        st_DetachAll(acName, vUvc);
        return 0;
    });
}

int st_UnstitchNonManifoldEdgeAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_UnstitchNonManifoldEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &n, &apz);
        const std::vector<AX_ELEMENT*> vEdge = qfarr::TakeElements(n, apz);
        if (iRc != 0)
            AX_RAISE("ax_GetAllElement");
        // The edit of one edge may delete others (a spike removal deletes
        // faces), so the edges to visit are kept by id and looked up again;
        // edges made on the way have larger ids and are not in the list.
        std::vector<int> vId;
        for (AX_ELEMENT* pzEdge : vEdge) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            const int iUvc = ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc);
            qfarr::TakeElements(nUvc, apzUvc);
            int32_t iId = 0;
            // An edge whose uses cannot be read is kept as well, so the failure shows up and is
            // logged when the edge is visited.
            if (iUvc != 0 || nUvc > 2) {
                if (ax_getidx(pzEdge, &iId) != 0)
                    AX_RAISE("ax_getidx");
                vId.push_back(iId);
            }
        }
        for (int iId : vId) {
            AX_ELEMENT* pzEdge = nullptr;
            // An id that is no longer found belongs to an edge that an earlier edit removed, so it
            // is passed over without an error.
            if (ax_FindElementById(pzBody, AX_LIST_BODY_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr)
                continue;
            st_AskRelocationStepHook(KspACRelocationStep::Unstitch, KSP_AC_HOOK_ENTRY, pzBody);
            if (const int iOne = st_UnstitchOneNonManifoldEdge(pzEdge)) {
                // The hook sees the body as the failed edge left it, before the loop moves on to
                // the next id.
                st_AskRelocationStepHook(KspACRelocationStep::Unstitch, KSP_AC_HOOK_FAILED, pzBody);
                ax_ErrorClear(acName, iOne, "st_UnstitchOneNonManifoldEdge", ST_SOURCE, __LINE__);
            }
        }
        return 0;
    });
}
