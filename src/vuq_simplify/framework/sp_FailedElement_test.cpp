/*
 * Tests the marks on the faces of one cube, addressed by their index in the body's face list. The
 * first test sends two faces through the collector and back again, counting both marker types
 * after each conversion. The second logs failed removals by feature type and counts the marks that
 * result.
 */
#include "vuq_simplify/framework/sp_FailedElement.h"

#include "vuq_element/trial_body/KelElementMarkerAttr.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepListOf;

class FailedElementTest : public axtest::BrepBodyFixture {
protected:
    // The base set-up comes first, before the body is made. The face list is taken once and kept,
    // so an index means the same face throughout a test.
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b);
        m_vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    }
    // Counts the live entries only, since the list may hold nulls, and frees the array it was
    // given.
    int Count(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        int nLive = 0;
        for (int i = 0; apz != nullptr && i < n; ++i)
            nLive += apz[i] != nullptr ? 1 : 0;
        if (apz != nullptr)
            ax_free(reinterpret_cast<void**>(&apz));
        return nLive;
    }
    // The flag starts at -1, so a query that writes nothing shows up as neither 0 nor 1.
    std::vector<int> FailedFlags()
    {
        std::vector<int> v;
        for (AX_ELEMENT* pz : m_vpzFace) {
            int b = -1;
            EXPECT_EQ(0, sp_IsFailedElement(pz, &b));
            v.push_back(b);
        }
        return v;
    }
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vpzFace;
};

TEST_F(FailedElementTest, FeatureFacesLeftMarkedBecomeFailedAndBack)
{
    {
        // The inner scope ends the collector's life, and its destructor does the conversion that
        // is checked after the brace.
        st_FailedFaceCollector zCollector(m_pzBody);
        ASSERT_EQ(0, zCollector.MarkFeatureFaces(st_ElementIdSet{m_vpzFace[1], m_vpzFace[4]}));
        // Face 4 is marked a second time; the count of 2 below shows that a repeated mark adds no
        // second marker.
        ASSERT_EQ(0, zCollector.MarkFeatureFaces(st_ElementIdSet{m_vpzFace[4]}));
        EXPECT_EQ(2, Count(KEL_MARKER_ORIGINAL_FEATURE));
    }
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 1, 0}), FailedFlags());
    EXPECT_EQ(0, Count(KEL_MARKER_ORIGINAL_FEATURE));
    EXPECT_EQ(2, Count(KEL_MARKER_FAILED_ELEMENT));
    // The default argument deletes the failed marks, so their count falls to 0 while the two faces
    // get the original-feature marker back.
    ASSERT_EQ(0, sp_ConvertFailedFacesToOrgFeatureFacesInBody(m_pzBody));
    EXPECT_EQ(0, Count(KEL_MARKER_FAILED_ELEMENT));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_vpzFace[1], KEL_MARKER_ORIGINAL_FEATURE));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_vpzFace[4], KEL_MARKER_ORIGINAL_FEATURE));
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(m_vpzFace[0], KEL_MARKER_ORIGINAL_FEATURE));
    // A null output raises inside the guard and comes back as 99.
    EXPECT_EQ(99, sp_IsFailedElement(m_vpzFace[0], nullptr));
}

TEST_F(FailedElementTest, FailedRemovalLogMarksTheFacesOfKnownFeatures)
{
    struct Case {
        const char* acName;
        int iType;
        int iExpected;
        int nFailed;
    };
    const Case aCase[] = {
        {"unknown type", 0, -1, 0},
        {"step", 514, 0, 2},
        {"boss or rib", 1000089, 0, 2},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Marks are removed before each case, so the count belongs to that case alone.
        ASSERT_EQ(0, sp_RemoveAllFailedElementAttr());
        // Reasons 5 do not contain the 0x20 bit, so the message is built from the feature's word.
        EXPECT_EQ(c.iExpected, sp_LogFailedFeatureRemoval(m_pzBody, st_ElementIdSet{m_vpzFace[0], m_vpzFace[2]},
                                                          c.iType, 5));
        EXPECT_EQ(c.nFailed, Count(KEL_MARKER_FAILED_ELEMENT));
    }
    // An empty face set is accepted for a known type; here the cancellation text is used.
    EXPECT_EQ(0, sp_LogFailedFeatureRemoval(m_pzBody, st_ElementIdSet{}, 501, SP_FAILURE_CANCELLED_FOR_INTERFERENCE));
    ASSERT_EQ(0, sp_RemoveAllFailedElementAttr());
    EXPECT_EQ(0, Count(KEL_MARKER_FAILED_ELEMENT));
}

} // namespace
