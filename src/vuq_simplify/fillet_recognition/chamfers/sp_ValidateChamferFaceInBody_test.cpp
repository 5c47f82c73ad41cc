// Validation of recognised chamfer faces on the chamfered block, with
// chamfer-face attributes laid on its faces by hand: a face with chamfers
// beyond both sides loses, and of two that share a side edge the ends and
// angles decide.
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckAllChamfer.h"

#include "vuq_simplify/fillet_recognition/chamfers/ChamferBlockTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_MarkInvalidChamferFace.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Faces of the chamfered block: 3 back, 4 top, 5 bevel; edges 3i + 2 the
// sweeps of the polygon's points (2 back/top, 3 top/bevel, 4 bevel/front,
// 1 bottom/back), 3i and 3i + 1 the polygon's edge i on the two caps.
class ValidateChamferFaceTest : public chamfertest::ChamferBlockFixture {
protected:
    static AX_ELEMENT* UvcOn(AX_ELEMENT* pFace, AX_ELEMENT* pEdge)
    {
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* p = nullptr;
                if (ax_GetUvcEdge(pUvc, &p) == 0 && p == pEdge)
                    return pUvc;
            }
        return nullptr;
    }

    // A chamfer face on polygon side i whose sides are the sweeps of points
    // iSide1 and iSide2, both largest angles as given.
    int LayChamfer(const axtest::BrepHandles& z, int i, int iSide1, int iSide2, double dAngle1, double dAngle2)
    {
        AX_ELEMENT* pFace = z.vFace[static_cast<size_t>(2 + i)];
        AX_ELEMENT* apzSide1[2] = {UvcOn(pFace, z.vEdge[static_cast<size_t>(3 * iSide1 + 2)]), nullptr};
        AX_ELEMENT* apzSide2[2] = {UvcOn(pFace, z.vEdge[static_cast<size_t>(3 * iSide2 + 2)]), nullptr};
        apzSide1[1] = apzSide1[0];
        apzSide2[1] = apzSide2[0];
        AX_ELEMENT* const apzEnd[2] = {z.vEdge[static_cast<size_t>(3 * i)], z.vEdge[static_cast<size_t>(3 * i + 1)]};
        const double adWidth[2] = {1.0, 1.0}, adAngle[4] = {dAngle1, dAngle1, dAngle2, dAngle2};
        const double adLength[4] = {1.0, 1.0, 1.0, 1.0};
        AX_ELEMENT* pzAttr = nullptr;
        return sp_CreateChamferFaceAttr(pFace, 0, adWidth, adAngle, adLength, 1, apzSide1, 1, apzSide2, apzEnd, 1,
                                        &pzAttr);
    }

    // Whether the face kept its chamfer-face attribute; every face that
    // lost it carries the invalid mark, and no face carries both.
    bool Kept(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_GetRelatedChamferFaceAttr(pFace, &pzAttr));
        int bInvalid = -1;
        EXPECT_EQ(0, sp_IsInvalidChamferFace(pFace, &bInvalid));
        EXPECT_NE(pzAttr != nullptr, bInvalid != 0);
        return pzAttr != nullptr;
    }
};

TEST_F(ValidateChamferFaceTest, ChamfersBeyondBothSidesReject)
{
    const axtest::BrepHandles z = BuildChamferedBlock();
    if (LayChamfer(z, 2, 3, 2, 45.0, 45.0) == AX_RC_NOT_AVAILABLE)
        GTEST_SKIP() << "the chamfer-face attribute is not available yet";
    ASSERT_EQ(0, LayChamfer(z, 3, 3, 4, 45.0, 45.0));  // bevel, beside the top
    ASSERT_EQ(0, LayChamfer(z, 1, 2, 1, 45.0, 45.0));  // back, beside the top
    ASSERT_EQ(0, sp_ValidateChamferFaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_FALSE(Kept(z.vFace[4]));
    EXPECT_TRUE(Kept(z.vFace[5]));
    EXPECT_TRUE(Kept(z.vFace[3]));
}

// The top and the bevel share their side edge, neither is joined to another
// chamfer at an end: with less than 80 degrees left between the two sides of
// either, the sharper loses; otherwise the one whose two angles differ more.
TEST_F(ValidateChamferFaceTest, OfTwoSharingASideTheAnglesDecide)
{
    struct Case {
        const char* acName;
        std::array<double, 2> adTop, adBevel;
        bool bTopKept, bBevelKept;
    };
    const Case acCase[] = {
        {"top sharper", {60, 60}, {45, 45}, false, true},
        {"bevel sharper", {45, 45}, {60, 60}, true, false},
        {"both open, top less even", {30, 60}, {45, 45}, false, true},
        {"both open, bevel less even", {45, 45}, {20, 50}, true, false},
        {"alike", {45, 45}, {45, 45}, true, true},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const axtest::BrepHandles z = BuildChamferedBlock();
        if (LayChamfer(z, 2, 3, 2, c.adTop[0], c.adTop[1]) == AX_RC_NOT_AVAILABLE)
            GTEST_SKIP() << "the chamfer-face attribute is not available yet";
        ASSERT_EQ(0, LayChamfer(z, 3, 3, 4, c.adBevel[0], c.adBevel[1]));
        ASSERT_EQ(0, sp_ValidateChamferFaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
        EXPECT_EQ(c.bTopKept, Kept(z.vFace[4]));
        EXPECT_EQ(c.bBevelKept, Kept(z.vFace[5]));
    }
}

// Largest angles at right angles send a face through the range test; ends
// of one uv curve each keep it.
TEST_F(ValidateChamferFaceTest, RightAngledFaceWithSingleEndsIsKept)
{
    const axtest::BrepHandles z = BuildChamferedBlock();
    if (LayChamfer(z, 3, 3, 4, 90.0, 90.0) == AX_RC_NOT_AVAILABLE)
        GTEST_SKIP() << "the chamfer-face attribute is not available yet";
    ASSERT_EQ(0, sp_ValidateChamferFaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_TRUE(Kept(z.vFace[5]));
}

// The pass takes chamfer faces off the faces kept out of simplification,
// and leaves a body kept out of it alone.
TEST_F(ValidateChamferFaceTest, NonTargetFacesAndBodies)
{
    struct Case {
        const char* acName;
        bool bBodyNonTarget;
        bool bKept;
    };
    const Case acCase[] = {{"non-target face", false, false}, {"non-target body", true, true}};
    const double adWidth[2] = {3.0, -1.0}, adAngle[3] = {0.0, 80.0, 1.0}, adLength[3] = {0.0, 0.0, 0.0};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        const axtest::BrepHandles z = BuildChamferedBlock();
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        if (LayChamfer(z, 3, 3, 4, 45.0, 45.0) == AX_RC_NOT_AVAILABLE)
            GTEST_SKIP() << "the chamfer-face attribute is not available yet";
        ASSERT_EQ(0, sp_SetNonTargetElement(m_pBevel, 1));
        if (c.bBodyNonTarget) {
            ASSERT_EQ(0, sp_SetNonTargetElement(pzBody, 1));
        }
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, sp_CheckAllChamferInBody(pzBody, 0, adWidth, adAngle, adLength));
        EXPECT_EQ(c.bKept, Kept(m_pBevel));
    }
}

} // namespace
