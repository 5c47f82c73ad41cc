/*
 * Closes the gap between two planar faces of the approximated body with one new face, or two
 * forming an L, between their nearest side edges. The S-vertex entry finds the two faces through
 * the face ids kept for its S-edges and derives the axes, while the other entry is given both;
 * each then runs st_BuildStep. There the facing segments are chosen and ids drawn from counters,
 * and a guard object holds each new face until its loop exists, so that an early stop removes it
 * again. Errors raised on the way become 99 in the entries.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACStepFaces.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACStepFacesDetail.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

static const char* const ST_NAME = "st_AddStepFaceConnectingStepFaceOfSEdge";

P3 st_Sub(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double st_Len(const P3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
// Divides by the length without testing it, so a zero vector must not come in; the step builder
// compares the offsets between the segments with a tolerance before it calls this.
P3 st_Unit(const P3& a)
{
    const double d = st_Len(a);
    return {a[0] / d, a[1] / d, a[2] / d};
}
P3 st_Cross(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A side edge of a face as a segment running up the s axis.
struct StSide {
    // p0 is the end with the smaller s coordinate, whichever way the edge itself runs. Comparing
    // sides and building loops both rely on this order.
    P3 p0{}, p1{};
    AX_ELEMENT* pzEdge = nullptr;
    // True when the edge's curve runs from p1 to p0, which is needed later to match its start and
    // end vertex to the two ends.
    bool bReversed = false;
    // Null until st_ReadSideVertices fills them, which happens only for the two segments that are
    // chosen.
    AX_ELEMENT* pzLower = nullptr;
    AX_ELEMENT* pzUpper = nullptr;
};

// Owns the two geometry records while a face is being made and frees them on every way out,
// including a raise halfway. Copying is barred because two owners would free the same records
// twice.
struct StPlaneRecords {
    NF_PLANE* pzPlane = nullptr;
    NF_SURFACE* pzNurbs = nullptr;
    StPlaneRecords() = default;
    StPlaneRecords(const StPlaneRecords&) = delete;
    StPlaneRecords& operator=(const StPlaneRecords&) = delete;
    ~StPlaneRecords()
    {
        nfFreGeo(reinterpret_cast<void**>(&pzPlane));
        nfFreNbf(&pzNurbs);
    }
};

// The ids the new elements take, each kind counting on from the body's
// largest.
struct StIds {
    // Each counter holds the last id in use, so it is incremented before an id is taken. iTSur is
    // filled only for the L; the single face gets its number from ax_mxtsid2.
    int32_t iTSur = 0, iFace = 0, iVertex = 0, iEdge = 0;
};

// Returns the first two edges, in collection order, whose chord has s as its primary direction.
// Only the end points count, not the shape of the curve between them. Fewer than two is no error
// here; the caller decides what it means.
std::vector<StSide> st_SideEdges(AX_ELEMENT* pzFace, int s, const double adTol[3])
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iEdge = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = qfarr::TakeElements(nEdge, apzEdge);
    if (iEdge != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    std::vector<StSide> vSide;
    for (AX_ELEMENT* pzEdge : vEdge) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        StSide z;
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, z.p0.data(), z.p1.data(), nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const P3 adChord = st_Sub(z.p1, z.p0);
        if (st_GetPrimaryDirectionOfVector(adChord.data()) != s)
            continue;
        // With s = 2, an edge from z = 5 to z = 1 is turned round: p0 gets z = 1, p1 gets z = 5,
        // and bReversed records the swap.
        if (z.p1[s] < z.p0[s]) {
            std::swap(z.p0, z.p1);
            z.bReversed = true;
        }
        z.pzEdge = pzEdge;
        vSide.push_back(z);
        if (vSide.size() == 2)
            break;
    }
    return vSide;
}

// Undoes the swap of st_SideEdges for the vertices: on a reversed edge the start vertex sits at
// p1, the upper end. Mixing them up would attach the new edges to the wrong corners.
void st_ReadSideVertices(StSide& z)
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(z.pzEdge, &pzStart, &pzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    z.pzLower = z.bReversed ? pzEnd : pzStart;
    z.pzUpper = z.bReversed ? pzStart : pzEnd;
}

AX_ELEMENT* st_NewVertex(StIds& zIds, const P3& p)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_addvtx(++zIds.iVertex, 0, 1, 1, 1, 1, p.data(), &pzVertex) != 0 || pzVertex == nullptr)
        AX_RAISE("ax_addvtx");
    return pzVertex;
}

// A new bounded plane face on the shell of pzShellFace: origin, first and
// second direction with their lengths. The loop is built later.
AX_ELEMENT* st_NewPlaneFace(AX_ELEMENT* pzShellFace, int32_t iTSurId, int32_t iFaceId, const P3& o, const P3& d1,
                            double l1, const P3& d2, double l2)
{
    // The normal follows from the order of the two directions, so exchanging them would turn the
    // new plane over. Both must be unit vectors, since the lengths are passed separately as the
    // ranges 0 to l1 and 0 to l2.
    const P3 n = st_Cross(d1, d2);
    StPlaneRecords zRec;
    if (ac_CreatePlane(o.data(), d1.data(), d2.data(), n.data(), 0.0, l1, 0.0, l2, &zRec.pzPlane) != 0)
        AX_RAISE("ac_CreatePlane");
    if (gm_CnvPlaneToNURB(zRec.pzPlane, &zRec.pzNurbs) != 0 || zRec.pzNurbs == nullptr)
        AX_RAISE("gm_CnvPlaneToNURB");
    AX_ELEMENT* pzSurf = nullptr;
    if (ax_cresrf(0, 1, 1, 1, 1, zRec.pzNurbs, &pzSurf) != 0 || pzSurf == nullptr)
        AX_RAISE("ax_cresrf");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_cretsr(iTSurId, pzSurf, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_cretsr");
    // Before the closing the faces of the approximated body belong to no
    // shell yet (the trimmed planes and step walls are made without one):
    // the new face is then made the same way.
    AX_ELEMENT *pzTFace = nullptr, *pzShell = nullptr;
    if (ax_GetFaceFirstTFace(pzShellFace, &pzTFace) != 0)
        AX_RAISE("ax_GetFaceFirstTFace");
    // A face without a T-face leaves pzShell null, and the new face is added with that null shell.
    // A T-face that has no shell is an error instead.
    if (pzTFace != nullptr && (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr))
        AX_RAISE("ax_GetTFaceShell");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_addfac2(pzShell, pzTSur, iFaceId, 1, 0, 1, 1, 1, 1, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_addfac2");
    return pzFace;
}

// A new face whose building stops before its loop is made goes again with
// the edges made for it, so that no face without loop stays in the shell.
struct StHalfBuiltFace {
    AX_ELEMENT* pzFace = nullptr;
    // Holds only edges made for this face. The side edges of the existing faces, and an edge taken
    // over from a face finished earlier, are never entered, so undoing this face does not delete
    // them.
    std::vector<AX_ELEMENT*> vEdge;
    StHalfBuiltFace() = default;
    StHalfBuiltFace(const StHalfBuiltFace&) = delete;
    StHalfBuiltFace& operator=(const StHalfBuiltFace&) = delete;
    ~StHalfBuiltFace()
    {
        // Until the loop exists the edges do not belong to the face, so they are deleted one by
        // one before the face itself goes.
        for (AX_ELEMENT* pzEdge : vEdge)
            ax_deledg(&pzEdge);
        if (pzFace != nullptr)
            sp_RemoveFaceAndRelatedEdge(&pzFace);
    }
};

AX_ELEMENT* st_NewEdge(StHalfBuiltFace& zHalf, StIds& zIds, const P3& a, const P3& b, AX_ELEMENT* pzStart,
                       AX_ELEMENT* pzEnd)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_CreateEdgeOfLineWith2Points(++zIds.iEdge, 0, 1, 1, 1, 1, 1, a.data(), b.data(), &pzEdge) != 0 ||
        pzEdge == nullptr)
        AX_RAISE("ax_CreateEdgeOfLineWith2Points");
    // Recorded before the vertices are attached, so an edge whose attachment raises is still
    // deleted by the guard.
    zHalf.vEdge.push_back(pzEdge);
    if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
        AX_RAISE("ax_AttachVertexToEdge");
    return pzEdge;
}

// The loop of the new face and its validation: -1 (the face removed again)
// when it cannot be made valid.
int st_FinishFace(StHalfBuiltFace& zHalf, std::vector<AX_ELEMENT*> vLoop, std::initializer_list<AX_ELEMENT*> lWork)
{
    AX_ELEMENT* pzFace = zHalf.pzFace;
    if (st_CreateTrimmingLoop4Face(static_cast<int>(vLoop.size()), vLoop.data(), pzFace) != 0)
        AX_RAISE("Util::CreateTrimmingLoop4Face");
    // The edges are the loop's now and go with the face.
    zHalf.vEdge.clear();
    // Without this reset the guard would remove the finished face on leaving the scope, or remove
    // a rejected one a second time. From here on the local pzFace is the handle for taking the
    // face away.
    zHalf.pzFace = nullptr;
    if (st_MakeFaceValid(pzFace) != 0) {
        sp_RemoveFaceAndRelatedEdge(&pzFace);
        return -1;
    }
    // The marks are set only once the face has proved valid. The caller names the edges that join
    // the new face's opposite sides, not the side edges or the edge shared by the two faces of an
    // L.
    for (AX_ELEMENT* pzEdge : lWork)
        if (sp_MarkFilletWorkEdge(pzEdge, 1) != 0)
            AX_RAISE("sp_MarkFilletWorkEdge");
    return 0;
}

int st_BuildStep(AX_ELEMENT* pzApxBody, AX_ELEMENT* const apzFace[2], int s, int f)
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    const double t1 = adTol[1], t2 = adTol[2];
    // a becomes the remaining axis, along which the two faces lie apart: s = 2 and f = 1 give a =
    // 0, while s = 0 and f = 1 give a = 2.
    int a = 0;
    while (a == s || a == f)
        ++a;

    // Side edges of both faces.
    std::vector<StSide> avSide[2];
    for (int k = 0; k < 2; ++k) {
        avSide[k] = st_SideEdges(apzFace[k], s, adTol);
        if (avSide[k].size() < 2)
            return 0;
    }
    // The facing pair.
    int iBest = 0, jBest = 0;
    // The pair of sides closest along a wins, measured at the lower ends. With sides at 0 and 10
    // on the first face and at 10.5 and 20 on the second, the distances are 10.5, 20, 0.5 and 9.5,
    // so iBest = 1 and jBest = 0. On a tie the earlier pair stays.
    double dBest = std::fabs(avSide[0][0].p0[a] - avSide[1][0].p0[a]);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double d = std::fabs(avSide[0][i].p0[a] - avSide[1][j].p0[a]);
            if (d < dBest) {
                dBest = d;
                iBest = i;
                jBest = j;
            }
        }
    StSide zSeg[2] = {avSide[0][iBest], avSide[1][jBest]};
    // Both ends must lie level along s within t2. Otherwise the segments do not run side by side,
    // and the pair does not qualify.
    if (std::fabs(zSeg[0].p0[s] - zSeg[1].p0[s]) > t2 || std::fabs(zSeg[0].p1[s] - zSeg[1].p1[s]) > t2)
        return 0;
    for (StSide& z : zSeg)
        st_ReadSideVertices(z);

    // The largest ids are read once, before anything is created; from then on the counters alone
    // keep the new ids apart.
    _AX_BODY* const pzBodyRec = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzApxBody));
    StIds zIds;
    if (ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_FACE, &zIds.iFace) != 0 ||
        ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_VERTEX, &zIds.iVertex) != 0 ||
        ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_EDGE, &zIds.iEdge) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");

    // An offset along a beyond the tolerance cannot be bridged by a single face normal to a, so it
    // takes two faces. Within the tolerance the single face further down is enough.
    if (std::fabs(zSeg[0].p0[a] - zSeg[1].p0[a]) > t2) {
        // An L of two faces: the larger face is carried over to the smaller
        // one's level along a, then a wall goes down to the smaller one.
        double adArea[2];
        // Area as side length times the distance between the lower ends of the two sides: a side
        // of 4 with a spacing of 10 gives 40, against 12 for a spacing of 3. Equal areas make the
        // second face the larger one.
        for (int k = 0; k < 2; ++k)
            adArea[k] = st_Len(st_Sub(avSide[k][0].p1, avSide[k][0].p0)) *
                        st_Len(st_Sub(avSide[k][1].p0, avSide[k][0].p0));
        const int iLarge = adArea[0] > adArea[1] ? 0 : 1;
        const StSide& J = zSeg[iLarge];
        const StSide& U = zSeg[1 - iLarge];
        // Q0 and Q1 are the ends of J moved to U's position along a, the inner corner of the L.
        // With s = 2, f = 1, J.p0 = (10, 5, 0) and U.p0 = (12, 3, 0), Q0 is (12, 5, 0): the first
        // face covers x from 10 to 12 at y = 5, the second y from 3 to 5 at x = 12.
        P3 Q0 = J.p0, Q1 = J.p1;
        Q0[a] = U.p0[a];
        Q1[a] = U.p1[a];
        const P3 adJQ = st_Sub(Q0, J.p0), adJS = st_Sub(J.p1, J.p0);
        if (st_Len(adJQ) < t1)
            return -1;
        if (ax_GetBodyMaxElementIndex(pzBodyRec, AX_TYPE_TSUR, &zIds.iTSur) != 0)
            AX_RAISE("ax_mxtsid2");
        StHalfBuiltFace zFirst;
        zFirst.pzFace = st_NewPlaneFace(apzFace[iLarge], ++zIds.iTSur, ++zIds.iFace, J.p0, st_Unit(adJQ),
                                        st_Len(adJQ), st_Unit(adJS), st_Len(adJS));
        AX_ELEMENT* const pzV0 = st_NewVertex(zIds, Q0);
        AX_ELEMENT* const pzV1 = st_NewVertex(zIds, Q1);
        // The three new edges run J.p0, Q0, Q1, J.p1, and J's own edge closes the ring. Using J's
        // existing edge and vertices ties the new face to the larger face.
        AX_ELEMENT* const pzJQ0 = st_NewEdge(zFirst, zIds, J.p0, Q0, J.pzLower, pzV0);
        AX_ELEMENT* const pzQ0Q1 = st_NewEdge(zFirst, zIds, Q0, Q1, pzV0, pzV1);
        AX_ELEMENT* const pzQ1J = st_NewEdge(zFirst, zIds, Q1, J.p1, pzV1, J.pzUpper);
        if (st_FinishFace(zFirst, {J.pzEdge, pzJQ0, pzQ0Q1, pzQ1J}, {pzJQ0, pzQ1J}) != 0)
            return -1;

        // Q0 already has U's coordinate along a, so this offset is essentially the distance
        // between the faces along f. If it is below t1 there is no wall to build: the result is
        // -1, and the first face stays.
        const P3 adUQ = st_Sub(Q0, U.p0), adUS = st_Sub(U.p1, U.p0);
        if (st_Len(adUQ) < t1)
            return -1;
        StHalfBuiltFace zSecond;
        zSecond.pzFace = st_NewPlaneFace(apzFace[1 - iLarge], ++zIds.iTSur, ++zIds.iFace, U.p0, st_Unit(adUQ),
                                         st_Len(adUQ), st_Unit(adUS), st_Len(adUS));
        // The corner vertices and the edge pzQ0Q1 come from the first face, so the two new faces
        // meet in one common edge. Only the two connecting edges are new here.
        AX_ELEMENT* const pzUQ0 = st_NewEdge(zSecond, zIds, U.p0, Q0, U.pzLower, pzV0);
        AX_ELEMENT* const pzQ1U = st_NewEdge(zSecond, zIds, Q1, U.p1, pzV1, U.pzUpper);
        return st_FinishFace(zSecond, {U.pzEdge, pzUQ0, pzQ0Q1, pzQ1U}, {pzUQ0, pzQ1U}) != 0 ? -1 : 0;
    }

    // One face between the two segments.
    const StSide& G = zSeg[0];
    const StSide& q = zSeg[1];
    const P3 H = st_Sub(q.p0, G.p0);
    const double dExtent = G.p1[s] - G.p0[s];
    // Segments that coincide, or are too short along s, leave nothing to fill. That counts as
    // done, not as a failure, and it keeps st_Unit from dividing by zero.
    if (st_Len(H) < t2 || dExtent < t2)
        return 0;
    int iTSur = 0;
    if (ax_mxtsid2(&iTSur) != 0)
        AX_RAISE("ax_mxtsid2");
    P3 adS{0, 0, 0};
    adS[static_cast<size_t>(s)] = 1.0;
    StHalfBuiltFace zFace;
    zFace.pzFace = st_NewPlaneFace(apzFace[0], iTSur + 1, ++zIds.iFace, G.p0, st_Unit(H), st_Len(H), adS, dExtent);
    // The upper edge runs from G to q and the lower one back from q to G, so the loop G, upper, q,
    // lower goes round once. All four corners are existing vertices; no new one is made.
    AX_ELEMENT* const pzUpper = st_NewEdge(zFace, zIds, G.p1, q.p1, G.pzUpper, q.pzUpper);
    AX_ELEMENT* const pzLower = st_NewEdge(zFace, zIds, q.p0, G.p0, q.pzLower, G.pzLower);
    return st_FinishFace(zFace, {G.pzEdge, pzUpper, q.pzEdge, pzLower}, {pzUpper, pzLower});
}

} // namespace

int st_AddStepFaceBetweenFaces(AX_ELEMENT* pzApxBody, AX_ELEMENT* const apzFace[2], int eSAxis, int eFAxis)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        KXU_CHECK(pzApxBody != nullptr && apzFace != nullptr && apzFace[0] != nullptr && apzFace[1] != nullptr);
        // The axes index coordinate arrays further down, so they are checked here, where they come
        // straight from the caller.
        KXU_CHECK(eSAxis >= 0 && eSAxis <= 2 && eFAxis >= 0 && eFAxis <= 2);
        return st_BuildStep(pzApxBody, apzFace, eSAxis, eFAxis);
    });
}

int st_AddStepFaceConnectingStepFaceOfSEdge(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzApxBody)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        KXU_CHECK(pzApxBody != nullptr);
        int nSEdge = 0;
        AX_ELEMENT** apzSEdge = nullptr;
        const int iSEdge = ax_GetSVertexAllSEdge(pzSVertex, &nSEdge, &apzSEdge);
        const std::vector<AX_ELEMENT*> vAll = qfarr::TakeElements(nSEdge, apzSEdge);
        if (iSEdge != 0)
            AX_RAISE("ax_GetSVertexAllSEdge");
        std::vector<std::pair<AX_ELEMENT*, int>> vSEdge;
        for (AX_ELEMENT* pzSEdge : vAll) {
            int iId = 0;
            // An S-edge for which no face id can be read is passed over without an error. Exactly
            // two must remain, because a step joins one pair of faces.
            if (st_GetSEdgeFaceIdInApxBody(pzSEdge, &iId) == 0)
                vSEdge.emplace_back(pzSEdge, iId);
        }
        if (vSEdge.size() != 2)
            return 0;

        _AX_BODY* const pzBodyRec = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzApxBody));
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        int aeFaceAxis[2] = {0, 0}, aeSFaceAxis[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            if (ax_SearchElementByIdInBody(pzBodyRec, static_cast<char>(AX_TYPE_FACE), vSEdge[k].second,
                                           &apzFace[k]) != 0 ||
                apzFace[k] == nullptr)
                return 0;
            // A result of -1 only means that this face does not qualify, so the S-vertex is left
            // alone with 0. Other nonzero results are real failures and raise.
            const int iPlane = GetFacePlaneDataFromNbf(apzFace[k], &aeFaceAxis[k], nullptr, nullptr);
            if (iPlane == -1)
                return 0;
            if (iPlane != 0)
                AX_RAISE("ac_GetNbfPlane");
            int nSTEdge = 0;
            AX_ELEMENT** apzSTEdge = nullptr;
            const int iSTEdge = ax_GetSEdgeAllSTEdge(vSEdge[k].first, &nSTEdge, &apzSTEdge);
            const std::vector<AX_ELEMENT*> vSTEdge = qfarr::TakeElements(nSTEdge, apzSTEdge);
            if (iSTEdge != 0)
                AX_RAISE("ax_GetSEdgeAllSTEdge");
            if (vSTEdge.size() != 2)
                return 0;
            AX_ELEMENT *pzPartner = nullptr, *pzNeighbor = nullptr;
            // The plane axis of the S-face next to the first ST-edge is later used as the
            // direction s of the side edges; only this one of the two ST-edges is asked.
            if (ax_GetSTEdgeNeighborSFace(vSTEdge[0], &pzPartner, &pzNeighbor) != 0 || pzNeighbor == nullptr)
                AX_RAISE("ax_GetSTEdgeNeighborSFace");
            if (st_GetSFacePlaneData(pzNeighbor, nullptr, nullptr, &aeSFaceAxis[k], nullptr) != 0)
                AX_RAISE("st_GetSFacePlaneData");
        }
        // Both pairs of axes must agree before anything is built. Face axes 1 and 1 with S-face
        // axes 2 and 2 pass on s = 2 and f = 1; face axes 1 and 0 end here with 0.
        if (aeFaceAxis[0] != aeFaceAxis[1] || aeSFaceAxis[0] != aeSFaceAxis[1])
            return 0;
        return st_BuildStep(pzApxBody, apzFace, aeSFaceAxis[0], aeFaceAxis[0]);
    });
}
