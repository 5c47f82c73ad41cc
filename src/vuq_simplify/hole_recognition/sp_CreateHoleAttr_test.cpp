// Round-hole attributes on the faces of a plate with two round holes:
// created, read back through the readers, found from a face and listed in
// the body; the hole type property's three answers; refusals leave nothing.
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"

#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_HoleTypeProperty.h"
#include "vuq_simplify/hole_recognition/st_RoundHoleKeys.h"

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes over the returned array: copies n elements and frees it. A null array gives an empty
// vector regardless of n.
std::vector<AX_ELEMENT*> st_TakeHoleArray(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// A plate with two round holes, where each hole is a single wall face, so m_vWall[0] and
// m_vWall[1] stand for the two holes.
class HoleAttrTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        rhplate::RoundHolePlateBuilder zBuilder(m_pzBody);
        ASSERT_TRUE(zBuilder.Build(2, &m_vWall));
        ASSERT_EQ(2u, m_vWall.size());
        // Kept as an existing attribute that is not a round hole; a test uses it as a non-null
        // starting value.
        m_pzFillet = zBuilder.Fillet();
    }
    // Lists the round holes of the body and frees the array. A failed listing is reported but does
    // not stop the calling test.
    std::vector<AX_ELEMENT*> AllHoles()
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllHoleAttrInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), &n, &apz));
        return st_TakeHoleArray(n, apz);
    }
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vWall;
    AX_ELEMENT* m_pzFillet = nullptr;
};

TEST_F(HoleAttrTest, CreatedReadFoundAndListed)
{
    // The diameters differ slightly and the end points differ in their last coordinate, 0.2
    // against 0.0, so swapped values would be noticed.
    const double adD[2] = {0.4, 0.41}, adT[6] = {0.5, 0.5, 0.2, 0.5, 0.5, 0.0};
    AX_ELEMENT* pzHole = nullptr;
    ASSERT_EQ(0, sp_CreateHoleAttr(1, &m_vWall[0], adD, adT, &pzHole));
    ASSERT_NE(nullptr, pzHole);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    double adD2[2] = {}, adT2[6] = {};
    ASSERT_EQ(0, sp_GetInfoHoleAttr(pzHole, &n, &apz, adD2, adT2));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vWall[0]}, st_TakeHoleArray(n, apz));
    for (int i = 0; i < 2; ++i)
        EXPECT_DOUBLE_EQ(adD[i], adD2[i]);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(adT[i], adT2[i]);
    // The end points are stored as points.
    mox::KxmAttribute* pzQox3 = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(pzHole, &pzQox3));
    // Looks at the stored property type, which reading the coordinates back would not reveal.
    EXPECT_EQ(sphole::PROPTYPE_POINT, pzQox3->GetPropertyType(sphole::KEY_TERMINAL[1]).GetValue());
    // Every output is optional; the count alone is allowed.
    n = -1;
    EXPECT_EQ(0, sp_GetInfoHoleAttr(pzHole, &n, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, n);
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, sp_GetRelatedHoleAttr(m_vWall[0], &pzFound));
    EXPECT_EQ(pzHole, pzFound);
    // pzFound holds the hole from the look-up before, so the null shows that the second wall's
    // answer really was written.
    ASSERT_EQ(0, sp_GetRelatedHoleAttr(m_vWall[1], &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzHole}, AllHoles());
}

// Every refusal uses the same pzHole, which must still be null after the last one, because the
// creator writes it only on success.
TEST_F(HoleAttrTest, RefusalsLeaveNothingBehind)
{
    const double adD[2] = {0.4, 0.4}, adT[6] = {0.5, 0.5, 0.2, 0.5, 0.5, 0.0};
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzHole = nullptr;
    EXPECT_EQ(2, sp_CreateHoleAttr(0, &m_vWall[0], adD, adT, &pzHole));
    EXPECT_EQ(2, sp_CreateHoleAttr(-1, &m_vWall[0], adD, adT, &pzHole));
    EXPECT_EQ(2, sp_CreateHoleAttr(2, nullptr, adD, adT, &pzHole));
    // A face of another body: no common body.
    _AX_BODY* pzOther = NewBody();
    rhplate::RoundHolePlateBuilder zOther(pzOther);
    std::vector<AX_ELEMENT*> vOther;
    ASSERT_TRUE(zOther.Build(1, &vOther));
    // Both faces are valid by themselves; only the combination is refused, as each belongs to a
    // different body.
    AX_ELEMENT* apzMixed[2] = {m_vWall[0], vOther[0]};
    EXPECT_EQ(2, sp_CreateHoleAttr(2, apzMixed, adD, adT, &pzHole));
    EXPECT_EQ(nullptr, pzHole);
    EXPECT_TRUE(AllHoles().empty());
    // The array without its count, and a fillet attribute's type.
    ASSERT_EQ(0, sp_CreateHoleAttr(1, &m_vWall[0], adD, adT, &pzHole));
    AX_ELEMENT** apz = nullptr;
    // The array is refused when its count is missing, with code 1, while
    // sp_GetInforGeneralHoleAttr skips such an array and reports success.
    EXPECT_EQ(1, sp_GetInfoHoleAttr(pzHole, nullptr, &apz, nullptr, nullptr));
    EXPECT_EQ(nullptr, apz);
}

// The first hole lies on wall 0 and the second on both walls, so wall 0 carries two attributes and
// wall 1 one.
TEST_F(HoleAttrTest, TwoHolesOnOneFaceAreReportedNotChosen)
{
    const double adD[2] = {0.4, 0.4}, adT[6] = {0.5, 0.5, 0.2, 0.5, 0.5, 0.0};
    AX_ELEMENT* apzHole[2] = {};
    ASSERT_EQ(0, sp_CreateHoleAttr(1, &m_vWall[0], adD, adT, &apzHole[0]));
    ASSERT_EQ(0, sp_CreateHoleAttr(2, m_vWall.data(), adD, adT, &apzHole[1]));
    QrvErrorLogScope zLog;
    // Starts as a non-null pointer so that the null after code 12 must come from the look-up.
    AX_ELEMENT* pzFound = m_pzFillet;
    EXPECT_EQ(12, sp_GetRelatedHoleAttr(m_vWall[0], &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    ASSERT_EQ(0, sp_GetRelatedHoleAttr(m_vWall[1], &pzFound));
    EXPECT_EQ(apzHole[1], pzFound);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetRelatedAllHoleAttr(m_vWall[0], &n, &apz));
    // The function for all holes accepts what the single look-up refuses, and here returns them in
    // the order of creation.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{apzHole[0], apzHole[1]}), st_TakeHoleArray(n, apz));
    EXPECT_EQ(1, sp_GetRelatedHoleAttr(m_vWall[0], nullptr));
}

// Checks the return code and the returned type together, since the type is also written when the
// code is negative.
TEST_F(HoleAttrTest, HoleTypePropertyAnswers)
{
    const double adD[2] = {0.4, 0.4}, adT[6] = {0.5, 0.5, 0.2, 0.5, 0.5, 0.0};
    AX_ELEMENT* pzHole = nullptr;
    ASSERT_EQ(0, sp_CreateHoleAttr(1, &m_vWall[0], adD, adT, &pzHole));
    struct Case {
        const char* acName;
        // The marker -99 is not stored. It differs from the -1 row, which is a real value that is
        // written and then rejected on reading.
        int iStored; // -99: none stored
        int iRc;
        int iType;
    };
    // The absent row has to come first: all rows share one attribute, and once a type is stored
    // later rows can only replace it. Stored 0 reads back with code 0, while 3 and -1 give code -1
    // and type 0.
    const Case acCase[] = {
        {"absent", -99, -2, 0}, {"through", 1, 0, 1}, {"blind", 2, 0, 2},
        {"other", 0, 0, 0},     {"out of range", 3, -1, 0}, {"negative", -1, -1, 0},
    };
    for (const Case& z : acCase) {
        SCOPED_TRACE(z.acName);
        if (z.iStored != -99) {
            ASSERT_EQ(0, st_SetHoleTypeProperty(pzHole, z.iStored));
        }
        // Starts at 7, which no row expects, so a reader that left its output unwritten would fail
        // in every row.
        int iType = 7;
        EXPECT_EQ(z.iRc, st_GetHoleTypeProperty(pzHole, &iType));
        EXPECT_EQ(z.iType, iType);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetHoleTypeProperty(pzHole, nullptr));
}

} // namespace
