/*
 * Splits a volume whose closed shells form several separate solids into one volume per solid. Rays
 * from the side of one shell's box through sample points of another are crossed with both, and the
 * order of the crossings tells whether one shell lies in the other. These answers become links,
 * which are reduced to direct nesting and then read alternately as solid and void. Each outer
 * shell beyond the first moves, with the voids directly inside it, to a new volume in the same
 * body. The entry points for a body and for all bodies walk down to the routine for one volume.
 */
#include "vuq_topology/wireframe_faces/ax_SeparateOuterShells.h"

#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/factory/ax_GetFaceSampleUvProperty.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/it/itSrfLin.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Each row weighs the four corners of a box face and sums to 1, so the resulting ray origin stays
// on that face. The centre comes first, then the corners, points on three edges and one more inner
// point. On a unit square with corners (0,0), (1,0), (1,1), (0,1) the last row gives (0.7, 0.6).
const double g_aadSeedWeights[12][4] = {
    {0.25, 0.25, 0.25, 0.25}, {1, 0, 0, 0},       {0, 1, 0, 0},       {0, 0, 1, 0},
    {0, 0, 0, 1},             {0.5, 0.5, 0, 0},   {0, 0.5, 0.5, 0},   {0, 0, 0.5, 0.5},
    {0.25, 0.75, 0, 0},       {0, 0.25, 0.75, 0}, {0, 0, 0.25, 0.75}, {0.1, 0.3, 0.4, 0.2},
};

namespace {

constexpr double ST_DEGREE = 0.017453292519943295;
// Second unit-vector tolerance of a box face.
constexpr double ST_TIGHT = 1e-12;
// Start value of an inverted box, minimum 1e20 and maximum -1e20, which the first vertex replaces
// on both sides. A box left that way passes as held by any ordinary box in the comparisons below.
constexpr double ST_EMPTY = 1e20;
// A visitor's failure ends the walk.
constexpr int ST_STOP_ON_ERROR = 1;

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// The box holds its three minima, then its three maxima; each index must be 0 for the minimum or 1
// for the maximum. ix = 1 reads adBox[3], iy = 0 reads adBox[1].
void st_Corner(const double adBox[6], int ix, int iy, int iz, double p[3])
{
    p[0] = adBox[3 * ix];
    p[1] = adBox[1 + 3 * iy];
    p[2] = adBox[2 + 3 * iz];
}

// Widens the box to take in the vertex. A missing vertex or one without readable geometry leaves
// the box as it was and is not reported.
void st_AddVertex(AX_ELEMENT* pzVertex, double adBox[6])
{
    double p[3];
    if (pzVertex == nullptr || ax_GetVertexGeometry(pzVertex, p) != 0)
        return;
    for (int k = 0; k < 3; ++k) {
        adBox[k] = std::min(adBox[k], p[k]);
        adBox[3 + k] = std::max(adBox[3 + k], p[k]);
    }
}

// The vertices met by the UV curves of the face's first loop.
int st_CheckVertexMMBForTFace(AX_ELEMENT* pzTFace, int64_t lData)
{
    // The walk hands its visitor one 64-bit integer, so the box travels as an address in it. The
    // array must outlive the walk, and every visited face widens the same box.
    double* adBox = reinterpret_cast<double*>(static_cast<intptr_t>(lData));
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail("st_CheckVertexMMBForTFace", 1, "ax_GetTFaceFace");
    st_ElementArray zLoop;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, zLoop.Count(), zLoop.Out()) != 0)
        return ax_Fail("st_CheckVertexMMBForTFace", 2, "ax_GetAllElement");
    // A face without loops has no vertices to add; that is no failure.
    if (zLoop.Size() == 0)
        return 0;
    st_ElementArray zUvc;
    if (ax_GetAllElement(zLoop[0], AX_LIST_LOOP_UVC, zUvc.Count(), zUvc.Out()) != 0)
        return ax_Fail("st_CheckVertexMMBForUvc", 2, "ax_GetAllElement");
    for (int i = 0; i < zUvc.Size(); ++i) {
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzLast = nullptr;
        if (ax_GetUvcInfoInLoop(zUvc[i], nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
            return ax_Fail("st_CheckVertexMMBForUvc", 3, "ax_GetUvcInfoInLoop");
        st_AddVertex(pzFirst, adBox);
        st_AddVertex(pzLast, adBox);
    }
    return 0;
}

} // namespace

// Finds the two opposite box faces of largest area, so that rays from one to the other run across
// the shortest extent. A box of 4 x 3 x 1 has face areas 12, 4 and 3, so the faces at minimum and
// maximum z are taken. On a tie z is preferred.
void st_GetLargestFacesOfMMB(const double adBox[6], double aadFace1[4][3], double aadFace2[4][3])
{
    const double dx = adBox[3] - adBox[0], dy = adBox[4] - adBox[1], dz = adBox[5] - adBox[2];
    // The axis across the two faces, then the face's first and second axes.
    int iNormal = 0, iFirst = 1, iSecond = 2;
    if (dx * dy >= dx * dz && dx * dy >= dy * dz) {
        iNormal = 2;
        iFirst = 0;
        iSecond = 1;
    } else if (dy * dx <= dz * dx && dz * dx >= dz * dy) {
        iNormal = 1;
        iFirst = 0;
        iSecond = 2;
    }
    // Corner k of a face: steps along the first axis for k = 1, 2 and along
    // the second for k = 2, 3.
    const int aiFirst[4] = {0, 1, 1, 0}, aiSecond[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) {
        int ai[3];
        ai[iNormal] = 0;
        ai[iFirst] = aiFirst[k];
        ai[iSecond] = aiSecond[k];
        st_Corner(adBox, ai[0], ai[1], ai[2], aadFace1[k]);
        // Turning over all three indices moves to the other face and also to the diagonally
        // opposite corner. Corner k of the second face therefore does not lie straight across from
        // corner k of the first: (0,0,0) pairs with (1,1,1).
        for (int j = 0; j < 3; ++j)
            ai[j] = 1 - ai[j];
        st_Corner(adBox, ai[0], ai[1], ai[2], aadFace2[k]);
    }
}

// Intersects the endless line with the endless plane through the face's first three corners, so
// the result may lie outside the face or behind the point. For the plane z = 5, the point (0,0,0)
// and the direction (0, 0.6, 0.8), t is 5 / 0.8 = 6.25 and the result (0, 3.75, 5). A line
// parallel to the plane within adTol[1] gives code 3.
int ax_MMBPlaneLineIntersect(const double adTol[3], const double aadFace[4][3], const double adPoint[3],
                             const double adDir[3], double adOut[3])
{
    static const char* const acName = "ax_MMBPlaneLineIntersect";
    const double a[3] = {aadFace[1][0] - aadFace[0][0], aadFace[1][1] - aadFace[0][1], aadFace[1][2] - aadFace[0][2]};
    const double b[3] = {aadFace[2][0] - aadFace[1][0], aadFace[2][1] - aadFace[1][1], aadFace[2][2] - aadFace[1][2]};
    double u[3], v[3], n[3];
    if (hxVecUnt(adTol[1], a, u) != 0)
        return ax_Fail(acName, 1, "hxVecUnt");
    if (hxVecUnt(ST_TIGHT, b, v) != 0)
        return ax_Fail(acName, 2, "hxVecUnt");
    st_Cross(u, v, n);
    const double nd = st_Dot(n, adDir);
    if (std::fabs(nd) <= adTol[1])
        return ax_Fail(acName, 3, "line parallel to the plane");
    const double t = (st_Dot(n, aadFace[0]) - st_Dot(n, adPoint)) / nd;
    for (int k = 0; k < 3; ++k)
        adOut[k] = adPoint[k] + t * adDir[k];
    return 0;
}

// Unites the boxes of the faces' whole surfaces, then widens the result. The loops are not looked
// at, so the box can reach well past the trimmed faces. That suits the shell asked to hold another
// one: a box too large only lets more pairs through to the ray test. A shell without face uses is
// a failure here.
int ax_CalcMMBForShellByControlPoints(AX_ELEMENT* pzShell, double adBox[6])
{
    static const char* const acName = "ax_CalcMMBForShellByControlPoints";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 100, "ax_GetTol");
    st_ElementArray zTFace;
    if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, zTFace.Count(), zTFace.Out()) != 0 || zTFace.Size() == 0)
        return ax_Fail(acName, 100, "ax_GetShellFirstTFace");
    for (int i = 0; i < zTFace.Size(); ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(zTFace[i], &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 110, "ax_GetTFaceFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 120, "ax_GetFaceSurfGeometryPtr");
        double ad[6];
        if (gm_Get3DBoxOfSurfaceCpt(adTol[1], adTol[0], pzSurface, ad) != 0)
            return ax_Fail(acName, 130, "gm_Get3DBoxOfSurfaceCpt");
        for (int k = 0; k < 3; ++k) {
            // The first face sets the box instead of widening it, so whatever the caller's array
            // held does not matter.
            adBox[k] = i == 0 ? ad[k] : std::min(adBox[k], ad[k]);
            adBox[3 + k] = i == 0 ? ad[3 + k] : std::max(adBox[3 + k], ad[3 + k]);
        }
    }
    const double dDiag = std::sqrt((adBox[3] - adBox[0]) * (adBox[3] - adBox[0]) +
                                   (adBox[4] - adBox[1]) * (adBox[4] - adBox[1]) +
                                   (adBox[5] - adBox[2]) * (adBox[5] - adBox[2]));
    // The margin is one hundredth of the diagonal but at least adTol[0]: a box of 3 x 4 x 12 has
    // the diagonal 13 and grows by 0.13 on each side. It gives even a flat shell a box with some
    // depth, so ray origins on the box lie off the shell.
    const double dMargin = std::max(adTol[0], 0.01 * dDiag);
    for (int k = 0; k < 3; ++k) {
        adBox[k] -= dMargin;
        adBox[3 + k] += dMargin;
    }
    return 0;
}

// Boxes only the vertices met by the faces' first loops. A curved face can bulge out of this box,
// so it may be too small; the ray test makes up for that by checking its sample points against the
// other shell's box.
int ax_CalcMMBForShellByVertex(AX_ELEMENT* pzShell, double adBox[6])
{
    static const char* const acName = "ax_CalcMMBForShellByVertex";
    if (adBox == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    for (int k = 0; k < 3; ++k) {
        adBox[k] = ST_EMPTY;
        adBox[3 + k] = -ST_EMPTY;
    }
    if (ax_DoForAllWithData(pzShell, AX_LIST_SHELL_TFACE, st_CheckVertexMMBForTFace, ST_STOP_ON_ERROR,
                            static_cast<int64_t>(reinterpret_cast<intptr_t>(adBox))) != 0)
        return ax_Fail(acName, 10, "ax_DoForAllWithData");
    return 0;
}

// Aims a ray from the origin at a sample point of the face and ends it on the plane of the far box
// face. Returns 0 with a ray the caller must free, -1 when the ray would graze the face, and a
// positive code on failure. In the last two cases *ppzRay is null unless the line creation itself
// failed, and adPoint is not set.
int ax_GetRay4FaceInsideMMB(const double adTol[3], double dAngle, const double adOrigin[3],
                            const double aadFar[4][3], AX_ELEMENT* pzTFace, int bStoredSample, double adPoint[3],
                            double adUv[2], NW_LINE** ppzRay)
{
    static const char* const acName = "ax_GetRay4FaceInsideMMB";
    *ppzRay = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 5, "ax_GetTFaceFace");

    double adSampleUv[2] = {0, 0};
    double adSample[3];
    // With bStoredSample the point kept on the face is used. When it cannot be read, a new one is
    // generated and stored for the next call; failing to store it is only a warning, since the
    // sample itself is good. A negative answer from the read is cleared without a warning.
    if (bStoredSample) {
        const int iRc = ax_GetFaceSampleUvProperty(pzFace, adSampleUv);
        if (iRc != 0) {
            if (iRc > 0)
                ax_Warn(acName, 0, "ax_GetFaceSampleUvProperty");
            else
                erClear();
            if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adSample, adSampleUv) != 0)
                return ax_Fail(acName, 9, "ax_GenerateSamplingPointsOnFace");
            if (ax_SetFaceSampleUvProperty(pzFace, adSampleUv) != 0)
                ax_Warn(acName, 0, "ax_SetFaceSampleUvProperty");
        }
    } else if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adSample, adSampleUv) != 0) {
        return ax_Fail(acName, 10, "ax_GenerateSamplingPointsOnFace");
    }

    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    double adP[3], adN[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adSampleUv, adP, nullptr, nullptr, adN) != 0)
        return ax_Fail(acName, 12, "gm_GetVectorsOnSrf");
    const double adPO[3] = {adP[0] - adOrigin[0], adP[1] - adOrigin[1], adP[2] - adOrigin[2]};
    double adD[3], adUnitN[3];
    if (hxVecUnt(adTol[1], adPO, adD) != 0)
        return ax_Fail(acName, 13, "hxVecUnt");
    if (hxVecUnt(adTol[1], adN, adUnitN) != 0)
        return ax_Fail(acName, 14, "hxVecUnt");
    // The product of the two unit vectors is the sine of the angle between the ray and the tangent
    // plane. For 5 degrees the bound is cos 85 = 0.087; a flatter ray would make the crossing with
    // this face ill-defined.
    if (std::fabs(st_Dot(adUnitN, adD)) < std::cos((90.0 - dAngle) * ST_DEGREE))
        return -1;
    double adQ[3];
    if (ax_MMBPlaneLineIntersect(adTol, aadFar, adOrigin, adD, adQ) != 0)
        return ax_Fail(acName, 20, "ax_MMBPlaneLineIntersect");
    // The line starts at the origin and its range is the distance to the far plane, so it spans
    // the whole box between the two faces and not just the way to the sample.
    const double adQO[3] = {adQ[0] - adOrigin[0], adQ[1] - adOrigin[1], adQ[2] - adOrigin[2]};
    const double dLength = std::sqrt(st_Dot(adQO, adQO));
    if (ac_CreateLine(adOrigin, adQO, 0.0, dLength, ppzRay) != 0 || *ppzRay == nullptr)
        return ax_Fail(acName, 21, "ac_CreateLine");
    for (int k = 0; k < 3; ++k)
        adPoint[k] = adP[k];
    if (adUv != nullptr) {
        adUv[0] = adSampleUv[0];
        adUv[1] = adSampleUv[1];
    }
    return 0;
}

// ---- Inclusion of one shell in another ----

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Rays closer than this to a face's tangent plane are not taken.
constexpr double ST_RAY_ANGLE = 5.0;
constexpr int ST_CLOSED = 1, ST_OPEN = 0;
// Answers of the point-in-face test that matter here; any other value is taken as outside the
// face.
constexpr int ST_UV_INSIDE = -1, ST_UV_ON = 0;
// nfSetMMB's answer for a surface that has its patch boxes.
constexpr int ST_BOXES_THERE = 6;
// Inclusion answers.
constexpr int ST_INSIDE = 1, ST_NOT_INSIDE = 0, ST_UNDECIDED = -1;
// Names of new volumes stay below this length.
constexpr size_t ST_NAME_LIMIT = 80;

// Frees a ray through the geometry library. nwFreGeo wants the address of a void pointer, hence
// the local copy.
struct st_RayFree {
    void operator()(NW_LINE* p) const
    {
        void* pv = p;
        nwFreGeo(&pv);
    }
};
struct st_Free {
    void operator()(void* p) const { std::free(p); }
};

// The stored state, and the topology's answer when it is unknown.
int st_IsClosed(AX_ELEMENT* pzShell, bool* pbClosed)
{
    int iState = -1;
    if (ax_GetShellOpenClose(pzShell, &iState) != 0)
        return 1;
    // The topology is asked only when the stored state is neither open nor closed. Whatever the
    // source, an answer other than 1 counts as not closed.
    if (iState != ST_CLOSED && iState != ST_OPEN && ax_IsClosedShell(pzShell, &iState) != 0)
        return 1;
    *pbClosed = iState == ST_CLOSED;
    return 0;
}

// The crossings of the ray with every face use of the list: *pbUsable false
// when the ray is to be dropped (a failed intersection, recorded, or a
// crossing on a face boundary). 0 or the code of a failed face.
int st_CollectHits(const char* acName, const double adTol[3], double dTol, const NW_LINE* pzRay,
                   const st_ElementArray& zTFace, std::vector<double>* pvHit, bool* pbUsable)
{
    *pbUsable = true;
    // Crossings are appended in face order, not along the ray; sorting is left to the comparison.
    // When the ray is dropped the list is incomplete and must not be used.
    for (int i = 0; i < zTFace.Size(); ++i) {
        int bOn = 0;
        const int iRc = st_AddIntersection4Face(adTol, dTol, pzRay, zTFace[i], pvHit, &bOn);
        // A negative code condemns only this ray, and the caller can try another one. A positive
        // code is passed on and ends the whole inclusion test.
        if (iRc < 0) {
            ax_Warn(acName, iRc, "st_AddIntersection4Face");
            *pbUsable = false;
            return 0;
        }
        if (iRc > 0)
            return iRc;
        // A crossing on an edge belongs to neighbouring faces as well and could be counted twice
        // or not at all. As the decision rests on odd and even counts, the whole ray is given up.
        if (bOn) {
            *pbUsable = false;
            return 0;
        }
    }
    return 0;
}

} // namespace

// Crosses the ray with the face's untrimmed surface and keeps the ray parameters of the points
// that lie inside the trimmed face. Returns 0 when the face was handled, even without a crossing,
// -1 when the surface could not be intersected, and a positive code for bad arguments or
// unreadable topology. pvHit is only appended to, so one list can gather the crossings of a whole
// shell.
int st_AddIntersection4Face(const double adTol[3], double dTol, const NW_LINE* pzRay, AX_ELEMENT* pzTFace,
                            std::vector<double>* pvHit, int* pbOnBoundary)
{
    static const char* const acName = "st_AddIntersection4Face";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbOnBoundary == nullptr || pvHit == nullptr || pzRay == nullptr || adTol == nullptr)
            return ax_Fail(acName, 200, "NULL pointer");
        *pbOnBoundary = 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 210, "ax_GetTFaceFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 215, "ax_GetFaceSurfGeometryPtr");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        // The patch boxes are made once per surface.
        const int iBoxes = nfSetMMB(&zTol, pzSurface);
        if (iBoxes != 0 && iBoxes != ST_BOXES_THERE)
            return -1;
        // Old entries are cleared so that the error stack starts empty for the intersection.
        erClear();
        int32_t nPoint = 0;
        IT_SURF_LINE_POINT* pzPoint = nullptr;
        const int iRc = itSrfLin(&zTol, pzSurface, pzRay, &nPoint, &pzPoint);
        // Takes over the points before the return code is looked at, so they are freed on the
        // failure path too.
        std::unique_ptr<IT_SURF_LINE_POINT, st_Free> zPoint(pzPoint);
        if (iRc != 0)
            return -1;
        for (int32_t i = 0; i < nPoint && pzPoint != nullptr; ++i) {
            int iWhere = 1;
            // A point that cannot be classified is left out with a warning, and the remaining
            // points are still used.
            if (ax_CheckUvPntIsInFace(adTol, dTol, pzPoint[i].u, pzPoint[i].v, pzFace, &iWhere) != 0) {
                ax_Warn(acName, 220, "ax_CheckUvPntIsInFace");
                continue;
            }
            if (iWhere == ST_UV_INSIDE) {
                pvHit->push_back(pzPoint[i].t);
            } else if (iWhere == ST_UV_ON) {
                *pbOnBoundary = 1;
                break;
            }
        }
        return 0;
    });
}

// Decides from the crossings along one ray whether shell A lies inside shell B. At each crossing
// of A the number of B crossings already passed must be odd, for only then is the ray inside B.
// With A at 3 and 5 and B at 1 and 9 one B crossing precedes both, so A is inside; with A at 3 and
// 10 two precede the second, so it is not. Without bRelaxed, A must also cross an even number of
// times in each stretch within B.
int st_CheckShellIncludeByIntersecions(const double adTol[3], int bHitDistance, int bRelaxed,
                                       std::vector<double>* pvHitA, std::vector<double>* pvHitB, int* pbInclude,
                                       int* pbInterfere)
{
    static const char* const acName = "st_CheckShellIncludeByIntersecions";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        KXU_ASSERT(pbInclude && pbInterfere);
        KXU_ASSERT(adTol && pvHitA && pvHitB);
        *pbInclude = 0;
        *pbInterfere = 0;
        const double c = adTol[0];
        std::vector<double>& vA = *pvHitA;
        std::vector<double>& vB = *pvHitB;
        // The search and the stretches below need ascending order. The caller's lists are sorted
        // in place.
        std::sort(vA.begin(), vA.end());
        std::sort(vB.begin(), vB.end());
        // Nothing crossed says nothing about inside.
        if (vA.empty() || vB.empty())
            return 0;
        // On request, crossings of A and B closer than the model tolerance are reported as
        // interference. The inclusion answer then stays 0 and means nothing; the caller goes on to
        // another ray.
        if (bHitDistance) {
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(acName, AX_RC_INTERNAL, "ax_GetTolByIndex");
            for (double a : vA)
                for (double b : vB)
                    if (std::fabs(a - b) < dTol0) {
                        *pbInterfere = 1;
                        return 0;
                    }
        }
        // p: B crossings passed; r: A crossings since p last grew.
        size_t p = 0, r = 0;
        for (size_t i = 0; i < vA.size(); ++i) {
            const double a = vA[i];
            // Only B crossings more than c before a count as passed. With c = 0.01, B at 1 and A
            // at 1.005 nothing has been passed, the count is even, and A touching B on the way in
            // is answered as not inside.
            const size_t n = static_cast<size_t>(std::lower_bound(vB.begin(), vB.end(), a - c) - vB.begin());
            if (n % 2 == 0)
                return 0;
            if (n > p) {
                // B crossings were passed since the last A crossing, so a stretch has ended. A
                // closed A that was entered there must also have been left there. With A at 2 and
                // 7 and B at 1, 3, 6 and 8, the stretch from 1 to 3 holds one A crossing: the
                // strict test says no, the relaxed one goes on and finds A inside.
                if (!bRelaxed && r % 2 != 0)
                    return 0;
                // The last stretch's A crossing too close to the B crossing
                // that ended it.
                if (i > 0 && vA[i - 1] > vB[p] - c)
                    return 0;
                p = n;
                r = 0;
            }
            ++r;
        }
        // The last stretch is not ended by a later A crossing, so its even count is checked here,
        // and then its distance to B's last crossing.
        if (!bRelaxed && r % 2 != 0)
            return 0;
        *pbInclude = vA.back() > vB.back() - c ? 0 : 1;
        return 0;
    });
}

// Tells whether shell A lies in shell B: 1 inside, 0 not inside, -1 when a shell that must be
// closed is not. The boxes are compared first, then rays are tried until one gives a clear answer,
// and an inside answer is finally checked for interference. Null boxes are computed here. If no
// ray decides, the answer is 0 and *pbUndecided, when given, is 1.
int st_CheckShellIncludeWithMMB(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, const double* adBoxA,
                                const double* adBoxB, int bRelaxed, int bHitDistance, int bModelTol, int* piInclude,
                                int* pbUndecided)
{
    static const char* const acName = "st_CheckShellIncludeWithMMB";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (piInclude == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        *piInclude = ST_UNDECIDED;
        if (pbUndecided != nullptr)
            *pbUndecided = 0;
        bool bClosed = false;
        // Counting crossings tells inside from outside only for a closed B, so B is checked in any
        // case. The relaxed test does not count on an even number of A crossings and so skips the
        // check of A.
        if (!bRelaxed) {
            if (st_IsClosed(pzShellA, &bClosed) != 0)
                return ax_Fail(acName, 10, "ax_GetShellOpenClose");
            if (!bClosed)
                return 0;
        }
        if (st_IsClosed(pzShellB, &bClosed) != 0)
            return ax_Fail(acName, 10, "ax_GetShellOpenClose");
        if (!bClosed)
            return 0;

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 100, "ax_GetTol");
        // A gets the tight box of its vertices and B the generous one of its surfaces, so a pair
        // is turned away here only if A's box sticks out of B's widened one.
        double adA[6], adB[6];
        if (adBoxA != nullptr)
            std::copy(adBoxA, adBoxA + 6, adA);
        else if (ax_CalcMMBForShellByVertex(pzShellA, adA) != 0)
            return ax_Fail(acName, 100, "ax_CalcMMBForShellByVertex");
        if (adBoxB != nullptr)
            std::copy(adBoxB, adBoxB + 6, adB);
        else if (ax_CalcMMBForShellByControlPoints(pzShellB, adB) != 0)
            return ax_Fail(acName, 110, "ax_CalcMMBForShellByControlPoints");
        for (int k = 0; k < 3; ++k)
            if (adB[k] > adA[k] || adA[3 + k] > adB[3 + k]) {
                *piInclude = ST_NOT_INSIDE;
                return 0;
            }

        // Rays start on a side of B's box, so the count of B crossings begins outside B, and they
        // end at the plane of the opposite side.
        double aadOrigin[4][3], aadFar[4][3];
        st_GetLargestFacesOfMMB(adB, aadOrigin, aadFar);
        st_ElementArray zTFaceA, zTFaceB;
        if (ax_GetAllElement(pzShellA, AX_LIST_SHELL_TFACE, zTFaceA.Count(), zTFaceA.Out()) != 0 ||
            zTFaceA.Size() == 0)
            return ax_Fail(acName, 110, "ax_GetShellFirstTFace");
        if (ax_GetAllElement(pzShellB, AX_LIST_SHELL_TFACE, zTFaceB.Count(), zTFaceB.Out()) != 0 ||
            zTFaceB.Size() == 0)
            return ax_Fail(acName, 120, "ax_GetShellFirstTFace");
        // Tolerances for deciding whether a crossing lies in a face, kept apart for the two shells
        // unless the model tolerance is asked for.
        double dTolA = adTol[0], dTolB = adTol[2];
        if (bModelTol) {
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(acName, 11, "ax_GetTolByIndex");
            dTolA = dTolB = dTol0;
        }

        bool bDecided = false;
        // Tries each origin with each face of A until one ray decides. Twelve origins and a shell
        // A of six faces make at most 72 rays.
        for (const double* aw : g_aadSeedWeights) {
            double adOrigin[3];
            for (int k = 0; k < 3; ++k)
                adOrigin[k] = aw[0] * aadOrigin[0][k] + aw[1] * aadOrigin[1][k] + aw[2] * aadOrigin[2][k] +
                              aw[3] * aadOrigin[3][k];
            for (int f = 0; f < zTFaceA.Size() && !bDecided; ++f) {
                double adPoint[3];
                NW_LINE* pzRay = nullptr;
                const int iRay = ax_GetRay4FaceInsideMMB(adTol, ST_RAY_ANGLE, adOrigin, aadFar, zTFaceA[f], 0,
                                                         adPoint, nullptr, &pzRay);
                std::unique_ptr<NW_LINE, st_RayFree> zRay(pzRay);
                // A grazing ray and a failed one are treated alike: the error stack is cleared and
                // the next face is tried.
                if (iRay != 0) {
                    erClear();
                    continue;
                }
                // A sample outside B's box: A is not inside B.
                const double h = 0.5 * adTol[0];
                const double adSample[6] = {adPoint[0] - h, adPoint[1] - h, adPoint[2] - h,
                                            adPoint[0] + h, adPoint[1] + h, adPoint[2] + h};
                // The sample is tested as a small cube with the side adTol[0]. It lies on A
                // itself, so if it is outside B's box one point of A is proven outside, which the
                // vertex box may have missed on a curved face.
                if (!hxBxnInt(adTol[1], 3, adSample, adB)) {
                    *piInclude = ST_NOT_INSIDE;
                    return 0;
                }
                std::vector<double> vA, vB;
                bool bUsable = true;
                if (st_CollectHits(acName, adTol, dTolA, pzRay, zTFaceA, &vA, &bUsable) != 0)
                    return ax_Fail(acName, 210, "st_AddIntersection4Face");
                // The ray was aimed at a point of A, so having no crossing with A means one was
                // missed. In the strict test A is closed and an odd count tells the same.
                if (!bUsable || vA.empty() || (!bRelaxed && vA.size() % 2 != 0))
                    continue;
                if (st_CollectHits(acName, adTol, dTolB, pzRay, zTFaceB, &vB, &bUsable) != 0)
                    return ax_Fail(acName, 240, "st_AddIntersection4Face");
                // B is closed and the ray starts outside it, so an odd number of crossings shows
                // that one was lost; the ray is useless.
                if (!bUsable || vB.size() % 2 != 0)
                    continue;
                // The ray passes through A and never meets B, so the part of A it crosses lies
                // outside B.
                if (vB.empty()) {
                    *piInclude = ST_NOT_INSIDE;
                    return 0;
                }
                int bInclude = 0, bInterfere = 0;
                if (st_CheckShellIncludeByIntersecions(adTol, bHitDistance, bRelaxed, &vA, &vB, &bInclude,
                                                       &bInterfere) != 0)
                    return ax_Fail(acName, 270, "st_CheckShellIncludeByIntersecions");
                if (bInterfere)
                    continue;
                *piInclude = bInclude ? ST_INSIDE : ST_NOT_INSIDE;
                bDecided = true;
            }
            if (bDecided)
                break;
        }
        // Every ray was dropped. The answer falls back to not inside; a caller that passes no
        // pbUndecided cannot tell this from a decided one.
        if (!bDecided) {
            *piInclude = ST_NOT_INSIDE;
            if (pbUndecided != nullptr)
                *pbUndecided = 1;
            return 0;
        }

        // Shells that touch or cross are not nested.
        if (*piInclude == ST_INSIDE && ax_GetFlagToSkipShellInterfereInSeparatingOuterShell(ax_GetModel()) == 0) {
            double dTol0 = 0.0;
            if (ax_GetTolByIndex(0, &dTol0) != 0)
                return ax_Fail(acName, 11, "ax_GetTolByIndex");
            int bInterfere = 0;
            // An abort by the user ends the test with code 33. Any other failure of the
            // interference check is recorded and counted as no interference, so the answer from
            // the rays stands.
            if (const int iRc =
                    ax_CheckShellsInterfere3(dTol0, nullptr, pzShellA, pzShellB, 1, 0, &bInterfere, nullptr, nullptr)) {
                if (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED)
                    return ax_Fail(acName, 33, "ax_CheckShellsInterfere3");
                ax_Warn(acName, iRc, "ax_CheckShellsInterfere3");
                bInterfere = 0;
            }
            if (bInterfere)
                *piInclude = ST_NOT_INSIDE;
        }
        return 0;
    });
}

// The strict form: both shells must be closed, the boxes are computed here, and close crossings
// are not looked for. A null pbUndecided means an undecided pair reads as not inside.
int st_CheckShellInclude(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, int* piInclude)
{
    return st_CheckShellIncludeWithMMB(pzShellA, pzShellB, nullptr, nullptr, 0, 0, 0, piInclude, nullptr);
}

// ---- Outer shells of a volume ----

namespace {

// A shell without face uses goes; a failed deletion is only recorded.
int st_CleanEmptyShell(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_CleanEmptyShell";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        int n = 0;
        if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &n, nullptr) != 0)
            return ax_Fail(acName, AX_RC_INTERNAL, "ax_GetAllElement");
        if (n == 0 && ax_delshl(pzShell) != 0)
            ax_Warn(acName, 0, "ax_delshl");
        return 0;
    });
}

int st_CleanEmptyShellInVolume(AX_ELEMENT* pzVolume)
{
    return ax_DoForAllByTable(pzVolume, AX_LIST_VOLUME_SHELL, st_CleanEmptyShell, ST_STOP_ON_ERROR);
}

// Which of m closed shells lies in which: links a -> b (a lies in b), kept
// per shell both ways in ascending order, so that a volume of many shells
// needs memory and time in the links there are, not in m squared.
class st_Inclusion {
public:
    // Makes room for m shells, numbered 0 to m - 1, with no links yet. Indices are not checked
    // anywhere in the class.
    explicit st_Inclusion(int m) : m_n(m), m_vsIn(static_cast<size_t>(m)), m_vsHolds(static_cast<size_t>(m)) {}
    bool At(int a, int b) const { return m_vsIn[static_cast<size_t>(a)].count(b) != 0; }
    int Containers(int a) const { return static_cast<int>(m_vsIn[static_cast<size_t>(a)].size()); }
    // The shells lying in b, ascending.
    const std::set<int>& Inside(int b) const { return m_vsHolds[static_cast<size_t>(b)]; }
    // Both directions are written together, here and in Unlink. The counts read one side and the
    // walks the other, so they must agree.
    void Link(int a, int b)
    {
        m_vsIn[static_cast<size_t>(a)].insert(b);
        m_vsHolds[static_cast<size_t>(b)].insert(a);
    }
    void Unlink(int a, int b)
    {
        m_vsIn[static_cast<size_t>(a)].erase(b);
        m_vsHolds[static_cast<size_t>(b)].erase(a);
    }

    // From s down: shells inside s that also lie in another shell lose
    // their link to s. The depth reaching m means a cycle: false. The
    // shells inside s are taken in ascending order, each while it still
    // lies in s.
    bool KeepInnermost(int s, int iDepth)
    {
        // A chain without a cycle visits at most m different shells, at depths 0 to m - 1, so
        // depth m can be reached only by coming back to a shell.
        if (iDepth >= m_n)
            return false;
        // For shell 2 in 1 in 0 the links are 2 -> 1, 2 -> 0 and 1 -> 0. At s = 0, shell 2 has two
        // containers and loses its link to 0, while shell 1 keeps its only one. The recursion into
        // 1 then finds 2 with a single container, which leaves 2 -> 1 -> 0.
        for (int k : Snapshot(s))
            if (k != s && At(k, s) && Containers(k) > 1)
                Unlink(k, s);
        // The set is read afresh because the loop above may have removed links; only shells still
        // lying directly in s are followed.
        for (int k : Snapshot(s))
            if (k != s && At(k, s) && !KeepInnermost(k, iDepth + 1))
                return false;
        return true;
    }
    // s at level 0 (a solid) or 1 (a void): the shells inside a void are
    // solids again and leave it.
    bool ApplyLevels(int s, int iLevel, int iDepth)
    {
        // The same bound as in KeepInnermost, against a cycle that would never end.
        if (iDepth >= m_n)
            return false;
        for (int k : Snapshot(s)) {
            if (k == s || !At(k, s))
                continue;
            // With 2 -> 1 -> 0 and shell 0 at level 0, shell 1 stays linked as its void and is
            // visited at level 1. There shell 2 loses its link, is visited at level 0 again and
            // ends up as an outer shell of its own.
            if (iLevel == 1)
                Unlink(k, s);
            if (!ApplyLevels(k, iLevel == 1 ? 0 : 1, iDepth + 1))
                return false;
        }
        return true;
    }

private:
    // A copy is needed because Unlink erases from the very set being walked, which would
    // invalidate its iterators.
    std::vector<int> Snapshot(int s) const { return std::vector<int>(Inside(s).begin(), Inside(s).end()); }

    // The number of shells, which also serves as the depth bound of both recursions.
    int m_n;
    std::vector<std::set<int>> m_vsIn;
    std::vector<std::set<int>> m_vsHolds;
};

// The shells b whose box (adOuter, 6 a shell) can hold the box of shell a
// (adInner): b's minimum at most a's and b's maximum at least a's on every
// axis, the box test the inclusion test starts with. A hierarchy of the
// outer boxes, split at the median of the widest spread of their centres,
// answers each shell in about log m steps where boxes do not nest. Boxes
// with a coordinate that is not a number hold and are held by every box.
class st_BoxHolders {
public:
    // Sorts the boxes into the tree or, when a coordinate is not a number, into a separate list:
    // such values have no order and would upset the median split. adOuter is not copied and must
    // outlive this object.
    st_BoxHolders(int m, const double* adOuter) : m_adOuter(adOuter)
    {
        std::vector<int> vi;
        for (int b = 0; b < m; ++b)
            (Comparable(adOuter + 6 * b) ? vi : m_viWild).push_back(b);
        if (!vi.empty())
            Build(vi, 0, vi.size());
    }
    // The holders of the box, ascending, without shell a itself.
    std::vector<int> Holders(int a, const double adInner[6]) const
    {
        std::vector<int> v = m_viWild;
        // A box that cannot be compared gets every shell as holder: those of all leaves and those
        // outside the tree. Inner nodes contribute nothing, as their lists are empty.
        if (!Comparable(adInner)) {
            v.clear();
            for (const Node& z : m_vzNode)
                v.insert(v.end(), z.vi.begin(), z.vi.end());
            v.insert(v.end(), m_viWild.begin(), m_viWild.end());
        } else if (!m_vzNode.empty()) {
            Collect(0, adInner, &v);
        }
        v.erase(std::remove(v.begin(), v.end(), a), v.end());
        std::sort(v.begin(), v.end());
        return v;
    }

private:
    // An inner node has two children and an empty list; a leaf has shells and keeps -1 for both
    // children. adBox encloses the boxes of all shells below the node.
    struct Node {
        double adBox[6];
        int iLeft = -1, iRight = -1;
        std::vector<int> vi;  // the shells of a leaf
    };
    static constexpr size_t LEAF = 8;

    static bool Comparable(const double* ad)
    {
        return std::all_of(ad, ad + 6, [](double d) { return !std::isnan(d); });
    }
    // Equal coordinates count as held. The comparisons are those of st_CheckShellIncludeWithMMB,
    // so the tree leaves out no pair which that test would have examined further; the two must be
    // changed together.
    static bool Holds(const double* adOuter, const double* adInner)
    {
        for (int k = 0; k < 3; ++k)
            if (adOuter[k] > adInner[k] || adInner[3 + k] > adOuter[3 + k])
                return false;
        return true;
    }
    // Builds the subtree for the shells vi[i0] to vi[i1 - 1], reorders that range and returns the
    // node's index. The range must not be empty. The node is added before its children, so the
    // root has index 0, where Holders starts.
    int Build(std::vector<int>& vi, size_t i0, size_t i1)
    {
        const int iNode = static_cast<int>(m_vzNode.size());
        m_vzNode.emplace_back();
        double adBox[6] = {HUGE_VAL, HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        double adLow[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, adHigh[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (size_t i = i0; i < i1; ++i) {
            const double* ad = m_adOuter + 6 * vi[i];
            for (int k = 0; k < 3; ++k) {
                adBox[k] = std::min(adBox[k], ad[k]);
                adBox[3 + k] = std::max(adBox[3 + k], ad[3 + k]);
                const double c = 0.5 * (ad[k] + ad[3 + k]);
                adLow[k] = std::min(adLow[k], c);
                adHigh[k] = std::max(adHigh[k], c);
            }
        }
        // The node is reached by its index and never by a kept reference: the recursive calls add
        // nodes, and the vector may move its elements.
        std::copy(adBox, adBox + 6, m_vzNode[static_cast<size_t>(iNode)].adBox);
        if (i1 - i0 <= LEAF) {
            m_vzNode[static_cast<size_t>(iNode)].vi.assign(vi.begin() + static_cast<std::ptrdiff_t>(i0),
                                                          vi.begin() + static_cast<std::ptrdiff_t>(i1));
            return iNode;
        }
        int iAxis = 0;
        for (int k = 1; k < 3; ++k)
            if (adHigh[k] - adLow[k] > adHigh[iAxis] - adLow[iAxis])
                iAxis = k;
        // Splitting by position, not by value, gives two halves that are never empty, so the
        // recursion ends even if all centres coincide. 20 shells become 10 and 10, then four
        // leaves of 5.
        const size_t iMid = (i0 + i1) / 2;
        std::nth_element(vi.begin() + static_cast<std::ptrdiff_t>(i0), vi.begin() + static_cast<std::ptrdiff_t>(iMid),
                         vi.begin() + static_cast<std::ptrdiff_t>(i1), [&](int a, int b) {
                             const double* pa = m_adOuter + 6 * a;
                             const double* pb = m_adOuter + 6 * b;
                             // The sum of both limits is twice the centre and orders the boxes
                             // just as well.
                             return pa[iAxis] + pa[3 + iAxis] < pb[iAxis] + pb[3 + iAxis];
                         });
        const int iLeft = Build(vi, i0, iMid);
        const int iRight = Build(vi, iMid, i1);
        m_vzNode[static_cast<size_t>(iNode)].iLeft = iLeft;
        m_vzNode[static_cast<size_t>(iNode)].iRight = iRight;
        return iNode;
    }
    void Collect(int iNode, const double adInner[6], std::vector<int>* pv) const
    {
        const Node& z = m_vzNode[static_cast<size_t>(iNode)];
        // The node's box encloses all boxes below it; if it cannot hold the given one, none of
        // them can, and the whole subtree is skipped.
        if (!Holds(z.adBox, adInner))
            return;
        for (int b : z.vi)
            if (Holds(m_adOuter + 6 * b, adInner))
                pv->push_back(b);
        if (z.iLeft >= 0)
            Collect(z.iLeft, adInner, pv);
        if (z.iRight >= 0)
            Collect(z.iRight, adInner, pv);
    }

    const double* m_adOuter;
    std::vector<Node> m_vzNode;
    std::vector<int> m_viWild;
};

// The new volume's name: "<name>_<j>" while shorter than the limit.
std::string st_NewVolumeName(const char* acName, int32_t j)
{
    // The limit counts the suffix but not the closing zero. A name of 76 characters takes "_12"
    // and becomes 79 long; one of 77 would reach 80 and is returned without a suffix.
    char acSuffix[32];
    std::snprintf(acSuffix, sizeof acSuffix, "_%" PRId32, j);
    std::string str(acName);
    if (str.size() + std::strlen(acSuffix) < ST_NAME_LIMIT)
        str += acSuffix;
    return str;
}

// Does the work for one volume: gathers its closed shells, links those that lie in each other,
// turns the links into solids with their voids, and moves every solid but the first to a new
// volume. On success *pnVolume is the number of resulting volumes, and the result array starts
// with the given volume. The caller must have made pzBody the current body.
int st_SeparateOuterShells(AX_ELEMENT* pzVolume, AX_ELEMENT* pzBody, int* pnVolume, st_ElementArray* pzResult)
{
    static const char* const acName = "ax_SeparateOuterShellsInVolume2";
    if (st_CleanEmptyShellInVolume(pzVolume) != 0)
        return ax_Fail(acName, 5, "st_CleanEmptyShellInVolume");
    st_ElementArray zShell;
    if (ax_GetVolAllShell(pzVolume, zShell.Count(), zShell.Out()) != 0)
        return ax_Fail(acName, 10, "ax_GetVolAllShell");
    // Only closed shells take part. Open ones are never moved and stay in the given volume.
    std::vector<AX_ELEMENT*> vpzClosed;
    for (int i = 0; i < zShell.Size(); ++i) {
        int bClosed = 0;
        if (ax_IsClosedShell(zShell[i], &bClosed) != 0)
            return ax_Fail(acName, 12, "ax_IsClosedShell");
        if (bClosed == 1)
            vpzClosed.push_back(zShell[i]);
    }
    const int m = static_cast<int>(vpzClosed.size());
    // The array has room for every closed shell being a solid of its own, the largest possible
    // result. Without a closed shell none is allocated and the count is 0.
    if (m >= 1) {
        if (!pzResult->Allocate(m))
            return ax_Fail(acName, 13, "ax_calloc");
        pzResult->Get()[0] = pzVolume;
    }
    if (m < 2) {
        *pnVolume = m;
        return 0;
    }

    std::vector<double> vdVertexBox(static_cast<size_t>(6 * m)), vdCptBox(static_cast<size_t>(6 * m));
    for (int a = 0; a < m; ++a) {
        if (ax_CalcMMBForShellByVertex(vpzClosed[a], &vdVertexBox[static_cast<size_t>(6 * a)]) != 0)
            return ax_Fail(acName, 17, "ax_CalcMMBForShellByVertex");
        if (ax_CalcMMBForShellByControlPoints(vpzClosed[a], &vdCptBox[static_cast<size_t>(6 * a)]) != 0)
            return ax_Fail(acName, 18, "ax_CalcMMBForShellByControlPoints");
    }
    // Only a shell whose box can hold a's vertex box is asked whether a lies
    // in it: the test answers "not inside" for any other at once.
    st_Inclusion zIn(m);
    const st_BoxHolders zHolders(m, vdCptBox.data());
    for (int a = 0; a < m; ++a)
        for (int b : zHolders.Holders(a, &vdVertexBox[static_cast<size_t>(6 * a)])) {
            int iInclude = ST_NOT_INSIDE;
            // The relaxed test is enough, as only closed shells were gathered. An undecided pair
            // comes back as not inside and gets no link, so in doubt shells end up in separate
            // volumes.
            if (st_CheckShellIncludeWithMMB(vpzClosed[a], vpzClosed[b], &vdVertexBox[static_cast<size_t>(6 * a)],
                                            &vdCptBox[static_cast<size_t>(6 * b)], 1, 0, 0, &iInclude,
                                            nullptr) != 0)
                return ax_Fail(acName, ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED ? 33 : 21,
                               "st_CheckShellIncludeWithMMB");
            if (iInclude == ST_INSIDE)
                zIn.Link(a, b);
        }
    // Two shells each inside the other tell nothing; the counts follow, so
    // that they count as links everywhere.
    for (int a = 0; a < m; ++a) {
        // The held shells are copied first because Unlink changes the set. Looking only at b > a
        // handles each mutual pair once.
        const std::vector<int> viHeld(zIn.Inside(a).begin(), zIn.Inside(a).end());
        for (int b : viHeld)
            if (b > a && zIn.At(a, b) && zIn.At(b, a)) {
                zIn.Unlink(a, b);
                zIn.Unlink(b, a);
            }
    }
    // The shells in no other one are the starting points for the reduction. They are listed before
    // it begins.
    std::vector<int> viOuter;
    for (int a = 0; a < m; ++a)
        if (zIn.Containers(a) == 0)
            viOuter.push_back(a);
    for (int s : viOuter)
        if (!zIn.KeepInnermost(s, 0))
            return ax_Fail(acName, 31, "Invalid share of shells. failed to recreate volume");
    // A shell freed from a void during this loop can be taken up again later in it. It starts at
    // level 0, the level it was freed with, so the second pass finds nothing left to unlink.
    for (int a = 0; a < m; ++a)
        if (zIn.Containers(a) == 0 && !zIn.ApplyLevels(a, 0, 0))
            return ax_Fail(acName, 31, "Invalid share of shells. failed to recreate volume");
    // Gathered again, since the levels have freed shells lying in voids. With 2 in 1 in 0 the
    // outer shells are now 0 and 2: the given volume keeps 0 with its void 1, and shell 2 gets a
    // new volume.
    viOuter.clear();
    for (int a = 0; a < m; ++a)
        if (zIn.Containers(a) == 0)
            viOuter.push_back(a);

    // Shells leave the volume: its mass values no longer hold (nor may its
    // copies take them over).
    if (viOuter.size() >= 2 && ax_RemoveVolumeMassProperties(pzVolume) != 0)
        return ax_Fail(acName, 33, "ax_RemoveVolumeMassProperties");
    // Volumes from readers often carry no name: their new ones are "_1", ...
    char acVolName[ST_NAME_LIMIT] = {};
    int nNameLength = 0;
    // The name is needed only when new volumes will be made. A failed length query is taken as no
    // name and cleared, so the buffer stays empty.
    if (viOuter.size() >= 2) {
        if (ax_GetVolName2(pzVolume, 0, &nNameLength, nullptr) != 0)
            erClear();
        else if (ax_GetVolName(pzVolume, acVolName) != 0)
            return ax_Fail(acName, 51, "ax_GetVolName");
    }
    for (size_t j = 0; j < viOuter.size(); ++j) {
        AX_ELEMENT* pzOuter = vpzClosed[static_cast<size_t>(viOuter[j])];
        // The first outer shell stays in the given volume, as do its voids, which need no move. It
        // is only put at the head of the shell list.
        if (j == 0) {
            if (ax_SetFirstElement(pzVolume, AX_LIST_VOLUME_SHELL, pzOuter) != 0)
                return ax_Fail(acName, 40, "ax_SetFirstElement");
            continue;
        }
        AX_ELEMENT* pzNew = nullptr;
        if (ax_CopyVolumeSkeleton(pzVolume, pzBody, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, 41, "ax_CopyVolumeSkeleton");
        if (ax_CopyRelationsOfAttribute(pzVolume, pzNew) != 0)
            return ax_Fail(acName, 42, "ax_CopyRelationsOfAttribute");
        int bEmpty = 0;
        if (ax_RemoveFromList(pzOuter, AX_LIST_VOLUME_SHELL, &bEmpty) != 0)
            return ax_Fail(acName, 43, "ax_RemoveFromList");
        // The outer shell is appended before its voids, so it heads the new volume's list just as
        // in the given one.
        if (ax_PushBack(pzOuter, pzNew, AX_LIST_VOLUME_SHELL) != 0)
            return ax_Fail(acName, 44, "ax_PushBack");
        // After the levels are applied, the shells still linked to an outer shell are exactly its
        // direct voids.
        for (int k : zIn.Inside(viOuter[j])) {
            if (ax_RemoveFromList(vpzClosed[static_cast<size_t>(k)], AX_LIST_VOLUME_SHELL, &bEmpty) != 0)
                return ax_Fail(acName, 45, "ax_RemoveFromList");
            if (ax_PushBack(vpzClosed[static_cast<size_t>(k)], pzNew, AX_LIST_VOLUME_SHELL) != 0)
                return ax_Fail(acName, 46, "ax_PushBack");
        }
        if (ax_SetVolName(pzNew, st_NewVolumeName(acVolName, static_cast<int32_t>(j)).c_str()) != 0)
            return ax_Fail(acName, 52, "ax_SetVolName");
        pzResult->Get()[j] = pzNew;
    }
    *pnVolume = static_cast<int>(viOuter.size());
    return 0;
}

// Fits the volume routine to the walk's visitor form; the count and the array of volumes are not
// wanted there.
int st_SeparateInVolume(AX_ELEMENT* pzVolume)
{
    return ax_SeparateOuterShellsInVolume2(pzVolume, nullptr, nullptr);
}

int st_SeparateInBody(AX_ELEMENT* pzBody)
{
    return ax_SeparateOuterShellsInBody(pzBody);
}

} // namespace

// Resets both outputs before anything can fail, so after an error they read 0 and null. Either may
// be null if not wanted. On success the array of volumes passes to the caller, who must release
// it; for a volume without closed shells it stays null.
int ax_SeparateOuterShellsInVolume2(AX_ELEMENT* pzVolume, int* pnVolume, AX_ELEMENT*** ppzVolumes)
{
    static const char* const acName = "ax_SeparateOuterShellsInVolume2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pnVolume != nullptr)
            *pnVolume = 0;
        if (ppzVolumes != nullptr)
            *ppzVolumes = nullptr;
        if (pzVolume == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzBody = nullptr;
        if (ax_GetVolBody(pzVolume, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 11, "ax_GetVolBody");
        // New volumes take ids of the volume's own body.
        vuq::KelKeepCurrentBody zKeep;
        _AX_BODY* pzCurrent = nullptr;
        _AX_BODY* pzRecord = reinterpret_cast<_AX_BODY*>(pzBody);
        if ((ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent != pzRecord) && ax_SetCurrentBody(pzRecord) != 0)
            return ax_Fail(acName, 32, "ax_SetCurrentBody");
        int nVolume = 0;
        st_ElementArray zResult;
        if (const int iRc = st_SeparateOuterShells(pzVolume, pzBody, &nVolume, &zResult))
            return iRc;
        if (pnVolume != nullptr)
            *pnVolume = nVolume;
        if (ppzVolumes != nullptr && nVolume > 0)
            *ppzVolumes = zResult.Detach();
        return 0;
    });
}

// Separates the volumes of the body one by one. The first failure ends the walk, and volumes done
// before it stay separated.
int ax_SeparateOuterShellsInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_SeparateOuterShellsInBody";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        return ax_DoForAllByTable(pzBody, AX_LIST_BODY_VOLUME, st_SeparateInVolume, ST_STOP_ON_ERROR);
    });
}

// Having no model is not an error: there is nothing to separate and 0 is returned. A failure in
// one body stops the walk before the next.
int ax_SeparateOuterShellsInAllBodies()
{
    static const char* const acName = "ax_SeparateOuterShellsInAllBodies";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return 0;
        return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY, st_SeparateInBody,
                           ST_STOP_ON_ERROR);
    });
}
