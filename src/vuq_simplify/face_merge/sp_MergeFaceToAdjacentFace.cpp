/*
 * Merges a face with one neighbour across a shared edge or, in attribute mode, only looks for such
 * an edge and hands back an attribute for it. st_Merge sorts the edges of a face with one loop
 * into classes by how smoothly the two faces run on, ranks each class by length and tries the
 * edges in two passes until one succeeds. Outside attribute mode the surface of the merged face
 * can then be widened, or that of the given face when nothing was merged. Failures on single edges
 * are mostly warnings, while failures in the setup end the call.
 */
#include "vuq_simplify/face_merge/sp_MergeFaceToAdjacentFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_heal/primitives/surface_fit/hl_CalcNewNbf2KeepG1Continuity.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/face_merge/ax_IsG1ContEdgesAroundVertex.h"
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_ConnectContinuousFacesAroundEdge.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <vector>

namespace {

const char* const s_acName = "sp_MergeFaceToAdjacentFace";
const double ST_PI = 3.14159265358979323846;

using na::SurfaceHolder;

// Edge classes, by how the face continues into its neighbour.
enum StEdgeClass : int {
    // The edge does not qualify. The other values index avClass in st_Merge, so this one has to be
    // filtered out first; their numeric order is also the order in which the classes are tried.
    ST_CLASS_NONE = -1,
    // The G1 test holds at both end vertices. Such an edge needs only the length d0, not the
    // larger limit of the classes below.
    ST_CLASS_G1_BOTH = 0,
    // The G1 test holds at exactly one end vertex.
    ST_CLASS_G1_ONE = 1,
    // The G1 test fails at both ends, but the face normals there are parallel or opposite, or a
    // small surface gives no normal to compare.
    ST_CLASS_PARALLEL = 2,
};

// The attribute the sharp-edge-angle check leaves on a uv-curve.
enum : int { ST_ATTR_ACUTE_CONNECTION = 128 };

// An element array handed out by the kernel, freed on every way out.
struct StArray {
    AX_ELEMENT** p = nullptr;
    int n = 0;
    StArray() = default;
    // Copying is ruled out because two holders of one array would both free it.
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
    // A null array gives an empty vector whatever the count says. The vector holds its own copy of
    // the element pointers, so it does not depend on the array afterwards.
    std::vector<AX_ELEMENT*> Vector() const { return std::vector<AX_ELEMENT*>(p, p + (p != nullptr ? n : 0)); }
};

// A degenerate curve counts as success with length 0 and is not measured. Codes 21 and 22 mean
// that the curve or its flag could not be had, 23 that only the measuring failed; st_Classify1Edge
// and the length limit function fail on the first two and pass over an edge with 23.
int st_EdgeLength(AX_ELEMENT* pzEdge, double* pdLength, int* pbDegen)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return 21;
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return 22;
    *pbDegen = iDegen == 1 ? 1 : 0;
    if (*pbDegen != 0) {
        *pdLength = 0.0;
        return 0;
    }
    return ax_clcvln(pzCurve, pdLength) != 0 ? 23 : 0;
}

// Whether the two faces' normals at the vertex are parallel or opposite
// within b; *pbSmall when a normal cannot be had on a small surface.
int st_NormalsParallelAtVertex(const double adTol[3], double b, AX_ELEMENT* pzVertex, AX_ELEMENT* const apzFace[2],
                               int* pbParallel, int* pbSmall)
{
    // Errors are recorded under the caller's name, where 21 and 22 also stand for a failed curve
    // lookup; the text tells them apart.
    static const char* const acName = "st_Classify1Edge";
    *pbParallel = 0;
    *pbSmall = 0;
    double aadN[2][3];
    for (int k = 0; k < 2; ++k) {
        double dGap = 0.0, adUv[2] = {0.0, 0.0};
        // The uv position that comes with the gap is where the normal is evaluated below; the gap
        // itself is not used.
        if (ax_GetVertexSurfGap2(pzVertex, apzFace[k], &dGap, adUv) != 0)
            return ax_Fail(acName, 21, "ax_GetVertexSurfGap2");
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(apzFace[k], &pzSurf) != 0 || pzSurf == nullptr)
            return ax_Fail(acName, 22, "ax_GetFaceSurfGeometryPtr");
        double adP[3], adSu[3], adSv[3];
        if (gm_GetVectorsOnSrf(adTol, pzSurf, adUv, adP, adSu, adSv, aadN[k]) != 0) {
            // A missing normal is no failure here, so the error stack is cleared and the function
            // returns 0 with *pbParallel at 0. Only *pbSmall then tells the caller whether a
            // surface small in u or v was the cause.
            erClear();
            int bU = 0, bV = 0;
            if (gm_IsSmallSurface(adTol, adTol[0], pzSurf, &bU, &bV) != 0) {
                ax_Warn(acName, 0, "gm_IsSmallSurface");
                return 0;
            }
            *pbSmall = (bU != 0 || bV != 0) ? 1 : 0;
            return 0;
        }
    }
    // Normals may point the same way or against each other, so angles near 0 and near pi both
    // pass. With b = 0.1, the angles 0.05 and 3.10 are parallel and 0.2 is not.
    const double dAngle = std::fabs(hxVecAng(adTol[1], aadN[0], aadN[1]));
    *pbParallel = (dAngle > b && dAngle < ST_PI - b) ? 0 : 1;
    return 0;
}

// Returns 0 with ST_CLASS_NONE for an edge that does not qualify, and a code only when a query
// fails. The order of the tests matters: d0 applies to every class, while dLimit is checked only
// after the G1_BOTH case has been settled. The angle b is in radians.
int st_Classify1Edge(const double adTol[3], double b, double d0, double dLimit, AX_ELEMENT* pzEdge, int* piClass)
{
    static const char* const acName = "st_Classify1Edge";
    *piClass = ST_CLASS_NONE;
    StArray zFace;
    if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
    // There must be exactly one neighbour to merge with. This drops edges with a single face,
    // edges shared by three or more, and seams where the same face lies on both sides.
    if (zFace.n != 2 || zFace.p == nullptr || zFace.p[0] == zFace.p[1])
        return 0;
    AX_ELEMENT* const apzFace[2] = {zFace.p[0], zFace.p[1]};
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeVertices");
    double dLength = 0.0;
    int bDegen = 0;
    const int iRc = st_EdgeLength(pzEdge, &dLength, &bDegen);
    if (iRc == 21 || iRc == 22)
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    // What remains is a failed measurement, which leaves the edge unclassified instead of stopping
    // the caller.
    if (iRc != 0) {
        ax_Warn(acName, 0, "ax_clcvln");
        return 0;
    }
    if (bDegen != 0 || dLength < d0)
        return 0;
    int nG1 = 0;
    for (AX_ELEMENT* pzVertex : apzVertex) {
        int bG1 = 0;
        if (ax_IsG1ContEdgesAroundVertex(b, pzVertex, pzEdge, apzFace, &bG1) != 0)
            return ax_Fail(acName, 13, "ax_IsG1ContEdgesAroundVertex");
        nG1 += bG1 != 0 ? 1 : 0;
    }
    if (nG1 == 2) {
        *piClass = ST_CLASS_G1_BOTH;
        return 0;
    }
    // Edges between d0 and dLimit in length get this far only without G1 at both ends, and are
    // then turned away.
    if (dLength < dLimit)
        return 0;
    if (nG1 == 1) {
        *piClass = ST_CLASS_G1_ONE;
        return 0;
    }
    for (AX_ELEMENT* pzVertex : apzVertex) {
        int bParallel = 0, bSmall = 0;
        if (int iFail = st_NormalsParallelAtVertex(adTol, b, pzVertex, apzFace, &bParallel, &bSmall))
            return iFail;
        // One small surface settles the matter: the edge takes the parallel class without a look
        // at any further vertex.
        if (bSmall != 0)
            break;
        if (bParallel == 0)
            return 0;
    }
    *piClass = ST_CLASS_PARALLEL;
    return 0;
}

// The edge length limit of classes 1 and 2 on a small face: half the longest
// edge when the face is smaller than the small-face tolerance says.
int st_GetLimitLengthOfMergingEdgeInSmallFace(double d0, double s, const std::vector<AX_ELEMENT*>& vpzEdge,
                                              double* pdLimit)
{
    *pdLimit = s;
    double dLongest = 0.0;
    for (AX_ELEMENT* pzEdge : vpzEdge) {
        double dLength = 0.0;
        int bDegen = 0;
        const int iRc = st_EdgeLength(pzEdge, &dLength, &bDegen);
        if (iRc == 21 || iRc == 22)
            return ax_Fail("st_GetLimitLengthOfMergingEdgeInSmallFace", iRc, "ax_GetEdgeCurve");
        // An edge that cannot be measured merely drops out of the search for the longest one.
        if (iRc != 0) {
            erClear();
            continue;
        }
        if (bDegen == 0 && dLength > dLongest)
            dLongest = dLength;
    }
    // With s = 1.0, d0 = 0.01 and a longest edge of 0.6, the limit falls to 0.3, so the longer
    // edges of a tiny face can still qualify. With a longest edge of 2.0, or a half that is not
    // above d0, the limit stays at s.
    if (s > dLongest && dLongest / 2.0 > d0)
        *pdLimit = dLongest / 2.0;
    return 0;
}

// The lengths of the loops that hold the edge's uv-curves, summed.
double st_AccumulateRelatedLoopLength(AX_ELEMENT* pzEdge)
{
    // This is a best effort: a step that fails is passed over and the sum comes out smaller, down
    // to 0. That is acceptable because the value only decides between edges of nearly equal length
    // in st_ComesFirst.
    double dSum = 0.0;
    StArray zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0) {
        ax_Warn("st_AccumulateRelatedLoopLengthOfUvc", 0, "ax_GetEdgeAllUvc");
        return 0.0;
    }
    // A loop is added once for each uv-curve of the edge in it, so a loop that runs along the edge
    // twice counts twice.
    for (AX_ELEMENT* pzUvc : zUvc.Vector()) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
            continue;
        StArray zLoopUvc;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &zLoopUvc.n, &zLoopUvc.p) != 0) {
            ax_Warn("st_AccumulateUvcLength", 0, "ax_GetAllElement");
            continue;
        }
        for (AX_ELEMENT* pzLoopUvc : zLoopUvc.Vector()) {
            AX_ELEMENT* pzLoopEdge = nullptr;
            double dLength = 0.0;
            int bDegen = 0;
            if (ax_GetUvcEdge(pzLoopUvc, &pzLoopEdge) != 0 || pzLoopEdge == nullptr ||
                st_EdgeLength(pzLoopEdge, &dLength, &bDegen) != 0) {
                ax_Warn("st_AccumulateUvcLength", 0, "ax_clcvln");
                continue;
            }
            dSum += dLength;
        }
    }
    return dSum;
}

// A candidate edge with its sort keys, filled in before any merge is tried. The pointer and the id
// are kept together so that st_Merge can tell later whether the edge still exists.
struct StRanked {
    AX_ELEMENT* pzEdge;
    int32_t iId;
    double dLength;
    double dLoopLength;
};

// The longer edge first; edges of nearly one length by the loops around them.
bool st_ComesFirst(const StRanked& a, const StRanked& b, double dTol1)
{
    // The difference is measured against the mean length. Lengths 10 and 9.5 differ by 0.5 / 9.75,
    // about 5 percent, so the loop lengths decide; 10 and 8 differ by 2 / 9, about 22 percent, so
    // the longer edge wins. The test on dSum keeps the division away from a sum near zero.
    const double dSum = a.dLength + b.dLength;
    if (dSum > dTol1 && std::fabs(a.dLength - b.dLength) / (dSum * 0.5) < 0.1)
        return a.dLoopLength > b.dLoopLength;
    return a.dLength > b.dLength;
}

// An insertion sort: the comparison is no strict weak order (nearness does
// not carry over), which the library sorts may not be given.
void st_SortByEdgeLength(std::vector<StRanked>* pv, double dTol1)
{
    // Of the lengths 10, 9.3 and 8.6, each differs from the next by less than 10 percent, but the
    // first and the last differ by 15, so the result can depend on the input order. An entry moves
    // forward only while it strictly beats the one before it, so the loop ends for any comparison
    // and ties keep their order.
    std::vector<StRanked>& v = *pv;
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && st_ComesFirst(v[j], v[j - 1], dTol1); --j)
            std::swap(v[j], v[j - 1]);
}

// Whether the face's uv-curve on the edge, or the one before it, carries a
// sharp-angle record.
int st_IsAcuteConnectingEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, int* pbAcute)
{
    static const char* const acName = "st_IsAcuteConnectingEdge";
    if (pbAcute == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAcute = 0;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcFromFaceAndEdge");
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcPrevInLoop");
    for (AX_ELEMENT* pz : {pzUvc, pzPrev}) {
        // A uv-curve without a predecessor is judged on its own record alone.
        if (pz == nullptr)
            continue;
        int n = 0;
        // Only the count matters, so no array is asked for and there is nothing to free.
        if (ax_GetElmRelatedAttribute(pz, ST_ATTR_ACUTE_CONNECTION, &n, nullptr) != 0)
            return ax_Fail(acName, 13, "ax_GetElmRelatedAttribute");
        if (n > 0)
            *pbAcute = 1;
    }
    return 0;
}

// The join across the edge, then the edges that now run on tangentially at
// its end vertices are joined into one.
int st_ConnectContinuousFacesAndEdges(const double adTol[3], double d0, double a, double aConnect, int iPass,
                                      AX_ELEMENT** ppzEdge, AX_ELEMENT* pzFace, int* pbMerged,
                                      AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "st_ConnectContinuousFacesAndEdges";
    *pbMerged = 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(*ppzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    // The body is fetched before the join, since the edge may not survive it and the vertex
    // lookups afterwards need the body.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(*ppzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    // The ids are read before the join because it can delete an end vertex and leave its pointer
    // dangling. Afterwards each vertex is looked up again by id, and one that is gone is passed
    // over.
    int32_t aiVertexId[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        if (apzVertex[k] == nullptr || ax_getidx(apzVertex[k], &aiVertexId[k]) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
    int bDone = 0;
    if (sp_ConnectContinuousFacesAroundEdge2(adTol, d0, a, iPass, ppzEdge, pzFace, &bDone, ppzNewFace) != 0)
        return ax_Fail(acName, 12, "sp_ConnectContinuousFacesAroundEdge2");
    // No join is still a success; with *pbMerged at 0 the caller moves on to its next edge.
    if (bDone == 0)
        return 0;
    *pbMerged = 1;
    int iCusp = 0;
    ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, &iCusp);
    // A positive G2 limit for face merging is passed on as a flag to the joining of the curves.
    const int bG2 = sp_GetMergeFacesG2Limit() > 0.0 ? 1 : 0;
    for (int32_t iId : aiVertexId) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iId, &pzVertex) != 0 || pzVertex == nullptr) {
            erClear();
            continue;
        }
        int bConnected = 0;
        // The faces are already joined at this point, so a failure to join the curves leaves only
        // a warning and *pbMerged stays 1.
        if (ax_Connect2Curves(pzVertex, aConnect, 1, 0, 1, bG2, 1, 0, 0, iCusp == 0 ? 1 : 0, 1, &bConnected,
                              nullptr) != 0)
            ax_Warn(acName, 0, "ax_Connect2Curves");
    }
    return 0;
}

// Boundaries of the face's surface narrower than x are pushed out by x / 2.
int st_ExtendUnderlyingSurfaceSurface(const double adTol[3], double x, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ExtendUnderlyingSurfaceSurface";
    _AX_MODEL* pzModel = ax_GetModel();
    // A negative x asks for model tolerance 6 in its place; zero and positive values are used as
    // given.
    if (x < 0.0 && ax_GetModelTolerance(pzModel, 6, &x) != 0)
        return ax_Fail(acName, 1, "ax_GetModelTolerance");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurfElem = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurSurface");
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurfElem, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 13, "ax_GetSurfGeometryPtr");
    int iKeepG1 = 0;
    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, &iKeepG1);
    // The work is done on a separate surface, either an analytic replacement or a copy of the
    // original, which reaches the model only through ax_ReplaceSurfaceGeometry3 at the end. An
    // early return therefore leaves the face with the surface it had.
    SurfaceHolder zWork;
    int bReplaced = 0;
    if (gm_ApproximateGeneralSurf2Analytic(adTol, pzGeom, 0, &bReplaced, zWork.Out()) != 0)
        return ax_Fail(acName, 21, "gm_ApproximateGeneralSurf2Analytic");
    // When the keep-G1 switch is 1, the analytic surface is kept only if the continuity check asks
    // for no new surface. Otherwise it is dropped here and the plain copy below takes its place.
    if (bReplaced != 0 && zWork.Get() != nullptr && iKeepG1 == 1) {
        double dAngle = 0.0;
        if (ax_GetModelTolerance(pzModel, 3, &dAngle) != 0)
            return ax_Fail(acName, 22, "ax_GetModelTolerance");
        int bNeed = 0;
        if (hl_CalcNewNbf2KeepG1Continuity(adTol, 0, adTol[2], dAngle, pzFace, zWork.Get(), &bNeed, nullptr, nullptr,
                                           nullptr) != 0)
            return ax_Fail(acName, 23, "hl_CalcNewNbf2KeepG1Continuity");
        if (bNeed != 0)
            zWork.Reset();
    }
    if (zWork.Get() == nullptr && nfCpyNbf(pzGeom, zWork.Out()) != 0)
        return ax_Fail(acName, 13, "nfCpyNbf");
    int abSmall[2] = {0, 0};
    if (gm_IsSmallSurface(adTol, x, zWork.Get(), &abSmall[0], &abSmall[1]) != 0)
        return ax_Fail(acName, 24, "gm_IsSmallSurface");
    // The type is read before the extension, and the check after the loop uses this earlier value.
    int iType = 0;
    if (ac_GetNbfType(zWork.Get(), &iType) != 0)
        return ax_Fail(acName, 25, "ac_GetNbfType");
    bool bExtended = false;
    for (int iBnd = 1; iBnd <= 4; ++iBnd) {
        // Boundaries 1 and 2 follow the first small flag, 3 and 4 the second. A surface that is
        // small only by the first flag is thus extended twice, and with x = 0.02 each side moves
        // by 0.01.
        if (abSmall[iBnd <= 2 ? 0 : 1] == 0)
            continue;
        SurfaceHolder zOut;
        double dRatio = 0.0;
        if (gm_ExtendSurfaceAtOneBoundaryEnough(adTol, zWork.Get(), iBnd, x / 2.0, 0, zOut.Out(), &dRatio) == 0 &&
            zOut.Get() != nullptr) {
            // Each extension starts from the result of the one before. A failed one leaves zWork
            // as it was, and the remaining boundaries are still tried.
            zWork.Reset(zOut.Release());
            bExtended = true;
        } else {
            ax_Warn(acName, 0, "gm_ExtendSurfaceAtOneBoundaryEnough");
        }
    }
    // Nothing is written back without an extension, so an analytic replacement found above is
    // discarded as well.
    if (!bExtended)
        return 0;
    int iUpdateVolTol = 0;
    ax_GetSwitch(AX_SW_UPDATE_VOL_TOL, &iUpdateVolTol);
    // For types 2 to 6, with the update switch off, the extension has to prove itself. Flags going
    // from 1, 0 to 0, 0 keep it, while 1, 0 staying at 1, 0 leaves the old surface in place.
    if (iUpdateVolTol == 0 && iType >= 2 && iType <= 6) {
        int abAfter[2] = {0, 0};
        if (gm_IsSmallSurface(adTol, x, zWork.Get(), &abAfter[0], &abAfter[1]) != 0)
            return ax_Fail(acName, 31, "gm_IsSmallSurface");
        // Not less small in either direction: the extension bought nothing.
        if (abAfter[0] >= abSmall[0] && abAfter[1] >= abSmall[1])
            return 0;
    }
    if (ax_ReplaceSurfaceGeometry3(pzSurfElem, zWork.Get(), 2, iKeepG1) != 0)
        return ax_Fail(acName, 32, "ax_ReplaceSurfaceGeometry3");
    return 0;
}

// Returns 0 whether or not a merge took place, so callers have to read *pbMerged. At most one edge
// is merged in a call, because the first success returns at once.
int st_Merge(const double adTol[3], double dExtendSize, double dAngleDeg, AX_ELEMENT* pzFace, int bExtend,
             int bAttributeMode, int* pbMerged, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzAttribute,
             AX_ELEMENT** ppzMergedFace)
{
    _AX_MODEL* pzModel = ax_GetModel();
    double a = dAngleDeg;
    // The angle is in degrees, and zero or a negative value selects model tolerance 3.
    if (a <= 0.0 && ax_GetModelTolerance(pzModel, 3, &a) != 0)
        return ax_Fail(s_acName, 1, "ax_GetModelTolerance");
    const double dRatio = ax_GetRatioForAngleTolToConnectTanCrv(pzModel);
    // Only the tests and joins at the edge ends use the scaled angle; the join of the faces keeps
    // a. With a = 1 and a ratio of 5, the ends are judged at 5 degrees.
    const double aConnect = dRatio > 0.0 ? a * dRatio : a;
    double d0 = 0.0;
    if (ax_GetModelTolerance(pzModel, 0, &d0) != 0)
        return ax_Fail(s_acName, 2, "ax_GetModelTolerance");

    // The face's body need not be the current one.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(s_acName, 11, "ax_GetElementBody");
    // New elements take their ids from the current body.
    const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
    // The body is made current before anything below creates elements, so a failure has to stop
    // the call here.
    if (!zCurrent.Ok())
        return ax_Fail(s_acName, 11, "ax_SetCurrentBody");
    StArray zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
        return ax_Fail(s_acName, 11, "ax_GetFaceAllLoop");
    // A face with several loops, or with none, is left as it is; this return also skips the
    // widening at the end of the function.
    if (zLoop.n != 1)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(s_acName, 13, "ax_GetFaceTSur");
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
        return ax_Fail(s_acName, 14, "ax_CreateDgnCrvOnSurface");
    StArray zEdge;
    // The edges are collected only after the degenerate curves have been handled, so the list
    // reflects that step.
    if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.p) != 0)
        return ax_Fail(s_acName, 21, "ax_CollectAllEdgeInFace");
    const std::vector<AX_ELEMENT*> vpzEdge = zEdge.Vector();
    const double s = ax_GetTol4MergingSmallFace(pzModel);
    // When s is not above d0, the limit equals d0 and the second length test in st_Classify1Edge
    // turns nothing more away.
    double dLimit = d0;
    if (s > d0) {
        dLimit = s;
        if (ax_GetFlagToCheckSmallEdgeInMergeFace(pzModel) != 0 &&
            st_GetLimitLengthOfMergingEdgeInSmallFace(d0, s, vpzEdge, &dLimit) != 0)
            return ax_Fail(s_acName, 21, "st_GetLimitLengthOfMergingEdgeInSmallFace");
    }

    double dTol1 = 0.0;
    ax_GetModelTolerance(pzModel, 1, &dTol1);
    std::vector<StRanked> avClass[3];
    for (AX_ELEMENT* pzEdge : vpzEdge) {
        int iClass = ST_CLASS_NONE;
        // The classifier works in radians, so an angle of 1 degree goes in as about 0.01745.
        if (st_Classify1Edge(adTol, aConnect * ST_PI / 180.0, d0, dLimit, pzEdge, &iClass) != 0) {
            ax_Warn(s_acName, 0, "st_Classify1Edge");
            continue;
        }
        // The class is used as an array index below, and -1 would lie outside avClass.
        if (iClass == ST_CLASS_NONE)
            continue;
        StRanked z = {pzEdge, 0, 0.0, 0.0};
        int bDegen = 0;
        ax_getidx(pzEdge, &z.iId);
        if (st_EdgeLength(pzEdge, &z.dLength, &bDegen) != 0)
            erClear();
        z.dLoopLength = st_AccumulateRelatedLoopLength(pzEdge);
        avClass[iClass].push_back(z);
    }
    const bool bAny = !avClass[0].empty() || !avClass[1].empty() || !avClass[2].empty();

    if (bAny) {
        // Only edges at a sharp corner qualify on a face that is no sliver.
        bool bAcuteOnly = false;
        int iAvoidAcute = 0;
        ax_GetSwitch(AX_SW_AVOID_EDGES_ACUTE_CON, &iAvoidAcute);
        // The restriction applies only with the switch on and outside attribute mode; otherwise
        // every ranked edge may be tried.
        if (iAvoidAcute != 0 && bAttributeMode == 0) {
            double dSliver = 0.01;
            if (ax_GetModelTolerance(pzModel, 6, &dSliver) != 0) {
                ax_Warn(s_acName, 0, "ax_GetModelTolerance");
                dSliver = 0.01;
            }
            // The larger of the two widths counts: a tolerance of 0.01 and s = 0.05 give 0.05.
            if (s > dSliver)
                dSliver = s;
            int nSliver = 0;
            // The face is tested in two modes and one hit is enough to make it a sliver. Only when
            // neither mode reports one are the edges limited to those with a sharp-angle record.
            for (int iMode = 0; iMode < 2; ++iMode) {
                int bSliver = 0;
                if (ax_IsSliverFace2(iMode, dSliver, pzFace, &bSliver, nullptr, nullptr, nullptr, nullptr,
                                     nullptr) != 0)
                    ax_Warn(s_acName, 0, "ax_IsSliverFace2");
                nSliver += bSliver != 0 ? 1 : 0;
            }
            bAcuteOnly = nSliver == 0;
        }
        for (std::vector<StRanked>& v : avClass)
            st_SortByEdgeLength(&v, dTol1);

        // The pass is the outer loop, so the edges of all three classes are tried the first way
        // before any is tried the second way. A short edge that merges in pass 0 therefore comes
        // before a long one that needs pass 1.
        for (int iPass = 0; iPass < 2; ++iPass) {
            for (const std::vector<StRanked>& v : avClass) {
                for (const StRanked& z : v) {
                    // An earlier try may have taken the edge away.
                    AX_ELEMENT* pzEdge = nullptr;
                    // The stored pointer is only compared, not followed, because the edge may have
                    // been deleted. A different element found under the same id is refused too.
                    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, z.iId, &pzEdge) != 0 ||
                        pzEdge != z.pzEdge) {
                        erClear();
                        continue;
                    }
                    AX_ELEMENT* pzTried = pzEdge;
                    int bMerged = 0;
                    AX_ELEMENT* pzAttr = nullptr;
                    AX_ELEMENT* pzNewFace = nullptr;
                    if (bAttributeMode != 0) {
                        // In attribute mode the pass selects the kind of merge to check: both
                        // isopara options together first, then the extended surface.
                        const int iOption = iPass == 0 ? SP_MERGE_BY_SAME_ISOPARA | SP_MERGE_BY_SAME_ISOPARA_WITH_FIT
                                                       : SP_MERGE_BY_EXTENDED_SURFACE;
                        if (sp_CheckMergeableFaceAroundEdge(a, 0.0, pzEdge, iOption, 0, nullptr, &bMerged, &pzAttr) !=
                            0) {
                            ax_Warn(s_acName, 0, "sp_CheckMergeableFaceAroundEdge");
                            continue;
                        }
                        // A positive answer counts only with an attribute to hand back; without
                        // one the search goes on.
                        if (pzAttr == nullptr)
                            bMerged = 0;
                    } else {
                        if (bAcuteOnly) {
                            int bAcute = 0;
                            if (st_IsAcuteConnectingEdge(pzFace, pzEdge, &bAcute) != 0) {
                                ax_Warn(s_acName, 0, "st_IsAcuteConnectingEdge");
                                // A failed query counts as no sharp corner, so the edge is skipped
                                // in this pass.
                                bAcute = 0;
                            }
                            if (bAcute == 0)
                                continue;
                        }
                        // The edge goes in by address, so pzEdge may differ afterwards; the later
                        // value is what the caller receives.
                        if (st_ConnectContinuousFacesAndEdges(adTol, d0, a, aConnect, iPass, &pzEdge, pzFace,
                                                              &bMerged, &pzNewFace) != 0) {
                            ax_Warn(s_acName, 0, "st_ConnectContinuousFacesAndEdges");
                            continue;
                        }
                    }
                    if (bMerged == 0)
                        continue;
                    // The merge already stands, so a failed widening is only a warning here,
                    // unlike the one at the end of the function.
                    if (bAttributeMode == 0 && bExtend != 0 && pzNewFace != nullptr &&
                        st_ExtendUnderlyingSurfaceSurface(adTol, dExtendSize, pzNewFace) != 0)
                        ax_Warn(s_acName, 0, "st_ExtendUnderlyingSurfaceSurface");
                    if (pbMerged != nullptr)
                        *pbMerged = 1;
                    if (ppzEdge != nullptr)
                        *ppzEdge = bAttributeMode != 0 ? pzTried : pzEdge;
                    if (ppzAttribute != nullptr)
                        *ppzAttribute = pzAttr;
                    if (ppzMergedFace != nullptr)
                        *ppzMergedFace = pzNewFace;
                    return 0;
                }
            }
        }
    }
    // Reached when no edge was merged, also when none qualified. The given face is then widened on
    // its own, a failure is returned as 31, and *pbMerged stays 0.
    if (bAttributeMode == 0 && bExtend != 0 && st_ExtendUnderlyingSurfaceSurface(adTol, dExtendSize, pzFace) != 0)
        return ax_Fail(s_acName, 31, "st_ExtendUnderlyingSurfaceSurface");
    return 0;
}

}  // namespace

// All four outputs are optional. *ppzAttribute can be set only in attribute mode and
// *ppzMergedFace only outside it, so one of the two is null after every call.
int sp_MergeFaceToAdjacentFace(const double adTol[3], double dExtendSize, double dAngleDeg, AX_ELEMENT* pzFace,
                               int bExtend, int bAttributeMode, int* pbMerged, AX_ELEMENT** ppzEdge,
                               AX_ELEMENT** ppzAttribute, AX_ELEMENT** ppzMergedFace)
{
    return KXU_GUARD_RC(s_acName, 99, [&] {
        // The outputs are cleared before the arguments are checked, so a call that fails early or
        // finds nothing leaves 0 and null instead of old values.
        if (pbMerged != nullptr)
            *pbMerged = 0;
        if (ppzEdge != nullptr)
            *ppzEdge = nullptr;
        if (ppzAttribute != nullptr)
            *ppzAttribute = nullptr;
        if (ppzMergedFace != nullptr)
            *ppzMergedFace = nullptr;
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(s_acName, 1, "NULL pointer");
        return st_Merge(adTol, dExtendSize, dAngleDeg, pzFace, bExtend, bAttributeMode, pbMerged, ppzEdge,
                        ppzAttribute, ppzMergedFace);
    });
}
