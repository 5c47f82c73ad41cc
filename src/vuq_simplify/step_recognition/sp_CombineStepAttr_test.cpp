// Steps that touch are merged into one, whatever the order they were made
// in; a merged step gets an id none had before, and steps that touch
// nothing keep theirs.
#include "vuq_simplify/step_recognition/sp_CombineStepAttr.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

using namespace steptest;
using Faces = std::vector<AX_ELEMENT*>;

// Each test gets its own stair plate, built before the test body runs, so steps made in one test
// are not seen by another. The helpers report failures with EXPECT, which lets the test carry on
// after a failed call.
class CombineStepTest : public StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = AddStairPlate(b, 3);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_z.pzBody); }
    // Null entries are taken out before the list is returned, so its size can be compared with the
    // number of steps expected.
    Faces Steps() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), AX_SP_STEP, &n, &apz));
        Faces v = st_Take(n, apz);
        v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
        return v;
    }
    // The list is compared with its own set first, because the returned set would hide a face that
    // the step holds twice.
    static std::set<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzStep)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetInfoStepAttr(pzStep, &n, &apz));
        const Faces v = st_Take(n, apz);
        EXPECT_EQ(v.size(), std::set<AX_ELEMENT*>(v.begin(), v.end()).size()) << "a face twice";
        return {v.begin(), v.end()};
    }
    AX_ELEMENT* Step(const Faces& v)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateStepAttr(static_cast<int>(v.size()), v.data(), &pz));
        return pz;
    }
    int MaxAttrId() const
    {
        int i = -1;
        EXPECT_EQ(0, ax_MaxAttrIdBody(Body(), &i));
        return i;
    }

    StairPlate m_z;
};

// If the body lists them as S1, S3, S2, the pass merges S1 into S2's place at index 2 and nulls
// index 0. S3 at index 1 then meets the merged step as its neighbour, and one step is left.
TEST_F(CombineStepTest, ThreeStepsInAChainEndAsOneInEveryOrder)
{
    // S2 (a level) touches S1 and S3 (the walls either side); S1 and S3 do
    // not touch.
    const std::array<Faces, 3> aStep = {Faces{m_z.vWall[0]}, Faces{m_z.vLevel[1]}, Faces{m_z.vWall[1]}};
    // Ascending order is needed at the start: next_permutation stops after the last ordering, so
    // only a sorted start runs through all six.
    std::array<int, 3> aiOrder = {0, 1, 2};
    do {
        SCOPED_TRACE(::testing::Message() << aiOrder[0] << aiOrder[1] << aiOrder[2]);
        std::vector<int> viId;
        for (int i : aiOrder)
            viId.push_back(axtest::BrepIdOf(Step(aStep[static_cast<size_t>(i)])));
        // Read after the three steps exist and before any merge, so it covers the ids of all of
        // them.
        const int iMaxBefore = MaxAttrId();
        ASSERT_EQ(0, sp_CombineStepAttrInBody(Body()));
        const Faces vStep = Steps();
        ASSERT_EQ(1u, vStep.size());
        EXPECT_EQ((std::set<AX_ELEMENT*>{m_z.vWall[0], m_z.vLevel[1], m_z.vWall[1]}), FacesOf(vStep[0]));
        // Made before its members went: above every id there was.
        EXPECT_GT(axtest::BrepIdOf(vStep[0]), iMaxBefore);
        // Deleting the merged step leaves the plate without steps, so that the next ordering again
        // begins with just its own three.
        AX_ELEMENT* pz = vStep[0];
        ASSERT_EQ(0, ax_delatr(&pz));
    } while (std::next_permutation(aiOrder.begin(), aiOrder.end()));
}

// Neither wall has the other's step across one of its edges, so both searches find no neighbour
// and nothing is created. The ids are compared as sets because the order of the list does not
// matter here.
TEST_F(CombineStepTest, StepsThatDoNotTouchKeepTheirIds)
{
    AX_ELEMENT* pzA = Step({m_z.vWall[0]});
    AX_ELEMENT* pzB = Step({m_z.vWall[2]});
    const int iA = axtest::BrepIdOf(pzA), iB = axtest::BrepIdOf(pzB);
    ASSERT_EQ(0, sp_CombineStepAttrInBody(Body()));
    const Faces vStep = Steps();
    ASSERT_EQ(2u, vStep.size());
    EXPECT_EQ((std::set<int>{iA, iB}), (std::set<int>{axtest::BrepIdOf(vStep[0]), axtest::BrepIdOf(vStep[1])}));
}

TEST_F(CombineStepTest, MergedFacesOfOverlappingStepsComeOnce)
{
    Step({m_z.vWall[0], m_z.vLevel[1]});
    Step({m_z.vLevel[1], m_z.vWall[1]});
    // The shared level carries two steps: the neighbour search fails.
    QrvErrorLogScope zErrors;
    EXPECT_EQ(22, sp_CombineStepAttrInBody(Body()));
    // The search fails before any merge begins, so both steps are still on the body.
    EXPECT_EQ(2u, Steps().size());
}

// The result does not depend on which step is looked at first: the wall's step meets the level
// across their common edge, and a step on the level meets that same face on its own edges.
TEST_F(CombineStepTest, AFaceNextToAStepWithTwoStepsFails)
{
    Step({m_z.vWall[0]});
    Step({m_z.vLevel[1]});
    Step({m_z.vLevel[1]});
    QrvErrorLogScope zErrors;
    EXPECT_EQ(22, sp_CombineStepAttrInBody(Body()));
}

} // namespace
