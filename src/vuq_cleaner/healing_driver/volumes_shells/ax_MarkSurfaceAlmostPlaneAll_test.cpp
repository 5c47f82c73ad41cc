#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkSurfaceAlmostPlaneAll.h"

#include "testing/TestDir.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/heal_helper/ax_HandleSurfaceAlmostPlane.h"
#include "vuq_utility/ax_ReadConfigFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MarkSurfaceAlmostPlaneTest : public axtest::RepairStepCubeFixture {
protected:
    void TearDown() override
    {
        ax_SetConfigFile(nullptr);
        RepairStepCubeFixture::TearDown();
    }
    AX_ELEMENT* TopTSur() const { return m_zCube.vTSur.at(1); }
    // The top's surface becomes a bilinear free form over the top square
    // with the corner (1, 1) raised by h, unmarked: it deviates from its
    // best plane by a fraction of h (h / 4 from the mid-plane, h through
    // three corners).
    void RaiseTopCorner(double h) const
    {
        ASSERT_EQ(0, ax_RemoveRelatedAttribute(TopTSur(), AX_ATTR_TYPE_SURFACE_ALMOST_PLANE));
        axtest::GiveSurface(TopTSur(), 2, 2, 2, 2, {0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1 + h}, {0, 0, 1, 1},
                            {0, 0, 1, 1});
    }
    int Marks(AX_ELEMENT* pTSur) const
    {
        return static_cast<int>(axtest::MarksOf(pTSur, AX_ATTR_TYPE_SURFACE_ALMOST_PLANE).size());
    }
};

// The bounds by default: above 1e-5 and below 3 x model tolerance 0
// (0.03). Only the raised top between them is marked; the typed planes of
// the other faces never are.
TEST_F(MarkSurfaceAlmostPlaneTest, MarksASurfaceBetweenTheBounds)
{
    struct Case {
        double h;
        int nMark;
    };
    for (const Case& c : {Case{0.0, 0}, Case{1e-7, 0}, Case{1.0, 0}, Case{0.02, 1}}) {
        SCOPED_TRACE(c.h);
        RaiseTopCorner(c.h);
        EXPECT_EQ(0, ax_MarkSurfaceAlmostPlaneInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.nMark, Marks(TopTSur()));
        for (size_t i = 0; i < m_zCube.vTSur.size(); ++i)
            if (i != 1) {
                EXPECT_EQ(0, Marks(m_zCube.vTSur[i])) << i;
            }
    }
}

// A marked surface is not tested again: a second run, by the body or by
// the model, leaves one mark.
TEST_F(MarkSurfaceAlmostPlaneTest, MarkedSurfaceIsNotMarkedAgain)
{
    RaiseTopCorner(0.02);
    EXPECT_EQ(0, ax_MarkSurfaceAlmostPlaneInBody(Body()));
    EXPECT_EQ(0, ax_MarkSurfaceAlmostPlaneInBody(Body()));
    EXPECT_EQ(0, ax_MarkSurfaceAlmostPlaneAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, Marks(TopTSur()));
}

// The configuration file's bounds replace the defaults: an upper bound of
// 0.001 leaves the raised top unmarked, a lower one of 0.5 a top raised by
// 1 too; a missing key keeps its default.
TEST_F(MarkSurfaceAlmostPlaneTest, ConfigurationBoundsReplaceTheDefaults)
{
    struct Case {
        const char* acConfig;
        double h;
        int nMark;
    };
    const Case aCase[] = {
        {"[VUQ]\nSrfAlmostPlaneUpperBnd=0.001\n", 0.02, 0},
        {"[VUQ]\nSrfAlmostPlaneUpperBnd=2\n", 1.0, 1},
        {"[VUQ]\nSrfAlmostPlaneUpperBnd=2\nSrfAlmostPlaneLowerBnd=1.5\n", 1.0, 0},
        {"[VUQ]\nOther=1\n", 0.02, 1},
    };
    QrvTestDir zDir;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acConfig);
        ASSERT_EQ(0, ax_SetConfigFile(zDir.Write("config.ini", c.acConfig).c_str()));
        RaiseTopCorner(c.h);
        EXPECT_EQ(0, ax_MarkSurfaceAlmostPlaneInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.nMark, Marks(TopTSur()));
    }
}

// The clean cube: nothing marked, nothing changed; a null body is refused.
TEST_F(MarkSurfaceAlmostPlaneTest, CleanCubeIsLeftAsItWas)
{
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_MarkSurfaceAlmostPlaneInBody(Body()));
    EXPECT_EQ(0, ax_MarkSurfaceAlmostPlaneAll());
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(1, ax_MarkSurfaceAlmostPlaneInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
