/*
 * Builds a new face that reaches from the reference edges to the edge of the extended surface. It
 * first makes a face over the whole surface, which is the result itself when the surface is closed
 * or an end of the run has no outward curve. Otherwise it takes one curve per end, from the try
 * position or from the face's own loop, and closes the outline where the two curves meet or along
 * the surface boundary between them. The directed edges collected on the way then re-trim a copy
 * of the face. Guards own both faces throughout, so a raise at a later step deletes what was
 * built.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceCurveIntersection.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"
#include "vuq_topology/face_extension/loop_face_tools/st_ExtendingFaceLoopTools.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"

namespace vuq {

namespace {

// Open/closed flags of a surface direction that count as closed.
enum : int {
    // Both values are compared with each of the two flags from gm_CheckNbfOpnCls; one closed
    // direction is enough to treat the surface as closed.
    ST_FLAG_CLOSED = 1,
    ST_FLAG_PERIODIC = 2,
};

// A face of this operation deleted on the way out unless handed over (with
// the edges and vertices only it used, for the full face).
class StFaceGuard {
public:
    StFaceGuard(AX_ELEMENT* pzFace, bool bWithOwnElements) : m_pzFace(pzFace), m_bWithOwn(bWithOwnElements) {}
    // Copying is ruled out because two guards holding the same pointer would delete the face
    // twice.
    StFaceGuard(const StFaceGuard&) = delete;
    StFaceGuard& operator=(const StFaceGuard&) = delete;
    ~StFaceGuard()
    {
        if (m_pzFace == nullptr)
            return;
        // A trimmed surface goes only with its last face.
        const int iRc = m_bWithOwn ? ax_dlfcal(0, m_pzFace) : ax_delfac(0, m_pzFace);
        // A failed deletion is only warned about: this destructor also runs while a raise unwinds
        // the stack, and a second exception leaving it then would end the program.
        if (iRc != 0)
            ax_Warn("KtpExtendingFace::CreateExFace", iRc, m_bWithOwn ? "ax_dlfcal" : "ax_delfac");
    }
    // Clearing the member makes the destructor return early, so from here on the caller owns the
    // face.
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* pz = m_pzFace;
        m_pzFace = nullptr;
        return pz;
    }

private:
    AX_ELEMENT* m_pzFace;
    bool m_bWithOwn;
};

// An outward curve at one end of the reference edges.
struct StEndCurve {
    // An empty pointer marks an end that has no curve yet. The search in the loop and the fallback
    // to the full face both test for it.
    exface::CurvePtr pzCurve;
    AX_ELEMENT* pzStartVertex = nullptr;
};

void st_Terminals(const double adTol[3], NW_CURVE* pzCurve, double adStart[3], double adEnd[3])
{
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
}

// Raises on a null edge as well as on an error code, so callers use the result unchecked. pzEnd
// may be null; the caller then adds the end vertex itself.
AX_ELEMENT* st_NewEdge(const double adTol[3], AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd, NW_CURVE* pzCurve,
                       AX_ELEMENT* pzRefCurve)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (st_CreateEdgeFromCurveOnSurf(adTol, pzStart, pzEnd, pzCurve, pzRefCurve, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("st_CreateEdgeFromCurveOnSurf");
    return pzEdge;
}

} // namespace

// *ppzExFace is written only just before a return of 0, so after a failure it still holds what the
// caller put there.
int KtpExtendingFace::CreateExFace(AX_ELEMENT** ppzExFace) const
{
    return KXU_GUARD_RC("KtpExtendingFace::CreateExFace", 99, [&] {
        AX_CHECK(ppzExFace != 0);
        const double dTol = exface::ModelTol(0);
        double adTol[3];
        exface::CalcTol(adTol);

        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(m_pzFace, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(m_pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        AX_ELEMENT* pzOuterLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(m_pzFace, &pzOuterLoop) != 0)
            AX_RAISE("ax_GetFaceFirstOuterLoop");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurf, &iU, &iV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        const bool bClosed =
            iU == ST_FLAG_CLOSED || iU == ST_FLAG_PERIODIC || iV == ST_FLAG_CLOSED || iV == ST_FLAG_PERIODIC;

        // The curve of the first reference edge serves as the reference curve for each new edge
        // made below, at both ends of the run.
        AX_ELEMENT* pzRefCurve = nullptr;
        if (ax_GetEdgeCurve(GetStartEdge().GetEdge(), &pzRefCurve) != 0)
            AX_RAISE("ax_GetEdgeCurve");

        AX_ELEMENT* pzFullRaw = nullptr;
        if (ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFullRaw) != 0 || pzFullRaw == nullptr)
            AX_RAISE("ax_CreateFullBoundaryFace");
        // The guard lives until the lambda ends, after the re-trim. Edges of the full face's
        // boundary can thus pass into the copy's outline while the full face still exists.
        StFaceGuard zFull(pzFullRaw, true);

        // iDirInLoop chooses the search direction at each end and the sense in which the surface
        // boundary is walked; iDirInShell only decides the final flip of the edge directions.
        int iDirInLoop = 1, iDirInShell = 1;
        if (GetTrimmingDir(&iDirInLoop, &iDirInShell) != 0)
            AX_RAISE("KtpExtendingFace::GetTrimmingDir");
        // The full face returned here, or further down for a missing curve, does not go through
        // the later steps that give the copy its shell and sense.
        if (bClosed) {
            *ppzExFace = zFull.Release();
            return 0;
        }

        // The extended surface's boundary, in the full face's loop order.
        KtpEdgeSequence zBndEdgeSeq;
        {
            AX_ELEMENT* pzFullLoop = nullptr;
            if (ax_GetFaceFirstOuterLoop(pzFullRaw, &pzFullLoop) != 0 || pzFullLoop == nullptr)
                AX_RAISE("ax_GetFaceFirstOuterLoop");
            int nUvc = 0;
            exface::AxBlock<AX_ELEMENT*> zUvcs;
            if (ax_GetLoopAllUVc(pzFullLoop, &nUvc, &zUvcs.p) != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            for (int i = 0; i < nUvc; ++i) {
                int iDegen = 0;
                if (ax_GetUvcCurveDegenFlag(zUvcs.p[i], &iDegen) != 0)
                    AX_RAISE("ax_GetUvcCurveDegenFlag");
                // A degenerate side is shrunk to a point and adds nothing to the outline. It is
                // skipped before the edge lookup, which raises when it gets no edge.
                if (iDegen != 0)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(zUvcs.p[i], &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                int iDir = 1;
                if (ax_getdir(zUvcs.p[i], &iDir) != 0)
                    AX_RAISE("ax_getdir");
                // The UV curve's direction goes with its edge, so that the sequence can be walked
                // in the loop's sense even where an edge runs against it.
                zBndEdgeSeq.AddEdge(KtpDirectedEdge(pzEdge, iDir));
            }
        }

        AX_ELEMENT* apzTryVtx[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (m_apzIntTryPos[i] != nullptr)
                apzTryVtx[i] = m_apzIntTryPos[i]->GetVertex();

        // Try curves that reach the extended boundary; the curve's far end
        // is the terminal that lies there (its start is the try vertex).
        StEndCurve azEnd[2];
        for (int i = 0; i < 2; ++i) {
            const KtpIntTryPos* pzTryPos = m_apzIntTryPos[i];
            if (pzTryPos == nullptr)
                continue;
            int32_t iStatus = KtpIntTryPos::STATUS_NONE;
            NW_CURVE* pzTry = nullptr;
            pzTryPos->GetIntTryCurve(&iStatus, &pzTry);
            if (iStatus == KtpIntTryPos::STATUS_NONE || pzTry == nullptr)
                continue;
            NW_CURVE* pzCopy = nullptr;
            if (nwCpyNbs(pzTry, &pzCopy) != 0 || pzCopy == nullptr)
                AX_RAISE("nwCpyNbs");
            // The copy gets its own owner, so it can be moved into azEnd or dropped without
            // touching the try position's curve.
            exface::CurvePtr pzOwned(pzCopy);
            double adStart[3], adEnd[3];
            st_Terminals(adTol, pzOwned.get(), adStart, adEnd);
            int iEdge = -1, iEndFlag = -1;
            double dParam = 0.0, adFoot[3], dDist = 0.0;
            zBndEdgeSeq.CalcNearestPointOnNbf(adEnd, dTol, false, &iEdge, &dParam, adFoot, &dDist, &iEndFlag);
            // iEdge starts at -1, so a search without a result fails this test although dDist
            // starts at 0.0. With a dTol of 0.01, a far end 0.015 from the boundary is accepted,
            // while one at 0.02 is not. A rejected curve is released, and the next loop looks for
            // another.
            if (iEdge >= 0 && dDist < 2.0 * dTol) {
                azEnd[i].pzCurve = std::move(pzOwned);
                azEnd[i].pzStartVertex = apzTryVtx[i];
            }
        }
        // Otherwise an outward curve from a corner of the face's own loop.
        for (int i = 0; i < 2; ++i) {
            if (azEnd[i].pzCurve)
                continue;
            AX_ELEMENT* pzRefEdge = (i == 0 ? GetStartEdge() : GetEndEdge()).GetEdge();
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(pzRefEdge, m_pzFace, &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
                AX_RAISE("ax_GetUvcLoop");
            // A reference edge on a loop other than the first outer one gets no curve here, which
            // leads to the full face below.
            if (pzLoop != pzOuterLoop)
                continue;
            bool bFound = false;
            AX_ELEMENT* pzVertex = nullptr;
            NW_CURVE* pzCurve = nullptr;
            // The two ends are searched in opposite directions along the loop. With iDirInLoop 1,
            // the start of the run passes -1 and the end passes 1; with iDirInLoop -1 the two
            // swap. The try vertex of the opposite end is passed along too.
            if (st_SearchRefOutwardCurveInLoop(adTol, dTol, pzUvc, i == 1 ? iDirInLoop : -iDirInLoop,
                                               apzTryVtx[1 - i], &bFound, &pzVertex, &pzCurve) != 0)
                AX_RAISE("st_SearchRefOutwardCurveInLoop");
            // Ownership is taken before bFound is tested, so a curve handed back without a match
            // is still released.
            exface::CurvePtr pzOwned(pzCurve);
            if (bFound && pzOwned) {
                azEnd[i].pzCurve = std::move(pzOwned);
                azEnd[i].pzStartVertex = pzVertex;
            }
        }
        // The outline needs a side at each end of the run, so a single curve is of no use and the
        // full face is the result.
        if (!azEnd[0].pzCurve || !azEnd[1].pzCurve) {
            *ppzExFace = zFull.Release();
            return 0;
        }

        std::vector<KtpDirectedEdge> vzEdgeData;
        AX_CURVE_INTERSECTION_POINT zPnt{};
        bool bMeet = false;
        if (st_CalculateIntersectionPointBetween2Nbc(adTol, dTol, dTol, azEnd[0].pzCurve.get(),
                                                     azEnd[1].pzCurve.get(), false, &zPnt, &bMeet) != 0)
            AX_RAISE("st_CalculateIntersectionPointBetween2Nbc");
        if (bMeet) {
            // Each curve runs from its start to the meeting point, unless the
            // meeting point is its start.
            AX_ELEMENT* apzMeet[2] = {nullptr, nullptr};
            AX_ELEMENT* apzNewEdge[2] = {nullptr, nullptr};
            const int32_t aiEnd[2] = {zPnt.iEnd1, zPnt.iEnd2};
            const double adParam[2] = {zPnt.dParam1, zPnt.dParam2};
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            for (int k = 0; k < 2; ++k) {
                // A piece from the start to the start would have no length. The start vertex
                // itself becomes the meeting vertex, apzNewEdge[k] stays null, and no edge data is
                // added for this curve.
                if (aiEnd[k] == 1) {
                    apzMeet[k] = azEnd[k].pzStartVertex;
                    continue;
                }
                NW_CURVE* pzCurve = azEnd[k].pzCurve.get();
                // A B-spline's range begins at the knot with index order minus 1. With mord 4 and
                // knots 0, 0, 0, 0, 1, 1, 1, 1 this reads knot[3], which is 0.
                const double t0 = pzCurve->knot[pzCurve->mord - 1];
                NW_CURVE* pzTrimmed = nullptr;
                if (nwTrmNbs(&zTol, t0, adParam[k], pzCurve, &pzTrimmed) != 0 || pzTrimmed == nullptr)
                    AX_RAISE("nwTrmNbs");
                exface::CurvePtr pzPiece(pzTrimmed);
                if (ax_NormalizeCurve(pzPiece.get()) != 0)
                    AX_RAISE("ax_NormalizeCurve");
                // No vertex exists at the meeting point yet, so the edge is made with an open end.
                // The vertex is added next and then read back as this curve's meeting vertex.
                apzNewEdge[k] = st_NewEdge(adTol, azEnd[k].pzStartVertex, nullptr, pzPiece.get(), pzRefCurve);
                if (ax_CreateVertexForEdge(adTol, apzNewEdge[k]) != 0)
                    AX_RAISE("ax_CreateVertexForEdge");
                AX_ELEMENT* pzEnd = nullptr;
                exface::EdgeVertices(apzNewEdge[k], nullptr, &pzEnd, "ax_GetEdgeVertices");
                apzMeet[k] = pzEnd;
            }
            // Each trimmed piece made its own end vertex at the same point. Until they are merged
            // the two edges share no vertex and the outline stays open there. Neither pointer is
            // used afterwards, so it does not matter which vertex survives.
            if (apzMeet[0] != apzMeet[1]) {
                AX_ELEMENT* pzMerged = apzMeet[1];
                if (ax_mrrkdx(apzMeet[0], &pzMerged) != 0)
                    AX_RAISE("ax_mrrkdx");
            }
            if (apzNewEdge[0] != nullptr)
                vzEdgeData.emplace_back(apzNewEdge[0], 1);
            // Both curves run outwards, so the second is used against its edge. With edges A to M
            // and B to M, the directions 1 and -1 give the walk A, M, B.
            if (apzNewEdge[1] != nullptr)
                vzEdgeData.emplace_back(apzNewEdge[1], -1);
        } else {
            // Both curves reach the boundary: the boundary between them
            // closes the new loop.
            AX_ELEMENT* apzBreak[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k) {
                double adStart[3], adEnd[3];
                st_Terminals(adTol, azEnd[k].pzCurve.get(), adStart, adEnd);
                bool bBroken = false;
                // The boundary must have a vertex at each curve's far end, because the steps below
                // cut the sequence at vertices only. Both breaks come before Rotate and
                // GetVertexId, since a later break could shift the indices.
                zBndEdgeSeq.BreakEdgeAtProjectedPoint(adEnd, 0.0, dTol, &apzBreak[k], &bBroken);
                AX_CHECK(apzBreak[k] != nullptr);
            }
            // Two stretches of the closed boundary join the break points, and the walking sense
            // decides which one Trim keeps. Reversing must therefore come before the rotation.
            if (iDirInLoop == -1)
                zBndEdgeSeq.Reverse();
            if (!zBndEdgeSeq.Rotate(apzBreak[0]))
                AX_RAISE("zBndEdgeSeq.Rotate");
            // The index is looked up after Rotate, which changes the numbering. If the vertices
            // then read B0, C, D, B1, E, iB1 is 3 and the part kept runs B0, C, D, B1, leaving out
            // the stretch through E.
            const int iB1 = zBndEdgeSeq.GetVertexId(apzBreak[1]);
            if (iB1 < 0)
                AX_RAISE("zBndEdgeSeq.GetVertexId");
            const KtpEdgeSequence zPart = zBndEdgeSeq.Trim(0, iB1);
            AX_ELEMENT* apzNewEdge[2];
            for (int k = 0; k < 2; ++k)
                apzNewEdge[k] =
                    st_NewEdge(adTol, azEnd[k].pzStartVertex, apzBreak[k], azEnd[k].pzCurve.get(), pzRefCurve);
            // The entries are not in walking order: both curve edges come first, then the boundary
            // part. The walk itself goes out along curve 0, over the boundary and back along curve
            // 1. Three boundary edges give five entries.
            vzEdgeData.emplace_back(apzNewEdge[0], 1);
            vzEdgeData.emplace_back(apzNewEdge[1], -1);
            for (int i = 0; i < zPart.CountEdge(); ++i)
                vzEdgeData.push_back(zPart.GetDirectedEdge(i));
        }
        // Up to here the directions follow the run of the reference edges. When that run is
        // against the shell, each one is negated, so 1, -1, 1 becomes -1, 1, -1; the order of the
        // entries stays.
        if (iDirInShell == -1)
            for (KtpDirectedEdge& z : vzEdgeData)
                z.m_iDirection = z.m_iDirection == 1 ? -1 : 1;

        // A copy of the face on its own edges, in the face's shell with the
        // face's sense, re-trimmed by the edge data.
        AX_ELEMENT* pzCopyRaw = nullptr;
        if (ax_CopyFace(m_pzFace, 0, nullptr, 1, nullptr, &pzCopyRaw) != 0 || pzCopyRaw == nullptr)
            AX_RAISE("ax_CopyFace");
        // A raise in the shell or re-trim steps now deletes the copy through this guard and the
        // full face through zFull.
        StFaceGuard zCopy(pzCopyRaw, false);
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(m_pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        // A face without a shell use skips this block, and its copy is re-trimmed outside any
        // shell.
        if (pzTFace != nullptr) {
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                AX_RAISE("ax_GetTFaceShell");
            int iFaceDir = 1;
            if (ax_GetTFaceDirection(pzTFace, &iFaceDir) != 0)
                AX_RAISE("ax_GetTFaceDirection");
            if (pzShell != nullptr && ax_addtfc(pzCopyRaw, pzShell, iFaceDir, nullptr) != 0)
                AX_RAISE("ax_addtfc");
        }
        // The copy gets its shell and sense before this call because the directions in vzEdgeData
        // are given as seen from the shell.
        if (ax_RetrimFaceByEdgeData(pzCopyRaw, vzEdgeData) != 0)
            AX_RAISE("ax_RetrimFaceByEdgeData");
        *ppzExFace = zCopy.Release();
        // zCopy is empty by now, so leaving the lambda deletes only the full face, which served as
        // the source of the boundary edges.
        return 0;
    });
}

} // namespace vuq
