// Test support of whole cuboid approximation runs: what a run's result is
// judged by, whatever body it came from.
//
//   AxisPlaneOf(face)        the axis (0..2) of a face whose surface is a
//                            plane perpendicular to a main axis, else -1.
//   MeshOf(body, tol)        every face of the body meshed afresh by the
//                            tessellator with the pair tol (distance,
//                            angle): its triangles in model space, and the
//                            sample points (triangle corners, edge middles
//                            and centroids). A face that gives no mesh is a
//                            test failure.
//   Deviation(from, to)      the largest distance of a sample of `from` to
//                            the nearest triangle of `to` (brute force, so
//                            keep the meshes coarse). A mesh lies within its
//                            distance tolerance of the surface, so the
//                            deviation between two surfaces is this value
//                            within the sum of the two meshes' distances.
//   FreeEdgeCount(body)      the edges used by one face.
//   CheckFindings(body, gap) the edge-use, gap and loop-intersection check
//                            items run on the body: the records they leave
//                            by type (empty for a sound body).
//   VolumeOf(body)           the volume its volume elements enclose.
// Release the meshes (meshtest::ReleaseMeshes) before the model goes.
#ifndef CUBOID_RUN_TEST_SUPPORT_H
#define CUBOID_RUN_TEST_SUPPORT_H

#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/items/ck_Check3dGaps.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/ck_CheckUvCurveGap.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACMassAndOptions.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace cuboidrun {

using P3 = std::array<double, 3>;

inline int AxisPlaneOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr || pzSurf->uratflg != 0 ||
        pzSurf->vratflg != 0)
        return -1;
    const int n = pzSurf->ucpnt * pzSurf->vcpnt;
    for (int k = 0; k < 3; ++k) {
        bool bFlat = n > 0;
        for (int i = 1; i < n && bFlat; ++i)
            bFlat = std::fabs(pzSurf->cpnt[4 * i + k] - pzSurf->cpnt[k]) < 1e-9;
        if (bFlat)
            return k;
    }
    return -1;
}

struct BodyMesh {
    std::vector<std::array<P3, 3>> vTriangle;
    std::vector<P3> vSample;
};

inline P3 Mix(const P3& a, const P3& b, double t)
{
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

inline BodyMesh MeshOf(AX_ELEMENT* pzBody, const double adMeshTol[2])
{
    BodyMesh z;
    for (AX_ELEMENT* pzFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        EXPECT_EQ(0, ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr));
        AX_MESH* pzMesh = nullptr;
        EXPECT_EQ(0, ax_GetFaceMesh(pzFace, &pzMesh));
        if (pzMesh == nullptr || pzMesh->nPolygon <= 0) {
            ADD_FAILURE() << "a face without a mesh";
            continue;
        }
        const auto Pnt = [pzMesh](int i) {
            return P3{pzMesh->adPoint[3 * i], pzMesh->adPoint[3 * i + 1], pzMesh->adPoint[3 * i + 2]};
        };
        for (int t = 0; t < pzMesh->nPolygon; ++t) {
            const std::array<P3, 3> a = {Pnt(pzMesh->aiPolygon[3 * t]), Pnt(pzMesh->aiPolygon[3 * t + 1]),
                                         Pnt(pzMesh->aiPolygon[3 * t + 2])};
            z.vTriangle.push_back(a);
            for (int k = 0; k < 3; ++k) {
                z.vSample.push_back(a[k]);
                z.vSample.push_back(Mix(a[k], a[(k + 1) % 3], 0.5));
            }
            z.vSample.push_back(Mix(Mix(a[0], a[1], 0.5), a[2], 1.0 / 3.0));
        }
    }
    return z;
}

inline P3 Sub(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline double Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The distance of p to the triangle (closest point by regions of the
// triangle's plane: face, edges, corners).
inline double DistanceToTriangle(const P3& p, const std::array<P3, 3>& t)
{
    const P3 ab = Sub(t[1], t[0]), ac = Sub(t[2], t[0]), ap = Sub(p, t[0]);
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    P3 q;
    if (d1 <= 0 && d2 <= 0) {
        q = t[0];
    } else {
        const P3 bp = Sub(p, t[1]);
        const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
        const P3 cp = Sub(p, t[2]);
        const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
        const double vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
        if (d3 >= 0 && d4 <= d3)
            q = t[1];
        else if (d6 >= 0 && d5 <= d6)
            q = t[2];
        else if (vc <= 0 && d1 >= 0 && d3 <= 0)
            q = Mix(t[0], t[1], d1 / (d1 - d3));
        else if (vb <= 0 && d2 >= 0 && d6 <= 0)
            q = Mix(t[0], t[2], d2 / (d2 - d6));
        else if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
            q = Mix(t[1], t[2], (d4 - d3) / ((d4 - d3) + (d5 - d6)));
        else {
            const double s = va + vb + vc;
            if (!(std::fabs(s) > 0.0))
                q = t[0]; // a degenerate triangle: its corners are samples too
            else
                q = {t[0][0] + (ab[0] * vb + ac[0] * vc) / s, t[0][1] + (ab[1] * vb + ac[1] * vc) / s,
                     t[0][2] + (ab[2] * vb + ac[2] * vc) / s};
        }
    }
    const P3 d = Sub(p, q);
    return std::sqrt(Dot(d, d));
}

inline double Deviation(const BodyMesh& zFrom, const BodyMesh& zTo)
{
    if (zTo.vTriangle.empty())
        return HUGE_VAL;
    double dMax = 0.0;
    for (const P3& p : zFrom.vSample) {
        double dMin = HUGE_VAL;
        for (const std::array<P3, 3>& t : zTo.vTriangle)
            dMin = std::min(dMin, DistanceToTriangle(p, t));
        dMax = std::max(dMax, dMin);
    }
    return dMax;
}

inline int FreeEdgeCount(AX_ELEMENT* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(pzBody, &n, &apz));
    void* pv = apz;
    ax_free(&pv);
    return n;
}

// The check items a sound body passes, each recording what it finds as an
// attribute of its own type on the body.
inline const std::vector<int>& CheckItemTypes()
{
    static const std::vector<int> v = {102, 103, 104, 105, 106, 108, 109, 111, 112};
    return v;
}

// Runs the check items with the gap threshold and gives the records they
// left, by type (empty: the items found nothing).
inline std::map<int, int> CheckFindings(AX_ELEMENT* pzBody, double dGap)
{
    EXPECT_EQ(0, ck_CheckEdgeFreeInBody(pzBody));
    EXPECT_EQ(0, ck_CheckEdgeManyFacesInBody(pzBody));
    EXPECT_EQ(0, ck_CheckEdgeBadDirInBody(pzBody));
    EXPECT_EQ(0, ck_CheckEdgeSurfaceGapInBody(pzBody, dGap));
    EXPECT_EQ(0, ck_CheckUvCurveGapInBody(pzBody, dGap));
    EXPECT_EQ(0, ck_CheckEdgeVertexGapInBody(pzBody, dGap));
    EXPECT_EQ(0, ck_CheckLoopGapInBody(pzBody, dGap));
    EXPECT_EQ(0, ck_CheckLoopSelfIntersectInBody(pzBody, dGap));
    EXPECT_EQ(0, ck_CheckLoopsIntersectInBody(pzBody, dGap));
    std::map<int, int> m;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetBodyAllAttribute(reinterpret_cast<_AX_BODY*>(pzBody), &n, &apz));
    const std::vector<int>& vType = CheckItemTypes();
    for (int i = 0; i < n; ++i) {
        int iType = 0;
        EXPECT_EQ(0, ax_GetAttrType(apz[i], &iType));
        if (std::find(vType.begin(), vType.end(), iType) != vType.end())
            ++m[iType];
    }
    void* pv = apz;
    ax_free(&pv);
    return m;
}

inline double VolumeOf(AX_ELEMENT* pzBody)
{
    double dSum = 0.0;
    for (AX_ELEMENT* pzVolume : axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME)) {
        double d = 0.0;
        EXPECT_EQ(0, Util::st_CalculateVolume(pzVolume, &d));
        dSum += std::fabs(d);
    }
    return dSum;
}

} // namespace cuboidrun

#endif
