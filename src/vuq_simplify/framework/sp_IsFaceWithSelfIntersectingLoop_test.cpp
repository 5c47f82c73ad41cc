#include "vuq_simplify/framework/sp_IsFaceWithSelfIntersectingLoop.h"

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_list/ax_CurrentBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

namespace {

enum LoopShape { SQUARE, FIGURE_EIGHT, BOW_TIE };

// One plane face (x = 10 u, y = 10 v) in a body of its own: the square,
// the figure eight whose two lobes both run counter-clockwise and meet at
// (5, 5), and the bow tie whose edges cross at (5, 5), so that one of its
// lobes runs the wrong way.
class LoopShapeClassificationTest : public illegaltest::IllegalFaceFixture {
protected:
    void NewShape(LoopShape e)
    {
        if (e == SQUARE)
            NewSquare();
        else if (e == FIGURE_EIGHT)
            NewFigureEight();
        else
            NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                     {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    // The self-intersection records of the face's uv-curves.
    int LoopCheckRecords() const
    {
        int n = 0;
        for (AX_ELEMENT* pzLoop : BrepListOf(m_pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                int nAttr = 0;
                EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzUvc, AX_CHECK_LOOP_SELF_INTERSECT, &nAttr, nullptr));
                n += nAttr;
            }
        return n;
    }
    // The elements of the body by kind and id, each loop with its uses and
    // the body's attributes: what a classification must leave alone.
    std::string Shape() const
    {
        std::ostringstream s;
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_FACE, AX_LIST_BODY_ATTRIBUTE}) {
            s << iList << ":";
            for (AX_ELEMENT* pz : BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), iList))
                s << " " << axtest::BrepIdOf(pz);
            s << "\n";
        }
        for (AX_ELEMENT* pzLoop : BrepListOf(m_pFace, AX_LIST_FACE_LOOP)) {
            s << "loop " << axtest::BrepIdOf(pzLoop) << ":";
            for (AX_ELEMENT* pzUvc : BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                int iDir = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
                s << " " << axtest::BrepIdOf(pzEdge) << (iDir > 0 ? "+" : "-");
            }
            s << "\n";
        }
        return s.str();
    }
};

// The face that is classified keeps its records and ids: the work is done
// on a copy.
TEST_F(LoopShapeClassificationTest, ClassifyingLeavesTheFaceAsItWas)
{
    const struct {
        const char* acName;
        LoopShape eShape;
        int iType;
    } aCase[] = {
        {"square", SQUARE, SP_LOOP_SELF_INT_NONE},
        {"figure eight", FIGURE_EIGHT, SP_LOOP_SELF_INT_SPLITTABLE},
        {"bow tie", BOW_TIE, SP_LOOP_SELF_INT_CROSSING},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewShape(c.eShape);
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        const std::string strBefore = Shape();
        int iType = -1;
        EXPECT_EQ(0, sp_IsFaceWithSelfIntersectingLoop(m_pFace, 0.01, &iType));
        EXPECT_EQ(c.iType, iType);
        EXPECT_EQ(0, LoopCheckRecords());
        EXPECT_EQ(strBefore, Shape());
    }
}

// A trial whose work body has a bad face classifies the target faces of
// the original body too; dropping the trial leaves that body as it was.
TEST_F(LoopShapeClassificationTest, TheTestOfATrialLeavesTheOriginalBodyAsItWas)
{
    NewShape(BOW_TIE);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    const std::string strBefore = Shape();
    {
        KspBody4TryingSimplification zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{m_pFace}, false, nullptr));
        bool bOk = false;
        EXPECT_EQ(0, zTrial.CheckNewCreationSelfIntersectingLoopsEx(&bOk));
        // As bad as before the operation.
        EXPECT_TRUE(bOk);
        EXPECT_EQ(0, zTrial.Terminate());
    }
    EXPECT_EQ(0, LoopCheckRecords());
    EXPECT_EQ(strBefore, Shape());
}

} // namespace
