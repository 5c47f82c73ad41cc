// Closest facing planes worked by hand on flat items, and the overlap of
// plane faces of kernel-built boxes and a wedge seen along an axis.
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_HandleSFace.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using vuq::ST_PLANE_VALIDATION_DATA;
using vuq::ST_PLANE_VALIDATION_DATA_SFACE;

// One plane facing z, with the sign of its direction and its rectangle in x and y. A brace list of
// three values leaves dThick at 0, which gives a box without height along z.
struct Flat {
    double dPos;
    int iSign;
    double adXY[4];      // x min, y min, x max, y max
    double dThick = 0.0; // half height of the box along z
};

// Items facing z at their positions, boxes as given.
std::vector<std::unique_ptr<ST_PLANE_VALIDATION_DATA>> MakeItems(const std::vector<Flat>& vFlat,
                                                                 AX_ELEMENT* pzSFace = nullptr)
{
    std::vector<std::unique_ptr<ST_PLANE_VALIDATION_DATA>> v;
    for (const Flat& f : vFlat) {
        // The S-face may be null; such an item has no original face, so the same-face rule cannot
        // rule it out as a partner.
        auto p = std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(pzSFace);
        p->m_eAxis = p->m_eNeighborAxis = 2;
        p->m_iSign = f.iSign;
        // The plane point stays at x = y = 0 whatever the box is. A test that depends on where the
        // point lies within the box has to move it itself.
        p->m_adPnt[0] = p->m_adPnt[1] = 0.0;
        p->m_adPnt[2] = f.dPos;
        const double adMin[3] = {f.adXY[0], f.adXY[1], f.dPos - f.dThick};
        const double adMax[3] = {f.adXY[2], f.adXY[3], f.dPos + f.dThick};
        for (int c = 0; c < 3; ++c) {
            // The current and the original box get the same values, so a result cannot depend on
            // which of the two is read.
            p->m_aadBndBox[0][c] = p->m_aadOrgBndBox[0][c] = adMin[c];
            p->m_aadBndBox[1][c] = p->m_aadOrgBndBox[1][c] = adMax[c];
        }
        // Get2DBox takes no arguments, so the axis and the boxes it may work from have to be in
        // the item before this call.
        p->Get2DBox();
        v.push_back(std::move(p));
    }
    return v;
}

// The pointers keep the order of the owning list, so index i here is also index i of the Flat list
// and of the expected results. The owning list must outlive them.
std::vector<ST_PLANE_VALIDATION_DATA*> Raw(const std::vector<std::unique_ptr<ST_PLANE_VALIDATION_DATA>>& v)
{
    std::vector<ST_PLANE_VALIDATION_DATA*> vRaw;
    for (const auto& p : v)
        vRaw.push_back(p.get());
    return vRaw;
}

// nPrev and nNext are positions in the item list, and an item's own position means that it has no
// partner on that side. With three items, {1, 2, {0, 1}} for item 2 reads: lower partner 1, no
// upper partner, closest planes 0 and 1.
struct Expected {
    uint64_t nPrev, nNext;
    std::set<uint64_t> setClosest;
};

} // namespace

class ClosestPlaneTest : public steptest::StepFixture {};

TEST_F(ClosestPlaneTest, PartnersAndClosestPlanesByHand)
{
    const double adSquare[4] = {0, 0, 10, 10};
    // The shift moves only the rectangle, along x. A shift of 20 puts it at 20 to 30, clear of the
    // unshifted 0 to 10, while the distance along z is unchanged.
    auto flat = [&](double dPos, int iSign, double dShiftX = 0.0, double dThick = 0.0) {
        return Flat{dPos, iSign, {adSquare[0] + dShiftX, adSquare[1], adSquare[2] + dShiftX, adSquare[3]}, dThick};
    };
    struct Case {
        const char* acName;
        std::vector<Flat> vFlat;
        // The limit of 3 does not act on the positions alone. Planes at 0 and 5 with flat boxes
        // are no partners, but with a half height of 3 their boxes run from -3 to 3 and from 2 to
        // 8, share 2 to 3, and the planes become partners although they are 5 apart.
        double dMaxDistance;
        bool bOppositeOnly, bSkipGap;
        // The sign filter acts on the closest sets, not on the nearest partners. With signs 1, -1,
        // -1 at 0, 1 and 2, items 1 and 2 are still each other's next and previous partner, yet
        // neither is in the other's set.
        std::vector<Expected> vExpected;
    };
    // In the first case items 0 and 2 are 2 apart, within the limit, so each set holds both other
    // items even though item 1 lies between. In the last case items 0 and 2 have opposite signs
    // and are also 2 apart, but item 1 faces item 0 from nearer by, so the set of item 2 stays
    // empty.
    const Case aCase[] = {
        {"all partners", {flat(0, 1), flat(1, -1), flat(2, 1)}, 3.0, false, false,
         {{0, 1, {1, 2}}, {0, 2, {0, 2}}, {1, 2, {0, 1}}}},
        {"opposite signs only", {flat(0, 1), flat(1, -1), flat(2, 1)}, 3.0, true, true,
         {{0, 1, {1}}, {0, 2, {0, 2}}, {1, 2, {1}}}},
        {"too far, flat boxes", {flat(0, 1), flat(5, -1)}, 3.0, false, false, {{0, 0, {}}, {1, 1, {}}}},
        {"too far, boxes overlap along the axis", {flat(0, 1, 0, 3), flat(5, -1, 0, 3)}, 3.0, false, false,
         {{0, 1, {1}}, {0, 1, {0}}}},
        {"apart in the plane", {flat(0, 1), flat(1, -1, 20.0)}, 3.0, false, false, {{0, 0, {}}, {1, 1, {}}}},
        {"a plane behind a nearer facing plane", {flat(0, 1), flat(1, -1), flat(2, -1)}, 3.0, true, true,
         {{0, 1, {1}}, {0, 2, {0}}, {1, 2, {}}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        auto vOwned = MakeItems(c.vFlat);
        std::vector<ST_PLANE_VALIDATION_DATA*> v = Raw(vOwned);
        // Left-overs of an earlier call are reset.
        v[0]->m_setClosestPlane.insert(7);
        ASSERT_EQ(0, st_StoreClosestPlaneInfo(c.dMaxDistance, c.bOppositeOnly, v, 0, c.bSkipGap, false, false));
        ASSERT_EQ(c.vExpected.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.vExpected[i].nPrev, v[i]->m_nPrevClosestPlane);
            EXPECT_EQ(c.vExpected[i].nNext, v[i]->m_nNextClosestPlane);
            // The whole set is compared, so the index 7 put in beforehand, which no list here is
            // long enough to have, would fail the first item if it were kept.
            EXPECT_EQ(c.vExpected[i].setClosest, v[i]->m_setClosestPlane);
        }
    }
    std::vector<ST_PLANE_VALIDATION_DATA*> vEmpty;
    EXPECT_EQ(0, st_StoreClosestPlaneInfo(3.0, true, vEmpty, 0, false, false, false));
}

// Pieces of one original face never face each other; planes of two faces do.
TEST_F(ClosestPlaneTest, PlanesOfOneOriginalFaceAreNoPartners)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::PlainBox zBox = steptest::AddPlainBox(b);
    // The S-faces looked up below come from this step, so it has to run before SFaceOf.
    steptest::BuildSbrep(zBox);
    AX_ELEMENT* const pzSFace0 = steptest::SFaceOf(zBox.Face(0));
    AX_ELEMENT* const pzSFace1 = steptest::SFaceOf(zBox.Face(1));
    // Opposite signs, the same rectangle and a distance of 1 make these two planes partners under
    // a limit of 3. Only a shared original face can then keep them apart.
    const Flat aFlat[] = {{0, 1, {0, 0, 10, 10}}, {1, -1, {0, 0, 10, 10}}};

    auto vSame = MakeItems({aFlat[0]}, pzSFace0);
    auto vSecond = MakeItems({aFlat[1]}, pzSFace0);
    auto vOther = MakeItems({aFlat[1]}, pzSFace1);
    EXPECT_GT(st_GetOriginalFaceId(vSame[0].get()), 0);
    EXPECT_TRUE(st_IsPlanePairFromSameFace(vSame[0].get(), vSecond[0].get()));
    EXPECT_FALSE(st_IsPlanePairFromSameFace(vSame[0].get(), vOther[0].get()));

    std::vector<ST_PLANE_VALIDATION_DATA*> v = {vSame[0].get(), vSecond[0].get()};
    ASSERT_EQ(0, st_StoreClosestPlaneInfo(3.0, true, v, 0, true, false, false));
    EXPECT_TRUE(v[0]->m_setClosestPlane.empty());
    // Item 0 keeps its own index as next partner, so the shared face blocks the nearest partner as
    // well as the closest set.
    EXPECT_EQ(0u, v[0]->m_nNextClosestPlane);
    v = {vSame[0].get(), vOther[0].get()};
    ASSERT_EQ(0, st_StoreClosestPlaneInfo(3.0, true, v, 0, true, false, false));
    EXPECT_EQ(std::set<uint64_t>{1}, v[0]->m_setClosestPlane);

    // Items without an S-face, and S-edge items, have no original face.
    auto vBare = MakeItems({aFlat[0]});
    EXPECT_EQ(-1, st_GetOriginalFaceId(vBare[0].get()));
    vuq::ST_PLANE_VALIDATION_DATA_SEDGE zEdgeItem;
    EXPECT_EQ(-1, st_GetOriginalFaceId(&zEdgeItem));
}

TEST_F(ClosestPlaneTest, OuterPolyLoopsOfBoxAndWedgeFaces)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const axtest::BrepHandles zBox = axtest::AddBox(b, {0, 0, 0}, {10, 6, 4});
    AX_ELEMENT* const pzTop = zBox.vFace.at(1);
    ST_POLY_LOOP vTop;
    ASSERT_EQ(0, st_GetFaceOuterPolyLoop(pzTop, 2, &vTop));
    ASSERT_EQ(4u, vTop.size());
    // Every segment of a rectangle seen along its normal varies along the
    // coordinate that changes from its point to the next.
    for (size_t i = 0; i < vTop.size(); ++i) {
        const ST_POLY_LOOP_POINT& p = vTop[i];
        const ST_POLY_LOOP_POINT& q = vTop[(i + 1) % vTop.size()];
        // 1 - m_iDir picks the coordinate that must stay fixed: on a segment with m_iDir 0, u
        // changes and v has to be equal at both ends. The modulo in q pairs the last point with
        // the first and so checks the closing segment too.
        EXPECT_NEAR(p.m_adPnt[1 - p.m_iDir], q.m_adPnt[1 - p.m_iDir], 1e-9) << i;
        // The sides are 10 and 6 long, so a bound of 1 leaves out segments of no length and needs
        // no exact match.
        EXPECT_GT(std::fabs(p.m_adPnt[p.m_iDir] - q.m_adPnt[p.m_iDir]), 1.0) << i;
    }

    // A right triangle with its slanted side: one more corner point.
    steptest::BuiltBody zWedge = steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {4, 0}, {0, 3}}, 2));
    ST_POLY_LOOP vFront;
    ASSERT_EQ(0, st_GetFaceOuterPolyLoop(zWedge.Face(3), 1, &vFront));
    // The two sides along the axes need one segment each, and the side from (4, 0) to (0, 3) is
    // replaced by two axis-parallel ones, which makes 4 segments and so 4 points.
    EXPECT_EQ(4u, vFront.size());
    ST_POLY_LOOP vAppended = vFront;
    // The output already holds 4 points; 8 afterwards shows that the loop is added behind them and
    // that the list is not cleared.
    ASSERT_EQ(0, st_GetFaceOuterPolyLoop(zWedge.Face(3), 1, &vAppended));
    EXPECT_EQ(8u, vAppended.size());
}

TEST_F(ClosestPlaneTest, PlaneFacesOverlapSeenAlongTheAxis)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    // The arguments are a corner and the sizes, so the box at (5, 5, 8) covers 5 to 15 in x and y.
    // This box ends at z = 4 and the others start at z = 8; the gap must not matter when looking
    // along z.
    const axtest::BrepHandles zA = axtest::AddBox(b, {0, 0, 0}, {10, 10, 4});
    const axtest::BrepHandles zSame = axtest::AddBox(b, {0, 0, 8}, {10, 10, 4});
    const axtest::BrepHandles zShifted = axtest::AddBox(b, {5, 5, 8}, {10, 10, 4});
    const axtest::BrepHandles zInside = axtest::AddBox(b, {2, 2, 8}, {3, 3, 4});
    const axtest::BrepHandles zCross = axtest::AddBox(b, {-2, 3, 8}, {14, 3, 4});
    const axtest::BrepHandles zApart = axtest::AddBox(b, {20, 0, 8}, {10, 10, 4});
    const axtest::BrepHandles zTouch = axtest::AddBox(b, {10, 0, 8}, {10, 10, 4});

    // Only the axis, the face and the 2D box are filled in. The box is given by hand and has to
    // match the outline of the face, in the order x min, y min, x max, y max.
    auto item = [](AX_ELEMENT* pzFace, double dX0, double dY0, double dX1, double dY1) {
        auto p = std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(nullptr);
        p->m_eAxis = 2;
        p->m_pzFace = pzFace;
        p->m_aad2DBox[0] = dX0;
        p->m_aad2DBox[1] = dY0;
        p->m_aad2DBox[2] = dX1;
        p->m_aad2DBox[3] = dY1;
        return p;
    };
    const auto pA = item(zA.vFace.at(1), 0, 0, 10, 10);
    struct Case {
        const char* acName;
        std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> p;
        bool bOverlap;
    };
    // The strip spans x from -2 to 12 and y from 3 to 6, so neither outline has a corner inside
    // the other and only crossing sides can show the overlap. The touching square shares just the
    // line x = 10, which does not count. The item without a face has the same 2D box as the first
    // one, so overlapping boxes alone are not enough.
    Case aCase[] = {
        {"identical squares", item(zSame.vFace.at(0), 0, 0, 10, 10), true},
        {"shifted square", item(zShifted.vFace.at(0), 5, 5, 15, 15), true},
        {"square inside", item(zInside.vFace.at(0), 2, 2, 5, 5), true},
        {"strip across, no corner inside", item(zCross.vFace.at(0), -2, 3, 12, 6), true},
        {"apart", item(zApart.vFace.at(0), 20, 0, 30, 10), false},
        {"touching along a side", item(zTouch.vFace.at(0), 10, 0, 20, 10), false},
        {"no plane face", item(nullptr, 0, 0, 10, 10), false},
    };
    for (Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bOverlap, st_IsIntersectingIn2D(pA.get(), c.p.get()));
        // The order of the items is swapped because the answer must not depend on it: for the
        // small square, one order asks about an outline inside and the other about an outline
        // around.
        EXPECT_EQ(c.bOverlap, st_IsIntersectingIn2D(c.p.get(), pA.get()));
    }
}

TEST_F(ClosestPlaneTest, PointsAndSegmentsAgainstASquareLoop)
{
    // The second value of a point names the coordinate that changes on the way to the next one:
    // (0, 0) runs along u to (10, 0), which runs along v to (10, 10), and the last point runs
    // along v back to the start.
    ST_POLY_LOOP vSquare = {{{0, 0}, 0}, {{10, 0}, 1}, {{10, 10}, 0}, {{0, 10}, 1}};
    const double adBox[4] = {0, 0, 10, 10};
    struct PointCase {
        double adPnt[2];
        // -1 is inside, 0 on the loop within the tolerance, 1 outside.
        int iIO;
    };
    // The point (5, 0.05) lies 0.05 above the lower side, less than the tolerance of 0.1, and so
    // counts as on the loop.
    const PointCase aPoint[] = {
        {{5, 5}, -1}, {{5, 0.05}, 0}, {{10, 10}, 0}, {{-1, 5}, 1}, {{5, 20}, 1}, {{15, 15}, 1},
    };
    for (const PointCase& c : aPoint) {
        SCOPED_TRACE(testing::Message() << c.adPnt[0] << "," << c.adPnt[1]);
        // 99 is none of the three results, so an output that was never written would fail the
        // comparison.
        int iIO = 99;
        ASSERT_EQ(0, st_CheckPolyLoopIncludePnt(0.1, c.adPnt, vSquare, adBox, &iIO));
        EXPECT_EQ(c.iIO, iIO);
        // The box may be left out; the answer then has to come from the loop alone and be the
        // same.
        ASSERT_EQ(0, st_CheckPolyLoopIncludePnt(0.1, c.adPnt, vSquare, nullptr, &iIO));
        EXPECT_EQ(c.iIO, iIO);
    }
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, st_CheckPolyLoopIncludePnt(0.1, aPoint[0].adPnt, vSquare, adBox, nullptr));
    }

    struct SegmentCase {
        const char* acName;
        double adStart[2], adEnd[2];
        int eDir;
        bool bCross;
    };
    // A segment that starts on the loop counts as crossing only if it leads inside: from (0, 5) to
    // (5, 5) it does, to (-5, 5) it does not. One that runs along the side v = 0 and past both its
    // corners does not cross either.
    const SegmentCase aSegment[] = {
        {"through both sides", {-5, 5}, {15, 5}, 0, true},
        {"from outside to inside", {-5, 5}, {5, 5}, 0, true},
        {"wholly inside", {2, 5}, {8, 5}, 0, false},
        {"wholly outside", {12, 5}, {18, 5}, 0, false},
        {"from the loop inwards", {0, 5}, {5, 5}, 0, true},
        {"from the loop outwards", {0, 5}, {-5, 5}, 0, false},
        {"along v through both sides", {5, -5}, {5, 15}, 1, true},
        {"along a side", {-5, 0}, {15, 0}, 0, false},
    };
    for (const SegmentCase& c : aSegment) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bCross, st_Is2dLineCrossingPolyLoop(0.1, c.adStart, c.adEnd, c.eDir, vSquare));
    }
}

TEST_F(ClosestPlaneTest, DistanceBetweenPlaneRectangles)
{
    auto v = MakeItems({{0, 1, {0, 0, 10, 10}}, {3, -1, {0, 0, 10, 10}}, {3, -1, {13, 14, 20, 20}}});
    EXPECT_DOUBLE_EQ(3.0, st_CalcDistByBasicPlane(v[0].get(), v[1].get()));
    // Each patch spans its box symmetrically about its plane point: with the
    // point at the centre of the third item's box, gaps of 3 along x, 4
    // along y and 3 along z.
    EXPECT_DOUBLE_EQ(3.0, st_CalcDistByBasicPlane(v[0].get(), v[2].get()));
    // 16.5 and 17 are the middles of 13 to 20 and 14 to 20, so the patch now matches its box. The
    // first patch reaches 10 in x and y, which leaves 13 - 10 = 3 and 14 - 10 = 4, and the
    // distance becomes the square root of 34, about 5.83.
    v[2]->m_adPnt[0] = 16.5;
    v[2]->m_adPnt[1] = 17.0;
    EXPECT_DOUBLE_EQ(std::sqrt(9.0 + 16.0 + 9.0), st_CalcDistByBasicPlane(v[0].get(), v[2].get()));
    // 3 is not an axis index, as these run from 0 to 2, and the distance is then given as -1.
    v[1]->m_eAxis = 3;
    EXPECT_DOUBLE_EQ(-1.0, st_CalcDistByBasicPlane(v[0].get(), v[1].get()));
}
