/*
 * Checks the stored lengths of curve and UV-geometry elements and the duplicate test for curves of
 * different order. The length tests build an element of known length, call the routine, and then
 * read type and length back through the accessors to see what was kept. The duplicate test builds
 * its curves directly from control points and needs only the model tolerances set by the fixture.
 */
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace axtest;

// Supplies a current model with the tolerances that the tested routines read, and a curve element
// of known length.
class CurveLengthCacheTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        // Tolerance 5 is the short-curve tolerance, which is read whenever a length is measured.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.05));
        // Tolerance 6 takes part in the duplicate test; the lift of 0.1 used below lies well above
        // 0.02.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.02));
    }

    // The curve element of a straight edge from (0,0,0) to (3,4,0): length 5.
    AX_ELEMENT* NewCurveElement()
    {
        BrepBodyBuilder zBuilder(NewBody());
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(zBuilder.AddVertex({0, 0, 0}), zBuilder.AddVertex({3, 4, 0}));
        AX_ELEMENT* pCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        return pCurve;
    }
};

TEST_F(CurveLengthCacheTest, CurveLengthIsMeasuredOnceAndThenRead)
{
    AX_ELEMENT* pCurve = NewCurveElement();
    ASSERT_NE(pCurve, nullptr);
    int iType = -1;
    ASSERT_EQ(0, ax_GetCurveLengthType(pCurve, &iType));
    // The test needs an element that starts unmeasured; with another type the first call would
    // only read the stored value.
    ASSERT_EQ(0, iType);

    // A negative start value cannot be mistaken for a measured length.
    double dLength = -7.0;
    ASSERT_EQ(0, ax_clcvln(pCurve, &dLength));
    EXPECT_NEAR(5.0, dLength, 1e-9);
    double dStored = 0.0;
    ASSERT_EQ(0, ax_GetCurveLengthType(pCurve, &iType));
    ASSERT_EQ(0, ax_GetCurveLength(pCurve, &dStored));
    EXPECT_EQ(2, iType);
    EXPECT_NEAR(5.0, dStored, 1e-9);

    // A stored length is trusted: a planted value comes back unmeasured.
    ASSERT_EQ(0, ax_SetCurveLength(pCurve, 7.5));
    ASSERT_EQ(0, ax_clcvln(pCurve, &dLength));
    // Compared exactly, because the value is only stored and read back; a new measurement would
    // give 5.
    EXPECT_EQ(7.5, dLength);
}

TEST_F(CurveLengthCacheTest, NullOutputStillMeasuresAndStores)
{
    AX_ELEMENT* pCurve = NewCurveElement();
    // With no output to look at, the accessors below are the only evidence that the length was
    // measured.
    ASSERT_EQ(0, ax_clcvln(pCurve, nullptr));
    int iType = 0;
    double dStored = 0.0;
    ASSERT_EQ(0, ax_GetCurveLengthType(pCurve, &iType));
    ASSERT_EQ(0, ax_GetCurveLength(pCurve, &dStored));
    EXPECT_EQ(2, iType);
    EXPECT_NEAR(5.0, dStored, 1e-9);
}

TEST_F(CurveLengthCacheTest, FailureLeavesTheOutputAlone)
{
    double dLength = 3.25;
    // A null element is expected to fail in both entries, and 3.25 must survive both calls.
    EXPECT_NE(0, ax_clcvln(nullptr, &dLength));
    EXPECT_NE(0, ax_CalculateUvg3DLength(nullptr, &dLength));
    EXPECT_EQ(3.25, dLength);
}

TEST_F(CurveLengthCacheTest, UvGeometryWithAndWithoutA3DCurve)
{
    mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom;
    ASSERT_EQ(0, ax_AllocateUVGeom(&pzUVGeom));
    AX_ELEMENT* pUVGeom = BrepHandleOf(pzUVGeom);

    // No 3D curve: nothing measured, the stored "not computed" comes back.
    double dLength = 0.0;
    int iType = -1;
    ASSERT_EQ(0, ax_CalculateUvg3DLength(pUVGeom, &dLength));
    EXPECT_EQ(-1.0, dLength);
    // The type must still be 0 here, or the arc attached below would never be measured.
    ASSERT_EQ(0, ax_GetUvg3DLengthType(pUVGeom, &iType));
    EXPECT_EQ(0, iType);

    // A quarter circle of radius 2 as a rational quadratic: length pi.
    const double w = std::sqrt(0.5);
    // Control points are stored multiplied by their weight: the middle one, (2w, 2w, 0, w), stands
    // for the corner (2, 2, 0). A quarter of the circumference 4 pi gives the length pi.
    const double adCpnt[12] = {2, 0, 0, 1, 2 * w, 2 * w, 0, w, 0, 2, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pzArc));
    ASSERT_EQ(0, ax_UpdateUvg3DGeometry(pUVGeom, pzArc));
    // The test's arc is freed before the element is measured, so the calls below rely on the curve
    // held by the element.
    nwFreNbs(&pzArc);
    // This call measures and stores; the one after the type check finds type 2 and reads the value
    // back.
    ASSERT_EQ(0, ax_CalculateUvg3DLength(pUVGeom, nullptr));
    ASSERT_EQ(0, ax_GetUvg3DLengthType(pUVGeom, &iType));
    EXPECT_EQ(2, iType);
    ASSERT_EQ(0, ax_CalculateUvg3DLength(pUVGeom, &dLength));
    EXPECT_NEAR(M_PI, dLength, 1e-3);
}

// The parabola y = x^2 on [0, 1] as a quadratic and, degree-raised, as a
// cubic; a copy lifted by 0.1 is no duplicate.
TEST_F(CurveLengthCacheTest, DuplicateCurvesOfDifferentOrderEitherWayRound)
{
    const double adQuad[12] = {0, 0, 0, 1, 0.5, 0, 0, 1, 1, 1, 0, 1};
    // Raising the degree keeps the end points and gives the inner ones as (P0 + 2 P1) / 3 = (1/3,
    // 0) and (2 P1 + P2) / 3 = (2/3, 1/3).
    const double adCubic[16] = {0, 0, 0, 1, 1.0 / 3, 0, 0, 1, 2.0 / 3, 1.0 / 3, 0, 1, 1, 1, 0, 1};
    const double adLifted[12] = {0, 0.1, 0, 1, 0.5, 0.1, 0, 1, 1, 1.1, 0, 1};
    const double adKnot3[6] = {0, 0, 0, 1, 1, 1};
    const double adKnot4[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE *pzQuad = nullptr, *pzCubic = nullptr, *pzLifted = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adQuad, adKnot3, 3, 0, &pzQuad));
    ASSERT_EQ(0, nwStNURB2(4, 4, adCubic, adKnot4, 3, 0, &pzCubic));
    ASSERT_EQ(0, nwStNURB2(3, 3, adLifted, adKnot3, 3, 0, &pzLifted));
    struct Case {
        const char* acName;
        NW_CURVE* pzA;
        NW_CURVE* pzB;
        int iDuplicate;
    };
    // The first two rows swap the arguments of one pair and must agree. The last row has equal
    // orders, where the second argument goes first.
    const Case aCase[] = {{"quadratic, cubic", pzQuad, pzCubic, 1},
                          {"cubic, quadratic", pzCubic, pzQuad, 1},
                          {"lifted, cubic", pzLifted, pzCubic, 0},
                          {"quadratic, lifted", pzQuad, pzLifted, 0}};
    for (const Case& c : aCase) {
        int iDuplicate = -1;
        EXPECT_EQ(0, ax_CheckDuplicateNbs(c.pzA, c.pzB, &iDuplicate)) << c.acName;
        EXPECT_EQ(c.iDuplicate, iDuplicate) << c.acName;
    }
    int iDuplicate = -1;
    // The null check comes before the orders are read, hence code 1.
    EXPECT_EQ(1, ax_CheckDuplicateNbs(pzQuad, nullptr, &iDuplicate));
    nwFreNbs(&pzQuad);
    nwFreNbs(&pzCubic);
    nwFreNbs(&pzLifted);
}

} // namespace
