#include "vuq_topology/wireframe_faces/ax_SeparateOuterShells.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_GetFaceSampleUvProperty.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

const double g_aadSeedWeights[12][4] = {
    {0.25, 0.25, 0.25, 0.25}, {1, 0, 0, 0},       {0, 1, 0, 0},       {0, 0, 1, 0},
    {0, 0, 0, 1},             {0.5, 0.5, 0, 0},   {0, 0.5, 0.5, 0},   {0, 0, 0.5, 0.5},
    {0.25, 0.75, 0, 0},       {0, 0.25, 0.75, 0}, {0, 0, 0.25, 0.75}, {0.1, 0.3, 0.4, 0.2},
};

namespace {

constexpr double ST_DEGREE = 0.017453292519943295;
// Second unit-vector tolerance of a box face.
constexpr double ST_TIGHT = 1e-12;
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

void st_Corner(const double adBox[6], int ix, int iy, int iz, double p[3])
{
    p[0] = adBox[3 * ix];
    p[1] = adBox[1 + 3 * iy];
    p[2] = adBox[2 + 3 * iz];
}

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
    double* adBox = reinterpret_cast<double*>(static_cast<intptr_t>(lData));
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail("st_CheckVertexMMBForTFace", 1, "ax_GetTFaceFace");
    st_ElementArray zLoop;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, zLoop.Count(), zLoop.Out()) != 0)
        return ax_Fail("st_CheckVertexMMBForTFace", 2, "ax_GetAllElement");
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
        for (int j = 0; j < 3; ++j)
            ai[j] = 1 - ai[j];
        st_Corner(adBox, ai[0], ai[1], ai[2], aadFace2[k]);
    }
}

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
            adBox[k] = i == 0 ? ad[k] : std::min(adBox[k], ad[k]);
            adBox[3 + k] = i == 0 ? ad[3 + k] : std::max(adBox[3 + k], ad[3 + k]);
        }
    }
    const double dDiag = std::sqrt((adBox[3] - adBox[0]) * (adBox[3] - adBox[0]) +
                                   (adBox[4] - adBox[1]) * (adBox[4] - adBox[1]) +
                                   (adBox[5] - adBox[2]) * (adBox[5] - adBox[2]));
    const double dMargin = std::max(adTol[0], 0.01 * dDiag);
    for (int k = 0; k < 3; ++k) {
        adBox[k] -= dMargin;
        adBox[3 + k] += dMargin;
    }
    return 0;
}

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
    if (std::fabs(st_Dot(adUnitN, adD)) < std::cos((90.0 - dAngle) * ST_DEGREE))
        return -1;
    double adQ[3];
    if (ax_MMBPlaneLineIntersect(adTol, aadFar, adOrigin, adD, adQ) != 0)
        return ax_Fail(acName, 20, "ax_MMBPlaneLineIntersect");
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
