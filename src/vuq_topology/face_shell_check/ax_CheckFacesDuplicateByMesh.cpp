/*
 * Decides whether the faces of A lie on the faces of B within a distance, by sampling A and
 * testing the samples against B. The entry function prepares B, screens the edges of A under
 * tolerances that may be raised for that stage, and only then meshes A and tests its mesh points
 * and triangle centres. A sample is first judged by a B face's mesh; unclear cases are projected
 * onto the surface of B's first face and placed inside the face's loops. The test runs from A to B
 * only, so parts of B that A does not cover do not change the answer. The tolerances are
 * model-wide state, which makes the order of the stages matter.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicateByMesh.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/mesh/gm_CalcDistBetweenMeshAndPoint.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_shell_check/ax_CheckUvIsInFace.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/st_FaceMeshBoxes.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// These index the model's tolerance table, as used by ax_SetModelTolerance and ax_GetTolByIndex.
// They are not positions in the three-value adTol arrays, where 5 and 6 would be out of range.
enum : int { TOL_DISTANCE = 0, TOL_FITTING = 2, TOL_EDIT = 5, TOL_MERGE = 6 };
// Mode 0 asks whether a point is within the distance of B; mode 1 also
// keeps the mesh's own deviation out of the decision by the mesh.
enum : int { NEAR_BY_DISTANCE = 0, NEAR_WITHIN_MESH = 1 };

// One face with its point-in-face record and its mesh (null: none).
struct st_Face {
    // The point-in-face record is built once per face and reused for each point tested. The faces
    // are held through unique_ptr, so a record keeps its address while the vector grows.
    explicit st_Face(AX_ELEMENT* pzFace) : zPoly(pzFace) {}
    FacePolyData zPoly;
    AX_MESH* pzMesh = nullptr;
    NF_SURFACE* pzSurface = nullptr;
};

using st_Faces = std::vector<std::unique_ptr<st_Face>>;

// Shared by the checks against B. pzSurface belongs to the first face of B and serves for all of
// them, so the faces of B are taken to lie on one surface. adTol is read twice, once for the edge
// screen and again for the sampling.
struct st_Context {
    double adTol[3];
    double dTol;
    NF_SURFACE* pzSurface;
    int aiPole[2];
    double adUvRange[4];
};

// Brings the faces' UV curves up to date and prepares their meshes; 0 or
// iCodeMesh / iCodeMesh + 1 for the preparation / the read.
int st_MakeFaces(const char* acName, const double adTolMesh[2], int nFace, AX_ELEMENT** apzFace, int iCodeMesh,
                 st_Faces* pv)
{
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzFace = apzFace[i];
        pv->push_back(std::make_unique<st_Face>(pzFace));
        int bPrecise = 0;
        // A failed query counts as "not precise" and also triggers the refresh. If the refresh
        // fails it is only logged, and the face goes on with the UV curves it has.
        if ((ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0 || bPrecise == 0) && ax_stfcpu(pzFace) != 0)
            ax_Warn(acName, 0, "ax_stfcpu");
        if (ax_PrepareMeshForFace(adTolMesh, pzFace, nullptr) != 0)
            return ax_Fail(acName, iCodeMesh, "ax_PrepareMeshForFace");
        // The mesh may stay null. A face of B without one is then judged by projection alone,
        // while a face of A without one ends the whole check with "not a duplicate".
        if (ax_GetFaceMesh(pzFace, &pv->back()->pzMesh) != 0)
            return ax_Fail(acName, iCodeMesh + 1, "ax_GetFaceMesh");
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pv->back()->pzSurface) != 0 || pv->back()->pzSurface == nullptr)
            return ax_Fail(acName, iCodeMesh + 1, "ax_GetFaceSurfGeometryPtr");
    }
    return 0;
}

// Whether P lies within dLimit of an edge of the loop; the nearest foot
// point found goes to adFoot (may be null). With bStop the first edge that
// is near enough ends the search. 0; 6 "no edge"; 7, 8 a failed edge read.
int st_CheckDistFromPointToEdges(AX_ELEMENT* pzLoop, const double adPoint[3], double dLimit, bool bStop,
                                 bool* pbNear, double adFoot[3])
{
    static const char* const acName = "st_CheckDistFromPointToEdges";
    *pbNear = false;
    st_AxArray<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInLoop(pzLoop, &zEdge.n, &zEdge.p) != 0 || zEdge.n < 1)
        return ax_Fail(acName, 6, "no edge");
    // Starting at infinity makes the first edge that can be projected the nearest so far, whatever
    // its distance.
    double dBest = std::numeric_limits<double>::infinity();
    for (AX_ELEMENT* pzEdge : zEdge) {
        int bDegen = 0;
        if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
            return ax_Fail(acName, 7, "ax_IsEdgeDegenCurve");
        // A loop made up of degenerate edges alone is thus no error: the answer is "not near" and
        // adFoot is left unwritten.
        if (bDegen != 0)
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 8, "ax_GetEdgeGeometryPtr");
        double adNear[3], t = 0.0, dDist = 0.0;
        int iEnd = 0;
        // One edge that cannot be projected does not fail the loop; its error is cleared so that
        // it does not linger on the stack, and the other edges still decide.
        if (nwCvPrp0(pzCurve, adPoint, adNear, &t, &dDist, &iEnd) != 0) {
            erClear();
            continue;
        }
        // The foot point follows the nearest edge even beyond dLimit, so it has a meaning only
        // together with *pbNear. When bStop ends the search early, it is the nearest among the
        // edges tried so far, not of the whole loop.
        if (dDist < dBest) {
            dBest = dDist;
            if (adFoot != nullptr)
                for (int k = 0; k < 3; ++k)
                    adFoot[k] = adNear[k];
        }
        if (dDist < dLimit) {
            *pbNear = true;
            if (bStop)
                return 0;
        }
    }
    return 0;
}

// Whether P lies within the distance of one face of B. The mesh decides
// what is clearly near or clearly far; the rest is projected onto the
// common surface and placed in the face.
int st_CheckDistFromPointToFace(const st_Context& c, st_Face& zFace, const double adPoint[3], int iMode,
                                bool* pbNear)
{
    static const char* const acName = "st_CheckDistFromPointToFace";
    *pbNear = false;
    double adMeshTol[2] = {0.0, 0.0};
    int nTriangle = 0;
    if (zFace.pzMesh != nullptr &&
        (ax_GetMeshTol(zFace.pzMesh, adMeshTol) != 0 || ax_GetMeshNumPoly(zFace.pzMesh, &nTriangle) != 0))
        return ax_Fail(acName, 1, "ax_GetMeshTol");
    // Stays 0 without a mesh. With one, it is the first mesh tolerance, taken as how far the
    // triangles may stray from the surface.
    const double m = adMeshTol[0];
    double adFoot[3], adUv[2] = {0.0, 0.0};
    // Without triangles the surface itself supplies the starting parameters for the projection
    // below; otherwise the nearest mesh point does.
    if (nTriangle <= 0) {
        double dExtra = 0.0;
        if (ax_scstpt(c.adTol, adPoint, c.pzSurface, adFoot, &adUv[0], &adUv[1], &dExtra) != 0)
            return ax_Fail(acName, 2, "ax_scstpt");
    } else {
        double d = 0.0;
        if (gm_CalcDistBetweenMeshAndPoint(zFace.pzMesh, c.aiPole, c.adUvRange, adPoint, adFoot, adUv, &d) != 0)
            return ax_Fail(acName, 3, "gm_CalcDistBetweenMeshAndPoint");
        // With dTol 0.01 and m 0.002, mode 1 accepts up to 0.008 and mode 0 up to 0.01, while 0.03
        // or more is rejected below. Anything between goes on to the projection. When m exceeds
        // dTol, the mode 1 bound is negative and the mesh alone can never accept a point.
        if ((iMode == NEAR_WITHIN_MESH && d <= c.dTol - m) || (iMode == NEAR_BY_DISTANCE && d <= c.dTol)) {
            *pbNear = true;
            return 0;
        }
        if (d >= 10.0 * m + c.dTol)
            return 0;
    }
    double u = 0.0, v = 0.0, dDist = 0.0;
    int iStatus = 0;
    // The quick projection starts from the parameters found above and may settle on a wrong part
    // of the surface. A result farther than dTol is therefore not believed until the global
    // projection has been tried too.
    if (nfSfPrp1(c.pzSurface, adPoint, adUv[0], adUv[1], adFoot, &u, &v, &dDist, &iStatus) != 0 ||
        dDist > c.dTol) {
        erClear();
        const int iRc = nfSfPrp0(c.pzSurface, adPoint, adFoot, &u, &v, &dDist, &iStatus);
        // A positive code gives up on this face, with a log entry and the answer "not near". A
        // negative one is only cleared, and its distance is used like that of a success.
        if (iRc > 0) {
            ax_Warn(acName, iRc, "nfSfPrp0");
            return 0;
        }
        if (iRc < 0)
            erClear();
    }
    // Strictly less: a point at exactly dTol is not near. Written as a negation, the test also
    // turns away a distance that is not a number.
    if (!(dDist < c.dTol))
        return 0;
    const double adAt[2] = {u, v};
    int iAnswer = AX_UV_OUT_OF_FACE;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_CheckUvIsInFace(&zFace.zPoly, adAt, &iAnswer, &pzLoop) != 0)
        return ax_Fail(acName, 4, "ax_CheckUvIsInFace");
    // On a loop counts as near just like inside, since only the plain "out of face" answer goes
    // on.
    if (iAnswer != AX_UV_OUT_OF_FACE) {
        *pbNear = true;
        return 0;
    }
    // A point just outside the trimmed face still counts when it is close to the boundary: with
    // dTol 0.01, a point 0.005 beyond an edge of the reported loop is near. The first such edge is
    // enough, so the search may stop there.
    if (pzLoop != nullptr && st_CheckDistFromPointToEdges(pzLoop, adPoint, c.dTol, true, pbNear, nullptr) != 0)
        return ax_Fail(acName, 5, "st_CheckDistFromPointToEdges");
    return 0;
}

int st_CheckDistFromPointToFaces(const st_Context& c, st_Faces& vB, const double adPoint[3], int iMode,
                                 bool* pbNear)
{
    *pbNear = false;
    // One face of B is enough, so samples of a single A face may be spread over several faces of
    // B.
    for (std::unique_ptr<st_Face>& pz : vB) {
        if (const int iRc = st_CheckDistFromPointToFace(c, *pz, adPoint, iMode, pbNear))
            return iRc;
        if (*pbNear)
            return 0;
    }
    return 0;
}

// The edges of A against B: both ends' neighbourhood (start and middle
// point) and the largest gap to the common surface. *pbPass false at the
// first edge that leaves B.
int st_ScreenEdges(const char* acName, const st_Context& c, st_Faces& vB, int nEdge, AX_ELEMENT** apzEdge,
                   bool* pbPass)
{
    *pbPass = false;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzEdge = apzEdge[i];
        int bDegen = 0;
        if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
            return ax_Fail(acName, 30, "ax_IsEdgeDegenCurve");
        if (bDegen != 0)
            continue;
        NW_CURVE* pzCurve = nullptr;
        double adStart[3], adEnd[3];
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            gm_GetNbcTerminals(c.adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, 31, "gm_GetNbcTerminals");
        bool bNear = false;
        if (st_CheckDistFromPointToFaces(c, vB, adStart, NEAR_BY_DISTANCE, &bNear) != 0)
            return ax_Fail(acName, 32, "st_CheckDistFromPointToFaces");
        if (!bNear)
            return 0;
        double t0 = 0.0, t1 = 1.0, adMean[3];
        // The middle is taken by parameter, not by arc length. It tells apart edges that start at
        // the same place but take different ways.
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0 || nwCvVect(pzCurve, 0.5 * (t0 + t1), 0, adMean, nullptr) != 0)
            return ax_Fail(acName, 33, "st_GetNbcPointMean");
        if (st_CheckDistFromPointToFaces(c, vB, adMean, NEAR_BY_DISTANCE, &bNear) != 0)
            return ax_Fail(acName, 32, "st_CheckDistFromPointToFaces");
        if (!bNear)
            return 0;
        double adFoot[3], adUv[2] = {0.0, 0.0}, dExtra = 0.0, dGap = 0.0;
        // A failure here is not fatal: the error is cleared and the gap check runs with adUv as it
        // stands.
        if (ax_scstpt(c.adTol, adStart, c.pzSurface, adFoot, &adUv[0], &adUv[1], &dExtra) != 0)
            erClear();
        // Start and middle may both lie on B while the edge bulges away between them; the largest
        // gap over the whole curve catches that. It is measured to the surface, not to the trimmed
        // faces. A gap of exactly dTol still passes.
        if (gm_CheckCurveSurfMaxGap3(c.adTol, c.dTol, c.dTol, pzCurve, c.pzSurface, adUv, 0, &dGap, nullptr,
                                     nullptr, nullptr) != 0)
            return ax_Fail(acName, 34, "gm_CheckCurveSurfMaxGap3");
        if (dGap > c.dTol)
            return 0;
    }
    *pbPass = true;
    return 0;
}

// The mesh points and triangle centres of A against B. Only a decisive
// miss (a point inside a face of A that is not on B) answers 0; a face of A
// without mesh points cannot show that it lies on B and answers 0 too.
int st_CheckFacesDuplicatePrecisely(const st_Context& c, st_Faces& vA, st_Faces& vB, bool* pbDuplicate)
{
    static const char* const acName = "st_CheckFacesDuplicatePrecisely";
    *pbDuplicate = false;
    if (vA.empty() || vB.empty())
        return 0;
    for (std::unique_ptr<st_Face>& pzA : vA) {
        int nPoint = 0, nTriangle = 0;
        if (pzA->pzMesh != nullptr &&
            (ax_GetMeshNumPnt(pzA->pzMesh, &nPoint) != 0 || ax_GetMeshNumPoly(pzA->pzMesh, &nTriangle) != 0))
            return ax_Fail(acName, 1, "ax_GetMeshNumPnt");
        if (nPoint <= 0)
            return 0;
        bool bNear = false;
        for (int i = 0; i < nPoint; ++i) {
            double adPoint[3], adUv[2] = {0.0, 0.0};
            if (ax_GetMeshPoint(pzA->pzMesh, i, adPoint, nullptr, adUv) != 0)
                return ax_Fail(acName, 2, "ax_GetMeshPoint");
            // Mode 1 holds back the mesh's own deviation, so a point accepted by B's mesh is
            // within dTol even if that mesh is off by its full tolerance.
            if (st_CheckDistFromPointToFaces(c, vB, adPoint, NEAR_WITHIN_MESH, &bNear) != 0)
                return ax_Fail(acName, 3, "st_CheckDistFromPointToFaces");
            if (bNear)
                continue;
            int iAnswer = AX_UV_OUT_OF_FACE;
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_CheckUvIsInFace(&pzA->zPoly, adUv, &iAnswer, &pzLoop) != 0)
                return ax_Fail(acName, 4, "ax_CheckUvIsInFace");
            // What a miss means depends on where the point lies in A. Inside the face it settles
            // the answer, outside it says nothing about A, and on a loop the point is first
            // replaced by one on the real edge.
            if (iAnswer == AX_UV_IN_FACE)
                return 0;
            if (iAnswer == AX_UV_OUT_OF_FACE || pzLoop == nullptr)
                continue;
            // On a loop: the loop's own edge near the point stands for it.
            double adFoot[3];
            bool bOnEdge = false;
            // The search covers the whole loop, as the nearest foot is wanted and not just any
            // near one. The wider limit, 0.1 for a dTol of 0.01, leaves room for a mesh point that
            // sits off its edge. Without a foot in that range the point is passed over.
            if (st_CheckDistFromPointToEdges(pzLoop, adPoint, 10.0 * c.dTol, false, &bOnEdge, adFoot) != 0)
                return ax_Fail(acName, 5, "st_CheckDistFromPointToEdges");
            if (!bOnEdge)
                continue;
            if (st_CheckDistFromPointToFaces(c, vB, adFoot, NEAR_WITHIN_MESH, &bNear) != 0)
                return ax_Fail(acName, 3, "st_CheckDistFromPointToFaces");
            if (!bNear)
                return 0;
        }
        // The centres catch faces that agree along their boundary but differ within, where a
        // coarse mesh may have no points.
        for (int i = 0; i < nTriangle; ++i) {
            int aiCorner[3];
            if (ax_GetMeshPolygon(pzA->pzMesh, i, aiCorner) != 0)
                return ax_Fail(acName, 6, "ax_GetMeshPolygon");
            double adUv[2] = {0.0, 0.0};
            for (int j = 0; j < 3; ++j) {
                double adCornerUv[2] = {0.0, 0.0};
                if (ax_GetMeshPoint(pzA->pzMesh, aiCorner[j], nullptr, nullptr, adCornerUv) != 0)
                    return ax_Fail(acName, 2, "ax_GetMeshPoint");
                // The mean of the corner parameters: (0, 0), (3, 0) and (0, 3) give (1, 1).
                adUv[0] += adCornerUv[0] / 3.0;
                adUv[1] += adCornerUv[1] / 3.0;
            }
            int iAnswer = AX_UV_OUT_OF_FACE;
            if (ax_CheckUvIsInFace(&pzA->zPoly, adUv, &iAnswer, nullptr) != 0)
                return ax_Fail(acName, 4, "ax_CheckUvIsInFace");
            // A triangle can reach across a notch or a hole, and its centre then does not belong
            // to A. A centre on a loop is tested like one inside, without the detour by the edge
            // that mesh points get.
            if (iAnswer == AX_UV_OUT_OF_FACE)
                continue;
            double adPoint[3];
            // Evaluated on A's surface rather than averaged from the 3D corners: on a curved face
            // the flat triangle's centre would be off by the sag and could miss B.
            if (nfSfVect(pzA->pzSurface, adUv[0], adUv[1], 0, adPoint, nullptr, nullptr) != 0)
                return ax_Fail(acName, 7, "nfSfVect");
            if (st_CheckDistFromPointToFaces(c, vB, adPoint, NEAR_WITHIN_MESH, &bNear) != 0)
                return ax_Fail(acName, 3, "st_CheckDistFromPointToFaces");
            if (!bNear)
                return 0;
        }
    }
    *pbDuplicate = true;
    return 0;
}

} // namespace

int ax_CheckFacesDuplicateByMesh(const double adTolMesh[2], int nFaceA, AX_ELEMENT** apzFaceA, int nFaceB,
                                 AX_ELEMENT** apzFaceB, double dTol, int* pbDuplicate)
{
    static const char* const acName = "ax_CheckFacesDuplicateByMesh";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbDuplicate == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbDuplicate = 0;
        // The counts are tested before the arrays, so an empty list gives 2 even when its array is
        // null.
        if (nFaceA < 1 || nFaceB < 1)
            return ax_Fail(acName, 2, "invalid input");
        if (adTolMesh == nullptr || apzFaceA == nullptr || apzFaceB == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Puts the model's tolerances back on each way out, including the early returns and an
        // exception.
        vuq::KevAutoRestoreTolerance zSaved(true);
        _AX_MODEL* pzModel = ax_GetModel();
        if (ax_SetModelTolerance(pzModel, TOL_MERGE, dTol) != 0)
            return ax_Fail(acName, 11, "ax_SetModelTolerance");

        st_Faces vB;
        // B's meshes are prepared before the edge screen raises any tolerance. Failures give 13 or
        // 14 here, and 42 or 43 for A below.
        if (const int iRc = st_MakeFaces(acName, adTolMesh, nFaceB, apzFaceB, 13, &vB))
            return iRc;

        st_Context c{};
        c.dTol = dTol;
        {
            // A second restore for this block alone: the values raised for the screen are undone
            // at its closing brace, before A is meshed and sampled.
            vuq::KevAutoRestoreTolerance zEdgeScreen(true);
            st_AxArray<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInFaces(nFaceA, apzFaceA, &zEdge.n, &zEdge.p) != 0)
                return ax_Fail(acName, 21, "ax_CollectAllEdgeInFaces");
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(apzFaceB[0], &pzTSur) != 0 || pzTSur == nullptr)
                return ax_Fail(acName, 22, "ax_GetFaceTSur");
            if (ax_GetTSurGeometryPtr(pzTSur, &c.pzSurface) != 0 || c.pzSurface == nullptr)
                return ax_Fail(acName, 23, "ax_GetTSurGeometryPtr");
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(TOL_DISTANCE, &dTol0) != 0)
                return ax_Fail(acName, 12, "ax_GetTolByIndex");
            // The tolerances are only ever raised. With a model distance of 0.001 and dTol 0.01
            // they become 0.01, 0.005, 0.01 and 0.01; with a dTol at or below the model's distance
            // they stay as they are.
            const bool bRaise = dTol > dTol0;
            if (bRaise) {
                const int aiIndex[4] = {TOL_DISTANCE, TOL_FITTING, TOL_EDIT, TOL_MERGE};
                const double adValue[4] = {dTol, 0.5 * dTol, dTol, dTol};
                for (int k = 0; k < 4; ++k)
                    if (ax_SetModelTolerance(pzModel, aiIndex[k], adValue[k]) != 0)
                        return ax_Fail(acName, 11, "ax_SetModelTolerance");
            }
            // Has to follow the raise, so that the screen and the NURBS library work with the
            // raised values.
            if (ax_GetTol(c.adTol) != 0)
                return ax_Fail(acName, 24, "ax_GetTol");
            if (bRaise && nfSetTol(c.adTol, c.adTol[2]) != 0)
                ax_Warn(acName, 0, "nfSetTol");
            int iUPole = 0, iVPole = 0;
            // Pole flags that cannot be read are taken as "no pole" rather than as a failure.
            if (ac_GetNbfPoleFlags(c.pzSurface, &iUPole, &iVPole) != 0)
                iUPole = iVPole = 0;
            c.aiPole[0] = iUPole;
            c.aiPole[1] = iVPole;
            if (gm_GetSurfParamRange(c.pzSurface, &c.adUvRange[0], &c.adUvRange[1], &c.adUvRange[2],
                                     &c.adUvRange[3]) != 0)
                return ax_Fail(acName, 23, "gm_GetSurfParamRange");
            bool bPass = false;
            if (const int iRc = st_ScreenEdges(acName, c, vB, zEdge.n, zEdge.p, &bPass))
                return iRc;
            // Leaving B is a regular answer, not an error: the result is 0 with *pbDuplicate still
            // 0, and the cost of meshing A is saved.
            if (!bPass)
                return 0;
        }
        // The sampling runs under the caller's tolerances (with the merge
        // tolerance set above).
        if (ax_GetTol(c.adTol) != 0)
            return ax_Fail(acName, 24, "ax_GetTol");
        st_Faces vA;
        if (const int iRc = st_MakeFaces(acName, adTolMesh, nFaceA, apzFaceA, 42, &vA))
            return iRc;
        bool bDuplicate = false;
        // The inner code is replaced by 51, and *pbDuplicate keeps the 0 it was given at the
        // start.
        if (st_CheckFacesDuplicatePrecisely(c, vA, vB, &bDuplicate) != 0)
            return ax_Fail(acName, 51, "st_CheckFacesDuplicatePrecisely");
        *pbDuplicate = bDuplicate ? 1 : 0;
        return 0;
    });
}
