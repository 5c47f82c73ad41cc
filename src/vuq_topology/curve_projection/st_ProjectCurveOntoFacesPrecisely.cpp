// The exact projection of one stretch of the walked curve onto its face:
// the stretch fitted onto the face's surface, its UV image cut at the
// face's loops, and each sub-piece added, dropped or carried over to the
// faces beyond the boundary.
#include "vuq_topology/curve_projection/st_CurveProjectionWalk.h"

#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"
#include "vuq_topology/face_division_param/df_SetIsoCrv.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/range_gap/ax_MapUVToCurve.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Shared convention of the inclusion tests below: the sign tells the side and zero means on the
// boundary. Variables that receive a flag are preset, and a failing test raises before the preset
// is used.
enum : int { ST_INSIDE = -1, ST_ON_BOUNDARY = 0, ST_OUTSIDE = 1 };
enum : int { ST_LOOP_OUTER = 0, ST_LOOP_INNER = 1, ST_LOOP_UNSET = -1 };
// ST_RC_NO_IMAGE covers two cases, a UV image that could not be built and an end termination that
// does not fit the face. ST_RC_NEIGHBOR means the walk on the faces beyond the boundary failed.
// st_ProjectCurveSegmentOntoFacesPrecisely folds both into 1.
enum : int { ST_RC_NO_IMAGE = 1, ST_RC_NEIGHBOR = 30 };
enum : int { ST_FLAG_ON_FACE = 0, ST_FLAG_ALONG_BOUNDARY = 1 };
const double ST_PI = 3.14159265358979323846;

// A null curve counts as a failure just like an error code, so callers pass the result straight on
// without a check.
NW_CURVE* st_EdgeCurveOf(AX_ELEMENT* pzUvc)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
    return pzCurve;
}

void st_Range(NW_CURVE* pzCurve, double* pt0, double* pt1)
{
    if (gm_GetCurveParamRange(pzCurve, pt0, pt1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
}

void st_PointAt(const double adTol[3], NW_CURVE* pzCurve, double t, double adPoint[3])
{
    if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

// The point an end has to be fitted through, or null when the end is not tied to an edge or vertex
// and the fit may place it. The pointer reaches into the termination, so the termination must
// outlive the call that uses it.
const double* st_PinOf(const st_Termination& z)
{
    return z.m_iKind == ST_TERM_EDGE || z.m_iKind == ST_TERM_VERTEX ? z.m_adPoint : nullptr;
}

// Fits the range t0 to t1 of the piece onto the surface, with a null pin leaving that end
// unpinned. The caller has to take charge of the new curve: here it goes into a CurveHolder, which
// frees it unless Release hands it to the result.
NW_CURVE* st_Fit(const double adTol[3], NW_CURVE* pzPiece, double t0, double t1, const double* adPin0,
                 const double* adPin1, NF_SURFACE* pzSurface)
{
    NW_CURVE* pzFitted = nullptr;
    if (st_MakeFittedNbc(adTol, pzPiece, t0, t1, adPin0, adPin1, 1, pzSurface, &pzFitted) != 0 ||
        pzFitted == nullptr)
        AX_RAISE("st_MakeFittedNbc");
    return pzFitted;
}

// One crossing of the UV image with a loop's UV curve.
struct st_Crossing {
    double dUvParam;     // on the UV image
    double dPieceParam;  // on the fitted piece
    // The same crossing seen from the loop: the UV curve that was hit and the parameter on its
    // edge's 3D curve, which is what st_Termination::FromUvc needs. Its loop also serves for the
    // inclusion tests.
    st_EdgeBreakingPoint zPoint;
};

// The loops of the face, the first outer one first; loops not yet typed
// become outer (that first one) or inner.
std::vector<AX_ELEMENT*> st_LoopsFirstOuter(AX_ELEMENT* pzFace)
{
    // Stays null if the face reports no outer loop. The list then keeps its order, and an untyped
    // first loop is still marked outer below.
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0)
        AX_RAISE("ax_GetFaceFirstOuterLoop");
    std::vector<AX_ELEMENT*> vLoop = st_Collect(
        "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetFaceAllLoop(pzFace, pn, ppz); });
    if (pzOuter != nullptr) {
        // Taking the loop out before putting it in front avoids listing it twice: B, A, C with A
        // as the outer loop becomes A, B, C.
        vLoop.erase(std::remove(vLoop.begin(), vLoop.end(), pzOuter), vLoop.end());
        vLoop.insert(vLoop.begin(), pzOuter);
    }
    for (AX_ELEMENT* pzLoop : vLoop) {
        int iType = ST_LOOP_UNSET;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            AX_RAISE("ax_GetLoopType");
        // This writes to the model, not just to a local list, so projecting onto a face can change
        // its loops. Types already set are left as they are, even if they disagree with the order
        // here.
        if (iType == ST_LOOP_UNSET &&
            ax_SetLoopType(pzLoop, pzLoop == vLoop.front() ? ST_LOOP_OUTER : ST_LOOP_INNER) != 0)
            AX_RAISE("ax_SetLoopType");
    }
    return vLoop;
}

// The crossings of the UV image with every loop, in UV-image order, with
// near doubles dropped and a wrapped last one moved to the piece's end.
std::vector<st_Crossing> st_FindCrossings(const double adTol[3], NW_CURVE* pzUv, NW_CURVE* pzPiece,
                                          NF_SURFACE* pzSurface, AX_ELEMENT* pzFace, double dPieceEnd)
{
    std::vector<st_Crossing> v;
    const std::vector<AX_ELEMENT*> vLoop = st_LoopsFirstOuter(pzFace);
    for (size_t l = 0; l < vLoop.size(); ++l) {
        const std::vector<AX_ELEMENT*> vUvc = st_Collect(
            "ax_GetAllUvcInLoop", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetAllUvcInLoop(vLoop[l], pn, ppz); });
        if (vUvc.empty())
            continue;
        // The 2D curves are fetched up front and kept parallel to vUvc, since the intersection
        // table refers to UV curves by their position in that array.
        std::vector<NW_CURVE*> v2D(vUvc.size(), nullptr);
        for (size_t k = 0; k < vUvc.size(); ++k)
            if (st_PrepareUvcGeometry(vUvc[k], &v2D[k]) != 0)
                AX_RAISE("st_PrepareUvcGeometry");
        DF_INT_PT zTable;
        std::memset(&zTable, 0, sizeof zTable);
        if (df_InitIntPt(&zTable) != 0)
            AX_RAISE("df_InitIntPt");
        // Ties the table's release to the scope of one loop's turn, so it is freed after the
        // crossings are copied out and also when one of the steps below raises.
        struct Free {
            DF_INT_PT* p;
            ~Free() { df_FreeIntPt(p); }
        } zFree{&zTable};
        int bOverlap = 0, nInt = 0;
        if (df_CalUvIntersection2(pzUv, static_cast<int>(vUvc.size()), vUvc.data(), static_cast<int>(l), 0,
                                  &bOverlap, &nInt, &zTable) != 0)
            AX_RAISE("df_CalUvIntersection");
        // The table's own count drives the loop; bOverlap and nInt are filled by the call but not
        // read.
        for (int i = 0; i < zTable.numpnt; ++i) {
            const size_t k = static_cast<size_t>(zTable.ints_pos[i]);
            // A negative position turns into a huge value in the cast to size_t, so the single
            // upper bound check catches it as well.
            KXU_ASSERT(k < vUvc.size() && v2D[k] != 0);
            st_Crossing z;
            z.dUvParam = zTable.para[i];
            double adP[3], adS[3];
            // The intersection gives parameters on UV curves, while cutting and terminations need
            // parameters on 3D curves. para is mapped to the fitted piece here, and para2 to the
            // edge's curve further down. Only positive return codes count as failures in both
            // mappings.
            if (ax_MapUVToCurve(zTable.para[i], pzUv, pzSurface, pzPiece, &z.dPieceParam, adP, adS) > 0)
                AX_RAISE("ax_MapUVToCurve");
            z.zPoint.m_pzUvc = vUvc[k];
            if (ax_MapUVToCurve(zTable.para2[i], v2D[k], pzSurface, st_EdgeCurveOf(vUvc[k]), &z.zPoint.m_dParam,
                                adP, adS) > 0)
                AX_RAISE("ax_MapUVToCurve");
            v.push_back(z);
        }
    }
    // The hits were gathered loop by loop, so they must be merged into one order along the image
    // before neighbouring ones can be paired into sub-pieces. Where two hits share a UV parameter,
    // the piece parameter decides.
    std::stable_sort(v.begin(), v.end(), [](const st_Crossing& a, const st_Crossing& b) {
        return a.dUvParam < b.dUvParam || (a.dUvParam == b.dUvParam && a.dPieceParam < b.dPieceParam);
    });
    std::vector<st_Crossing> vClean;
    for (st_Crossing z : v) {
        if (!vClean.empty()) {
            const double dPrev = vClean.back().dPieceParam;
            // The gap is measured in the piece's parameter against the last crossing kept, not the
            // last one seen. With adTol[1] at 0.001, parameters 0.4, 0.4005 and 0.7 leave 0.4 and
            // 0.7. On a closed piece ending at 1, the sequence 0, 0.5, 0 becomes 0, 0.5, 1.
            if (z.dPieceParam >= dPrev && z.dPieceParam - dPrev < adTol[1])
                continue;
            // Before its predecessor: the end of a closed piece.
            if (z.dPieceParam < dPrev)
                z.dPieceParam = dPieceEnd;
        }
        vClean.push_back(z);
    }
    return vClean;
}

// Whether the piece running along the boundary of the face at the nearest
// UV curve lies on a real fold between faces.
bool st_IsAlongBoundary(const double adTol[3], const st_NearestUvcFinder& zFinder, bool bRestricted,
                        const st_ElementIdSet& setTarget)
{
    // With no UV curve to examine there is nothing to disprove a boundary, so the piece is taken
    // to run along one.
    if (zFinder.pzNearestUvc == nullptr)
        return true;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(zFinder.pzNearestUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    std::vector<AX_ELEMENT*> vUvc = st_Collect(
        "ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetEdgeAllUvc(pzEdge, pn, ppz); });
    // In a restricted walk the edge's uses on other faces do not count. An edge shared by three
    // faces, two of them targets, is therefore judged by the angle between those two.
    if (bRestricted) {
        vUvc.erase(std::remove_if(vUvc.begin(), vUvc.end(),
                                  [&](AX_ELEMENT* pzUvc) {
                                      AX_ELEMENT* pzFace = nullptr;
                                      if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                                          AX_RAISE("ax_GetUvcFace");
                                      return setTarget.count(pzFace) == 0;
                                  }),
                   vUvc.end());
    }
    // A fold needs two faces. With more than two uses the edge counts as a fold without comparing
    // normals.
    if (vUvc.size() < 2)
        return false;
    if (vUvc.size() > 2)
        return true;
    // The tolerance is read in degrees and turned into radians for the comparison at the end. A
    // value of 1 gives about 0.01745, so normals 0.5 apart make a fold and normals 0.01 apart do
    // not.
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    double adNormal[2][3];
    for (size_t k = 0; k < 2; ++k) {
        const int iRc = ax_GetVectorsOnUvc(adTol, vUvc[k], zFinder.dEdgeParam, nullptr, adNormal[k], nullptr);
        // A normal that cannot be computed does not stop the projection: the error is logged and
        // the edge is treated as a fold.
        if (iRc != 0) {
            KxuErrorLog::ErrorClear("st_ProjectCurveOntoFacesPrecisely", iRc, "ax_GetVectorsOnUvc", __FILE__,
                                    __LINE__);
            return true;
        }
    }
    // A smooth join of two faces is no boundary to run along.
    return hxVecAng(adTol[1], adNormal[0], adNormal[1]) >= dAngleTol * ST_PI / 180.0;
}

// A free end moved onto the nearest boundary point unless it lies inside
// the face.
st_Termination st_SnapFreeEnd(const double adTol[3], double dTol, const st_Termination& z, AX_ELEMENT* pzFace,
                              const double adUv[2], int iMode, bool* pbInside)
{
    *pbInside = false;
    // Ends tied to an edge or vertex are kept as they are and report false for inside, so they
    // have no say in the caller's choice of flag.
    if (z.m_iKind != ST_TERM_FREE)
        return z;
    int iFlag = ST_OUTSIDE;
    if (st_CheckFaceIncludeUVPnt(adTol, dTol, adUv, pzFace, &iFlag, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("st_CheckFaceIncludeUVPnt");
    // A point on the boundary does not pass as inside. It goes on to the search below and becomes
    // an edge termination.
    if (iFlag == ST_INSIDE) {
        *pbInside = true;
        return z;
    }
    AX_ELEMENT* pzUvc = nullptr;
    double dEdgeParam = 0.0;
    if (ax_FindNearestEdgeInFace(adTol, pzFace, adUv, iMode, &pzUvc, &dEdgeParam, nullptr, nullptr, nullptr) != 0 ||
        pzUvc == nullptr)
        AX_RAISE("ax_FindNearestEdgeInFace");
    return st_Termination::FromUvc(pzUvc, dEdgeParam);
}

// The stretch that crosses no loop: added whole, its free ends on the
// boundary unless they lie inside.
int st_AddWithoutCrossing(const double adTol[3], double dTol, NW_CURVE* pzFitted, NW_CURVE* pzUv, int iSeam,
                          const st_Termination& zStart, const st_Termination& zEnd, AX_ELEMENT* pzFace,
                          bool bRestricted, const st_ElementIdSet& setTarget, st_ProjectionResult* pzResult)
{
    // Tested before the result is touched, so a refusal adds nothing. The start termination is not
    // tested here.
    if (!st_IsFaceValidTermination(pzFace, zEnd)) {
        KxuErrorLog::ErrorPush("st_ProjectCurveOntoFacesPrecisely", ST_RC_NO_IMAGE, "invalid termination for face",
                               __FILE__, __LINE__);
        return ST_RC_NO_IMAGE;
    }
    double u0 = 0.0, u1 = 0.0;
    st_Range(pzUv, &u0, &u1);
    double adMid[3], adStart[3], adEnd[3];
    // Without a crossing that splits it, the image stays on one side of the loops, so its middle
    // can speak for the whole stretch. The two ends are needed for the snapping further down.
    st_PointAt(adTol, pzUv, 0.5 * (u0 + u1), adMid);
    st_PointAt(adTol, pzUv, u0, adStart);
    st_PointAt(adTol, pzUv, u1, adEnd);

    st_NearestUvcFinder zFinder;
    // Zeroed so that a null pzNearestUvc afterwards means no UV curve was reported;
    // st_IsAlongBoundary relies on that.
    std::memset(&zFinder, 0, sizeof zFinder);
    int iFlag = ST_INSIDE;
    if (st_CheckFaceIncludeUVPnt(adTol, dTol, adMid, pzFace, &iFlag, nullptr, nullptr, &zFinder) != 0)
        AX_RAISE("st_CheckFaceIncludeUVPnt");
    // First guess from the middle point. A free end found inside the face overrules it below,
    // because a stretch that reaches the interior does not run along the boundary as a whole.
    bool bAlong = iFlag != ST_INSIDE && st_IsAlongBoundary(adTol, zFinder, bRestricted, setTarget);

    bool bInside = false;
    const st_Termination zS = st_SnapFreeEnd(adTol, dTol, zStart, pzFace, adStart, iSeam, &bInside);
    if (bInside)
        bAlong = false;
    // bInside can be used again because st_SnapFreeEnd clears it on entry, so the answer for the
    // start does not leak into the test for the end.
    const st_Termination zE = st_SnapFreeEnd(adTol, dTol, zEnd, pzFace, adEnd, iSeam, &bInside);
    if (bInside)
        bAlong = false;
    pzResult->FitAndAddCurve(adTol, pzFitted, pzFace, zS, zE, bAlong ? ST_FLAG_ALONG_BOUNDARY : ST_FLAG_ON_FACE);
    return 0;
}

// Builds the UV image of the fitted curve, finds where it crosses the loops, and deals with the
// sub-pieces in order along the curve. Each sub-piece is judged by the middle of its UV range:
// inside parts are added on this face, outside parts go to the neighbouring faces. The result must
// already hold a start termination, since the crossings replace or extend its last one.
int st_ProjectPrecisely(int iDepth, const double adTol[3], double dTol, double dMaxDist, NW_CURVE* pzFitted,
                        const st_Termination& zStart, const st_Termination& zEnd, AX_ELEMENT* pzFace,
                        bool bRestricted, const st_ElementIdSet& setTarget, st_ProjectionResult* pzResult)
{
    NF_SURFACE* pzSurface = st_SurfaceOf(pzFace);
    const GrgGeometryRoutines zCtx(ax_GetModel());
    grh::CurveHolder zUv;
    int32_t iSeam = 0;
    const int iUvRc =
        ax_mkuvc2(&zCtx, adTol, adTol[2], 0, 1, 0, pzFitted, pzSurface, &zUv.p, nullptr, nullptr, &iSeam);
    // A missing image is returned as an ordinary failure code instead of being raised. Nothing has
    // been added to the result at this point.
    if (iUvRc != 0 || zUv.p == nullptr) {
        KxuErrorLog::ErrorPush("st_ProjectCurveOntoFacesPrecisely", iUvRc, "ax_mkuvc2", __FILE__, __LINE__);
        return ST_RC_NO_IMAGE;
    }
    double s = 0.0, e = 0.0, u0 = 0.0, u1 = 0.0;
    st_Range(pzFitted, &s, &e);
    st_Range(zUv.p, &u0, &u1);
    const std::vector<st_Crossing> vCross = st_FindCrossings(adTol, zUv.p, pzFitted, pzSurface, pzFace, e);
    // A single crossing right at the start, as when the stretch begins on an edge of the face,
    // cuts nothing off and is treated as no crossing.
    if (vCross.empty() || (vCross.size() == 1 && st_IsShortCurve(adTol, adTol[2], pzFitted, s, vCross[0].dPieceParam)))
        return st_AddWithoutCrossing(adTol, dTol, pzFitted, zUv.p, iSeam, zStart, zEnd, pzFace, bRestricted,
                                     setTarget, pzResult);

    // True while the result's last termination already closes a piece added on this face. When
    // false, the next crossing has to overwrite that termination so the following piece starts
    // where the curve meets the loop.
    bool bAdded = false;
    // False once the walk has left the target faces. The next crossing is then appended as a new
    // termination instead of replacing the last one, which keeps the place where the targets were
    // left.
    bool bOnTarget = true;
    // The first sub-piece, up to the first crossing.
    const st_Crossing& zFirst = vCross.front();
    const st_Termination zFirstTerm = st_Termination::FromUvc(zFirst.zPoint.m_pzUvc, zFirst.zPoint.m_dParam);
    // If this part is too short it is skipped with bAdded still false, and the loop below moves
    // the result's last termination onto the first crossing.
    if (!st_IsShortCurve(adTol, adTol[2], pzFitted, s, zFirst.dPieceParam)) {
        grh::CurveHolder zSub;
        zSub.p = st_Fit(adTol, pzFitted, s, zFirst.dPieceParam, st_PinOf(zStart), zFirstTerm.m_adPoint, pzSurface);
        int iIn = ST_OUTSIDE;
        // Tested against the loop that is crossed, not the whole face: up to that crossing the
        // image stays on one side of it. For an image starting at 0 and first crossed at 0.3 the
        // test point is at 0.15.
        if (st_CheckLoopFaceIncludeUvcPnt(adTol, zFirst.zPoint.GetLoop(), zUv.p, 0.5 * (u0 + zFirst.dUvParam),
                                          &iIn) != 0)
            AX_RAISE("st_CheckLoopFaceIncludeUvcPnt");
        if (iIn == ST_INSIDE || iIn == ST_ON_BOUNDARY) {
            // Release passes the curve to the result, so the holder no longer frees it. The other
            // branches leave it with the holder, which frees it at the end of this block.
            pzResult->Add(adTol, zSub.Release(), pzFace, zFirstTerm, ST_FLAG_ON_FACE);
            bAdded = true;
        } else if (iIn == ST_OUTSIDE) {
            // Set only when the stretch starts on an edge, whose use on this face tells where to
            // look for the neighbour. It stays null for a free start, and the neighbour walk below
            // is skipped.
            AX_ELEMENT* pzNeighborUvc = nullptr;
            double dNeighborParam = 0.0;
            if (zStart.m_iKind == ST_TERM_EDGE) {
                if (ax_GetEdgeUvcCorresponding2Face(zStart.m_pzEdge, pzFace, &pzNeighborUvc) != 0)
                    AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
                dNeighborParam = zStart.m_dParam;
            } else if (zStart.m_iKind == ST_TERM_VERTEX) {
                KXU_THROW("not implemented.");
            } else {
                double adStartUv[3];
                st_PointAt(adTol, zUv.p, u0, adStartUv);
                // The sub-piece, not the whole stretch, is laid along the
                // boundary up to the crossing.
                pzResult->FitAndAddCurve(adTol, zSub.p, pzFace,
                                         st_NearestTerminationOnLoop(adTol, pzSurface, adStartUv,
                                                                     zFirst.zPoint.GetLoop()),
                                         zFirstTerm, ST_FLAG_ALONG_BOUNDARY);
            }
            if (pzNeighborUvc != nullptr) {
                double adEndUv[3];
                st_PointAt(adTol, zUv.p, zFirst.dUvParam, adEndUv);
                // The neighbours get the fitted sub-piece rather than the source curve, and the
                // walk starts at zStart's edge and has to end at the first crossing. bOnTarget
                // comes back with the state after that walk.
                const int iRc = st_ProjectCurveOntoNeighborFaces(iDepth, adTol, dMaxDist, zSub.p, pzFace, zStart,
                                                                 zFirstTerm, pzNeighborUvc, dNeighborParam, adEndUv,
                                                                 bRestricted, setTarget, pzResult, &bOnTarget);
                if (iRc != 0) {
                    KxuErrorLog::ErrorPush("st_ProjectCurveOntoFacesPrecisely", iRc,
                                           "st_ProjectCurveOntoNeighborFaces", __FILE__, __LINE__);
                    return ST_RC_NEIGHBOR;
                }
            }
            // The last termination does not close a piece that this face added through Add, so the
            // loop below sets it to the crossing's own termination.
            bAdded = false;
        } else {
            KXU_THROW("invalid inclusion flag");
        }
    }

    // Each crossing opens the sub-piece that runs to the next crossing, or to the end for the last
    // one. On a range of 0 to 1 with crossings at 0.3 and 0.6, the part 0 to 0.3 was handled
    // above, and the loop takes 0.3 to 0.6 and then 0.6 to 1.
    for (size_t q = 0; q < vCross.size(); ++q) {
        const st_Crossing& zQ = vCross[q];
        const bool bLastPiece = q + 1 == vCross.size();
        const st_Termination zQTerm = st_Termination::FromUvc(zQ.zPoint.m_pzUvc, zQ.zPoint.m_dParam);
        // After a piece added on this face, the termination is already right and is kept.
        // Otherwise it is brought to this crossing, by replacing it on the targets or by appending
        // a new one after a part that was off them.
        if (!bRestricted || bOnTarget) {
            if (!bAdded)
                pzResult->ReplaceLastTermination(zQTerm);
        } else {
            pzResult->AddTermination(zQTerm);
        }

        AX_ELEMENT* pzLoop = zQ.zPoint.GetLoop();
        double tU = e, uU = u1;
        st_Termination zU;
        if (!bLastPiece) {
            tU = vCross[q + 1].dPieceParam;
            uU = vCross[q + 1].dUvParam;
            zU = st_Termination::FromUvc(vCross[q + 1].zPoint.m_pzUvc, vCross[q + 1].zPoint.m_dParam);
        } else {
            // A tail too short to keep is dropped, so the result ends at this crossing and not at
            // zEnd.
            if (st_IsShortCurve(adTol, adTol[2], pzFitted, zQ.dPieceParam, e))
                break;
            zU = zEnd;
            // A free end lying on the loop just crossed becomes an edge termination, so that the
            // last piece is pinned to the edge. If it is not on that loop it stays free.
            if (zEnd.m_iKind == ST_TERM_FREE) {
                double adEndUv[3];
                st_PointAt(adTol, zUv.p, u1, adEndUv);
                st_NearestUvcFinder zFinder;
                std::memset(&zFinder, 0, sizeof zFinder);
                if (st_IsUVPntOnLoop(adTol, dTol, adEndUv, pzLoop, &zFinder) && zFinder.pzNearestUvc != nullptr)
                    zU = st_Termination::FromUvc(zFinder.pzNearestUvc, zFinder.dEdgeParam);
            }
        }

        int iIn = ST_OUTSIDE;
        if (st_CheckLoopFaceIncludeUvcPnt(adTol, pzLoop, zUv.p, 0.5 * (zQ.dUvParam + uU), &iIn) != 0)
            AX_RAISE("st_CheckLoopFaceIncludeUvcPnt");
        const bool bRim = bRestricted && st_IsBoundaryUvcOfTargetFaces(zQ.zPoint.m_pzUvc, setTarget);
        // An undecided middle must still go one way. Unrestricted, it counts as outside right
        // after a piece added here and as inside otherwise. Restricted, it counts as inside. Only
        // the rim of the target faces keeps the boundary flag past this point.
        if (iIn == ST_ON_BOUNDARY && !bRim)
            iIn = bAdded && !bRestricted ? ST_OUTSIDE : ST_INSIDE;

        const bool bInside = iIn == ST_INSIDE;
        grh::CurveHolder zSub;
        // Ends are pinned only for a piece that stays on this face. A sub-piece that is dropped or
        // handed to the neighbours is just their input and is fitted without pins.
        zSub.p = st_Fit(adTol, pzFitted, zQ.dPieceParam, tU, bInside ? st_PinOf(zQTerm) : nullptr,
                        bInside ? st_PinOf(zU) : nullptr, pzSurface);
        if (bInside) {
            pzResult->Add(adTol, zSub.Release(), pzFace, zU, ST_FLAG_ON_FACE);
            bAdded = bOnTarget = true;
        } else if (iIn == ST_ON_BOUNDARY) {
            // Along the rim of the target faces: not part of the result.
            bAdded = bOnTarget = false;
        } else {
            // Set before the call, so that a false left by an earlier sub-piece along the rim
            // cannot pass for the outcome of this walk.
            bOnTarget = true;
            double adEndUv[3];
            st_PointAt(adTol, zUv.p, uU, adEndUv);
            const int iRc = st_ProjectCurveOntoNeighborFaces(iDepth, adTol, dMaxDist, zSub.p, pzFace, zQTerm, zU,
                                                             zQ.zPoint.m_pzUvc, zQ.zPoint.m_dParam, adEndUv,
                                                             bRestricted, setTarget, pzResult, &bOnTarget);
            // The walk stops at the first failing neighbour. Pieces added before it are not taken
            // back here, so after an error the result may hold part of the curve.
            if (iRc != 0) {
                KxuErrorLog::ErrorPush("st_ProjectCurveOntoFacesPrecisely", iRc, "st_ProjectCurveOntoNeighborFaces",
                                       __FILE__, __LINE__);
                return ST_RC_NEIGHBOR;
            }
            bAdded = false;
        }
    }
    return 0;
}

} // namespace

// Finds the UV point of a termination on the face. For an edge it goes through the edge's own UV
// curve on that face, which keeps the point on the boundary; otherwise, or if that fails, the 3D
// point is projected onto the surface.
int st_ProjectCurveTerminationToFace(const double adTol[3], const st_Termination& zTermination, AX_ELEMENT* pzFace,
                                     double adUv[2])
{
    return KXU_GUARD_RC("st_ProjectCurveTerminationToFace", 99, [&] {
        NF_SURFACE* pzSurface = st_SurfaceOf(pzFace);
        if (zTermination.m_iKind == ST_TERM_EDGE) {
            AX_ELEMENT* pzUvc = nullptr;
            // Failure here is not fatal: the error is cleared and the 3D projection below takes
            // over, as it does when the edge has no UV curve on this face.
            if (ax_GetEdgeUvcCorresponding2Face(zTermination.m_pzEdge, pzFace, &pzUvc) != 0) {
                KxuErrorLog::ErrorClear("st_ProjectCurveTerminationToFace", 0, "ax_GetEdgeUvcCorresponding2Face",
                                        __FILE__, __LINE__);
                pzUvc = nullptr;
            }
            if (pzUvc != nullptr) {
                NW_CURVE* pz2D = nullptr;
                // The order matters, as the evaluation runs only once the UV curve's geometry has
                // been prepared. pz2D itself serves just as proof that there is a curve.
                if (st_PrepareUvcGeometry(pzUvc, &pz2D) == 0 && pz2D != nullptr &&
                    st_CalculateNbfParamFromUvc(adTol, pzUvc, zTermination.m_dParam, pzSurface, adUv) == 0)
                    return 0;
                KxuErrorLog::ErrorClear("st_ProjectCurveTerminationToFace", 0, "st_CalculateNbfParamFromUvc",
                                        __FILE__, __LINE__);
            }
        }
        // Reached by free and vertex terminations and by edges whose UV curve gave no answer. Only
        // u and v are passed on; the foot point and the distance are not checked, so a point far
        // from the surface is accepted too.
        double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
        int iStatus = 0;
        // -1: the best point after the iteration limit, good enough here.
        if (nfSfPrp0(pzSurface, zTermination.m_adPoint, adFoot, &u, &v, &d, &iStatus) > 0)
            AX_RAISE("nfSfPrp0");
        adUv[0] = u;
        adUv[1] = v;
        return 0;
    });
}

st_Termination st_NearestTerminationOnLoop(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2],
                                           AX_ELEMENT* pzLoop)
{
    AX_ELEMENT* pzUvc = nullptr;
    double dParam = 0.0;
    // The address of the parameter serves as a list of one loop, which confines the search to it.
    // An empty answer raises, so the returned termination lies on an edge of that loop.
    if (st_FindNearestEdgeInLoops(adTol, pzSurface, adUv, 1, &pzLoop, 0, &pzUvc, &dParam, nullptr, nullptr,
                                  nullptr) != 0 ||
        pzUvc == nullptr)
        AX_RAISE("st_FindNearestEdgeInLoops");
    return st_Termination::FromUvc(pzUvc, dParam);
}

// Entry for a stretch t0 to t1 of a curve not yet on the surface: it is fitted first, with its
// ends pinned where the terminations are tied to an edge or vertex, and then projected. The holder
// keeps the fitted curve until the projection has returned.
int st_ProjectCurveSegmentOntoFacesPrecisely(int iDepth, const double adTol[3], double dTol, double dMaxDist,
                                             NW_CURVE* pzNbc, double t0, double t1, const st_Termination& zStart,
                                             const st_Termination& zEnd, AX_ELEMENT* pzFace,
                                             NF_SURFACE* pzSurface, bool bRestricted,
                                             const st_ElementIdSet& setTargetFace, st_ProjectionResult* pzResult)
{
    return KXU_GUARD_RC("st_ProjectCurveSegmentOntoFacesPrecisely", 99, [&] {
        KXU_ASSERT(pzNbc != 0 && pzFace != 0 && pzResult != 0);
        // The surface is optional; a caller that already has it saves the lookup. It must be the
        // surface of pzFace, because the projection takes its own from the face.
        if (pzSurface == nullptr)
            pzSurface = st_SurfaceOf(pzFace);
        grh::CurveHolder zFitted;
        zFitted.p = st_Fit(adTol, pzNbc, t0, t1, st_PinOf(zStart), st_PinOf(zEnd), pzSurface);
        bool bShort = false;
        // If the length test itself fails, the error is cleared and the curve counts as long
        // enough, so a failed measurement does not drop a stretch.
        if (!KXU_GUARD_CLEAR("st_ProjectCurveSegmentOntoFacesPrecisely", "gm_IsShortCurve",
                             [&] { bShort = st_IsShortCurve(adTol, adTol[2], zFitted.p, 0.0, 1.0); }))
            bShort = false;
        // A stretch that shrinks to nothing on the surface is a success that adds nothing, so a
        // return of 0 does not promise a new piece.
        if (bShort)
            return 0;
        const int iRc = st_ProjectCurveOntoFacesPrecisely(iDepth, adTol, dTol, dMaxDist, zFitted.p, zStart, zEnd,
                                                          pzFace, bRestricted, setTargetFace, pzResult);
        if (iRc != 0) {
            KxuErrorLog::ErrorPush("st_ProjectCurveSegmentOntoFacesPrecisely", iRc,
                                   "st_ProjectCurveOntoFacesPrecisely", __FILE__, __LINE__);
            // The detailed code goes into the error log; the caller just sees 1.
            return 1;
        }
        return 0;
    });
}

// Entry for a curve already fitted onto the surface of pzFace. It does no fitting or length test
// of its own, so a raw curve should go through st_ProjectCurveSegmentOntoFacesPrecisely. The curve
// stays with the caller, since the result is given newly fitted sub-pieces or a fit made from it.
int st_ProjectCurveOntoFacesPrecisely(int iDepth, const double adTol[3], double dTol, double dMaxDist,
                                      NW_CURVE* pzFitted, const st_Termination& zStart, const st_Termination& zEnd,
                                      AX_ELEMENT* pzFace, bool bRestricted, const st_ElementIdSet& setTargetFace,
                                      st_ProjectionResult* pzResult)
{
    return KXU_GUARD_RC("st_ProjectCurveOntoFacesPrecisely", 99, [&] {
        KXU_ASSERT(pzResult != 0);
        KXU_ASSERT(pzFitted != 0 && pzFace != 0);
        return st_ProjectPrecisely(iDepth, adTol, dTol, dMaxDist, pzFitted, zStart, zEnd, pzFace, bRestricted,
                                   setTargetFace, pzResult);
    });
}
