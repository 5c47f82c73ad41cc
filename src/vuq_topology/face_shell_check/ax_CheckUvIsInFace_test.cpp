// The plate [0, 3]^2 with the square hole [1, 2]^2 at z = 0: its plane runs
// (u, v) = (x, y) / 3, so the hole covers [1/3, 2/3]^2 in parameters.
#include "vuq_topology/face_shell_check/ax_CheckUvIsInFace.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The tolerance is fixed here so that the cases 5e-7 and 5e-6 away from the hole fall on either
// side of it.
class CheckUvIsInFaceTest : public shapetest::ElementShapesFixture {
protected:
    // Points within 1e-6 in parameters lie on a loop.
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(m_pzModel, 1, 1e-9));
    }
};

// The loop expected with each answer is the one that stopped the search: the hole for (0.5, 0.5),
// which passes the outer loop first, and the outer loop for u = 1.2.
TEST_F(CheckUvIsInFaceTest, PointsOfThePlateWithAHole)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace.at(0);
    AX_ELEMENT* pOuter = m_zShape.vLoop.at(0);
    AX_ELEMENT* pInner = m_zShape.vLoop.at(1);
    const struct {
        const char* acName;
        double u, v;
        int iAnswer;
        AX_ELEMENT* pLoop;
    } aCase[] = {
        {"inside", 0.2, 0.5, AX_UV_IN_FACE, nullptr},
        {"in the hole", 0.5, 0.5, AX_UV_OUT_OF_FACE, pInner},
        {"beyond the outer loop", 1.2, 0.5, AX_UV_OUT_OF_FACE, pOuter},
        {"on the outer loop", 0.0, 0.5, AX_UV_ON_FACE_LOOP, pOuter},
        {"on the hole's side", 1.0 / 3.0, 0.5, AX_UV_ON_FACE_LOOP, pInner},
        {"within the UV tolerance of the hole", 1.0 / 3.0 - 5e-7, 0.5, AX_UV_ON_FACE_LOOP, pInner},
        {"beyond the UV tolerance of the hole", 1.0 / 3.0 - 5e-6, 0.5, AX_UV_IN_FACE, nullptr},
    };
    // One record answers all questions: the polylines are kept between them.
    FacePolyData zRecord(pFace);
    for (const auto& c : aCase) {
        const double adUv[2] = {c.u, c.v};
        int iAnswer = 99;
        // Starts as a non-null address that is no loop, so the null expected for inside points
        // shows that the call cleared it.
        AX_ELEMENT* pLoop = reinterpret_cast<AX_ELEMENT*>(&iAnswer);
        ASSERT_EQ(0, ax_CheckUvIsInFace(&zRecord, adUv, &iAnswer, &pLoop)) << c.acName;
        EXPECT_EQ(c.iAnswer, iAnswer) << c.acName;
        EXPECT_EQ(c.pLoop, pLoop) << c.acName;
    }
    EXPECT_TRUE(zRecord.bPrepared);
    EXPECT_EQ(2u, zRecord.vpzLoop.size());
}

// With both types set to -1 the position decides: loop 0 is outer, loop 1 inner. The point (0.5,
// 0.5) lies inside loop 1 and is therefore outside the face, while (0.2, 0.2) lies inside loop 0
// and outside loop 1, hence in the face.
TEST_F(CheckUvIsInFaceTest, UndefinedLoopTypesCountAsOuterThenInner)
{
    BuildPlateWithHole();
    for (AX_ELEMENT* pLoop : m_zShape.vLoop)
        axtest::BrepObjectOf<mox::KxmBrepLoop>(pLoop)->SetLoopTypeForVuqInternalUse(-1);
    FacePolyData zRecord(m_zShape.vFace.at(0));
    const double adHole[2] = {0.5, 0.5}, adPlate[2] = {0.2, 0.2};
    // 0 is the answer for a point on a loop, which neither question expects, so an answer left
    // unwritten would show.
    int iAnswer = 0;
    ASSERT_EQ(0, ax_CheckUvIsInFace(&zRecord, adHole, &iAnswer, nullptr));
    EXPECT_EQ(AX_UV_OUT_OF_FACE, iAnswer);
    ASSERT_EQ(0, ax_CheckUvIsInFace(&zRecord, adPlate, &iAnswer, nullptr));
    EXPECT_EQ(AX_UV_IN_FACE, iAnswer);
}

// The null checks come before the record is prepared or read, so a null record is refused as well.
TEST_F(CheckUvIsInFaceTest, NullAnswerIsRefused)
{
    BuildPlateWithHole();
    FacePolyData zRecord(m_zShape.vFace.at(0));
    const double adUv[2] = {0.2, 0.2};
    EXPECT_EQ(1, ax_CheckUvIsInFace(&zRecord, adUv, nullptr, nullptr));
    int iAnswer = 0;
    EXPECT_EQ(1, ax_CheckUvIsInFace(nullptr, adUv, &iAnswer, nullptr));
}

} // namespace
