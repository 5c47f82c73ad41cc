/*
 * Decides which UV curves must lose their shared edge so that the face uses of a shell can take
 * consistent senses, then cuts them. The body function gathers the edges of the shell's faces,
 * maps each UV curve to the face uses it serves, and merges face uses into groups that carry a
 * relative sign. st_CheckUvcDir supplies the relation between the two curves of an edge that this
 * merging rests on. Cuts are only queued during the analysis and made at the end, so the topology
 * being read does not change underneath it.
 */
#include "vuq_topology/seam_pole/ax_UnstitchBadEdgeForOrientation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

const char* const NAME = "ax_UnstitchBadEdgeForOrientation";

// A UV curve of an edge with the face use of the shell it belongs to.
struct Use {
    AX_ELEMENT* pzUvc;
    int iTFace;  // index among the shell's face uses
};

// An edge with exactly two uses in the shell. The uses stand in the order in which they were
// found, and that order matters: azUse[0] keeps the edge when a contradiction is cut, azUse[1]
// loses it.
struct TwoUseEdge {
    AX_ELEMENT* pzEdge;
    Use azUse[2];
};

// Every failure return comes before the first cut, so a nonzero result from here means the shell
// has not been changed.
int st_UnstitchBadEdgeForOrientationBody(AX_ELEMENT* pzShell, int bNonManifold)
{
    std::vector<AX_ELEMENT*> vTFace;
    if (pzShell == nullptr || !st_topo::ListOf(pzShell, AX_LIST_SHELL_TFACE, &vTFace))
        return ax_Fail(NAME, 11, "ax_GetShellAllTFace");
    const int n = static_cast<int>(vTFace.size());
    std::vector<AX_ELEMENT*> vFace;
    for (AX_ELEMENT* pzTFace : vTFace) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(NAME, 12, "ax_GetTFaceFace");
        // Several face uses of the shell may share one face; it is listed once, while vTFace keeps
        // every use.
        if (std::find(vFace.begin(), vFace.end(), pzFace) == vFace.end())
            vFace.push_back(pzFace);
    }
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge) != 0)
        return ax_Fail(NAME, 13, "ax_CollectAllEdgeInFaces");
    // Copying the list lets the array be freed before the many returns below. A null array gives
    // an empty range.
    const std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + (apzEdge == nullptr ? 0 : nEdge));
    void* pv = apzEdge;
    ax_free(&pv);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 27, "ax_GetTol");

    // Two-use edges by length; equal lengths keep their order.
    std::multimap<double, TwoUseEdge> mapByLength;
    std::vector<AX_ELEMENT*> vUnstitch;
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzGeometry = nullptr;
        int iDegen = 0;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 21, "ax_GetEdgeCurve");
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, 22, "ax_GetCurveDegenFlag");
        // Degenerate edges neither join face uses nor get cut.
        if (iDegen == 1)
            continue;
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
            return ax_Fail(NAME, 23, "ax_GetEdgeAllUvc");
        std::vector<Use> vUse;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzFace = nullptr;
            std::vector<AX_ELEMENT*> vOwn;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                return ax_Fail(NAME, 24, "ax_GetUvcFace");
            if (pzFace == nullptr)
                continue;
            if (!st_topo::ListOf(pzFace, AX_LIST_FACE_TFACE, &vOwn))
                return ax_Fail(NAME, 25, "ax_GetFaceAllTFace");
            // A face used twice by this shell adds two entries for the same UV curve. Compared
            // with itself, that curve is not opposite, so the two face uses are asked to take
            // opposite signs.
            for (AX_ELEMENT* pzTFace : vOwn) {
                AX_ELEMENT* pzOwnShell = nullptr;
                if (ax_GetTFaceShell(pzTFace, &pzOwnShell) != 0)
                    return ax_Fail(NAME, 26, "ax_GetTFaceShell");
                if (pzOwnShell != pzShell)
                    continue;
                const auto it = std::find(vTFace.begin(), vTFace.end(), pzTFace);
                vUse.push_back({pzUvc, static_cast<int>(it - vTFace.begin())});
            }
        }
        if (vUse.empty())
            return ax_Fail(NAME, -3, "internal error");
        // Edges with a single use fall through both branches, since a border cannot contradict
        // anything.
        if (vUse.size() == 2) {
            double dLength = 0.0;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzGeometry) != 0 || pzGeometry == nullptr ||
                ax_CalculateCurveLengthByPassPoints(adTol, pzGeometry, &dLength) != 0)
                return ax_Fail(NAME, 27, "ax_clcvln");
            mapByLength.emplace(dLength, TwoUseEdge{pzEdge, {vUse[0], vUse[1]}});
        } else if (vUse.size() > 2 && bNonManifold != 0) {
            for (size_t i = 1; i < vUse.size(); ++i)
                vUnstitch.push_back(vUse[i].pzUvc);
        }
    }

    // Groups of face uses oriented together, joined longest edge first.
    std::vector<int> viGroup(n), viSign(n, 1);
    // Invariant: vvMember[g] lists exactly the face uses whose viGroup is g, so a merge relabels
    // one list instead of scanning all n.
    std::vector<std::vector<int>> vvMember(n);
    for (int i = 0; i < n; ++i) {
        viGroup[i] = i;
        vvMember[i] = {i};
    }
    // The backward walk meets the greatest length first and, among equal lengths, the edge
    // inserted last. A contradiction shows only when an edge closes a cycle, so the cuts tend to
    // fall on short edges.
    for (auto it = mapByLength.rbegin(); it != mapByLength.rend(); ++it) {
        const TwoUseEdge& z = it->second;
        int bOpposite = 0;
        // An edge that cannot be judged is passed over; its face uses may still be joined through
        // other edges.
        if (st_CheckUvcDir(z.azUse[0].pzUvc, z.azUse[1].pzUvc, &bOpposite) != 0) {
            ax_Warn(NAME, 0, "st_CheckUvcDir");
            continue;
        }
        const int a = z.azUse[0].iTFace, b = z.azUse[1].iTFace;
        const int t = viGroup[a], u = viGroup[b];
        // Example: signs 1 and 1 with both curves running the same way give bSameSign true and
        // bOpposite 0, so bBad is true. With signs 1 and -1 the same edge is good.
        const bool bSameSign = viSign[a] == viSign[b];
        // Two face uses of one sense must run a shared edge oppositely.
        const bool bBad = bSameSign != (bOpposite != 0);
        if (t != u) {
            // The group with the larger index is folded into the other. Negating all of its signs
            // together keeps the relations inside it, because only equality of signs is ever
            // tested.
            const int iKeep = std::min(t, u), iFold = std::max(t, u);
            for (int m : vvMember[iFold]) {
                if (bBad)
                    viSign[m] = -viSign[m];
                viGroup[m] = iKeep;
                vvMember[iKeep].push_back(m);
            }
            vvMember[iFold].clear();
        } else if (bBad) {
            // Both face uses are already in one group, so their relative sign is fixed and turning
            // the group cannot help; the edge has to be cut.
            vUnstitch.push_back(z.azUse[1].pzUvc);
        }
    }
    for (AX_ELEMENT* pzUvc : vUnstitch)
        if (ax_UnstitchEdgeTopology(pzUvc, nullptr) != 0)
            ax_Warn(NAME, 0, "ax_UnstitchEdgeTopology");
    return 0;
}

} // namespace

// Only inequality of the two flags counts, once 0 has been ruled out as unknown. *pbOpposite is
// written on success alone, so callers must check the return code first.
int st_CheckUvcDir(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int* pbOpposite)
{
    static const char* const NAME_DIR = "st_CheckUvcDir";
    return KXU_GUARD_RC(NAME_DIR, 99, [&] {
        if (pzUvc1 == nullptr || pzUvc2 == nullptr || pbOpposite == nullptr)
            return ax_Fail(NAME_DIR, 1, "NULL pointer");
        int i1 = 0, i2 = 0;
        if (ax_GetUvcDirectionFlag(pzUvc1, &i1) != 0 || ax_GetUvcDirectionFlag(pzUvc2, &i2) != 0)
            return ax_Fail(NAME_DIR, 11, "ax_GetUvcDirectionFlag");
        if (i1 == 0 || i2 == 0)
            return ax_Fail(NAME_DIR, 12, "unknown direction");
        *pbOpposite = i1 != i2 ? 1 : 0;
        return 0;
    });
}

int ax_UnstitchBadEdgeForOrientation(AX_ELEMENT* pzShell, int bNonManifold)
{
    return KXU_GUARD_RC(NAME, 99, [&] { return st_UnstitchBadEdgeForOrientationBody(pzShell, bNonManifold); });
}
