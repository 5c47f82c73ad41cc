// The edge of the approximated body along an STEdge: reused when the face
// across made it, else a straight edge between corners of three axis
// planes, or copies of the original free edges flattened onto the plane.
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdgesCommon.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACStepEdges.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"

#include <algorithm>
#include <cmath>

using namespace KspACPlanes;

namespace {

enum : int { SEDGE_NO_TYPE = -1, SEDGE_SHARP = 0, SEDGE_FILLET = 1, SEDGE_DEGENERATE = 3 };
enum : char { TYPE_VERTEX = 0, TYPE_EDGE = 2, TYPE_FACE = 6 };

// A null S-face counts as having no faces, so a missing neighbour can be passed in unchecked.
bool HasFaces(AX_ELEMENT* pzSFace)
{
    if (pzSFace == nullptr)
        return false;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    Must(ax_GetSFaceAllFace(pzSFace, &n, &apz, nullptr), "ax_GetSFaceAllFace");
    return !Take(n, apz).empty();
}

// The map is keyed by element index. Without a map, or without an S-face across, nothing is
// ignored.
bool IsIgnored(const ST_SFACE_EXCLUSION_MAP* pm, AX_ELEMENT* pzSFace)
{
    if (pm == nullptr || pzSFace == nullptr)
        return false;
    int32_t iId = 0;
    Must(ax_getidx(pzSFace, &iId), "ax_getidx");
    return pm->count(iId) != 0;
}

// Frees a mapping array on every way out; a failure is only logged.
class MappingArray {
public:
    MappingArray() { Must(ax_InitMappingArray(&m_p), "ax_InitMappingArray"); }
    ~MappingArray()
    {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // program; hence the log entry in place of Must.
        if (ax_FreeMappingArray(&m_p) != 0)
            KxuErrorLog::ErrorPush("~KelAutoMappingArrayPtr", 0, "ax_FreeMappingArray", __FILE__, __LINE__);
    }
    // A copy would hold the same pointer, and the array would be freed twice.
    MappingArray(const MappingArray&) = delete;
    MappingArray& operator=(const MappingArray&) = delete;
    AX_MAPPING_ARRAY* Get() const { return m_p; }

private:
    AX_MAPPING_ARRAY* m_p = nullptr;
};

// The S-vertex the S-edges of two STEdges share, or null.
AX_ELEMENT* SharedSVertex(AX_ELEMENT* pzSTEdgeA, AX_ELEMENT* pzSTEdgeB)
{
    AX_ELEMENT *pzA = nullptr, *pzB = nullptr;
    Must(ax_GetSTEdgeSEdge(pzSTEdgeA, &pzA), "ax_GetSTEdgeSEdge");
    Must(ax_GetSTEdgeSEdge(pzSTEdgeB, &pzB), "ax_GetSTEdgeSEdge");
    AX_ELEMENT *pzA0 = nullptr, *pzA1 = nullptr, *pzB0 = nullptr, *pzB1 = nullptr;
    Must(ax_GetSEdgeSVertices(pzA, &pzA0, &pzA1), "ax_GetSEdgeSVertices");
    Must(ax_GetSEdgeSVertices(pzB, &pzB0, &pzB1), "ax_GetSEdgeSVertices");
    // The null tests keep two missing S-vertices from counting as a shared one. When both ends are
    // shared, the first S-vertex of A wins.
    if (pzA0 != nullptr && (pzA0 == pzB0 || pzA0 == pzB1))
        return pzA0;
    if (pzA1 != nullptr && (pzA1 == pzB0 || pzA1 == pzB1))
        return pzA1;
    return nullptr;
}

} // namespace

// Takes the farthest of the four P to Q pairs: points in the same order have their farthest pair
// across the indices, reversed points have it at equal indices. For P at x = 0 and 10 and Q at x =
// 9 and 1, the pair (0, 0) is 9 apart and nothing exceeds it, so the answer is true. With Q at 1
// and 9, the pair (0, 1) is 9 apart and beats 1, so it is false.
bool st_IsReversedOrderOf2Points(const double aadP[2][3], const double aadQ[2][3])
{
    return KXU_GUARD_RC("st_IsReversedOrderOf2Points", false, [&] {
        AX_CHECK(aadP && aadQ);
        double d = Dist(aadP[0], aadQ[0]);
        bool bReversed = true;
        const int aiPair[3][2] = {{0, 1}, {1, 0}, {1, 1}};
        for (const auto& ij : aiPair) {
            const double dOne = Dist(aadP[ij[0]], aadQ[ij[1]]);
            // The strict comparison lets the earlier pair win a tie, so four equal distances give
            // true.
            if (dOne > d) {
                d = dOne;
                bReversed = ij[0] == ij[1];
            }
        }
        return bReversed;
    });
}

// The four vertices must be non-null, since VertexCod raises on a null one.
bool st_IsReversedVertexPairs(AX_ELEMENT* const apzA[2], AX_ELEMENT* const apzB[2])
{
    return KXU_GUARD_RC("st_IsReversedVertexPairs", false, [&] {
        double aadA[2][3], aadB[2][3];
        for (int k = 0; k < 2; ++k) {
            VertexCod(apzA[k], aadA[k]);
            VertexCod(apzB[k], aadB[k]);
        }
        return st_IsReversedOrderOf2Points(aadA, aadB);
    });
}

// Builds the corner where three axis planes meet: this S-face's plane through adP, the neighbour's
// through adQ, and the plane across the next STEdge (eEnd > 0) or the previous one. With z = 5
// from adP, x = 3 from adQ and a third plane y = 7, the corner is (3, 7, 5). A return of -1 means
// the planes give no corner; adR is then untouched, so the caller can keep its own estimate.
int st_GetPreciseVertexCodFromPlanes(const double adP[3], int eAxisA, AX_ELEMENT* pzSTEdge, const double adQ[3],
                                     int eAxisB, int eEnd, double adR[3])
{
    return KXU_GUARD_RC("st_GetPreciseVertexCodFromPlanes", 99, [&] {
        AX_CHECK(adP && adQ && adR && pzSTEdge);
        // Two planes with the same axis are parallel and have no common line for a third plane to
        // cut.
        if (eAxisA == eAxisB)
            return -1;
        AX_ELEMENT* pzT = nullptr;
        if (eEnd > 0)
            Must(ax_GetSTEdgeNextInLoop(pzSTEdge, 1, &pzT), "ax_GetSTEdgeNextInSLoop");
        else
            Must(ax_GetSTEdgePrevInSLoop(pzSTEdge, 1, &pzT), "ax_GetSTEdgePrevInSLoop");
        if (pzT == nullptr)
            return -1;
        AX_ELEMENT *pzTNT = nullptr, *pzTNS = nullptr;
        Must(ax_GetSTEdgeNeighborSFace(pzT, &pzTNT, &pzTNS), "ax_GetSTEdgeNeighborSFace");
        if (pzTNS == nullptr)
            return -1;
        double adM[3];
        int eC = -1, iSign = 0;
        if (st_GetSFacePlaneData(pzTNS, adM, nullptr, &eC, &iSign) != 0)
            AX_RAISE("st_GetSFacePlaneData");
        // Three different axes: each plane supplies the one coordinate it fixes, and no equation
        // has to be solved.
        if (eC != eAxisA && eC != eAxisB) {
            adR[eAxisA] = adP[eAxisA];
            adR[eAxisB] = adQ[eAxisB];
            adR[eC] = adM[eC];
            return 0;
        }
        if (eC == eAxisB) {
            // The third plane is parallel to the neighbour: a third S-edge
            // at the shared S-vertex may carry the plane.
            AX_ELEMENT* pzSVertex = SharedSVertex(pzSTEdge, pzT);
            if (pzSVertex == nullptr)
                return -1;
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            Must(ax_GetSVertexAllSEdge(pzSVertex, &n, &apz), "ax_GetSVertexAllSEdge");
            const std::vector<AX_ELEMENT*> vSEdge = Take(n, apz);
            // With exactly three S-edges at the S-vertex, and two of them belonging to pzSTEdge
            // and pzT, the remaining one is unambiguous. Other counts are given up.
            if (vSEdge.size() != 3)
                return -1;
            AX_ELEMENT *pzOwn = nullptr, *pzTOwn = nullptr;
            Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzOwn), "ax_GetSTEdgeSEdge");
            Must(ax_GetSTEdgeSEdge(pzT, &pzTOwn), "ax_GetSTEdgeSEdge");
            for (AX_ELEMENT* pzThird : vSEdge) {
                if (pzThird == pzOwn || pzThird == pzTOwn)
                    continue;
                double adS[3];
                int eH = -1, iS = 0;
                // The third S-edge's plane helps just when its axis is the one still open; an axis
                // equal to eAxisA or eAxisB would leave a coordinate of adR unset.
                if (st_GetSEdgePlaneData(pzThird, adS, nullptr, &eH, &iS) != 0 || eH == eAxisA || eH == eAxisB)
                    return -1;
                adR[eAxisA] = adP[eAxisA];
                adR[eAxisB] = adQ[eAxisB];
                adR[eH] = adS[eH];
                return 0;
            }
            return -1;
        }
        // The third plane is parallel to this one: the two S-edges' planes.
        AX_ELEMENT *pzOwn = nullptr, *pzTOwn = nullptr;
        Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzOwn), "ax_GetSTEdgeSEdge");
        Must(ax_GetSTEdgeSEdge(pzT, &pzTOwn), "ax_GetSTEdgeSEdge");
        double adS[3], adST[3];
        int eHs = -1, eHt = -1, iS = 0;
        // The own S-edge's plane is read for its axis alone. If both S-edges have the same axis,
        // their planes are parallel and fix no corner.
        if (st_GetSEdgePlaneData(pzOwn, adS, nullptr, &eHs, &iS) != 0 ||
            st_GetSEdgePlaneData(pzTOwn, adST, nullptr, &eHt, &iS) != 0 || eHt == eHs)
            return -1;
        // Here adR starts as a copy of adQ, so the coordinate along eAxisA is not taken from adP.
        // st_CreateNewEdge4STEdge writes the coordinates of both its planes over the result
        // afterwards.
        std::copy(adQ, adQ + 3, adR);
        adR[eHt] = adST[eHt];
        return 0;
    });
}

// Flattens an edge onto the plane where coordinate eAxis equals adPnt[eAxis], moving its end
// vertices too. The control points are changed in a copy of the curve, which then replaces the
// edge's geometry. A return of -1 comes before the first change to the edge. The edge is altered
// in place, so st_CreateNewEdge4STEdge passes copies of the original edges.
int st_ReplaceGeometryByProjectedNbs(AX_ELEMENT* pzEdge, int eAxis, const double adPnt[3])
{
    return KXU_GUARD_RC("st_ReplaceGeometryByProjectedNbs", 99, [&] {
        AX_CHECK(pzEdge && adPnt && eAxis >= 0 && eAxis <= 2);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        if (pzCurve == nullptr || pzCurve->ncpnt < 1)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        NW_CURVE* pzFlat = nullptr;
        Must(nwCpyNbs(pzCurve, &pzFlat), "nwStNURB");
        // Frees the curve copy however the lambda is left, including the early returns of -1 and
        // an exception from Must.
        struct Holder {
            NW_CURVE* p;
            ~Holder() { nwFreNbs(&p); }
        } zFlat{pzFlat};
        // A space curve keeps four numbers a point, rational or not.
        if (pzFlat->dim != 3)
            return -1;
        int32_t nStride = 0;
        Must(nwGetCmpCtp(pzFlat, &nStride), "nwGetCmpCtp");
        const bool bRational = pzFlat->ratflg != 0;
        const double dW0 = bRational ? pzFlat->cpnt[3] : 1.0;
        const double dW1 = bRational ? pzFlat->cpnt[(pzFlat->ncpnt - 1) * nStride + 3] : 1.0;
        // The first and last weights must reach the tolerance adTol[1]; the weights in between are
        // not tested. A non-rational curve passes with 1.0 in both places if the tolerance is no
        // larger than that.
        if (dW0 < adTol[1] || dW1 < adTol[1])
            return -1;
        // Homogeneous: the coordinate becomes w * P[a], so the curve lies in
        // the plane exactly.
        for (int i = 0; i < pzFlat->ncpnt; ++i) {
            double* pd = pzFlat->cpnt + i * nStride;
            // The stored value has to carry the weight because evaluation divides by it. For a
            // plane at 4 and a weight of 0.5, 2 is stored, and 2 / 0.5 gives 4 again. The weights
            // themselves stay as they are, so the other two coordinates of the curve do not change
            // at a given parameter.
            pd[eAxis] = (bRational ? pd[3] : 1.0) * adPnt[eAxis];
        }
        AX_ELEMENT* pzCurveElement = nullptr;
        Must(ax_GetEdgeCurve(pzEdge, &pzCurveElement), "ax_GetEdgeCurve");
        Must(ax_ReplaceCurveGeometry(pzCurveElement, pzFlat), "ax_ReplaceCurveGeometry");
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        Must(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeVertices");
        // The vertices follow the curve, else the edge's ends would lie off their vertices. On a
        // closed edge the same vertex is set twice to the same position, which does no harm.
        for (AX_ELEMENT* pzVertex : {pzStart, pzEnd}) {
            if (pzVertex == nullptr)
                continue;
            double ad[3];
            VertexCod(pzVertex, ad);
            ad[eAxis] = adPnt[eAxis];
            Must(ax_ReplaceVertexGeometry(pzVertex, ad), "ax_ReplaceVertexGeometry");
        }
        return 0;
    });
}

// Chooses the construction by what lies across the STEdge. A parallel neighbour plane goes to
// st_CreateStepEdge4STEdge, a neighbour on another axis gives a line between two corners, and no
// neighbour gives flattened copies or a projected line. A return of 0 does not promise an edge:
// *ppzNewEdge stays null when copies were made, which go to pvExtra, and when the line would be
// too short.
int st_CreateNewEdge4STEdge(_AX_BODY* pzBody, AX_ELEMENT* pzSTEdge, const double adPnt[3], int eAxis, int nDigit,
                            AX_ELEMENT* const apzOrgVtx[2], AX_ELEMENT* pzPrevVtx, AX_ELEMENT* pzNeighborSTEdge,
                            AX_ELEMENT* pzNeighborSFace, bool bNoEdgeId, const KSP_AC_LIMITED_RANGE& zRange,
                            AX_ELEMENT** ppzNewEdge, AX_ELEMENT* apzEndVtx[2],
                            std::vector<KSP_AC_DIRECTED_EDGE>* pvExtra, std::vector<int32_t>* pvFreeEdgeId)
{
    static const char* const acName = "st_CreateNewEdge4STEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody && pzSTEdge && adPnt && apzOrgVtx && ppzNewEdge && apzEndVtx);
        *ppzNewEdge = nullptr;
        apzEndVtx[0] = apzEndVtx[1] = nullptr;
        const double t = ModelTol(5);
        double aadOrg[2][3], aadQ[2][3];
        for (int k = 0; k < 2; ++k)
            VertexCod(apzOrgVtx[k], aadOrg[k]);
        // Failing here is not fatal: the error is logged and the positions of the original
        // vertices are used instead.
        if (const int iRc = st_CalcOrgVtxCodFromRef(pzSTEdge, aadOrg, aadQ)) {
            KxuErrorLog::ErrorPush(acName, iRc, "st_CalcOrgVtxCodFromRef", __FILE__, __LINE__);
            std::copy(&aadOrg[0][0], &aadOrg[0][0] + 6, &aadQ[0][0]);
        }
        // The highest ids are read before something is created, so the new edge can take iEdgeId +
        // 1 and the new vertices iVertexId + 1 and iVertexId + 2.
        int32_t iEdgeId = 0, iVertexId = 0;
        Must(ax_GetBodyMaxElementIndex(pzBody, TYPE_EDGE, &iEdgeId), "ax_GetBodyMaxElementIndex");
        Must(ax_GetBodyMaxElementIndex(pzBody, TYPE_VERTEX, &iVertexId), "ax_GetBodyMaxElementIndex");
        double aadR[2][3];
        // Starting from the reference positions leaves a usable coordinate along the third axis
        // when no corner can be computed below.
        std::copy(&aadQ[0][0], &aadQ[0][0] + 6, &aadR[0][0]);
        if (pzNeighborSFace != nullptr) {
            double adN[3];
            int eB = -1, iSign = 0;
            if (st_GetSFacePlaneData(pzNeighborSFace, adN, nullptr, &eB, &iSign) != 0)
                AX_RAISE("st_GetSFacePlaneData");
            // Planes with the same axis are parallel and share no line, so the corner construction
            // cannot serve them.
            if (eB == eAxis) {
                KSP_AC_STEP_CASE zStep{pzBody, pzSTEdge, adPnt, eAxis, nDigit, aadQ, pzPrevVtx, pzNeighborSTEdge,
                                       pzNeighborSFace, adN, bNoEdgeId, &zRange, iEdgeId, iVertexId};
                return st_CreateStepEdge4STEdge(zStep, ppzNewEdge, apzEndVtx);
            }
            // End 0 looks at the previous STEdge and end 1 at the next one, which keeps aadR in
            // loop order.
            for (int k = 0; k < 2; ++k) {
                double adC[3];
                if (st_GetPreciseVertexCodFromPlanes(adPnt, eAxis, pzSTEdge, adN, eB, k == 0 ? -1 : 1, adC) == 0)
                    std::copy(adC, adC + 3, aadR[k]);
                // Both planes are imposed whether or not the corner was found. With z = 5 from
                // adPnt, x = 3 from adN and a reference position of (2.9, 7, 4.8), a failed corner
                // still ends as (3, 7, 5).
                aadR[k][eAxis] = adPnt[eAxis];
                aadR[k][eB] = adN[eB];
            }
        } else {
            for (int k = 0; k < 2; ++k)
                aadR[k][eAxis] = adPnt[eAxis];
            std::vector<AX_ELEMENT*> vUvc;
            std::vector<int> vDir;
            STEdgeUvcs(pzSTEdge, vUvc, vDir);
            AX_ELEMENT* pzNext = nullptr;
            if (!vUvc.empty())
                Must(ax_GetUvcNextInEdge(vUvc[0], &pzNext), "ax_GetUvcNextInEdge");
            // A UV curve that is its own successor around the edge is the edge's sole one, so no
            // other face uses that edge. The test looks at the first UV curve of the chain alone.
            if (!vUvc.empty() && pzNext == vUvc[0]) {
                // A free boundary of free original edges: flattened copies.
                MappingArray zMap;
                // Copies are gathered in the order of vUvc, on which the choice of the chain's end
                // vertices below depends.
                std::vector<KSP_AC_DIRECTED_EDGE> vCopy;
                for (size_t i = 0; i < vUvc.size(); ++i) {
                    AX_ELEMENT* pzEdge = nullptr;
                    Must(ax_GetUvcEdge(vUvc[i], &pzEdge), "ax_GetUvcEdge");
                    int eOwn = 0;
                    Must(ax_getdir(vUvc[i], &eOwn), "ax_getdir");
                    AX_ELEMENT* pzCopy = nullptr;
                    // An edge that cannot be copied is left out and the rest of the chain goes on.
                    if (ax_CopyEdge(pzEdge, 0, nullptr, 0, zMap.Get(), &pzCopy) != 0 || pzCopy == nullptr)
                        continue;
                    // A copy that could not be flattened is logged but stays in the chain with the
                    // shape it has.
                    if (const int iRc = st_ReplaceGeometryByProjectedNbs(pzCopy, eAxis, adPnt))
                        KxuErrorLog::ErrorPush(acName, iRc, "st_ReplaceGeometryByProjectedNbs", __FILE__, __LINE__);
                    vCopy.emplace_back(pzCopy, eOwn == vDir[i] ? 1 : -1);
                    int nUvc = 0;
                    AX_ELEMENT** apzUvc = nullptr;
                    // The id noted is the copy's, while the count of UV curves is the original
                    // edge's: exactly one marks a free edge. Take is called for its size and also
                    // frees the array.
                    if (pvFreeEdgeId != nullptr && ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) == 0 &&
                        Take(nUvc, apzUvc).size() == 1) {
                        int32_t iId = 0;
                        Must(ax_getidx(pzCopy, &iId), "ax_getidx");
                        pvFreeEdgeId->push_back(iId);
                    }
                }
                // The chain starts at the start of its first directed edge and ends at the end of
                // its last. If no copy succeeded, both end vertices stay null.
                if (!vCopy.empty()) {
                    Must(st_GetVertexFromEdgeAndDir(vCopy.front(), &apzEndVtx[0], nullptr), "ax_GetEdgeVertices");
                    Must(st_GetVertexFromEdgeAndDir(vCopy.back(), nullptr, &apzEndVtx[1]), "ax_GetEdgeVertices");
                }
                if (pvExtra != nullptr)
                    pvExtra->insert(pvExtra->end(), vCopy.begin(), vCopy.end());
                return 0;
            }
        }
        // Ends closer than the tolerance give no edge. The end vertices remain null, so the caller
        // keeps its previous vertex and the next STEdge connects to that.
        if (Dist(aadR[0], aadR[1]) < t)
            return 0;
        if (pzPrevVtx != nullptr) {
            double adPV[3];
            VertexCod(pzPrevVtx, adPV);
            // Lets the edge start at the end nearer to the previous vertex. With that vertex at x
            // = 10 and ends at 0 and 10, the distances are 10 and 0, so the ends are swapped and
            // the edge runs from 10 to 0.
            if (Dist(adPV, aadR[0]) > Dist(adPV, aadR[1]))
                std::swap(aadR[0], aadR[1]);
        }
        // Rounding comes before both the line and the vertices are created, so they are built from
        // identical coordinates.
        for (int k = 0; k < 2; ++k)
            Must(st_Round3DCod(nDigit, aadR[k]), "st_Round3DCod");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CreateEdgeOfLineWith2Points(iEdgeId + 1, 0, 1, 1, 1, 1, 1, aadR[0], aadR[1], &pzEdge) != 0 ||
            pzEdge == nullptr)
            AX_RAISE("ax_CreateEdgeOfLineWith2Points");
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        for (int k = 0; k < 2; ++k)
            if (ax_addvtx(iVertexId + 1 + k, 0, 0, 0, 0, 0, aadR[k], &apzVertex[k]) != 0 || apzVertex[k] == nullptr)
                AX_RAISE("ax_addvtx");
        Must(ax_AttachVertexToEdge(pzEdge, apzVertex[0], apzVertex[1]), "ax_AttachVertexToEdge");
        // The recorded id is what st_CreateEdge4STEdge looks up later, from this STEdge or from
        // the one across, to reuse the edge instead of building a second one.
        if (!bNoEdgeId) {
            int32_t iId = 0;
            Must(ax_getidx(pzEdge, &iId), "ax_getidx");
            Must(st_SetSTEdgeEdgeIdInApxBody(pzSTEdge, iId), "st_SetSTEdgeEdgeIdInApxBody");
        }
        *ppzNewEdge = pzEdge;
        Must(ax_GetEdgeVertices(pzEdge, &apzEndVtx[0], &apzEndVtx[1]), "ax_GetEdgeVertices");
        return 0;
    });
}

// Finds or builds the edge for one STEdge and reports its sense: 1 along the STEdge, -1 against
// it, 0 when there is no single edge. *ppzPrevVtx is both input and output: it holds the end of
// the preceding edge and receives the end of this one, so STEdges of a loop have to be handled in
// loop order. A return of 0 with a null edge is a valid outcome.
int st_CreateEdge4STEdge(_AX_BODY* pzBody, AX_ELEMENT* pzSTEdge, const double adPnt[3], int eAxis, int nDigit,
                         bool bNoEdgeId, bool bNoFace, const ST_SFACE_EXCLUSION_MAP* pmIgnored,
                         const KSP_AC_LIMITED_RANGE& zRange, AX_ELEMENT** ppzNewEdge, int* peNewDir,
                         AX_ELEMENT** ppzPrevVtx, AX_ELEMENT** ppzStartVertex,
                         std::vector<KSP_AC_DIRECTED_EDGE>* pvExtra, std::vector<int32_t>* pvFreeEdgeId)
{
    return KXU_GUARD_RC("st_CreateEdge4STEdge", 99, [&] {
        AX_CHECK(peNewDir && ppzNewEdge && ppzPrevVtx && ppzStartVertex);
        AX_ELEMENT* const pzPV = *ppzPrevVtx;
        *peNewDir = 0;
        *ppzNewEdge = nullptr;
        *ppzStartVertex = nullptr;
        AX_ELEMENT *pzNT = nullptr, *pzNS = nullptr;
        Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzNT, &pzNS), "ax_GetSTEdgeNeighborSFace");
        if (IsIgnored(pmIgnored, pzNS))
            return 0;
        AX_ELEMENT* pzSEdge = nullptr;
        int eType = SEDGE_NO_TYPE;
        // A missing S-edge or an unreadable type is no error; the checks that depend on the type
        // are then passed over.
        if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) == 0 && pzSEdge != nullptr && ax_GetSEdgeType(pzSEdge, &eType) == 0) {
            if (eType == SEDGE_DEGENERATE && pzNT == nullptr)
                return -1;
            AX_ELEMENT* pzOwnSFace = nullptr;
            Must(ax_GetSTEdgeSFace(pzSTEdge, &pzOwnSFace), "ax_GetSTEdgeSFace");
            // Between two sides without faces, an untyped S-edge is dropped if an adjacent STEdge
            // of the loop borders the same S-face. The comparison also holds when both neighbours
            // are null.
            if (eType == SEDGE_NO_TYPE && !HasFaces(pzOwnSFace) && !HasFaces(pzNS)) {
                AX_ELEMENT *pzPrev = nullptr, *pzNext = nullptr;
                Must(ax_GetSTEdgePrevInSLoop(pzSTEdge, 0, &pzPrev), "ax_GetSTEdgePrevInSLoop");
                Must(ax_GetSTEdgeNextInLoop(pzSTEdge, 0, &pzNext), "ax_GetSTEdgeNextInSLoop");
                for (AX_ELEMENT* pzOther : {pzPrev, pzNext}) {
                    // In a loop of one STEdge the neighbour in the loop is the STEdge itself,
                    // which must not count as a match.
                    if (pzOther == nullptr || pzOther == pzSTEdge)
                        continue;
                    AX_ELEMENT *pzONT = nullptr, *pzONS = nullptr;
                    Must(ax_GetSTEdgeNeighborSFace(pzOther, &pzONT, &pzONS), "ax_GetSTEdgeNeighborSFace");
                    if (pzONS == pzNS)
                        return 0;
                }
            }
        }
        int iE = 0;
        int iOwn = 0;
        // The STEdge's own recorded id takes precedence over the one across. An iE of 0 leads to a
        // new edge below.
        if (st_GetSTEdgeEdgeIdInApxBody(pzSTEdge, &iOwn) == 0) {
            iE = iOwn;
        } else if (pzNT != nullptr) {
            int eNAxis = -1, iNSign = 0;
            bool bStepFaceExists = false;
            if (pzNS != nullptr && st_GetSFacePlaneData(pzNS, nullptr, nullptr, &eNAxis, &iNSign) == 0 &&
                eNAxis == eAxis && pzSEdge != nullptr) {
                int iFaceId = 0;
                AX_ELEMENT* pzStepFace = nullptr;
                // When the S-face across has the same axis and the S-edge already has a face in
                // the body, the edge across is not taken over, so iE stays 0 and this side gets
                // its own edge.
                bStepFaceExists = st_GetSEdgeFaceIdInApxBody(pzSEdge, &iFaceId) == 0 && iFaceId > 0 &&
                                  ax_SearchElementByIdInBody(pzBody, TYPE_FACE, iFaceId, &pzStepFace) == 0 &&
                                  pzStepFace != nullptr;
            }
            int iNT = 0;
            if (!bStepFaceExists && st_GetSTEdgeEdgeIdInApxBody(pzNT, &iNT) == 0)
                iE = iNT;
        }
        std::vector<AX_ELEMENT*> vUvc;
        std::vector<int> vDir;
        STEdgeUvcs(pzSTEdge, vUvc, vDir);
        AX_ELEMENT* apzOrg[2] = {nullptr, nullptr};
        if (!vUvc.empty()) {
            OrgTerminalVertices(vUvc, vDir, apzOrg);
        } else {
            // Without UV curves there are no original end vertices to read. The work goes on just
            // for bNoFace, with vertices looked up through the neighbouring S-face; finding them
            // clears bNoFace so that the end vertices are reported below.
            if (!bNoFace)
                return 0;
            const int iRc = st_GetTerminalVertexFromUvcSharedWithNeighborSFace(pzSTEdge, pzPV, apzOrg);
            if (iRc > 0)
                AX_RAISE("st_GetUvcSharedWithNeighborSFace");
            if (iRc == 0)
                bNoFace = false;
        }
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        AX_ELEMENT* pzFound = nullptr;
        // A recorded id may no longer lead to an edge in the body, in which case a new edge is
        // built.
        if (iE > 0 && ax_SearchElementByIdInBody(pzBody, TYPE_EDGE, iE, &pzFound) == 0 && pzFound != nullptr) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            Must(ax_GetEdgeVertices(pzFound, &pzStart, &pzEnd), "ax_GetEdgeVertices");
            AX_ELEMENT* const apzPair[2] = {pzStart, pzEnd};
            // The edge may have been made from the other side, so its ends are compared with the
            // original ones. If an original vertex is missing, the edge is taken as running
            // forward.
            const bool bReversed = apzOrg[0] != nullptr && apzOrg[1] != nullptr && st_IsReversedVertexPairs(apzPair, apzOrg);
            *ppzNewEdge = pzFound;
            *peNewDir = bReversed ? -1 : 1;
            apzEnd[0] = bReversed ? pzEnd : pzStart;
            apzEnd[1] = bReversed ? pzStart : pzEnd;
        } else {
            if (apzOrg[0] == nullptr || apzOrg[1] == nullptr)
                AX_RAISE("st_GetUvcSharedWithNeighborSFace");
            const int iRc = st_CreateNewEdge4STEdge(pzBody, pzSTEdge, adPnt, eAxis, nDigit, apzOrg, pzPV, pzNT, pzNS,
                                                    bNoEdgeId, zRange, ppzNewEdge, apzEnd, pvExtra, pvFreeEdgeId);
            if (iRc < 0)
                return iRc;
            if (iRc > 0)
                AX_RAISE("st_CreateNewEdge4STEdge");
            *peNewDir = *ppzNewEdge != nullptr ? 1 : 0;
        }
        // The previous vertex is replaced just when an end is known; otherwise the old value stays
        // for the next STEdge to connect to.
        if (!bNoFace && (apzEnd[0] != nullptr || apzEnd[1] != nullptr)) {
            *ppzStartVertex = apzEnd[0];
            *ppzPrevVtx = apzEnd[1];
        }
        return 0;
    });
}
