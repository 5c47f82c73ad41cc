// Validation of fillet faces on the unit cube with fillet-face attributes
// made by hand: closed rings of fillet faces (four side faces round the
// cube, two faces naming each other) are no fillets, open chains stay, and
// no G2 mark survives the pass.
#include "vuq_simplify/fillet_recognition/fillets/sp_ValidateFilletFaceInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletChainTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ValidateFilletFaceTest : public spattrtest::FilletChainFixture {
protected:
    bool IsInvalid(int iFace) const
    {
        int b = -1;
        EXPECT_EQ(0, sp_IsInvalidFilletFace(Face(iFace), &b));
        return b != 0;
    }
};

// The side faces front (2), right (3), back (4), left (5) with their
// vertical edges as sides: side 2 of each leads to the next face round the
// cube, side 1 back to the one before.
struct SideFace {
    int iFace;
    int iSide1Edge;
    int iSide2Edge;
};
const SideFace kRing[] = {{2, 8, 9}, {3, 9, 10}, {4, 10, 11}, {5, 11, 8}};

TEST_F(ValidateFilletFaceTest, ClosedRingsGoOpenChainsStay)
{
    const struct {
        const char* acCase;
        std::vector<SideFace> vFace;
        bool bRing;
    } aCase[] = {
        {"ring of four", {kRing[0], kRing[1], kRing[2], kRing[3]}, true},
        {"open chain of three", {kRing[0], kRing[1], kRing[2]}, false},
        // Both sides of each face lead to the other face.
        {"two faces naming each other", {{2, 9, 9}, {3, 9, 9}}, true},
        {"one face whose sides lead to a plain face", {{2, 9, 9}}, false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        TearDown();
        SetUp();
        for (const SideFace& z : c.vFace)
            ASSERT_NE(nullptr, MakeFilletFace(z.iFace, z.iSide1Edge, z.iSide2Edge, -1, -1));
        ASSERT_EQ(0, sp_ValidateFilletFaceInBody(Body(), 20.0));
        for (const SideFace& z : c.vFace) {
            SCOPED_TRACE(z.iFace);
            EXPECT_EQ(c.bRing, FilletFaceOf(z.iFace) == nullptr);
            EXPECT_EQ(c.bRing, IsInvalid(z.iFace));
        }
        EXPECT_EQ(c.bRing ? 0 : static_cast<int>(c.vFace.size()), CountInBody(SP_ATTR_TYPE_FILLET_FACE));
    }
}

// Every G2 mark goes, also from a face whose smooth-side test failed, and a
// fillet face without the mark is never rejected by its sides.
TEST_F(ValidateFilletFaceTest, NoG2MarkSurvivesAndUnmarkedFacesStay)
{
    QrvErrorLogScope zLog;
    MakeFilletFace(2, 8, 9, 0, 4);
    MakeFilletFace(1, 7, 5, 4, 6);
    ASSERT_EQ(0, sp_CreateFilletFaceG2ContinuousAttr(Face(1)));
    ASSERT_EQ(0, sp_CreateFilletFaceG2ContinuousAttr(Face(0)));
    ASSERT_EQ(0, sp_ValidateFilletFaceInBody(Body(), 20.0));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE_G2_CONTINUOUS));
    EXPECT_NE(nullptr, FilletFaceOf(2));
    EXPECT_FALSE(IsInvalid(2));
}

// Pass 1 on faces with the G2 mark: a face without side edges has no
// tangent-only join on either side, so it blends nothing and goes; the same
// face without the mark stays.
TEST_F(ValidateFilletFaceTest, G2MarkedFaceWithNoTangentSideGoes)
{
    AX_ELEMENT* const apzEnd[2] = {Edge(0), Edge(4)};
    for (int iFace : {2, 3}) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(iFace), 0, 0.5, 0.5, 1.0, 0.0, 0.0, 0, nullptr, 0, nullptr, apzEnd, 1,
                                             &pzAttr));
    }
    ASSERT_EQ(0, sp_CreateFilletFaceG2ContinuousAttr(Face(2)));
    ASSERT_EQ(0, sp_ValidateFilletFaceInBody(Body(), 20.0));
    EXPECT_EQ(nullptr, FilletFaceOf(2));
    EXPECT_TRUE(IsInvalid(2));
    EXPECT_NE(nullptr, FilletFaceOf(3));
    EXPECT_FALSE(IsInvalid(3));
    EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_FILLET_FACE_G2_CONTINUOUS));
}

// The side face of a closed cylinder, taken for a fillet face whose two
// sides are the two uses of its seam: the face across either side is the
// face itself, a closed ring of one face, which is no fillet.
class ValidateCylinderTest : public shapetest::ElementShapesFixture {};

TEST_F(ValidateCylinderTest, PlainCylinderClosedOnItselfIsNoFillet)
{
    BuildSeamCylinder();
    const std::vector<AX_ELEMENT*> vpzUvc = shapetest::UvcsOf(shapetest::LoopsOf(m_pSide).at(0));
    ASSERT_EQ(4u, vpzUvc.size());
    AX_ELEMENT* const apzSide1[2] = {vpzUvc[1], vpzUvc[1]};
    AX_ELEMENT* const apzSide2[2] = {vpzUvc[3], vpzUvc[3]};
    AX_ELEMENT* const apzEnd[2] = {m_zShape.vEdge[1], m_zShape.vEdge[2]};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_pSide, 1, kR, kR, 1.0, 0.0, 0.0, 1, apzSide1, 1, apzSide2, apzEnd, 1,
                                         &pzAttr));
    ASSERT_EQ(0, sp_ValidateFilletFaceInBody(m_pzBody, 20.0));
    AX_ELEMENT* pzLeft = nullptr;
    EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(m_pSide, &pzLeft));
    EXPECT_EQ(nullptr, pzLeft);
    int bInvalid = 0;
    EXPECT_EQ(0, sp_IsInvalidFilletFace(m_pSide, &bInvalid));
    EXPECT_EQ(1, bInvalid);
}

} // namespace
