// The too-bad curve test on polylines (order 2, uniform knots) in z = 0:
// the bow-tie zigzag (0,0) (2,1) (0,1) (2,0) (0.1,0.2) (1.9,0.9) (0.1,0.8)
// (1.8,0.1) crosses itself and turns by 152 to 162 degrees at each of its
// six inner points; one point fewer leaves five turns. A sawtooth turns as
// often without crossing itself; a square wave counts its U-turns across
// the short legs (90 degrees each, 180 degrees from the leg before). The
// step leaves a clean box as it was.
#include "vuq_cleaner/face_surface_repair/ax_RemoveTooBadSelfIntSurfaceAll.h"

#include "vuq_cleaner/face_surface_repair/FoldedSurfaceTestSupport.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_list/ax_ElementType.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Pts = std::vector<std::array<double, 2>>;

geotest::CurvePtr Polyline(const Pts& v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> vCpnt, vKnot = {0.0, 0.0};
    for (int i = 1; i < n - 1; ++i)
        vKnot.push_back(static_cast<double>(i) / (n - 1));
    vKnot.insert(vKnot.end(), {1.0, 1.0});
    for (const auto& p : v)
        vCpnt.insert(vCpnt.end(), {p[0], p[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, n, vCpnt.data(), vKnot.data(), 3, 0, &pz));
    return geotest::CurvePtr(pz);
}

const Pts kBowTie = {{0, 0}, {2, 1}, {0, 1}, {2, 0}, {0.1, 0.2}, {1.9, 0.9}, {0.1, 0.8}, {1.8, 0.1}};

class TooBadSelfIntTest : public foldtest::FoldedSurfaceFixture {
protected:
    static int32_t TakeErrors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
};

TEST_F(TooBadSelfIntTest, SixSharpTurnsOfACrossingPolygonMakeATooBadCurve)
{
    Pts vFive(kBowTie.begin(), kBowTie.end() - 1);
    Pts vSaw;
    for (int i = 0; i < 10; ++i)
        vSaw.push_back({i % 2 == 0 ? 0.0 : 2.0, 0.2 * i});
    // Square wave closed back over its first leg, so that it crosses.
    Pts vSquare;
    for (int i = 0; i < 4; ++i) {
        vSquare.push_back({0.0, 0.3 * i});
        vSquare.push_back({2.0, 0.3 * i});
        vSquare.push_back({2.0, 0.3 * i + 0.15});
        vSquare.push_back({0.0, 0.3 * i + 0.15});
    }
    vSquare.push_back({1.0, -0.5});
    const struct {
        const char* acName;
        Pts v;
        int bTooBad;
    } aCase[] = {
        {"six turns, crossing", kBowTie, 1},
        {"five turns, crossing", vFive, 0},
        {"nine turns, no crossing", vSaw, 0},
        {"square wave, crossing", vSquare, 1},
        {"two points", {{0, 0}, {1, 0}}, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::CurvePtr pz = Polyline(c.v);
        int b = -1;
        ASSERT_EQ(0, st_IsTooBadCurve(m_adTol, pz.get(), &b));
        EXPECT_EQ(c.bTooBad, b);
    }
    geotest::CurvePtr pz = Polyline(kBowTie);
    EXPECT_EQ(1, st_IsTooBadCurve(m_adTol, pz.get(), nullptr));
    TakeErrors();
}

TEST_F(TooBadSelfIntTest, CleanBoxAndPlainSheetKeepTheirArchive)
{
    CleanCube();
    const axtest::BrepArchiveBytes vCube = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceInBody(Body()));
    EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vCube == axtest::BodyArchive(m_pzBody));
    // Free edges all round: no neighbour to merge into.
    NewNetFace(2, {0, 1, 2}, {0, 1, 2});
    const axtest::BrepArchiveBytes vSheet = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vSheet == axtest::BodyArchive(m_pzBody));
}

// Two faces on one loop of two edges: the bow-tie edge from (0,0) to
// (1.8,0.1) and the line back, one over a net whose first column is the
// bow-tie (or a plain row), the other on the plane patch [-1,3] x [-1,2].
// Merging one into the other would leave neither, so both stay as they
// were, with or without the bad boundary.
TEST_F(TooBadSelfIntTest, FacesBoundedByTheSameEdgesAloneAreNotMerged)
{
    for (const bool bBadSurface : {false, true}) {
        SCOPED_TRACE(bBadSurface ? "bad surface" : "plain surface");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pA = b.AddVertex({0, 0, 0});
        AX_ELEMENT* pB = b.AddVertex({1.8, 0.1, 0});
        AX_ELEMENT* eZig = b.AddLineEdge(pA, pB);
        fptest::SetEdgeCurve(eZig, Polyline(kBowTie));
        AX_ELEMENT* eBack = b.AddLineEdge(pB, pA);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        const Pts vCol = bBadSurface ? kBowTie : Pts{{0, 0}, {0.3, 0.0}, {0.6, 0.0}, {0.9, 0.0}, {1.2, 0}, {1.5, 0}, {1.6, 0}, {1.8, 0.1}};
        geotest::SurfacePtr pzZig = patchtest::Net(2, 2, patchtest::Knots(2, {}), UniformKnots(2, 8), [&](int i, int j) {
            return geotest::Point3{vCol[j][0], vCol[j][1] + 0.05 * i, 0.0};
        });
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, std::move(pzZig),
                                                     {{eZig, 1, {0, 0}, {0, 1}, -1}, {eBack, 1, {0, 1}, {0, 0}, -1}});
        geotest::SurfacePtr pzPlane = patchtest::Net(2, 2, patchtest::Knots(2, {}), patchtest::Knots(2, {}), [&](int i, int j) {
            return geotest::Point3{i == 0 ? -1.0 : 3.0, j == 0 ? -1.0 : 2.0, 0.0};
        });
        AX_ELEMENT* pOther = fptest::AddFaceOnSurface(
            b, pShell, std::move(pzPlane),
            {{eBack, -1, {0.25, 1.0 / 3}, {0.7, 0.1 / 3 + 1.0 / 3}, -1}, {eZig, -1, {0.7, 0.1 / 3 + 1.0 / 3}, {0.25, 1.0 / 3}, -1}});
        int32_t iOther = 0;
        ASSERT_EQ(0, ax_getidx(pOther, &iOther));
        (void)pFace;
        const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
        EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
        EXPECT_EQ(2u, Faces().size());
        (void)iOther;
    }
}

// The same zigzag face between two faces on the plane patch: across its
// bow-tie edge the face on A B C (A = (0,0), B = (1.8,0.1), C = (1,1)),
// across its line back the face on the other side of that triangle. The
// bow-tie leads to the first, into which the zigzag face is merged.
TEST_F(TooBadSelfIntTest, AFaceOnAZigzagSurfaceIsMergedIntoTheNeighbourOfItsBadEdge)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pA = b.AddVertex({0, 0, 0});
    AX_ELEMENT* pB = b.AddVertex({1.8, 0.1, 0});
    AX_ELEMENT* pC = b.AddVertex({1, 1, 0});
    AX_ELEMENT* eZig = b.AddLineEdge(pA, pB);
    fptest::SetEdgeCurve(eZig, Polyline(kBowTie));
    AX_ELEMENT* eBack = b.AddLineEdge(pB, pA);
    AX_ELEMENT* eP = b.AddLineEdge(pA, pC);
    AX_ELEMENT* eQ = b.AddLineEdge(pC, pB);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    geotest::SurfacePtr pzZig = patchtest::Net(2, 2, patchtest::Knots(2, {}), UniformKnots(2, 8), [&](int i, int j) {
        return geotest::Point3{kBowTie[j][0], kBowTie[j][1] + 0.05 * i, 0.0};
    });
    fptest::AddFaceOnSurface(b, pShell, std::move(pzZig), {{eZig, 1, {0, 0}, {0, 1}, -1}, {eBack, 1, {0, 1}, {0, 0}, -1}});
    const auto Plane = [] {
        return patchtest::Net(2, 2, patchtest::Knots(2, {}), patchtest::Knots(2, {}), [&](int i, int j) {
            return geotest::Point3{i == 0 ? -1.0 : 3.0, j == 0 ? -1.0 : 2.0, 0.0};
        });
    };
    const std::array<double, 2> a = {0.25, 1.0 / 3}, bb = {0.7, 1.1 / 3}, c = {0.5, 2.0 / 3};
    AX_ELEMENT* pOne = fptest::AddFaceOnSurface(b, pShell, Plane(), {{eZig, -1, bb, a, -1}, {eP, 1, a, c, -1}, {eQ, 1, c, bb, -1}});
    AX_ELEMENT* pTwo = fptest::AddFaceOnSurface(b, pShell, Plane(), {{eBack, -1, a, bb, -1}, {eQ, -1, bb, c, -1}, {eP, -1, c, a, -1}});
    int32_t iOne = 0, iTwo = 0;
    ASSERT_EQ(0, ax_getidx(pOne, &iOne));
    ASSERT_EQ(0, ax_getidx(pTwo, &iTwo));
    EXPECT_EQ(0, ax_RemoveTooBadSelfIntSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    std::vector<int32_t> vId;
    for (AX_ELEMENT* p : Faces()) {
        int32_t i = 0;
        ASSERT_EQ(0, ax_getidx(p, &i));
        vId.push_back(i);
    }
    EXPECT_EQ((std::vector<int32_t>{iOne, iTwo}), vId);
}

TEST_F(TooBadSelfIntTest, NoBodyIsRefused)
{
    EXPECT_EQ(1, ax_RemoveTooBadSelfIntSurfaceInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
