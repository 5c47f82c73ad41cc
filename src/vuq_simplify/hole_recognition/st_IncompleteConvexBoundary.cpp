/*
 * Judges a convex run of a hole's rim by its ends and its surroundings. For the caps, the run
 * becomes a temporary loop whose first and last uv-curves give the end vertices; the cap surfaces
 * are evaluated there and the result joins the shape record as one more entry. The path test then
 * reads the samples of such a record as its measure of how far a face may stand off the end
 * planes. Hole attribute creation and protrusion absorption work on face sets alone and share no
 * state with the geometric part. Helpers raise on failure, and the functions with a result code
 * turn that into 99.
 */
#include "vuq_simplify/hole_recognition/st_IncompleteConvexBoundary.h"

#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_CalcDist2Plane.h"
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_SFaceAcrossEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace {

// Above this share of its edge length bordering the region, a protrusion
// face is taken into the region.
const double ST_SURROUNDED_SHARE = 0.3;

// The edge of a uv-curve and its vertex at the given end of the run: the
// end (bAtEnd) or the start, as the uv-curve runs.
AX_ELEMENT* st_TerminalVertex(AX_ELEMENT* pzUvc, bool bAtEnd, AX_ELEMENT** ppzEdge)
{
    if (ax_GetUvcEdge(pzUvc, ppzEdge) != 0 || *ppzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    int eDir = 0;
    if (ax_getdir(pzUvc, &eDir) != 0)
        AX_RAISE("ax_getdir");
    // The edge's own vertex 2 is the run's end only if the uv-curve follows the edge. With
    // direction 1 and bAtEnd true this picks vertex 2; with direction -1 and bAtEnd true it picks
    // vertex 1, and with -1 and false vertex 2 again. Any direction other than 1 counts as
    // reversed.
    const bool bEdgeEnd = (eDir == 1) == bAtEnd;
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetEdgeVertex(*ppzEdge, bEdgeEnd ? 2 : 1, &pzVertex) != 0 || pzVertex == nullptr)
        AX_RAISE("ax_GetEdgeVertex");
    return pzVertex;
}

// A temporary loop built from the run's edges, deleted on every way out.
class st_RunLoop {
public:
    // The run is taken by value because the creator wants a writable array, and the caller's list
    // must keep its order and content.
    explicit st_RunLoop(std::vector<AX_ELEMENT*> vEdge)
    {
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), vEdge.data(), &m_pzLoop, &bOpen) != 0 ||
            m_pzLoop == nullptr) {
            m_pzLoop = nullptr;
            AX_RAISE("ax_CreateTemporaryLoop");
        }
    }
    ~st_RunLoop()
    {
        // A failed delete is only logged: raising from a destructor while another error unwinds
        // the stack would end the program.
        if (m_pzLoop != nullptr && ax_dellop(1, m_pzLoop) != 0)
            ax_ErrorClear("st_RunLoop", 0, "ax_dellop", __FILE__, __LINE__);
    }
    // A copy would delete the same loop a second time.
    st_RunLoop(const st_RunLoop&) = delete;
    st_RunLoop& operator=(const st_RunLoop&) = delete;
    // Terminal 0 is the run's end (the last uv-curve), terminal 1 its start
    // (the first); the uv-curves belong to the loop, so both are read here.
    void Terminals(AX_ELEMENT* apzEdge[2], AX_ELEMENT* apzVertex[2]) const
    {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iRc = ax_GetLoopAllUVc(m_pzLoop, &nUvc, &apzUvc);
        // The array is taken over before the result code is looked at, so it is released even when
        // the query failed.
        const std::vector<AX_ELEMENT*> vUvc = st_Take(nUvc, apzUvc);
        if (iRc != 0 || vUvc.empty())
            AX_RAISE("ax_GetLoopAllUVc");
        // A run of one uv-curve has the same edge at both terminals, with its two ends as the
        // vertices.
        apzVertex[0] = st_TerminalVertex(vUvc.back(), true, &apzEdge[0]);
        apzVertex[1] = st_TerminalVertex(vUvc.front(), false, &apzEdge[1]);
    }

private:
    AX_ELEMENT* m_pzLoop = nullptr;
};

// The point of the vertex on the cap face and the cap's unit outward normal
// there, taken along the cap's SFace.
void st_CapPointAndNormal(const double adTol[3], AX_ELEMENT* pzCap, AX_ELEMENT* pzVertex, double adPoint[3],
                          double adNormal[3])
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzCap, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    double dGap = 0;
    double adUv[2] = {0, 0};
    // The uv position stored for this vertex and face is preferred; a nonzero answer means there
    // is none to use, and the vertex is projected onto the surface instead.
    if (ax_GetVertexSurfGap2(pzVertex, pzCap, &dGap, adUv) != 0) {
        double adXyz[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzVertex, adXyz) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        double adFoot[3] = {0, 0, 0};
        double dDist = 0;
        int iStatus = 0;
        // Only a positive result of the projection is an error here; zero and negative ones are
        // accepted with the uv they deliver.
        if (nfSfPrp0(pzSurface, adXyz, adFoot, &adUv[0], &adUv[1], &dDist, &iStatus) > 0)
            AX_RAISE("nfSfPrp0");
    }
    double adRaw[3] = {0, 0, 0};
    // The point comes from the surface at that uv, not from the vertex, so it lies on the cap even
    // where the vertex has a gap to it.
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPoint, nullptr, nullptr, adRaw) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    int eDir = 0;
    // The surface normal is turned round only on a definite -1; any other direction, or a failing
    // query, leaves it as the surface gives it.
    if (st_GetFaceDirectionFromSFace(pzCap, &eDir) == 0 && eDir == -1)
        for (double& d : adRaw)
            d = -d;
    if (hxVecUnt(adTol[0], adRaw, adNormal) != 0)
        AX_RAISE("hxVecUnt");
}

// Cap entries are passed over, as they stand for no edge of the run. The result points into
// m_zEdges and is valid only until that vector grows; nullptr means the edge has no record.
const ST_ROUND_SHAPE_CHECK_FOR_EDGE* st_RecordOfEdge(const ST_ROUND_SHAPE_CHECK& zData, AX_ELEMENT* pzEdge)
{
    for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& z : zData.m_zEdges)
        if (!z.m_bCapFace && z.m_pzEdge == pzEdge)
            return &z;
    return nullptr;
}

} // namespace

// Both terminals are worked out and tested before anything is appended, so after -1 or 99 the
// record list is as it was. The terminal points and vertices may already be filled in by then and
// mean nothing unless 0 is returned.
int st_AddNormalVectorsOnCapFacesAtTerminal(const double adTol[3], const std::vector<AX_ELEMENT*>& vConvexEdge,
                                            AX_ELEMENT* pzStartCap, AX_ELEMENT* pzEndCap,
                                            ST_ROUND_SHAPE_CHECK* pzData, double adTrmCod[6],
                                            AX_ELEMENT* apzTrmVtx[2])
{
    return KXU_GUARD_RC("st_AddNormalVectorsOnCapFacesAtTerminal", 99, [&] {
        KXU_CHECK(adTrmCod && apzTrmVtx);
        KXU_CHECK(adTol && pzData && pzStartCap && pzEndCap && !vConvexEdge.empty());
        AX_ELEMENT* apzTrmEdge[2] = {nullptr, nullptr};
        // The temporary loop is gone at the end of this statement; only its uv-curves go with it,
        // while the edges and vertices read from it are used further on.
        st_RunLoop(vConvexEdge).Terminals(apzTrmEdge, apzTrmVtx);
        const ST_ROUND_SHAPE_CHECK_FOR_EDGE* apzRecord[2] = {st_RecordOfEdge(*pzData, apzTrmEdge[0]),
                                                             st_RecordOfEdge(*pzData, apzTrmEdge[1])};
        ST_ROUND_SHAPE_CHECK_FOR_EDGE zCap;
        zCap.m_bCapFace = true;
        zCap.m_zSamples.resize(2);
        // The end cap comes first, to match terminal 0 being the end of the run. Swapping them
        // would evaluate each vertex on the wrong face.
        AX_ELEMENT* const apzCap[2] = {pzEndCap, pzStartCap};
        for (int i = 0; i < 2; ++i) {
            ST_ROUND_SHAPE_SAMPLE& zSample = zCap.m_zSamples[static_cast<size_t>(i)];
            st_CapPointAndNormal(adTol, apzCap[i], apzTrmVtx[i], adTrmCod + 3 * i, zSample.m_adNormal);
            std::copy(adTrmCod + 3 * i, adTrmCod + 3 * i + 3, zSample.m_adPoint);
            zSample.m_bOnCapFace = true;
            if (apzRecord[i] != nullptr && apzRecord[i]->m_pzParentSFace != nullptr) {
                double dAngle = 0;
                // Only a record with a parent is tested, and a failing angle computation does not
                // reject. For a cap normal +z, an axis 30 degrees off gives -1, while 60 degrees
                // passes, and so does -z at 180 degrees: the direction counts, not just the line.
                if (hxVecRad(adTol[1], zSample.m_adNormal, apzRecord[i]->m_adLocalAxisZ, &dAngle) == 0 &&
                    std::fabs(dAngle) < M_PI / 4)
                    return -1;
            }
        }
        // The cap's axis is the normalised mean of the first and last axes: (0, 0, 1) and (0, 1,
        // 0) give (0, 0.5, 0.5) and then about (0, 0.71, 0.71). This must be read before the cap
        // entry is appended, or back() would be the cap itself.
        if (!pzData->m_zEdges.empty()) {
            const double* adFirst = pzData->m_zEdges.front().m_adLocalAxisZ;
            const double* adBack = pzData->m_zEdges.back().m_adLocalAxisZ;
            double adMean[3];
            for (int k = 0; k < 3; ++k)
                adMean[k] = 0.5 * (adFirst[k] + adBack[k]);
            // Opposite end axes leave no mean direction: the record keeps
            // zero axes, which no angle test takes for near.
            if (hxVecUnt(adTol[0], adMean, zCap.m_adLocalAxisZ) == 0 &&
                ax_CalcLocalAxisSystemFromNormalVector(-1.0, zCap.m_adLocalAxisZ, zCap.m_adLocalAxisX,
                                                       zCap.m_adLocalAxisY) != 0)
                AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
        }
        pzData->m_zEdges.push_back(std::move(zCap));
        return 0;
    });
}

int st_IsFacePathNotFarAwayFromTouchingPoints(const double adTol[3], const double adTrmCod[6],
                                              const double adCapNormal[6], const std::vector<AX_ELEMENT*>& vPath,
                                              const st_FacePointCache& mapPoint, const ST_ROUND_SHAPE_CHECK& zData,
                                              bool* pbIsNotFarAwayFaces, double* pdMaxDistFromTouchingPlane)
{
    return KXU_GUARD_RC("st_IsFacePathNotFarAwayFromTouchingPoints", 99, [&] {
        // The outputs get their defaults before the other arguments are checked, so a refused call
        // still leaves false and 0 behind.
        KXU_CHECK(pbIsNotFarAwayFaces && pdMaxDistFromTouchingPlane);
        *pbIsNotFarAwayFaces = false;
        *pdMaxDistFromTouchingPlane = 0;
        KXU_CHECK(adTol && adTrmCod && adCapNormal);
        // A path of at most two faces has nothing between its ends and passes without any
        // measuring, with distance 0.
        if (vPath.size() <= 2) {
            *pbIsNotFarAwayFaces = true;
            return 0;
        }
        auto fnDist = [&](const double* adP, int i) {
            return st_CalcDist2Plane(adP, adTrmCod + 3 * i, adCapNormal + 3 * i);
        };
        // Distances are signed, positive on the side the normal points to, so a face far behind
        // both planes passes. One limit serves both planes: the largest distance of any sample
        // from either. It never falls below the starting -1, which is also the limit when there
        // are no samples.
        double dMax = -1;
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& z : zData.m_zEdges)
            for (const ST_ROUND_SHAPE_SAMPLE& s : z.m_zSamples)
                for (int i = 0; i < 2; ++i)
                    dMax = std::max(dMax, fnDist(s.m_adPoint, i));
        for (size_t k = 1; k < vPath.size(); ++k) {
            const auto it = mapPoint.find(vPath[k]);
            // Every face of a found path was reached, so its point is cached.
            if (it == mapPoint.end())
                AX_RAISE("st_IsFacePathNotFarAwayFromTouchingPoints: a path face without a point");
            // One plane exceeded is enough to fail. With samples up to 2 above z = 0 and the
            // second plane at x = 10, a face point at x = 12.5 is 2.5 past it and ends the test,
            // leaving false and 0.
            for (int i = 0; i < 2; ++i)
                if (fnDist(it->second.data(), i) > dMax)
                    return 0;
        }
        *pbIsNotFarAwayFaces = true;
        *pdMaxDistFromTouchingPlane = dMax;
        return 0;
    });
}

int st_CreateHoleAttr4IncompleteConvexEdge(int nFace, AX_ELEMENT* const* apzFace, int nConvexRun,
                                           const st_ElementIdSet& setRelated, double dValue, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("st_CreateHoleAttr4IncompleteConvexEdge", 99, [&] {
        KXU_CHECK(nFace > 0);
        KXU_CHECK(apzFace);
        const std::vector<AX_ELEMENT*> vRelated(setRelated.begin(), setRelated.end());
        // Exactly one run gives 513; every other count gives 512.
        const int iType = nConvexRun == 1 ? 513 : 512;
        if (sp_CreateGeneralHoleAttr(nFace, apzFace, static_cast<int>(vRelated.size()), vRelated.data(), iType,
                                     dValue, ppzAttr) != 0)
            AX_RAISE("sp_CreateGeneralHoleAttr");
        return 0;
    });
}

bool st_IsSurroundedByRelatedFaceEnough(AX_ELEMENT* pzFace, const st_ElementIdSet& setRegion)
{
    return KXU_GUARD("st_IsSurroundedByRelatedFaceEnough", [&] {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
        const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
        if (iRc != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        double dTotal = 0, dInside = 0;
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzCurve = nullptr;
            double dLen = 0;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_clcvln(pzCurve, &dLen) != 0)
                AX_RAISE("ax_clcvln");
            dTotal += dLen;
            AX_ELEMENT* pzNeighbor = nullptr;
            if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
                AX_RAISE("sp_GetFaceNeighborAboutEdge");
            // An edge without a neighbour, or with one outside the region, still counts in the
            // total and so lowers the share.
            if (pzNeighbor != nullptr && setRegion.count(pzNeighbor) != 0)
                dInside += dLen;
        }
        // The comparison is strict: 6 of 12 is a share of 0.5 and passes, exactly 0.3 is not meant
        // to, and a face without edge length gives 0 > 0, which is false.
        return dInside > ST_SURROUNDED_SHARE * dTotal;
    });
}

int st_AdjustRegionByLocalProtrusion(int nFace, AX_ELEMENT* const* apzFace, st_ElementIdSet* psetCandidate)
{
    const char* const acName = "st_AdjustRegionByLocalProtrusion";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(nFace >= 0);
        KXU_CHECK(nFace == 0 || apzFace != nullptr);
        KXU_CHECK(psetCandidate);
        // Faces of one SFace collapse into a single entry, and a face without an SFace is left
        // out.
        st_ElementIdSet setSFace;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetFaceSFace(apzFace[i], &pzSFace) == 0 && pzSFace != nullptr)
                setSFace.insert(pzSFace);
        }
        auto fnRelated = [&](AX_ELEMENT* pzSFace, bool bChild) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iRc = bChild ? st_GetSFaceProtrusionChild(pzSFace, &n, &apz)
                                   : st_GetSFaceProtrusionParent(pzSFace, &n, &apz);
            std::vector<AX_ELEMENT*> v = st_Take(n, apz);
            // A failing relation query is logged and treated as no relatives, so one bad SFace
            // does not stop the adjustment.
            if (iRc != 0) {
                ax_ErrorClear(acName, iRc, bChild ? "st_GetSFaceProtrusionChild" : "st_GetSFaceProtrusionParent",
                              __FILE__, __LINE__);
                v.clear();
            }
            return v;
        };
        st_ElementIdSet setQ;
        for (AX_ELEMENT* pzSFace : setSFace)
            for (AX_ELEMENT* pzChild : fnRelated(pzSFace, true))
                for (AX_ELEMENT* pzParent : fnRelated(pzChild, false)) {
                    // A child counts only if a second SFace of the group is its parent too. A
                    // protrusion with one parent in the group merely stands on it, not between
                    // two.
                    if (pzParent == pzSFace || setSFace.count(pzParent) == 0)
                        continue;
                    int n = 0;
                    AX_ELEMENT** apz = nullptr;
                    int* aeDir = nullptr;
                    const int iRc = ax_GetSFaceAllFace(pzChild, &n, &apz, &aeDir);
                    void* pvDir = aeDir;
                    ax_free(&pvDir);
                    const std::vector<AX_ELEMENT*> vFace = st_Take(n, apz);
                    if (iRc != 0)
                        ax_ErrorClear(acName, iRc, "ax_GetSFaceAllFace", __FILE__, __LINE__);
                    else
                        setQ.insert(vFace.begin(), vFace.end());
                    // One second parent is enough, so the search moves on to the next child. The
                    // same child is met again from its other parent, and the set absorbs the
                    // repeat.
                    break;
                }
        // An empty group also ends here, before apzFace, which may then be null, is used.
        if (setQ.empty())
            return 0;
        st_ElementIdSet setR(apzFace, apzFace + nFace);
        setR.insert(setQ.begin(), setQ.end());
        st_ElementIdSet setFringe;
        // The fringe search changes the set it is given, so it works on a copy; if it fails, setR
        // is untouched and the fringe is dropped.
        st_ElementIdSet setWork(setR);
        if (const int iRc = st_AddInternalFringeFaces2FaceSet(&setWork, &setFringe)) {
            ax_ErrorClear(acName, iRc, "st_AddInternalFringeFaces2FaceSet", __FILE__, __LINE__);
            setFringe.clear();
        }
        setQ.insert(setFringe.begin(), setFringe.end());
        setR.insert(setFringe.begin(), setFringe.end());
        // Every face is judged before any is marked, so a failing query
        // leaves the marks and the candidate as they were.
        std::vector<AX_ELEMENT*> vAbsorbed;
        // setR already holds all the faces being judged, so neighbouring ones support each other,
        // and the outcome does not depend on the order in which they are visited.
        for (AX_ELEMENT* pzFace : setQ)
            if (st_IsSurroundedByRelatedFaceEnough(pzFace, setR))
                vAbsorbed.push_back(pzFace);
        for (AX_ELEMENT* pzFace : vAbsorbed) {
            // The non-hole mark is taken off before the wall mark is set. A failure of either is
            // logged, and the face joins the candidate all the same.
            if (const int iRc = st_RemoveNonHoleProperty(pzFace))
                ax_ErrorClear(acName, iRc, "st_RemoveNonHoleProperty", __FILE__, __LINE__);
            if (const int iRc = st_SetGeneralHoleWallProperty(pzFace))
                ax_ErrorClear(acName, iRc, "st_SetGeneralHoleWallProperty", __FILE__, __LINE__);
            psetCandidate->insert(pzFace);
        }
        return 0;
    });
}
