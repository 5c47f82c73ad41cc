/*
 * Separate checks on S-faces and S-edges that do not call one another but share one error scheme:
 * the entry points run under KxuLogReturn with 99 as the error code, and Must turns a failed call
 * into a raise. Results are added to sets and vectors owned by the caller, which are not cleared
 * first, so they can build up over several calls. Some of those sets also steer later calls, since
 * an S-face already visited or an S-edge already collected is passed over. The walk along S-edges
 * is the largest part and splits into a test for one edge and a loop that follows the accepted
 * ones.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceChecks.h"

#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFaceSamples.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// Lets the checks below read as a straight sequence: a nonzero code raises under the name of the
// call that returned it.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

std::vector<AX_ELEMENT*> st_SFaceFaces(AX_ELEMENT* pzSFace)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int* aeDir = nullptr;
    const int iRc = ax_GetSFaceAllFace(pzSFace, &nFace, &apzFace, &aeDir);
    // The directions are not needed. They are freed, and the face array is handed to st_Take,
    // before the return code is tested, so that a raise does not leak them.
    void* pvDir = aeDir;
    ax_free(&pvDir);
    std::vector<AX_ELEMENT*> v = st_Take(nFace, apzFace);
    Must(iRc, "ax_GetSFaceAllFace");
    return v;
}

std::vector<AX_ELEMENT*> st_STEdges(AX_ELEMENT* pzSEdge)
{
    return st_Collect("ax_GetSEdgeAllSTEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSEdgeAllSTEdge(pzSEdge, pn, papz); });
}

} // namespace

// Adds the S-face of the ST-edge to psetIgnored when it has no faces and the edges found for it
// are too short in total.
int st_CheckSFace2BeIgnored(AX_ELEMENT* pzSTEdge, double dMinLength, std::set<AX_ELEMENT*>* psetIgnored,
                            std::set<AX_ELEMENT*>* psetVisited)
{
    return KxuLogReturn("st_CheckSFace2BeIgnored", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(psetIgnored != nullptr && psetVisited != nullptr);
        AX_ELEMENT* pzSFace = nullptr;
        Must(ax_GetSTEdgeSFace(pzSTEdge, &pzSFace), "ax_GetSTEdgeSFace");
        // Marked as visited before anything else is tested, so reaching the same S-face through
        // another of its ST-edges returns here. The mark stays even if a later step fails.
        if (!psetVisited->insert(pzSFace).second)
            return 0;
        // An S-face that still has faces is not a candidate.
        if (!st_SFaceFaces(pzSFace).empty())
            return 0;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        int* aeDir = nullptr;
        // Filled by the call below and not used afterwards; only the edges matter here.
        st_ElementIdSet asetCurrSTEdge[2], asetFilletFace[2];
        const int iRc = st_GetNeighborSFaceOfDegenerateSFace(pzSFace, &nEdge, &apzEdge, &aeDir, nullptr, asetCurrSTEdge,
                                                             nullptr, nullptr, asetFilletFace);
        void* pvDir = aeDir;
        ax_free(&pvDir);
        const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
        Must(iRc, "st_GetNeighborSFaceOfDegenerateSFace");
        double dSum = 0.0;
        for (AX_ELEMENT* pzEdge : vEdge)
            dSum += sp_CalcUvc3DCurveLength(pzEdge);
        // The limit is strict. With dMinLength 2.0, edges of 0.7 and 0.9 sum to 1.6 and the S-face
        // is ignored, while a sum of exactly 2.0 keeps it. Without edges the sum is 0, which is
        // below any positive limit.
        if (dMinLength > dSum)
            psetIgnored->insert(pzSFace);
        return 0;
    });
}

namespace vuq {

// Sorts a normal by its weak axis w: if w differs from eAxis the normal may go to one of the pair
// lists, otherwise to one of the diagonal lists. One call never picks both kinds.
ST_AMBIGUOUS_NORMAL_PLACE st_PlaceAmbiguousNormal(int eAxis, const double n[3], int w, double dTol)
{
    ST_AMBIGUOUS_NORMAL_PLACE z;
    if (w != eAxis) {
        const double r = std::fabs(n[st_PlaneUAxis(w)] / n[st_PlaneVAxis(w)]);
        // Written as a negated range test so that a NaN ratio, from zero over zero, also returns
        // without a list.
        if (!(r > ST_AMBIGUOUS_RATIO_MIN && r < ST_AMBIGUOUS_RATIO_MAX))
            return z;
        const bool bAgree = (n[st_PlaneUAxis(eAxis)] > 0.0) == (n[st_PlaneVAxis(eAxis)] > 0.0);
        // Each w has two neighbouring lists, 2 * w and 2 * w + 1. For w from 0 to 2 this gives 0
        // to 5, matching the six pair lists of the caller.
        z.m_iPairList = 2 * w + (bAgree ? 0 : 1);
        return z;
    }
    if (dTol > n[eAxis]) {
        z.m_iRc = -1;
        return z;
    }
    // Only the sign pattern counts, and opposite patterns share a list: (+, -, -) and (-, +, +)
    // both have y and z alike and x different, which gives list 1. With a positive dTol the
    // component along eAxis is positive here, so three false flags cannot occur and one of the
    // branches applies.
    const bool sx = n[0] > 0.0, sy = n[1] > 0.0, sz = n[2] > 0.0;
    if (sx && sy && sz)
        z.m_iDiagonalList = 0;
    else if (sy == sz && sx != sy)
        z.m_iDiagonalList = 1;
    else if (sx == sz && sy != sx)
        z.m_iDiagonalList = 2;
    else if (sx == sy && sz != sx)
        z.m_iDiagonalList = 3;
    return z;
}

} // namespace vuq

// The axis comes from the current plane data but the normal from the original plane data, so both
// must have been stored for the S-face. Besides 0 and 99 the caller can get the -1 of the
// placement.
int st_CheckSFaceAmbiguousNormal(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*> avPair[6],
                                 std::vector<AX_ELEMENT*> avDiagonal[4])
{
    return KxuLogReturn("st_CheckSFaceAmbiguousNormal", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(avPair != nullptr && avDiagonal != nullptr);
        int eAxis = 0, iSign = 0;
        Must(st_GetSFacePlaneData(pzSFace, nullptr, nullptr, &eAxis, &iSign), "st_GetSFacePlaneData");
        double adN[3];
        Must(st_GetSFaceOriginalPlaneData(pzSFace, nullptr, nullptr, nullptr, adN, nullptr),
             "st_GetSFaceOriginalPlaneData");
        // The axis is used as an index into the normal, so it is checked before the placement.
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        double adTol[3];
        Must(ax_GetTol(adTol), "ax_GetTol");
        const vuq::ST_AMBIGUOUS_NORMAL_PLACE z =
            vuq::st_PlaceAmbiguousNormal(eAxis, adN, st_GetWeekestDirectionOfVector(adN), adTol[1]);
        // A negative index means no list, and the S-face is then not filed.
        if (z.m_iPairList >= 0)
            avPair[z.m_iPairList].push_back(pzSFace);
        if (z.m_iDiagonalList >= 0)
            avDiagonal[z.m_iDiagonalList].push_back(pzSFace);
        return z.m_iRc;
    });
}

// Merges nearby values into running means and appends the means to pvResult in ascending order. It
// relies on the sorted order of the set: within a cluster the first value is the smallest and the
// newest the largest, so testing these two bounds the rest.
int st_ClusterDividingParam(std::set<double> setValue, double dDistance, std::vector<double>* pvResult)
{
    return KxuLogReturn("st_ClusterDividingParam", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pvResult != nullptr);
        bool bOpen = false;
        // The mean of the open cluster and its first value; k below is the number of values in it.
        double m = 0.0, f = 0.0;
        double k = 0.0;
        for (double v : setValue) {
            if (!bOpen) {
                m = f = v;
                k = 1.0;
                bOpen = true;
                continue;
            }
            // The mean as it would be with v included, worked out before deciding whether v may
            // join.
            const double dNext = (k * m + v) / (k + 1.0);
            // The new mean may lie at most dDistance from the first value and from v. For 0, 1, 2,
            // 10 and distance 1 the mean goes 0, 0.5, 1, since a gap of exactly 1 is allowed; 10
            // would move it to 3.25, so 1 is stored and a new cluster opens at 10. The result is
            // 1, 10.
            if (dDistance < dNext - f || dDistance < v - dNext) {
                pvResult->push_back(m);
                m = f = v;
                k = 1.0;
            } else {
                m = dNext;
                k += 1.0;
            }
        }
        // The last cluster has no successor to close it. An empty input opens none and adds
        // nothing.
        if (bOpen)
            pvResult->push_back(m);
        return 0;
    });
}

namespace {

// Steps 1 to 5 for one S-edge: whether it belongs to the chain (then it is
// inserted) and the S-vertex to go on from, null when the walk stops there.
bool st_TakeStepSEdge(_AX_BODY* pzBody, AX_ELEMENT* pzSEdge, AX_ELEMENT* pzFrom, AX_ELEMENT* const apzPair[2],
                      int eNormalAxis, int eFaceDir, ST_ELEMENT_ID_SET* psetChain,
                      ST_ELEMENT_ID_SET* psetCollected, const std::set<int32_t>& setStop, AX_ELEMENT** ppzNext)
{
    *ppzNext = nullptr;
    // Covers edges taken by this walk and by earlier ones that used the same set. It also makes
    // the walk end on a closed ring, since an edge is accepted once at most.
    if (psetCollected->count(pzSEdge) != 0)
        return false;
    const std::vector<AX_ELEMENT*> vSTEdge = st_STEdges(pzSEdge);
    // The edge must have exactly two sides, so that both S-faces next to it can be tested.
    if (vSTEdge.size() != 2)
        return false;
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        AX_ELEMENT* pzSLoop = nullptr;
        AX_ELEMENT* pzSFace = nullptr;
        Must(ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop), "ax_GetSTEdgeSLoop");
        Must(ax_GetSLoopSFace(pzSLoop, &pzSFace), "ax_GetSLoopSFace");
        // An edge that borders either S-face of the given pair is not part of the chain.
        if (pzSFace == apzPair[0] || pzSFace == apzPair[1])
            return false;
        int eAxis = -1, iSign = 0;
        // Both sides must have plane data along eNormalAxis; the sign is not compared. Missing
        // plane data is a plain no and not an error.
        if (st_GetSFacePlaneData(pzSFace, nullptr, nullptr, &eAxis, &iSign) != 0 || eAxis != eNormalAxis)
            return false;
    }
    int iId = 0;
    // The edge must carry a positive face id that can be found in pzBody. Failing either rejects
    // the edge, whereas the geometry calls after that raise.
    if (st_GetSEdgeFaceIdInApxBody(pzSEdge, &iId) != 0 || iId <= 0)
        return false;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) != 0 || pzFace == nullptr)
        return false;
    NF_SURFACE* pzSurf = nullptr;
    Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
    NF_PLANE* pzPlane = nullptr;
    Must(ac_GetNbfPlane(pzSurf, &pzPlane), "ac_GetNbfPlane");
    double adN[3];
    Must(ac_GetPlaneVecN(pzPlane, adN), "ac_GetPlaneVecN");
    if (st_GetPrimaryDirectionOfVector(adN) != eFaceDir)
        return false;
    // Recorded before the far end is looked at, so the edge stays in both sets even if the walk
    // stops at it.
    psetChain->insert(pzSEdge);
    psetCollected->insert(pzSEdge);
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    Must(ax_GetSEdgeSVertices(pzSEdge, &pzStart, &pzEnd), "ax_GetSEdgeSVertices");
    // Leaves by the end opposite to pzFrom. If pzFrom is not the start S-vertex, the walk goes on
    // from the start.
    AX_ELEMENT* pzOther = pzStart == pzFrom ? pzEnd : pzStart;
    AX_ELEMENT* pzVertex = nullptr;
    // An S-vertex with no vertex behind it cannot match a stop index, so the walk passes through
    // it.
    if (ax_GetSVertexVertex(pzOther, &pzVertex) == 0 && pzVertex != nullptr) {
        int32_t iIdx = 0;
        Must(ax_getidx(pzVertex, &iIdx), "ax_getidx");
        // The edge belongs to the chain, but the next S-vertex stays null and nothing is followed
        // beyond this point.
        if (setStop.count(iIdx) != 0)
            return true;
    }
    *ppzNext = pzOther;
    return true;
}

} // namespace

// Follows the chain from pzSEdge away from pzFromSVertex, so the other direction needs a call of
// its own. It returns 0 even when the first edge is rejected; psetChain shows what was found.
int st_CollectConsequtiveSEdge4StepFace(_AX_BODY* pzBody, AX_ELEMENT* pzSEdge, AX_ELEMENT* pzFromSVertex,
                                        AX_ELEMENT* const apzSFacePair[2], int eNormalAxis, int eFaceDir,
                                        ST_ELEMENT_ID_SET* psetChain, ST_ELEMENT_ID_SET* psetCollected,
                                        const std::set<int32_t>& setStopVertex)
{
    return KxuLogReturn("st_CollectConsequtiveSEdge4StepFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(apzSFacePair != nullptr && psetChain != nullptr && psetCollected != nullptr);
        // The walk goes depth first on an explicit stack, in the order a
        // recursion would take: a long chain cannot exhaust the call stack.
        struct StFrame {
            // The S-vertex reached, the S-edges meeting there and the index of the next one to
            // try.
            AX_ELEMENT* pzVertex;
            std::vector<AX_ELEMENT*> vSEdge;
            size_t iNext;
        };
        std::vector<StFrame> vStack;
        // Tests one edge and, if the walk may go on, pushes a frame for its far end. A rejected
        // edge or a stop vertex pushes nothing.
        auto enter = [&](AX_ELEMENT* pzEdge, AX_ELEMENT* pzFrom) {
            AX_ELEMENT* pzNext = nullptr;
            if (!st_TakeStepSEdge(pzBody, pzEdge, pzFrom, apzSFacePair, eNormalAxis, eFaceDir, psetChain,
                                  psetCollected, setStopVertex, &pzNext) ||
                pzNext == nullptr)
                return;
            std::vector<AX_ELEMENT*> v = st_Collect("ax_GetSVertexAllSEdge", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetSVertexAllSEdge(pzNext, pn, papz);
            });
            vStack.push_back(StFrame{pzNext, std::move(v), 0});
        };
        enter(pzSEdge, pzFromSVertex);
        while (!vStack.empty()) {
            StFrame& z = vStack.back();
            // Every edge at this S-vertex has been tried, so the walk falls back to the one before
            // it and takes up the branches left there.
            if (z.iNext >= z.vSEdge.size()) {
                vStack.pop_back();
                continue;
            }
            // Edge and vertex are copied out first, and the index moved on, because enter may push
            // to vStack and reallocate it, which would leave z dangling.
            AX_ELEMENT* pzEdge = z.vSEdge[z.iNext++];
            AX_ELEMENT* pzVertex = z.pzVertex;
            // The list at an S-vertex includes the edge the walk arrived by; it is already in the
            // chain and is skipped here.
            if (psetChain->count(pzEdge) == 0)
                enter(pzEdge, pzVertex);
        }
        return 0;
    });
}
