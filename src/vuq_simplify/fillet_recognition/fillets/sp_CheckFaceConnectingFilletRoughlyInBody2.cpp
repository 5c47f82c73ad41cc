// Connecting fillet faces. From both ends of a chain the search looks at the
// face beyond each end edge and follows the fillet on while the faces it
// meets carry on with the same radius: faces recognised already, faces that
// pass a relaxed presumption, and fillets that continue across their sides
// (a new sequence with its own reference radius). The faces a search has
// stood on are kept by id, so faces that lead back to each other end it.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFaceConnectingFilletRoughlyInBody2.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_ConnectingEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet3.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

namespace {

// Degrees in one radian. Measured angles are multiplied by it before they meet a limit in degrees,
// and a limit in degrees is divided by it before std::cos.
const double kRadToDeg = 57.29577951308232;
const int kSelectedFilletFaceAttr = 42;
const int kNbfPlane = 1;
const int kNbfInfinitePlane = 8;
const int kKindFilletFace = 1;
const int kKindFilletCorner = 2;

struct st_Param {
    // Serves as a length and as a radius difference. With an effective dTol of 0.01 it is 0.03: an
    // edge of 0.02 counts as short, and radii 5.00 and 5.02 count as equal.
    double t1;          // length tolerance, 3 x the effective dTol
    double t2;          // 3 x dMaxRadius
    double dAngleTol;   // degrees
    int eSelectionMode;
};

// What one end edge's search collects, owned by its caller.
struct st_SearchState {
    // Filled while the recursion returns, so the face furthest from the chain comes first and the
    // chain's own end face is appended last by the caller.
    std::vector<AX_ELEMENT*> vpzAdded;
    // Once set it stays set for the rest of this search. From then on accepted faces go to
    // vpzNewSequence, and a face whose smallest radius exceeds the reference radius is rejected.
    bool bNewSequence = false;
    std::vector<AX_ELEMENT*> vpzNewSequence;
    // Holds the starting face from the outset. Each further face must be inserted before the
    // search steps beyond it, otherwise a closed ring of fillets would recurse without end.
    std::set<int32_t> siVisited;
};

// Works on a copy of the pointer, so the caller's variable keeps its old value and must not be
// used after the call.
void st_Free(void* pv)
{
    ax_free(&pv);
}

// Takes over an array allocated by the ax_ or sp_ queries: the pointers are copied and the array
// is released, also when n is 0. Wrapping a query result at once keeps later early returns from
// leaking it.
std::vector<AX_ELEMENT*> st_TakeArray(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    st_Free(apz);
    return v;
}

// Faces without a readable id all share the value 0. In a visited set the second such face
// therefore looks like a known one and ends the search, which errs towards stopping.
int32_t st_IdOr0(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

// A plane (bounded or infinite) is never a fillet.
bool st_IsNonFilletBySurfaceType(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_IsNonFilletBySurfaceType";
    bool bPlane = false;
    // When a query fails inside the guard, bPlane keeps its false, so the face is not ruled out
    // here and goes on to the fillet presumption.
    KXU_GUARD_CLEAR(acName, "st_IsNonFilletBySurfaceType", [&] {
        NF_SURFACE* pzSurface = nullptr;
        KXU_CALL(acName, "ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        KXU_CHECK(pzSurface != 0);
        int iType = 0;
        KXU_CALL(acName, "ac_GetNbfType", ac_GetNbfType(pzSurface, &iType));
        bPlane = iType == kNbfPlane || iType == kNbfInfinitePlane;
    });
    return bPlane;
}

// The length of the edges of the face's first loop; 0 without a loop.
double st_CalcOuterLoopLength(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CalcOuterLoopLength";
    double dLength = 0.0;
    // A failure partway discards the partial sum. The caller compares two of these lengths, and
    // half a loop would give a misleading order, while 0 simply makes the face the shorter one.
    if (!KXU_GUARD_CLEAR(acName, "st_CalcOuterLoopLength", [&] {
            AX_ELEMENT* pzLoop = nullptr;
            KXU_CALL(acName, "ax_GetFaceFirstLoop", ax_GetFaceFirstLoop(pzFace, &pzLoop));
            if (pzLoop == nullptr)
                return;
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            KXU_CALL(acName, "ax_GetAllElement", ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, &apz));
            // The sum runs over uv curves, not over distinct edges, so an edge that the loop
            // passes twice adds its length twice.
            for (AX_ELEMENT* pzUvc : st_TakeArray(n, apz)) {
                AX_ELEMENT* pzEdge = nullptr;
                AX_ELEMENT* pzCurve = nullptr;
                double d = 0.0;
                KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
                KXU_CALL(acName, "ax_GetEdgeCurve", ax_GetEdgeCurve(pzEdge, &pzCurve));
                KXU_CALL(acName, "ax_clcvln", ax_clcvln(pzCurve, &d));
                dLength += d;
            }
        }))
        return 0.0;
    return dLength;
}

// The edge is at least t1 long.
int st_IsEdgeEnoughLongEndEdge(double t1, AX_ELEMENT* pzEdge, bool* pbLong)
{
    // On failure *pbLong is left untouched and 11 or 12 is returned, so the caller has to choose
    // the value itself.
    static const char* const acName = "st_IsEdgeEnoughLongEndEdge";
    AX_ELEMENT* pzCurve = nullptr;
    double dLength = 0.0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    if (ax_clcvln(pzCurve, &dLength) != 0)
        return ax_Fail(acName, 12, "ax_clcvln");
    *pbLong = dLength >= t1;
    return 0;
}

// The unit tangent of the edge at the vertex, pointing away from it along
// the edge; false when it is shorter than the tolerance.
bool st_TangentAwayFrom(const ZB_TOL& zTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, double adTangent[3])
{
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    // The calls report under the name of st_IsConnectableNarrowFillet, the function whose guard
    // encloses this helper and receives the failure.
    KXU_CALL("st_IsConnectableNarrowFillet", "ax_GetEdgeGeometryPtr", ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
    KXU_CALL("st_IsConnectableNarrowFillet", "ax_GetEdgeVertices", ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd));
    KXU_CHECK(pzCurve != 0);
    double t0 = 0.0;
    double t1 = 0.0;
    KXU_CALL("st_IsConnectableNarrowFillet", "ac_GetNbcParamRange", ac_GetNbcParamRange(pzCurve, &t0, &t1));
    // The start vertex is taken to lie at the lower end of the parameter range. On a closed edge,
    // where both vertices are the same, the start end is used.
    const bool bStart = pzStart == pzVertex;
    double adPoint[3];
    double adD1[3] = {0.0, 0.0, 0.0};
    KXU_CALL("st_IsConnectableNarrowFillet", "nwGtPtVc",
             nwGtPtVc(&zTol, 1, bStart ? t0 : t1, pzCurve, adPoint, adD1, nullptr));
    const double dLen = std::sqrt(adD1[0] * adD1[0] + adD1[1] * adD1[1] + adD1[2] * adD1[2]);
    // A vanishing derivative has no direction, and dividing by its length would blow up. The
    // caller then leaves this end of the edge unjudged.
    if (dLen < zTol.pnttol)
        return false;
    // The derivative points along increasing parameter, which at the end vertex means out of the
    // edge, so it is turned round there. For a straight edge with derivative (2, 0, 0) this gives
    // (1, 0, 0) at the start vertex and (-1, 0, 0) at the end vertex.
    for (int i = 0; i < 3; ++i)
        adTangent[i] = (bStart ? 1.0 : -1.0) * adD1[i] / dLen;
    return true;
}

// The vertex the two edges share, null when none.
AX_ELEMENT* st_CommonVertex(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB)
{
    AX_ELEMENT* apzA[2] = {nullptr, nullptr};
    AX_ELEMENT* apzB[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdgeA, &apzA[0], &apzA[1]) != 0 || ax_GetEdgeVertices(pzEdgeB, &apzB[0], &apzB[1]) != 0)
        return nullptr;
    // Edges that share both vertices, such as two half circles, yield the start vertex of pzEdgeA
    // because it is tried first. Null vertices do not count as shared.
    for (AX_ELEMENT* pzA : apzA)
        for (AX_ELEMENT* pzB : apzB)
            if (pzA != nullptr && pzA == pzB)
                return pzA;
    return nullptr;
}

// Two narrow fillets meeting at an edge connect unless their continuing
// side edges leave an end of it at less than 180 - A degrees. 0; 1 "same
// faces"; 2 "end edge is seam edge!!!"; 3 unexpected topology; 99.
int st_IsConnectableNarrowFillet(double dAngle, AX_ELEMENT* pzFace, AX_ELEMENT* pzNeighbor, AX_ELEMENT* pzEdge,
                                 bool* pbConnectable)
{
    static const char* const acName = "st_IsConnectableNarrowFillet";
    *pbConnectable = true;
    // With one face on both sides there would be no two separate side edges to compare, so the
    // case is refused before the topology is read.
    if (pzFace == pzNeighbor)
        return ax_Fail(acName, 1, "same faces");
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        KXU_CALL(acName, "ax_GetTol", ax_GetTol(adTol));
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        AX_ELEMENT* pzFirstUvc = nullptr;
        KXU_CALL(acName, "ax_GetEdgeFirstUvc", ax_GetEdgeFirstUvc(pzEdge, &pzFirstUvc));
        KXU_CHECK(pzFirstUvc != 0);
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int aeDir[2] = {AX_DIR_UNKNOWN, AX_DIR_UNKNOWN};
        AX_ELEMENT* pzUvc = pzFirstUvc;
        // Goes round the uv curves of the edge to find the one belonging to each face, together
        // with its direction. The ring may be closed or end in null, so both stop the loop.
        do {
            AX_ELEMENT* pzUvcFace = nullptr;
            int eDir = AX_DIR_UNKNOWN;
            KXU_CALL(acName, "ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzUvcFace));
            KXU_CALL(acName, "ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(pzUvc, &eDir));
            KXU_CHECK(eDir != AX_DIR_UNKNOWN);
            for (int i = 0; i < 2; ++i) {
                if (pzUvcFace != (i == 0 ? pzFace : pzNeighbor))
                    continue;
                // A second uv curve on the same face means the face meets itself along this edge,
                // and it would be unclear from which of the two the walk should start.
                if (apzUvc[i] != nullptr)
                    return ax_Fail(acName, 2, "end edge is seam edge!!!");
                apzUvc[i] = pzUvc;
                aeDir[i] = eDir;
            }
            KXU_CALL(acName, "ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzUvc));
        } while (pzUvc != nullptr && pzUvc != pzFirstUvc);
        KXU_CHECK(apzUvc[0] != 0 && apzUvc[1] != 0);
        // For A = 90 the limit is practically 0, which means that the two side edges must open at
        // 90 degrees or more at both ends.
        const double dCosLimit = std::cos(dAngle / kRadToDeg);
        for (int iEnd = 0; iEnd < 2; ++iEnd) {
            // Towards E's start vertex a forward uv curve continues before
            // itself in its loop, a reversed one after itself.
            AX_ELEMENT* apzWalk[2] = {apzUvc[0], apzUvc[1]};
            bool abBackward[2];
            // For the second end both choices turn round: a forward uv curve then walks to its
            // successor and a reversed one to its predecessor.
            for (int i = 0; i < 2; ++i)
                abBackward[i] = (aeDir[i] == AX_DIR_FORWARD) == (iEnd == 0);
            AX_ELEMENT* pzLastShared = pzEdge;
            AX_ELEMENT* apzEdge[2] = {pzEdge, pzEdge};
            // Both entries start as pzEdge, so at least one step is taken. If the faces share
            // several edges in a row, the walk moves along them together and stops where the two
            // boundaries part, and pzLastShared is then the last common edge.
            while (apzEdge[0] == apzEdge[1]) {
                pzLastShared = apzEdge[0];
                for (int i = 0; i < 2; ++i) {
                    int iDegen = 1;
                    // Uv curves flagged as degenerate are stepped over until one with a real
                    // extent is reached, because the tangent comparison needs an edge with a
                    // direction.
                    do {
                        AX_ELEMENT* pzNext = nullptr;
                        if (abBackward[i])
                            KXU_CALL(acName, "ax_GetUvcPrevInLoop", ax_GetUvcPrevInLoop(apzWalk[i], &pzNext));
                        else
                            KXU_CALL(acName, "ax_GetUvcNextInLoop", ax_GetUvcNextInLoop(apzWalk[i], &pzNext));
                        // Coming back to the starting uv curve means the walk went through the
                        // whole loop without the boundaries parting. Without this stop the walk
                        // would circle forever.
                        if (pzNext == nullptr || pzNext == apzUvc[i]) {
                            ax_ErrorClear(acName, 10, "unexpected topology", __FILE__, __LINE__);
                            return 3;
                        }
                        apzWalk[i] = pzNext;
                        KXU_CALL(acName, "ax_GetUvcCurveDegenFlag", ax_GetUvcCurveDegenFlag(pzNext, &iDegen));
                    } while (iDegen != 0);
                    KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(apzWalk[i], &apzEdge[i]));
                }
            }
            // The side edges can be compared only where both leave the end of the shared boundary
            // at the same vertex. An end that does not fit this, or has no tangent, does not count
            // against the connection.
            AX_ELEMENT* pzVertex = st_CommonVertex(pzLastShared, apzEdge[0]);
            if (pzVertex == nullptr || st_CommonVertex(pzLastShared, apzEdge[1]) != pzVertex)
                continue;
            double aadTangent[2][3];
            if (!st_TangentAwayFrom(zTol, apzEdge[0], pzVertex, aadTangent[0]) ||
                !st_TangentAwayFrom(zTol, apzEdge[1], pzVertex, aadTangent[1]))
                continue;
            const double dDot = aadTangent[0][0] * aadTangent[1][0] + aadTangent[0][1] * aadTangent[1][1] +
                                aadTangent[0][2] * aadTangent[1][2];
            // Both tangents point away from the vertex, so a smooth continuation has a dot product
            // of -1. With A = 90, side edges 120 degrees apart give 0.5 against 0 and pass, while
            // 60 degrees apart gives -0.5 and fails. One failing end settles the result.
            if (-dDot < dCosLimit) {
                *pbConnectable = false;
                return 0;
            }
        }
        return 0;
    });
}

// Whether the curve keeps the radius from the centre within the
// circularity tolerance along its whole range (the circle was made through
// three of its points).
bool st_LiesOnCircle(const ZB_TOL& zTol, const double adTol[3], const NW_CURVE* pzCurve, const double adCentre[3],
                     double dRadius)
{
    // The third tolerance decides how far a point may stray from the circle. The first one steps
    // in when the third is not positive.
    const double dTol = adTol[2] > 0.0 ? adTol[2] : adTol[0];
    double t0 = 0.0;
    double t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return false;
    // The loop includes both ends, so 17 points are tested. A range from 0 to 4 is sampled at 0,
    // 0.25, 0.5 and so on up to 4. A point that cannot be evaluated counts as off the circle.
    const int kSamples = 16;
    for (int i = 0; i <= kSamples; ++i) {
        double adPoint[3];
        if (nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * i / kSamples, pzCurve, adPoint, nullptr, nullptr) != 0)
            return false;
        const double dx = adPoint[0] - adCentre[0];
        const double dy = adPoint[1] - adCentre[1];
        const double dz = adPoint[2] - adCentre[2];
        if (std::fabs(std::sqrt(dx * dx + dy * dy + dz * dz) - dRadius) > dTol)
            return false;
    }
    return true;
}

// The cross-section radius of a fillet face at the vertex; false when the
// section is shorter than t1 or no circular arc.
bool st_CrossSectionRadius(const double adTol[3], double t1, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                           double* pdRadius, int* piFail)
{
    // Two kinds of false leave this function: with *piFail set when a query failed, and with
    // *piFail untouched when the section is merely short or not circular. The caller must set
    // *piFail to 0 beforehand to tell them apart.
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0 || pzAttr == nullptr) {
        *piFail = 11;
        return false;
    }
    int iDir = 0;
    if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr) != 0) {
        *piFail = 12;
        return false;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr) {
        *piFail = 13;
        return false;
    }
    double dGap = 0.0;
    double adUv[2] = {0.0, 0.0};
    // The surface parameters of the vertex are needed to place the iso curve, so that the section
    // is cut at the shared edge and not somewhere else on the face.
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0) {
        *piFail = 14;
        return false;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzIso = nullptr;
    // The direction stored with the fillet face selects which of the two iso curves through that
    // point is the cross section. From here on each path has to release the curve.
    if (nfNbsUvv(&zTol, iDir != 0 ? 1 : 2, adUv[0], adUv[1], pzSurface, &pzIso) != 0 || pzIso == nullptr) {
        nwFreNbs(&pzIso);
        *piFail = 21;
        return false;
    }
    int bShort = 0;
    if (gm_IsShortCurve(adTol, t1, pzIso, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0) {
        nwFreNbs(&pzIso);
        *piFail = 22;
        return false;
    }
    double adCentre[3];
    double adU[3];
    double adV[3];
    double dRadius = 0.0;
    const double adPair[2] = {adTol[0], adTol[1]};
    // A short section skips the circle fit and gets -1, the same sign as a fit that found no
    // circle. Positive results are errors and become code 23.
    const int iCircle = bShort != 0 ? -1 : nwClNbCr(adPair, pzIso, adCentre, adU, adV, &dRadius, nullptr);
    // The fit must succeed first, since adCentre and dRadius hold nothing usable otherwise. The
    // sampling then catches curves that meet the circle only at the points it was built from.
    bool bCircular = iCircle == 0 && st_LiesOnCircle(zTol, adTol, pzIso, adCentre, dRadius);
    nwFreNbs(&pzIso);
    if (iCircle > 0) {
        *piFail = 23;
        return false;
    }
    // Finding no circle is a normal answer here, so the error entries it may have left are cleared
    // before returning false.
    if (iCircle != 0)
        erClear();
    if (!bCircular)
        return false;
    *pdRadius = dRadius;
    return true;
}

// Whether the two fillet faces carry one radius across the shared edge: a
// tangent join along a long enough edge, or between narrow fillets that
// connect, matches at once; otherwise the cross sections at the edge's
// start vertex must have radii within t1.
int st_CheckSameRadiusAtSharedEdge(double t1, double dAngleTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzNeighbor,
                                   AX_ELEMENT* pzEdge, bool* pbMatch)
{
    static const char* const acName = "st_CheckSameRadiusAtSharedEdge";
    *pbMatch = false;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dMin = 0.0;
    double dMinParam = 0.0;
    double dMax = 0.0;
    double dMaxParam = 0.0;
    double adMinRecord[8];
    double adMaxRecord[8];
    // If the angle cannot be measured it is taken as 0, so with a positive dAngleTol the join
    // counts as tangent and the length test below decides next.
    if (ax_CheckAngleBetweenSurfaces2(adTol, dAngleTol, pzEdge, &dMin, &dMinParam, adMinRecord, &dMax, &dMaxParam,
                                      adMaxRecord) != 0) {
        ax_Warn(acName, 3, "ax_CheckAngleBetweenSurfaces2");
        dMax = 0.0;
    }
    // dMax is the largest angle along the edge, converted from radians: 0.01 becomes about 0.57
    // degrees and passes a limit of 1 degree, while 0.02 becomes about 1.15 and does not.
    if (dMax * kRadToDeg < dAngleTol) {
        bool bLong = false;
        // An unreadable length is treated as long enough, which accepts the tangent join without
        // looking at the cross sections.
        if (st_IsEdgeEnoughLongEndEdge(t1, pzEdge, &bLong) != 0) {
            erClear();
            bLong = true;
        }
        if (bLong) {
            *pbMatch = true;
            return 0;
        }
        bool bConnectable = true;
        // A failure in here, a seam edge or unexpected topology included, also counts as
        // connectable. Only a clear kink at one end sends a narrow tangent join on to the radius
        // comparison.
        if (st_IsConnectableNarrowFillet(90.0, pzFace, pzNeighbor, pzEdge, &bConnectable) != 0) {
            erClear();
            bConnectable = true;
        }
        if (bConnectable) {
            *pbMatch = true;
            return 0;
        }
    }
    // Reached when the faces meet at too large an angle, or when a short shared edge has a kink at
    // one end.
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 2, "ax_GetEdgeStartVertex");
    double adRadius[2] = {0.0, 0.0};
    AX_ELEMENT* const apzFace[2] = {pzFace, pzNeighbor};
    for (int i = 0; i < 2; ++i) {
        int iFail = 0;
        if (!st_CrossSectionRadius(adTol, t1, apzFace[i], pzVertex, &adRadius[i], &iFail)) {
            // A code in iFail is passed on as an error. Without one the section was short or no
            // arc, and the faces simply do not match. With t1 = 0.03, radii 2.00 and 2.02 match
            // and 2.00 and 2.05 do not.
            if (iFail != 0)
                return ax_Fail(acName, iFail, "st_CrossSectionRadius");
            return 0;
        }
    }
    *pbMatch = std::fabs(adRadius[0] - adRadius[1]) < t1;
    return 0;
}

// The edges of every uv curve of the side parts, degenerate ones left out.
std::vector<AX_ELEMENT*> st_SideEdges(int nPart, AX_ELEMENT* const* apzPart)
{
    static const char* const acName = "st_IsFilletFace2GoBeyondSideEdge";
    std::vector<AX_ELEMENT*> vpzEdge;
    // The uv curves come in pairs: entries 2i and 2i + 1 bound part i, so two parts occupy four
    // entries of apzPart.
    for (int i = 0; i < nPart; ++i) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        KXU_CALL(acName, "ax_GetAllUvcBetween2Uvc2",
                 ax_GetAllUvcBetween2Uvc2(apzPart[2 * i], apzPart[2 * i + 1], 1, &n, &apz));
        for (AX_ELEMENT* pzUvc : st_TakeArray(n, apz)) {
            AX_ELEMENT* pzEdge = nullptr;
            KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            vpzEdge.push_back(pzEdge);
        }
    }
    return vpzEdge;
}

// Whether the fillet of face N runs on across its side edge E in the cross
// direction with a radius below R: *ppzOpposite is then the end edge where
// it goes on and *pdRefRad the reference radius of the new sequence.
bool st_IsFilletFace2GoBeyondSideEdge(AX_ELEMENT* pzNeighbor, AX_ELEMENT* pzEdge, const st_Param& zParam,
                                      double dRefRad, AX_ELEMENT** ppzOppositeSideEdgeAsEnd, double* pdRefRad)
{
    static const char* const acName = "st_IsFilletFace2GoBeyondSideEdge";
    bool bGoes = false;
    KXU_GUARD_CLEAR(acName, "st_IsFilletFace2GoBeyondSideEdge", [&] {
        KXU_CHECK(ppzOppositeSideEdgeAsEnd && pdRefRad);
        AX_ELEMENT* pzAttr = nullptr;
        KXU_CALL(acName, "sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzNeighbor, &pzAttr));
        KXU_CHECK(pzAttr != 0);
        int iDir = 0;
        int anPart[2] = {0, 0};
        AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
        // The return code is kept and tested only after both part arrays have been taken over, so
        // that they are released even when the reader fails.
        const int iRc = sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, &anPart[0],
                                                 &aapzPart[0], &anPart[1], &aapzPart[1], nullptr);
        const std::vector<AX_ELEMENT*> vpzSide1 = st_TakeArray(2 * anPart[0], aapzPart[0]);
        const std::vector<AX_ELEMENT*> vpzSide2 = st_TakeArray(2 * anPart[1], aapzPart[1]);
        KXU_CALL(acName, "sp_GetInfoFilletFaceAttr", iRc);
        std::vector<AX_ELEMENT*> vpzEdge = st_SideEdges(anPart[0], vpzSide1.data());
        const std::vector<AX_ELEMENT*> vpzEdge2 = st_SideEdges(anPart[1], vpzSide2.data());
        vpzEdge.insert(vpzEdge.end(), vpzEdge2.begin(), vpzEdge2.end());
        // If the shared edge is not among the side edges of the neighbour, the fillet does not run
        // across it and no new sequence starts.
        if (std::find(vpzEdge.begin(), vpzEdge.end(), pzEdge) == vpzEdge.end())
            return;
        int iStatus = 0;
        SP_FILLET_PROBE_RECORD zRecord;
        // The neighbour is probed in the direction opposite to its stored one. In that reading a
        // former side edge can become an end edge, and the record returns both end edges and the
        // radius range.
        KXU_CALL(acName, "sp_PresumeFaceToBeFillet3",
                 sp_PresumeFaceToBeFillet3(pzNeighbor, zParam.t1, zParam.t2, zParam.dAngleTol, iDir == 0 ? 1 : 0, 0,
                                           0, 1, sp_GetFilletMaxSweepAngle(), &iStatus, nullptr, nullptr, nullptr,
                                           &zRecord));
        const double dMaxRad = zRecord.dMaxRadius;
        // The new reference radius leaves room for half as much again but does not drop below the
        // old one. With dRefRad 10, a largest radius of 8 gives 12, and one of 4 gives 10, since 6
        // is less.
        const double dNewRef = std::max(1.5 * dMaxRad, dRefRad);
        AX_ELEMENT* pzOther = nullptr;
        if (zRecord.pzEndEdge1 == pzEdge)
            pzOther = zRecord.pzEndEdge2;
        else if (zRecord.pzEndEdge2 == pzEdge)
            pzOther = zRecord.pzEndEdge1;
        // With dRefRad 10 the smallest radius must stay under 10 and the largest under 15. The
        // shared edge must also be one of the probed end edges, as otherwise there is no opposite
        // edge to go on from.
        if (iStatus != 0 && (zRecord.iStatus == 1 || zRecord.iStatus == 3) && zRecord.dMinRadius < dRefRad &&
            dMaxRad < 1.5 * dRefRad && pzOther != nullptr) {
            *ppzOppositeSideEdgeAsEnd = pzOther;
            *pdRefRad = dNewRef;
            bGoes = true;
        }
    });
    return bGoes;
}

// The fillet-face record of a face: its circular direction, smallest radius
// and end edges. 0; 1 the query; 2 the reader.
int st_ReadFilletFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr, int* piDir, double* pdMinRadius,
                      AX_ELEMENT* apzEnd[2])
{
    if (sp_GetRelatedFilletFaceAttr(pzFace, ppzAttr) != 0)
        return 1;
    // A face without a record returns 0 with the other outputs untouched, so callers have to test
    // *ppzAttr before using them.
    if (*ppzAttr == nullptr)
        return 0;
    return sp_GetInfoFilletFaceAttr(*ppzAttr, nullptr, piDir, pdMinRadius, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, apzEnd) != 0
               ? 2
               : 0;
}

// Takes one step over pzEdge and calls itself for the far end edge of the face it accepts. A
// return of 0 with *pbIsAdded false means the fillet ends here, while other values are errors. An
// accepted face is listed only after the search beyond it has returned.
int st_SearchRoughFilletFaceConnectedToEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, const st_Param& zParam,
                                            double dRefRad, bool* pbIsAdded, st_SearchState* pzState)
{
    static const char* const acName = "st_SearchRoughFilletFaceConnectedToEdge";
    KXU_CHECK(pbIsAdded && pzState);
    *pbIsAdded = false;
    AX_ELEMENT* pzNeighbor = nullptr;
    if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbor) != 0)
        return ax_Fail(acName, 11, "sp_GetFaceNeighborAboutEdge");
    if (pzNeighbor == nullptr)
        return 0;
    // A face this search stood on already: the faces lead back to each
    // other.
    if (pzState->siVisited.count(st_IdOr0(pzNeighbor)) != 0)
        return 0;
    int eKind = 0;
    // If the kind cannot be read the face is treated as not yet recognised and has to pass the
    // presumption like any other.
    if (sp_GetFilletRelatedFaceType(pzNeighbor, &eKind) != 0) {
        ax_Warn(acName, 10, "sp_GetFilletRelatedFaceType");
        eKind = 0;
    }
    if (eKind == kKindFilletFace) {
        AX_ELEMENT* pzOpposite = nullptr;
        double dNewRef = dRefRad;
        // A face already recognised counts as a connection in either case, but it is not put in a
        // list itself. Only the faces found beyond its opposite edge can be.
        if (st_IsFilletFace2GoBeyondSideEdge(pzNeighbor, pzEdge, zParam, dRefRad, &pzOpposite, &dNewRef)) {
            // Flag and id are set before the recursion, so that faces found further on are
            // collected in the new sequence and cannot lead back over this face.
            pzState->bNewSequence = true;
            pzState->siVisited.insert(st_IdOr0(pzNeighbor));
            bool bAdded = false;
            if (st_SearchRoughFilletFaceConnectedToEdge(pzNeighbor, pzOpposite, zParam, dNewRef, &bAdded, pzState) !=
                0)
                return ax_Fail(acName, 41, "st_SearchRoughFilletFaceConnectedToEdge");
        }
        *pbIsAdded = true;
        return 0;
    }
    if (eKind == kKindFilletCorner)
        return 0;
    if (st_IsNonFilletBySurfaceType(pzNeighbor))
        return 0;
    // In the other selection modes only faces carrying the selection attribute are followed. The
    // number found is all that matters, so the array is released unread.
    if (zParam.eSelectionMode != 0) {
        int nSelected = 0;
        AX_ELEMENT** apzSelected = nullptr;
        if (ax_GetElmRelatedAttribute(pzNeighbor, kSelectedFilletFaceAttr, &nSelected, &apzSelected) != 0)
            return ax_Fail(acName, 12, "ax_GetElmRelatedAttribute");
        st_Free(apzSelected);
        if (nSelected == 0)
            return 0;
    }
    int iStatus = 0;
    // The first try passes -1 in place of a direction of 0 or 1. The direction that was found is
    // read from the fillet-face record afterwards.
    if (sp_PresumeFaceToBeFillet3(pzNeighbor, zParam.t1, zParam.t2, zParam.dAngleTol, -1, 0, 0, 0, -1.0, &iStatus,
                                  nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "sp_PresumeFaceToBeFillet3");
    if (iStatus == 0) {
        int iRc = 0;
        {
            // The object names the shared edge for this second try alone. The braces end its
            // lifetime before the result is examined, so that no later presumption runs under it.
            vuq::KspAutoRestoreConnectingEdge zEdge(pzEdge);
            iRc = sp_PresumeFaceToBeFillet3(pzNeighbor, zParam.t1, zParam.t2, zParam.dAngleTol, -1, 0, 0, 0, -1.0,
                                            &iStatus, nullptr, nullptr, nullptr, nullptr);
        }
        if (iRc != 0)
            return ax_Fail(acName, 21, "sp_PresumeFaceToBeFillet3");
        // Status 2 goes with a corner attribute, which is dropped again when the neighbour has the
        // longer loop. With loop lengths of 12 and 30 it is removed, with 30 and 12 it stays.
        // Neither case carries the search on, since only status 1 does.
        if (iStatus == 2 && st_CalcOuterLoopLength(pzFace) < st_CalcOuterLoopLength(pzNeighbor)) {
            AX_ELEMENT* pzCorner = nullptr;
            if (sp_GetRelatedFilletCornerAttr(pzNeighbor, &pzCorner) != 0 ||
                (pzCorner != nullptr && ax_delatr(&pzCorner) != 0))
                erClear();
        }
    }
    if (iStatus != 1)
        return 0;
    AX_ELEMENT* pzAttr = nullptr;
    int iDir = 0;
    double dMinRadius = 0.0;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (const int iRc = st_ReadFilletFace(pzNeighbor, &pzAttr, &iDir, &dMinRadius, apzEnd))
        return ax_Fail(acName, iRc == 1 ? 22 : 23, "sp_GetInfoFilletFaceAttr");
    if (pzAttr == nullptr)
        return 0;
    // Applies only once a new sequence has begun. With a reference radius of 12, a face whose
    // smallest radius is 12.5 is rejected and one with exactly 12 stays.
    bool bReject = pzState->bNewSequence && dMinRadius > dRefRad;
    // The fillet can continue over the shared edge only if that edge is an end edge of the
    // neighbour. If it is a side edge, the face was read in the wrong direction for this chain and
    // gets a second try in the other one.
    if (!bReject && apzEnd[0] != pzEdge && apzEnd[1] != pzEdge) {
        // The record of the first reading has to go before the new try, as the lookup that follows
        // should find the new one.
        if (ax_delatr(&pzAttr) != 0) {
            ax_Warn(acName, 24, "ax_delatr");
            return 0;
        }
        if (sp_PresumeFaceToBeFillet3(pzNeighbor, zParam.t1, zParam.t2, zParam.dAngleTol, iDir == 0 ? 1 : 0, 0, 0, 0,
                                      -1.0, &iStatus, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 25, "sp_PresumeFaceToBeFillet3");
        if (iStatus != 1)
            return 0;
        // Cleared so that the test below cannot match an end edge left over from the first
        // reading.
        apzEnd[0] = apzEnd[1] = nullptr;
        if (const int iRc = st_ReadFilletFace(pzNeighbor, &pzAttr, &iDir, &dMinRadius, apzEnd))
            return ax_Fail(acName, iRc == 1 ? 26 : 27, "sp_GetInfoFilletFaceAttr");
        if (pzAttr == nullptr)
            return 0;
        bReject = apzEnd[0] != pzEdge && apzEnd[1] != pzEdge;
    }
    if (!bReject) {
        bool bMatch = false;
        // Needs the fillet-face records of both faces, because the cross-section direction is read
        // from them. It must therefore run before a rejected record is removed.
        if (st_CheckSameRadiusAtSharedEdge(zParam.t1, zParam.dAngleTol, pzFace, pzNeighbor, pzEdge, &bMatch) != 0)
            return ax_Fail(acName, 41, "st_CheckSameRadiusAtSharedEdge");
        if (!bMatch) {
            if (ax_GetDebugLevel() > 3) {
                char acText[256];
                std::snprintf(acText, sizeof acText, "/%s/Don't judge face[%ld] as fillet. (fillet face[%ld], edge[%ld]",
                              acName, static_cast<long>(st_IdOr0(pzNeighbor)), static_cast<long>(st_IdOr0(pzFace)),
                              static_cast<long>(st_IdOr0(pzEdge)));
                ax_ShowMessageString(1, 3, acText);
            }
            bReject = true;
        }
    }
    if (bReject) {
        // The presumption has already marked the face as a fillet. Without this removal a rejected
        // face would keep the mark and be met as a recognised fillet face by later searches.
        if (sp_RemoveFilletFaceAttr(zParam.dAngleTol, &pzAttr) != 0)
            return ax_Fail(acName, 33, "sp_RemoveFilletFaceAttr");
        return 0;
    }
    // One of the two end edges is the shared edge at this point, so this picks the far one. When
    // it is null the fillet stops here, and the face is still accepted.
    AX_ELEMENT* pzOther = apzEnd[0] == pzEdge ? apzEnd[1] : apzEnd[0];
    if (pzOther != nullptr) {
        pzState->siVisited.insert(st_IdOr0(pzNeighbor));
        bool bAdded = false;
        // The result in bAdded is not used: this face belongs to the sequence even if nothing
        // follows it. The codes 32 and 31 tell which of its end edges the failing search went
        // over.
        if (st_SearchRoughFilletFaceConnectedToEdge(pzNeighbor, pzOther, zParam, dRefRad, &bAdded, pzState) != 0)
            return ax_Fail(acName, apzEnd[0] == pzEdge ? 32 : 31, "st_SearchRoughFilletFaceConnectedToEdge");
    }
    *pbIsAdded = true;
    (pzState->bNewSequence ? pzState->vpzNewSequence : pzState->vpzAdded).push_back(pzNeighbor);
    return 0;
}

// The searches beyond both end edges of one end face of a chain; *pbFound
// when either connected something.
int st_SearchConnectingFilletFace(AX_ELEMENT* pzFace, const st_Param& zParam, double dRefRad, bool* pbFound)
{
    static const char* const acName = "st_SearchConnectingFilletFace";
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 11, "sp_GetRelatedFilletFaceAttr");
    if (pzAttr == nullptr)
        return 0;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, apzEnd) != 0)
        return ax_Fail(acName, 12, "sp_GetInfoFilletFaceAttr");
    // The end edges were copied out beforehand, so the loop does not read the attribute again
    // after a search may have changed attributes.
    for (AX_ELEMENT* pzEnd : apzEnd) {
        if (pzEnd == nullptr)
            continue;
        // Each end edge gets a fresh state. Faces found at one end are not mixed with those of the
        // other and do not block its search.
        st_SearchState zState;
        zState.siVisited.insert(st_IdOr0(pzFace));
        bool bAdded = false;
        if (st_SearchRoughFilletFaceConnectedToEdge(pzFace, pzEnd, zParam, dRefRad, &bAdded, &zState) != 0)
            return ax_Fail(acName, 21, "st_SearchRoughFilletFaceConnectedToEdge");
        // Only ever set to true here, so the results of several calls add up. The caller has to
        // start it at false.
        if (bAdded)
            *pbFound = true;
        // For an end face A followed by B and then C the list arrives as C, B and is completed
        // with A. It stays empty when the search met just a recognised face, in which case a
        // connection is reported without a sequence.
        if (!zState.vpzAdded.empty()) {
            zState.vpzAdded.push_back(pzFace);
            if (sp_CreateExpandedFilletFaceSequenceAttr(static_cast<int>(zState.vpzAdded.size()),
                                                        zState.vpzAdded.data(), nullptr) != 0)
                return ax_Fail(acName, 31, "sp_CreateExpandedFilletFaceSequenceAttr");
        }
        // The new sequence is stored without the chain's end face, as it belongs to a fillet
        // running in another direction.
        if (zState.bNewSequence && !zState.vpzNewSequence.empty() &&
            sp_CreateExpandedFilletFaceSequenceAttr(static_cast<int>(zState.vpzNewSequence.size()),
                                                    zState.vpzNewSequence.data(), nullptr) != 0)
            return ax_Fail(acName, 31, "sp_CreateExpandedFilletFaceSequenceAttr");
    }
    return 0;
}

// The fillet attribute of the body with the id, or null.
AX_ELEMENT* st_FindFillet(AX_ELEMENT* pzBody, int32_t iId)
{
    AX_ELEMENT* pzFillet = nullptr;
    int iType = 0;
    // The type is tested as well as the id, so that an attribute of another kind is not handled as
    // a fillet. A chain that is gone is an expected case, hence the cleared errors.
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_ATTRIBUTE, iId, &pzFillet) != 0 ||
        pzFillet == nullptr || ax_GetAttrType(pzFillet, &iType) != 0 || iType != SP_ATTR_TYPE_FILLET) {
        erClear();
        return nullptr;
    }
    return pzFillet;
}

// Both ends of one chain; the chain's fillet goes when anything was found.
int st_CheckConnectingFilletFace(AX_ELEMENT* pzBody, int32_t iFilletId, const st_Param& zParam, double dRefRad)
{
    static const char* const acName = "st_CheckConnectingFilletFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzFillet = st_FindFillet(pzBody, iFilletId);
        // An earlier chain's search may have removed this one, which leaves nothing to do and is
        // no error.
        if (pzFillet == nullptr)
            return 0;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (sp_GetInfoFilletAttr(pzFillet, &n, &apz) != 0)
            return ax_Fail(acName, 11, "sp_GetInfoFilletAttr");
        const std::vector<AX_ELEMENT*> vpzFace = st_TakeArray(n, apz);
        if (vpzFace.empty())
            return ax_Fail(acName, -1, "Invalid fillet attr with no face");
        bool bFound = false;
        if (st_SearchConnectingFilletFace(vpzFace.front(), zParam, dRefRad, &bFound) != 0)
            return ax_Fail(acName, 12, "st_SearchConnectingFilletFace");
        // A chain of one face has the same front and back, and searching it twice would repeat
        // both of its end edges.
        if (vpzFace.size() >= 2 && st_SearchConnectingFilletFace(vpzFace.back(), zParam, dRefRad, &bFound) != 0)
            return ax_Fail(acName, 13, "st_SearchConnectingFilletFace");
        // A rejected face may have taken the chain with it already.
        pzFillet = bFound ? st_FindFillet(pzBody, iFilletId) : nullptr;
        // Deletion waits until both ends have been searched, and the attribute is looked up again
        // first because the old pointer may be stale by then.
        if (pzFillet != nullptr && ax_delatr(&pzFillet) != 0)
            return ax_Fail(acName, 21, "ax_delatr");
        return 0;
    });
}

} // namespace

// Runs the search chain by chain. Only a failed tolerance query (1) or a failed listing of the
// chains (11) is returned as an error. Trouble within a single chain is just warned about.
int sp_CheckFaceConnectingFilletRoughlyInBody2(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                               int eSelectionMode)
{
    static const char* const acName = "sp_CheckFaceConnectingFilletRoughlyInBody2";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    // A dTol of 0 or less selects the third model tolerance. If that is 0.01, t1 becomes 0.03.
    const double dEffectiveTol = dTol > 0.0 ? dTol : adTol[2];
    // The presumption limit is three times dMaxRadius, while the reference radius handed to the
    // searches is dMaxRadius itself. For 10 these are 30 and 10.
    const st_Param zParam{3.0 * dEffectiveTol, 3.0 * dMaxRadius, dAngleTol, eSelectionMode};
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (sp_GetAllFilletAttrInBody(pzBody, &n, &apz) != 0)
        return ax_Fail(acName, 11, "sp_GetAllFilletAttrInBody");
    // A search may delete other chains: each is found again by its id.
    std::vector<int32_t> viId;
    // The ids are gathered before the first search, while the attribute pointers are still valid.
    // Chains that arise later are not in the list and are not visited.
    for (AX_ELEMENT* pzFillet : st_TakeArray(n, apz))
        viId.push_back(st_IdOr0(pzFillet));
    // A failing chain does not stop the others, so the body can be left with some chains extended
    // and others as they were.
    for (int32_t iId : viId)
        if (st_CheckConnectingFilletFace(pzBody, iId, zParam, dMaxRadius) != 0)
            ax_Warn(acName, 12, "st_CheckConnectingFilletFace");
    return 0;
}
