// The step-like attribute records on bodies built with the kernel's
// builders: made, read back, looked up from a face, marked and changed.
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_SetFaceAngleAtEdge.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace steptest;
using Faces = std::vector<AX_ELEMENT*>;

// Gives each test a new stepped block with handles to its wall, upper top and lower top, and
// helpers that make and read attributes through the functions under test. The helpers check with
// EXPECT, so a failed call inside one is recorded and the test carries on with whatever the helper
// returns.
class StepAttrTest : public StepFixture {
protected:
    // The base SetUp runs before NewBuilder is called. The builder is a local and is gone when the
    // test body runs; the tests reach the body through the handles kept in m_z.
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = AddSteppedBlock(b);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_z.pzBody); }
    // Turns a reader's count and array into a vector, so that results compare with == in order and
    // with duplicates.
    static Faces Take(int n, AX_ELEMENT** apz) { return st_Take(n, apz); }
    // Read before a creation, this is the base for checking that new attributes take the ids that
    // follow it.
    int MaxAttrId() const
    {
        int i = -1;
        EXPECT_EQ(0, ax_MaxAttrIdBody(Body(), &i));
        return i;
    }
    // Counts the body's attributes of one type, leaving out null entries of the listing. A result
    // of 0 shows that a refused creation left nothing behind.
    int CountOfType(int iType) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iType, &n, &apz));
        int nLive = 0;
        for (AX_ELEMENT* pz : Take(n, apz))
            nLive += pz != nullptr ? 1 : 0;
        return nLive;
    }
    static int Id(AX_ELEMENT* pz) { return axtest::BrepIdOf(pz); }
    // Makes a general step with one face per role: the wall, the upper top as convex side, the
    // lower top as concave side. The height 1.0 is the distance in z between the points (2,1,1)
    // and (2,1,2). Each call adds another attribute to the body.
    AX_ELEMENT* GeneralStep()
    {
        const double aadLoc[2][3] = {{2, 1, 1}, {2, 1, 2}};
        AX_ELEMENT* apzWall[1] = {m_z.pzWall};
        AX_ELEMENT* apzConvex[1] = {m_z.pzUpperTop};
        AX_ELEMENT* apzConcave[1] = {m_z.pzLowerTop};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, sp_CreateGeneralStepAttr(1, apzWall, 1, apzConvex, 1, apzConcave, 1.0, aadLoc, &pz));
        return pz;
    }
    struct Sides {
        Faces vWall, vConvex, vConcave;
    };
    // Reads the face lists only; height and points are passed as null and so need not be there.
    // Both side lists come with their expanded faces after the plain ones, which matters once a
    // test has appended to a side.
    static Sides Read(AX_ELEMENT* pzStep)
    {
        int an[3] = {0, 0, 0};
        AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
        EXPECT_EQ(0, sp_GetInfoGeneralStepAttr(pzStep, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2], nullptr,
                                               nullptr));
        return {Take(an[0], aapz[0]), Take(an[1], aapz[1]), Take(an[2], aapz[2])};
    }

    // Filled by SetUp. GoogleTest makes a new fixture object per test, so changes to the block do
    // not carry over.
    SteppedBlock m_z;
};

// Puts a step and then a closed face chain on the same wall. Ids rise by one per creation, and
// each lookup sees only its own type.
TEST_F(StepAttrTest, StepTakesTheNextIdAndItsFacesAreAttached)
{
    const int iBefore = MaxAttrId();
    AX_ELEMENT* apzFace[2] = {m_z.pzWall, m_z.pzLowerTop};
    AX_ELEMENT* pzStep = nullptr;
    ASSERT_EQ(0, sp_CreateStepAttr(2, apzFace, &pzStep));
    ASSERT_NE(nullptr, pzStep);
    EXPECT_EQ(iBefore + 1, Id(pzStep));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetInfoStepAttr(pzStep, &n, &apz));
    // The comparison is order-sensitive: the faces must come back as they were given, wall first.
    EXPECT_EQ((Faces{m_z.pzWall, m_z.pzLowerTop}), Take(n, apz));
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(0, sp_GetAttachedStepAttr(m_z.pzWall, &pzFound));
    EXPECT_EQ(pzStep, pzFound);
    // pzFound still holds the step here, so the null shows that the lookup itself clears the
    // output for a face without a step.
    EXPECT_EQ(0, sp_GetAttachedStepAttr(m_z.pzUpperTop, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    // A closed face chain is another kind: not a step of the face.
    AX_ELEMENT* pzChain = nullptr;
    // The count of 1 passes the wall alone. It now carries two attributes, yet neither lookup
    // returns 30, because each type is counted by itself.
    ASSERT_EQ(0, sp_CreateClosedFaceChainAttr(1, &apzFace[0], &pzChain));
    EXPECT_EQ(0, sp_GetAttachedStepAttr(m_z.pzWall, &pzFound));
    EXPECT_EQ(pzStep, pzFound);
    EXPECT_EQ(0, sp_GetAttachedClosedFaceChainAttr(m_z.pzWall, &pzFound));
    EXPECT_EQ(pzChain, pzFound);
    EXPECT_EQ(iBefore + 2, Id(pzChain));
    // The count of a step alone.
    EXPECT_EQ(0, sp_GetInfoStepAttr(pzStep, &n, nullptr));
    EXPECT_EQ(2, n);
}

// Checks each refusal code together with what the refused call leaves in its output and on the
// body.
TEST_F(StepAttrTest, StepCreationAndLookupRefuseWithTheirCodes)
{
    QrvErrorLogScope zErrors;
    axtest::BrepBodyBuilder b = NewBuilder();
    const PlainBox zOther = AddPlainBox(b);
    // One face from each of two bodies, so there is no common body to put a step on.
    AX_ELEMENT* apzMixed[2] = {m_z.pzWall, zOther.Face(0)};
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(20, sp_CreateStepAttr(0, apzMixed, &pz));
    EXPECT_EQ(20, sp_CreateStepAttr(2, apzMixed, &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(0, CountOfType(AX_SP_STEP));
    // Two steps on one face.
    ASSERT_EQ(0, sp_CreateStepAttr(1, &apzMixed[0], nullptr));
    // Creation does not object to a step already on the face. The conflict shows only at lookup,
    // which returns 30.
    ASSERT_EQ(0, sp_CreateStepAttr(1, &apzMixed[0], nullptr));
    // Any non-null value will do here; it is never dereferenced and only makes visible that the
    // failing lookup sets the output to null.
    AX_ELEMENT* pzFound = reinterpret_cast<AX_ELEMENT*>(&pz);
    EXPECT_EQ(30, sp_GetAttachedStepAttr(m_z.pzWall, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(10, sp_GetAttachedStepAttr(m_z.pzWall, nullptr));
    int n = 0;
    // pzFound is null as well, but the count pointer is tested before the attribute, so the code
    // is 10 and not 20.
    EXPECT_EQ(10, sp_GetInfoStepAttr(pzFound, nullptr, nullptr));
    // Not a step.
    AX_ELEMENT* pzGeneral = GeneralStep();
    // The attribute is readable but of type 514 instead of 1000063, hence 30 and not 20.
    EXPECT_EQ(30, sp_GetInfoStepAttr(pzGeneral, &n, nullptr));
}

// Covers what a general step stores, and that its faces are named by role and not attached, so the
// step lookup of the wall finds nothing.
TEST_F(StepAttrTest, GeneralStepReadsBackItsRolesHeightAndPoints)
{
    AX_ELEMENT* pzStep = GeneralStep();
    ASSERT_NE(nullptr, pzStep);
    const Sides z = Read(pzStep);
    EXPECT_EQ(Faces{m_z.pzWall}, z.vWall);
    EXPECT_EQ(Faces{m_z.pzUpperTop}, z.vConvex);
    EXPECT_EQ(Faces{m_z.pzLowerTop}, z.vConcave);
    double dHeight = 0, aadLoc[2][3] = {};
    // All list outputs are null, which is allowed: only the height and the points are asked for.
    ASSERT_EQ(0, sp_GetInfoGeneralStepAttr(pzStep, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dHeight,
                                           aadLoc));
    EXPECT_EQ(m_z.dStepHeight, dHeight);
    // Index 2 is z: the second point lies at 2 and the first at 1, which also fixes the order of
    // the points.
    EXPECT_EQ(2.0, aadLoc[1][2]);
    EXPECT_EQ(1.0, aadLoc[0][2]);
    // Not attached: the faces carry it as a related attribute.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetRelatedGeneralStepAttr(m_z.pzLowerTop, &n, &apz));
    EXPECT_EQ(Faces{pzStep}, Take(n, apz));
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(0, sp_GetAttachedStepAttr(m_z.pzWall, &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    // Walls only.
    ASSERT_EQ(0, sp_IsWallOfGeneralStep(m_z.pzWall, &n, &apz));
    EXPECT_EQ(Faces{pzStep}, Take(n, apz));
    // n and apz still hold the values of the wall query, so 0 and null show that the call resets
    // both.
    ASSERT_EQ(0, sp_IsWallOfGeneralStep(m_z.pzUpperTop, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    ASSERT_EQ(0, sp_GetAllGeneralStepAttrInBody(Body(), &n, &apz));
    EXPECT_EQ(Faces{pzStep}, Take(n, apz));
}

// With three empty lists there is no face to take a body from, so the result is -1. Tops alone are
// enough for a groove, since the body comes from the first list that has a face.
TEST_F(StepAttrTest, EmptyGeneralStepIsNotMadeAndGrooveTakesItsBodyFromTheTops)
{
    const double aadLoc[2][3] = {};
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(-1, sp_CreateGeneralStepAttr(0, nullptr, 0, nullptr, 0, nullptr, 1.0, aadLoc, &pz));
    EXPECT_EQ(-1, sp_CreateGrooveAttr(0, nullptr, 0, nullptr, 0, nullptr, 1, aadLoc, 1, aadLoc, &pz));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(0, CountOfType(AX_SP_GENERAL_STEP));
    AX_ELEMENT* apzTop[2] = {m_z.pzUpperTop, m_z.pzLowerTop};
    // The points differ by 2 in y, which matches the width 2.0 passed below; the second y is read
    // back as aadW[1][1].
    const double aadWidthLoc[2][3] = {{0, 0, 2}, {0, 2, 2}};
    ASSERT_EQ(0, sp_CreateGrooveAttr(0, nullptr, 0, nullptr, 2, apzTop, 0.5, aadLoc, 2.0, aadWidthLoc, &pz));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetAllGrooveAttrInBody(Body(), &n, &apz));
    EXPECT_EQ(Faces{pz}, Take(n, apz));
    // Starting at -1 tells a count written as 0 from one that was not written.
    int nWall = -1, nBottom = -1, nTop = -1;
    AX_ELEMENT** apzTopOut = nullptr;
    double dHeight = 0, dWidth = 0, aadW[2][3] = {};
    // Walls and bottoms are asked for by count alone, and the height without its points; each
    // output is optional by itself.
    ASSERT_EQ(0, sp_GetInfoGrooveAttr(pz, &nWall, nullptr, &nBottom, nullptr, &nTop, &apzTopOut, &dHeight, nullptr,
                                      &dWidth, aadW));
    EXPECT_EQ(0, nWall);
    EXPECT_EQ(0, nBottom);
    EXPECT_EQ((Faces{m_z.pzUpperTop, m_z.pzLowerTop}), Take(nTop, apzTopOut));
    EXPECT_EQ(0.5, dHeight);
    EXPECT_EQ(2.0, dWidth);
    EXPECT_EQ(2.0, aadW[1][1]);
    ASSERT_EQ(0, sp_GetRelatedGrooveAttr(m_z.pzLowerTop, &n, &apz));
    EXPECT_EQ(Faces{pz}, Take(n, apz));
    // A groove is not a general step.
    QrvErrorLogScope zErrors;
    // The type check comes before any property is read, so a groove passed as a general step ends
    // in 99.
    EXPECT_EQ(99, sp_GetInfoGeneralStepAttr(pz, &n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The plain and expanded faces of a side are separate lists that are joined on reading, without
// removing duplicates.
TEST_F(StepAttrTest, SideFacesListThePlainFacesThenTheExpandedOnes)
{
    AX_ELEMENT* pzStep = GeneralStep();
    // The upper top is already the plain convex face. Appending it as expanded makes it appear
    // twice in the joined list: upper top, Face(0), upper top.
    AX_ELEMENT* apzExpanded[2] = {m_z.Face(0), m_z.pzUpperTop};
    ASSERT_EQ(0, sp_AppendGeneralStepSideFaces(pzStep, 0, 2, apzExpanded));
    ASSERT_EQ(0, sp_AppendGeneralStepSideFaces(pzStep, 1, 1, &apzExpanded[0]));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetGeneralStepSideFaces(pzStep, 0, 1, &n, &apz));
    EXPECT_EQ((Faces{m_z.pzUpperTop, m_z.Face(0), m_z.pzUpperTop}), Take(n, apz));
    ASSERT_EQ(0, sp_GetGeneralStepSideFaces(pzStep, 0, 0, &n, &apz));
    EXPECT_EQ(Faces{m_z.pzUpperTop}, Take(n, apz));
    // One plain and one expanded concave face give 2; the null array pointer asks for the count
    // only.
    ASSERT_EQ(0, sp_GetGeneralStepSideFaces(pzStep, 1, 1, &n, nullptr));
    EXPECT_EQ(2, n);
    EXPECT_EQ((Faces{m_z.pzLowerTop, m_z.Face(0)}), Read(pzStep).vConcave);
    // The wall form.
    ASSERT_EQ(0, sp_AppendGeneralStepSideFaces(pzStep, 1, &apzExpanded[0]));
    EXPECT_EQ((Faces{m_z.pzWall, m_z.Face(0)}), Read(pzStep).vWall);
    QrvErrorLogScope zErrors;
    EXPECT_EQ(99, sp_GetGeneralStepSideFaces(pzStep, 0, 1, nullptr, &apz));
}

// Runs several replacements in a row on one step, so each expectation builds on the lists left by
// the calls before it.
TEST_F(StepAttrTest, ReplacementGoesToTheFirstListThatHoldsTheFirstOldFace)
{
    AX_ELEMENT* pzStep = GeneralStep();
    AX_ELEMENT* pzExtra = m_z.Face(5); // the left end
    ASSERT_EQ(0, sp_AppendGeneralStepSideFaces(pzStep, 0, 1, &pzExtra));
    AX_ELEMENT* apzOld[1] = {pzExtra};
    AX_ELEMENT* apzNew[2] = {m_z.Face(0), m_z.Face(1)};
    // The old face only among the expanded convex faces: the plain convex
    // list gets the new faces, the expanded list keeps the old one.
    ASSERT_EQ(0, sp_ReplaceFaceOfGeneralStepAttr(pzStep, 1, apzOld, 2, apzNew));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetGeneralStepSideFaces(pzStep, 0, 0, &n, &apz));
    EXPECT_EQ((Faces{m_z.pzUpperTop, m_z.Face(0), m_z.Face(1)}), Take(n, apz));
    ASSERT_EQ(0, sp_GetGeneralStepSideFaces(pzStep, 0, 1, &n, &apz));
    // Three plain faces, then the one expanded face: the old face is still there, now after the
    // new ones.
    EXPECT_EQ((Faces{m_z.pzUpperTop, m_z.Face(0), m_z.Face(1), pzExtra}), Take(n, apz));
    // A wall: replaced where it stands.
    AX_ELEMENT* apzWall[1] = {m_z.pzWall};
    // Face(1) is already on the convex side from the step above; a face may stand in more than one
    // list.
    ASSERT_EQ(0, sp_ReplaceFaceOfGeneralStepAttr(pzStep, 1, apzWall, 1, &apzNew[1]));
    EXPECT_EQ(Faces{m_z.Face(1)}, Read(pzStep).vWall);
    // Concave side.
    AX_ELEMENT* apzLower[1] = {m_z.pzLowerTop};
    // The former wall serves as the new concave face. It left the wall list just above, so from
    // here on it is found on the concave side only.
    ASSERT_EQ(0, sp_ReplaceFaceOfGeneralStepAttr(pzStep, 1, apzLower, 1, apzWall));
    EXPECT_EQ(Faces{m_z.pzWall}, Read(pzStep).vConcave);
    // Nothing to do, nothing found.
    const Sides zBefore = Read(pzStep);
    // apzWall is held by the concave list, but with no new faces the call returns 0 and changes
    // nothing. The groove wall replacement below takes the old face out in the same case.
    EXPECT_EQ(0, sp_ReplaceFaceOfGeneralStepAttr(pzStep, 1, apzWall, 0, apzNew));
    AX_ELEMENT* apzStranger[1] = {m_z.Face(6)};
    // Face(6) is in none of the lists, which gives -1 and again leaves them alone.
    EXPECT_EQ(-1, sp_ReplaceFaceOfGeneralStepAttr(pzStep, 1, apzStranger, 1, apzNew));
    const Sides zAfter = Read(pzStep);
    EXPECT_EQ(zBefore.vWall, zAfter.vWall);
    EXPECT_EQ(zBefore.vConvex, zAfter.vConvex);
    EXPECT_EQ(zBefore.vConcave, zAfter.vConcave);
}

// An empty replacement is a removal for groove walls, unlike for a general step.
TEST_F(StepAttrTest, GrooveWallReplacementWithNoNewFacesTakesTheOldOut)
{
    AX_ELEMENT* apzWall[2] = {m_z.pzWall, m_z.Face(5)};
    const double aadLoc[2][3] = {};
    AX_ELEMENT* pzGroove = nullptr;
    ASSERT_EQ(0, sp_CreateGrooveAttr(2, apzWall, 1, &m_z.pzLowerTop, 1, &m_z.pzUpperTop, 1, aadLoc, 1, aadLoc,
                                     &pzGroove));
    // The old count is 1, so only the first entry of apzWall, the wall, is taken out and Face(5)
    // stays.
    ASSERT_EQ(0, sp_ReplaceWallFaceOfGrooveAttr(pzGroove, 1, apzWall, 0, nullptr));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetInfoGrooveAttr(pzGroove, &n, &apz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr));
    EXPECT_EQ(Faces{m_z.Face(5)}, Take(n, apz));
}

// Replacing a bottom must touch the bottom list only, so all three lists are read back.
TEST_F(StepAttrTest, GrooveBottomReplacementLeavesWallsAndTops)
{
    AX_ELEMENT* apzWall[1] = {m_z.pzWall};
    const double aadLoc[2][3] = {};
    AX_ELEMENT* pzGroove = nullptr;
    ASSERT_EQ(0, sp_CreateGrooveAttr(1, apzWall, 1, &m_z.pzLowerTop, 1, &m_z.pzUpperTop, 1, aadLoc, 1, aadLoc,
                                     &pzGroove));
    AX_ELEMENT* apzNew[1] = {m_z.Face(5)};
    ASSERT_EQ(0, sp_ReplaceBottomFaceOfGrooveAttr(pzGroove, 1, &m_z.pzLowerTop, 1, apzNew));
    int anFace[3] = {0, 0, 0};
    AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
    ASSERT_EQ(0, sp_GetInfoGrooveAttr(pzGroove, &anFace[0], &aapz[0], &anFace[1], &aapz[1], &anFace[2], &aapz[2],
                                      nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Faces{m_z.pzWall}, Take(anFace[0], aapz[0]));
    EXPECT_EQ(Faces{m_z.Face(5)}, Take(anFace[1], aapz[1]));
    EXPECT_EQ(Faces{m_z.pzUpperTop}, Take(anFace[2], aapz[2]));
    // A general step is no groove.
    QrvErrorLogScope zErrors;
    // The old face is the concave side of this general step, but the type check refuses it with 99
    // whatever its lists hold.
    EXPECT_EQ(99, sp_ReplaceBottomFaceOfGrooveAttr(GeneralStep(), 1, &m_z.pzLowerTop, 1, apzNew));
}

// A new general step carries no mark, and that reads as 0 with return code 0, not as a failure.
TEST_F(StepAttrTest, UnableToRemoveMarkReadsFalseUntilSet)
{
    AX_ELEMENT* pzStep = GeneralStep();
    // -1 is neither answer, so the 0 below must have been written by the call.
    int b = -1;
    ASSERT_EQ(0, sp_IsGeneralStepUnable2Remove(pzStep, &b));
    EXPECT_EQ(0, b);
    ASSERT_EQ(0, sp_MarkGeneralStepUnable2Remove(pzStep));
    ASSERT_EQ(0, sp_IsGeneralStepUnable2Remove(pzStep, &b));
    EXPECT_EQ(1, b);
    QrvErrorLogScope zErrors;
    EXPECT_EQ(99, sp_IsGeneralStepUnable2Remove(pzStep, nullptr));
}

// The angle belongs to one edge: setting it on the first leaves the second at -1.0, the value that
// stands for no angle set.
TEST_F(StepAttrTest, FaceAngleAtEdgeIsMinusOneUntilSet)
{
    AX_ELEMENT* pzEdge = m_z.zHandles.vEdge.at(0);
    EXPECT_EQ(-1.0, sp_GetFaceAngleAtEdge(pzEdge));
    ASSERT_EQ(0, sp_SetFaceAngleAtEdge(pzEdge, 1.25));
    EXPECT_EQ(1.25, sp_GetFaceAngleAtEdge(pzEdge));
    EXPECT_EQ(-1.0, sp_GetFaceAngleAtEdge(m_z.zHandles.vEdge.at(1)));
}

} // namespace
