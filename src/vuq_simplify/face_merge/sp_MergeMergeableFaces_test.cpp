// The merge of mergeable faces on factory bodies: the unit cube whose top is
// tiled into rectangles merges them into one plane face (area and volume
// kept, shell closed), merges separate groups into faces of their own, and
// a failing group leaves the body, the attribute and the trimmed surfaces
// exactly as they were.
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"

#include "vuq_simplify/face_merge/sp_GetInfoMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/face_merge/FaceMergeTestSupport.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/check/gm_RotateNbf.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using degentest::TopTile;

// The top z = 1 as one plane over the unit square, normal +z.
geotest::SurfacePtr TopPlane() { return geotest::Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0}); }

std::vector<TopTile> Strips(int n)
{
    std::vector<TopTile> v;
    for (int i = 0; i < n; ++i) {
        const double a = static_cast<double>(i) / n, c = static_cast<double>(i + 1) / n;
        v.push_back({{{a, 0}, {c, 0}, {c, 1}, {a, 1}}, {}});
    }
    return v;
}

#define MERGE_ATTRIBUTE_OR_SKIP(faces, surface, attr)                                                          \
    do {                                                                                                       \
        if (!Attribute((faces), (surface), (attr)))                                                            \
            GTEST_SKIP() << "the mergeable-faces attribute is not built in this tree";                        \
    } while (0)

class MergeMergeableFacesTest : public degentest::DegenerateRepairFixture {
protected:
    degentest::TiledTopBox Box(const std::vector<TopTile>& vTile)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        degentest::TiledTopBox z = degentest::AddTiledTopBox(b, vTile);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        return z;
    }
    // The attribute over the faces; false (the test skips) while the
    // attribute cannot be written in this build.
    bool Attribute(const std::vector<AX_ELEMENT*>& vFace, NF_SURFACE* pzSurface, AX_ELEMENT** ppzAttr)
    {
        *ppzAttr = nullptr;
        QrvErrorLogScope zLog;
        const int iRc = sp_CreateMergeableFaces(static_cast<int>(vFace.size()), vFace.data(), pzSurface, ppzAttr);
        if (iRc == AX_RC_NOT_AVAILABLE)
            return false;
        EXPECT_EQ(0, iRc);
        EXPECT_NE(nullptr, *ppzAttr);
        return *ppzAttr != nullptr;
    }
    std::vector<int32_t> CheckFindings() { return fmtest::CheckFindings(Body()); }
    int Attributes523()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), 523, &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    // The two half cylinders merged onto the full cylinder whose u starts
    // at dSeam; the checks of HalfCylindersBecomeOneSeamedCylinder.
    void HalfCylindersMerged(double dSeam)
    {
        const double R = 2.0;
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* p0 = b.AddVertex({R, 0, 0});
        AX_ELEMENT* p1 = b.AddVertex({-R, 0, 0});
        AX_ELEMENT* q0 = b.AddVertex({R, 0, 1});
        AX_ELEMENT* q1 = b.AddVertex({-R, 0, 1});
        AX_ELEMENT* s0 = b.AddLineEdge(p0, q0);
        AX_ELEMENT* s1 = b.AddLineEdge(p1, q1);
        AX_ELEMENT* bA = b.AddLineEdge(p0, p1);
        AX_ELEMENT* bB = b.AddLineEdge(p1, p0);
        AX_ELEMENT* tA = b.AddLineEdge(q0, q1);
        AX_ELEMENT* tB = b.AddLineEdge(q1, q0);
        fptest::SetEdgeCurve(bA, geotest::Arc({0, 0, 0}, R, 0, M_PI, 2));
        fptest::SetEdgeCurve(bB, geotest::Arc({0, 0, 0}, R, M_PI, 2 * M_PI, 2));
        fptest::SetEdgeCurve(tA, geotest::Arc({0, 0, 1}, R, 0, M_PI, 2));
        fptest::SetEdgeCurve(tB, geotest::Arc({0, 0, 1}, R, M_PI, 2 * M_PI, 2));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        AX_ELEMENT* pA = fptest::AddFaceOnSurface(b, pShell, geotest::CylinderPatch({0, 0, 0}, R, 0, M_PI, 0, 1),
                                                  {{bA, 1, {0, 0}, {1, 0}, 1},
                                                   {s1, 1, {1, 0}, {1, 1}, 4},
                                                   {tA, -1, {0, 1}, {1, 1}, 2},
                                                   {s0, -1, {0, 0}, {0, 1}, 3}});
        AX_ELEMENT* pB = fptest::AddFaceOnSurface(b, pShell, geotest::CylinderPatch({0, 0, 0}, R, M_PI, 2 * M_PI, 0, 1),
                                                  {{bB, 1, {0, 0}, {1, 0}, 1},
                                                   {s0, 1, {1, 0}, {1, 1}, 4},
                                                   {tB, -1, {0, 1}, {1, 1}, 2},
                                                   {s1, -1, {0, 0}, {0, 1}, 3}});
        // The discs: normal -z below, +z above.
        fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-R, -R, 0}, {0, 2 * R, 0}, {2 * R, 0, 0}),
                                 {{bB, -1, {0.5, 0}, {0.5, 1}, 0}, {bA, -1, {0.5, 1}, {0.5, 0}, 0}});
        fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-R, -R, 1}, {2 * R, 0, 0}, {0, 2 * R, 0}),
                                 {{tA, 1, {1, 0.5}, {0, 0.5}, 0}, {tB, 1, {0, 0.5}, {1, 0.5}, 0}});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const double adMesh[2] = {0.1, 20.0};
        double dA = 0.0, dB = 0.0;
        ASSERT_EQ(0, ax_CalculateFaceArea(adMesh, pA, &dA));
        ASSERT_EQ(0, ax_CalculateFaceArea(adMesh, pB, &dB));
        EXPECT_NEAR(2 * M_PI * R, dA + dB, 1e-2 * 2 * M_PI * R);

        geotest::SurfacePtr pzFull = geotest::FullCylinder({0, 0, 0}, R, 0, 1);
        if (dSeam != 0.0) {
            NF_SURFACE* pzTurned = nullptr;
            ASSERT_EQ(0, gm_RotateNbf(0, dSeam, pzFull.get(), &pzTurned));
            pzFull.reset(pzTurned);
        }
        AX_ELEMENT* pzAttr = nullptr;
        MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{pA, pB}), pzFull.get(), &pzAttr);
        AX_ELEMENT* pzMerged = nullptr;
        ASSERT_EQ(0, sp_MergeMergeableFaces2(pzAttr, 0, &pzMerged));
        EXPECT_EQ(0, TakeErrors());
        ASSERT_NE(nullptr, pzMerged);
        EXPECT_EQ(3, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(3, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(2, Count(AX_LIST_BODY_VERTEX));
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzMerged, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        int nSeamUse0 = 0, nSeamUse1 = 0;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            nSeamUse0 += pEdge == s0 ? 1 : 0;
            nSeamUse1 += pEdge == s1 ? 1 : 0;
        }
        EXPECT_EQ(2, nSeamUse0 + nSeamUse1);
        EXPECT_EQ(0, nSeamUse0 * nSeamUse1);
        EXPECT_EQ(4u, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        double dMerged = 0.0;
        ASSERT_EQ(0, ax_CalculateFaceArea(adMesh, pzMerged, &dMerged));
        // The area comes from a mesh of the face: within 1 % of 2 pi R h.
        EXPECT_NEAR(2 * M_PI * R, dMerged, 1e-2 * 2 * M_PI * R);
        EXPECT_EQ(std::vector<int32_t>{}, CheckFindings());
    }
};


// Two, three and four coplanar strips become one plane face, area 1; the
// shared edges go, and the collinear edges that met at their vertices are
// joined, so the body is the cube again: 6 faces, 12 edges, 8 vertices, the
// top one loop of 4. The shell stays closed with volume 1 and the attribute
// is gone.
TEST_F(MergeMergeableFacesTest, CoplanarStripsBecomeOnePlaneFace)
{
    // The group flag traces the loops itself; either order of the faces in
    // the attribute gives the same faces by id and area (where a loop
    // starts and which way the joined edges run may differ).
    struct Case {
        int bGroup;
        bool bReversed;
    };
    for (int n : {2, 3, 4}) {
        std::string strFirst;
        for (const Case& c : {Case{0, false}, Case{0, true}, Case{1, false}, Case{1, true}}) {
            SCOPED_TRACE(::testing::Message() << n << " strips, group " << c.bGroup << ", reversed " << c.bReversed);
            const degentest::TiledTopBox z = Box(Strips(n));
            std::vector<AX_ELEMENT*> vFace = z.vTile;
            if (c.bReversed)
                std::reverse(vFace.begin(), vFace.end());
            geotest::SurfacePtr pzTop = TopPlane();
            AX_ELEMENT* pzAttr = nullptr;
            MERGE_ATTRIBUTE_OR_SKIP(vFace, pzTop.get(), &pzAttr);
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            ASSERT_EQ(0, sp_MergeMergeableFaces3(&pzAttr, &nFace, &apzFace, 0, c.bGroup));
            EXPECT_EQ(0, TakeErrors());
            ASSERT_EQ(1, nFace);
            AX_ELEMENT* const pzMerged = apzFace[0];
            void* pv = apzFace;
            ax_free(&pv);
            EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
            EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
            EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
            const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzMerged, AX_LIST_FACE_LOOP);
            ASSERT_EQ(1u, vLoop.size());
            EXPECT_EQ(4u, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
            EXPECT_NEAR(1.0, degentest::FaceArea(pzMerged), 1e-12);
            EXPECT_NEAR(1.0, degentest::FaceVectorArea(pzMerged)[2], 1e-12);
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
            EXPECT_EQ(0, Attributes523());
            EXPECT_EQ(std::vector<int32_t>{}, CheckFindings());
            std::ostringstream zShape;
            for (AX_ELEMENT* pFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
                zShape << axtest::BrepIdOf(pFace) << ":" << std::round(degentest::FaceArea(pFace) * 1e9) << " ";
            const std::string strShape = zShape.str();
            if (strFirst.empty())
                strFirst = strShape;
            EXPECT_EQ(strFirst, strShape);
        }
    }
}

// Two unit squares in z = 0 whose loops run opposite ways (the left one
// counter-clockwise seen from +z, the right one clockwise), both using the
// shared edge in its own sense: traced group by group, the right face's
// uses turn over and the merged face has one closed loop of the six outer
// edges, area 2, running one way round.
TEST_F(MergeMergeableFacesTest, OppositeLoopsAreTracedOneWayRound)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[6] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                        b.AddVertex({0, 1, 0}), b.AddVertex({2, 0, 0}), b.AddVertex({2, 1, 0})};
    AX_ELEMENT* pShared = b.AddLineEdge(v[1], v[2]);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, -1));
    AX_ELEMENT* pLeft = b.AddPlanarFace(pShell, {{b.AddLineEdge(v[0], v[1]), 1}, {pShared, 1},
                                                 {b.AddLineEdge(v[2], v[3]), 1}, {b.AddLineEdge(v[3], v[0]), 1}});
    AX_ELEMENT* pRight = b.AddPlanarFace(pShell, {{pShared, 1}, {b.AddLineEdge(v[2], v[5]), 1},
                                                  {b.AddLineEdge(v[5], v[4]), 1}, {b.AddLineEdge(v[4], v[1]), 1}});
    EXPECT_NEAR(1.0, degentest::FaceVectorArea(pLeft)[2], 1e-12);
    EXPECT_NEAR(-1.0, degentest::FaceVectorArea(pRight)[2], 1e-12);
    geotest::SurfacePtr pzPlane = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pzAttr = nullptr;
    MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{pLeft, pRight}), pzPlane.get(), &pzAttr);
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, sp_MergeMergeableFaces3(&pzAttr, &nFace, &apzFace, 0, 1));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_EQ(1, nFace);
    AX_ELEMENT* const pzMerged = apzFace[0];
    void* pv = apzFace;
    ax_free(&pv);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzMerged, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    EXPECT_EQ(6u, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
    EXPECT_NEAR(2.0, std::fabs(degentest::FaceVectorArea(pzMerged)[2]), 1e-12);
    EXPECT_EQ(1, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

// With the group flag, strips 1 and 3 of three (apart, the middle one
// between them) are two groups: two new faces, the first for the
// attribute's first face, each its own strip again; the third form hands
// them out and the middle strip stays.
TEST_F(MergeMergeableFacesTest, SeparateGroupsBecomeFacesOfTheirOwn)
{
    const degentest::TiledTopBox z = Box(Strips(3));
    geotest::SurfacePtr pzTop = TopPlane();
    AX_ELEMENT* pzAttr = nullptr;
    MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{z.vTile[2], z.vTile[0]}), pzTop.get(), &pzAttr);
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, sp_MergeMergeableFaces3(&pzAttr, &nFace, &apzFace, 0, 1));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(nullptr, pzAttr);
    ASSERT_EQ(2, nFace);
    const std::vector<AX_ELEMENT*> vNew(apzFace, apzFace + nFace);
    void* pv = apzFace;
    ax_free(&pv);
    // The first group is that of the attribute's first face, x in [2/3, 1].
    for (const degentest::P3& p : degentest::LoopPolygon(axtest::BrepListOf(vNew[0], AX_LIST_FACE_LOOP).at(0)))
        EXPECT_GE(p[0], 2.0 / 3 - 1e-12);
    for (const degentest::P3& p : degentest::LoopPolygon(axtest::BrepListOf(vNew[1], AX_LIST_FACE_LOOP).at(0)))
        EXPECT_LE(p[0], 1.0 / 3 + 1e-12);
    for (AX_ELEMENT* pFace : vNew) {
        EXPECT_NEAR(1.0 / 3, degentest::FaceArea(pFace), 1e-12);
        EXPECT_NEAR(1.0 / 3, degentest::FaceVectorArea(pFace)[2], 1e-12);
    }
    EXPECT_EQ(8, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
    EXPECT_EQ(0, Attributes523());
}

// A later group that cannot be merged (a pillow of two faces on the same
// four edges: no edge of it survives, so it has no boundary) fails the
// whole merge after the first group made its face: that face and its
// trimmed surface go again, and the body and the attribute stay as they
// were.
TEST_F(MergeMergeableFacesTest, FailingLaterGroupLeavesNothingBehind)
{
    const degentest::TiledTopBox z = Box(Strips(2));
    AX_ELEMENT* apPillow[2] = {nullptr, nullptr};
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[4] = {b.AddVertex({3, 0, 0}), b.AddVertex({4, 0, 0}), b.AddVertex({4, 1, 0}),
                            b.AddVertex({3, 1, 0})};
        AX_ELEMENT* e[4];
        for (int i = 0; i < 4; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        apPillow[0] = b.AddPlanarFace(pShell, {{e[0], 1}, {e[1], 1}, {e[2], 1}, {e[3], 1}});
        apPillow[1] = b.AddPlanarFace(pShell, {{e[3], -1}, {e[2], -1}, {e[1], -1}, {e[0], -1}});
    }
    const std::string strBefore = degentest::ShapeOf(Body());
    const int nTSurBefore = Count(AX_LIST_BODY_TSUR);
    geotest::SurfacePtr pzTop = TopPlane();
    AX_ELEMENT* pzAttr = nullptr;
    MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{z.vTile[0], apPillow[0], apPillow[1]}), pzTop.get(),
                            &pzAttr);
    AX_ELEMENT* const pzKept = pzAttr;
    int nFace = -1;
    AX_ELEMENT** apzFace = nullptr;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, sp_MergeMergeableFaces3(&pzAttr, &nFace, &apzFace, 0, 1));
        EXPECT_TRUE(QrvErrorLogScope::HasName("st_MergeMergeableFaces4"));
    }
    // The outputs are written on success only.
    EXPECT_EQ(pzKept, pzAttr);
    EXPECT_EQ(-1, nFace);
    EXPECT_EQ(nullptr, apzFace);
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    EXPECT_EQ(nTSurBefore, Count(AX_LIST_BODY_TSUR));
    EXPECT_EQ(1, Attributes523());
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, &n, &apz, nullptr));
    EXPECT_EQ(3, n);
    void* pv = apz;
    ax_free(&pv);
}

// A closed cylinder of radius 2 and height 1 whose side is two half
// cylinders (seams at angles 0 and pi): merged onto the full cylinder, closed
// in u, the side is one face whose single loop runs along one of the two
// edges twice, its seam; the other edge goes, the half circles that met
// there are joined, and the body is the seamed cylinder: 3 faces, 3 edges, 2
// vertices, the shell closed and the side's area 2 pi R h. The full
// cylinder's seam lies on the edge at angle 0, or inside a half, where no
// edge runs: the merge then moves it onto an edge between the halves.
TEST_F(MergeMergeableFacesTest, HalfCylindersBecomeOneSeamedCylinder)
{
    struct Case {
        const char* acName;
        double dSeam; // where the full cylinder's u starts, 0 at angle 0
    };
    const Case aCase[] = {
        {"seam on the edge at angle 0", 0.0},
        {"seam inside the first half", 0.3},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        HalfCylindersMerged(c.dSeam);
    }
}

// The bicubic patch over the unit square in z = 0 whose four inner control
// points rise to h: its sides are the straight sides of the square, and the
// isocurve u = 1/2 is the cubic from (1/2, 0, 0) to (1/2, 1, 0) through the
// control heights 0, 3h/4, 3h/4, 0.
geotest::SurfacePtr BumpPatch(double h)
{
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const bool bInner = i > 0 && i < 3 && j > 0 && j < 3;
            v.insert(v.end(), {i / 3.0, j / 3.0, bInner ? h : 0.0, 1.0});
        }
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return geotest::SurfacePtr(pz);
}

// The patch split along u = 1/2 into two faces on copies of itself, merged
// onto the patch: one face whose surface is the patch within the
// coincidence tolerance, its area that of the halves; the middle edge goes,
// and the halves of the sides it ended stay apart, since the tangent join
// leaves edges of one face (6 edges, 6 vertices).
TEST_F(MergeMergeableFacesTest, SplitBsplinePatchBecomesThePatchAgain)
{
    const double h = 0.3;
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[6] = {b.AddVertex({0, 0, 0}), b.AddVertex({0.5, 0, 0}), b.AddVertex({1, 0, 0}),
                        b.AddVertex({1, 1, 0}), b.AddVertex({0.5, 1, 0}), b.AddVertex({0, 1, 0})};
    AX_ELEMENT* e[6];
    for (int i = 0; i < 6; ++i)
        e[i] = b.AddLineEdge(v[i], v[(i + 1) % 6]);
    AX_ELEMENT* m = b.AddLineEdge(v[1], v[4]);
    {
        const double adCpnt[16] = {0.5, 0, 0, 1, 0.5, 1 / 3.0, 0.75 * h, 1, 0.5, 2 / 3.0, 0.75 * h, 1, 0.5, 1, 0, 1};
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pz));
        pz->clsflg = 0;
        fptest::SetEdgeCurve(m, geotest::CurvePtr(pz));
    }
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    ASSERT_EQ(0, ax_SetShellOpenClose(pShell, -1));
    AX_ELEMENT* pA = fptest::AddFaceOnSurface(b, pShell, BumpPatch(h),
                                              {{e[0], 1, {0, 0}, {0.5, 0}, 1},
                                               {m, 1, {0.5, 0}, {0.5, 1}, 0},
                                               {e[4], 1, {0.5, 1}, {0, 1}, 2},
                                               {e[5], 1, {0, 1}, {0, 0}, 3}});
    AX_ELEMENT* pB = fptest::AddFaceOnSurface(b, pShell, BumpPatch(h),
                                              {{e[1], 1, {0.5, 0}, {1, 0}, 1},
                                               {e[2], 1, {1, 0}, {1, 1}, 4},
                                               {e[3], 1, {1, 1}, {0.5, 1}, 2},
                                               {m, -1, {0.5, 0}, {0.5, 1}, 0}});
    ASSERT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    const double adMesh[2] = {0.1, 20.0};
    double dA = 0.0, dB = 0.0;
    ASSERT_EQ(0, ax_CalculateFaceArea(adMesh, pA, &dA));
    ASSERT_EQ(0, ax_CalculateFaceArea(adMesh, pB, &dB));

    geotest::SurfacePtr pzPatch = BumpPatch(h);
    AX_ELEMENT* pzAttr = nullptr;
    MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{pA, pB}), pzPatch.get(), &pzAttr);
    AX_ELEMENT* pzMerged = nullptr;
    ASSERT_EQ(0, sp_MergeMergeableFaces2(pzAttr, 0, &pzMerged));
    EXPECT_EQ(0, TakeErrors());
    ASSERT_NE(nullptr, pzMerged);
    EXPECT_EQ(1, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzMerged, &pzSurface));
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            const double adUv[2] = {i / 8.0, j / 8.0};
            double adP[3], adQ[3];
            ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adP, nullptr, nullptr, nullptr));
            ASSERT_EQ(0, gm_GetVectorsOnSrf(adTol, pzPatch.get(), adUv, adQ, nullptr, nullptr, nullptr));
            EXPECT_LT(std::hypot(adP[0] - adQ[0], adP[1] - adQ[1], adP[2] - adQ[2]), adTol[0]);
        }
    double dMerged = 0.0;
    ASSERT_EQ(0, ax_CalculateFaceArea(adMesh, pzMerged, &dMerged));
    EXPECT_NEAR(dA + dB, dMerged, 1e-2 * (dA + dB));
    EXPECT_EQ(std::vector<int32_t>{AX_CHECK_EDGE_FREE}, CheckFindings());
}

// The square [0, 1]^2 of z = 0 rebuilt on z = c x (1 - x) y (1 - y), which
// holds its four sides but leans against its flat neighbour across x = 1,
// where the two were tangent. Keep-G1 modes 1 and 3 refuse the merge (99)
// and leave the attribute, the faces, the edges and the trimmed surfaces as
// they were; modes 0 and 2 ask nothing and the merge goes through.
TEST_F(MergeMergeableFacesTest, KeepG1RefusesAMergeThatBreaksATangentJoint)
{
    for (int iKeep : {0, 1, 2, 3}) {
        SCOPED_TRACE(iKeep);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[6] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                            b.AddVertex({0, 1, 0}), b.AddVertex({2, 0, 0}), b.AddVertex({2, 1, 0})};
        AX_ELEMENT* pShared = b.AddLineEdge(v[1], v[2]);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        ASSERT_EQ(0, ax_SetShellOpenClose(pShell, -1));
        AX_ELEMENT* pLeft = b.AddPlanarFace(
            pShell, {{b.AddLineEdge(v[0], v[1]), 1}, {pShared, 1}, {b.AddLineEdge(v[2], v[3]), 1},
                     {b.AddLineEdge(v[3], v[0]), 1}});
        b.AddPlanarFace(pShell, {{b.AddLineEdge(v[1], v[4]), 1}, {b.AddLineEdge(v[4], v[5]), 1},
                                 {b.AddLineEdge(v[5], v[2]), 1}, {pShared, -1}});
        double adTol[3] = {0, 0, 0}, dAngle = 0, dCoinc = 0;
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, ax_GetTolByIndex(3, &dAngle));
        ASSERT_EQ(0, ax_GetTolByIndex(0, &dCoinc));
        int iCont = 0;
        ASSERT_EQ(0, ax_CheckEdgeOfGXContinuousFaces(adTol, dAngle, dCoinc, 0.0, pShared, 1, &iCont));
        ASSERT_GE(iCont, 1);
        const std::string strBefore = degentest::ShapeOf(Body());
        const int nTSur = Count(AX_LIST_BODY_TSUR);
        std::vector<double> vCpnt;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                vCpnt.insert(vCpnt.end(), {i / 2.0, j / 2.0, i == 1 && j == 1 ? 0.1 : 0.0, 1.0});
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NF_SURFACE* pzRaw = nullptr;
        ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, vCpnt.data(), adKnot, adKnot, &pzRaw));
        geotest::SetFlags(pzRaw, 0);
        geotest::SurfacePtr pzLean(pzRaw);
        AX_ELEMENT* pzAttr = nullptr;
        MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{pLeft}), pzLean.get(), &pzAttr);
        AX_ELEMENT* const pzKept = pzAttr;
        QrvErrorLogScope zLog;
        const int iRc = sp_MergeMergeableFaces3(&pzAttr, nullptr, nullptr, iKeep, 0);
        if (iKeep == 1 || iKeep == 3) {
            EXPECT_EQ(99, iRc);
            EXPECT_EQ(pzKept, pzAttr);
            EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
            EXPECT_EQ(nTSur, Count(AX_LIST_BODY_TSUR));
            EXPECT_EQ(1, Attributes523());
        } else {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(nullptr, pzAttr);
            EXPECT_EQ(2, Count(AX_LIST_BODY_FACE));
            EXPECT_EQ(0, Attributes523());
        }
    }
}

// Above debug level 2 the merge names itself and the faces it merges, one
// INFO message each; at level 2 it is silent.
TEST_F(MergeMergeableFacesTest, DebugMessagesNameTheMergedFaces)
{
    for (int iLevel : {2, 3}) {
        SCOPED_TRACE(iLevel);
        const degentest::TiledTopBox z = Box(Strips(2));
        geotest::SurfacePtr pzTop = TopPlane();
        AX_ELEMENT* pzAttr = nullptr;
        MERGE_ATTRIBUTE_OR_SKIP(z.vTile, pzTop.get(), &pzAttr);
        const int32_t aiId[2] = {axtest::BrepIdOf(z.vTile[0]), axtest::BrepIdOf(z.vTile[1])};
        msgtest::MessageCapture zCapture(iLevel);
        ASSERT_EQ(0, sp_MergeMergeableFaces(pzAttr));
        std::vector<std::string> vMerge;
        for (const std::string& str : msgtest::MessageCapture::Messages())
            if (str.find("merge [") != std::string::npos || str.find("ID=[") != std::string::npos)
                vMerge.push_back(str);
        if (iLevel == 2) {
            EXPECT_TRUE(vMerge.empty());
            continue;
        }
        ASSERT_EQ(3u, vMerge.size());
        EXPECT_EQ("/st_MergeMergeableFaces4/ merge [2] faces", vMerge[0]);
        EXPECT_EQ("         ID=[" + std::to_string(aiId[0]) + "]", vMerge[1]);
        EXPECT_EQ("         ID=[" + std::to_string(aiId[1]) + "]", vMerge[2]);
    }
}

// The trim flag trims the base surface of the result to the face; either
// way the result is one face of area 1 in the closed cube.
TEST_F(MergeMergeableFacesTest, TrimFlagKeepsTheResult)
{
    for (int bTrim : {0, 1}) {
        SCOPED_TRACE(bTrim);
        const degentest::TiledTopBox z = Box(Strips(3));
        geotest::SurfacePtr pzTop = TopPlane();
        AX_ELEMENT* pzAttr = nullptr;
        MERGE_ATTRIBUTE_OR_SKIP(z.vTile, pzTop.get(), &pzAttr);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, sp_MergeMergeableFaces4(&pzAttr, &nFace, &apzFace, 0, 0, 1, bTrim));
        EXPECT_EQ(0, TakeErrors());
        ASSERT_EQ(1, nFace);
        EXPECT_NEAR(1.0, degentest::FaceArea(apzFace[0]), 1e-12);
        void* pv = apzFace;
        ax_free(&pv);
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
    }
}

// Every attribute of the body is merged, each on its own: four strips in
// two pairs give two faces; the body made current meanwhile is the current
// one again afterwards.
TEST_F(MergeMergeableFacesTest, AllAttributesOfTheBodyAreMerged)
{
    const degentest::TiledTopBox z = Box(Strips(4));
    _AX_BODY* pzBody = m_pzBody;
    geotest::SurfacePtr pzTop = TopPlane();
    AX_ELEMENT* pzAttr = nullptr;
    MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{z.vTile[0], z.vTile[1]}), pzTop.get(), &pzAttr);
    MERGE_ATTRIBUTE_OR_SKIP((std::vector<AX_ELEMENT*>{z.vTile[2], z.vTile[3]}), pzTop.get(), &pzAttr);
    EXPECT_EQ(2, Attributes523());
    Box(Strips(2));
    _AX_BODY* pzOther = m_pzBody;
    m_pzBody = pzBody;
    EXPECT_EQ(0, sp_MergeAllMergeableFacesInBody(pzBody));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(0, Attributes523());
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

// Null attributes are refused; merging every attribute of a body without
// any does nothing and keeps the current body.
TEST_F(MergeMergeableFacesTest, NothingToMerge)
{
    Box(Strips(2));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_MergeMergeableFaces3(nullptr, nullptr, nullptr, 0, 0));
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(99, sp_MergeMergeableFaces4(&pzNull, nullptr, nullptr, 0, 0, 1, 0));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("st_MergeMergeableFaces4", "NULL pointer"));
    EXPECT_EQ(1, sp_MergeAllMergeableFacesInBody(nullptr));
    const std::string strBefore = degentest::ShapeOf(Body());
    EXPECT_EQ(0, sp_MergeAllMergeableFacesInBody(m_pzBody));
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
}

} // namespace
