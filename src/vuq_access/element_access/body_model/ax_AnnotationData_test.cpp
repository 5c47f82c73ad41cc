// The annotation accessors over attributes whose records are written as the
// neutral-file readers write them: fields read back, fields the records lack
// refused instead of read past, and the axis setters read back.
#include "vuq_access/element_access/body_model/ax_GetAxisData.h"

#include "vuq_access/element_access/body_model/ax_GetDatumData.h"
#include "vuq_access/element_access/body_model/ax_GetDimensionData.h"
#include "vuq_access/element_access/body_model/ax_GetGDTData.h"
#include "vuq_access/element_access/body_model/ax_GetLineWeldData.h"
#include "vuq_access/element_access/body_model/ax_GetLocatorData.h"
#include "vuq_access/element_access/body_model/ax_GetPolylineData.h"
#include "vuq_access/element_access/body_model/ax_GetSpotWeldData.h"
#include "vuq_access/element_access/body_model/ax_SetAxisData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmObjectHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class AnnotationDataTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Annotation(int iType, const std::vector<std::string>& vstrRecord, AX_ELEMENT* pzOn = nullptr)
    {
        AX_ELEMENT* pzElement = pzOn != nullptr ? pzOn : m_zCube.vFace[0];
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iType, 1, &pzElement, &pzAttr));
        mox::KxmAttribute* pzKxm =
            static_cast<mox::KxmAttribute*>(reinterpret_cast<mox::KxmObjectHeader*>(pzAttr)->GetObject());
        pzKxm->ReserveQox2Data(int(vstrRecord.size()));
        pzKxm->ResizeQox2Data(int(vstrRecord.size()));
        for (size_t i = 0; i < vstrRecord.size(); ++i)
            pzKxm->SetQox2DataAt(int(i), KxuString(vstrRecord[i].c_str(), KxuString::GetCurrentCharSetMode()));
        return pzAttr;
    }
    static std::string Record0(std::vector<int> vi)
    {
        std::string str;
        for (int i : vi) {
            char ac[16];
            std::snprintf(ac, sizeof ac, "%8d", i);
            str += ac;
        }
        return str;
    }
};

TEST_F(AnnotationDataTest, FieldNumbersAreCheckedAgainstTheFieldsParsed)
{
    AX_ELEMENT* pzDimension =
        Annotation(7, {Record0({3}), Record0({5, 1, 1, 12}), "  2.5000000000000000E+01", Record0({1, 0, 0})});
    AX_ELEMENT* pzShortAxis = Annotation(1, {Record0({1, 7, 0, 1})});
    QrvErrorLogScope log;
    int iValue = -1;
    struct Case {
        const char* acName;
        std::function<int()> fn;
        int iRc;
        int iValue;
    };
    const Case aCase[] = {
        {"colour of the dimension", [&] { return ax_GetDimensionFlag(pzDimension, 0x13, &iValue); }, 0, 12},
        {"dimension type", [&] { return ax_GetDimensionFlag(pzDimension, 0x00, &iValue); }, 0, 3},
        {"field 4 of four", [&] { return ax_GetDimensionFlag(pzDimension, 0x14, &iValue); }, 1, -1},
        {"field 15", [&] { return ax_GetDimensionFlag(pzDimension, 0x1F, &iValue); }, 1, -1},
        {"record 12", [&] { return ax_GetDimensionFlag(pzDimension, 0xC0, &iValue); }, 1, -1},
        {"axis field 3 of four", [&] { return st_GetAxisAttribute(pzShortAxis, 3, &iValue); }, 0, 1},
        {"axis field 5 of four", [&] { return st_GetAxisAttribute(pzShortAxis, 5, &iValue); }, 6, -1},
        {"axis field 7", [&] { return st_GetAxisAttribute(pzShortAxis, 7, &iValue); }, 5, -1},
        {"axis data of four fields",
         [&] { return ax_GetAxisData(pzShortAxis, &iValue, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }, 5, -1},
        {"spot weld display of a short record", [&] { return ax_GetSpotWeldDispAttr(pzShortAxis, 0, 0, 0, 0); }, 0, -1},
        {"axis field of a dimension", [&] { return st_GetAxisAttribute(pzDimension, 0, &iValue); }, 3, -1},
    };
    for (const Case& c : aCase) {
        iValue = -1;
        EXPECT_EQ(c.iRc, c.fn()) << c.acName;
        EXPECT_EQ(c.iValue, iValue) << c.acName;
    }
    EXPECT_TRUE(log.Has("ax_GetDimensionFlag", "sscanf read missing"));
    double d = 0.0;
    ASSERT_EQ(0, ax_GetDimensionData(pzDimension, &d));
    EXPECT_EQ(25.0, d);
    EXPECT_EQ(3, ax_GetDimensionData(pzShortAxis, &d));
}

TEST_F(AnnotationDataTest, AxisRecordsWrittenAndReadBack)
{
    const std::string strXyz = "  1.0000000000000000E+00  0.0000000000000000E+00  0.0000000000000000E+00";
    AX_ELEMENT* pzAxis = Annotation(1, {Record0({1, 7, 0, 1, 3, 105, 2}), "old", strXyz, strXyz, strXyz, strXyz});
    ASSERT_EQ(0, ax_SetAxisName(pzAxis, std::string(100, 'n').c_str()));
    const double adOrigin[3] = {1.5, -2.0, 1e-9};
    ASSERT_EQ(0, ax_SetAxisOrigin(pzAxis, adOrigin));
    const double adVector[3] = {0.0, 0.6, 0.8};
    ASSERT_EQ(0, ax_SetAxisVector(pzAxis, 2, adVector));
    ASSERT_EQ(0, st_SetAxisAttribute(pzAxis, 4, 5));
    int ai[7] = {};
    char acName[89] = "";
    double adO[3] = {}, adV0[3] = {}, adV1[3] = {}, adV2[3] = {};
    ASSERT_EQ(0, ax_GetAxisData(pzAxis, &ai[0], &ai[1], &ai[2], &ai[3], &ai[4], &ai[5], &ai[6], acName, adO, adV0, adV1,
                                adV2));
    EXPECT_EQ((std::vector<int>{1, 7, 0, 1, 5, 105, 2}), std::vector<int>(ai, ai + 7));
    EXPECT_EQ(std::string(88, 'n'), acName) << "the first 88 characters";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(adOrigin[i], adO[i]) << i;
        EXPECT_EQ(adVector[i], adV2[i]) << i;
    }
    EXPECT_EQ(1.0, adV0[0]);

    QrvErrorLogScope log;
    EXPECT_EQ(5, st_SetAxisAttribute(pzAxis, 4, 6));
    EXPECT_TRUE(log.Has("st_SetAxisAttribute", "Invalid Input Flag Value"));
    EXPECT_EQ(5, st_SetAxisAttribute(pzAxis, 0, 2));
    EXPECT_EQ(4, st_SetAxisAttribute(pzAxis, 7, 0));
    EXPECT_EQ(4, ax_SetAxisVector(pzAxis, 3, adVector));
    EXPECT_EQ(5, ax_GetAxisVector(pzAxis, 3, adV0));
    int iValue = 0;
    ASSERT_EQ(0, st_GetAxisAttribute(pzAxis, 4, &iValue));
    EXPECT_EQ(5, iValue) << "refused values change nothing";
    ASSERT_EQ(0, ax_GetAxisAttribute(pzAxis, 5, &iValue));
    EXPECT_EQ(105, iValue) << "without a material colour, the field";
    EXPECT_EQ(3, ax_SetAxisName(Annotation(7, {"x"}), "n")) << "not an axis";
}

TEST_F(AnnotationDataTest, AxisColourAndLayerKeptTwice)
{
    const std::string strXyz = "  0.0000000000000000E+00  0.0000000000000000E+00  1.0000000000000000E+00";
    AX_ELEMENT* pzAxis = Annotation(1, {Record0({1, 7, 0, 1, 3, 105, 2}), "a", strXyz, strXyz, strXyz, strXyz});
    QrvErrorLogScope log;
    EXPECT_EQ(5, ax_SetAxisData(pzAxis, 2, 3, 0, 0, 0, 105, 0, "b", nullptr, nullptr, nullptr, nullptr));
    int iValue = 0;
    ASSERT_EQ(0, st_GetAxisAttribute(pzAxis, 0, &iValue));
    EXPECT_EQ(1, iValue) << "nothing written";
    EXPECT_EQ(99, ax_SetAxisAttribute(pzAxis, 4, 6));
    EXPECT_TRUE(log.Has("ax_SetAxisAttribute", "st_SetAxisAttribute"));

    // A colour id given by field goes to "$Color" as well, which readers prefer.
    const int iMagenta = 100 + 100 * 10201 + 100;
    ASSERT_EQ(0, ax_SetAxisAttribute(pzAxis, 5, iMagenta));
    double adRgb[3] = {};
    int bFound = 0;
    ASSERT_EQ(0, ax_GetAxisMaterialColorRgb(pzAxis, adRgb, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 1.0}), std::vector<double>(adRgb, adRgb + 3));
    ASSERT_EQ(0, ax_GetAxisAttribute(pzAxis, 5, &iValue));
    EXPECT_EQ(iMagenta, iValue);
    ASSERT_EQ(0, ax_SetAxisAttribute(pzAxis, 5, -1));
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetAxisMaterialColor(pzAxis, &zColor, &bFound));
    EXPECT_EQ(0, bFound) << "removed, and field 5 is -1";
    ASSERT_EQ(0, st_GetAxisAttribute(pzAxis, 5, &iValue));
    EXPECT_EQ(-1, iValue);

    // A layer beyond 255 lives in the format-3 layer only.
    ASSERT_EQ(0, ax_SetAxisLayer(pzAxis, 300));
    ASSERT_EQ(0, st_GetAxisAttribute(pzAxis, 1, &iValue));
    EXPECT_EQ(0, iValue);
    ASSERT_EQ(0, ax_GetAxisLayer(pzAxis, &iValue));
    EXPECT_EQ(300, iValue);
    char* acText = nullptr;
    EXPECT_EQ(-1, ax_GetAxisLayerText(pzAxis, &acText));
    ASSERT_EQ(0, ax_SetAxisLayerText(pzAxis, "ribs"));
    ASSERT_EQ(0, ax_GetAxisLayerText(pzAxis, &acText));
    EXPECT_STREQ("ribs", acText);
    void* pv = acText;
    ax_free(&pv);

    const double adV[3] = {1, 0, 0};
    ASSERT_EQ(0, ax_SetAxisData(pzAxis, 0, 12, 1, 0, 4, iMagenta, 6, "c", adV, adV, nullptr, adV));
    int ai[7] = {};
    ASSERT_EQ(0, ax_GetAxisData(pzAxis, &ai[0], &ai[1], &ai[2], &ai[3], &ai[4], &ai[5], &ai[6], nullptr, nullptr,
                                nullptr, nullptr, nullptr));
    EXPECT_EQ((std::vector<int>{0, 12, 1, 0, 4, iMagenta, 6}), std::vector<int>(ai, ai + 7));
}

TEST_F(AnnotationDataTest, WeldsLocatorsGdtAndDatums)
{
    AX_ELEMENT* pzLocator =
        Annotation(35, {Record0({4, 1, 1, 9}), Record0({2, 17, 3, 5}) + "   10010"});
    int aiValue[8] = {};
    AX_LOCATOR_FLAGS zFlags{};
    ASSERT_EQ(0, ax_GetLocatorData(pzLocator, &aiValue[0], &aiValue[1], &aiValue[2], &aiValue[3], &aiValue[4],
                                   &aiValue[5], &aiValue[6], &aiValue[7], &zFlags));
    EXPECT_EQ((std::vector<int>{2, 17, 3, 4, 1, 1, 9, 5}), std::vector<int>(aiValue, aiValue + 8));
    EXPECT_EQ((std::vector<int>{1, 0, 0, 1, 0}), (std::vector<int>{zFlags.iO, zFlags.iS, zFlags.iK, zFlags.iC, zFlags.iF}));
    AX_ELEMENT* pzBadLocator = Annotation(35, {Record0({4, 1, 1, 9}), Record0({2, 17})});

    AX_ELEMENT* pzWeld = Annotation(22, {Record0({4, 1, 1, 9}), Record0({1, 2, 3, 4, 5}),
                                         Record0({6, 7}) + "  1.5000000000000000E+00 -2.0000000000000000E+00", ""});
    int iA = 0, iB = 0;
    double dX = 0, dY = 0;
    ASSERT_EQ(0, ax_GetLineWeldSymbol(pzWeld, 0, &iA, &iB, &dX, &dY));
    EXPECT_EQ(7, iB);
    EXPECT_EQ(-2.0, dY);

    AX_ELEMENT* pzFrame = Annotation(8, {Record0({5}), Record0({4, 1, 1, 9}), std::string(81, 'f')});
    AX_ELEMENT* pzZone = Annotation(9, {"  2.0000000000000000E-01", Record0({2})});
    AX_ELEMENT* pzDatum = Annotation(10, {"A", Record0({3, 2, 105})});
    char acName[81] = "kept";
    int iKind = 0, iValue = 0, iColor = 0;
    ASSERT_EQ(0, ax_GetDatumFlag(pzDatum, &iKind, &iValue, &iColor));
    EXPECT_EQ(105, iColor);
    ASSERT_EQ(0, ax_GetDatumName(pzDatum, acName));
    EXPECT_STREQ("A", acName);
    double dZone = 0;
    int iModifier = 0;
    ASSERT_EQ(0, ax_GetGDTZoneData(pzZone, &dZone, &iModifier));
    EXPECT_EQ(0.2, dZone);
    EXPECT_EQ(2, iModifier);
    int n = -1;
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(0x1);
    ASSERT_EQ(0, ax_GetGDTZoneAllDatum(pzZone, &n, &apz)) << "attached to a face only";
    EXPECT_EQ(0, n);
    void* pv = apz;
    ax_free(&pv);
    char* acType = nullptr;
    ASSERT_EQ(0, ax_GetDatumAllReference(pzDatum, nullptr, &n, &acType, &apz));
    ASSERT_EQ(1, n);
    EXPECT_EQ(AX_TYPE_FACE, acType[0]);
    EXPECT_EQ(m_zCube.vFace[0], apz[0]);
    pv = acType;
    ax_free(&pv);
    pv = apz;
    ax_free(&pv);
    int iType = 0;
    ASSERT_EQ(0, ax_GetGDTFrameType(pzFrame, &iType));
    EXPECT_EQ(5, iType);

    QrvErrorLogScope log;
    std::strcpy(acName, "kept");
    struct Case {
        const char* acName;
        std::function<int()> fn;
        int iRc;
    };
    const Case aCase[] = {
        {"81-character frame name", [&] { return ax_GetGDTFrameName(pzFrame, acName); }, 5},
        {"locator record 1 short", [&] { return ax_GetLocatorData(pzBadLocator, 0, 0, 0, 0, 0, 0, 0, 0, 0); }, 7},
        {"weld symbol 2", [&] { return ax_GetLineWeldSymbol(pzWeld, 2, &iA, &iB, &dX, &dY); }, 1},
        {"empty weld symbol", [&] { return ax_GetLineWeldSymbol(pzWeld, 1, &iA, &iB, &dX, &dY); }, 2},
        {"frame type of a zone", [&] { return ax_GetGDTFrameType(pzZone, &iType); }, 3},
        {"polyline type of a datum", [&] { return ax_GetPolylineType(pzDatum, &iType); }, 2},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.iRc, c.fn()) << c.acName;
    EXPECT_STREQ("kept", acName);
}

} // namespace
