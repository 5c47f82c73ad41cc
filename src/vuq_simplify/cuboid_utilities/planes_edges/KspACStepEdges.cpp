// Steps between parallel planes: the upper edge of this side, the lower
// edge on the neighbour plane, the two vertical edges and the wall face;
// chains of consecutive S-edges keep their walls in line.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACStepEdges.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlaneFaces.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdgesCommon.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include <algorithm>
#include <cmath>

using namespace KspACPlanes;

namespace {

// Row is the plane's axis, column a model axis, and the entry tells which row of aadRange limits
// that model axis. For axis 1 the entries are 1, 2, 0: z is limited by row 0 and x by row 1. The
// value 2 stands for the plane's own axis, which has no range.
constexpr int kaInPlaneIndex[3][3] = {{2, 0, 1}, {1, 2, 0}, {0, 1, 2}};

// Ids count up from the body's largest ones read once per edge call.
struct NewIds {
    // The ids used last. NewLine and NewVertex count up before use, so a largest id of 40 gives
    // the first new element 41.
    int32_t iEdge, iVertex;
};

AX_ELEMENT* NewLine(NewIds& z, const double a[3], const double b[3], AX_ELEMENT* pzVa, AX_ELEMENT* pzVb)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_CreateEdgeOfLineWith2Points(++z.iEdge, 0, 1, 1, 1, 1, 1, a, b, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_CreateEdgeOfLineWith2Points");
    Must(ax_AttachVertexToEdge(pzEdge, pzVa, pzVb), "ax_AttachVertexToEdge");
    return pzEdge;
}

AX_ELEMENT* NewVertex(NewIds& z, const double a[3])
{
    AX_ELEMENT* pz = nullptr;
    if (ax_addvtx(++z.iVertex, 0, 0, 0, 0, 0, a, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_addvtx");
    return pz;
}

// Writes the model edge's id on the STEdge. The link is by id, so it is the edge's index that has
// to stay valid, not the pointer.
void StoreId(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzEdge)
{
    int32_t iId = 0;
    Must(ax_getidx(pzEdge, &iId), "ax_getidx");
    Must(st_SetSTEdgeEdgeIdInApxBody(pzSTEdge, iId), "st_SetSTEdgeEdgeIdInApxBody");
}

} // namespace

int st_DetermineStepLocationByNeighbor(const double aadRef[2][3], AX_ELEMENT* pzNeighborSTEdge, int eAxisI,
                                       double* pdStepPos)
{
    return KXU_GUARD_RC("st_DetermineStepLocationByNeighbor", 99, [&] {
        AX_CHECK(pdStepPos);
        AX_CHECK(aadRef && pzNeighborSTEdge && eAxisI >= 0 && eAxisI <= 2);
        // The middle of this boundary goes out first, so pdStepPos already holds a usable value
        // when the neighbour has no UV curves and -1 is returned.
        const double dOwn = 0.5 * (aadRef[0][eAxisI] + aadRef[1][eAxisI]);
        *pdStepPos = dOwn;
        std::vector<AX_ELEMENT*> vUvc;
        std::vector<int> vDir;
        STEdgeUvcs(pzNeighborSTEdge, vUvc, vDir);
        if (vUvc.empty())
            return -1;
        // The two middles are averaged. With this boundary centred at 10 and the neighbour's
        // original ends at 13 and 15, the result is (14 + 10) / 2 = 12.
        AX_ELEMENT* apz[2] = {nullptr, nullptr};
        OrgTerminalVertices(vUvc, vDir, apz);
        double aadC[2][3];
        VertexCod(apz[0], aadC[0]);
        VertexCod(apz[1], aadC[1]);
        *pdStepPos = (0.5 * (aadC[0][eAxisI] + aadC[1][eAxisI]) + dOwn) / 2.0;
        return 0;
    });
}

// Returns 0 both for no attribute and for two or more, with null in ppzAttr. The caller has to
// test the pointer, not the return code.
int st_GetSEdgeConsequtiveSEdge4StepFace(AX_ELEMENT* pzSEdge, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("st_GetSEdgeConsequtiveSEdge4StepFace", 99, [&] {
        AX_CHECK(ppzAttr);
        *ppzAttr = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        Must(ax_GetElmRelatedAttribute(pzSEdge, KSP_AC_ATTR_CONSECUTIVE_SEDGE, &n, &apz),
             "q3_GetElementAllRelatedAttributeOfType");
        const std::vector<AX_ELEMENT*> v = Take(n, apz);
        if (v.size() == 1)
            *ppzAttr = v[0];
        return 0;
    });
}

// The position is kept on the attribute and not on the S-edge, so S-edges related to the same
// attribute read the same value.
int st_GetSEdgeStoredStepFacePos(AX_ELEMENT* pzSEdge, double* pdPos)
{
    return KXU_GUARD_RC("st_GetSEdgeStoredStepFacePos", 99, [&] {
        AX_CHECK(pdPos);
        AX_ELEMENT* pzAttr = nullptr;
        Must(st_GetSEdgeConsequtiveSEdge4StepFace(pzSEdge, &pzAttr), "st_GetSEdgeConsequtiveSEdge4StepFace");
        if (pzAttr == nullptr)
            return -1;
        return KspACAccess::GetDouble(*KspACAccess::AttrElement(pzAttr), KspACKey::ConsequtiveSEdgePos, pdPos) ? 0 : -1;
    });
}

int st_SetConsequtiveSEdge4StepFacePos(AX_ELEMENT* pzAttr, double dPos)
{
    return KXU_GUARD_RC("st_SetConsequtiveSEdge4StepFacePos", 99, [&] {
        KspACAccess::SetDouble(*KspACAccess::AttrElement(pzAttr), KspACKey::ConsequtiveSEdgePos, dPos);
        return 0;
    });
}

// Works in the order position, upper edge, wall. Q is the caller's array and is clamped and
// sharpened in place, even when -1 is returned later. The upper edge is made on each successful
// call, while the wall, the lower edge and the verticals are made just when the S-edge has no wall
// face yet.
int st_CreateStepEdge4STEdge(const KSP_AC_STEP_CASE& z, AX_ELEMENT** ppzNewEdge, AX_ELEMENT* apzEndVtx[2])
{
    const int a = z.eAxis;
    const double* P = z.adPnt;
    const double* N = z.adNeighborPnt;
    double (*Q)[3] = z.aadRef;
    // t is the shortest upper edge allowed. The larger dStepTol decides whether a height or a
    // lower edge counts as a real length.
    const double t = ModelTol(5), dStepTol = 1.5 * t;
    // The counters are copies and do not flow back through z. The caller must supply the body's
    // current largest ids for each call, or ids would be given twice.
    NewIds zIds{z.iMaxEdgeId, z.iMaxVertexId};
    // 1. Into the limited range.
    for (int k = 0; k < 2; ++k)
        for (int d = 0; d < 3; ++d) {
            if (d == a)
                continue;
            // With a range of 0 to 50 on this axis an end at 60 is moved to 50 and one at 20
            // stays. Axes without a valid range are left alone.
            const int p = kaInPlaneIndex[a][d];
            if (p > 1 || !z.pzRange->abValid[p])
                continue;
            if (z.pzRange->aadRange[p][0] > Q[k][d])
                Q[k][d] = z.pzRange->aadRange[p][0];
            else if (z.pzRange->aadRange[p][1] < Q[k][d])
                Q[k][d] = z.pzRange->aadRange[p][1];
        }
    // 2. Axes across (i) and along (o) the boundary.
    AX_ELEMENT* pzSEdge = nullptr;
    Must(ax_GetSTEdgeSEdge(z.pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
    double adL[3];
    int eC = -1, iLSign = 0;
    const bool bSEdgePlane = st_GetSEdgePlaneData(pzSEdge, adL, nullptr, &eC, &iLSign) == 0;
    int i = -1, o = -1;
    if (bSEdgePlane) {
        // The S-edge's plane normal is the direction across, and the remaining axis is the one
        // along. A plane with the same axis as this S-face would make a wall parallel to it, hence
        // the -1.
        i = eC;
        for (int d = 0; d < 3 && o < 0; ++d)
            if (d != a && d != eC)
                o = d;
        if (o < 0 || i == a)
            return -1;
    } else {
        // Without an S-edge plane the wider in-plane spread is taken as the direction along. For
        // axis 2 and ends (0, 0) and (10, 1) the spreads are 10 and 1, so o is 0 and i is 1. On a
        // tie the lower axis is kept. Starting at -1 lets a spread of zero still choose an axis.
        double dLargestWidth = -1.0;
        for (int d = 0; d < 3; ++d) {
            if (d == a)
                continue;
            const double w = std::fabs(Q[0][d] - Q[1][d]);
            if (w > dLargestWidth) {
                dLargestWidth = w;
                o = d;
            }
        }
        AX_CHECK(dLargestWidth >= 0.0);
        int iAx = 0;
        while (iAx < 3 && (iAx == a || iAx == o))
            ++iAx;
        AX_CHECK(iAx<3);
        i = iAx;
    }
    // 3. Corners of the upper edge.
    for (int k = 0; k < 2; ++k) {
        double adC[3];
        // When no precise corner can be computed, the clamped end stays as it is.
        if (st_GetPreciseVertexCodFromPlanes(P, a, z.pzSTEdge, Q[k], i, k == 0 ? -1 : 1, adC) == 0)
            std::copy(adC, adC + 3, Q[k]);
    }
    // Copies are used because step 4 still needs the ends in Q as they were. After these lines A0
    // and A1 lie on this plane and differ along o alone, so the edge is parallel to an axis.
    double A0[3], A1[3];
    std::copy(Q[0], Q[0] + 3, A0);
    std::copy(Q[1], Q[1] + 3, A1);
    A1[i] = A0[i];
    A0[a] = A1[a] = P[a];
    // 4. Position across the boundary.
    if (bSEdgePlane) {
        A0[i] = A1[i] = adL[i];
    } else if (z.pzNeighborSTEdge != nullptr) {
        double dPos = 0.0;
        if (st_DetermineStepLocationByNeighbor(Q, z.pzNeighborSTEdge, i, &dPos) == 0)
            A0[i] = A1[i] = dPos;
        // A boundary that bows across the wall (a ring of a cone) reaches
        // beyond its ends: the wall through the ends stands on its chord,
        // as far inside as the bow is deep. It stands in the middle of it.
        double adBox[6];
        // With both ends at 0 and a box from 0 to 4 across the wall, 4 exceeds 0 + t and the wall
        // goes to 2. A boundary whose box is no wider than its ends keeps the position found with
        // the neighbour.
        if (pzSEdge != nullptr && st_CalcSEdgeBoundingBox(pzSEdge, adBox) == 0 &&
            adBox[3 + i] - adBox[i] > std::fabs(Q[0][i] - Q[1][i]) + t)
            A0[i] = A1[i] = 0.5 * (adBox[i] + adBox[3 + i]);
    }
    // 5. Orientation and length.
    if (z.pzPrevVtx != nullptr) {
        // The edge has to start where the previous one ended, so the end nearer to the previous
        // vertex becomes A0. The swap must come before the vertices and lines are made, because
        // the later steps take their direction from A0 and A1.
        double adPV[3];
        VertexCod(z.pzPrevVtx, adPV);
        if (Dist(adPV, A0) > Dist(adPV, A1))
            std::swap(A0, A1);
    }
    // Tested before the first vertex is created, so nothing has been added to the body on this
    // return.
    if (Dist(A0, A1) < t)
        return -1;
    // 6. A chain's stored position.
    double dStored = 0.0;
    // A stored position overrides the S-edge plane and the neighbour. It changes axis i alone, so
    // the length tested above still holds.
    const bool bStored = st_GetSEdgeStoredStepFacePos(pzSEdge, &dStored) == 0;
    if (bStored)
        A0[i] = A1[i] = dStored;
    // 7. The upper edge.
    if (z.nDigit > 0) {
        // Rounded before the vertices are made, so that vertices, line and the position stored in
        // step 8 agree.
        Must(st_Round3DCod(z.nDigit, A0), "st_Round3DCod");
        Must(st_Round3DCod(z.nDigit, A1), "st_Round3DCod");
    }
    AX_ELEMENT* pzVA0 = NewVertex(zIds, A0);
    AX_ELEMENT* pzVA1 = NewVertex(zIds, A1);
    AX_ELEMENT* pzUpper = NewLine(zIds, A0, A1, pzVA0, pzVA1);
    if (!z.bNoEdgeId)
        StoreId(z.pzSTEdge, pzUpper);
    // 8. The first wall of a chain fixes the others.
    if (!bStored) {
        // Done before the early returns of steps 9 and 10, so a step without a new wall also fixes
        // the position for its chain.
        AX_ELEMENT* pzAttr = nullptr;
        Must(st_GetSEdgeConsequtiveSEdge4StepFace(pzSEdge, &pzAttr), "st_GetSEdgeConsequtiveSEdge4StepFace");
        if (pzAttr != nullptr)
            Must(st_SetConsequtiveSEdge4StepFacePos(pzAttr, A0[i]), "st_SetConsequtiveSEdge4StepFacePos");
    }
    // The end vertices are read back from the edge, because step 12 hands the address of pzVA0 to
    // ax_mrgvtx and that pointer may no longer be the edge's vertex.
    auto Finish = [&] {
        *ppzNewEdge = pzUpper;
        Must(ax_GetEdgeVertices(pzUpper, &apzEndVtx[0], &apzEndVtx[1]), "ax_GetEdgeVertices");
        return 0;
    };
    // 9. A step too low for a wall: one edge serves both planes.
    const double dHeight = std::fabs(P[a] - N[a]);
    // With t = 0.01 the limit is 0.015, so planes 0.012 apart share the upper edge and get no
    // wall. The neighbour STEdge is given the same edge id.
    if (dHeight < dStepTol) {
        if (!z.bNoEdgeId && z.pzNeighborSTEdge != nullptr)
            StoreId(z.pzNeighborSTEdge, pzUpper);
        return Finish();
    }
    // 10. The wall exists already.
    int iWallId = 0;
    AX_ELEMENT* pzWall = nullptr;
    // Reached when the S-edge is met again, for instance from the other plane. An id whose face is
    // no longer found in the body does not count, and the wall is built anew.
    if (st_GetSEdgeFaceIdInApxBody(pzSEdge, &iWallId) == 0 && iWallId != 0 &&
        ax_SearchElementByIdInBody(z.pzBody, 6, iWallId, &pzWall) == 0 && pzWall != nullptr)
        return Finish();
    // 11. The lower edge.
    double B0[3], B1[3];
    // The lower edge is the upper one moved along the plane's axis. Its length limit is dStepTol,
    // so a length between t and 1.5 t passes step 5 and stops here.
    std::copy(A0, A0 + 3, B0);
    std::copy(A1, A1 + 3, B1);
    B0[a] = B1[a] = N[a];
    if (Dist(B0, B1) < dStepTol)
        return -1;
    Must(st_Round3DCod(z.nDigit, B0), "st_Round3DCod");
    Must(st_Round3DCod(z.nDigit, B1), "st_Round3DCod");
    AX_ELEMENT* pzVB0 = NewVertex(zIds, B0);
    AX_ELEMENT* pzVB1 = NewVertex(zIds, B1);
    AX_ELEMENT* pzLower = NewLine(zIds, B0, B1, pzVB0, pzVB1);
    if (!z.bNoEdgeId && z.pzNeighborSTEdge != nullptr)
        StoreId(z.pzNeighborSTEdge, pzLower);
    // 12. The vertical edges, or merged corners.
    AX_ELEMENT* pzRight = nullptr;
    AX_ELEMENT* pzLeft = nullptr;
    // The height is at least dStepTol by now, so a distance below it can come just from the
    // rounding. The corner then becomes one vertex and the loop loses that vertical edge.
    if (Dist(A1, B1) < dStepTol)
        Must(ax_mrgvtx(pzVA1, &pzVB1), "ax_mrgvtx");
    else
        pzRight = NewLine(zIds, A1, B1, pzVA1, pzVB1);
    if (Dist(B0, A0) < dStepTol)
        Must(ax_mrgvtx(pzVB0, &pzVA0), "ax_mrgvtx");
    else
        pzLeft = NewLine(zIds, B0, A0, pzVB0, pzVA0);
    // 13. The wall's plane.
    double adNi[3] = {0, 0, 0}, adU[3] = {0, 0, 0}, adV[3];
    // V is the cross product of the normal and U. For i = 0 and o = 1 it is (0, 0, 1), for i = 1
    // and o = 0 it is (0, 0, -1), so it runs along the plane's axis and the frame stays
    // right-handed.
    adNi[i] = 1.0;
    adU[o] = 1.0;
    adV[0] = adNi[1] * adU[2] - adNi[2] * adU[1];
    adV[1] = adNi[2] * adU[0] - adNi[0] * adU[2];
    adV[2] = adNi[0] * adU[1] - adNi[1] * adU[0];
    double adO[3];
    // The middle of the diagonal is the centre of the wall: A0 = (0, 0, 10) and B1 = (8, 0, 4)
    // give (4, 0, 7).
    for (int d = 0; d < 3; ++d)
        adO[d] = 0.5 * (B1[d] + A0[d]);
    Must(st_Round3DCod(z.nDigit, adO), "st_Round3DCod");
    AX_ELEMENT* pzFace = NewPlaneFace(z.pzBody, adO, adU, adV, adNi, 2.0 * std::fabs(A1[o] - A0[o]), 2.0 * dHeight,
                                      nullptr);
    // 14. Its loop.
    std::vector<AX_ELEMENT*> vEdge;
    // Ring order: along the top, down at A1, back along the bottom, up at A0. Null entries are
    // corners merged in step 12.
    for (AX_ELEMENT* pz : {pzUpper, pzRight, pzLower, pzLeft})
        if (pz != nullptr)
            vEdge.push_back(pz);
    Must(st_CreateTrimmingLoop4Face(static_cast<int>(vEdge.size()), vEdge.data(), pzFace), "st_CreateTrimmingLoop4Face");
    if (st_MakeFaceValid(pzFace) != 0) {
        sp_RemoveFaceAndRelatedEdge(&pzFace);
        return -1;
    }
    // 15. A wall of an S-edge plane of negative sense faces the other way.
    if (bSEdgePlane && iLSign == -1) {
        AX_ELEMENT* pzTSur = nullptr;
        Must(ax_GetFaceTSur(pzFace, &pzTSur), "ax_GetFaceTSur");
        Must(ax_ReverseSurface(0, pzTSur), "ax_ReverseSurface");
    }
    // 16. Links and marks.
    int32_t iSEdgeId = 0, iFaceId = 0;
    // The two ids link face and S-edge both ways. Step 10 depends on the one stored on the S-edge;
    // without it the other plane would build a second wall.
    Must(ax_getidx(pzSEdge, &iSEdgeId), "ax_getidx");
    Must(ax_getidx(pzFace, &iFaceId), "ax_getidx");
    st_SetFaceOrgElementInfo(pzFace, KSP_AC_ORG_SEDGE, iSEdgeId);
    Must(st_SetSEdgeFaceIdInApxBody(pzSEdge, iFaceId), "st_SetSEdgeFaceIdInApxBody");
    AX_ELEMENT* pzOwnSFace = nullptr;
    Must(ax_GetSTEdgeSFace(z.pzSTEdge, &pzOwnSFace), "ax_GetSTEdgeSFace");
    // The wall is marked just when the S-faces on both sides of the step belong to a wall face
    // group.
    if (IsSFaceOfWallFaceGroup(pzOwnSFace) && IsSFaceOfWallFaceGroup(z.pzNeighborSFace))
        MarkPlane4WallFace(pzFace);
    return Finish();
}
