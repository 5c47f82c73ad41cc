#include "vuq_topology/offset_intersection/ax_OffsetPlanarFaceLoopToOutside.h"

#include "vuq_topology/offset_intersection/OffsetLoopTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_topology/face_shell_check/MeshTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ofstest::P3;
using ofstest::PI;

class OffsetFaceLoopTest : public ofstest::OffsetLoopFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        OffsetLoopFixture::TearDown();
    }

    struct Result {
        int iRc = -100;
        AX_ELEMENT* pFace = nullptr;
        std::vector<AX_ELEMENT*> vUvc, vPrototype;
    };
    Result Offset(AX_ELEMENT* pFace, double d)
    {
        Result z;
        int n = -1;
        AX_ELEMENT** apzUvc = nullptr;
        AX_ELEMENT** apzPrototype = nullptr;
        z.iRc = ax_OffsetPlanarFaceLoopToOutside(m_adTol, 0.01, 0.001, pFace, d, &z.pFace, &n, &apzUvc, &apzPrototype);
        if (z.iRc == 0) {
            z.vUvc.assign(apzUvc, apzUvc + n);
            z.vPrototype.assign(apzPrototype, apzPrototype + n);
        }
        void* pv = apzUvc;
        ax_free(&pv);
        pv = apzPrototype;
        ax_free(&pv);
        return z;
    }

    static double Area(AX_ELEMENT* pFace) { return ofstest::FaceArea(pFace); }

    static AX_ELEMENT* EdgeOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &p));
        return p;
    }
    static NW_CURVE* CurveOf(AX_ELEMENT* pUvc)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(EdgeOf(pUvc), &pz));
        return pz;
    }
    // The vertex where the UV curve starts (i = 0) or ends in its loop.
    static AX_ELEMENT* LoopVertex(AX_ELEMENT* pUvc, int i)
    {
        int iDir = 0;
        EXPECT_EQ(0, ax_getdir(pUvc, &iDir));
        AX_ELEMENT* p = nullptr;
        if ((i == 0) == (iDir != -1))
            EXPECT_EQ(0, ax_GetEdgeStartVertex(EdgeOf(pUvc), &p));
        else
            EXPECT_EQ(0, ax_GetEdgeEndVertex(EdgeOf(pUvc), &p));
        return p;
    }
    // Every loop of the face is a closed chain of vertices lying on the
    // ends of its edge curves.
    static void ExpectClosedLoops(AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pLoop : shapetest::LoopsOf(pFace)) {
            const std::vector<AX_ELEMENT*> v = shapetest::UvcsOf(pLoop);
            for (size_t i = 0; i < v.size(); ++i) {
                EXPECT_EQ(LoopVertex(v[i], 1), LoopVertex(v[(i + 1) % v.size()], 0)) << i;
                EXPECT_LT(ofstest::Distance(axtest::BrepBodyBuilder::PointOf(LoopVertex(v[i], 0)),
                                            ofstest::StartOf(CurveOf(v[i]))) +
                              ofstest::Distance(axtest::BrepBodyBuilder::PointOf(LoopVertex(v[i], 1)),
                                                ofstest::EndOf(CurveOf(v[i]))),
                          1e-6);
            }
        }
    }
    static bool IsVertex(AX_ELEMENT* p)
    {
        char c = -1;
        return ax_GetElementType(p, &c) == 0 && c == AX_TYPE_VERTEX;
    }
};

// Outward, the rectangle gets four sides and four quarter arcs of radius d
// about its corners, the derived elements alternating; inward its sides
// are cut back to their crossings and every element is a given UV curve.
TEST_F(OffsetFaceLoopTest, Rectangle)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    const std::vector<AX_ELEMENT*> vGivenUvc = shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0));

    const Result zOut = Offset(pFace, 1.0);
    ASSERT_EQ(0, zOut.iRc);
    ASSERT_NE(nullptr, zOut.pFace);
    ASSERT_EQ(8u, zOut.vUvc.size());
    EXPECT_EQ(shapetest::UvcsOf(shapetest::LoopsOf(zOut.pFace).at(0)), zOut.vUvc);
    const std::vector<P3> vCorner = {{4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        if (i % 2 == 0) {
            EXPECT_EQ(vGivenUvc[i / 2], zOut.vPrototype[i]);
        } else {
            ASSERT_TRUE(IsVertex(zOut.vPrototype[i]));
            EXPECT_EQ(vCorner[i / 2], axtest::BrepBodyBuilder::PointOf(zOut.vPrototype[i]));
            EXPECT_NEAR(1.0, ofstest::Distance(vCorner[i / 2], ofstest::PointAtFraction(CurveOf(zOut.vUvc[i]), 0.5)),
                        1e-9);
        }
    }
    ExpectClosedLoops(zOut.pFace);
    EXPECT_NEAR(8 + 12 + PI, Area(zOut.pFace), 0.01);

    const Result zIn = Offset(pFace, -0.5);
    ASSERT_EQ(0, zIn.iRc);
    ASSERT_EQ(4u, zIn.vUvc.size());
    EXPECT_EQ(vGivenUvc, zIn.vPrototype);
    const std::vector<P3> vInner = {{0.5, 0.5, 0}, {3.5, 0.5, 0}, {3.5, 1.5, 0}, {0.5, 1.5, 0}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ofstest::ExpectNear(vInner[i], axtest::BrepBodyBuilder::PointOf(LoopVertex(zIn.vUvc[i], 0)), 1e-9);
    }
    ExpectClosedLoops(zIn.pFace);
    EXPECT_NEAR(3.0, Area(zIn.pFace), 0.01);

    // The given face is untouched.
    EXPECT_EQ(vGivenUvc, shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)));
    EXPECT_NEAR(8.0, Area(pFace), 0.01);
}

// A plane is a plane whatever its record says: the rectangle on a NURBS of
// no type, or of the general type, offsets as the one whose surface carries
// the plane form.
TEST_F(OffsetFaceLoopTest, PlaneOfAnyRecordType)
{
    for (int iType : {-1, 0}) {
        SCOPED_TRACE(iType);
        AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
        MarkPlane(pFace, iType);
        const Result zOut = Offset(pFace, 1.0);
        ASSERT_EQ(0, zOut.iRc);
        ASSERT_NE(nullptr, zOut.pFace);
        ExpectClosedLoops(zOut.pFace);
        EXPECT_NEAR(8 + 12 + PI, Area(zOut.pFace), 0.01);
    }
}

// Both loops move to the right of their own direction: with the material
// on their left, the outer boundary grows and the hole shrinks.
TEST_F(OffsetFaceLoopTest, FaceWithHole)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}},
                                       {{{2, 2, 0}, {2, 4, 0}, {4, 4, 0}, {4, 2, 0}}});
    const Result z = Offset(pFace, 0.5);
    ASSERT_EQ(0, z.iRc);
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(z.pFace);
    ASSERT_EQ(2u, vLoop.size());
    EXPECT_EQ(8u, shapetest::UvcsOf(vLoop[0]).size());
    EXPECT_EQ(4u, shapetest::UvcsOf(vLoop[1]).size());
    EXPECT_EQ(12u, z.vUvc.size());
    ExpectClosedLoops(z.pFace);
    EXPECT_NEAR(36 + 12 + PI * 0.25 - 1, Area(z.pFace), 0.01);
}

// A circle grows into one closed edge on one vertex; shrunk through its
// centre its offset degenerates, the face would have no boundary left, and
// the call refuses it (30) without leaving a face behind.
TEST_F(OffsetFaceLoopTest, Circle)
{
    AX_ELEMENT* pFace = NewCircleFace(3);
    const Result zOut = Offset(pFace, 1.0);
    ASSERT_EQ(0, zOut.iRc);
    ASSERT_EQ(1u, zOut.vUvc.size());
    EXPECT_EQ(LoopVertex(zOut.vUvc[0], 0), LoopVertex(zOut.vUvc[0], 1));
    for (double f : {0.0, 0.3, 0.7})
        EXPECT_NEAR(4.0, ofstest::Norm(ofstest::PointAtFraction(CurveOf(zOut.vUvc[0]), f)), 1e-9);
    EXPECT_EQ(shapetest::UvcsOf(shapetest::LoopsOf(pFace).at(0)), zOut.vPrototype);

    QrvErrorLogScope zLog;
    const size_t nFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    const Result zIn = Offset(pFace, -4.0);
    EXPECT_EQ(30, zIn.iRc);
    EXPECT_EQ(nullptr, zIn.pFace);
    EXPECT_EQ(nFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(zLog.Has("ax_OffsetPlanarFaceLoopToOutside", "outer loop vanished by offset"));
}

// A hole that the offset closes up is left out; the outer boundary stays.
TEST_F(OffsetFaceLoopTest, AVanishingHoleIsLeftOut)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}},
                                       {{{2, 2, 0}, {2, 4, 0}, {4, 4, 0}, {4, 2, 0}}});
    const Result z = Offset(pFace, 1.5);
    ASSERT_EQ(0, z.iRc);
    const std::vector<AX_ELEMENT*> vLoop = shapetest::LoopsOf(z.pFace);
    ASSERT_EQ(1u, vLoop.size());
    EXPECT_EQ(8u, shapetest::UvcsOf(vLoop[0]).size());
    ExpectClosedLoops(z.pFace);
    EXPECT_NEAR(36 + 4 * 6 * 1.5 + PI * 1.5 * 1.5, Area(z.pFace), 0.01);
}

// Refusals: a face that is not planar (10), one without loops (20, and no
// new face is left behind).
TEST_F(OffsetFaceLoopTest, Refusals)
{
    QrvErrorLogScope zLog;
    AX_ELEMENT* pPlanar = NewPolygonFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pPlanar, &pTSur));
    AX_ELEMENT* pEmpty = nullptr;
    ASSERT_EQ(0, ax_CopyFaceSkeleton(pPlanar, pTSur, &pEmpty));
    const size_t nFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    AX_ELEMENT* pNew = nullptr;
    EXPECT_EQ(20, ax_OffsetPlanarFaceLoopToOutside(m_adTol, 0.01, 0.001, pEmpty, 1.0, &pNew, nullptr, nullptr,
                                                   nullptr));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_EQ(nFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_TRUE(zLog.Has("ax_OffsetPlanarFaceLoopToOutside", "no loop in face"));

    BuildTangentPair(true);
    EXPECT_EQ(10, ax_OffsetPlanarFaceLoopToOutside(m_adTol, 0.01, 0.001, m_pUpper, 1.0, &pNew, nullptr, nullptr,
                                                   nullptr));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_TRUE(zLog.Has("ax_OffsetPlanarFaceLoopToOutside", "not planar face given."));
}

} // namespace
