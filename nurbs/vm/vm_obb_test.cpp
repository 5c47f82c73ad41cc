/*
 * Checks the oriented-box builders and overlap tests on small inputs whose boxes can be worked out
 * by hand. Point sets of rising dimension (one point, a segment, a line, a square, a cube) each
 * take a different route to their axes, so the expected extents differ in how margin and tolerance
 * enter. Results reach the checks through an out-parameter, while the returned code says only
 * whether the call ran. Enclosure is itself judged with the point-in-box test, so a defect there
 * would show up in the builder cases too. Some cases also require the error stack to be empty
 * afterwards.
 */
#include "nurbs/vm/vm_obb.h"

#include "nurbs/vm/vm_testing.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

class VmObb : public vmtest::ThreadTolTest {
protected:
    // Compares exactly, without a tolerance: the axis-aligned cases must yield the plain unit
    // vectors, not a frame that rounding has nudged.
    static void ExpectIdentityAxes(const VM_OBB& z)
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(i == j ? 1.0 : 0.0, z.axis[i][j]);
    }
    // Every point lies in the box, within rounding.
    static void ExpectEncloses(const VM_OBB& z, const std::vector<std::array<double, 3>>& zPts)
    {
        for (const auto& p : zPts) {
            int iRes = 0;
            // ASSERT needs a void function and leaves only this helper on failure; the calling
            // test carries on. The 1e-9 slack absorbs rounding for points that lie right on a
            // face.
            ASSERT_EQ(0, vmOBBPntInt(1e-9, &z, p.data(), &iRes));
            EXPECT_EQ(1, iRes) << p[0] << " " << p[1] << " " << p[2];
        }
    }

    // The 1e-6 comes back in the expected half extents of segments below, so changing it means
    // changing those numbers as well.
    const ZB_TOL m_zTol{1e-6, 1e-12, 1e-3};
};

// An axis-aligned cube of side 2 around the given centre; the zeroed start supplies the
// off-diagonal axis entries.
VM_OBB UnitBoxAt(double x, double y, double z)
{
    VM_OBB o{};
    for (int i = 0; i < 3; ++i)
        o.axis[i][i] = 1.0;
    o.center[0] = x;
    o.center[1] = y;
    o.center[2] = z;
    o.half[0] = o.half[1] = o.half[2] = 1.0;
    return o;
}

} // namespace

TEST_F(VmObb, OneAndTwoPoints)
{
    const double aadOne[1][3] = {{1, 2, 3}};
    VM_OBB z;
    ASSERT_EQ(0, vmOBBPnt(&m_zTol, 0.1, 1, aadOne, &z));
    ExpectIdentityAxes(z);
    EXPECT_EQ(2.0, z.center[1]);
    // A single point gets the margin alone, with no point tolerance added.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(0.1, z.half[k]);

    const double aadTwo[2][3] = {{0, 0, 0}, {2, 0, 0}};
    ASSERT_EQ(0, vmOBBPnt(&m_zTol, 0.0, 2, aadTwo, &z));
    ExpectIdentityAxes(z);
    EXPECT_EQ(1.0, z.center[0]);
    // The segment is 2 long, so its half is 1, and with a zero margin the point tolerance is still
    // added, here and across the segment.
    EXPECT_DOUBLE_EQ(1.0 + 1e-6, z.half[0]);
    EXPECT_EQ(1e-6, z.half[1]);
    EXPECT_EQ(1e-6, z.half[2]);

    // a slanted segment: axis 1 = unit(0, a0.z, -a0.y), axis 2 = a0 x axis 1
    const double aadSlant[2][3] = {{0, 0, 0}, {0, 3, 4}};
    // The segment is 5 long along a0 = (0, 0.6, 0.8), giving axis 1 = (0, 0.8, -0.6) and axis 2 =
    // (-0.36 - 0.64, 0, 0) = (-1, 0, 0).
    ASSERT_EQ(0, vmOBBPnt(&m_zTol, 0.0, 2, aadSlant, &z));
    EXPECT_NEAR(0.6, z.axis[0][1], 1e-15);
    EXPECT_NEAR(0.8, z.axis[1][1], 1e-15);
    EXPECT_NEAR(-0.6, z.axis[1][2], 1e-15);
    EXPECT_NEAR(-1.0, z.axis[2][0], 1e-15);
    EXPECT_NEAR(2.5 + 1e-6, z.half[0], 1e-15);

    // two coincident points: the (empty) axis box widened by the margin
    const double aadSame[2][3] = {{1, 1, 1}, {1, 1, 1 + 1e-7}};
    ASSERT_EQ(0, vmOBBPnt(&m_zTol, 0.5, 2, aadSame, &z));
    ExpectIdentityAxes(z);
    // Half of the 1e-7 gap plus the margin; unlike a true segment, no point tolerance is added.
    EXPECT_NEAR(0.5 + 0.5e-7, z.half[2], 1e-15);

    // A null tolerance gives 1 and an empty point set gives 2.
    EXPECT_EQ(1, vmOBBPnt(nullptr, 0.0, 1, aadOne, &z));
    EXPECT_EQ(2, vmOBBPnt(&m_zTol, 0.0, 0, aadOne, &z));
}

TEST_F(VmObb, CollinearPointsGiveTheExtremeSegment)
{
    // The extremes 0 and 9 sit in the middle of the list, so taking the first and last points
    // would not pass.
    const double aadPts[10][3] = {{3, 3, 3}, {1, 1, 1}, {5, 5, 5}, {0, 0, 0}, {2, 2, 2},
                                  {9, 9, 9}, {4, 4, 4}, {7, 7, 7}, {6, 6, 6}, {8, 8, 8}};
    int iKind = -1;
    double adSeg[6];
    ASSERT_EQ(0, st_ArePntsOn1PntOrLine(&m_zTol, 10, aadPts, &iKind, adSeg));
    EXPECT_EQ(1, iKind);
    // Either extreme may be the start, so the ends are sorted before comparing; the axis sign is
    // left open below for the same reason.
    const double adMin = std::fmin(adSeg[0], adSeg[3]);
    const double adMax = std::fmax(adSeg[0], adSeg[3]);
    EXPECT_EQ(0.0, adMin);
    EXPECT_EQ(9.0, adMax);
    VM_OBB z;
    ASSERT_EQ(0, vmOBBPnt(&m_zTol, 0.0, 10, aadPts, &z));
    EXPECT_NEAR(4.5, z.center[0], 1e-12);
    EXPECT_NEAR(4.5 * std::sqrt(3.0) + 1e-6, z.half[0], 1e-12);
    EXPECT_EQ(1e-6, z.half[1]);
    EXPECT_NEAR(1.0 / std::sqrt(3.0), std::fabs(z.axis[0][2]), 1e-15);

    // all within pnttol of the first: one point
    const double aadClump[3][3] = {{1, 1, 1}, {1 + 1e-7, 1, 1}, {1, 1 - 2e-7, 1}};
    ASSERT_EQ(0, st_ArePntsOn1PntOrLine(&m_zTol, 3, aadClump, &iKind, adSeg));
    EXPECT_EQ(2, iKind);
    // For kind 2 the six values are a box, minimum then maximum: index 1 is the lowest y and index
    // 3 the highest x.
    EXPECT_EQ(1 - 2e-7, adSeg[1]);
    EXPECT_EQ(1 + 1e-7, adSeg[3]);
    const double aadBent[3][3] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    ASSERT_EQ(0, st_ArePntsOn1PntOrLine(&m_zTol, 3, aadBent, &iKind, adSeg));
    EXPECT_EQ(0, iKind);
}

TEST_F(VmObb, SquareAndCube)
{
    const std::vector<std::array<double, 3>> zSquare = {{{1, 1, 0}}, {{-1, 1, 0}}, {{-1, -1, 0}}, {{1, -1, 0}}};
    VM_OBB z;
    // The cast relies on std::array<double, 3> being laid out as three plain doubles. The normal
    // may point either way, hence the absolute value, and the flat direction holds just the
    // margin.
    ASSERT_EQ(0, vmOBBPnt(&m_zTol, 0.25, 4, reinterpret_cast<const double (*)[3]>(zSquare.data()), &z));
    EXPECT_NEAR(1.0, std::fabs(z.axis[2][2]), 1e-12);
    EXPECT_NEAR(0.25, z.half[2], 1e-12);
    ExpectEncloses(z, zSquare);

    std::vector<std::array<double, 3>> zCube;
    for (int c = 0; c < 8; ++c)
        zCube.push_back({double(c & 1), double((c >> 1) & 1), double((c >> 2) & 1)});
    // The scatter of the corners is 8 * 0.25 = 2 along each axis, so no direction is thinner than
    // another and the box must fall back to the coordinate axes.
    ASSERT_EQ(0, vmOBBPnt(&m_zTol, 0.0, 8, reinterpret_cast<const double (*)[3]>(zCube.data()), &z));
    ExpectIdentityAxes(z);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(0.5, z.center[k]);
        EXPECT_DOUBLE_EQ(0.5, z.half[k]);
    }
    EXPECT_EQ(0, StackSize()); // the failed plane fit left nothing behind

    double aadCorners[8][3];
    ASSERT_EQ(0, vmOBBCorners(&z, aadCorners));
    // The cube was filled with the same bit order as the corner numbering, so indices match
    // directly: c = 5 is (1, 0, 1) in both.
    for (int c = 0; c < 8; ++c)
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(zCube[c][k], aadCorners[c][k]);
}

TEST_F(VmObb, GivenAxesAndTilted)
{
    const double s = std::sqrt(0.5);
    const double aadAxes[3][3] = {{s, s, 0}, {-s, s, 0}, {0, 0, 1}};
    const double aadPts[4][3] = {{0, 0, 0}, {2, 2, 0}, {1, 1, 3}, {0, 1, 0}};
    VM_OBB z;
    // Along the first axis the points project to 0, 2.83, 1.41 and 0.71, a half extent of 1.41;
    // along the second to 0, 0, 0 and 0.71, a half of 0.35.
    ASSERT_EQ(0, vmMakeOBBFromPrnVecAndPnt(0.0, 4, aadPts, aadAxes, &z));
    EXPECT_NEAR(2.0 * std::sqrt(2.0) / 2.0, z.half[0], 1e-12);
    EXPECT_NEAR(s / 2.0, z.half[1], 1e-12);
    EXPECT_NEAR(1.5, z.half[2], 1e-12);
    std::vector<std::array<double, 3>> zPts;
    for (const auto& p : aadPts)
        zPts.push_back({p[0], p[1], p[2]});
    ExpectEncloses(z, zPts);
    EXPECT_EQ(1, vmMakeOBBFromPrnVecAndPnt(0.0, 4, nullptr, aadAxes, &z));
}

TEST_F(VmObb, OverlapTests)
{
    const VM_OBB a = UnitBoxAt(0, 0, 0);
    int iRes = -1;
    struct Case {
        double x, y, z, tol;
        int res;
    };
    // The half extents sum to 2. Centres 2.5 apart leave a gap of 0.5, which a tolerance of 0.6
    // closes, and centres exactly 2 apart touch, which counts as meeting.
    const Case aCase[] = {{2.5, 0, 0, 0.0, 0}, {2.5, 0, 0, 0.6, 1}, {1.9, 1.9, 0, 0.0, 1}, {0, 0, 2.0, 0.0, 1}};
    for (const Case& c : aCase) {
        const VM_OBB b = UnitBoxAt(c.x, c.y, c.z);
        ASSERT_EQ(0, vmOBBsInt(c.tol, &a, &b, &iRes));
        EXPECT_EQ(c.res, iRes) << c.x << " " << c.tol;
    }
    // a box turned by 45 degrees about z, its corner towards a: only a cross-free face axis of b separates
    VM_OBB b = UnitBoxAt(2.3, 2.3, 0);
    const double s = std::sqrt(0.5);
    b.axis[0][0] = s, b.axis[0][1] = s, b.axis[0][2] = 0;
    b.axis[1][0] = -s, b.axis[1][1] = s, b.axis[1][2] = 0;
    // Along a's axes the centres are 2.3 apart, less than 1 + 1.41, so nothing separates there;
    // along b's first axis they are 3.25 apart, more than 2.41. Both argument orders are tried so
    // that the separating axis belongs once to the second box and once to the first.
    ASSERT_EQ(0, vmOBBsInt(0.0, &a, &b, &iRes));
    EXPECT_EQ(0, iRes);
    ASSERT_EQ(0, vmOBBsInt(0.0, &b, &a, &iRes));
    EXPECT_EQ(0, iRes);

    const double adAabb[6] = {1.05, -1, -1, 3, 1, 1};
    ASSERT_EQ(0, vmOBBAABBInt(0.0, &a, adAabb, &iRes));
    EXPECT_EQ(0, iRes);
    // The gap is 0.05: one widening by 0.03 would not bridge it, two make 0.06 and do.
    ASSERT_EQ(0, vmOBBAABBInt(0.03, &a, adAabb, &iRes)); // tol widens the box and the test
    EXPECT_EQ(1, iRes);

    // A point exactly on the face x = 1 counts as inside, even at zero tolerance.
    const double adFace[3] = {1, 0.3, -0.2};
    ASSERT_EQ(0, vmOBBPntInt(0.0, &a, adFace, &iRes));
    EXPECT_EQ(1, iRes);
    const double adOut[3] = {1.01, 0, 0};
    ASSERT_EQ(0, vmOBBPntInt(0.0, &a, adOut, &iRes));
    EXPECT_EQ(0, iRes);

    const double adQ[3] = {0, 0, 1.5}, adN[3] = {0, 0, 1}, adQ2[3] = {0, 0, 0.5};
    // The box reaches 1 along the normal, so the plane at height 1.5 misses it and the one at 0.5
    // cuts it.
    ASSERT_EQ(0, vmOBBPlaneInt(0.0, &a, adQ, adN, &iRes));
    EXPECT_EQ(0, iRes);
    ASSERT_EQ(0, vmOBBPlaneInt(0.0, &a, adQ2, adN, &iRes));
    EXPECT_EQ(1, iRes);

    // the box b turned by 45 degrees: a segment along the diagonal through its centre meets it
    const double aadSeg[2][3] = {{0, 0, 0}, {4, 4, 0}};
    ASSERT_EQ(0, vmCheckIntOBBAndLine(0.0, &b, aadSeg, &iRes));
    EXPECT_EQ(1, iRes);
    // The segment runs at z = 3, while b ends at z = 1.
    const double aadMiss[2][3] = {{0, 4, 3}, {4, 4, 3}};
    ASSERT_EQ(0, vmCheckIntOBBAndLine(0.0, &b, aadMiss, &iRes));
    EXPECT_EQ(0, iRes);

    EXPECT_EQ(1, vmOBBsInt(0.0, nullptr, &a, &iRes));
    EXPECT_EQ(1, vmOBBPntInt(0.0, &a, nullptr, &iRes));
    EXPECT_EQ(1, vmOBBPlaneInt(0.0, &a, adQ, nullptr, &iRes));
    EXPECT_EQ(1, vmCheckIntOBBAndLine(0.0, &a, nullptr, &iRes));
    EXPECT_EQ(1, vmOBBAABBInt(0.0, &a, nullptr, &iRes));
}

TEST_F(VmObb, CurveAndSurfaceControlPoints)
{
    // rational quadratic with weight 2 in the middle: stored homogeneous
    const double adCpnt[12] = {0, 0, 0, 1, 2, 4, 0, 2, 2, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, nwStNURB(3, 3, adCpnt, adKnot, &pzCurve));
    VM_OBB z;
    ASSERT_EQ(0, vmOBBNbc(&m_zTol, 0.0, pzCurve, &z));
    // Euclidean points (0,0,0), (1,2,0), (2,0,0)
    ExpectEncloses(z, {{{0, 0, 0}}, {{1, 2, 0}}, {{2, 0, 0}}});
    EXPECT_NEAR(0.0, z.half[2], 1e-9);
    // Index 7 is the weight of the middle control point (4 * 1 + 3). It is zeroed after
    // construction so that the box builder, which must divide by it, is the one to report the
    // failure.
    pzCurve->cpnt[7] = 0.0; // a zero weight
    EXPECT_EQ(5, vmOBBNbc(&m_zTol, 0.0, pzCurve, &z));
    nwFreNbs(&pzCurve);
    EXPECT_EQ(1, vmOBBNbc(&m_zTol, 0.0, nullptr, &z));
    // Drops the entries of the two expected failures, so the final stack check counts only the
    // surface calls.
    erClear();

    // The corner (1, 1, 2) lies off the plane of the other three, so the box needs real thickness
    // to enclose all four.
    const double adSurf[16] = {0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 2, 1};
    const double adK[4] = {0, 0, 1, 1};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adSurf, adK, adK, &pzSurface));
    ASSERT_EQ(0, vmOBBNbf(&m_zTol, 0.0, pzSurface, &z));
    ExpectEncloses(z, {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, {{1, 1, 2}}});
    nfFreNbf(&pzSurface);
    EXPECT_EQ(0, StackSize());
}
