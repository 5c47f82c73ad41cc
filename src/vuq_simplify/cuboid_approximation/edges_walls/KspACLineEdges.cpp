/*
 * Collects the B-rep elements behind S-edges and closes loops of free edges with axis-aligned
 * plane faces. For the closing, the body's free fillet work edges are sorted into loops; for a
 * loop the axis and position of the plane are chosen, the face is built on it, and the neighbour
 * faces are then led onto the new edges. Small owning structs carry arrays, surfaces, the
 * temporary loop and the unfinished face, so an error raised halfway still releases or undoes
 * them. The order matters: the new face must be complete and valid before a neighbour is changed,
 * and the temporary loop must be gone before the uses of the loop's edges are counted.
 */
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_DelUvcAndRelatedWF.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_DetermineCodByFaceConnectedViaVertex.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The values compared with what ax_GetSEdgeType reports. A type outside these two passes through
// both branches below, leaving the array empty and the result 0.
enum : int { ST_SEDGE_SHARP = 0, ST_SEDGE_FILLET = 1 };

// A count and array pair that the ax_ getters fill through &n and &apz. The destructor gives the
// array to ax_free, so copying is deleted to prevent a double free. Fill an instance once: a
// second fill would overwrite the pointer to the first array.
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
};

} // namespace

// Queries first and inserts last, so a failing query leaves the caller's set as it was. Elements
// that KelCompareIdElementPtr holds equivalent are kept once, which lets callers gather many
// S-edges into one set.
int st_AddBrepElementRelated2SEdge2Group(AX_ELEMENT* pzSEdge, ST_ELEMENT_ID_SET& setElement)
{
    return KXU_GUARD_RC("st_AddBrepElementRelated2SEdge2Group", 99, [&] {
        int eType = -1;
        if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        StArray zElement;
        if (eType == ST_SEDGE_SHARP) {
            if (ax_GetSEdgeAllEdge(pzSEdge, &zElement.n, &zElement.apz, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllEdge");
        } else if (eType == ST_SEDGE_FILLET) {
            if (ax_GetSEdgeAllFace(pzSEdge, &zElement.n, &zElement.apz, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllFace");
        }
        // Still null when the S-edge was neither sharp nor fillet; there is then nothing to
        // insert.
        if (zElement.apz != nullptr)
            setElement.insert(zElement.apz, zElement.apz + zElement.n);
        return 0;
    });
}

int sp_DebugSBRep() { return 0; }

// ---- supplemental planes ----

namespace {

using P3 = std::array<double, 3>;

double st_Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The result is used directly as an index 0 to 2 into per-axis arrays. A face without plane data
// raises instead of giving -1, so call this inside a KXU_GUARD_RC body.
int st_FaceAxis(AX_ELEMENT* pzFace)
{
    int eAxis = -1;
    if (GetFacePlaneDataFromNbf(pzFace, &eAxis, nullptr, nullptr) != 0)
        AX_RAISE("Util::GetFacePlaneDataFromNbf");
    return eAxis;
}

// The temporary loop, removed on every way out (its edges stay).
struct StTempLoop {
    AX_ELEMENT* p = nullptr;
    StTempLoop() = default;
    StTempLoop(const StTempLoop&) = delete;
    StTempLoop& operator=(const StTempLoop&) = delete;
    ~StTempLoop() { Free(); }
    // Resets the pointer, so the destructor does nothing after an explicit call. The closing calls
    // it early because the loop's own uv-curves would otherwise count as further uses of the
    // edges.
    void Free()
    {
        if (p != nullptr)
            ax_RemoveTemporaryLoopWithoutSurface(p, 0);
        p = nullptr;
    }
};

// Holds the analytic plane and the NURBS surface converted from it. Both are released on leaving
// the scope, also when a later step raises.
struct StSurface {
    NF_PLANE* pzPlane = nullptr;
    NF_SURFACE* pzNurbs = nullptr;
    StSurface() = default;
    StSurface(const StSurface&) = delete;
    StSurface& operator=(const StSurface&) = delete;
    ~StSurface()
    {
        nfFreGeo(reinterpret_cast<void**>(&pzPlane));
        nfFreNbf(&pzNurbs);
    }
};

// A new face whose building fails before its neighbours were touched goes
// again with the edges made for it, so no face without loop is left in
// the shell.
struct StNewFaceUndo {
    AX_ELEMENT* pzFace = nullptr;
    std::vector<AX_ELEMENT*> vEdge;
    // Cleared once st_MakeFaceValid has answered: a valid face has to stay, and an invalid one is
    // removed explicitly, so the destructor must not remove it a second time.
    bool bArmed = true;
    StNewFaceUndo() = default;
    StNewFaceUndo(const StNewFaceUndo&) = delete;
    StNewFaceUndo& operator=(const StNewFaceUndo&) = delete;
    ~StNewFaceUndo()
    {
        if (!bArmed)
            return;
        // Edges in no loop yet go by themselves; those of the face's loop
        // refuse here and go with the face.
        for (AX_ELEMENT* pzEdge : vEdge)
            ax_deledg(&pzEdge);
        if (pzFace != nullptr)
            sp_RemoveFaceAndRelatedEdge(&pzFace);
    }
};

// Asks for the highest edge id at each call, so edges made in a row get distinct ids. A refused
// creation returns null rather than raising, because callers differ: a segment of the new face
// merges its two vertices, while a connecting edge treats it as an error.
AX_ELEMENT* st_NewLineEdge(const P3& a, const P3& b)
{
    int iId = 0;
    if (ax_mxegid2(&iId) != 0)
        AX_RAISE("ax_mxegid2");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_CreateEdgeOfLineWith2Points(iId + 1, 0, 1, 1, 1, 1, 1, a.data(), b.data(), &pzEdge) != 0 ||
        pzEdge == nullptr)
        return nullptr;
    return pzEdge;
}

} // namespace

// Works in three stages. It picks axis, position and extent from the loop without adding a face,
// so the early returns of 0 leave the body's faces alone; it builds the face under StNewFaceUndo;
// then it reroutes the neighbours. Index k means the same loop segment in all the vectors, running
// from corner k to corner (k + 1) % n.
int st_AddNewSupplementalPlaneAlongLoop(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nEdge,
                                        AX_ELEMENT* const* apzEdge, bool bForce)
{
    static const char* const acName = "st_AddNewSupplementalPlaneAlongLoop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr && nEdge > 0 && apzEdge != nullptr);
        const int nDigit = pzOpt->m_nTrimmedPlaneOption;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The distance below which an old loop corner and the new corner count as one point and
        // are merged instead of being joined by an edge.
        double dTol5 = 0.0;
        if (ax_GetTolByIndex(5, &dTol5) != 0)
            AX_RAISE("ax_GetTolByIndex");

        // The loop's edges by the axis of the face they border.
        ST_ELEMENT_ID_SET asetEdge[3];
        // A free edge has one uv-curve, so the first one leads to the neighbour face. This is read
        // before the temporary loop exists, so that loop cannot supply the uv-curve.
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT *pzUvc = nullptr, *pzFace = nullptr;
            if (ax_GetEdgeFirstUvc(apzEdge[i], &pzUvc) != 0 || pzUvc == nullptr)
                AX_RAISE("ax_GetEdgeFirstUvc");
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            asetEdge[st_FaceAxis(pzFace)].insert(apzEdge[i]);
        }
        // Counts the axes no neighbour uses and remembers the last of them in b. On a box open at
        // the top the four walls have the axes 0 and 1, so only set 2 is empty and b = 2.
        int nEmpty = 0, b = -1;
        for (int a = 0; a < 3; ++a)
            if (asetEdge[a].empty()) {
                ++nEmpty;
                b = a;
            }
        // With two empty sets the neighbours all share one axis and nothing tells the other two
        // apart, so even bForce gives up. With no empty set b is still -1 and bForce decides
        // whether to go on.
        if (nEmpty != 1) {
            if (!bForce || nEmpty >= 2)
                return 0;
            // Takes the axis with the smallest total edge length. The b < 0 test accepts axis 0
            // first, and the strict comparison keeps the lower axis on a tie: sums of 5, 7 and 5
            // give b = 0.
            double dBest = 0.0;
            for (int a = 0; a < 3; ++a) {
                const double dSum = std::accumulate(asetEdge[a].begin(), asetEdge[a].end(), 0.0, ax_AddEdgeLength);
                if (b < 0 || dSum < dBest) {
                    b = a;
                    dBest = dSum;
                }
            }
        }
        // The cyclic order makes u, v and b a right-handed system: b = 2 gives u = 0 and v = 1, b
        // = 1 gives u = 2 and v = 0. The plane's U, V and normal vectors are set from these.
        const int u = (b + 1) % 3, v = (b + 2) % 3;

        // The highest ids are read before anything is added; the new face takes iMaxFace + 1 and
        // the vertices count up from iMaxVertex + 1.
        _AX_BODY* pzBodyRec = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody));
        int32_t iMaxFace = 0, iMaxVertex = 0;
        if (ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_FACE, &iMaxFace) != 0 ||
            ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_VERTEX, &iMaxVertex) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");

        // The corner points of the loop in its order.
        StTempLoop zTemp;
        if (ax_CreateTemporaryLoop(nEdge, const_cast<AX_ELEMENT**>(apzEdge), &zTemp.p, nullptr) != 0 ||
            zTemp.p == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
        StArray zUvc;
        if (ax_GetLoopAllUVc(zTemp.p, &zUvc.n, &zUvc.apz) != 0 || zUvc.n < 1)
            AX_RAISE("ax_GetLoopAllUVc");
        const size_t n = static_cast<size_t>(zUvc.n);
        std::vector<P3> vP(n);
        // 1 where the loop runs from the edge's first vertex to its second. The joining relies on
        // it to pair old vertices with new ones and to orient the replacement uv-curves.
        std::vector<int> vTempDir(n, 1);
        std::vector<AX_ELEMENT*> vLoopEdge(n, nullptr);
        for (size_t k = 0; k < n; ++k) {
            P3 adEnd{};
            if (ax_GetUvcInfoInLoop(zUvc.apz[k], &vTempDir[k], &vLoopEdge[k], nullptr, nullptr, vP[k].data(),
                                    adEnd.data()) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            if (ax_getdir(zUvc.apz[k], &vTempDir[k]) != 0)
                AX_RAISE("ax_getdir");
        }
        // Measured on the original corners, before they are moved onto the plane; the first of
        // equally long segments wins. Its new edge is the one that later gets no work mark.
        size_t kLongest = 0;
        for (size_t k = 1; k < n; ++k)
            if (st_Dist(vP[k], vP[(k + 1) % n]) > st_Dist(vP[kLongest], vP[(kLongest + 1) % n]))
                kLongest = k;

        // The reference segment: the longest, or the longest bordering a
        // face of the plane's own axis.
        std::vector<bool> vParallel(n, false);
        // The midpoint of this segment supplies the plane's origin in u and v.
        size_t kRef = kLongest;
        // True only in the forced case, since otherwise b is an axis that no neighbour has.
        if (!asetEdge[b].empty()) {
            double dBest = -1.0;
            for (size_t k = 0; k < n; ++k) {
                AX_ELEMENT *pzPartner = nullptr, *pzFace = nullptr;
                // Steps from the temporary loop's uv-curve to the other one on the same edge,
                // which belongs to the neighbour face. Null or the same uv-curve means there is no
                // other use.
                if (ax_GetUvcNextInEdge(zUvc.apz[k], &pzPartner) != 0)
                    AX_RAISE("ax_GetUvcNextInEdge");
                if (pzPartner == nullptr || pzPartner == zUvc.apz[k])
                    continue;
                if (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                if (st_FaceAxis(pzFace) != b)
                    continue;
                // This neighbour has the same normal as the new plane, so extending it within its
                // own plane cannot bring it onto the new one. The joining therefore leaves the
                // face's loop unrouted.
                vParallel[k] = true;
                const double dLength = sp_CalcUvc3DCurveLength(vLoopEdge[k]);
                if (dLength > dBest) {
                    dBest = dLength;
                    kRef = k;
                }
            }
            // Starting from -1, dBest is still negative only if no neighbour of axis b was found
            // through the loop. Without a reference segment no plane is made.
            if (dBest < 0.0)
                return 0;
        }

        P3 adCentre{};
        for (int i = 0; i < 3; ++i)
            adCentre[static_cast<size_t>(i)] = 0.5 * (vP[kRef][static_cast<size_t>(i)] + vP[(kRef + 1) % n][static_cast<size_t>(i)]);
        // A nonzero answer from the vertex-connected faces is no error here: the largest
        // coordinate of the corners along b is used instead. Corners at 3.9, 4, 4 and 3.9 give 4.
        double dPos = 0.0;
        if (st_DetermineCodByFaceConnectedViaVertex(nEdge, apzEdge, b, &dPos) != 0) {
            dPos = vP[0][static_cast<size_t>(b)];
            for (const P3& p : vP)
                dPos = std::max(dPos, p[static_cast<size_t>(b)]);
        }
        // The loop's corners lie on faces within the deviation of the body:
        // a plane that carries one farther than that along its normal moves
        // the face off the body, and the loop is left to the filling.
        for (const P3& p : vP)
            if (std::fabs(p[static_cast<size_t>(b)] - dPos) > pzOpt->m_dTolDeviation)
                return 0;
        // Flattens the loop onto the plane. With a deviation of 0.5 and dPos = 4, a corner at 3.7
        // moves by 0.3 to 4, whereas one at 3.4 has already ended the call.
        for (P3& p : vP)
            p[static_cast<size_t>(b)] = dPos;
        adCentre[static_cast<size_t>(b)] = dPos;
        // The range starts at the centre, so it always holds it.
        double dUMin = 0, dUMax = 0, dVMin = 0, dVMax = 0;
        // The extents are offsets from the centre, not coordinates: corners at u = 0 and u = 3
        // around a centre of 1.5 give -1.5 to 1.5.
        for (const P3& p : vP) {
            const double du = p[static_cast<size_t>(u)] - adCentre[static_cast<size_t>(u)];
            const double dv = p[static_cast<size_t>(v)] - adCentre[static_cast<size_t>(v)];
            dUMin = std::min(dUMin, du), dUMax = std::max(dUMax, du);
            dVMin = std::min(dVMin, dv), dVMax = std::max(dVMax, dv);
        }

        // The plane face.
        if (st_Round3DCod(nDigit, adCentre.data()) != 0)
            AX_RAISE("st_Round3DCod");
        P3 adU{}, adV{}, adN{};
        adU[static_cast<size_t>(u)] = adV[static_cast<size_t>(v)] = adN[static_cast<size_t>(b)] = 1.0;
        StSurface zSurface;
        if (ac_CreatePlane(adCentre.data(), adU.data(), adV.data(), adN.data(), dUMin, dUMax, dVMin, dVMax,
                           &zSurface.pzPlane) != 0)
            AX_RAISE("ac_CreatePlane");
        if (gm_CnvPlaneToNURB(zSurface.pzPlane, &zSurface.pzNurbs) != 0 || zSurface.pzNurbs == nullptr)
            AX_RAISE("gm_CnvPlaneToNURB");
        AX_ELEMENT* pzSurf = nullptr;
        if (ax_cresrf(0, 1, 1, 1, 1, zSurface.pzNurbs, &pzSurf) != 0 || pzSurf == nullptr)
            AX_RAISE("ax_cresrf");
        int iTSurId = 0;
        if (ax_mxtsid2(&iTSurId) != 0)
            AX_RAISE("ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_cretsr(iTSurId + 1, pzSurf, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_cretsr");
        // Before the closing the faces of the approximated body belong to no
        // shell yet: the new face is then made without one, as they were.
        AX_ELEMENT *pzFirstUvc = nullptr, *pzFirstFace = nullptr, *pzTFace = nullptr, *pzShell = nullptr;
        if (ax_GetEdgeFirstUvc(apzEdge[0], &pzFirstUvc) != 0 || ax_GetUvcFace(pzFirstUvc, &pzFirstFace) != 0 ||
            ax_GetFaceFirstTFace(pzFirstFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        // Only the first edge's face is asked. No TFace leaves pzShell null, which is the accepted
        // case without a shell; a TFace whose shell cannot be found is an error.
        if (pzTFace != nullptr && (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr))
            AX_RAISE("ax_GetTFaceShell");
        AX_ELEMENT* pzNewFace = nullptr;
        StNewFaceUndo zUndo;
        const int iAddRc = ax_addfac2(pzShell, pzTSur, iMaxFace + 1, 1, 0, 1, 1, 1, 1, &pzNewFace);
        // Recorded before the return code is tested, so a face handed back together with an error
        // is removed too.
        zUndo.pzFace = pzNewFace;
        if (iAddRc != 0 || pzNewFace == nullptr)
            AX_RAISE("ax_addfac2");

        // Its vertices and segment edges; a segment that gets no edge
        // merges its end vertex into its start.
        for (P3& p : vP)
            if (st_Round3DCod(nDigit, p.data()) != 0)
                AX_RAISE("st_Round3DCod");
        std::vector<AX_ELEMENT*> vVertex(n, nullptr), vSegEdge(n, nullptr);
        // Incremented before use: with a highest id of 8 the first new vertex gets 9. The vertices
        // take the corners as rounded just above, so the rounding has to come first.
        int32_t iVertexId = iMaxVertex;
        auto newVertex = [&](size_t k) {
            if (ax_addvtx(++iVertexId, 0, 1, 1, 1, 1, vP[k].data(), &vVertex[k]) != 0 || vVertex[k] == nullptr)
                AX_RAISE("ax_addvtx");
        };
        newVertex(0);
        // Vertex k + 1 is made just before segment k needs it. The last segment makes none and
        // closes on vertex 0.
        for (size_t k = 0; k < n; ++k) {
            const size_t k1 = (k + 1) % n;
            if (k + 1 < n)
                newVertex(k1);
            AX_ELEMENT* pzEdge = st_NewLineEdge(vP[k], vP[k1]);
            if (pzEdge == nullptr) {
                KxuErrorLog::ErrorPush(acName, 0, "ax_CreateEdgeOfLineWith2Points", __FILE__, __LINE__);
                AX_ELEMENT* pzMerged = vVertex[k1];
                // Skipped when both ends are already one vertex through earlier merges; merging a
                // vertex with itself would make no sense.
                if (pzMerged != vVertex[k]) {
                    if (ax_mrrkdx(vVertex[k], &pzMerged) != 0)
                        AX_RAISE("ax_mrrkdx");
                    // Several slots can hold the vertex that was merged away. With four corners,
                    // if segment 0 collapsed, slots 0 and 1 share a vertex; if segment 3 collapses
                    // as well, both must change to vertex 3, or later attachments would use a
                    // vertex that has been merged away.
                    for (size_t j = 0; j < n; ++j)
                        if (vVertex[j] == vVertex[k1] && j != k)
                            vVertex[j] = vVertex[k];
                    vVertex[k1] = vVertex[k];
                }
                continue;
            }
            // Registered before the vertices are attached, so a failure there still has the edge
            // undone.
            zUndo.vEdge.push_back(pzEdge);
            if (ax_AttachVertexToEdge(pzEdge, vVertex[k], vVertex[k1]) != 0)
                AX_RAISE("ax_AttachVertexToEdge");
            if (k != kLongest && sp_MarkFilletWorkEdge(pzEdge, 1) != 0)
                AX_RAISE("sp_MarkFilletWorkEdge");
            vSegEdge[k] = pzEdge;
        }
        // vSegEdge keeps null for collapsed segments so that its index still matches the loop; the
        // trimming loop needs the list without gaps.
        std::vector<AX_ELEMENT*> vNewEdge;
        for (AX_ELEMENT* p : vSegEdge)
            if (p != nullptr)
                vNewEdge.push_back(p);
        if (st_CreateTrimmingLoop4Face(static_cast<int>(vNewEdge.size()), vNewEdge.data(), pzNewFace) != 0)
            AX_RAISE("Util::CreateTrimmingLoop4Face");
        // The edges are now part of the face's loop and go with the face, so the undo no longer
        // has to delete them one by one.
        zUndo.vEdge.clear();
        if (st_MakeFaceValid(pzNewFace) != 0) {
            zUndo.bArmed = false;
            sp_RemoveFaceAndRelatedEdge(&pzNewFace);
            return -1;
        }
        // The undo ends here, because the neighbours are about to share the new face's edges and
        // vertices and removing it alone would tear them.
        zUndo.bArmed = false;

        // Join the loop's edges to the new face.
        zTemp.Free();
        // Rerouted faces get their 2D curves after all edges are joined, so a face bordering
        // several loop edges is finished first. mapConnect finds a connecting edge by its old and
        // new vertex, and vConnect keeps all of them for the cleanup.
        std::vector<AX_ELEMENT*> vRerouted;
        std::map<std::pair<AX_ELEMENT*, AX_ELEMENT*>, AX_ELEMENT*> mapConnect;
        std::vector<AX_ELEMENT*> vConnect;
        for (size_t k = 0; k < n; ++k) {
            AX_ELEMENT* const pzLoopEdge = vLoopEdge[k];
            StArray zEdgeUvc;
            if (ax_GetEdgeAllUvc(pzLoopEdge, &zEdgeUvc.n, &zEdgeUvc.apz) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            // With the temporary loop removed, the neighbour's uv-curve must be the sole use left.
            // It is the one to be replaced, so another count is an error.
            if (zEdgeUvc.n != 1)
                AX_RAISE("nUvc2Extend == 1");
            AX_ELEMENT* const pzFaceUvc = zEdgeUvc.apz[0];
            AX_ELEMENT* pzFace = nullptr;
            int iFaceDir = 0;
            if (ax_GetUvcFace(pzFaceUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            if (ax_getdir(pzFaceUvc, &iFaceDir) != 0)
                AX_RAISE("ax_getdir");
            AX_ELEMENT* apzOld[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(pzLoopEdge, &apzOld[0], &apzOld[1]) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // Puts the old vertices in loop order, so that apzOld[0] faces new corner k and
            // apzOld[1] corner k + 1.
            if (vTempDir[k] != 1)
                std::swap(apzOld[0], apzOld[1]);
            AX_ELEMENT* const apzNew[2] = {vVertex[k], vVertex[(k + 1) % n]};
            AX_ELEMENT* apzConnect[2] = {nullptr, nullptr};
            double dReach = 0.0;
            for (int e = 0; e < 2; ++e) {
                P3 adOld{}, adNew{};
                if (ax_GetVertexGeometry(apzOld[e], adOld.data()) != 0 ||
                    ax_GetVertexGeometry(apzNew[e], adNew.data()) != 0)
                    AX_RAISE("ax_GetVertexGeometry");
                const double d = st_Dist(adOld, adNew);
                dReach = std::max(dReach, d);
                // With a tolerance of 0.01, corners 0.004 apart are merged and get no connecting
                // edge, while corners 0.02 apart are joined by one.
                if (d < dTol5) {
                    // The vertices are read afresh for each loop edge, so the second edge at a
                    // corner finds the merge already done and must not repeat it.
                    if (apzOld[e] != apzNew[e]) {
                        AX_ELEMENT* pzMerged = apzOld[e];
                        if (ax_mrrkdx(apzNew[e], &pzMerged) != 0)
                            AX_RAISE("ax_mrrkdx");
                    }
                    continue;
                }
                // Two loop edges meeting at a corner share its connecting
                // edge, so both faces close on one edge.
                AX_ELEMENT*& pzEdge = mapConnect[{apzOld[e], apzNew[e]}];
                if (pzEdge == nullptr) {
                    pzEdge = st_NewLineEdge(adOld, adNew);
                    if (pzEdge == nullptr)
                        AX_RAISE("ax_CreateEdgeOfLineWith2Points");
                    vConnect.push_back(pzEdge);
                    if (ax_AttachVertexToEdge(pzEdge, apzOld[e], apzNew[e]) != 0)
                        AX_RAISE("ax_AttachVertexToEdge");
                    if (sp_MarkFilletWorkEdge(pzEdge, 1) != 0)
                        AX_RAISE("sp_MarkFilletWorkEdge");
                }
                apzConnect[e] = pzEdge;
            }
            // The connecting edges were still entered in the map, because the loop edge sharing
            // the corner may belong to a face that is rerouted.
            if (vParallel[k])
                continue;

            // Reroute the face through the new plane.
            if (ax_ExtendUnderlyingSurfaceOfFaceEnough(adTol, pzFace, dReach) != 0)
                AX_RAISE("ax_ExtendUnderlyingSurfaceOfFaceEnough");
            // Fetched after the surface was extended by dReach, the larger of the two corner
            // distances, so the new uv-curves are added to the surface in its extended state.
            AX_ELEMENT* pzFaceTSur = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzFaceTSur) != 0 || pzFaceTSur == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            struct Use {
                AX_ELEMENT* pzEdge;
                int iDir;
            };
            // The face's old edge is replaced by a path over the new plane's edge. Connecting
            // edges run from old to new corner, so the path goes out along one (1) and back along
            // the other (-1). If the face runs with the loop it goes out at corner k and back at k
            // + 1, otherwise the reverse, with the segment backwards. Null entries are merged
            // corners or collapsed segments; with both corners merged, the segment alone replaces
            // the edge.
            const bool bSame = iFaceDir == vTempDir[k];
            const Use aUse[3] = {bSame ? Use{apzConnect[0], 1} : Use{apzConnect[1], 1},
                                 bSame ? Use{vSegEdge[k], 1} : Use{vSegEdge[k], -1},
                                 bSame ? Use{apzConnect[1], -1} : Use{apzConnect[0], -1}};
            // Each insertion follows the previous one, which keeps the path in order. The old
            // uv-curve is the first anchor and so may be deleted only after the loop.
            AX_ELEMENT* pzAfter = pzFaceUvc;
            for (const Use& z : aUse) {
                if (z.pzEdge == nullptr)
                    continue;
                AX_ELEMENT* pzNewUvc = nullptr;
                if (ax_adduv2(pzFaceTSur, z.pzEdge, nullptr, z.iDir, -1, 0, 0, 0, nullptr, nullptr, &pzNewUvc) != 0 ||
                    pzNewUvc == nullptr)
                    AX_RAISE("ax_adduv2");
                if (ax_InsertAfter(pzNewUvc, pzAfter, AX_LIST_LOOP_UVC) != 0)
                    AX_RAISE("ax_InsertAfter");
                pzAfter = pzNewUvc;
            }
            AX_ELEMENT* pzOldUvc = pzFaceUvc;
            if (st_DelUvcAndRelatedWF(&pzOldUvc) != 0)
                AX_RAISE("st_DelUvcAndRelatedWF");
            vRerouted.push_back(pzFace);
        }
        // A connecting edge that only a face left unrouted would use is no
        // wireframe to keep.
        for (AX_ELEMENT* pzEdge : vConnect) {
            // Counted only now, since the edge at a corner may get its use from the later of the
            // two loop edges.
            StArray zEdgeUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &zEdgeUvc.n, &zEdgeUvc.apz) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            if (zEdgeUvc.n == 0 && ax_deledg(&pzEdge) != 0)
                AX_RAISE("ax_deledg");
        }
        // The new uv-curves get their 2D curves.
        for (AX_ELEMENT* pzFace : vRerouted)
            if (ax_stfcpu(pzFace) != 0)
                AX_RAISE("ax_stfcpu");
        return 0;
    });
}

// Sorts all loops before closing the first, so the loops come from the body as it was at the
// start; edges freed or created by one closing are not picked up in the same call.
int st_AddNewSupplementalPlaneAlongLoopAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                 bool bForce)
{
    static const char* const acName = "st_AddNewSupplementalPlaneAlongLoopAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        StArray zFree;
        if (sp_CollectAllFreeWorkEdges(pzBody, 1, &zFree.n, &zFree.apz, nullptr) != 0)
            AX_RAISE("sp_CollectAllFreeWorkEdges");
        // Nothing is free, so there are no loops to sort and the body counts as done.
        if (zFree.n <= 0)
            return 0;
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        if (ax_ClassifyEdgesIntoEdgeLoops(zFree.n, zFree.apz, 1, &nLoop, &anSize, &aapzLoop) != 0)
            AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
        // Copies the loops into vectors and releases the rows, the table and the sizes at once, so
        // no raw array has to be kept alive while faces are being built.
        std::vector<std::vector<AX_ELEMENT*>> vvLoop;
        for (int i = 0; i < nLoop; ++i) {
            vvLoop.emplace_back(aapzLoop[i], aapzLoop[i] + anSize[i]);
            void* pv = aapzLoop[i];
            ax_free(&pv);
        }
        void* pv = aapzLoop;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
        // Both -1 and 99 end up in the log call and the pass goes on, so a return of 0 does not
        // mean that every loop was closed.
        for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop)
            if (st_AddNewSupplementalPlaneAlongLoop(pzBody, pzOpt, static_cast<int>(vLoop.size()), vLoop.data(),
                                                    bForce) != 0)
                KxuErrorLog::ErrorClear(acName, 0, "st_AddNewSupplementalPlaneAlongLoop", __FILE__, __LINE__);
        return 0;
    });
}
