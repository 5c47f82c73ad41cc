#include "vuq_cleaner/preprocessing/ax_creltp.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_file/entry_point/ax_SetMergeTolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class MergeToleranceTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        SetTolerances();
    }
    void SetTolerances()
    {
        // Coincident 0.01, zero 1e-12, fit 0.005, short curve and merge
        // 0.01, small segment 0.
        const std::array<std::pair<int, double>, 6> aTol = {
            {{0, 0.01}, {1, 1e-12}, {2, 0.005}, {5, 0.01}, {6, 0.01}, {7, 0.0}}};
        for (const auto& z : aTol)
            ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, z.first, z.second));
    }
    std::array<double, 16> Raw() const
    {
        std::array<double, 16> a{};
        for (int i = 0; i < 16; ++i)
            ax_GetModelRawTolerance(m_pzModel, i, &a[i]);
        return a;
    }
    std::vector<int> DirectionFlags(const BrepHandles& zCube) const
    {
        std::vector<int> v;
        for (AX_ELEMENT* pFace : zCube.vFace)
            for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                    int i = -9;
                    ax_GetUvcDirectionFlag(pUvc, &i);
                    v.push_back(i);
                }
        return v;
    }
};

// Hand-worked against the tolerance rules: coincident 0.01, fit 0.005.
TEST_F(MergeToleranceTest, SetterFollowsTheToleranceRules)
{
    struct Case {
        const char* acName;
        double dMerge;
        int iRc;
        double dCoincident, dFit, dShort, dMerged;
    };
    const Case aCase[] = {
        // Below the coincident tolerance: it becomes the coincident one,
        // fit scaled by 0.2.
        {"below coincident", 0.002, 0, 0.002, 0.001, 0.002, 0.002},
        // 1 % of 0.5 is below 0.01: the coincident tolerance stays.
        {"within 100 times", 0.5, 0, 0.01, 0.005, 0.5, 0.5},
        // 1 % of 2 is above 0.01: coincident 0.02, fit doubled.
        {"1 % above coincident", 2.0, 0, 0.02, 0.01, 2.0, 2.0},
        {"zero refused", 0.0, 1, 0.01, 0.005, 0.01, 0.01},
        {"negative refused", -0.1, 1, 0.01, 0.005, 0.01, 0.01},
        {"NaN refused", std::nan(""), 1, 0.01, 0.005, 0.01, 0.01},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        SetTolerances();
        EXPECT_EQ(c.iRc, ax_SetMergeTolerance(c.dMerge));
        const std::array<double, 16> a = Raw();
        EXPECT_DOUBLE_EQ(c.dCoincident, a[0]);
        EXPECT_DOUBLE_EQ(c.dFit, a[2]);
        EXPECT_DOUBLE_EQ(c.dShort, a[5]);
        EXPECT_DOUBLE_EQ(c.dMerged, a[6]);
    }
}

// The topology build under merge tolerances puts the model's tolerances
// back; a merge tolerance that cannot be set stops it before anything is
// built.
TEST_F(MergeToleranceTest, TopologyBuildUnderMergeTolerance)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zCube = AddCube(zBuilder);
    const std::array<double, 16> aBefore = Raw();
    const std::vector<int> vFlags = DirectionFlags(zCube);
    ASSERT_FALSE(vFlags.empty());

    // A spoilt direction flag: level 3 makes it again, a refused merge
    // tolerance leaves it.
    AX_ELEMENT* pUvc = BrepListOf(BrepListOf(zCube.vFace[1], AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).at(0);
    int iFlag = 0;
    ASSERT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iFlag));
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(pUvc, -iFlag));
    const std::vector<int> vSpoilt = DirectionFlags(zCube);

    EXPECT_EQ(99, ax_FixLoopTopologyAll2(3, -1.0));
    EXPECT_EQ(aBefore, Raw());
    EXPECT_EQ(vSpoilt, DirectionFlags(zCube));
    EXPECT_EQ(99, ax_creltp2(0.0));
    EXPECT_EQ(aBefore, Raw());

    EXPECT_EQ(0, ax_FixLoopTopologyAll2(3, 0.002));
    EXPECT_EQ(aBefore, Raw());
    EXPECT_EQ(vFlags, DirectionFlags(zCube));
    EXPECT_EQ(8u, BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());

    EXPECT_EQ(0, ax_creltp2(0.5));
    EXPECT_EQ(aBefore, Raw());
    EXPECT_EQ(8u, BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
}

}  // namespace
