// General-hole attributes on the walls of a plate with two square through
// holes: each kind created with its size and partly used faces, read back
// by the readers of its kind, found from a face and listed; the local axes
// grow one by one; a damaged size is refused.
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"

#include "vuq_simplify/hole_recognition/sp_GetAllGeneralThroughSlotAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralPocketHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoGeneralThroughHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_HoleLocalAxis.h"

#include "vuq_simplify/edge_face_removal/HolePlateTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the array and frees it, so a test can compare results in one expression without leaking.
// With a null array the range is empty whatever n says.
std::vector<AX_ELEMENT*> st_TakeGeneralHoleArray(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Each test starts with a fresh plate whose walls lie in m_vWall hole by hole, four to a hole.
class GeneralHoleAttrTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        rmplate::PlateBuilder zBuilder(m_pzBody);
        ASSERT_TRUE(zBuilder.Build(2, &m_vWall));
        // Two square holes with four walls each. Hole() slices by this layout, so a different
        // count has to stop the test here.
        ASSERT_EQ(8u, m_vWall.size());
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Hole(0) gives walls 0 to 3 and Hole(1) walls 4 to 7; a larger index would run past the end
    // of m_vWall.
    std::vector<AX_ELEMENT*> Hole(int i) const
    {
        return std::vector<AX_ELEMENT*>(m_vWall.begin() + 4 * i, m_vWall.begin() + 4 * i + 4);
    }
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vWall;
};

using GeneralLister = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);

// The three kinds are created one after another on the same walls without cleaning up, so by the
// last pass each wall of the first hole carries three attributes. The listing must still return
// exactly one per type.
TEST_F(GeneralHoleAttrTest, EachKindKeepsFacesPartlyUsedFacesAndSize)
{
    struct Case {
        const char* acName;
        int iType;
        GeneralLister pfList;
    };
    const Case acCase[] = {
        {"through hole", SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, sp_GetAllGeneralThroughHoleAttrInBody},
        {"pocket hole", SP_ATTR_TYPE_GENERAL_POCKET_HOLE, sp_GetAllGeneralPocketHoleAttrInBody},
        {"through slot", SP_ATTR_TYPE_GENERAL_THROUGH_SLOT, sp_GetAllGeneralThroughSlotAttrInBody},
    };
    // A product with no short decimal form: written with too few digits, it would not compare
    // equal after being read back.
    const double dSize = 0.4 * 1.4142135623730951;
    for (const Case& z : acCase) {
        SCOPED_TRACE(z.acName);
        const std::vector<AX_ELEMENT*> vFace = Hole(0), vRelated = Hole(1);
        AX_ELEMENT* pzHole = nullptr;
        // Only 2 of the 4 walls in vRelated are handed over, so the reader must return the first
        // two and no more.
        ASSERT_EQ(0, sp_CreateGeneralHoleAttr(4, vFace.data(), 2, vRelated.data(), z.iType, dSize, &pzHole));
        int nFace = -1, nRelated = -1;
        AX_ELEMENT** apzFace = nullptr;
        AX_ELEMENT** apzRelated = nullptr;
        double d = 0.0;
        ASSERT_EQ(0, sp_GetInforGeneralHoleAttr(pzHole, z.iType, &nFace, &apzFace, &nRelated, &apzRelated, &d));
        EXPECT_EQ(vFace, st_TakeGeneralHoleArray(nFace, apzFace));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{vRelated[0], vRelated[1]}), st_TakeGeneralHoleArray(nRelated, apzRelated));
        EXPECT_DOUBLE_EQ(dSize, d);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, z.pfList(Body(), &n, &apz));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzHole}, st_TakeGeneralHoleArray(n, apz));
        // Another kind's reader refuses it.
        QrvErrorLogScope zLog;
        const int iPocket = SP_ATTR_TYPE_GENERAL_POCKET_HOLE, iThrough = SP_ATTR_TYPE_GENERAL_THROUGH_HOLE;
        // Picks a type that differs from the stored one: a pocket hole is read as a through hole,
        // the other two kinds as a pocket hole.
        const int iOther = z.iType == iPocket ? iThrough : iPocket;
        // Also passes null for three of the outputs, so the refusal is tried on a call that would
        // be valid with the right type.
        EXPECT_EQ(99, sp_GetInforGeneralHoleAttr(pzHole, iOther, &nFace, nullptr, nullptr, nullptr, &d));
        EXPECT_TRUE(zLog.Has("sp_GetInforGeneralHoleAttr", "Illegal attribute type!"));
    }
}

// Puts one hole of each kind on the same plate, to show that the readers and look-ups bound to a
// type do not mix them up.
TEST_F(GeneralHoleAttrTest, FixedKindReadersAndLookups)
{
    const std::vector<AX_ELEMENT*> vThrough = Hole(0), vPocket = Hole(1);
    AX_ELEMENT* pzThrough = nullptr;
    AX_ELEMENT* pzPocket = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralThroughHoleAttr(4, vThrough.data(), 0.5, &pzThrough));
    // The pocket's partly used face is a wall of the through hole, so the two attributes meet on
    // neighbouring faces.
    ASSERT_EQ(0, sp_CreateGeneralPocketHoleAttr(4, vPocket.data(), 1, &vThrough[0], 0.25, &pzPocket));
    int n = -1, nRelated = -1;
    AX_ELEMENT** apz = nullptr;
    AX_ELEMENT** apzRelated = nullptr;
    double d = 0.0;
    ASSERT_EQ(0, sp_GetInfoGeneralThroughHoleAttr(pzThrough, &n, &apz, &nRelated, &apzRelated, &d));
    EXPECT_EQ(vThrough, st_TakeGeneralHoleArray(n, apz));
    // The through hole was created without related faces, so the count must come back as 0 and
    // replace the -1 set above.
    EXPECT_EQ(0, nRelated);
    EXPECT_DOUBLE_EQ(0.5, d);
    ASSERT_EQ(0, sp_GetInfoGeneralPocketHoleAttr(pzPocket, &n, &apz, &d));
    EXPECT_EQ(vPocket, st_TakeGeneralHoleArray(n, apz));
    EXPECT_DOUBLE_EQ(0.25, d);
    // The faces alone, under a reading option.
    ASSERT_EQ(0, sp_GetInfoGeneralPocketHoleAttr(pzPocket, &n, &apz, 0));
    EXPECT_EQ(vPocket, st_TakeGeneralHoleArray(n, apz));
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, sp_GetRelatedGeneralThroughHoleAttr(vThrough[2], &pzFound));
    EXPECT_EQ(pzThrough, pzFound);
    // pzFound still holds the through hole from the call before, so a null here proves that the
    // look-up clears its output when it finds nothing.
    ASSERT_EQ(0, sp_GetRelatedGeneralPocketHoleAttr(vThrough[2], &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    ASSERT_EQ(0, sp_GetRelatedGeneralPocketHoleAttr(vPocket[3], &pzFound));
    EXPECT_EQ(pzPocket, pzFound);
}

// First come argument errors that must create nothing, then attributes put together by hand with
// size texts that the creator would not write.
TEST_F(GeneralHoleAttrTest, RefusedCreationsAndDamagedSizes)
{
    const std::vector<AX_ELEMENT*> vFace = Hole(0);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_CreateGeneralThroughHoleAttr(0, vFace.data(), 1.0, nullptr));
    EXPECT_EQ(99, sp_CreateGeneralThroughHoleAttr(-3, vFace.data(), 1.0, nullptr));
    // Two related faces are announced but the array is null.
    EXPECT_EQ(99, sp_CreateGeneralThroughHoleAttr(4, vFace.data(), 2, nullptr, 1.0, nullptr));
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    // The body is still without through holes, since all three calls were turned away before an
    // attribute was created.
    ASSERT_EQ(0, sp_GetAllGeneralThroughHoleAttrInBody(Body(), &n, &apz));
    EXPECT_TRUE(st_TakeGeneralHoleArray(n, apz).empty());
    // Size entries that do not hold one number.
    for (const char* acText : {"", "size", "  -"}) {
        SCOPED_TRACE(acText);
        int iMaxId = 0;
        // Asked again on each pass, because the attribute of the pass before stays in the body and
        // has taken the previous id.
        ASSERT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMaxId));
        AX_ELEMENT* pzHole = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(iMaxId + 1, SP_ATTR_TYPE_GENERAL_THROUGH_HOLE, m_pzBody, &pzHole));
        ASSERT_EQ(0, ax_AttachAttribute(vFace[0], pzHole));
        const char* const aacText[1] = {acText};
        ASSERT_EQ(0, ax_addatr(pzHole, 1, aacText));
        // A value that no reading here would produce. Finding it unchanged shows that a refused
        // size does not reach the caller.
        double d = -7.0;
        EXPECT_EQ(99, sp_GetInfoGeneralThroughHoleAttr(pzHole, &n, nullptr, &d));
        EXPECT_EQ(-7.0, d);
    }
}

// Each call of the setter adds an axis system behind the earlier ones, and the index used for
// reading follows the order of adding.
TEST_F(GeneralHoleAttrTest, LocalAxesOnlyGrow)
{
    AX_ELEMENT* pzHole = nullptr;
    const std::vector<AX_ELEMENT*> vFace = Hole(0);
    ASSERT_EQ(0, sp_CreateGeneralThroughHoleAttr(4, vFace.data(), 0.4, &pzHole));
    // With no axis stored the call succeeds but leaves n alone, so callers must set it to 0
    // themselves before asking.
    int n = 5;
    ASSERT_EQ(0, sp_GetHoleLocalAxisNumber(pzHole, &n));
    EXPECT_EQ(5, n);
    // Each row is an origin followed by three directions. The second system is turned by 90
    // degrees about z, its first direction being (0, 1, 0) and its second (-1, 0, 0), so mixed-up
    // rows or indices would show.
    const double aadAxis[2][4][3] = {{{0.5, 0.5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                     {{1.5, 0.5, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};
    for (const auto& a : aadAxis)
        ASSERT_EQ(0, sp_SetHoleLocalAxisProperty(pzHole, a[0], a[1], a[2], a[3]));
    ASSERT_EQ(0, sp_GetHoleLocalAxisNumber(pzHole, &n));
    EXPECT_EQ(2, n);
    for (int i = 0; i < 2; ++i) {
        double aad[4][3] = {};
        ASSERT_EQ(0, sp_GetHoleLocalAxisProperty(pzHole, i, aad[0], aad[1], aad[2], aad[3]));
        // Compared exactly, without a tolerance: the stored coordinates must come back unchanged.
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(aadAxis[i][k][j], aad[k][j]);
    }
    double aad[4][3] = {{9, 9, 9}};
    // Two systems have indices 0 and 1, so 2 is the first one past the end; the next call tries
    // the other side with -1.
    EXPECT_EQ(-1, sp_GetHoleLocalAxisProperty(pzHole, 2, aad[0], aad[1], aad[2], aad[3]));
    EXPECT_EQ(-1, sp_GetHoleLocalAxisProperty(pzHole, -1, aad[0], aad[1], aad[2], aad[3]));
    // The 9 put in beforehand is still there, so a rejected index does not overwrite the origin.
    EXPECT_EQ(9.0, aad[0][0]);
}

} // namespace
