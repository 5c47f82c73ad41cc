#include "vuq_vertex/pt_ptfcmf.h"

#include "vuq_vertex/pt_mketab.h"
#include "vuq_vertex/pt_mkftab.h"
#include "vuq_vertex/pt_pntfc.h"
#include "vuq_vertex/pt_ptfc1f.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepHandles;
using Point = std::array<double, 3>;

// Cube corner (1, 1, 1) is vertex 7 with faces top (z = 1), right (x = 1)
// and back (y = 1); without the top face it is met by the two sides only.
class VertexPointFromFacesTest : public axtest::BrepBodyFixture {
protected:
    struct Tables {
        PT_EDGE_TABLE* pzEdges = nullptr;
        PT_FACE_TABLE* pzFaces = nullptr;
        ~Tables()
        {
            pt_FreeFaceTable(&pzFaces);
            pt_FreeEdgeTable(&pzEdges);
        }
    };
    void Build(unsigned uFaces, const Point& zCorner, Tables& t)
    {
        BrepBodyBuilder b(NewBody());
        const BrepHandles zCube = axtest::AddCube(b, {0, 0, 0}, 1.0, uFaces);
        AX_ELEMENT* pCorner = zCube.vVertex[6];
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pCorner, zCorner.data()));
        ASSERT_EQ(0, pt_mketab(pCorner, &t.pzEdges));
        int n = 0;
        ASSERT_EQ(0, pt_mkftab2(pCorner, 0, t.pzEdges, &n, &t.pzFaces));
    }
};

TEST_F(VertexPointFromFacesTest, AlternatingProjectionOntoTheFaces)
{
    const unsigned uSides = axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP;
    const struct {
        const char* acName;
        unsigned uFaces;
        int nFace;
        Point zStart;
        int bRecalc;
        Point zExpected;
    } aCase[] = {
        // Right, back, top in turn: (1, .97, .99), (1, 1, .99), (1, 1, 1).
        {"three planes", axtest::BREP_CUBE_ALL, 3, {0.98, 0.97, 0.99}, 0, {1, 1, 1}},
        {"three planes, fresh starts", axtest::BREP_CUBE_ALL, 3, {0.98, 0.97, 0.99}, 1, {1, 1, 1}},
        // Two sides settle on their common line at the start's height.
        {"two planes", uSides, 2, {0.98, 0.97, 0.9}, 0, {1, 1, 0.9}},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        Tables t;
        Build(k.uFaces, {1, 1, 1}, t);
        ASSERT_EQ(k.nFace, t.pzFaces->n);
        Point zPoint = {-9, -9, -9};
        int bConverged = -1;
        ASSERT_EQ(0, pt_ptfcmf2(t.pzFaces, k.zStart.data(), k.bRecalc, zPoint.data(), &bConverged));
        EXPECT_EQ(1, bConverged);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(k.zExpected[i], zPoint[i], 1e-7) << i;
    }
}

TEST_F(VertexPointFromFacesTest, PointFromEdgesThenFaces)
{
    // The corner raised by 0.02: the edges give (1, 1, 1) (both horizontal
    // ends lie on all other curves), which lies on all three faces.
    Tables t;
    Build(axtest::BREP_CUBE_ALL, {1, 1, 1.02}, t);
    Point zPoint = {-9, -9, -9};
    ASSERT_EQ(0, pt_pntfc3(t.pzEdges, t.pzFaces, 0, zPoint.data()));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(1.0, zPoint[i], 1e-7) << i;
    ASSERT_EQ(0, pt_pntfcm(t.pzEdges, t.pzFaces, 1, zPoint.data()));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(1.0, zPoint[i], 1e-7) << i;

    QrvErrorLogScope zLog;
    EXPECT_EQ(5, pt_pntfc3(t.pzEdges, t.pzFaces, 2, zPoint.data()));
    EXPECT_TRUE(zLog.Has("pt_pntfc3", "/pt_pntfc3/  recalf is out of flag."));
    EXPECT_EQ(2, pt_ptfcmf2(t.pzFaces, zPoint.data(), 2, zPoint.data(), nullptr));
    EXPECT_EQ(2, pt_ptfc1f(t.pzFaces, zPoint.data(), 0, zPoint.data()));
    EXPECT_EQ(2, pt_pntfc1(t.pzEdges, nullptr, 0, zPoint.data()));
}

TEST_F(VertexPointFromFacesTest, OneFaceProjectsTheStartPoint)
{
    Tables t;
    Build(axtest::BREP_CUBE_ALL, {1, 1, 1}, t);
    // A table of the top face alone, as the topology repair fills one.
    PT_FACE_TABLE* pzOne = nullptr;
    ASSERT_EQ(0, pt_alcftb(1, &pzOne));
    pzOne->azRow[0] = t.pzFaces->azRow[0];
    const Point zStart = {0.3, 0.4, 1.05};
    for (int bRecalc : {0, 1}) {
        Point zPoint = {-9, -9, -9};
        ASSERT_EQ(0, pt_ptfc1f(pzOne, zStart.data(), bRecalc, zPoint.data()));
        EXPECT_NEAR(0.3, zPoint[0], 1e-9);
        EXPECT_NEAR(0.4, zPoint[1], 1e-9);
        EXPECT_NEAR(1.0, zPoint[2], 1e-9);
    }
    pt_FreeFaceTable(&pzOne);
}

} // namespace
