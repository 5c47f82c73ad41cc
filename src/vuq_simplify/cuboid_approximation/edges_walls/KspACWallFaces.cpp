/*
 * Builds ruled wall faces on free edges, a rectangle with such walls, and a plane face across a
 * box. The body-wide function splits the free edges into loops and gives each to the group
 * builder, which finds a direction per vertex and then calls the single-wall builder edge by edge.
 * The rectangle function enters at the group builder with its own four edges; the plane function
 * shares only the surface helper. Walls must be built in loop order, because each hands a side
 * edge to the next. Failed steps raise inside a guard that returns 99, and holder structs free
 * temporaries at scope end.
 */
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACWallFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/hole_removal/sp_CreateEdgeConnectingVertices.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Both refusal codes have the value -1, so a caller has to read -1 together with the function that
// returned it: too many walls from st_CalcWallFace4Box, a thin box from
// st_CalcDivPlanePerpendicular2ElementaryPlane.
constexpr int ST_WALL_RC_OK = 0, ST_WALL_RC_TOO_MANY = -1, ST_WALL_RC_THIN = -1, ST_WALL_RC_FAILED = 99;

using P3 = std::array<double, 3>;

// The in-plane axes of each main axis and the U, V directions of its
// basic plane.
constexpr int kaInPlane[3][2] = {{1, 2}, {2, 0}, {0, 1}};

// Sole owner of a NURBS curve. The builders write straight into p, and the destructor frees it on
// a normal return as well as on a raise. Copying is deleted because two holders of one pointer
// would free it twice.
struct StCurve {
    NW_CURVE* p = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve() { nwFreNbs(&p); }
};

// The same ownership rule for a NURBS surface; a holder is filled once, since writing a second
// surface into p would lose the first.
struct StNurbs {
    NF_SURFACE* p = nullptr;
    StNurbs() = default;
    StNurbs(const StNurbs&) = delete;
    StNurbs& operator=(const StNurbs&) = delete;
    ~StNurbs() { nfFreNbf(&p); }
};

// Owns the analytic plane, which is needed only until it has been converted to NURBS form.
struct StPlane {
    NF_PLANE* p = nullptr;
    StPlane() = default;
    StPlane(const StPlane&) = delete;
    StPlane& operator=(const StPlane&) = delete;
    ~StPlane() { nfFreGeo(reinterpret_cast<void**>(&p)); }
};

// Owns the array that a list query allocates, not the elements its entries point to: those belong
// to the body and stay valid after the array is freed.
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

// The temporary loop goes on every way out; the edges stay.
struct StTempLoop {
    AX_ELEMENT* p = nullptr;
    StTempLoop() = default;
    StTempLoop(const StTempLoop&) = delete;
    StTempLoop& operator=(const StTempLoop&) = delete;
    ~StTempLoop()
    {
        if (p != nullptr)
            ax_RemoveTemporaryLoopWithoutSurface(p, 0);
    }
};

// The loops of ax_ClassifyEdgesIntoEdgeLoops.
struct StLoops {
    // anSize[i] is the number of edges in aapzEdge[i], for i from 0 to n - 1. The inner arrays
    // have to be freed before the outer one that holds their addresses; the edges themselves are
    // left alone.
    int n = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzEdge = nullptr;
    StLoops() = default;
    StLoops(const StLoops&) = delete;
    StLoops& operator=(const StLoops&) = delete;
    ~StLoops()
    {
        for (int i = 0; aapzEdge != nullptr && i < n; ++i) {
            void* pv = aapzEdge[i];
            ax_free(&pv);
        }
        void* pv = aapzEdge;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
    }
};

// Unit normal of the face at the vertex, turned with the face's first use.
P3 st_FaceNormalAt(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex)
{
    double dGap = 0.0, adUv[2] = {0, 0};
    // The call supplies the vertex's UV position on the face, where the normal is then evaluated.
    // The gap it also reports is not judged here, so a vertex lying off the surface is still
    // accepted.
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        AX_RAISE("ax_GetVertexSurfGap2");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    P3 adNormal{};
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adNormal.data()) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    if (hxVecUnt(adTol[0], adNormal.data(), adNormal.data()) != 0)
        AX_RAISE("hxVecUnt");
    AX_ELEMENT* pzTFace = nullptr;
    int iDir = 1;
    // A face without a use, or one whose direction cannot be read, is no error: the normal then
    // keeps the sense of the bare surface. Only a direction of -1 flips it.
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr &&
        ax_GetTFaceDirection(pzTFace, &iDir) == 0 && iDir == -1)
        for (double& d : adNormal)
            d = -d;
    return adNormal;
}

// The face of the other UV curve on the UV curve's edge.
AX_ELEMENT* st_FaceAcross(AX_ELEMENT* pzUvc)
{
    // Meant for UV curves of the temporary loop: these lie on the free edge beside the UV curve of
    // the real face, so one step round the edge reaches that face.
    AX_ELEMENT *pzNext = nullptr, *pzFace = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        AX_RAISE("ax_GetUvcNextInEdge");
    if (ax_GetUvcFace(pzNext, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

// The new id is the highest edge id in use plus one. The edge starts without vertices, so the
// caller must attach them before using it in a trimming loop.
AX_ELEMENT* st_NewEdgeOn(NW_CURVE* pzCurve)
{
    int iId = 0;
    if (ax_mxegid2(&iId) != 0)
        AX_RAISE("ax_mxegid2");
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_CreateEdge2(iId + 1, 0, 1, 1, -1, 0, 0, -1, 0, -1, -1, -1, 0, 0, 0, nullptr, nullptr, pzCurve, &pzEdge) != 0 ||
        pzEdge == nullptr)
        AX_RAISE("ax_CreateEdge2");
    return pzEdge;
}

// The id follows the same highest-plus-one rule, and it is read anew on each call because the
// previous call has raised the maximum.
AX_ELEMENT* st_NewVertexAt(const double adPoint[3])
{
    int iId = 0;
    if (ax_mxvxid2(&iId) != 0)
        AX_RAISE("ax_mxvxid2");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_addvtx(iId + 1, 0, 1, 1, 1, 1, adPoint, &pzVertex) != 0 || pzVertex == nullptr)
        AX_RAISE("ax_addvtx");
    return pzVertex;
}

// A registered trimmed surface of the NURBS surface, ready for a face.
AX_ELEMENT* st_NewTSurface(const NF_SURFACE* pzSurface)
{
    AX_ELEMENT* pzSurf = nullptr;
    if (ax_cresrf(0, 0, 0, -1, 0, pzSurface, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_cresrf");
    int iId = 0;
    if (ax_mxtsid2(&iId) != 0)
        AX_RAISE("ax_mxtsid2");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_cretsr(iId + 1, pzSurf, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_cretsr");
    return pzTSur;
}

// The face has a surface but no loop yet; both callers add the boundary afterwards with
// st_CreateTrimmingLoop4Face.
AX_ELEMENT* st_NewFaceOn(const NF_SURFACE* pzSurface)
{
    AX_ELEMENT* pzTSur = st_NewTSurface(pzSurface);
    int iId = 0;
    if (ax_mxfcid2(&iId) != 0)
        AX_RAISE("ax_mxfcid2");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_addfac2(nullptr, pzTSur, iId + 1, 0, 0, 1, 1, 0, -1, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_addfac2");
    return pzFace;
}

// The vertices of the face's loops' edges, added to the list.
void st_AddFaceVertices(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>& vVertex)
{
    // Serves the clean-up in st_CalcWallFace4Box, so a null face or a failed query is skipped
    // instead of raised. Shared vertices are entered several times and null ones may get in; the
    // caller sorts that out.
    if (pzFace == nullptr)
        return;
    StArray zLoop;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &zLoop.n, &zLoop.apz) != 0)
        return;
    for (int i = 0; i < zLoop.n; ++i) {
        StArray zEdge;
        if (ax_GetLoopAllEdge(zLoop.apz[i], &zEdge.n, &zEdge.apz) != 0)
            continue;
        for (int k = 0; k < zEdge.n; ++k) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(zEdge.apz[k], &pzStart, &pzEnd) == 0)
                vVertex.insert(vVertex.end(), {pzStart, pzEnd});
        }
    }
}

} // namespace

// Makes a ruled surface with U along the edge from A to B and V from the edge (0) to the moved
// copy (1), then trims it with the free edge, two sides and a top edge. The vectors carry the
// length as well as the direction of the wall.
int st_BuildWallFaceAtFreeEdge(AX_ELEMENT* pzFreeEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertexA,
                               const double adVectorA[3], AX_ELEMENT* pzVertexB, const double adVectorB[3],
                               AX_ELEMENT** ppzWallFace, AX_ELEMENT** ppzWallEdgeSta, AX_ELEMENT** ppzWallEdgeEnd)
{
    return KXU_GUARD_RC("st_BuildWallFaceAtFreeEdge", ST_WALL_RC_FAILED, [&]() -> int {
        AX_CHECK(ppzWallFace && ppzWallEdgeSta && ppzWallEdgeEnd);
        AX_CHECK(pzFreeEdge && pzFace && pzVertexA && pzVertexB && adVectorA && adVectorB);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};

        // The edge's curve running from A to B.
        NW_CURVE* pzEdgeCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzFreeEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetEdgeStartVertex(pzFreeEdge, &pzStart) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        StCurve zCurve;
        // Only the start vertex is compared: if it is not A, the curve is reversed on the
        // assumption that the edge starts at B. The callers must therefore pass the two vertices
        // of this very edge.
        if (pzStart == pzVertexA) {
            if (nwCpyNbs(pzEdgeCurve, &zCurve.p) != 0 || zCurve.p == nullptr)
                AX_RAISE("nwCpyNbs");
        } else if (nwRevNbs(pzEdgeCurve, &zCurve.p) != 0 || zCurve.p == nullptr)
            AX_RAISE("nwRevNbs");
        int32_t iOrder = 0, nPoint = 0, nKnot = 0;
        if (nwGetInt(zCurve.p, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 2)
            AX_RAISE("nwGetInt");
        // Each control point takes four doubles, three coordinates and a weight.
        std::vector<double> vKnot(static_cast<size_t>(nKnot)), vPoint(4 * static_cast<size_t>(nPoint));
        if (nwGetDbl(zCurve.p, vPoint.data(), vKnot.data()) != 0)
            AX_RAISE("nwGetDbl");

        // Two rows: the curve and the curve moved by the interpolated
        // vector. Greville abscissae are taken as fractions of the
        // curve's own parameter range.
        const double dT0 = vKnot.front(), dT1 = vKnot.back();
        const double dSpan = dT1 - dT0;
        // Eight doubles per curve point: the base point and then its top point. V therefore runs
        // fastest in the net, as nfStNURB is given it here.
        std::vector<double> vNet(8 * static_cast<size_t>(nPoint));
        for (int32_t i = 0; i < nPoint; ++i) {
            double dG = 0.0;
            if (gm_GetNbcGreville(zCurve.p, i, &dG) != 0)
                AX_RAISE("gm_GetNbcGreville");
            // With a parameter range of 2 to 6 and a Greville abscissa of 3, the fraction is (3 -
            // 2) / 4 = 0.25, so the top point moves by 0.75 of vector A plus 0.25 of vector B.
            // Placing the offsets at Greville abscissae makes them vary linearly along a
            // non-rational curve. A range of zero length gives 0, that is vector A throughout, and
            // avoids the division.
            const double dF = dSpan > 0.0 ? (dG - dT0) / dSpan : 0.0;
            const double* adP = &vPoint[4 * static_cast<size_t>(i)];
            double* adBase = &vNet[8 * static_cast<size_t>(i)];
            double* adTop = adBase + 4;
            for (int c = 0; c < 3; ++c) {
                adBase[c] = adP[c];
                adTop[c] = adP[c] + (1.0 - dF) * adVectorA[c] + dF * adVectorB[c];
            }
            // Equal weights in both rows keep the top curve rational in the same way as the free
            // edge.
            adBase[3] = adTop[3] = adP[3];
        }
        // Order 2 with two points in V means straight rulings, and these knots let V run from 0 at
        // the free edge to 1 at the top.
        static const double kadKnotV[4] = {0.0, 0.0, 1.0, 1.0};
        StNurbs zSurface;
        if (nfStNURB(iOrder, 2, nPoint, 2, vNet.data(), vKnot.data(), kadKnotV, &zSurface.p) != 0 ||
            zSurface.p == nullptr)
            AX_RAISE("nfStNURB");
        AX_ELEMENT* pzWall = st_NewFaceOn(zSurface.p);
        if (sp_MarkForcedNonFilletFace(pzWall) != 0)
            AX_RAISE("sp_MarkForcedNonFilletFace");

        // Side, top and side edges on the surface's boundary.
        double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
        if (gm_GetSurfParamRange(zSurface.p, &dU0, &dU1, &dV0, &dV1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // Flag 1 holds U and gives a side running upwards; flag 2 holds V and gives a curve along
        // the edge. The result goes into the caller's holder, which has to be empty.
        auto isoCurve = [&](int iDirFlag, double dU, double dV, StCurve& zIso) {
            if (nfNbsUvv(&zTol, iDirFlag, dU, dV, zSurface.p, &zIso.p) != 0 || zIso.p == nullptr)
                AX_RAISE("nfNbsUvv");
        };
        auto endOf = [&](NW_CURVE* pzCurve, bool bEnd) {
            P3 adStart{}, adEnd{};
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart.data(), adEnd.data(), nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            return bEnd ? adEnd : adStart;
        };
        // Relies on side edges running from the free edge upwards, so that their end vertex is the
        // top one. Sides made below keep to this because the bottom vertex is attached first; a
        // side passed in must do the same.
        auto topOf = [&](AX_ELEMENT* pzSide) {
            AX_ELEMENT* pzTop = nullptr;
            if (ax_GetEdgeEndVertex(pzSide, &pzTop) != 0 || pzTop == nullptr)
                AX_RAISE("ax_GetEdgeEndVertex");
            return pzTop;
        };

        // The sides are handled in local copies and the caller's pointers are written only after
        // the last step, so a failed call leaves them as they were. A given side is taken as it
        // is: its top is not compared with vertex B plus vector B.
        AX_ELEMENT* pzEndSide = *ppzWallEdgeEnd;
        AX_ELEMENT* pzTopB = nullptr;
        if (pzEndSide != nullptr) {
            pzTopB = topOf(pzEndSide);
        } else {
            StCurve zIso;
            isoCurve(1, dU1, dV0, zIso);
            pzEndSide = st_NewEdgeOn(zIso.p);
            pzTopB = st_NewVertexAt(endOf(zIso.p, true).data());
            // Bottom vertex first, top vertex second: topOf depends on this order when the next
            // wall reuses the edge.
            if (ax_AttachVertexToEdge(pzEndSide, pzVertexB, pzTopB) != 0)
                AX_RAISE("ax_AttachVertexToEdge");
        }
        StCurve zTopCurve;
        // At V = 1 the curve runs from above A to above B, which is why its two top vertices are
        // attached in that order further down.
        isoCurve(2, dU0, dV1, zTopCurve);
        AX_ELEMENT* pzTopEdge = st_NewEdgeOn(zTopCurve.p);
        AX_ELEMENT* pzStaSide = *ppzWallEdgeSta;
        AX_ELEMENT* pzTopA = nullptr;
        if (pzStaSide != nullptr) {
            pzTopA = topOf(pzStaSide);
        } else {
            // The start of the top curve and the upper end of the side at the lowest U are the
            // same surface corner, so either could give this point.
            pzTopA = st_NewVertexAt(endOf(zTopCurve.p, false).data());
            StCurve zIso;
            isoCurve(1, dU0, dV0, zIso);
            pzStaSide = st_NewEdgeOn(zIso.p);
            if (ax_AttachVertexToEdge(pzStaSide, pzVertexA, pzTopA) != 0)
                AX_RAISE("ax_AttachVertexToEdge");
        }
        if (ax_AttachVertexToEdge(pzTopEdge, pzTopA, pzTopB) != 0)
            AX_RAISE("ax_AttachVertexToEdge");

        // The order goes round the wall: along the free edge to B, up the end side, back along the
        // top and down the start side. Neighbours in this array must share a vertex, or the loop
        // would not close.
        AX_ELEMENT* const apzLoop[4] = {pzFreeEdge, pzEndSide, pzTopEdge, pzStaSide};
        if (st_CreateTrimmingLoop4Face(4, apzLoop, pzWall) != 0)
            AX_RAISE("Util::CreateTrimmingLoop4Face");
        if (st_MakeFaceValid(pzWall) != 0)
            AX_RAISE("Util::MakeFaceValid");

        AX_ELEMENT* pzTFace = nullptr;
        // If the face has no use, the wall stays outside any shell and the call still succeeds.
        // Otherwise the wall takes the face's direction unchanged, which fits only if A and B were
        // chosen against the face's own run of the edge, as the group builder does.
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) == 0 && pzTFace != nullptr) {
            AX_ELEMENT* pzShell = nullptr;
            int iDir = 1;
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr)
                AX_RAISE("ax_GetTFaceShell");
            if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
                AX_RAISE("ax_GetTFaceDirection");
            AX_ELEMENT* pzWallTFace = nullptr;
            if (ax_addtfc(pzWall, pzShell, iDir, &pzWallTFace) != 0)
                AX_RAISE("ax_addtfc");
        }
        *ppzWallFace = pzWall;
        *ppzWallEdgeSta = pzStaSide;
        *ppzWallEdgeEnd = pzEndSide;
        return ST_WALL_RC_OK;
    });
}

int st_BuildWallFaceAtFreeEdgeGroup(int nEdge, AX_ELEMENT* const* apzEdge, double dHeight,
                                    std::vector<AX_ELEMENT*>& vWallFace)
{
    return KXU_GUARD_RC("st_BuildWallFaceAtFreeEdgeGroup", ST_WALL_RC_FAILED, [&]() -> int {
        AX_CHECK(nEdge > 0 && apzEdge != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The loop builder takes a non-const array, so it works on a copy and the caller's array
        // stays untouched.
        std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        // The holder has to outlive both passes below, since they keep walking this loop's UV
        // curves; it is removed only when the function is left.
        StTempLoop zLoop;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(nEdge, vEdge.data(), &zLoop.p, &bOpen) != 0 || zLoop.p == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
        StArray zUvc;
        if (ax_GetLoopAllUVc(zLoop.p, &zUvc.n, &zUvc.apz) != 0 || zUvc.n <= 0)
            AX_RAISE("ax_GetLoopAllUVc");
        const size_t n = static_cast<size_t>(zUvc.n);

        // The wall direction at the start vertex of every UV curve: the mean
        // of the normals of the faces on either side of the vertex, else
        // the previous edge's end tangent, else the reversed start tangent.
        std::vector<P3> vDir(n);
        for (size_t i = 0; i < n; ++i) {
            AX_ELEMENT* const pzUvc = zUvc.apz[i];
            int iDir = 0;
            AX_ELEMENT *pzEdge = nullptr, *pzVertex = nullptr, *pzLast = nullptr;
            P3 adSP{}, adEP{}, adT{}, adET{};
            if (ax_GetUvcInfoInLoop2(pzUvc, &iDir, &pzEdge, &pzVertex, &pzLast, adSP.data(), adEP.data(), adT.data(),
                                     adET.data()) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop2");
            AX_ELEMENT* pzPrev = nullptr;
            if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
                AX_RAISE("ax_GetUvcPrevInLoop");
            P3 adPSP{}, adPEP{}, adPT{}, adS{};
            AX_ELEMENT *pzPEdge = nullptr, *pzPFirst = nullptr, *pzPLast = nullptr;
            // Of the previous UV curve only the end tangent adS is used later on; iDir and the
            // points merely fill the call's arguments.
            if (ax_GetUvcInfoInLoop2(pzPrev, &iDir, &pzPEdge, &pzPFirst, &pzPLast, adPSP.data(), adPEP.data(),
                                     adPT.data(), adS.data()) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop2");
            const P3 adNF = st_FaceNormalAt(adTol, st_FaceAcross(pzUvc), pzVertex);
            const P3 adNG = st_FaceNormalAt(adTol, st_FaceAcross(pzPrev), pzVertex);
            P3 adSum{adNF[0] + adNG[0], adNF[1] + adNG[1], adNF[2] + adNG[2]};
            const P3 adMinusT{-adT[0], -adT[1], -adT[2]};
            // A non-zero result means the vector was too short to normalise, and the next
            // candidate is tried; the first success ends the chain. Normals (0,0,1) and (1,0,0)
            // give about (0.707, 0, 0.707), while (0,0,1) and (0,0,-1) cancel out, so the tangent
            // decides. It raises only if all three fail.
            if (hxVecUnt(adTol[0], adSum.data(), vDir[i].data()) != 0 &&
                hxVecUnt(adTol[0], adS.data(), vDir[i].data()) != 0 &&
                hxVecUnt(adTol[0], adMinusT.data(), vDir[i].data()) != 0)
                AX_RAISE("hxVecUnt");
        }

        // The walls in loop order, each taking the side edge the previous
        // one left at their common vertex.
        AX_ELEMENT *pzSideFirst = nullptr, *pzSidePrev = nullptr;
        // In a closed chain of four, wall 0 makes both its sides, walls 1 and 2 make one each, and
        // wall 3 makes none: it takes wall 2's side and the one kept from wall 0.
        for (size_t i = 0; i < n; ++i) {
            AX_ELEMENT* const pzUvc = zUvc.apz[i];
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            AX_ELEMENT* pzFaceUvc = nullptr;
            // This is the same step as in st_FaceAcross, written out because the direction of the
            // face's UV curve is needed too, not just its face.
            if (ax_GetUvcNextInEdge(pzUvc, &pzFaceUvc) != 0 || pzFaceUvc == nullptr)
                AX_RAISE("ax_GetUvcNextInEdge");
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzFaceUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            int iLoopDir = 0, iFaceDir = 0;
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr, *pzFS = nullptr, *pzFE = nullptr, *pzOther = nullptr;
            P3 adA{}, adB{};
            // The two directions and the loop's start and end vertices are what counts. The points
            // and the other edge and vertex outputs are overwritten or left aside.
            if (ax_GetUvcInfoInLoop(pzUvc, &iLoopDir, &pzOther, &pzS, &pzE, adA.data(), adB.data()) != 0 ||
                ax_GetUvcInfoInLoop(pzFaceUvc, &iFaceDir, &pzOther, &pzFS, &pzFE, adA.data(), adB.data()) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            const P3& dS = vDir[i];
            // The end vertex of this edge is the start vertex of the next one, so its direction is
            // stored one place further on; in a closed chain the last edge wraps round to entry 0.
            const P3& dE = vDir[(i + 1) % n];
            // The height is measured along the unit mean direction, not square to each face. Where
            // two faces meet at a right angle, a height of 10 rises only about 7.07 above either
            // of them.
            const P3 adHS{dHeight * dS[0], dHeight * dS[1], dHeight * dS[2]};
            const P3 adHE{dHeight * dE[0], dHeight * dE[1], dHeight * dE[2]};
            AX_ELEMENT* pzSideS = pzSidePrev;
            // Only the last wall of a closed chain gets its far side handed in; the others start
            // with null and have it made.
            AX_ELEMENT* pzSideE = (bOpen == 0 && i + 1 == n) ? pzSideFirst : nullptr;
            AX_ELEMENT* pzWall = nullptr;
            int iRc = 0;
            // The wall runs the free edge against the face's use, so the
            // two lie alike in the shell.
            if (iLoopDir == iFaceDir)
                iRc = st_BuildWallFaceAtFreeEdge(pzEdge, pzFace, pzE, adHE.data(), pzS, adHS.data(), &pzWall,
                                                 &pzSideE, &pzSideS);
            else
                iRc = st_BuildWallFaceAtFreeEdge(pzEdge, pzFace, pzS, adHS.data(), pzE, adHE.data(), &pzWall,
                                                 &pzSideS, &pzSideE);
            if (iRc != 0)
                AX_RAISE("st_BuildWallFaceAtOneFreeEdge");
            vWallFace.push_back(pzWall);
            // The wall builder has filled in whichever side was null, so pzSideE now holds the
            // edge at the vertex where the next wall begins.
            pzSidePrev = pzSideE;
            if (i == 0)
                pzSideFirst = pzSideS;
        }
        return ST_WALL_RC_OK;
    });
}

int st_BuildWallFacesAtFreeEdgeAllInBody(AX_ELEMENT* pzBody, double dWallValue, std::vector<AX_ELEMENT*>& vWallFace)
{
    static const char* const acName = "st_BuildWallFacesAtFreeEdgeAllInBody";
    return KXU_GUARD_RC(acName, ST_WALL_RC_FAILED, [&]() -> int {
        StArray zFree;
        // The free edges are gathered once, before any wall exists, so the free top edges of new
        // walls get no walls of their own in this call.
        if (ax_CollectFreeEdgeInBody(pzBody, &zFree.n, &zFree.apz) != 0)
            AX_RAISE("ax_CollectFreeEdgeInBody");
        // A body without free edges is a success with nothing added to the list.
        if (zFree.n <= 0)
            return ST_WALL_RC_OK;
        StLoops zLoops;
        if (ax_ClassifyEdgesIntoEdgeLoops(zFree.n, zFree.apz, 0, &zLoops.n, &zLoops.anSize, &zLoops.aapzEdge) != 0)
            AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
        for (int i = 0; i < zLoops.n; ++i)
            if (st_BuildWallFaceAtFreeEdgeGroup(zLoops.anSize[i], zLoops.aapzEdge[i], dWallValue, vWallFace) != 0)
                ax_ErrorClear(acName, ST_WALL_RC_FAILED, "st_BuildWallFaceAtFreeEdgeGroup", __FILE__, __LINE__);
        return ST_WALL_RC_OK;
    });
}

int st_CalcWallFace4Box(AX_ELEMENT* pzBody, int eAxis, const double adRect[4], const double adPosition[3],
                        double dHeight, int* pnWallFaceCurr, AX_ELEMENT** apzWallFaceCurr)
{
    return KXU_GUARD_RC("st_CalcWallFace4Box", ST_WALL_RC_FAILED, [&]() -> int {
        // The output pointers are checked on their own first, so that the count is already 0 if
        // one of the later checks fails.
        AX_CHECK(apzWallFaceCurr && pnWallFaceCurr);
        *pnWallFaceCurr = 0;
        AX_CHECK(eAxis >= 0 && eAxis < 3 && adRect != nullptr && adPosition != nullptr);
        // The rectangle's values follow this order and not x before y: for axis 1 the pair is (2,
        // 0), so adRect[0] and adRect[2] are z limits and adRect[1] and adRect[3] are x limits.
        const int a0 = kaInPlane[eAxis][0], a1 = kaInPlane[eAxis][1];
        // With position 10 and height 4 the rectangle lies at 6, and walls of length 8 standing
        // along the positive axis end at 14, as far beyond the position as the rectangle lies
        // before it.
        const double dLevel = adPosition[eAxis] - dHeight;
        auto corner = [&](double d0, double d1) {
            P3 p{};
            p[static_cast<size_t>(eAxis)] = dLevel;
            p[static_cast<size_t>(a0)] = d0;
            p[static_cast<size_t>(a1)] = d1;
            return p;
        };
        const P3 aP[4] = {corner(adRect[0], adRect[1]), corner(adRect[0], adRect[3]), corner(adRect[2], adRect[1]),
                          corner(adRect[2], adRect[3])};

        // The corners in loop order P0, P2, P3, P1.
        int iId = 0;
        // The highest id is read once for the four corners, which then take the next four numbers.
        if (ax_mxvxid2(&iId) != 0)
            AX_RAISE("ax_mxvxid2");
        AX_ELEMENT* apzVertex[4] = {nullptr, nullptr, nullptr, nullptr};
        // The corners are stored in net order, where P1 to P2 is a diagonal. This order walks the
        // outline instead: (min, min), (max, min), (max, max), (min, max).
        static const int kaOrder[4] = {0, 2, 3, 1};
        for (int k = 0; k < 4; ++k)
            if (ax_addvtx(iId + 1 + k, 0, 1, 1, 1, 1, aP[kaOrder[k]].data(), &apzVertex[k]) != 0 ||
                apzVertex[k] == nullptr)
                AX_RAISE("ax_addvtx");
        AX_ELEMENT* apzEdge[4] = {nullptr, nullptr, nullptr, nullptr};
        for (int k = 0; k < 4; ++k) {
            // The modulo leads the fourth edge back to the first vertex and closes the outline.
            AX_ELEMENT* pzNext = apzVertex[(k + 1) % 4];
            if (sp_CreateEdgeConnectingVertices(pzBody, apzVertex[k], &pzNext, &apzEdge[k]) != 0 ||
                apzEdge[k] == nullptr)
                AX_RAISE("sp_CreateEdgeConnectingVertices");
        }

        // The bilinear rectangle, trimmed by its four edges.
        double adNet[16];
        // The corners go in as stored, with the second in-plane axis running fastest, so U follows
        // the first axis and V the second. Their cross product points along the positive main
        // axis.
        for (int k = 0; k < 4; ++k) {
            for (int c = 0; c < 3; ++c)
                adNet[4 * k + c] = aP[k][static_cast<size_t>(c)];
            adNet[4 * k + 3] = 1.0;
        }
        static const double kadKnot[4] = {0.0, 0.0, 1.0, 1.0};
        StNurbs zSurface;
        if (nfStNURB(2, 2, 2, 2, adNet, kadKnot, kadKnot, &zSurface.p) != 0 || zSurface.p == nullptr)
            AX_RAISE("nfStNURB");
        AX_ELEMENT* pzFace = st_NewFaceOn(zSurface.p);
        // This must come before the walls: the group builder takes its directions from the face on
        // each edge, and until now these edges have none.
        if (st_CreateTrimmingLoop4Face(4, apzEdge, pzFace) != 0)
            AX_RAISE("CreateTrimmingLoop4Face");

        std::vector<AX_ELEMENT*> vWall;
        if (st_BuildWallFaceAtFreeEdgeGroup(4, apzEdge, 2.0 * dHeight, vWall) != 0)
            AX_RAISE("st_BuildWallFaceAtFreeEdgeGroup");
        if (vWall.size() > 4) {
            // The caller has room for four only: nothing half-built stays.
            // Vertices go once no edge uses them (ax_delvtx refuses others).
            std::vector<AX_ELEMENT*> vVertex(apzVertex, apzVertex + 4);
            // The vertices are collected before anything is removed, because afterwards there are
            // no faces left to find the top vertices through.
            for (AX_ELEMENT* pzWall : vWall)
                st_AddFaceVertices(pzWall, vVertex);
            for (AX_ELEMENT* pzWall : vWall)
                if (pzWall != nullptr)
                    sp_RemoveFaceAndRelatedEdge(&pzWall);
            sp_RemoveFaceAndRelatedEdge(&pzFace);
            std::sort(vVertex.begin(), vVertex.end());
            // A vertex shared by several edges is listed more than once, and a second deletion
            // would use a dead pointer. std::unique drops only neighbouring duplicates, hence the
            // sort before it.
            vVertex.erase(std::unique(vVertex.begin(), vVertex.end()), vVertex.end());
            for (AX_ELEMENT* pzVertex : vVertex)
                if (pzVertex != nullptr)
                    ax_delvtx(&pzVertex);
            return ST_WALL_RC_TOO_MANY;
        }
        // At most four walls can arrive here, so the writes stay within the room the caller has to
        // provide.
        for (AX_ELEMENT* pzWall : vWall)
            if (pzWall != nullptr)
                apzWallFaceCurr[(*pnWallFaceCurr)++] = pzWall;
        return ST_WALL_RC_OK;
    });
}

int st_CalcDivPlanePerpendicular2ElementaryPlane(const double adBox[6], int eAxis, double dValue, int nDigit,
                                                 AX_ELEMENT** ppzDivPlane)
{
    return KXU_GUARD_RC("st_CalcDivPlanePerpendicular2ElementaryPlane", ST_WALL_RC_FAILED, [&]() -> int {
        AX_CHECK(ppzDivPlane);
        *ppzDivPlane = nullptr;
        AX_CHECK(adBox != nullptr && eAxis >= 0 && eAxis < 3);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const double dTol = adTol[1];
        const int a0 = kaInPlane[eAxis][0], a1 = kaInPlane[eAxis][1];
        P3 adExtent{}, adCentre{};
        // The box holds its three minima first and then its three maxima, so entry c + 3 is the
        // opposite limit of entry c.
        for (size_t c = 0; c < 3; ++c) {
            adExtent[c] = adBox[c + 3] - adBox[c];
            adCentre[c] = 0.5 * (adBox[c] + adBox[c + 3]);
        }
        const double dE0 = adExtent[static_cast<size_t>(a0)], dE1 = adExtent[static_cast<size_t>(a1)];
        // Only the two in-plane extents matter. A box that is flat along the main axis itself is
        // accepted, as the plane stands normal to that axis.
        if (std::fabs(dE0) < dTol || std::fabs(dE1) < dTol)
            return ST_WALL_RC_THIN;
        adCentre[static_cast<size_t>(eAxis)] = dValue;
        // Rounding comes after the value has been put in, so the plane's level is rounded along
        // with the centre. The extents keep their full precision.
        if (st_Round3DCod(nDigit, adCentre.data()) != 0)
            AX_RAISE("st_Round3DCod");
        P3 adU{}, adV{}, adN{};
        adU[static_cast<size_t>(a0)] = 1.0;
        adV[static_cast<size_t>(a1)] = 1.0;
        adN[static_cast<size_t>(eAxis)] = 1.0;
        StPlane zPlane;
        // For a box from (0,0,0) to (10,4,6), axis 2 and value 3, the centre is (5,2,3) and the
        // ranges are -10 to 10 and -4 to 4. The plane then covers x from -5 to 15 and y from -2 to
        // 6, half an extent beyond the box on each side.
        if (ac_CreatePlane(adCentre.data(), adU.data(), adV.data(), adN.data(), -dE0, dE0, -dE1, dE1, &zPlane.p) !=
                0 ||
            zPlane.p == nullptr)
            AX_RAISE("ac_CreatePlane");
        StNurbs zSurface;
        // The surface helper below takes a general NURBS surface, so the analytic plane is
        // converted first.
        if (gm_CnvPlaneToNURB(zPlane.p, &zSurface.p) != 0 || zSurface.p == nullptr)
            AX_RAISE("gm_CnvPlaneToNURB");
        AX_ELEMENT* pzTSur = st_NewTSurface(zSurface.p);
        AX_ELEMENT* pzFace = nullptr;
        if (ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_CreateFullBoundaryFace");
        *ppzDivPlane = pzFace;
        return ST_WALL_RC_OK;
    });
}
