// Test support of the UV-curve repairs: hand-made 2D geometry on the UV
// curves of the fixture faces.
#ifndef UV_REPAIR_TEST_SUPPORT_H
#define UV_REPAIR_TEST_SUPPORT_H

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace uvtest {

using Uv = std::array<double, 2>;

// The 2D polyline (order 2, knots 0..n-1) through the points, rational with
// the given weights when any is not 1.
inline NW_CURVE* Polyline2D(const std::vector<Uv>& vPoint, const std::vector<double>& vWeight = {})
{
    const int n = static_cast<int>(vPoint.size());
    std::vector<double> vCpnt, vKnot{0.0};
    bool bRational = false;
    for (int i = 0; i < n; ++i) {
        const double w = vWeight.empty() ? 1.0 : vWeight[static_cast<size_t>(i)];
        bRational = bRational || w != 1.0;
        vCpnt.insert(vCpnt.end(), {vPoint[static_cast<size_t>(i)][0] * w, vPoint[static_cast<size_t>(i)][1] * w, 0.0, w});
        vKnot.push_back(i);
    }
    vKnot.push_back(n - 1);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, n, vCpnt.data(), vKnot.data(), 2, bRational ? 1 : 0, &pz));
    return pz;
}

inline void AttachPolyline(AX_ELEMENT* pUvc, const std::vector<Uv>& vPoint, int iStatus = 1,
                           const std::vector<double>& vWeight = {})
{
    NW_CURVE* pz = Polyline2D(vPoint, vWeight);
    ASSERT_EQ(0, ax_AttachUvcGeometry(pUvc, pz, iStatus));
    nwFreNbs(&pz);
}

// The Cartesian control points of a UV curve's 2D geometry.
inline std::vector<Uv> ControlPointsOf(AX_ELEMENT* pUvc)
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    std::vector<Uv> v;
    if (ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz) != 0 || pz == nullptr)
        return v;
    for (int i = 0; i < pz->ncpnt; ++i) {
        double ad[4] = {0, 0, 0, 1};
        EXPECT_EQ(0, nwGetXYZW(pz, i, ad));
        const double w = pz->ratflg != 0 ? ad[3] : 1.0;
        v.push_back({ad[0] / w, ad[1] / w});
    }
    return v;
}

inline int FlagOf(AX_ELEMENT* pUvc)
{
    int f = -9;
    EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &f));
    return f;
}

inline int StatusOf(AX_ELEMENT* pUvc)
{
    int i = -9;
    EXPECT_EQ(0, ax_GetUvcGeomStatus(pUvc, &i));
    return i;
}

} // namespace uvtest

#endif
