// Side faces of whole loops: without taper, tapered with corner fans, an L
// whose inner corner is trimmed, extruded both ways; the far-end loop in
// order and run by the cap; and the refused inputs.
#include "vuq_topology/shell_path_extrusion/ax_MakeExtrusionSideFace.h"

#include "vuq_topology/shell_path_extrusion/ExtrusionSideFaceTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using extest::ExtrusionSideFaceTest;
using ofstest::P3;
using ofstest::PI;

struct Outputs {
    int nFace = -1, nEdge = -1;
    AX_ELEMENT** apzFace = nullptr;
    AX_ELEMENT** apzEdge = nullptr;
    int* aiDir = nullptr;
    ~Outputs()
    {
        for (void* pv : {static_cast<void*>(apzFace), static_cast<void*>(apzEdge), static_cast<void*>(aiDir)})
            ax_free(&pv);
    }
};

const std::vector<P3> kSquare = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
const std::vector<P3> kL = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};
const double kT20 = std::tan(20 * PI / 180);

struct ShapeCase {
    const char* acName;
    std::vector<P3> vOuter;
    double dDistance, dTaper;
    int nFace, nEdge;
    double dArea;  // of all side faces
};

class MakeExtrusionSideFace : public ExtrusionSideFaceTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(MakeExtrusionSideFace, GivesTheSidesAndTheFarEndLoop)
{
    const ShapeCase& c = GetParam();
    AX_ELEMENT* pFace = NewPolygonFace(c.vOuter);
    const double adDir[3] = {0, 0, 1};
    Outputs z;
    ASSERT_EQ(0, ax_MakeExtrusionSideFace(shapetest::LoopsOf(pFace).at(0), adDir, c.dDistance, c.dTaper,
                                          &m_zFactory, &z.nFace, &z.apzFace, &z.nEdge, &z.apzEdge, &z.aiDir));
    ASSERT_EQ(c.nFace, z.nFace);
    ASSERT_EQ(c.nEdge, z.nEdge);
    double dArea = 0.0;
    for (int i = 0; i < z.nFace; ++i)
        dArea += Area(z.apzFace[i]);
    EXPECT_NEAR(c.dArea, dArea, 0.02);
    // Run by the cap's senses the far-end edges follow each other around
    // the far end, the way the loop runs its face (counter-clockwise seen
    // from +z), whichever way the sweep goes.
    double dTurn = 0.0;
    for (int i = 0; i < z.nEdge; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(z.aiDir[i] == 1 || z.aiDir[i] == -1);
        const int j = (i + 1) % z.nEdge;
        const P3 a0 = VertexPoint(z.apzEdge[i], z.aiDir[i] < 0), a1 = VertexPoint(z.apzEdge[i], z.aiDir[i] > 0);
        const P3 b0 = VertexPoint(z.apzEdge[j], z.aiDir[j] < 0);
        ofstest::ExpectNear(a1, b0, 1e-6);
        EXPECT_NEAR(c.dDistance, a0[2], 1e-6);
        dTurn += a0[0] * a1[1] - a1[0] * a0[1];
        EXPECT_EQ(1u, UseCount(z.apzEdge[i]));
    }
    EXPECT_GT(dTurn, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MakeExtrusionSideFace,
    ::testing::Values(ShapeCase{"SquareStraight", kSquare, 2, 0, 4, 4, 32.0},
                      // Four sides of slant sqrt(2) and four quarter cones of
                      // slant sqrt(2) over radius 1.
                      ShapeCase{"SquareTapered", kSquare, 1, 45, 8, 8, 16 * std::sqrt(2.0) + PI * std::sqrt(2.0)},
                      ShapeCase{"SquareTaperedDown", kSquare, -1, 45, 8, 8,
                                16 * std::sqrt(2.0) + PI * std::sqrt(2.0)},
                      // The L of perimeter 16 leans out by t: its sides have
                      // slant sqrt(1 + t^2), five convex corners get fans of
                      // a quarter cone each (radius t), and the inner corner
                      // loses two triangles t sqrt(1 + t^2) / 2.
                      ShapeCase{"LTapered", kL, 1, 20, 11, 11,
                                16 * std::sqrt(1 + kT20 * kT20) + 5 * 0.25 * PI * kT20 * std::sqrt(1 + kT20 * kT20) -
                                    kT20 * std::sqrt(1 + kT20 * kT20)}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.acName); });

TEST_F(ExtrusionSideFaceTest, MakeExtrusionSideFaceRefusals)
{
    AX_ELEMENT* pFace = NewPolygonFace(kSquare);
    AX_ELEMENT* pzLoop = shapetest::LoopsOf(pFace).at(0);
    const double adDir[3] = {0, 0, 1}, adZero[3] = {0, 0, 0};
    QrvErrorLogScope zLog;
    Outputs z;
    EXPECT_EQ(99, ax_MakeExtrusionSideFace(pzLoop, adDir, 1, 90, &m_zFactory, &z.nFace, &z.apzFace, nullptr, nullptr,
                                           nullptr));
    EXPECT_TRUE(zLog.Raised("-90 < dTaperAngleDeg && dTaperAngleDeg < 90"));
    EXPECT_EQ(99, ax_MakeExtrusionSideFace(pzLoop, adDir, 1, -90, &m_zFactory, &z.nFace, &z.apzFace, nullptr,
                                           nullptr, nullptr));
    EXPECT_EQ(99, ax_MakeExtrusionSideFace(pzLoop, adZero, 1, 0, &m_zFactory, &z.nFace, &z.apzFace, nullptr, nullptr,
                                           nullptr));
    EXPECT_TRUE(zLog.Raised("hxVecUnt"));
    EXPECT_EQ(99, ax_MakeExtrusionSideFace(pzLoop, adDir, 1, 0, nullptr, &z.nFace, &z.apzFace, nullptr, nullptr,
                                           nullptr));
    EXPECT_EQ(-1, z.nFace);
    EXPECT_EQ(nullptr, z.apzFace);
    // A vertex loop has nothing to sweep: no face, no edge, and no failure.
    ASSERT_EQ(0, ax_SetLoopType(pzLoop, 2));
    ASSERT_EQ(0, ax_MakeExtrusionSideFace(pzLoop, adDir, 1, 0, &m_zFactory, &z.nFace, &z.apzFace, &z.nEdge,
                                          &z.apzEdge, &z.aiDir));
    EXPECT_EQ(0, z.nFace);
    EXPECT_EQ(0, z.nEdge);
    EXPECT_EQ(nullptr, z.apzFace);
}

} // namespace
