/*
 * Answers whether two points of one shell can be joined within a check length, and turns the
 * shortest such path into new edges. Both UV entries follow the same path: compare the shells,
 * turn each UV point into a triangle and two weights, search, and pass on the result code. The
 * helpers for the shell test, the conversion and the tessellation also serve the other path
 * entries. The conversion reads face meshes, so these must exist before it runs.
 */
#include "vuq_topology/shell_path_extrusion/ax_Check2PointConnectableAlongShell.h"

#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_vector.h"

#include <cmath>

namespace vuq_shell_path {

namespace {

// Used when the caller passes no mesh parameters.
const double ST_DEFAULT_MESH_PARAM[2] = {0.1, 10.0};
const int ST_BODY_FLAG = 1;

// Returns the one shell a face belongs to and raises if it has none or several. The result is the
// same for either value of bSecond; the flag just selects which condition text is logged,
// anShell[0] for the first face and anShell[1] for the second.
AX_ELEMENT* st_OnlyShell(AX_ELEMENT* pzFace, bool bSecond)
{
    const std::vector<AX_ELEMENT*> v = st_Collect(
        "ax_GetFaceRelatedShell", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetFaceRelatedShell(pzFace, pn, ppz); });
    const int anShell[2] = {static_cast<int>(v.size()), static_cast<int>(v.size())};
    if (!bSecond)
        AX_CHECK(anShell[0] == 1);
    else
        AX_CHECK(anShell[1] == 1);
    return v.front();
}

}  // namespace

// Compares the shells by pointer. A face shared by two shells raises here instead of giving false,
// as it would be unclear which shell the path should follow.
bool st_CheckFacesOnSameShell(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2)
{
    return st_OnlyShell(pzFace1, false) == st_OnlyShell(pzFace2, true);
}

// Finds the mesh triangle nearest to a UV point by measuring the distance to each usable triangle
// in the UV plane. The result is the triangle's index and the weights of its corners 1 and 2;
// corner 0 has the rest. With UV corners (0, 0), (1, 0), (0, 1), the point (0.2, 0.3) gives
// adParam (0.2, 0.3) and leaves 0.5 for corner 0. A point off the mesh is moved to the nearest
// boundary: on a unit square (1.2, 0.1) becomes (1, 0.1).
void st_ConvertNbfParam2PolyParam(AX_ELEMENT* pzFace, const double adUv[2], int* piPoly, double adParam[2])
{
    double dTol1 = 0.0;
    if (ax_GetTolByIndex(1, &dTol1) != 0)
        AX_RAISE("ax_GetTolByIndex");
    *piPoly = -1;
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
        AX_RAISE("ax_GetFaceMesh");
    int nPoly = 0;
    if (ax_GetMeshNumPoly(pzMesh, &nPoly) != 0)
        AX_RAISE("ax_GetMeshNumPoly");
    double dBest = 0.0;
    // The closest-point routine works on 3D points, so the UV point and the UV triangles are laid
    // in the plane z = 0.
    const double adP[3] = {adUv[0], adUv[1], 0.0};
    for (int i = 0; i < nPoly; ++i) {
        int32_t aiTri[3];
        if (ax_GetMeshPolygon(pzMesh, i, aiTri) != 0)
            AX_RAISE("ax_GetMeshPolygon");
        double aadXyz[3][3], aadUv[3][3];
        for (int k = 0; k < 3; ++k) {
            aadUv[k][2] = 0.0;
            if (ax_GetMeshPoint(pzMesh, aiTri[k], aadXyz[k], nullptr, aadUv[k]) != 0)
                AX_RAISE("ax_GetMeshPoint");
        }
        double e1[3], e2[3];
        for (int c = 0; c < 3; ++c) {
            e1[c] = aadXyz[1][c] - aadXyz[0][c];
            e2[c] = aadXyz[2][c] - aadXyz[0][c];
        }
        // The cross product's length is twice the triangle's area in space: legs of 0.1 at a right
        // angle give 0.01. Triangles below the tolerance are passed over even if their UV area is
        // large, so the search never starts from a triangle collapsed to a line or a point.
        const double adX[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                               e1[0] * e2[1] - e1[1] * e2[0]};
        if (std::sqrt(adX[0] * adX[0] + adX[1] * adX[1] + adX[2] * adX[2]) < dTol1)
            continue;
        double adClosest[3], adBary[3];
        if (hxCalcClosestPointOnTriangle(adP, aadUv[0], aadUv[1], aadUv[2], adClosest, adBary) != 0)
            AX_RAISE("hxCalcClosestPointOnTriangle");
        const double d = std::hypot(adP[0] - adClosest[0], adP[1] - adClosest[1]);
        // The first usable triangle is taken at any distance, which gives dBest its first real
        // value. After that a triangle must be strictly nearer, so on a tie the lower index stays.
        if (*piPoly < 0 || d < dBest) {
            dBest = d;
            *piPoly = i;
            adParam[0] = adBary[1];
            adParam[1] = adBary[2];
            // Within tolerance the point counts as inside. For a point on an edge shared by two
            // triangles this settles on the one listed first.
            if (d < dTol1)
                break;
        }
    }
    // Reached when no triangle was usable, because the mesh is empty or all its triangles are
    // degenerate. A UV point outside the face does not end up here, as it still has a nearest
    // triangle.
    if (*piPoly < 0)
        AX_RAISE("!\"UV param is out of face boundary\"");
}

// Meshes the whole body and not just the face, because a path may cross any face between the two
// points.
void st_TessellateBodyOfFace(AX_ELEMENT* pzFace, const double adMeshParam[2])
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetVolBody");
    if (ax_CreateMeshForBody2(adMeshParam != nullptr ? adMeshParam : ST_DEFAULT_MESH_PARAM, ST_BODY_FLAG,
                              reinterpret_cast<AX_ELEMENT*>(pzBody)) != 0)
        AX_RAISE("ax_CreateMeshForBody2");
}

}  // namespace vuq_shell_path

using namespace vuq_shell_path;

// The search's code is returned to callers unchanged, so the public constant and the internal one
// must have the same value.
static_assert(AX_GEODESIC_OVER_MAX_LOOP == ST_RC_OVER_MAX_LOOP, "one code for the window limit");

// Works on mesh points directly and hands the search's code straight back. It stops at the first
// connection below dChkLen, so the length reported can be greater than that of the shortest path;
// use it to learn whether the points connect, not how far apart they are.
int ax_Check2PointConnectableAlongShell2(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                                         int iStartPoly, const double adStartParam[2], AX_ELEMENT* pzTargetFace,
                                         int iTargetPoly, const double adTargetParam[2], double dChkLen,
                                         int* pbConnectable, double* pdLength)
{
    return st_CalcGeodesicPathOnShell(-1.0, pzTopology, pzStartFace, iStartPoly, adStartParam, pzTargetFace,
                                      iTargetPoly, adTargetParam, ST_MODE_FIRST_CONNECTION, dChkLen, pbConnectable,
                                      pdLength, nullptr);
}

int ax_Check2PointConnectableAlongShell(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                                        const double adStartUv[2], AX_ELEMENT* pzTargetFace, const double adTargetUv[2],
                                        double dChkLen, int bMeshExist, const double adMeshParam[2], int* pbConnectable,
                                        double* pdLength)
{
    return KXU_GUARD_RC("ax_Check2PointConnectableAlongShell", ST_RC_EXCEPTION, [&] {
        AX_CHECK(adStartUv != 0);
        AX_CHECK(adTargetUv != 0);
        AX_CHECK(pbConnectable != 0);
        if (!st_CheckFacesOnSameShell(pzStartFace, pzTargetFace)) {
            *pbConnectable = 0;
            return 0;
        }
        // A topology from the caller may already hold faces loaded from the present meshes, and
        // new meshes would put it out of step. With a topology given, both faces must therefore be
        // meshed already, whatever bMeshExist says.
        if (bMeshExist == 0 && pzTopology == nullptr)
            st_TessellateBodyOfFace(pzStartFace, adMeshParam);
        int aiPoly[2] = {-1, -1};
        double aadParam[2][2];
        st_ConvertNbfParam2PolyParam(pzStartFace, adStartUv, &aiPoly[0], aadParam[0]);
        st_ConvertNbfParam2PolyParam(pzTargetFace, adTargetUv, &aiPoly[1], aadParam[1]);
        const int iRc =
            ax_Check2PointConnectableAlongShell2(pzTopology, pzStartFace, aiPoly[0], aadParam[0], pzTargetFace,
                                                 aiPoly[1], aadParam[1], dChkLen, pbConnectable, pdLength);
        // The window limit is an answer, not a failure: its code goes on.
        if (iRc != 0 && iRc != ST_RC_OVER_MAX_LOOP)
            AX_RAISE("ax_Check2PointConnectableAlongShell2");
        return iRc;
    });
}

// Runs the search in shortest mode and builds edges from its pass points. It never tessellates, so
// a face without a mesh makes the conversion raise and the call return 99.
int ax_CreateGeodesicCurveOnShell(vuq::KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                                  const double adStartUv[2], AX_ELEMENT* pzTargetFace, const double adTargetUv[2],
                                  double dChkLen, int* pbConnectable, std::vector<AX_ELEMENT*>* pvpzEdge,
                                  std::vector<AX_ELEMENT*>* pvpzFace, std::vector<EdgeIntersectionData>* pvzIntData)
{
    return KXU_GUARD_RC("ax_CreateGeodesicCurveOnShell", ST_RC_EXCEPTION, [&] {
        AX_CHECK(pbConnectable != 0);
        AX_CHECK(adStartUv != 0 && adTargetUv != 0);
        AX_CHECK(pvpzEdge != 0 && pvpzFace != 0 && pvzIntData != 0);
        if (!st_CheckFacesOnSameShell(pzStartFace, pzTargetFace)) {
            *pbConnectable = 0;
            return 0;
        }
        int aiPoly[2] = {-1, -1};
        double aadParam[2][2];
        st_ConvertNbfParam2PolyParam(pzStartFace, adStartUv, &aiPoly[0], aadParam[0]);
        st_ConvertNbfParam2PolyParam(pzTargetFace, adTargetUv, &aiPoly[1], aadParam[1]);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The same tolerance goes to the search and to the edge building below, so both judge by
        // one measure which points lie together.
        double dSnapTol = 0.0;
        if (ax_GetTolByIndex(5, &dSnapTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        std::vector<PassPoint> vzPassPnt;
        const int iRc = st_CalcGeodesicPathOnShell(dSnapTol, pzTopology, pzStartFace, aiPoly[0], aadParam[0],
                                                   pzTargetFace, aiPoly[1], aadParam[1], ST_MODE_SHORTEST, dChkLen,
                                                   pbConnectable, nullptr, &vzPassPnt);
        if (iRc != 0 && iRc != ST_RC_OVER_MAX_LOOP)
            AX_RAISE("st_CalcGeodesicPathOnShell");
        // The three vectors are touched only here, after a connection was found. A search stopped
        // at its window limit may also have found one, so edges can exist although the code
        // returned is not 0; *pbConnectable is what tells.
        if (*pbConnectable)
            st_CreateEdgesFromPassPoints(adTol, dSnapTol, vzPassPnt, pvpzEdge, pvpzFace, pvzIntData);
        return iRc;
    });
}
