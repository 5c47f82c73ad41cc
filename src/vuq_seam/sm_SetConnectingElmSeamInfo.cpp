/*
 * Attaches seam ends that are still unconnected to the vertices and edges of the face's loops.
 * Each of the three passes first collects its targets from the loops, then visits the seam ends
 * through ForEachEnd and writes a hit into the record by way of End. End::Free ties the passes
 * together: an end given a vertex or an edge by one pass is skipped by the later ones, so the
 * order in sm_SetConnectingElmSeamInfo decides which kind of target wins. A failing pass stops the
 * sequence and leaves earlier hits in the records.
 */
#include "vuq_seam/sm_SetConnectingElmSeamInfo.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_seam/sm_SeamTopology.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_box.h"

#include <vector>

namespace {

// The loop is kept with the vertex because both are written to the seam end; a vertex met in two
// loops yields an entry for each.
struct LoopVertex {
    AX_ELEMENT* pzLoop;
    AX_ELEMENT* pzVertex;
    double adPoint[3];
    double dTol;
};

// A loop edge with what the distance test needs, gathered once so that the curve and its box are
// not fetched again for each seam end. iDir is the sense of the uv-curve on the edge and becomes
// the end's edge direction.
struct LoopEdge {
    AX_ELEMENT* pzLoop;
    AX_ELEMENT* pzEdge;
    NW_CURVE* pzCurve;
    int iDir;
    double adMin[3], adMax[3];
    double dTol;
};

// One end of a seam, seen through its fields.
struct End {
    SM_SEAM_INFO* p;
    int iEnd;
    // The accessors return references into the seam record, so assigning through a const End
    // changes the record itself.
    AX_ELEMENT*& Vertex() const { return iEnd == SM_LINK_START ? p->pzStartVertex : p->pzEndVertex; }
    AX_ELEMENT*& Edge() const { return iEnd == SM_LINK_START ? p->pzStartEdge : p->pzEndEdge; }
    AX_ELEMENT*& Loop() const { return iEnd == SM_LINK_START ? p->pzStartLoop : p->pzEndLoop; }
    int& EdgeDir() const { return iEnd == SM_LINK_START ? p->iStartEdgeDirection : p->iEndEdgeDirection; }
    double& Param() const { return iEnd == SM_LINK_START ? p->dStartParam : p->dEndParam; }
    const double* Point() const { return iEnd == SM_LINK_START ? p->adStartPoint : p->adEndPoint; }
    bool Free() const { return Vertex() == nullptr && Edge() == nullptr; }
};

// Within a seam the start is visited before the end. IsOwnStartOfShortSeam relies on this, as it
// compares a target for the end with the vertex the start may have received just before.
template <class F>
void ForEachEnd(SM_SEAM_INFO_LIST* pzList, F f)
{
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        for (int iEnd : {SM_LINK_START, SM_LINK_END})
            f(End{p, iEnd});
}

// The (loop, vertex) at which every uv-curve begins, each pair once. 0; 1
// loops or uv-curves; 2 a vertex.
int LoopVertices(const double adTol[3], AX_ELEMENT* pzFace, bool bDistinct, std::vector<LoopVertex>* pv)
{
    std::vector<AX_ELEMENT*> vLoop;
    if (sm_FaceLoops(pzFace, &vLoop) != 0)
        return 1;
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (sm_LoopUvcs(pzLoop, &vUvc) != 0)
            return 1;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzBegin = nullptr;
            if (sm_UvcWalk(pzUvc, nullptr, nullptr, &pzBegin, nullptr) != 0 || pzBegin == nullptr)
                return 2;
            bool bSeen = false;
            // An entry counts as seen only if both loop and vertex agree; with bDistinct false the
            // repeats are kept.
            for (const LoopVertex& e : *pv)
                bSeen = bSeen || (e.pzLoop == pzLoop && e.pzVertex == pzBegin);
            if (bDistinct && bSeen)
                continue;
            LoopVertex e{pzLoop, pzBegin, {0, 0, 0}, adTol[2]};
            if (ax_GetVertexGeometry(pzBegin, e.adPoint) != 0)
                return 2;
            pv->push_back(e);
        }
    }
    return 0;
}

// Both ends of a seam shorter than adTol[2] can lie within reach of one vertex. Without this test
// the end could take the vertex its start already holds, and the seam would begin and end at the
// same place. Only the end is barred, since the start chooses first.
bool IsOwnStartOfShortSeam(const double adTol[3], const End& e, const AX_ELEMENT* pzLoop, const AX_ELEMENT* pzVertex)
{
    return e.iEnd == SM_LINK_END && e.p->dLength < adTol[2] && e.p->pzStartLoop == pzLoop &&
           e.p->pzStartVertex == pzVertex;
}

} // namespace

int sp_SetVertexInfoByVertexTol(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sp_SetVertexInfoByVertexTol";
    std::vector<LoopVertex> v;
    if (const int iRc = LoopVertices(adTol, pzFace, true, &v))
        return ax_Fail(NAME, iRc == 1 ? 110 : 210, iRc == 1 ? "ax_GetFaceAllLoop" : "ax_GetVertexGeometry");
    ForEachEnd(pzList, [&](const End& e) {
        if (!e.Free())
            return;
        double dBest = 1e10;
        const LoopVertex* pzBest = nullptr;
        for (const LoopVertex& lv : v) {
            if (IsOwnStartOfShortSeam(adTol, e, lv.pzLoop, lv.pzVertex))
                continue;
            const double d = sm_Distance(lv.adPoint, e.Point());
            // Both comparisons are strict: a vertex exactly dTol away is no hit, and of two
            // equally near ones the first listed is kept.
            if (d < lv.dTol && d < dBest) {
                dBest = d;
                pzBest = &lv;
            }
        }
        if (pzBest != nullptr) {
            e.Vertex() = pzBest->pzVertex;
            e.Loop() = pzBest->pzLoop;
        }
    });
    return 0;
}

int sp_SetEdgeInfoByEdgeTol(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sp_SetEdgeInfoByEdgeTol";
    std::vector<LoopEdge> v;
    std::vector<AX_ELEMENT*> vLoop;
    if (sm_FaceLoops(pzFace, &vLoop) != 0)
        return ax_Fail(NAME, 210, "ax_GetFaceAllLoop");
    const ZB_TOL zTol = sm_ZbTol(adTol);
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (sm_LoopUvcs(pzLoop, &vUvc) != 0)
            return ax_Fail(NAME, 220, "ax_GetAllNonDegenUvcInLoop");
        for (AX_ELEMENT* pzUvc : vUvc) {
            LoopEdge e{pzLoop, nullptr, nullptr, 1, {0, 0, 0}, {0, 0, 0}, adTol[2]};
            if (sm_UvcWalk(pzUvc, &e.pzEdge, &e.iDir, nullptr, nullptr) != 0)
                return ax_Fail(NAME, 230, "ax_GetUvcEdge");
            if (ax_GetEdgeGeometryPtr(e.pzEdge, &e.pzCurve) != 0 || e.pzCurve == nullptr)
                return ax_Fail(NAME, 250, "ax_GetEdgeGeometryPtr");
            if (nwBoxNbs2(&zTol, e.pzCurve, 3, e.adMin, e.adMax) != 0)
                return ax_Fail(NAME, 280, "nwBoxNbs2");
            v.push_back(e);
        }
    }
    // A return inside the lambda leaves only the current end, so the error is held here and makes
    // the remaining ends drop out at once.
    int iRc = 0;
    ForEachEnd(pzList, [&](const End& e) {
        if (iRc != 0 || !e.Free())
            return;
        const double* P = e.Point();
        const End other{e.p, e.iEnd == SM_LINK_START ? SM_LINK_END : SM_LINK_START};
        double dBest = 1e10, dBestParam = -1.0;
        const LoopEdge* pzBest = nullptr;
        for (const LoopEdge& le : v) {
            // A cheap rejection before the projection: with dTol 0.01 and a box reaching to x = 5,
            // a point at x = 5.02 is dropped and one at 5.005 goes on.
            bool bIn = true;
            for (int k = 0; k < 3; ++k)
                bIn = bIn && P[k] >= le.adMin[k] - le.dTol && P[k] <= le.adMax[k] + le.dTol;
            if (!bIn)
                continue;
            // Keeps a short seam from landing with both ends on the same edge of the same loop.
            if (e.p->dLength < adTol[2] && other.Loop() == le.pzLoop && other.Edge() == le.pzEdge)
                continue;
            double d = 0.0, t = 0.0, t0 = 0.0, t1 = 0.0;
            if (sm_PointCurveDistance(le.pzCurve, P, &d, &t) != 0) {
                iRc = ax_Fail(NAME, 410, "nwCvPrp0");
                return;
            }
            if (d > le.dTol)
                continue;
            if (ac_GetNbcStartParam(le.pzCurve, &t0) != 0 || ac_GetNbcEndParam(le.pzCurve, &t1) != 0) {
                iRc = ax_Fail(NAME, 420, "ac_GetNbcStartParam");
                return;
            }
            double adS[3], adE[3];
            if (sm_CurvePoint(adTol, t0, le.pzCurve, adS) != 0 || sm_CurvePoint(adTol, t1, le.pzCurve, adE) != 0) {
                iRc = ax_Fail(NAME, 440, "ax_gtptvc");
                return;
            }
            // A foot at an edge end belongs to that end's vertex.
            const double* adNear = (t - t0) <= (t1 - t) ? adS : adE;
            if (sm_Distance(adNear, P) <= adTol[2])
                continue;
            if (d < dBest) {
                dBest = d;
                pzBest = &le;
                // Maps the foot to the unit interval: on a curve running from 2 to 6, a foot at 3
                // is stored as 0.25. A range without positive length gives 0 instead of a division
                // by zero.
                dBestParam = t1 > t0 ? (t - t0) / (t1 - t0) : 0.0;
            }
        }
        if (pzBest != nullptr) {
            e.Loop() = pzBest->pzLoop;
            e.Edge() = pzBest->pzEdge;
            e.Param() = dBestParam;
            e.EdgeDir() = pzBest->iDir;
        }
    });
    return iRc == 0 ? 0 : ax_Fail(NAME, iRc, "sp_SetEdgeInfoByArray");
}

int sp_SetVertexInfoByEdgeTol(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sp_SetVertexInfoByEdgeTol";
    std::vector<LoopVertex> v;
    if (const int iRc = LoopVertices(adTol, pzFace, false, &v))
        return ax_Fail(NAME, iRc == 1 ? 110 : 130, iRc == 1 ? "ax_GetFaceAllLoop" : "ax_GetVertexGeometry");
    ForEachEnd(pzList, [&](const End& e) {
        if (!e.Free())
            return;
        AX_ELEMENT *pzVertex = nullptr, *pzLoop = nullptr;
        // There is no search for the nearest here: a later match overwrites an earlier one, so the
        // last entry within adTol[2] wins.
        for (const LoopVertex& lv : v) {
            if (IsOwnStartOfShortSeam(adTol, e, lv.pzLoop, lv.pzVertex))
                continue;
            if (sm_Distance(lv.adPoint, e.Point()) < adTol[2]) {
                pzVertex = lv.pzVertex;
                pzLoop = lv.pzLoop;
            }
        }
        if (pzVertex != nullptr) {
            e.Vertex() = pzVertex;
            e.Loop() = pzLoop;
        }
    });
    return 0;
}

int sm_SetConnectingElmSeamInfo(const double adTol[3], AX_ELEMENT* pzFace, SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sm_SetConnectingElmSeamInfo";
    if (adTol == nullptr || pzFace == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    if (sp_SetVertexInfoByVertexTol(adTol, pzFace, pzList) != 0)
        return ax_Fail(NAME, 110, "sp_SetVertexInfoByVertexTol");
    if (sp_SetEdgeInfoByEdgeTol(adTol, pzFace, pzList) != 0)
        return ax_Fail(NAME, 210, "sp_SetEdgeInfoByEdgeTol");
    if (sp_SetVertexInfoByEdgeTol(adTol, pzFace, pzList) != 0)
        return ax_Fail(NAME, 310, "sp_SetVertexInfoByEdgeTol");
    return 0;
}
