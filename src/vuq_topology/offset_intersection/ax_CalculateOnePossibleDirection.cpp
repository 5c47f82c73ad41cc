/*
 * Works out in which direction the intersection curve of two faces leaves a vertex of a loop, and
 * where that vertex lies in the parameters of both surfaces. A rough reference direction is first
 * summed from the ends of the edges at the vertex, and the surface normals there then turn it into
 * the step direction. If the surfaces are tangent at the vertex, a second reference from the
 * loop's own edges may replace the first. The helpers raise inside a guard that turns the raise
 * into a return code, while the direction functions return numbered failures themselves. A try
 * position enters through its key uv-curve, which supplies the vertex and the two loop edges.
 */
#include "vuq_topology/offset_intersection/ax_CalculateOnePossibleDirection.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/offset_intersection/st_TryPosStart.h"

#include "vuq_intersect/surface_surface/int_SsiCalcStepVectorFromNormalAndRefVector.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_CalcNbcCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

namespace {

// What a guarded function here returns when a raise or a failed check ends it.
const int RC_EXCEPTION = 99;
const char* const NAME = "ax_CalculateOnePossibleDirection";
// The sum of the other edges' tangents must be at least this long to
// serve as a reference.
const double CANDIDATE_TOL = 0.001;

enum : int { MODE_TANGENT = 0, MODE_CURVATURE = 1 };
enum : int { FILTER_GIVEN = 0, FILTER_OTHER = 1, FILTER_OTHER_ON_FACES = 2 };
enum : int { CONNECT_START = 1, CONNECT_END = 2 };

// Edge end vectors at a vertex, summed as unit vectors.
struct st_TerminalVectorCheckData {
    double adTole[3];
    int iVectorMode;
    int iEdgeFilter;
    // Counts the edge ends that passed the filter, including those whose vector was too short to
    // matter. A count above 0 therefore does not promise a usable sum, and callers test the sum's
    // length as well.
    int nCount;
    AX_ELEMENT* pzVertex;
    AX_ELEMENT* apzEdge[2];
    AX_ELEMENT* apzFace[2];
    double adSum[3];

    // The edge and face pointers are copied, so the caller's arrays need not outlive the object.
    // The elements themselves are merely referred to.
    st_TerminalVectorCheckData(const double adTol[3], int iMode, int iFilter, AX_ELEMENT* pzV,
                               AX_ELEMENT* const apzE[2], AX_ELEMENT* const apzF[2])
        : adTole{adTol[0], adTol[1], adTol[2]}, iVectorMode(iMode), iEdgeFilter(iFilter), nCount(0),
          pzVertex(pzV), apzEdge{apzE[0], apzE[1]}, apzFace{apzF[0], apzF[1]}, adSum{0, 0, 0}
    {
    }

    bool IsGiven(AX_ELEMENT* pzEdge) const { return pzEdge == apzEdge[0] || pzEdge == apzEdge[1]; }

    bool HasUvcOnFaces(AX_ELEMENT* pzEdge) const
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        if (ax_GetEdgeAllUvc(pzEdge, &n, &ap) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        for (AX_ELEMENT* pzUvc : st_Take(n, ap)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            // The null test comes first so that a uv-curve without a face cannot match a null
            // entry in apzFace.
            if (pzFace != nullptr && (pzFace == apzFace[0] || pzFace == apzFace[1]))
                return true;
        }
        return false;
    }

    // Takes the vertex's use of an edge and not the edge itself, because the use tells which end
    // of the curve lies at the vertex. An edge that the filter turns away counts as success and
    // leaves sum and count alone.
    int AddTerminalVector(AX_ELEMENT* pzVxe)
    {
        return KXU_GUARD_RC("AddTerminalVector", RC_EXCEPTION, [&] {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetVxeEdge");
            // FILTER_GIVEN lets just the two loop edges through. Any other filter lets through the
            // edges that are neither of these two and have a uv-curve on at least one of the two
            // faces.
            if (iEdgeFilter == FILTER_GIVEN ? !IsGiven(pzEdge) : IsGiven(pzEdge) || !HasUvcOnFaces(pzEdge))
                return 0;
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int iConnection = 0;
            if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
                AX_RAISE("ax_GetVxeConnection");
            if (iConnection != CONNECT_START && iConnection != CONNECT_END)
                AX_RAISE("Illegal connection flag");
            double adVec[3] = {0, 0, 0};
            if (iVectorMode == MODE_CURVATURE) {
                double t0 = 0, t1 = 0;
                if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                    AX_RAISE("gm_GetCurveParamRange");
                double adNormal[3] = {0, 0, 0}, dCurvature = 0;
                // Curvature times normal points to the centre of bending whichever way the curve
                // runs, so this branch needs no reversal for the end. A straight edge gives a zero
                // vector.
                if (gm_CalcNbcCurvature(adTole, pzCurve, iConnection == CONNECT_START ? t0 : t1, nullptr, nullptr,
                                        adNormal, &dCurvature) != 0)
                    AX_RAISE("gm_CalcNbcCurvature");
                for (int k = 0; k < 3; ++k)
                    adVec[k] = dCurvature * adNormal[k];
            } else {
                double adP0[3], adP1[3], adD0[3] = {0, 0, 0}, adD1[3] = {0, 0, 0};
                if (gm_GetNbcTerminals(adTole, pzCurve, 1, adP0, adP1, adD0, adD1) != 0)
                    AX_RAISE("gm_GetNbcTerminals");
                // The given edges point from the vertex into themselves, the
                // others along themselves into the vertex.
                const bool bStart = iConnection == CONNECT_START;
                const double* ad = bStart ? adD0 : adD1;
                // Take an edge from (0, 0, 0) up to (0, 0, 1) with the vertex at its end. As a
                // given edge it yields (0, 0, -1), back into itself. As another edge it yields (0,
                // 0, 1), which carries on past the vertex, where the lost edge would continue.
                const bool bReverse = iEdgeFilter == FILTER_GIVEN ? !bStart : bStart;
                for (int k = 0; k < 3; ++k)
                    adVec[k] = bReverse ? -ad[k] : ad[k];
            }
            double adUnit[3];
            // Each edge gets the same weight, however long its derivative is. A vector too short
            // to be made a unit vector is added as it stands and changes the sum very little.
            if (hxVecUnt(adTole[1], adVec, adUnit) == 0)
                for (int k = 0; k < 3; ++k)
                    adVec[k] = adUnit[k];
            for (int k = 0; k < 3; ++k)
                adSum[k] += adVec[k];
            ++nCount;
            return 0;
        });
    }

    // Sums over the vertex's edge uses and hands out the raw sum, not a unit vector. Neither
    // nCount nor adSum is reset here, so an object is good for one call. A second call would add
    // the same edges again.
    int Collect(int* pbIsSet, double adCandidateVec[3])
    {
        return KXU_GUARD_RC("Collect", RC_EXCEPTION, [&] {
            AX_CHECK(pbIsSet != 0);
            AX_CHECK(adCandidateVec != 0);
            *pbIsSet = 0;
            for (int k = 0; k < 3; ++k)
                adCandidateVec[k] = 0;
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            if (ax_GetAllElement(pzVertex, AX_LIST_VERTEX_VXE, &n, &ap) != 0)
                AX_RAISE("ax_GetAllElement");
            for (AX_ELEMENT* pzVxe : st_Take(n, ap))
                if (AddTerminalVector(pzVxe) != 0)
                    AX_RAISE("AddTerminalVector");
            *pbIsSet = nCount > 0 ? 1 : 0;
            for (int k = 0; k < 3; ++k)
                adCandidateVec[k] = adSum[k];
            return 0;
        });
    }
};

// From the two loop edges' tangents, their curvature vectors, or the other
// edges on the two faces, the first that sums to a usable direction.
int st_GetCandidateVector4IntesectionReferenceFromRelatedEdge(const double adTole[3], AX_ELEMENT* pzVertex,
                                                               AX_ELEMENT* const apzEdge[2],
                                                               AX_ELEMENT* const apzFace[2],
                                                               double adCandidateVec[3])
{
    // Tries three sources in turn and leaves at the first whose sum is long enough to be made a
    // unit vector. If the last one fails too, the function raises, so success always comes with a
    // unit vector.
    return KXU_GUARD_RC("st_GetCandidateVector4IntesectionReferenceFromRelatedEdge", RC_EXCEPTION, [&] {
        int bSet = 0;
        double adSum[3];
        st_TerminalVectorCheckData zChkData(adTole, MODE_TANGENT, FILTER_GIVEN, pzVertex, apzEdge, apzFace);
        if (zChkData.Collect(&bSet, adSum) != 0)
            AX_RAISE("zChkData.Collect");
        if (bSet == 0)
            AX_RAISE("Internal error");
        // Two edges at a right angle, (1, 0, 0) and (0, 1, 0), give (0.707, 0.707, 0). Where the
        // loop runs smoothly through the vertex the two vectors are opposite and cancel, and the
        // next source is needed.
        if (hxVecUnt(adTole[1], adSum, adCandidateVec) == 0)
            return 0;
        // For a smooth passage the bending still shows a side. The count is not looked at again,
        // because the same filter lets the same edges through as in the first round. Two straight
        // edges sum to zero here.
        st_TerminalVectorCheckData zChkData2(adTole, MODE_CURVATURE, FILTER_GIVEN, pzVertex, apzEdge, apzFace);
        if (zChkData2.Collect(&bSet, adSum) != 0)
            AX_RAISE("zChkData2.Collect");
        if (hxVecUnt(adTole[1], adSum, adCandidateVec) == 0)
            return 0;
        // The last resort looks beyond the loop, to the other edges on the two faces. Having none
        // of them, or a sum that cancels, is an error.
        st_TerminalVectorCheckData zChkData3(adTole, MODE_TANGENT, FILTER_OTHER_ON_FACES, pzVertex, apzEdge,
                                             apzFace);
        if (zChkData3.Collect(&bSet, adSum) != 0)
            AX_RAISE("zChkData3.Collect");
        if (bSet == 0)
            AX_RAISE("no candidate");
        if (hxVecUnt(adTole[1], adSum, adCandidateVec) != 0)
            AX_RAISE("no effective candidate");
        return 0;
    });
}

// The other edges at the vertex on the two faces point along the lost
// edge; on a closed surface they may lie across a seam, so only the two
// loop edges count there. *pbFromOtherEdges 1 when the other edges gave it.
int st_GetCandidateVector4IntesectionReference(const double adTole[3], AX_ELEMENT* pzVertex,
                                               AX_ELEMENT* const apzEdge[2], AX_ELEMENT* const apzFace[2],
                                               double adCandidateVec[3], int* pbFromOtherEdges)
{
    return KXU_GUARD_RC("st_GetCandidateVector4IntesectionReference", RC_EXCEPTION, [&] {
        double dTol0 = 0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int iFilter = FILTER_OTHER;
        // One closed surface is enough to switch to the loop edges, so the search ends at the
        // first one found.
        for (int i = 0; i < 2 && iFilter != FILTER_GIVEN; ++i) {
            NF_SURFACE* pzSurf = nullptr;
            if (ax_GetFaceSurfGeometryPtr(apzFace[i], &pzSurf) != 0 || pzSurf == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            int iU = 0, iV = 0;
            if (gm_CheckNbfOpnCls(adTole, dTol0, pzSurf, &iU, &iV) != 0)
                AX_RAISE("gm_CheckNbfOpnCls");
            if (iU == 1 || iV == 1)
                iFilter = FILTER_GIVEN;
        }
        st_TerminalVectorCheckData zChkData(adTole, MODE_TANGENT, iFilter, pzVertex, apzEdge, apzFace);
        int bSet = 0;
        double adSum[3];
        if (zChkData.Collect(&bSet, adSum) != 0)
            AX_RAISE("zChkData.Collect");
        // An empty selection is an error and does not lead to the fallback below. On two open
        // surfaces the vertex must therefore have at least one further edge on one of the faces.
        if (bSet == 0)
            AX_RAISE("Illegal topology");
        // The flag records that this first sum was long enough, whichever filter gathered it. The
        // caller reads it to decide whether the loop edges are still worth asking.
        if (hxVecUnt(CANDIDATE_TOL, adSum, adCandidateVec) == 0) {
            *pbFromOtherEdges = 1;
            return 0;
        }
        *pbFromOtherEdges = 0;
        if (st_GetCandidateVector4IntesectionReferenceFromRelatedEdge(adTole, pzVertex, apzEdge, apzFace,
                                                                      adCandidateVec) != 0)
            AX_RAISE("st_GetCandidateVector4IntesectionReferenceFromRelatedEdge");
        return 0;
    });
}

} // namespace

// Each surface in apzSurf must belong to the face at the same index, since the parameters are
// found on the faces and then used on the surfaces. adUvPair receives two values for the first
// surface and then two for the second. Both outputs are written at the very end, so a failure
// leaves them untouched. The result is 0, 1 for a null argument, 11 to 13 when the vertex or the
// reference fails, and 21 or 22 when the normals or the step fail.
int ax_CalculateOnePossibleDirection(const double adTole[3], double dAngle, AX_ELEMENT* pzVertex,
                                     AX_ELEMENT* const apzEdge[2], AX_ELEMENT* const apzFace[2],
                                     NF_SURFACE* const apzSurf[2], double adDir[3], double adUvPair[4])
{
    if (adTole == nullptr || pzVertex == nullptr || apzEdge == nullptr || apzFace == nullptr || apzSurf == nullptr ||
        adDir == nullptr || adUvPair == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adUv[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2; ++i) {
        double dGap = 0;
        if (ax_GetVertexSurfGap2(pzVertex, apzFace[i], &dGap, adUv + 2 * i) != 0)
            return ax_Fail(NAME, 11, "ax_GetVertexSurfGap2");
    }
    double adPoint[3];
    if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
        return ax_Fail(NAME, 12, "ax_GetVertexGeometry");
    double c[3] = {0, 0, 0};
    int bFromOther = 0;
    if (st_GetCandidateVector4IntesectionReference(adTole, pzVertex, apzEdge, apzFace, c, &bFromOther) != 0)
        return ax_Fail(NAME, 13, "st_GetCandidateVector");
    double N0[3], N1[3], dCos = 0;
    if (int_SsiNormVecs(adTole, apzSurf[0], apzSurf[1], adUv, adUv + 2, N0, N1, &dCos) != 0)
        return ax_Fail(NAME, 21, "int_SsiNormVecs");
    double adFirst[3];
    int iStep = 1, bTangent = 0;
    // Where two surfaces cross at an angle, their normals fix the line of the curve and the
    // reference has to choose between its two senses. Where they are tangent the normals are
    // parallel and fix no line, so much more depends on the reference.
    if (int_SsiCalcStepVectorFromNormalAndRefVector(adTole, dAngle, N0, N1, &iStep, c, 0, adFirst, &bTangent) != 0)
        return ax_Fail(NAME, 22, "int_SsiCalcStepVectorFromNormalAndRefVector");
    // Tangent faces and a reference from the other edges: the loop edges'
    // own reference may tell the way better.
    if (bFromOther != 0 && bTangent != 0) {
        double c2[3];
        // Having no second reference is no failure, as the first direction still stands. The
        // errors it left behind are cleared so that they do not show up under a call that
        // succeeds.
        if (st_GetCandidateVector4IntesectionReferenceFromRelatedEdge(adTole, pzVertex, apzEdge, apzFace, c2) != 0) {
            erClear();
        } else {
            double adSecond[3];
            int iStep2 = 1, bTangent2 = 0;
            if (int_SsiCalcStepVectorFromNormalAndRefVector(adTole, dAngle, N0, N1, &iStep2, c2, 0, adSecond,
                                                            &bTangent2) != 0)
                return ax_Fail(NAME, 22, "int_SsiCalcStepVectorFromNormalAndRefVector");
            const double adNSum[3] = {N0[0] + N1[0], N0[1] + N1[1], N0[2] + N1[2]};
            // If both tries report tangency, the second wins when it does not point against the
            // first (less than 120 degrees apart) and lies flatter in the tangent plane. With both
            // normals (0, 0, 1), c = (0, 0.6, 0.8) and c2 = (0, 1, 0), the dots are 1.6 and 0, so
            // c2 wins. Opposite normals sum to zero, both dots are 0, and the first stays.
            if (bTangent2 == 0 || (hxVecDot(c2, c) > -0.5 &&
                                   std::fabs(hxVecDot(adNSum, c2)) < std::fabs(hxVecDot(adNSum, c))))
                for (int k = 0; k < 3; ++k)
                    adFirst[k] = adSecond[k];
        }
    }
    for (int k = 0; k < 3; ++k)
        adDir[k] = adFirst[k];
    for (int k = 0; k < 4; ++k)
        adUvPair[k] = adUv[k];
    return 0;
}

// adStartPoint and adUvPair may be null. *pbIsSet is set to 1 on success and not touched
// otherwise, so the caller has to clear it beforehand. adStartPoint is filled early and may
// already hold the point when a later step fails, unlike the other outputs. A null apzFace or
// apzSurf comes back as 31, from the call that checks them.
int st_GetStartingPointAndDirection(const double adTole[3], double dAngle, const AX_INT_TRY_POS* pzItem,
                                    AX_ELEMENT* const apzFace[2], NF_SURFACE* const apzSurf[2],
                                    AX_ELEMENT** ppzVertex, double adStartPoint[3], int* pbIsSet, double adDir[3],
                                    double adUvPair[4])
{
    static const char* const acName = "st_GetStartingPointAndDirection";
    if (pzItem == nullptr || ppzVertex == nullptr || pbIsSet == nullptr || adDir == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzVertex = nullptr;
    double adPoint[3] = {0, 0, 0};
    if (ax_GetUvcInfoInLoop(pzItem->pzKeyUvc, nullptr, nullptr, &pzVertex, nullptr, adPoint, nullptr) != 0 ||
        pzVertex == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcInfoInLoop");
    if (adStartPoint != nullptr)
        for (int k = 0; k < 3; ++k)
            adStartPoint[k] = adPoint[k];
    // The key uv-curve's edge and the one before it in the loop are the two that meet at the start
    // vertex. They are the given edges of the reference search.
    AX_ELEMENT *pzPrev = nullptr, *apzEdge[2] = {nullptr, nullptr};
    if (ax_GetUvcEdge(pzItem->pzKeyUvc, &apzEdge[0]) != 0 || apzEdge[0] == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcEdge");
    if (ax_GetUvcPrevInLoop(pzItem->pzKeyUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 22, "ax_GetUvcPrevInLoop");
    if (ax_GetUvcEdge(pzPrev, &apzEdge[1]) != 0 || apzEdge[1] == nullptr)
        return ax_Fail(acName, 23, "ax_GetUvcEdge");
    double adD[3], adUv[4];
    if (ax_CalculateOnePossibleDirection(adTole, dAngle, pzVertex, apzEdge, apzFace, apzSurf, adD, adUv) != 0)
        return ax_Fail(acName, 31, "ax_CalculateOnePossibleDirection");
    for (int k = 0; k < 3; ++k)
        adDir[k] = adD[k];
    if (adUvPair != nullptr)
        for (int k = 0; k < 4; ++k)
            adUvPair[k] = adUv[k];
    *pbIsSet = 1;
    *ppzVertex = pzVertex;
    return 0;
}

// For callers that already have a direction and need just the vertex's parameters, found in the
// same way as above. The pairs go straight into adUvPair, so if the second face fails the first
// pair has already been overwritten. The gap between vertex and surface is not judged.
int st_GetStartingParameter(const AX_INT_TRY_POS* pzItem, AX_ELEMENT* const apzFace[2], double adUvPair[4])
{
    return KXU_GUARD_RC("st_GetStartingParameter", RC_EXCEPTION, [&] {
        AX_CHECK(pzItem != 0 && apzFace != 0 && adUvPair != 0);
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetUvcInfoInLoop(pzItem->pzKeyUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0 ||
            pzVertex == nullptr)
            AX_RAISE("ax_GetUvcInfoInLoop");
        for (int i = 0; i < 2; ++i) {
            double dGap = 0;
            if (ax_GetVertexSurfGap2(pzVertex, apzFace[i], &dGap, adUvPair + 2 * i) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
        }
        return 0;
    });
}
