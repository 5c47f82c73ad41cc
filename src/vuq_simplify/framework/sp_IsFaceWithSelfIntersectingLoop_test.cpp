#include "vuq_simplify/framework/sp_IsFaceWithSelfIntersectingLoop.h"

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepListOf;

class LoopClassificationTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b);
    }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(LoopClassificationTest, PlainLoopsAreNotSelfIntersecting)
{
    const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    for (AX_ELEMENT* pzFace : vpzFace) {
        int iType = -1;
        EXPECT_EQ(0, sp_IsFaceWithSelfIntersectingLoop(pzFace, 0.01, &iType));
        EXPECT_EQ(SP_LOOP_SELF_INT_NONE, iType);
    }
    EXPECT_EQ(99, sp_IsFaceWithSelfIntersectingLoop(vpzFace[0], 0.01, nullptr));

    KspBody4TryingSimplification zTrial;
    ASSERT_EQ(0, zTrial.Initialize());
    ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet(vpzFace.begin(), vpzFace.end()), false, nullptr));
    bool bOk = false;
    EXPECT_EQ(0, zTrial.CheckNewCreationSelfIntersectingLoopsEx(&bOk));
    EXPECT_TRUE(bOk);
    EXPECT_EQ(0, zTrial.Terminate());
    // The ignore markers are gone again and the body is as it was.
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

} // namespace
