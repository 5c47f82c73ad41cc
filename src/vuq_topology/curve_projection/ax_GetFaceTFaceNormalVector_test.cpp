// The sample point and the normal of factory-built rectangles, as the face
// uses see them.
#include "vuq_topology/curve_projection/ax_GetFaceTFaceNormalVector.h"
#include "vuq_topology/curve_projection/ax_GetSamplePntOnFace.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using duptest::Point3;

class FaceNormalTest : public duptest::DuplicateFaceFixture {
protected:
    void SetUp() override
    {
        DuplicateFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {0, 0, 0};
};

// The rectangle (1, 1, 5) .. (3, 5, 5) on planes of either orientation,
// without face use or with one of either direction.
TEST_F(FaceNormalTest, NormalAsTheFaceUseSeesIt)
{
    const Point3 kO = {0, 0, 5}, kX = {4, 0, 0}, kY = {0, 8, 0};
    const std::vector<Point3> vCcw = {{1, 1, 5}, {3, 1, 5}, {3, 5, 5}, {1, 5, 5}};
    const std::vector<Point3> vCw = {{1, 1, 5}, {1, 5, 5}, {3, 5, 5}, {3, 1, 5}};
    const struct {
        const char* acName;
        bool bSwapped;     // the plane o + u dy + v dx: normal -z
        int iUse;          // 0 no face use
        double dNormalZ;
    } aCase[] = {
        {"up, no use", false, 0, 1.0},       {"up, use 1", false, 1, 1.0},
        {"up, use -1", false, -1, -1.0},     {"down, no use", true, 0, -1.0},
        {"down, use -1", true, -1, 1.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pFace = c.bSwapped ? f.Face(kO, kY, kX, vCw) : f.Face(kO, kX, kY, vCcw);
        if (c.iUse != 0) {
            ASSERT_EQ(0, ax_addtfc(pFace, m_pShell, c.iUse, nullptr));
        }
        double adPoint[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetSamplePntOnFace(m_adTol, pFace, adPoint));
        EXPECT_NEAR(2.0, adPoint[0], 1e-9);
        EXPECT_NEAR(3.0, adPoint[1], 1e-9);
        EXPECT_NEAR(5.0, adPoint[2], 1e-9);
        // A point off the surface is projected onto it first.
        const double adAbove[3] = {2.5, 1.5, 9.0};
        double adNormal[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetFaceTFaceNormalVector(m_adTol, pFace, adAbove, adNormal));
        EXPECT_NEAR(0.0, adNormal[0], 1e-12);
        EXPECT_NEAR(0.0, adNormal[1], 1e-12);
        EXPECT_NEAR(c.dNormalZ, adNormal[2], 1e-12);
    }
}

TEST_F(FaceNormalTest, NullArgumentsFailWith99)
{
    QrvErrorLogScope zLog;
    double adPoint[3] = {0, 0, 0};
    EXPECT_EQ(99, ax_GetSamplePntOnFace(m_adTol, nullptr, adPoint));
    EXPECT_EQ(99, ax_GetFaceTFaceNormalVector(m_adTol, nullptr, adPoint, adPoint));
    EXPECT_TRUE(zLog.HasName("ax_GetSamplePntOnFace"));
    EXPECT_TRUE(zLog.HasName("ax_GetFaceTFaceNormalVector"));
}

} // namespace
