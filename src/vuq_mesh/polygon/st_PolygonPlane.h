// The plane rule shared by pool polygons and face loops.
#ifndef VUQ_MESH_ST_POLYGON_PLANE_H
#define VUQ_MESH_ST_POLYGON_PLANE_H

#include "vuq_mesh/polygon/KPolygon.h"

#include <cmath>
#include <cstdint>

namespace vuq {

// Below this a cross product has no direction (the floor of the unit-vector
// routine at tolerance 1e-12).
constexpr double ST_PLANE_ZERO_LENGTH = 1e-12;

// The first longest cross product (v[i+1] - v[i]) x (v[i+2] - v[i]) over
// the n cyclic vertex triples: its length, or 0 when none reaches
// ST_PLANE_ZERO_LENGTH, and its unit direction into adUnit (untouched for
// 0). vertex(i) returns the i-th point. A triple whose squared length is
// not above that of the longest so far cannot be longer (the rounded root
// is monotonic), so that only the others take a root; only the winner is
// divided. pdFirst, when given, gets the length of the first triple's
// product (the root the first triple takes anyway; for a triangle twice
// its area as ms_CalcPolygonArea forms it).
template <class F>
double st_LongestVertexTriple(int32_t n, F&& vertex, double adUnit[3], double* pdFirst = nullptr)
{
    double dBest = 0, dBestSquare = 0;
    double adBest[3] = {0, 0, 0};
    const auto triple = [&](int32_t i, const KPoint3& a, const KPoint3& b, const KPoint3& c) {
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double dSquare = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
        if (!(dSquare > dBestSquare)) {
            // (0 or NaN, its own root.)
            if (i == 0 && pdFirst != nullptr)
                *pdFirst = dSquare;
            return;
        }
        const double dLen = std::sqrt(dSquare);
        if (i == 0 && pdFirst != nullptr)
            *pdFirst = dLen;
        if (dLen >= ST_PLANE_ZERO_LENGTH && dLen > dBest) {
            dBest = dLen;
            dBestSquare = dSquare;
            for (int k = 0; k < 3; ++k)
                adBest[k] = w[k];
        }
    };
    if (n == 3) {
        // Triangles, nearly every polygon, without the wrap of the indices.
        const KPoint3& p0 = vertex(0);
        const KPoint3& p1 = vertex(1);
        const KPoint3& p2 = vertex(2);
        triple(0, p0, p1, p2);
        triple(1, p1, p2, p0);
        triple(2, p2, p0, p1);
    } else {
        for (int32_t i = 0; i < n; ++i)
            triple(i, vertex(i), vertex(i + 1 < n ? i + 1 : i + 1 - n), vertex(i + 2 < n ? i + 2 : i + 2 - n));
    }
    if (dBest > 0)
        for (int k = 0; k < 3; ++k)
            adUnit[k] = adBest[k] / dBest;
    return dBest;
}

// Over the n cyclic vertex triples (v[i], v[i+1], v[i+2]) the first one
// whose cross product is longest, and longer than dTol, gives the unit
// normal; dD = normal . v[0]. false (plane untouched) when none counts.
// vertex(i) returns the i-th point.
template <class F>
bool st_PlaneOfVertices(double dTol, int32_t n, F&& vertex, KBspPlane* pzPlane)
{
    double adUnit[3] = {0, 0, 0};
    const double dLen = st_LongestVertexTriple(n, vertex, adUnit);
    // The first longest triple is the first longest above any tolerance
    // it exceeds.
    if (!(dLen > dTol && dLen > 0))
        return false;
    const KPoint3& v0 = vertex(0);
    for (int k = 0; k < 3; ++k)
        pzPlane->adNormal[k] = adUnit[k];
    pzPlane->dD = adUnit[0] * v0[0] + adUnit[1] * v0[1] + adUnit[2] * v0[2];
    return true;
}

} // namespace vuq

#endif
