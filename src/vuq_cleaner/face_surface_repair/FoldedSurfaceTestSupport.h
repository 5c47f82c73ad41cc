// Test support of the surface breaks at folds and UV-parallel sides: one
// face over the whole of a hand-made net, flat in z = 0, linear in v
// between the rows y = 0 (row 0) and y = 1 (row 1) and of the order given
// in u over uniform knots; its sides v = 0 and v = 1 are the rows as
// curves, u = 0 and u = 1 lines. NewPointNetFace takes rows of points in
// z = 0 instead.
#ifndef FOLDED_SURFACE_TEST_SUPPORT_H
#define FOLDED_SURFACE_TEST_SUPPORT_H

#include "vuq_cleaner/healing_driver/curves_surfaces/SurfaceBreakTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace foldtest {

// x of the control points of one row, in u order.
using Row = std::vector<double>;
using P2 = std::array<double, 2>;
using PointRow = std::vector<P2>;

class FoldedSurfaceFixture : public breaktest::SurfaceBreakFixture {
protected:
    // The CAD ids decide the "LogForBDF" lines; each test gets them back.
    void SetUp() override
    {
        SurfaceBreakFixture::SetUp();
        ax_GetModelDstCadId(ax_GetModel(), &m_iDstCad);
        ax_GetModelOrgCadId(ax_GetModel(), &m_iOrgCad);
    }
    void TearDown() override
    {
        ax_SetModelDstCadId(ax_GetModel(), m_iDstCad);
        ax_SetModelOrgCadId(ax_GetModel(), m_iOrgCad);
        SurfaceBreakFixture::TearDown();
    }
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
    std::vector<double> SortedAreas() const
    {
        std::vector<double> v;
        for (AX_ELEMENT* p : Faces())
            v.push_back(SurfaceArea(p));
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::vector<double> UniformKnots(int k, int n)
    {
        std::vector<double> v;
        for (int i = 1; i < n - k + 1; ++i)
            v.push_back(static_cast<double>(i) / (n - k + 1));
        return patchtest::Knots(k, v);
    }
    static geotest::CurvePtr RowCurve(int k, const PointRow& r, bool bReverse)
    {
        const int n = static_cast<int>(r.size());
        std::vector<double> vCpnt, vKnot = UniformKnots(k, n);
        for (int i = 0; i < n; ++i) {
            const P2& p = r[bReverse ? n - 1 - i : i];
            vCpnt.insert(vCpnt.end(), {p[0], p[1], 0.0, 1.0});
        }
        if (bReverse) {
            for (double& d : vKnot)
                d = 1.0 - d;
            std::reverse(vKnot.begin(), vKnot.end());
        }
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(k, n, vCpnt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return geotest::CurvePtr(pz);
    }
    // Rows of x only: row 0 at y = 0, row 1 at y = 1.
    AX_ELEMENT* NewNetFace(int k, const Row& r0, const Row& r1)
    {
        PointRow a0, a1;
        for (double x : r0)
            a0.push_back({x, 0.0});
        for (double x : r1)
            a1.push_back({x, 1.0});
        return NewPointNetFace(k, a0, a1);
    }
    // Rows of points in z = 0.
    AX_ELEMENT* NewPointNetFace(int k, const PointRow& r0, const PointRow& r1)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const int n = static_cast<int>(r0.size());
        geotest::SurfacePtr pzSurface =
            patchtest::Net(k, 2, UniformKnots(k, n), patchtest::Knots(2, {}), [&](int i, int j) {
                const P2& p = j == 0 ? r0[i] : r1[i];
                return geotest::Point3{p[0], p[1], 0.0};
            });
        const axtest::BrepPoint3 aCorner[4] = {{r0[0][0], r0[0][1], 0},
                                               {r0[n - 1][0], r0[n - 1][1], 0},
                                               {r1[n - 1][0], r1[n - 1][1], 0},
                                               {r1[0][0], r1[0][1], 0}};
        AX_ELEMENT* v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = b.AddVertex(aCorner[i]);
        AX_ELEMENT* e[4];
        for (int i = 0; i < 4; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        fptest::SetEdgeCurve(e[0], RowCurve(k, r0, false));
        fptest::SetEdgeCurve(e[2], RowCurve(k, r1, true));
        m_pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface),
                                           {{e[0], 1, {0, 0}, {1, 0}, 1},
                                            {e[1], 1, {1, 0}, {1, 1}, 4},
                                            {e[2], 1, {1, 1}, {0, 1}, 2},
                                            {e[3], 1, {0, 1}, {0, 0}, 3}});
        return m_pFace;
    }
    // The integral of |Su x Sv| over the box of the face's UV curves (the
    // faces here are rectangles in UV), by the midpoint rule.
    double SurfaceArea(AX_ELEMENT* pFace) const
    {
        double a[4] = {1e300, -1e300, 1e300, -1e300};
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                int iStatus = 0;
                NW_CURVE* pz = nullptr;
                EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
                for (int i = 0; pz != nullptr && i < pz->ncpnt; ++i) {
                    double p[3] = {0, 0, 0};
                    EXPECT_EQ(0, ac_GetNbcCptOrd(1e-14, pz, i, p));
                    a[0] = std::min(a[0], p[0]), a[1] = std::max(a[1], p[0]);
                    a[2] = std::min(a[2], p[1]), a[3] = std::max(a[3], p[1]);
                }
            }
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        const int n = 200;
        const double du = (a[1] - a[0]) / n, dv = (a[3] - a[2]) / n;
        double d = 0.0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                double p[3], su[3], sv[3];
                EXPECT_EQ(0, ax_sfvect(m_adTol, 1, a[0] + (i + 0.5) * du, a[2] + (j + 0.5) * dv, pzSurface, p, su, sv));
                const double c[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2],
                                     su[0] * sv[1] - su[1] * sv[0]};
                d += std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) * du * dv;
            }
        return d;
    }

    int32_t m_iDstCad = 0;
    int32_t m_iOrgCad = 0;
};

}  // namespace foldtest

#endif
