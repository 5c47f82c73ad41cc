// Volume mass properties: the stored texts, what reads back, and the
// values that are refused or left alone.
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets its own cube volume without any of these properties, which is why the tests can
// begin by expecting absent values.
class VolumeMassPropertyTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        _AX_BODY* pzBody = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(pzBody);
        // The cube supplies a real volume element to hang properties on; its shape plays no part
        // in the checks.
        m_pzVolume = axtest::AddCube(zBuilder).vVolume.at(0);
    }
    // The raw text, read past the getters under test, so that the format itself can be checked. A
    // missing property fails the test here and gives an empty string.
    std::string Stored(const char* acKey)
    {
        char acText[300] = {0};
        EXPECT_EQ(0, ax_GetElementProperty(m_pzVolume, acKey, acText)) << acKey;
        return acText;
    }

    // A member, so the scope is open for the whole test and messages from several calls can pile
    // up in it.
    QrvErrorLogScope m_zErrors;
    AX_ELEMENT* m_pzVolume = nullptr;
};

// The volume and area functions share these two signatures, which lets one loop run all the pairs.
typedef int (*ScalarSetter)(AX_ELEMENT*, double);
typedef int (*ScalarGetter)(AX_ELEMENT*, double*);

// One setter with the getter and key it must agree with. bAcceptsNegative selects which outcome is
// expected for -2.0.
struct ScalarCase {
    const char* acName;
    ScalarSetter pfSet;
    ScalarGetter pfGet;
    const char* acKey;
    bool bAcceptsNegative;
};

TEST_F(VolumeMassPropertyTest, ScalarsAreStoredInFixedFormatAndReadBack)
{
    // Plain and "2" setters appear with the same getter and key, which shows that they differ in
    // the sign check alone.
    const ScalarCase azCase[] = {
        {"volume", ax_SetVolumeVolume, ax_GetVolumeVolume, "VOLUME_VOLUME", false},
        {"volume2", ax_SetVolumeVolume2, ax_GetVolumeVolume, "VOLUME_VOLUME", true},
        {"converted volume", ax_SetVolumeConvertedVolume, ax_GetVolumeConvertedVolume, "VOLUME_VOLUME_CNV", false},
        {"converted volume2", ax_SetVolumeConvertedVolume2, ax_GetVolumeConvertedVolume, "VOLUME_VOLUME_CNV", true},
        {"area", ax_SetVolumeSurfaceArea, ax_GetVolumeSurfaceArea, "SURFACE_AREA", false},
        {"converted area", ax_SetVolumeConvertedSurfaceArea, ax_GetVolumeConvertedSurfaceArea, "SURFACE_AREA_CNV",
         false},
    };
    for (const ScalarCase& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Rows that share a key would otherwise meet the value left by the row before and fail the
        // check for absence. Removing a property that is not there also returns 0.
        ASSERT_EQ(0, ax_RemoveElementProperty(m_pzVolume, c.acKey));
        double d = 0.0;
        // Absent: -1 and success.
        EXPECT_EQ(0, c.pfGet(m_pzVolume, &d));
        EXPECT_EQ(-1.0, d);

        ASSERT_EQ(0, c.pfSet(m_pzVolume, 0.1));
        // The double nearest to 0.1 shows as 1.0000000000000001 with 16 decimals; these 22
        // characters are padded to 25.
        EXPECT_EQ("   1.0000000000000001E-01", Stored(c.acKey));
        EXPECT_EQ(0, c.pfGet(m_pzVolume, &d));
        // Exact equality is right here, because 17 significant digits bring back the same double.
        EXPECT_EQ(0.1, d);
        // A second value is no overwrite, and no failure.
        EXPECT_EQ(0, c.pfSet(m_pzVolume, 7.0));
        EXPECT_EQ(0, c.pfGet(m_pzVolume, &d));
        EXPECT_EQ(0.1, d);

        // Without the removal the stored 0.1 would stay, and an accepted -2.0 could not be seen.
        ASSERT_EQ(0, ax_RemoveElementProperty(m_pzVolume, c.acKey));
        // Clears earlier messages, so that "invalid" must come from this row's setter and not from
        // a previous one.
        erClear();
        const int iRc = c.pfSet(m_pzVolume, -2.0);
        EXPECT_EQ(0, c.pfGet(m_pzVolume, &d));
        if (c.bAcceptsNegative) {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(-2.0, d);
        } else {
            EXPECT_EQ(-1, iRc);
            // The getter's -1 for a missing value, which shows that the refused -2.0 was not
            // stored.
            EXPECT_EQ(-1.0, d);
            EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "invalid"));
        }
        EXPECT_EQ(1, c.pfSet(nullptr, 1.0));
        EXPECT_EQ(1, c.pfGet(nullptr, &d));
        EXPECT_EQ(2, c.pfGet(m_pzVolume, nullptr));
    }
}

TEST_F(VolumeMassPropertyTest, TextsThatDoNotScanReadAsMissing)
{
    // Stored directly, because the setters write nothing but formatted numbers.
    ASSERT_EQ(0, ax_SetElementProperty(m_pzVolume, "VOLUME_VOLUME", "abc"));
    ASSERT_EQ(0, ax_SetElementProperty(m_pzVolume, "SURFACE_AREA", ""));
    double d = 0.0;
    EXPECT_EQ(0, ax_GetVolumeVolume(m_pzVolume, &d));
    EXPECT_EQ(-1.0, d);
    // Absence reporting is on and the result is still 0: an empty text counts as a present
    // property, only without a number.
    EXPECT_EQ(0, ax_GetVolumeSurfaceArea2(m_pzVolume, 1, &d));
    EXPECT_EQ(-1.0, d);
}

TEST_F(VolumeMassPropertyTest, SurfaceArea2ReportsAbsenceOnlyWhenAsked)
{
    double d = 0.0;
    EXPECT_EQ(0, ax_GetVolumeSurfaceArea2(m_pzVolume, 0, &d));
    EXPECT_EQ(-1.0, d);
    // Same volume and same value as the call before; only the return code changes with the flag.
    EXPECT_EQ(-1, ax_GetVolumeSurfaceArea2(m_pzVolume, 1, &d));
    EXPECT_EQ(-1.0, d);
    ASSERT_EQ(0, ax_SetVolumeSurfaceArea(m_pzVolume, 12.5));
    EXPECT_EQ(0, ax_GetVolumeSurfaceArea2(m_pzVolume, 1, &d));
    EXPECT_EQ(12.5, d);
}

TEST_F(VolumeMassPropertyTest, GravityPointsRoundTrip)
{
    // Both point variants go through the same checks, with the key to read the raw text by.
    struct {
        const char* acName;
        int (*pfSet)(AX_ELEMENT*, const double*);
        int (*pfGet)(AX_ELEMENT*, int*, double*);
        const char* acKey;
    } const azCase[] = {{"plain", ax_SetVolumeGravityPoint, ax_GetVolumeGravityPoint, "GRAVITY_POINT"},
                        {"converted", ax_SetVolumeConvertedGravityPoint, ax_GetVolumeConvertedGravityPoint,
                         "GRAVITY_POINT_CNV"}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        int bExist = -1;
        // Nonzero at the start, so the zeros below were written by the getter.
        double a[3] = {9, 9, 9};
        EXPECT_EQ(0, c.pfGet(m_pzVolume, &bExist, a));
        EXPECT_EQ(0, bExist);
        EXPECT_EQ(0.0, a[0] + a[1] + a[2]);

        const double adPoint[3] = {0.5, -1.25, 3.0};
        ASSERT_EQ(0, c.pfSet(m_pzVolume, adPoint));
        // Each number fills 25 characters, so the minus sign uses up one blank and the columns
        // stay aligned.
        EXPECT_EQ("   5.0000000000000000E-01  -1.2500000000000000E+00   3.0000000000000000E+00", Stored(c.acKey));
        EXPECT_EQ(0, c.pfGet(m_pzVolume, &bExist, a));
        EXPECT_EQ(1, bExist);
        EXPECT_EQ(0.5, a[0]);
        EXPECT_EQ(-1.25, a[1]);
        EXPECT_EQ(3.0, a[2]);

        EXPECT_EQ(1, c.pfSet(m_pzVolume, nullptr));
        EXPECT_EQ(1, c.pfSet(nullptr, adPoint));
        EXPECT_EQ(1, c.pfGet(nullptr, &bExist, a));
        EXPECT_EQ(2, c.pfGet(m_pzVolume, nullptr, a));
        // Set to 1 so that the 0 below proves the flag is cleared before the null point is
        // refused.
        bExist = 1;
        EXPECT_EQ(3, c.pfGet(m_pzVolume, &bExist, nullptr));
        EXPECT_EQ(0, bExist);
    }
}

TEST_F(VolumeMassPropertyTest, DensityRefusesNegativesAndReadsMissingAsMinusOne)
{
    double d = 0.0;
    EXPECT_EQ(0, ax_GetVolumeDensity(m_pzVolume, &d));
    EXPECT_EQ(-1.0, d);
    // A negative density returns 1, where a negative volume or area returns -1.
    EXPECT_EQ(1, ax_SetVolumeDensity(m_pzVolume, -0.5));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetVolumeDensity", "<0 density"));
    EXPECT_EQ(0, ax_GetVolumeDensity(m_pzVolume, &d));
    EXPECT_EQ(-1.0, d);
    ASSERT_EQ(0, ax_SetVolumeDensity(m_pzVolume, 7.85));
    // 7.85 has no exact double; the nearest one prints as 7.8499999999999996 and reads back equal
    // to the literal.
    EXPECT_EQ("   7.8499999999999996E+00", Stored("VOLUME_DENSITY"));
    EXPECT_EQ(0, ax_GetVolumeDensity(m_pzVolume, &d));
    EXPECT_EQ(7.85, d);
    EXPECT_EQ(1, ax_GetVolumeDensity(m_pzVolume, nullptr));
    // The volume is not checked by the setter itself, so a null one surfaces as the failed store,
    // 2.
    EXPECT_EQ(2, ax_SetVolumeDensity(nullptr, 1.0));
}

TEST_F(VolumeMassPropertyTest, VolumeTypeKeepsOnlyOneToThree)
{
    int iType = -1;
    EXPECT_EQ(0, ax_GetVolumeType(m_pzVolume, &iType));
    EXPECT_EQ(0, iType);
    // Outside 1 to 3: nothing stored, no failure.
    EXPECT_EQ(0, ax_SetVolumeType(m_pzVolume, 4));
    char acText[300] = {0};
    // Asks the property directly, since ax_GetVolumeType gives 0 for an absent type and for a
    // stored 4 alike.
    EXPECT_EQ(-1, ax_GetElementProperty(m_pzVolume, "VOLUME_TYPE", acText));
    ASSERT_EQ(0, ax_SetVolumeType(m_pzVolume, 2));
    EXPECT_EQ("       2", Stored("VOLUME_TYPE"));
    EXPECT_EQ(0, ax_GetVolumeType(m_pzVolume, &iType));
    EXPECT_EQ(2, iType);
    // A stored 7 reads as 0.
    ASSERT_EQ(0, ax_RemoveElementProperty(m_pzVolume, "VOLUME_TYPE"));
    // Stored past ax_SetVolumeType, which would ignore a 7, in the same eight-character layout.
    ASSERT_EQ(0, ax_SetElementProperty(m_pzVolume, "VOLUME_TYPE", "       7"));
    EXPECT_EQ(0, ax_GetVolumeType(m_pzVolume, &iType));
    EXPECT_EQ(0, iType);
    EXPECT_EQ(1, ax_GetVolumeType(m_pzVolume, nullptr));
}

} // namespace
