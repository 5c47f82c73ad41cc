// Chamfer faces on bodies of planar faces: the fixture itself, the steps
// with answers of their own, the early decisions of the face check, the
// width test, and the recognition of the bevel of a chamfered block.
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferFace.h"

#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_MarkInvalidChamferFace.h"
#include "vuq_simplify/fillet_recognition/chamfers/st_CheckChamferFaceSteps.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using chamfertest::ChamferBlockFixture;

const double kNoLimit[2] = {-1.0, -1.0};

// The fixture is what it claims: a closed shell whose bevel meets its two
// side faces convexly.
TEST_F(ChamferBlockFixture, ChamferedBlockIsClosedWithConvexBevelEdges)
{
    const axtest::BrepHandles z = BuildChamferedBlock();
    ASSERT_EQ(7u, z.vFace.size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // The bevel's two edges along x (its sides) are the sweeps of its corners.
    for (AX_ELEMENT* pEdge : {z.vEdge[3 * 3 + 2], z.vEdge[3 * 4 + 2]}) {
        int iConvex = 0;
        ASSERT_EQ(0, ax_CheckConvexConcave(adTol, pEdge, &iConvex));
        EXPECT_EQ(1, iConvex);
    }
}

TEST(ChamferSampleTableTest, InsertsSortedAndKeepsCloseValuesOut)
{
    struct Case {
        const char* acName;
        double dValue;
        int bAdded;
        std::vector<double> vAfter;
    };
    // Values and tolerance exact in binary, so that the boundary is sharp.
    const Case acCase[] = {
        {"between", 0.5, 1, {0.0, 0.5, 1.0, 2.0}},
        {"in front", -1.0, 1, {-1.0, 0.0, 1.0, 2.0}},
        {"behind", 3.0, 1, {0.0, 1.0, 2.0, 3.0}},
        {"equal", 1.0, 0, {0.0, 1.0, 2.0}},
        {"close above the one before", 1.125, 0, {0.0, 1.0, 2.0}},
        {"close below the one after", 1.875, 0, {0.0, 1.0, 2.0}},
        {"exactly the tolerance away", 1.25, 1, {0.0, 1.0, 1.25, 2.0}},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        std::vector<double> v = {0.0, 1.0, 2.0};
        int bAdded = -1;
        st_AddToParamTable(0.25, &v, c.dValue, &bAdded);
        EXPECT_EQ(c.bAdded, bAdded);
        EXPECT_EQ(c.vAfter, v);
    }
}

// Legs cut off on the two side faces, against the triangles worked by hand.
TEST(ChamferLegLengthTest, LegsOfTheCutOffTriangle)
{
    const double d45 = M_PI / 4.0, dTop = std::atan(2.0), dFront = std::atan(0.5);
    struct Case {
        const char* acName;
        double dWidth, dAngle1, dAngle2;
        int iRc;
        double dLeg1, dLeg2;
    };
    const Case acCase[] = {
        {"45 degrees, legs 1", std::sqrt(2.0), d45, d45, 0, 1.0, 1.0},
        {"legs 1 and 2", std::sqrt(5.0), dTop, dFront, 0, 1.0, 2.0},
        {"legs 3 and 1.5 (scaled, swapped)", 1.5 * std::sqrt(5.0), dFront, dTop, 0, 3.0, 1.5},
        {"a side parallel to the chamfer", 1.0, 0.0, d45, 21, 0.0, 0.0},
        {"sides opening away (no triangle)", 1.0, 2.0, 2.0, -1, 0.0, 0.0},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const double adAngle[2] = {c.dAngle1, c.dAngle2};
        double adLeg[2] = {0.0, 0.0};
        EXPECT_EQ(c.iRc, st_ChamferLegLengths(1e-12, c.dWidth, adAngle, adLeg));
        if (c.iRc == 0) {
            EXPECT_NEAR(c.dLeg1, adLeg[0], 1e-12);
            EXPECT_NEAR(c.dLeg2, adLeg[1], 1e-12);
        }
    }
}

// What the face check decides before it looks at the shape, and that it
// then leaves the face as it was.
TEST_F(ChamferBlockFixture, EarlyDecisionsOfTheFaceCheck)
{
    struct Case {
        const char* acName;
        int iAttrType;  // 0: a second loop instead
        int iResult;
    };
    const Case acCase[] = {
        {"already a chamfer face", SP_ATTR_TYPE_CHAMFER_FACE, 1},
        {"a chamfer corner", SP_ATTR_TYPE_CHAMFER_CORNER, 0},
        {"marked invalid", SP_ATTR_TYPE_INVALID_CHAMFER_FACE, 0},
        {"a face with a hole", 0, 0},
    };
    const double adWidth[2] = {10.0, 10.0};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        BuildChamferedBlock();
        AX_ELEMENT* pFace = m_pBevel;
        if (c.iAttrType != 0)
            AttachNewAttr(pFace, c.iAttrType);
        else
            pFace = BuildPlateWithHole();
        NF_SURFACE* pzBefore = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzBefore));
        QrvErrorLogScope zLog;
        int iResult = -1;
        EXPECT_EQ(0, sp_CheckChamferFace(pFace, 0, adWidth, kNoLimit, kNoLimit, -1, 45.1, &iResult));
        EXPECT_EQ(c.iResult, iResult);
        EXPECT_EQ(0, zLog.Count());
        NF_SURFACE* pzAfter = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzAfter));
        EXPECT_EQ(pzBefore, pzAfter);
    }
}

// The width across the rulings is measured on the face: the bevel is
// sqrt(5) wide across x and 4 long along it; a wider face is no chamfer
// whatever its neighbours.
TEST_F(ChamferBlockFixture, WidthAboveTheLimitIsNoChamfer)
{
    BuildChamferedBlock();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        const char* acName;
        int iDir;
        double dLimit;
        bool bFound;
    };
    // The builder's plane runs u across the bevel and v along x; the
    // distance tolerance 0.01 is added to the limit.
    const Case acCase[] = {
        {"across, narrower limit", 0, std::sqrt(5.0) - 0.02, false},
        {"along, narrower limit", 1, 3.98, false},
        {"across, the width as limit", 0, std::sqrt(5.0), true},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const double adWidth[2] = {c.dLimit, -1.0};
        double adW[2] = {0.0, 0.0}, adA[4], adL[4];
        int n1 = -1, n2 = -1, iConvexity = 0, bFound = -1, bFlag = -1;
        AX_ELEMENT** apz1 = nullptr;
        AX_ELEMENT** apz2 = nullptr;
        AX_ELEMENT* apzEnd[2] = {m_pBevel, m_pBevel};
        QrvErrorLogScope zLog;
        const int iRc = sp_CheckChamferFaceCondition(adTol, 0, 0, adWidth, kNoLimit, kNoLimit, m_pBevel, c.iDir,
                                                     &bFlag, adW, adA, adL, &n1, &apz1, &n2, &apz2, apzEnd,
                                                     &iConvexity, &bFound);
        void* pv = apz1;
        ax_free(&pv);
        pv = apz2;
        ax_free(&pv);
        EXPECT_EQ(0, bFlag);
        if (!c.bFound) {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(0, bFound);
            EXPECT_EQ(nullptr, apzEnd[0]);
            EXPECT_EQ(nullptr, apzEnd[1]);
        } else if (zLog.Has("sp_GetUvcListWithSideFlagOfFace", "not available yet")) {
            // Past the width test; the sides need the side flags.
            EXPECT_EQ(44, iRc);
        } else {
            ASSERT_EQ(0, iRc);
            EXPECT_EQ(1, bFound);
            EXPECT_NEAR(std::sqrt(5.0), adW[0], 1e-6);
            EXPECT_NEAR(std::sqrt(5.0), adW[1], 1e-6);
            EXPECT_EQ(1, iConvexity);
        }
    }
}

TEST_F(ChamferBlockFixture, OneDirectionRefusesAnInvalidDirection)
{
    BuildChamferedBlock();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    double adW[2], adA[4], adL[4];
    int n1 = 0, n2 = 0, iConvexity = 0, bFound = 0;
    AX_ELEMENT** apz1 = nullptr;
    AX_ELEMENT** apz2 = nullptr;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_CheckChamferFaceCondition(adTol, 0, 0, kNoLimit, kNoLimit, kNoLimit, m_pBevel, 2, nullptr, adW,
                                              adA, adL, &n1, &apz1, &n2, &apz2, apzEnd, &iConvexity, &bFound));
    EXPECT_TRUE(zLog.Has("sp_CheckChamferFaceCondition", "invalid input"));
}

// The mark is a type-510 attribute with the body's next id.
TEST_F(ChamferBlockFixture, InvalidMarkRoundTrip)
{
    BuildChamferedBlock();
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    AttachNewAttr(m_pBevel, SP_ATTR_TYPE_CHAMFER_FACE);
    int iMax = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(pzBody, &iMax));
    int bInvalid = -1;
    ASSERT_EQ(0, sp_IsInvalidChamferFace(m_pBevel, &bInvalid));
    EXPECT_EQ(0, bInvalid);
    ASSERT_EQ(0, sp_MarkInvalidChamferFace(m_pBevel));
    ASSERT_EQ(0, sp_IsInvalidChamferFace(m_pBevel, &bInvalid));
    EXPECT_EQ(1, bInvalid);
    int iMaxAfter = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(pzBody, &iMaxAfter));
    EXPECT_EQ(iMax + 1, iMaxAfter);
    int nMark = 0;
    AX_ELEMENT** apzMark = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(m_pBevel, SP_ATTR_TYPE_INVALID_CHAMFER_FACE, &nMark, &apzMark));
    void* pv = apzMark;
    ax_free(&pv);
    EXPECT_EQ(1, nMark);
}

// The bevel of the chamfered block, as constructed. Runs in full once the
// side flags and the chamfer-face attribute are available.
TEST_F(ChamferBlockFixture, RecognisesTheBevelOfAChamferedBlock)
{
    const axtest::BrepHandles z = BuildChamferedBlock();
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int nProbe = 0;
    AX_ELEMENT** apzProbe = nullptr;
    int* aiProbe = nullptr;
    {
        QrvErrorLogScope zLog;
        const int iProbe = sp_GetUvcListWithSideFlagOfFace(adTol, m_pBevel, 0, 2.0, &nProbe, &apzProbe, &aiProbe);
        void* pv = apzProbe;
        ax_free(&pv);
        pv = aiProbe;
        ax_free(&pv);
        if (iProbe == AX_RC_NOT_AVAILABLE)
            GTEST_SKIP() << "side flags of uv curves not available yet";
    }
    // Largest angle 80 degrees keeps out the faces that meet at right angles.
    const double adWidth[2] = {3.0, -1.0}, adAngle[2] = {0.0, 80.0};
    int nChamferFace = 0;
    for (AX_ELEMENT* pFace : z.vFace) {
        int iResult = -1;
        ASSERT_EQ(0, sp_CheckChamferFace(pFace, 0, adWidth, adAngle, kNoLimit, -1, 45.1, &iResult));
        EXPECT_EQ(pFace == m_pBevel ? 1 : 0, iResult);
        nChamferFace += iResult;
    }
    EXPECT_EQ(1, nChamferFace);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_GetRelatedChamferFaceAttr(m_pBevel, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    AX_ELEMENT* pzFace = nullptr;
    int iDir = -1, n1 = 0, n2 = 0, iConvexity = 0;
    double adW[2], adA[4], adL[4];
    AX_ELEMENT** apz1 = nullptr;
    AX_ELEMENT** apz2 = nullptr;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    ASSERT_EQ(0, sp_GetInfoChamferFaceAttr2(pzAttr, &pzFace, &iDir, adW, adA, adL, &n1, &apz1, &n2, &apz2, apzEnd,
                                            &iConvexity));
    void* pv = apz1;
    ax_free(&pv);
    pv = apz2;
    ax_free(&pv);
    EXPECT_EQ(m_pBevel, pzFace);
    EXPECT_EQ(1, iConvexity);
    EXPECT_EQ(1, n1);
    EXPECT_EQ(1, n2);
    EXPECT_NEAR(std::sqrt(5.0), adW[0], 1e-6);
    EXPECT_NEAR(std::sqrt(5.0), adW[1], 1e-6);
    // Side 1 or side 2 meets the top face; each side's angle and leg agree.
    const double dTop = std::atan(2.0) * 180.0 / M_PI, dFront = std::atan(0.5) * 180.0 / M_PI;
    const bool bSide1Top = std::fabs(adA[0] - dTop) < 1e-3;
    EXPECT_NEAR(bSide1Top ? dTop : dFront, adA[1], 1e-3);
    EXPECT_NEAR(bSide1Top ? dFront : dTop, adA[2], 1e-3);
    EXPECT_NEAR(bSide1Top ? dFront : dTop, adA[3], 1e-3);
    EXPECT_NEAR(bSide1Top ? 1.0 : 2.0, adL[0], 1e-6);
    EXPECT_NEAR(bSide1Top ? 2.0 : 1.0, adL[2], 1e-6);
    // The ends lie against the two caps.
    EXPECT_NE(nullptr, apzEnd[0]);
    EXPECT_NE(nullptr, apzEnd[1]);
    EXPECT_NE(apzEnd[0], apzEnd[1]);
}

} // namespace
