/*
 * Tests the scaling of too small weights on bare curve and surface records, on the edges of a
 * body, and the removal of UV geometry on a cube. The record tests build a rational quadratic or a
 * bilinear patch with one chosen weight, run the repair in place and compare homogeneous
 * coordinates with the expected factor. The body tests first replace an element's geometry, then
 * run the walk and read the geometry back from the element. The weights sit on both sides of the
 * zero tolerance and exactly on it.
 */
#include "vuq_cleaner/preprocessing/ax_AvoidGeomTooSmallWeightAll.h"

#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/qox3_interface/ax_AttachUvGeom.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;
using axtest::BrepBodyFixture;
using axtest::BrepHandles;
using axtest::AddCube;

// A rational cubic-free quadratic: three points with the given weights
// (positive weights first, then written raw so that 0 and negatives fit).
NW_CURVE* NewRationalCurve(const std::array<double, 3>& adWeight, int iRational)
{
    const double adPoint[3][3] = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}};
    double adCpnt[12];
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k)
            adCpnt[4 * i + k] = adPoint[i][k];
        // The curve is constructed with all weights at 1; the wanted weights are written over them
        // afterwards.
        adCpnt[4 * i + 3] = 1.0;
    }
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, iRational, &pz));
    // For a curve that is not rational the requested weights are ignored and stay at 1.
    if (iRational != 0)
        for (int i = 0; i < 3; ++i) {
            // Homogeneous: the Cartesian point stays where it is.
            const double w = adWeight[i];
            const double ad[4] = {adPoint[i][0] * w, adPoint[i][1] * w, adPoint[i][2] * w, w};
            EXPECT_EQ(0, nwStXYZW(pz, i, ad));
        }
    return pz;
}

std::vector<std::array<double, 4>> HomogeneousOf(const NW_CURVE* pz)
{
    // The coordinates are copied out, so the values taken before the repair survive the scaling of
    // the record in place.
    std::vector<std::array<double, 4>> v(pz->ncpnt);
    for (int i = 0; i < pz->ncpnt; ++i)
        ac_GetNbcCptHom(pz, i, v[i].data());
    return v;
}

class TooSmallWeightTest : public BrepBodyFixture {};

// Zero tolerance (model tolerance 1) is 1e-12 in the fixture.
TEST_F(TooSmallWeightTest, CurveRepairByWeight)
{
    struct Case {
        const char* acName;
        std::array<double, 3> adWeight;
        int iRational;
        int iRc;
        int iChanged;
        double dFactor;  // expected scale of every homogeneous coordinate
    };
    // The factors follow from the power of ten: 5e-13 has floor(log10) = -13 and gets 10^(13 - 10)
    // = 1000, while 1e-12 has -12 and gets 100. The refused and the kept cases expect a factor of
    // 1, that is, an untouched record.
    const Case aCase[] = {
        {"smallest 5e-13 is scaled by 1000", {1.0, 5e-13, 0.5}, 1, 0, 1, 1000.0},
        {"smallest equal to the zero tolerance is scaled by 100", {1.0, 1e-12, 1.0}, 1, 0, 1, 100.0},
        {"negative tiny weight counts by its size", {1.0, -5e-13, 1.0}, 1, 0, 1, 1000.0},
        {"smallest above the zero tolerance is kept", {1.0, 1e-11, 1.0}, 1, 0, 0, 1.0},
        {"a weight of exactly 0 is refused", {1.0, 0.0, 1.0}, 1, -1, 0, 1.0},
        {"a weight below 1e-30 is refused", {1.0, 1e-31, 1.0}, 1, -1, 0, 1.0},
        {"a non-rational curve is never changed", {1.0, 1.0, 1.0}, 0, 0, 0, 1.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NwCachedDataGuard zCurve(NewRationalCurve(c.adWeight, c.iRational));
        const auto vBefore = HomogeneousOf(zCurve.Get());
        // The start values of -7 differ from anything the repair can store, so the flag check also
        // proves that the flag is written when the weight is refused.
        int iChanged = -7;
        double dSmallest = -7.0;
        EXPECT_EQ(c.iRc, st_AvoidTooSmallWeightInCurve(zCurve.Get(), &iChanged, &dSmallest));
        EXPECT_EQ(c.iChanged, iChanged);
        const auto vAfter = HomogeneousOf(zCurve.Get());
        // The bound is relative because the nonzero coordinates run from 1e-31 up to 3000. The
        // added 1e-300 keeps it above zero for coordinates that are 0.
        for (size_t i = 0; i < vBefore.size(); ++i)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(vBefore[i][k] * c.dFactor, vAfter[i][k], 1e-12 * std::fabs(vAfter[i][k]) + 1e-300);
        // In the rational cases that are not refused the middle weight is the smallest one, and it
        // is reported as it was before the scaling.
        if (c.iRational != 0 && c.iRc == 0) {
            EXPECT_DOUBLE_EQ(std::fabs(c.adWeight[1]), dSmallest);
        }
    }
}

TEST_F(TooSmallWeightTest, ScaledCurveKeepsItsShapeAndReachesAbout1em10)
{
    NwCachedDataGuard zCurve(NewRationalCurve({1.0, 5e-13, 0.5}, 1));
    std::vector<std::array<double, 3>> vBefore(3), vAfter(3);
    // The tolerance of 1e-40 lies far below the tiny weight of 5e-13, so the Cartesian point can
    // be read before the repair as well.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, ac_GetNbcCptOrd(1e-40, zCurve.Get(), i, vBefore[i].data()));
    int iChanged = 0;
    double dSmallest = 0.0;
    ASSERT_EQ(0, st_AvoidTooSmallWeightInCurve(zCurve.Get(), &iChanged, &dSmallest));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, ac_GetNbcCptOrd(1e-40, zCurve.Get(), i, vAfter[i].data()));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(vBefore[i][k], vAfter[i][k], 1e-9);
    }
    double dNew = 0.0;
    ASSERT_EQ(0, st_GetSmallestAbsWeightInCurve(zCurve.Get(), &dNew));
    // 5e-13 times 1000 is 5e-10: the leading digit stays, so the new weight lies between 1e-10 and
    // 1e-9 and is not exactly 1e-10.
    EXPECT_NEAR(5e-10, dNew, 1e-22);
}

TEST_F(TooSmallWeightTest, SurfaceRepairByWeight)
{
    struct Case {
        const char* acName;
        double dWeight;
        int iRc;
        int iChanged;
        double dFactor;
    };
    const Case aCase[] = {
        {"smallest 5e-13 is scaled by 1000", 5e-13, 0, 1, 1000.0},
        {"a weight of exactly 0 is refused", 0.0, -1, 0, 1.0},
        {"a normal weight is kept", 0.5, 0, 0, 1.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const double adCpnt[16] = {0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz));
        NfCachedDataGuard zSurface(pz);
        // Without these flags the repair would return before it reads any weight, and the small
        // corner would go unnoticed.
        ac_SetNbfRationalFlag(pz, 0, 1);
        ac_SetNbfRationalFlag(pz, 1, 1);
        // The corner stays at the Cartesian point (1, 1, 1) for a nonzero weight. With weight 0
        // all four numbers are 0.
        const double adCorner[4] = {1.0 * c.dWeight, 1.0 * c.dWeight, 1.0 * c.dWeight, c.dWeight};
        ASSERT_EQ(0, ac_SetNbfCntrolPoint(pz, 1, 1, adCorner));
        double adBefore[4], adAfter[4];
        // The opposite corner has weight 1, so its weight after the repair shows the factor
        // directly, and shows that the whole net was scaled and not just the small corner.
        ac_GetNbfCntrolPoint(pz, 0, 0, adBefore);
        int iChanged = -1;
        double dSmallest = 0.0;
        EXPECT_EQ(c.iRc, st_AvoidTooSmallWeightInSurface(pz, &iChanged, &dSmallest));
        EXPECT_EQ(c.iChanged, iChanged);
        ac_GetNbfCntrolPoint(pz, 0, 0, adAfter);
        EXPECT_DOUBLE_EQ(adBefore[3] * c.dFactor, adAfter[3]);
    }
}

// The edge form stores the scaled copy; a hopeless weight leaves the edge's
// curve as it was and the walk goes on.
TEST_F(TooSmallWeightTest, EdgesOfABody)
{
    // Both edges get a curve through the same three points, one with a weight that can be lifted
    // and one with a weight of 0.
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pA = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* pB = zBuilder.AddVertex({3, 1, 1});
    AX_ELEMENT* pScaled = zBuilder.AddLineEdge(pA, pB);
    AX_ELEMENT* pHopeless = zBuilder.AddLineEdge(pB, pA);
    {
        NwCachedDataGuard zSmall(NewRationalCurve({1.0, 5e-13, 1.0}, 1));
        ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pScaled, zSmall.Get()));
        NwCachedDataGuard zZero(NewRationalCurve({1.0, 0.0, 1.0}, 1));
        ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pHopeless, zZero.Get()));
    }
    // The result is 0 although one edge is hopeless, because that case is logged and not returned
    // as an error.
    EXPECT_EQ(0, ax_AvoidEdgeTooSmallWeightInBody(pzBody));

    NW_CURVE* pz = nullptr;
    double dSmallest = 0.0;
    // The curve is fetched anew, since the repair writes a copy back to the edge and not into a
    // record held here.
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pScaled, &pz));
    ASSERT_EQ(0, st_GetSmallestAbsWeightInCurve(pz, &dSmallest));
    EXPECT_NEAR(5e-10, dSmallest, 1e-22);
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pHopeless, &pz));
    ASSERT_EQ(0, st_GetSmallestAbsWeightInCurve(pz, &dSmallest));
    EXPECT_EQ(0.0, dSmallest);
}

// A UV curve loses its UV geometry only for a weight strictly below the
// zero tolerance; one equal to it stays (the edge and surface forms scale
// that one).
TEST_F(TooSmallWeightTest, UvCurvesByWeight)
{
    struct Case {
        const char* acName;
        double dWeight;
        bool bRemoved;
    };
    // A weight of 5e-13 is below 1e-12 and leads to removal; 1e-12 is not below itself, so that
    // geometry stays.
    const Case aCase[] = {
        {"below the zero tolerance", 5e-13, true},
        {"equal to the zero tolerance", 1e-12, false},
        {"a normal weight", 0.5, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepHandles zCube = AddCube(zBuilder);
        AX_ELEMENT* pUvc = zCube.vUvc[0];
        // (x w, y w, -, w) per point; the third number is not stored in 2D.
        const double adCpnt[8] = {0, 0, 0, 1, c.dWeight, 0, 0, c.dWeight};
        const double adKnot[4] = {0, 0, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 2, 1, &pz));
        NwCachedDataGuard z2D(pz);
        // The status is saved before the removal and put back after the new curve is attached.
        // With a status of 0 the repair would return early as if there were no UV geometry, and
        // the weight would never be read.
        int iStatusBefore = 0;
        ASSERT_EQ(0, ax_GetUvcGeomStatus(pUvc, &iStatusBefore));
        ASSERT_NE(0, iStatusBefore);
        ASSERT_EQ(0, ax_RemoveUvc2DGeometry(pUvc));
        ASSERT_EQ(0, ax_AttachUvGeom(pUvc, pz));
        ASSERT_EQ(0, ax_SetUvcGeomStatus(pUvc, iStatusBefore));

        EXPECT_EQ(0, ax_AvoidUvcTooSmallWeightInBody(pzBody));

        int iStatus = -1;
        NW_CURVE* pzNow = nullptr;
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pzNow));
        // Either sign counts as removed: a status of 0 or a missing 2D curve.
        EXPECT_EQ(c.bRemoved, iStatus == 0 || pzNow == nullptr);
        // The other UV curves keep theirs.
        ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(zCube.vUvc[1], &iStatus, &pzNow));
        EXPECT_NE(nullptr, pzNow);
    }
}

}  // namespace
