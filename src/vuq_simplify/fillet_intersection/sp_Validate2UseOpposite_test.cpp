// The fillet-face services of the intersection curves on the box with one
// rounded edge: the vector to the centre of the fillet against the axis of
// its quarter cylinder, the kind dispatch, and whether the face beyond the
// opposite side of the fillet touches another fillet.
#include "vuq_simplify/fillet_intersection/sp_Validate2UseOpposite.h"

#include "vuq_simplify/fillet_intersection/FilletSideTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_CalcVectorTowardsFilletCenter.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fside::F;

class FilletSideServicesTest : public fside::FilletSideFixture {
protected:
    static int Usable(AX_ELEMENT* pzUvc, int iKind)
    {
        int b = -1;
        EXPECT_EQ(0, sp_Validate2UseOpposite(pzUvc, iKind, &b));
        return b;
    }
    static int Adjacent(AX_ELEMENT* pzUvc, int iKind)
    {
        int b = -1;
        EXPECT_EQ(0, st_IsAdjacentToOtherFillet(pzUvc, iKind, &b));
        return b;
    }
};

// The quarter cylinder's axis is y = z = 1 - f: from any point of it the
// centre lies f away, square to the axis, on the axis.
TEST_F(FilletSideServicesTest, VectorTowardsCentreEndsOnTheAxis)
{
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pzFillet, &pzSurface));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1));
    const double e = 1.0 - F;
    for (double s : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE(s);
        const double adUv[2] = {u0 + s * (u1 - u0), v0 + (1 - s) * (v1 - v0)};
        double adP[3];
        ASSERT_EQ(0, ax_sfvect(m_adTol, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr));
        double adVec[3] = {0, 0, 0};
        ASSERT_EQ(0, sp_CalcVectorTowardsFilletCenter(m_adTol, pzSurface, 0, adUv, adVec));
        EXPECT_NEAR(0.0, adVec[0], 1e-6);
        EXPECT_NEAR(e, adP[1] + adVec[1], 1e-6);
        EXPECT_NEAR(e, adP[2] + adVec[2], 1e-6);
        EXPECT_NEAR(F, std::sqrt(adVec[0] * adVec[0] + adVec[1] * adVec[1] + adVec[2] * adVec[2]), 1e-6);
    }
    // The cross-section in the other direction is a line (no centre: 99);
    // one shorter than the fit tolerance has none either (-1).
    struct Case {
        const char* acName;
        int iDirection;
        double dFit;
        int iRc;
    };
    const Case aCase[] = {
        {"straight section", 1, m_adTol[2], 99},
        {"section below the fit tolerance", 0, 10.0, -1},
    };
    const double adUv[2] = {0.5 * (u0 + u1), 0.5 * (v0 + v1)};
    for (const Case& c : aCase) {
        const double adTol[3] = {m_adTol[0], m_adTol[1], c.dFit};
        double adVec[3] = {7, 7, 7};
        EXPECT_EQ(c.iRc, sp_CalcVectorTowardsFilletCenter(adTol, pzSurface, c.iDirection, adUv, adVec)) << c.acName;
        EXPECT_EQ(7.0, adVec[0]) << c.acName;
    }
}

// Only kinds 501 and 508 read attributes; others answer none with code 0.
TEST_F(FilletSideServicesTest, KindDispatchAnswersNoneForOtherKinds)
{
    struct Case {
        int iKind;
        bool bFound;
    };
    for (const Case& c : {Case{501, true}, Case{508, false}, Case{1000086, false}, Case{0, false}}) {
        AX_ELEMENT* pzAttr = m_pzFillet;
        EXPECT_EQ(0, st_GetRelatedFilletFaceAttr(c.iKind, m_pzFillet, &pzAttr)) << c.iKind;
        EXPECT_EQ(c.bFound ? m_pzAttr : nullptr, pzAttr) << c.iKind;
        AX_ELEMENT* pzCorner = m_pzFillet;
        EXPECT_EQ(0, st_GetRelatedFilletCornerAttr(c.iKind, m_pzFillet, &pzCorner)) << c.iKind;
        EXPECT_EQ(nullptr, pzCorner) << c.iKind;
    }
}

// Across a fillet side from the plane lies the fillet holding the edge on
// that side; across the plain side of the fillet nothing is a fillet until
// the plane there is marked a new mid face. Marking the face beyond side 1
// makes the opposite face of side 0 unusable, never that of side 1.
TEST_F(FilletSideServicesTest, OppositeFaceTouchingAnotherFilletIsNotUsable)
{
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(1, Adjacent(Partner(m_apzSide[s]), 501));
        EXPECT_EQ(0, Adjacent(Partner(m_apzSide[s]), 508));
        EXPECT_EQ(0, Adjacent(m_apzSide[s], 501));
        EXPECT_EQ(1, Usable(m_apzSide[s], 501));
        // A plane has no fillet attribute: usable.
        EXPECT_EQ(1, Usable(Partner(m_apzSide[s]), 501));
    }
    ASSERT_EQ(0, sp_MarkFilletNewMidFace(FaceOf(Partner(m_apzSide[1]))));
    EXPECT_EQ(1, Adjacent(m_apzSide[1], 501));
    EXPECT_EQ(0, Adjacent(m_apzSide[0], 501));
    EXPECT_EQ(0, Usable(m_apzSide[0], 501));
    EXPECT_EQ(1, Usable(m_apzSide[1], 501));
    // A uv curve on neither side of the fillet (its end arc) stays usable.
    AX_ELEMENT* pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetUvcNextInLoop(m_apzSide[0], &pzEnd));
    EXPECT_EQ(1, Usable(pzEnd, 501));
}

// All uv curves of the runs of one side, in order, and the refusals.
TEST_F(FilletSideServicesTest, AllSideUvcOfOneRunAndRefusals)
{
    AX_ELEMENT* apzPair[2] = {m_apzSide[0], m_apzSide[0]};
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, st_GetAllSideUvc(1, apzPair, &n, &apz));
    ASSERT_EQ(1, n);
    EXPECT_EQ(m_apzSide[0], apz[0]);
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(0, st_GetAllSideUvc(0, nullptr, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(1, st_GetAllSideUvc(1, nullptr, &n, &apz));
    EXPECT_EQ(1, sp_Validate2UseOpposite(m_apzSide[0], 501, nullptr));
    EXPECT_EQ(1, st_IsAdjacentToOtherFillet(m_apzSide[0], 501, nullptr));
}

} // namespace
