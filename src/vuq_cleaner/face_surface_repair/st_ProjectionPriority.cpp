/*
 * Decides whether a face has priority over the faces that share an edge with it. st_CheckPriority
 * walks the other UV curves of the edge and, through st_IsPriorFace, puts each neighbouring face
 * to st_FaceIsPriorToAdjacentOne, which tries creation status, size, surface type, boundary length
 * and UV gap in that order and stops at the first rule that decides. One neighbour against the
 * face ends the walk without a win. A face that passes can still lose the win to the sharp-corner
 * rule around the edge's two vertices. The caller supplies the face's own boundary length, while
 * each neighbour's is measured here.
 */
#include "vuq_cleaner/face_surface_repair/st_ProjectionPriority.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>

namespace {

// A face made by the conversion itself keeps its surface.
const int ST_CREATED_KEEP = 3;
// The size rule's factors on the size limit.
const double ST_SMALL_FACTOR = 10.0;
// Lengths between the two factors count as neither small nor large, so a face pair in that band is
// left to the later rules.
const double ST_LARGE_FACTOR = 200.0;
// A loop corner sharper than this many degrees is a sharp connection.
const double ST_ACUTE_ANGLE = 5.0;
// The corner with the previous edge of the loop.
const int ST_CORNER_PREVIOUS = 1;

// Carries the face and its boundary length through the single integer argument of the range walk.
// It lives on the stack of st_CheckPriority, so it is valid only while that walk runs.
struct StPriorData {
    AX_ELEMENT* pzFace;
    double dLength;
};

// Packs a pointer into the integer that the list walks hand to their callbacks. The const is lost
// on the way: st_IsPriorFace casts back to a const type, st_AddEdgeLengthToLoopLength to a
// writable one, so whatever is passed to the latter must not be a const object.
int64_t st_Data(const void* p)
{
    return reinterpret_cast<int64_t>(p);
}

// Inner half of a nested walk: called for each loop of a face, it passes the same accumulator on
// to each UV curve of that loop, so the sum runs on across loops.
int st_AddLoopLength(AX_ELEMENT* pzLoop, int64_t lLength)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_AddEdgeLengthToLoopLength, AX_WALK_STOP, lLength);
}

// Walk callback with a three-way return: 0 goes on to the next partner, -1 says that this
// neighbour beats the face, and a failure returns its step's error code. Only ST_PRIORITY_NONE
// gives -1; any other result lets the walk continue.
int st_IsPriorFace(AX_ELEMENT* pzPartner, int64_t lData)
{
    static const char* const acName = "st_IsPriorFace";
    const StPriorData* pz = reinterpret_cast<const StPriorData*>(lData);
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetUvcLoop(pzPartner, &pzLoop))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcLoop");
    AX_ELEMENT* pzNeighbour = nullptr;
    if (const int iRc = ax_GetLoopFace(pzLoop, &pzNeighbour))
        return st_StepFail(acName, 12, iRc, "ax_GetLoopFace");
    // The edge may carry a second UV curve of the same face, as along a seam. A face is not
    // compared with itself, so such a partner never blocks the win.
    if (pzNeighbour == pz->pzFace)
        return 0;
    int iResult = ST_PRIORITY_NONE;
    if (const int iRc = st_FaceIsPriorToAdjacentOne(pz->pzFace, pz->dLength, pzNeighbour, pzPartner, &iResult))
        return st_StepFail(acName, 13, iRc, "st_FaceIsPriorToAdjacentOne");
    return iResult == ST_PRIORITY_NONE ? -1 : 0;
}

// Whether some UV curve of the face starting at the vertex makes a sharp
// corner with the edge before it.
int st_IsAcuteEdgeConnectionAtVertexOfEarlierOcc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVertex, int* pbAcute)
{
    static const char* const acName = "st_IsAcuteEdgeConnectionAtVertexOfEarlierOcc";
    int bDegen = 0;
    if (const int iRc = ax_CheckUvcDegen(pzUvc, &bDegen))
        return st_StepFail(acName, 11, iRc, "ax_CheckUvcDegen");
    // Leaves *pbAcute as the caller set it, here and at the vertex test below, so the caller has
    // to clear it first.
    if (bDegen != 0)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, nullptr, nullptr, nullptr))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcInfoInLoop");
    // Each corner belongs to the curve that starts there and is tested against the previous edge.
    // The curve ending at the vertex is passed over, otherwise the same corner would be tested
    // twice.
    if (pzFirst != pzVertex)
        return 0;
    if (const int iRc = ck_CheckEdgesAcuteConnection(pzUvc, ST_CORNER_PREVIOUS, ST_ACUTE_ANGLE, pbAcute))
        return st_StepFail(acName, 13, iRc, "ck_CheckEdgesAcuteConnection");
    return 0;
}

// Searches all loops of the face and stops at the first sharp corner found at the vertex. A vertex
// that the face does not touch gives 0.
int st_IsAcuteEdgeConnectionFaceAtVertex(AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex, int* pbAcute)
{
    static const char* const acName = "st_IsAcuteEdgeConnectionFaceAtVertex";
    if (pzFace == nullptr || pbAcute == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAcute = 0;
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (const int iRc = ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, &apzLoop))
        return st_StepFail(acName, 11, iRc, "ax_DoForAllWithData");
    int iRc = 0;
    for (int i = 0; i < nLoop && iRc == 0 && *pbAcute == 0; ++i) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (const int iList = ax_GetAllElement(apzLoop[i], AX_LIST_LOOP_UVC, &nUvc, &apzUvc)) {
            iRc = st_StepFail(acName, 11, iList, "ax_DoForAllWithData");
            break;
        }
        for (int k = 0; k < nUvc && *pbAcute == 0; ++k) {
            if (const int iOne = st_IsAcuteEdgeConnectionAtVertexOfEarlierOcc(apzUvc[k], pzVertex, pbAcute)) {
                iRc = st_StepFail(acName, 11, iOne, "ax_DoForAllWithData");
                break;
            }
        }
        // The list array is released after each loop, also when a corner test failed. The copy
        // into a void pointer is needed because the address of a typed pointer does not convert to
        // void**.
        void* pv = apzUvc;
        ax_free(&pv);
    }
    void* pv = apzLoop;
    ax_free(&pv);
    return iRc;
}

// 1 only the face has a sharp corner at the vertex, -1 only other faces, 0
// both or none.
int st_CheckPriorityByAcuteEdgeConnectionAroundVertex(AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex, int* piAnswer)
{
    static const char* const acName = "st_CheckPriorityByAcuteEdgeConnectionAroundVertex";
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (const int iRc = ax_GetVertexAllFace(pzVertex, &nFace, &apzFace))
        return st_StepFail(acName, 11, iRc, "ax_GetVertexAllFace");
    bool bOwn = false, bOther = false;
    int iRc = 0;
    // The search does not stop at the first sharp face, since the answer depends on both flags.
    // With a sharp corner in the face and another in a neighbour, both flags are set and the
    // answer is 0.
    for (int i = 0; i < nFace; ++i) {
        int bAcute = 0;
        if (const int iOne = st_IsAcuteEdgeConnectionFaceAtVertex(apzFace[i], pzVertex, &bAcute)) {
            iRc = st_StepFail(acName, 12, iOne, "st_IsAcuteEdgeConnectionFaceAtVertex");
            break;
        }
        if (bAcute != 0)
            (apzFace[i] == pzFace ? bOwn : bOther) = true;
    }
    void* pv = apzFace;
    ax_free(&pv);
    if (iRc == 0)
        *piAnswer = bOwn == bOther ? 0 : (bOwn ? 1 : -1);
    return iRc;
}

}  // namespace

// Walk callback that adds the length of the 3D curve under one UV curve to the running sum. It
// counts per UV curve, not per edge, so an edge used twice by the visited loops contributes twice:
// a seam of length 5 adds 10.
int st_AddEdgeLengthToLoopLength(AX_ELEMENT* pzUvc, int64_t lLength)
{
    static const char* const acName = "st_AddEdgeLengthToLoopLength";
    StLoopLength* pz = reinterpret_cast<StLoopLength*>(lLength);
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeCurve");
    double d = 0.0;
    if (const int iRc = ax_clcvln(pzCurve, &d))
        return st_StepFail(acName, 13, iRc, "ax_clcvln");
    pz->dSum += d;
    pz->bSet = 1;
    return 0;
}

// Sums the edge lengths over the first outer loop alone or over all loops, holes included. A face
// without an outer loop gives 0.0 and success when only the outer loop is asked for. On failure
// *pdLength is not written.
int st_FaceBoundaryLength(AX_ELEMENT* pzFace, int bOuterOnly, double* pdLength)
{
    static const char* const acName = "st_FaceBoundaryLength";
    if (pzFace == nullptr || pdLength == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    StLoopLength zLength{0.0, 0};
    int iRc = 0;
    if (bOuterOnly != 0) {
        AX_ELEMENT* pzLoop = nullptr;
        if (const int iLoop = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop))
            return st_StepFail(acName, 11, iLoop, "ax_GetFaceFirstOuterLoop");
        iRc = pzLoop == nullptr ? 0 : st_AddLoopLength(pzLoop, st_Data(&zLength));
    } else {
        iRc = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_AddLoopLength, AX_WALK_STOP, st_Data(&zLength));
    }
    if (iRc != 0)
        return st_StepFail(acName, 12, iRc, "ax_DoForAllWithData");
    *pdLength = zLength.bSet != 0 ? zLength.dSum : 0.0;
    return 0;
}

// The result starts as ST_PRIORITY_NONE and becomes a win only when no neighbour on the edge
// objects and the sharp-corner rule, if switched on, does not step in. dLength is compared with
// neighbour lengths taken over all loops, so it has to be measured the same way to be comparable.
int st_CheckPriority(AX_ELEMENT* pzFace, double dLength, AX_ELEMENT* pzUvc, int* piResult)
{
    static const char* const acName = "st_CheckPriority";
    if (pzFace == nullptr || pzUvc == nullptr || piResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piResult = ST_PRIORITY_NONE;
    AX_ELEMENT *pzNext = nullptr, *pzPrev = nullptr;
    if (const int iRc = ax_GetUvcNextInEdge(pzUvc, &pzNext))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcNextInEdge");
    if (const int iRc = ax_GetUvcPrevInEdge(pzUvc, &pzPrev))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcPrevInEdge");
    const StPriorData zData{pzFace, dLength};
    // The range starts after pzUvc and ends before it, so it covers the other curves of the edge
    // but not pzUvc itself.
    const int iRange = ax_DoForRange(pzNext, pzPrev, AX_LIST_EDGE_UVC, st_IsPriorFace, 1, st_Data(&zData));
    // Here -1 is an answer and not an error, so it has to be tested before the general check for
    // nonzero codes.
    if (iRange == -1)
        return 0;
    if (iRange != 0)
        return st_StepFail(acName, 21, iRange, "ax_DoForRange");

    // This rule needs both switches. It can only take a win away, never grant one, and it applies
    // even to a face that won by its creation status. If one of its steps fails, the failure is
    // logged and the result stays ST_PRIORITY_NONE with return code 0.
    if (st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) != 0 &&
        st_RepairSwitch(AX_SW_CHECK_OVERLAP_AT_CONNECTION_IN_LOOP) != 0) {
        int iAcute = 0;
        if (const int iRc = st_CheckPriorityByAcuteConnectionOfEdgesInLoop(pzFace, pzUvc, &iAcute)) {
            ax_Warn(acName, iRc, "st_CheckPriorityByAcuteConnectionOfEdgesInLoop");
            return 0;
        }
        // Only other faces have sharp corners at the edge's ends. The face then gets no win: the
        // edge is skipped if its UV curve is already marked as checked, and otherwise there is no
        // priority.
        if (iAcute < 0) {
            int bAccurate = 0;
            if (const int iRc = st_IsAccurateUvc(pzUvc, &bAccurate)) {
                ax_Warn(acName, iRc, "st_IsAccurateUvc");
                return 0;
            }
            *piResult = bAccurate != 0 ? ST_PRIORITY_SKIP : ST_PRIORITY_NONE;
            return 0;
        }
    }
    *piResult = ST_PRIORITY_WIN;
    return 0;
}

// The rules run from strongest to weakest and each one returns as soon as it decides, so changing
// their order changes the results. For example, a plane-ranked face with a shorter boundary still
// wins over a lower-ranked neighbour, because type is asked before length.
int st_FaceIsPriorToAdjacentOne(AX_ELEMENT* pzFace, double dLength, AX_ELEMENT* pzNeighbour,
                                AX_ELEMENT* pzPartner, int* piResult)
{
    static const char* const acName = "st_FaceIsPriorToAdjacentOne";
    if (pzFace == nullptr || pzNeighbour == nullptr || pzPartner == nullptr || piResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iStatus = 0;
    if (const int iRc = ax_GetFaceCreateStatus(pzFace, &iStatus))
        return st_StepFail(acName, 2, iRc, "ax_GetFaceCreateStatus");
    // Decided before any geometry is read, so neither size nor type of the neighbour matters for
    // such a face.
    if (iStatus == ST_CREATED_KEEP) {
        *piResult = ST_PRIORITY_WIN;
        return 0;
    }
    NF_SURFACE *pzSurface = nullptr, *pzNeighbourSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzNeighbour, &pzNeighbourSurface))
        return st_StepFail(acName, 12, iRc, "ax_GetFaceSurfGeometryPtr");
    double dNeighbour = 0.0;
    if (const int iRc = st_FaceBoundaryLength(pzNeighbour, 0, &dNeighbour))
        return st_StepFail(acName, 12, iRc, "ax_DoForAllWithData");

    // -1 means undecided, and any value from 0 up is taken over as the result, which requires the
    // ST_PRIORITY values to be non-negative. A failure of this rule is only logged and the next
    // rules decide.
    int iSize = -1;
    if (const int iRc = st_CheckPriorityByTooSmallFace(dLength, dNeighbour, &iSize))
        ax_Warn(acName, iRc, "st_CheckPriorityByTooSmallFace");
    else if (iSize >= 0) {
        *piResult = iSize;
        return 0;
    }
    int iType = 0;
    if (const int iRc = st_CompareNbfType(pzSurface, pzNeighbourSurface, &iType))
        return st_StepFail(acName, 21, iRc, "st_CompareNbfType");
    // A lower rank ends the comparison at once, so a longer boundary cannot make up for it. Only
    // equal ranks reach the length rule.
    if (iType != 0) {
        *piResult = iType > 0 ? ST_PRIORITY_WIN : ST_PRIORITY_NONE;
        return 0;
    }
    int iLonger = 0;
    if (const int iRc = st_CheckPriorityByLoopLength(dLength, dNeighbour, &iLonger))
        return st_StepFail(acName, 22, iRc, "st_CheckPriorityByLoopLength");
    if (iLonger != 0) {
        *piResult = ST_PRIORITY_WIN;
        return 0;
    }
    // Faces alike: where the two UV curves already meet, the edge is only
    // passed over; otherwise the face does not win.
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 30, iRc, "ax_GetTol");
    AX_ELEMENT* pzOther = nullptr;
    if (const int iRc = ax_GetUvcNextInEdge(pzPartner, &pzOther))
        return st_StepFail(acName, 31, iRc, "ax_GetUvcNextInEdge");
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 32, iRc, "ax_GetTolByIndex");
    // The comparison is strict: with a tolerance of 0.01, a gap of 0.004 gives a skip, while a gap
    // of exactly 0.01 gives no priority.
    double dGap = 0.0, dParam = 0.0;
    if (const int iRc = gm_CheckUvCurveGapForTwoUvc(adTol, pzPartner, pzOther, dTol0, &dGap, &dParam, nullptr))
        return st_StepFail(acName, 33, iRc, "ax_CheckUvCurveGapForTwoUvc");
    *piResult = dTol0 > dGap ? ST_PRIORITY_SKIP : ST_PRIORITY_NONE;
    return 0;
}

// Keeps a tiny face from winning over a large one, and lets a large face win over a tiny one,
// before type is looked at. The result is -1 when neither case holds.
int st_CheckPriorityByTooSmallFace(double dFaceLength, double dNeighbourLength, int* piResult)
{
    static const char* const acName = "st_CheckPriorityByTooSmallFace";
    if (piResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piResult = -1;
    double dTol5 = 0.0, dTol6 = 0.0;
    if (const int iRc = ax_GetTolByIndex(5, &dTol5))
        return st_StepFail(acName, 1, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(6, &dTol6))
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    _AX_MODEL* pzModel = ax_GetModel();
    // The largest of four tolerances serves as size limit. With f = 0.1, small means below 1 and
    // large above 20: lengths 0.5 against 30 give no priority, 30 against 0.5 a win, and 5 against
    // 0.5 stays undecided because 5 is not large.
    const double f = std::max({dTol5, dTol6, ax_GetTol4MergingSmallFace(pzModel),
                               ax_GetTol4ConnectingShortEdge(pzModel)});
    if (dFaceLength < ST_SMALL_FACTOR * f && dNeighbourLength > ST_LARGE_FACTOR * f)
        *piResult = ST_PRIORITY_NONE;
    else if (dFaceLength >= ST_SMALL_FACTOR * f && dNeighbourLength < ST_SMALL_FACTOR * f &&
             dFaceLength > ST_LARGE_FACTOR * f)
        *piResult = ST_PRIORITY_WIN;
    return 0;
}

// Maps the analytic type to a rank from 0 to 3 in which higher wins. The numbers are ordinal only:
// st_CompareNbfType uses their order, not their distance.
int st_GetNbfTypePriority(const NF_SURFACE* pzSurface, int* piRank)
{
    static const char* const acName = "st_GetNbfTypePriority";
    if (pzSurface == nullptr || piRank == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(acName, 11, iRc, "ac_GetNbfType");
    switch (iType) {
    case 1:
        *piRank = 3;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        *piRank = 2;
        break;
    case 6:
        *piRank = 1;
        break;
    // Types not listed, including any added later, share the lowest rank and so tie with each
    // other.
    default:
        *piRank = 0;
        break;
    }
    return 0;
}

// Gives the sign of the rank difference. Types 1 and 6 have ranks 3 and 1 and give 1; types 2 and
// 7 share rank 2 and give 0, which hands the decision to the boundary length.
int st_CompareNbfType(const NF_SURFACE* pzA, const NF_SURFACE* pzB, int* piResult)
{
    static const char* const acName = "st_CompareNbfType";
    if (pzA == nullptr || pzB == nullptr || piResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iA = 0, iB = 0;
    if (const int iRc = st_GetNbfTypePriority(pzA, &iA))
        return st_StepFail(acName, 11, iRc, "st_GetNbfTypePriority");
    if (const int iRc = st_GetNbfTypePriority(pzB, &iB))
        return st_StepFail(acName, 12, iRc, "st_GetNbfTypePriority");
    *piResult = iA > iB ? 1 : (iA < iB ? -1 : 0);
    return 0;
}

// Answers only whether the face is strictly longer. Equal and shorter both give 0, so the caller
// goes on to the UV gap in either case.
int st_CheckPriorityByLoopLength(double dFaceLength, double dNeighbourLength, int* piResult)
{
    if (piResult == nullptr)
        return ax_Fail("st_CheckPriorityByLoopLength", 1, "NULL pointer");
    *piResult = dFaceLength > dNeighbourLength ? 1 : 0;
    return 0;
}

// Asks at both end vertices of the edge who has the sharp corners and merges the two answers into
// 1, 0 or -1. st_CheckPriority acts only on -1.
int st_CheckPriorityByAcuteConnectionOfEdgesInLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc, int* piResult)
{
    static const char* const acName = "st_CheckPriorityByAcuteConnectionOfEdgesInLoop";
    if (pzFace == nullptr || pzUvc == nullptr || piResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return st_StepFail(acName, 11, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (const int iRc = ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]))
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeVertices");
    int aiAnswer[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (const int iRc = st_CheckPriorityByAcuteEdgeConnectionAroundVertex(pzFace, apzVertex[i], &aiAnswer[i]))
            return st_StepFail(acName, 21, iRc, "st_CheckPriorityByAcuteEdgeConnectionAroundVertex");
    // Opposite answers cancel and a neutral one gives way to the other: 1 and -1 give 0, 1 and 0
    // give 1, 0 and -1 give -1.
    const int a = aiAnswer[0], b = aiAnswer[1];
    if (a > 0)
        *piResult = b >= 0 ? 1 : 0;
    else if (a < 0)
        *piResult = b <= 0 ? -1 : 0;
    else
        *piResult = b;
    return 0;
}

// Runs the gap check on the curve first and reads its gap mark afterwards. Only the value
// AX_GAP_CHECKED counts as accurate; a curve without a mark or with any other value gives 0.
int st_IsAccurateUvc(AX_ELEMENT* pzUvc, int* pbAccurate)
{
    static const char* const acName = "st_IsAccurateUvc";
    if (pbAccurate == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAccurate = 0;
    if (const int iRc = ax_CheckGapOfUvc(pzUvc))
        return st_StepFail(acName, 21, iRc, "ax_CheckGapOfUvc");
    int bExist = 0, iValue = AX_GAP_NONE;
    if (const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bExist, &iValue))
        return st_StepFail(acName, 22, iRc, "ax_GapIsMarkedToUvc");
    *pbAccurate = bExist != 0 && iValue == AX_GAP_CHECKED ? 1 : 0;
    return 0;
}
