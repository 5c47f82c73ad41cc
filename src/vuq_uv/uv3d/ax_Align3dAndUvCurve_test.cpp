// A 2D curve or UV-3D curve that runs against its edge is turned round;
// closed edges are decided inside the curve, not at its ends.
#include "vuq_uv/uv3d/ax_Align3dAndUvCurve.h"

#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "nurbs/nw/nw_split.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Each test starts from a cylinder face whose UV curves have just been computed, so the 2D curves
// exist before a test reverses or removes them.
class AlignUvTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        NewCylinderFace(2.0, 3.0);
        char cDone = 0;
        double dFit = 1e-3;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &m_pFace, &dFit, &cDone));
        ASSERT_EQ(1, cDone);
    }
    // Element 0 is the 2D curve, element 1 the UV-3D curve or null. The pointers belong to the UV
    // geometry and have to be fetched again after an update.
    static std::array<NW_CURVE*, 2> CurvesOf(AX_ELEMENT* pUvc)
    {
        int iStatus = 0;
        std::array<NW_CURVE*, 2> a{nullptr, nullptr};
        EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &a[0], &a[1]));
        return a;
    }
    // Here s is a fraction of the parameter range, not a parameter: 0.25 on the range 0 to 8
    // evaluates at 2. The third coordinate starts at 0, which lets Dist serve 2D curves too.
    static std::array<double, 3> At(const NW_CURVE* pz, double s)
    {
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        std::array<double, 3> p{0, 0, 0};
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
        return p;
    }
    static double Dist(const std::array<double, 3>& a, const std::array<double, 3>& b)
    {
        return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
    }
    static AX_ELEMENT* GeomOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcGeom(pUvc, &p));
        return p;
    }
    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    QrvErrorLogScope m_zLog;
};

TEST_F(AlignUvTest, A2DCurveRunningAgainstItsEdgeIsTurnedBack)
{
    // Edge uses: 0 the bottom circle (closed), 1 the seam line, 2 the top
    // circle used backwards.
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        AX_ELEMENT* pUvc = vUvc[static_cast<size_t>(i)];
        ASSERT_EQ(0, ax_PrepareUV3D(pUvc));
        const auto a = CurvesOf(pUvc);
        // The points are copied before the geometry changes, since the curve pointers may not
        // outlive the update below.
        const std::array<double, 3> p0 = At(a[0], 0.0), pq = At(a[0], 0.25), q0 = At(a[1], 0.0);

        // Starting at -1 shows that the call really writes 0 when nothing was turned.
        int bReversed = -1;
        ASSERT_EQ(0, ax_Align3dAndUvCurve(pUvc, &bReversed));
        EXPECT_EQ(0, bReversed); // already aligned

        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwRevNbs(a[0], &pz));
        // This turns the 2D curve alone, so the UV-3D curve still agrees with the edge and has to
        // come through unchanged.
        ASSERT_EQ(0, ax_UpdateUvg2DGeometryInKeeping3D(GeomOf(pUvc), pz));
        nwFreNbs(&pz);
        ASSERT_EQ(0, ax_Align3dAndUvCurve(pUvc, &bReversed));
        EXPECT_EQ(1, bReversed);
        const auto b = CurvesOf(pUvc);
        EXPECT_LE(Dist(p0, At(b[0], 0.0)), 1e-9);
        EXPECT_LE(Dist(pq, At(b[0], 0.25)), 1e-9);
        EXPECT_LE(Dist(q0, At(b[1], 0.0)), 1e-9); // the UV-3D curve was kept
    }
}

TEST_F(AlignUvTest, OnlyAReversedUv3dCurveIsTurnedWithoutTheFlag)
{
    for (AX_ELEMENT* pUvc : UvcsOf(m_vLoop[0])) {
        NW_CURVE* pzUv3d = nullptr;
        ASSERT_EQ(0, ax_PrepareAndGetUV3DPtr(pUvc, &pzUv3d));
        ASSERT_NE(nullptr, pzUv3d);
        // On the closed circles the start point is the same in both directions, so q0 alone could
        // not reveal a reversal. The quarter point can: on the reversed circle it lies on the
        // opposite side.
        const std::array<double, 3> q0 = At(pzUv3d, 0.0), qq = At(pzUv3d, 0.25);
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwRevNbs(pzUv3d, &pz));
        ASSERT_EQ(0, ax_UpdateUvg3DGeometry(GeomOf(pUvc), pz));
        nwFreNbs(&pz);
        int bReversed = -1;
        ASSERT_EQ(0, ax_Align3dAndUvCurve(pUvc, &bReversed));
        // The flag stays 0 because the 2D curve already agreed with the edge and the UV-3D curve
        // was turned in the second step.
        EXPECT_EQ(0, bReversed);
        const auto b = CurvesOf(pUvc);
        EXPECT_LE(Dist(q0, At(b[1], 0.0)), 1e-9);
        EXPECT_LE(Dist(qq, At(b[1], 0.25)), 1e-9);
    }
}

TEST_F(AlignUvTest, UvCurvesWithout2DCurveAreLeftAlone)
{
    RemoveUv(m_pFace);
    int bReversed = -1;
    EXPECT_EQ(0, ax_Align3dAndUvCurve(UvcsOf(m_vLoop[0]).front(), &bReversed));
    EXPECT_EQ(0, bReversed);
    // A null UV curve is an error, unlike a missing 2D curve, which returns 0 without touching
    // anything.
    EXPECT_NE(0, ax_Align3dAndUvCurve(nullptr, &bReversed));
    EXPECT_EQ(0, bReversed);
}

} // namespace
