// Faces extruded to solids: a tapered square, an L and a circle give closed
// shells of the volumes worked by hand, the same below the face as above;
// straight extrusions with and without holes, boxes, and what is refused.
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"

#include "vuq_topology/shell_path_extrusion/ExtrusionSideFaceTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using extest::ExtrusionSideFaceTest;
using ofstest::P3;
using ofstest::PI;

const std::vector<P3> kSquare = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
const std::vector<P3> kL = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};

class ExtrudeFaceToSolid : public ExtrusionSideFaceTest {
protected:
    // Each solid in a shell of its own.
    void NewShell() { m_pShell = m_pBuilder->AddShell(m_pBuilder->AddVolume()); }
    // The shell is closed and encloses dVolume.
    static void ExpectSolid(AX_ELEMENT* pzShell, double dVolume, double dTol)
    {
        ASSERT_NE(nullptr, pzShell);
        int iStatus = -9;
        ASSERT_EQ(0, ax_CheckShellStatus(pzShell, 1, 1, &iStatus));
        EXPECT_EQ(1, iStatus) << "closed";
        const double adMeshTol[2] = {0.001, 5.0};
        double d = 0.0;
        int nTriangle = 0;
        ASSERT_EQ(0, ax_CalculateShellVolume(adMeshTol, pzShell, &d, &nTriangle));
        EXPECT_NEAR(dVolume, std::fabs(d), dTol);
    }
    static double TopHeight(AX_ELEMENT* pzTop)
    {
        const std::vector<AX_ELEMENT*> v = EdgesOf(pzTop);
        EXPECT_FALSE(v.empty());
        return v.empty() ? 0.0 : VertexPoint(v[0], false)[2];
    }
};

// Volumes swept with the sides leaning out by t = tan(taper): the cross
// section at height z is the base grown by r = t z, of area A + P r + k r^2
// (k: pi for a convex outline, less a square r^2 for each inner corner).
const double kT45 = 1.0, kT20 = std::tan(20 * PI / 180);

struct TaperCase {
    const char* acName;
    int iShape;  // 0 square, 1 L, 2 circle of radius 2
    double dTaper;
    double dVolume;  // for distance 1
};

class TaperedSolid : public ExtrudeFaceToSolid, public ::testing::WithParamInterface<TaperCase> {};

TEST_P(TaperedSolid, IsClosedWithTheHandWorkedVolumeBothWays)
{
    const TaperCase& c = GetParam();
    for (const double dDistance : {1.0, -1.0}) {
        SCOPED_TRACE(dDistance);
        NewShell();
        AX_ELEMENT* pFace = c.iShape == 0 ? NewPolygonFace(kSquare) : c.iShape == 1 ? NewPolygonFace(kL)
                                                                                     : NewCircleFace(2);
        AX_ELEMENT *pzShell = nullptr, *pzTop = nullptr;
        QrvErrorLogScope zL;
        const int iRc = ax_ExtrudePlanarFaceToSolid(pFace, dDistance, c.dTaper, &pzShell, &pzTop);
        for (int i = 0; iRc != 0 && i < zL.Count(); ++i) printf("E %s | %s\n", zL.Entry(i).acName, zL.Entry(i).acComment);
        ASSERT_EQ(0, iRc);
        ExpectSolid(pzShell, c.dVolume, 0.01 * c.dVolume);
        ASSERT_NE(nullptr, pzTop);
        EXPECT_NEAR(dDistance, TopHeight(pzTop), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TaperedSolid,
    ::testing::Values(TaperCase{"Square", 0, 45, 16 + 2 * 4 * kT45 + PI * kT45 * kT45 / 3},
                      TaperCase{"L", 1, 20, 12 + 8 * kT20 + (5 * PI / 4 - 1) * kT20 * kT20 / 3},
                      // A frustum of radii 2 and 2 + t.
                      TaperCase{"Circle", 2, 20, PI * (4 + 2 * (2 + kT20) + (2 + kT20) * (2 + kT20)) / 3},
                      // Leaning in, the sides meet over every corner: the
                      // section is the square shrunk by t z on each side.
                      TaperCase{"SquareInward", 0, -20, 16 - 8 * kT20 + 4 * kT20 * kT20 / 3},
                      // The L leaning in: five corners overlap by r^2 each,
                      // the inner one gets a quarter arc.
                      TaperCase{"LInward", 1, -20, 12 - 8 * kT20 + (5 - PI / 4) * kT20 * kT20 / 3},
                      // Without an effective taper: the prism.
                      TaperCase{"SquareStraight", 0, 0, 16}),
    [](const ::testing::TestParamInfo<TaperCase>& i) { return std::string(i.param.acName); });

// A radius-1 disc extruded straight up by 1 and by 2 encloses pi h. Meshed
// coarser, the shell is the prism on a polygon inscribed in the circle
// whose chords span at most the mesh angle: between that polygon's area
// times h and pi h.
TEST_F(ExtrudeFaceToSolid, ExtrudedUnitDiscEnclosesPiTimesItsHeight)
{
    struct Mesh {
        double dChord, dAngle;  // degrees
    };
    for (const double h : {1.0, 2.0}) {
        SCOPED_TRACE(h);
        NewShell();
        AX_ELEMENT* pFace = NewCircleFace(1);
        EXPECT_NEAR(PI, ofstest::FaceArea(pFace), 2e-3 * PI);
        const double adUp[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_ExtrudeFaceToSolid2(pFace, adUp, h, 0, &pzShell, &pzTop));
        ExpectSolid(pzShell, PI * h, 2e-3 * PI * h);
        for (const Mesh& m : {Mesh{0.01, 10.0}, Mesh{1e-5, 2.0}}) {
            SCOPED_TRACE(testing::Message() << "mesh " << m.dChord << ", " << m.dAngle);
            const double adMeshTol[2] = {m.dChord, m.dAngle};
            double d = 0.0;
            int n = 0;
            ASSERT_EQ(0, ax_CalculateShellVolume(adMeshTol, pzShell, &d, &n));
            const double nSide = std::ceil(360.0 / m.dAngle);
            EXPECT_LE(std::fabs(d), PI * h * (1 + 1e-6));
            EXPECT_GE(std::fabs(d), 0.5 * nSide * std::sin(2 * PI / nSide) * h * (1 - 1e-6));
        }
    }
}

// A plane is a plane whatever its record says: the square on a NURBS of no
// type, or of the general type, sweeps the same box as the one whose surface
// carries the plane form.
TEST_F(ExtrudeFaceToSolid, PlaneOfAnyRecordType)
{
    for (int iType : {-1, 0}) {
        SCOPED_TRACE(iType);
        NewShell();
        AX_ELEMENT* pFace = NewPolygonFace(kSquare);
        MarkPlane(pFace, iType);
        AX_ELEMENT* pzShell = nullptr;
        ASSERT_EQ(0, ax_ExtrudePlanarFaceToSolid(pFace, 1.0, 0, &pzShell, nullptr));
        ExpectSolid(pzShell, 16.0, 0.01);
    }
}

TEST_F(ExtrudeFaceToSolid, HolesGoOnlyWhenAsked)
{
    const std::vector<std::vector<P3>> vHole = {{{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}},
                                                {{2.5, 2.5, 0}, {2.5, 3, 0}, {3, 3, 0}, {3, 2.5, 0}}};
    const double adUp[3] = {0, 0, 2};
    for (const int bRemove : {0, 1}) {
        SCOPED_TRACE(bRemove);
        NewShell();
        AX_ELEMENT* pFace = NewPolygonFace(kSquare, vHole);
        AX_ELEMENT *pzShell = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_ExtrudeFaceToSolid2(pFace, adUp, 2, bRemove, &pzShell, &pzTop));
        EXPECT_EQ(bRemove != 0 ? 1u : 3u, shapetest::LoopsOf(pFace).size());
        EXPECT_EQ(bRemove != 0 ? 1u : 3u, shapetest::LoopsOf(pzTop).size());
        ExpectSolid(pzShell, bRemove != 0 ? 32.0 : 2 * (16 - 1 - 0.25), 0.05);
    }
}

TEST_F(ExtrudeFaceToSolid, BoxFromThreeVectors)
{
    AX_ELEMENT* pzVolume = m_pBuilder->AddVolume();
    const double o[3] = {1, 1, 1}, u[3] = {1, 0, 0}, v[3] = {0, 2, 0}, n[3] = {0, 0, 3};
    AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
    ASSERT_EQ(0, ax_CreateCuboidInVolume2(pzVolume, o, u, v, n, &pzShell, &pzBottom, &pzTop));
    ExpectSolid(pzShell, 6.0, 0.01);
    EXPECT_EQ(6u, axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE).size());
    EXPECT_NEAR(2.0, Area(pzBottom), 0.01);
    EXPECT_NEAR(4.0, TopHeight(pzTop), 1e-9);
    EXPECT_NEAR(1.0, TopHeight(pzBottom), 1e-9);
}

// Two unit squares side by side in z = 0 (normals +z, sharing x = 1).
class ExtrudeSheets : public ExtrudeFaceToSolid {
protected:
    std::vector<AX_ELEMENT*> Sheets(double dGap)
    {
        pftest::PlanarFaceBuilder zFaces;
        return {zFaces.AddRect(m_pShell, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}),
                zFaces.AddRect(m_pShell, {{1 + dGap, 0, 0}, {1, 0, 0}, {0, 1, 0}})};
    }
    int FaceCount() const { return static_cast<int>(axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size()); }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
};

TEST_F(ExtrudeSheets, SweepIntoOneClosedVolume)
{
    const struct {
        double dDirZ, dThickness;
    } aCase[] = {{1, 2}, {-1, -2}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.dThickness);
        NewShell();
        std::vector<AX_ELEMENT*> v = Sheets(0.0);
        const double adDir[3] = {0, 0, c.dDirZ};
        double adTole[3];
        ASSERT_EQ(0, ax_GetTol(adTole));
        AX_ELEMENT* pzVolume = nullptr;
        ASSERT_EQ(0, ax_ExtrudeFacesToSolid(adTole, 1e-3, 2, v.data(), adDir, c.dThickness, &pzVolume));
        ASSERT_NE(nullptr, pzVolume);
        const std::vector<AX_ELEMENT*> vShell = axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL);
        ASSERT_EQ(1u, vShell.size());
        ExpectSolid(vShell[0], 4.0, 0.01);
        // Two at the bottom, two on top, six around.
        EXPECT_EQ(10u, axtest::BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
    }
}

TEST_F(ExtrudeSheets, RefusalsLeaveNothingBehind)
{
    QrvErrorLogScope zLog;
    double adTole[3];
    ASSERT_EQ(0, ax_GetTol(adTole));
    const double adDown[3] = {0, 0, -1}, adUp[3] = {0, 0, 1};
    std::vector<AX_ELEMENT*> v = Sheets(0.0);
    const int nBefore = FaceCount();
    AX_ELEMENT* pzVolume = nullptr;
    // Sheets facing away from the sweep are all lower pieces of the
    // silhouette sorting: no sheet is left to sweep.
    EXPECT_EQ(-1, ax_ExtrudeFacesToSolid(adTole, 1e-3, 2, v.data(), adDown, 2, &pzVolume));
    EXPECT_EQ(nullptr, pzVolume);
    EXPECT_EQ(nBefore, FaceCount());
    EXPECT_EQ(99, ax_ExtrudeFacesToSolid(adTole, 1e-3, 2, v.data(), adUp, 0.0, &pzVolume));
    EXPECT_TRUE(zLog.Raised("dThickness is 0"));
    NewShell();
    std::vector<AX_ELEMENT*> vApart = Sheets(0.5);
    const int nApart = FaceCount();
    EXPECT_EQ(-1, ax_ExtrudeFacesToSolid(adTole, 1e-3, 2, vApart.data(), adUp, 2, &pzVolume));
    EXPECT_EQ(nApart, FaceCount());
    EXPECT_EQ(nullptr, pzVolume);
}

TEST_F(ExtrudeFaceToSolid, Refusals)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pFace = NewPolygonFace(kSquare);
    const double adUp[3] = {0, 0, 1};
    AX_ELEMENT* pzShell = nullptr;
    EXPECT_EQ(99, ax_ExtrudeFaceToSolid(pFace, adUp, 0.0, 0, &pzShell));
    EXPECT_TRUE(zLog.Raised("dThickness is 0"));
    EXPECT_EQ(99, ax_ExtrudeFaceToSolid(pFace, adUp, -1.0, 0, &pzShell));
    EXPECT_TRUE(zLog.Raised("dThickness < 0"));
    EXPECT_EQ(99, ax_ExtrudePlanarFaceToSolid(pFace, 1.0, 90, &pzShell, nullptr));
    EXPECT_TRUE(zLog.Raised("-90 < dTaperAngleDeg && dTaperAngleDeg < 90"));
    EXPECT_EQ(nullptr, pzShell);
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, w[3] = {1, 1, 0}, z[3] = {0, 0, 0};
    EXPECT_EQ(99, ax_CreateCuboidInVolume(nullptr, o, u, v, w, &pzShell));
    EXPECT_EQ(99, ax_CreateCuboidInVolume(nullptr, o, u, v, z, &pzShell));
    EXPECT_TRUE(zLog.Raised("the vectors span no box"));
    EXPECT_EQ(nullptr, pzShell);
}

} // namespace
