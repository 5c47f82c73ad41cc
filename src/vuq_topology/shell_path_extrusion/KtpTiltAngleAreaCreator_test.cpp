#include "vuq_topology/shell_path_extrusion/KtpTiltAngleAreaCreator.h"

#include "vuq_topology/shell_path_extrusion/FaceMeshTestSupport.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using fmtest::P3;
using vuq::KtpTiltAngleAreaCreator;

const double PI = 3.14159265358979323846;
const double DEG = PI / 180;
const double UP[3] = {0, 0, 1};

// A normal in the xz plane at dDeg from +z towards +x: its tilt angle
// against +z is 90 - dDeg.
P3 Tilted(double dDeg)
{
    return {std::sin(dDeg * DEG), 0, std::cos(dDeg * DEG)};
}

class TiltAngleTest : public fmtest::FaceMeshFixture {
protected:
    // The unit square of the plane z = 0 as two triangles, its corners
    // (0,0) (1,0) (1,1) (0,1) carrying the given normals.
    AX_ELEMENT* SquareWithNormals(const std::array<P3, 4>& aNormal)
    {
        AX_ELEMENT* pFace = AddPlaneFace({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
        AX_MESH* pz = fmtest::NewMesh(4, 2);
        const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            fmtest::SetSurfacePoint(pz, i, pzSurface, uv[i][0], uv[i][1]);
            std::copy(aNormal[i].begin(), aNormal[i].end(), pz->adNormal + 3 * i);
        }
        const int32_t tri[6] = {0, 1, 2, 0, 2, 3};
        std::copy(tri, tri + 6, pz->aiPolygon);
        EXPECT_EQ(0, ax_UpdateFaceMesh(pFace, pz));
        return pFace;
    }
    // Tilt angles against +z: 20, 60, -90, 0.
    AX_ELEMENT* MixedSquare() { return SquareWithNormals({Tilted(70), Tilted(30), P3{0, 0, -1}, P3{1, 0, 0}}); }

    static std::vector<double> Values(KtpTiltAngleAreaCreator& z)
    {
        z.CalcValueAll();
        std::vector<double> v;
        for (int i = 0; i < z.GetMesh()->nPoint; ++i)
            v.push_back(z.CalcValue(i));
        return v;
    }
    static std::vector<bool> Good(KtpTiltAngleAreaCreator& z)
    {
        z.CalcValueAll();
        std::vector<bool> v;
        for (int i = 0; i < z.GetMesh()->nPoint; ++i)
            v.push_back(z.IsGoodVtx(i));
        return v;
    }
};

TEST(TiltAngle, AngleOfANormalAgainstADirection)
{
    const struct {
        P3 n, s;
        double dDeg;
    } CASES[] = {
        {{0, 0, 2}, {0, 0, 1}, 90},   {{1, 0, 0}, {0, 0, 1}, 0},    {{0, 0, -1}, {0, 0, 3}, -90},
        {{1, 0, 1}, {0, 0, 5}, 45},   {{0, 1, 0}, {0, -1, 0}, -90}, {{1, 1, 0}, {1, 0, 0}, 45},
    };
    for (const auto& z : CASES)
        EXPECT_NEAR(z.dDeg, KtpTiltAngleAreaCreator::CalcTiltAngleDeg(1e-12, z.n.data(), z.s.data()), 1e-9);
    QrvErrorLogScope zLog;
    const double adZero[3] = {0, 0, 0};
    EXPECT_THROW(KtpTiltAngleAreaCreator::CalcTiltAngleDeg(1e-12, adZero, UP), KxuException);
    EXPECT_TRUE(zLog.Has("KtpTiltAngleAreaCreator::CalcTiltAngleDeg", "hxVecRad"));
}

// The value of a point is its largest tilt angle over the directions, of the
// absolute angles with the absolute flag; good means strictly above the
// threshold.
TEST_F(TiltAngleTest, ValuesAndGoodPoints)
{
    AX_ELEMENT* pFace = MixedSquare();
    const double adUpDown[2][3] = {{0, 0, 1}, {0, 0, -3}};
    const double adAlongX[1][3] = {{2, 0, 0}};
    const struct {
        const char* acName;
        int nDir;
        const double (*aadDir)[3];
        bool bAbsolute;
        std::vector<double> vValue;
        std::vector<bool> vGood; // threshold 30
    } CASES[] = {
        {"up", 1, adUpDown, false, {20, 60, -90, 0}, {false, true, false, false}},
        {"up, absolute", 1, adUpDown, true, {20, 60, 90, 0}, {false, true, true, false}},
        {"up and down", 2, adUpDown, false, {20, 60, 90, 0}, {false, true, true, false}},
        {"along x", 1, adAlongX, false, {70, 30, 0, 90}, {true, false, false, true}},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.acName);
        KtpTiltAngleAreaCreator z(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], c.nDir, c.aadDir, 30, c.bAbsolute);
        const std::vector<double> v = Values(z);
        ASSERT_EQ(c.vValue.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(c.vValue[i], v[i], 1e-9) << i;
        // "along x" has its point 1 at 30 up to rounding: judged below.
        if (std::string(c.acName) != "along x") {
            EXPECT_EQ(c.vGood, Good(z));
        }
    }
    // A value equal to the threshold is not good.
    const double dAt = KtpTiltAngleAreaCreator::CalcTiltAngleDeg(1e-12, Tilted(30).data(), UP);
    KtpTiltAngleAreaCreator zAt(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], UP, dAt, false);
    EXPECT_EQ((std::vector<bool>{false, false, false, false}), Good(zAt));
    // The single-direction form is the one-entry list.
    KtpTiltAngleAreaCreator zOne(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], UP, 30, false);
    EXPECT_EQ((std::vector<bool>{false, true, false, false}), Good(zOne));
}

// Linear interpolation of the value along a mesh edge: values 20 and 60
// around a threshold of 30 cross a quarter of the way from the first point.
TEST_F(TiltAngleTest, PassingUv)
{
    AX_ELEMENT* pFace = MixedSquare();
    KtpTiltAngleAreaCreator z(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], UP, 30, false);
    z.CalcValueAll();
    double uv[2] = {-1, -1};
    z.GetPassingUv(0, 1, uv);
    EXPECT_NEAR(0.25, uv[0], 1e-9);
    EXPECT_NEAR(0.0, uv[1], 1e-9);
    z.GetPassingUv(1, 0, uv);
    EXPECT_NEAR(0.25, uv[0], 1e-9);
    QrvErrorLogScope zLog;
    EXPECT_THROW(z.GetPassingUv(0, 0, uv), KxuException);
    EXPECT_TRUE(zLog.Has("KtpTiltAngleAreaCreator::GetPassingUv", "Divided by zero"));
}

TEST_F(TiltAngleTest, SmallestAndLargestValue)
{
    {
        SCOPED_TRACE("mixed");
        KtpTiltAngleAreaCreator z(MixedSquare(), fmtest::kMeshTol[0], fmtest::kMeshTol[1], UP, 30, false);
        z.CalcValueAll();
        int i = -1;
        double d = 0, uv[2] = {-1, -1}, p[3] = {-1, -1, -1};
        z.GetMinValueInfo(&i, &d, uv, p);
        EXPECT_EQ(2, i);
        EXPECT_NEAR(-90, d, 1e-9);
        EXPECT_EQ((std::array<double, 2>{1, 1}), (std::array<double, 2>{uv[0], uv[1]}));
        EXPECT_EQ((P3{1, 1, 0}), (P3{p[0], p[1], p[2]}));
        z.GetMaxValueInfo(&i, &d, uv, p);
        EXPECT_EQ(1, i);
        EXPECT_NEAR(60, d, 1e-9);
        EXPECT_EQ((P3{1, 0, 0}), (P3{p[0], p[1], p[2]}));
        z.GetMaxValueInfo(nullptr, nullptr, nullptr, nullptr);
    }
    {
        // No value passes -90: the answer is point 0, and the outputs are
        // point 0's rather than whatever the caller left in them.
        SCOPED_TRACE("all against the direction");
        const P3 down = {0, 0, -1};
        KtpTiltAngleAreaCreator z(SquareWithNormals({down, down, down, down}), fmtest::kMeshTol[0],
                                  fmtest::kMeshTol[1], UP, 30, false);
        z.CalcValueAll();
        int i = -1;
        double d = 0, uv[2] = {-1, -1}, p[3] = {-1, -1, -1};
        z.GetMaxValueInfo(&i, &d, uv, p);
        EXPECT_EQ(0, i);
        EXPECT_EQ(-90, d);
        EXPECT_EQ((std::array<double, 2>{0, 0}), (std::array<double, 2>{uv[0], uv[1]}));
        EXPECT_EQ((P3{0, 0, 0}), (P3{p[0], p[1], p[2]}));
        z.GetMinValueInfo(&i, &d, nullptr, nullptr);
        EXPECT_EQ(0, i);
        EXPECT_NEAR(-90, d, 1e-9);
    }
}

// Values follow the mesh: before they are calculated nothing is good or
// not, and after a refinement they are calculated for the new points too.
TEST_F(TiltAngleTest, ValuesFollowTheMesh)
{
    AX_ELEMENT* pFace = MixedSquare();
    KtpTiltAngleAreaCreator z(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], UP, 30, false);
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(z.IsGoodVtx(0), KxuException);
        EXPECT_TRUE(zLog.Has("IsGoodVtx", "IsCalculated()"));
    }
    z.CalcValueAll();
    EXPECT_TRUE(z.IsGoodVtx(1));
    z.RefineMesh(0.3, 1);
    ASSERT_FALSE(z.IsCalculated());
    const int nPoint = z.GetMesh()->nPoint;
    ASSERT_GT(nPoint, 4);
    z.CalcValueAll();
    // The added points keep point 0's normal (tilt 20).
    int i = -1;
    double d = 0;
    z.GetMinValueInfo(&i, &d, nullptr, nullptr);
    EXPECT_EQ(2, i);
    for (int k = 4; k < nPoint; ++k)
        EXPECT_FALSE(z.IsGoodVtx(k)) << k;
    EXPECT_NEAR(20, z.CalcValue(nPoint - 1), 1e-9);
}

TEST_F(TiltAngleTest, MissingDirections)
{
    AX_ELEMENT* pFace = MixedSquare();
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(KtpTiltAngleAreaCreator(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], nullptr, 30, false),
                     KxuException);
        EXPECT_TRUE(zLog.Has("KtpTiltAngleAreaCreator::KtpTiltAngleAreaCreator", "adSeparatorDir != 0"));
        EXPECT_THROW(KtpTiltAngleAreaCreator(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], 1, nullptr, 30, false),
                     KxuException);
        EXPECT_TRUE(zLog.Has("KtpTiltAngleAreaCreator::KtpTiltAngleAreaCreator", "aadSeparatorDir != 0"));
    }
    const double adNone[1][3] = {{0, 0, 1}};
    KtpTiltAngleAreaCreator z(pFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1], 0, adNone, 30, false);
    QrvErrorLogScope zLog;
    EXPECT_THROW(z.CalcValueAll(), KxuException);
    EXPECT_TRUE(zLog.Has(nullptr, "- 180 - dTolZero < dMaxAngleDeg"));
    EXPECT_TRUE(zLog.HasName("KtpTiltAngleAreaCreator::CalcTiltAngleDegAtPoint"));
    EXPECT_FALSE(z.IsCalculated());
}

} // namespace
