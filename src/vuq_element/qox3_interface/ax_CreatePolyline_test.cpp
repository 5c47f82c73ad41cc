#include "vuq_element/qox3_interface/ax_CreatePolyline.h"

#include "vuq_element/annotation/PmiTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pmitest::Blanks;
using pmitest::EntriesOf;
using pmitest::KeysOf;
using pmitest::OwnerOf;
using pmitest::PropertiesOf;
using pmitest::RelatedOf;
using pmitest::TypeOf;

class PolylineTest : public pmitest::PmiFixture {
protected:
    AX_ELEMENT* Polyline(std::vector<AX_ELEMENT*> vElement = {})
    {
        AX_ELEMENT* pzPolyline = nullptr;
        EXPECT_EQ(0, ax_CreatePolyline(-1, static_cast<int>(vElement.size()), vElement.data(), 2, 255, 1, 0, -1,
                                       &pzPolyline));
        return pzPolyline;
    }
    struct Blocks {
        int iRc = -1;
        std::vector<int> vHeader;
        std::vector<std::vector<double>> vPoints;
    };
    static Blocks Read(AX_ELEMENT* pzPolyline, bool b3D)
    {
        Blocks z;
        int nBlock = -1;
        int* piHeader = nullptr;
        int* pnPoint = nullptr;
        double** ppdPoints = nullptr;
        z.iRc = b3D ? ax_GetPolyline3DPoly(pzPolyline, &nBlock, &piHeader, &pnPoint, &ppdPoints)
                    : ax_GetPolyline2DPoly(pzPolyline, &nBlock, &piHeader, &pnPoint, &ppdPoints);
        for (int b = 0; z.iRc == 0 && b < nBlock; ++b) {
            z.vHeader.push_back(piHeader[b]);
            z.vPoints.emplace_back(ppdPoints[b], ppdPoints[b] + pnPoint[b] * (b3D ? 3 : 2));
        }
        void* pv = piHeader;
        ax_free(&pv);
        pv = pnPoint;
        ax_free(&pv);
        ax_FreePointerArray(nBlock > 0 ? nBlock : 0, reinterpret_cast<void***>(&ppdPoints));
        return z;
    }
};

TEST_F(PolylineTest, ThePolylineEntryAndOwner)
{
    AX_ELEMENT* pzPolyline = Polyline({m_zCubeA.vEdge[4]});
    ASSERT_NE(nullptr, pzPolyline);
    EXPECT_EQ(25, TypeOf(pzPolyline));
    EXPECT_EQ(BodyA(), OwnerOf(pzPolyline));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCubeA.vEdge[4]}), RelatedOf(pzPolyline));
    EXPECT_EQ((std::vector<std::string>{"       2     255       1       0      -1"}), EntriesOf(pzPolyline));
    EXPECT_EQ(Model(), OwnerOf(Polyline({Model()}))) << "the model alone counts as no element";
}

TEST_F(PolylineTest, ChecksComeInOrderAndMakeNothing)
{
    AX_ELEMENT* apzElement[1] = {m_zCubeA.vEdge[0]};
    struct Case {
        const char* acName;
        int nElement;
        AX_ELEMENT** apzElement;
        int iType, iLayer, iVisible, iPickable, iColor;
        int iExpected;
        const char* acText;
    };
    const Case azCase[] = {
        {"layer 256", 0, nullptr, 0, 256, 1, 1, 0, 1, "Invalid layer No."},
        {"layer -1", 0, nullptr, 0, -1, 1, 1, 0, 1, "Invalid layer No."},
        {"visible 2", 0, nullptr, 0, 0, 2, 1, 0, 2, "Invalid disp flg"},
        {"pickable -1", 0, nullptr, 0, 0, 1, -1, 0, 3, "Invalid pick flg"},
        {"colour -2", 0, nullptr, 0, 0, 1, 1, -2, 4, "Invalid color No."},
        {"no elements", 1, nullptr, 0, 0, 1, 1, 0, 5, "NULL related element"},
        {"type -2", 1, apzElement, -2, 0, 1, 1, 0, 1, "Invalid Type"},
        {"layer before type", 0, nullptr, -2, 300, 1, 1, 0, 1, "Invalid layer No."},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzPolyline = nullptr;
        EXPECT_EQ(c.iExpected, ax_CreatePolyline2(-1, BodyA(), c.nElement, c.apzElement, c.iType, c.iLayer,
                                                  c.iVisible, c.iPickable, c.iColor, &pzPolyline));
        EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_CreatePolyline2", c.acText));
        EXPECT_EQ(nullptr, pzPolyline);
        EXPECT_EQ(0u, AttributeCount());
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzPolyline = nullptr;
    EXPECT_EQ(21, ax_CreatePolyline2(1, m_zCubeA.vFace[0], 0, nullptr, 0, 0, 1, 1, 0, &pzPolyline));
    EXPECT_EQ(11, ax_CreatePolyline2(-1, m_zCubeA.vFace[0], 0, nullptr, 0, 0, 1, 1, 0, &pzPolyline));
    EXPECT_EQ(11, ax_CreatePolyline(-1, 0, nullptr, 0, 256, 1, 1, 0, &pzPolyline));
    // Without an out-parameter nobody could reach it: nothing stays.
    EXPECT_EQ(0, ax_CreatePolyline2(-1, BodyA(), 0, nullptr, 0, 0, 1, 1, 0, nullptr));
    EXPECT_EQ(0u, AttributeCount());
}

TEST_F(PolylineTest, APointBlockIsEightyCharactersAPoint)
{
    AX_ELEMENT* pzPolyline = Polyline();
    const double ad2D[6] = {0.0, 0.5, 1.0, -1.5, 2.0, 3.25};
    ASSERT_EQ(0, ax_AddPolyline2DPoly(pzPolyline, 17, 3, ad2D));
    const std::vector<pmitest::Property> vProperty = PropertiesOf(pzPolyline);
    ASSERT_EQ(1u, vProperty.size());
    EXPECT_EQ("2D_POLYLN", vProperty[0].first);
    const std::string strBlock = "      17" + Blanks(72) +
                                 "   0.0000000000000000E+00   5.0000000000000000E-01" + Blanks(30) +
                                 "   1.0000000000000000E+00  -1.5000000000000000E+00" + Blanks(30) +
                                 "   2.0000000000000000E+00   3.2500000000000000E+00" + Blanks(30);
    ASSERT_EQ(320u, strBlock.size());
    EXPECT_EQ(strBlock, vProperty[0].second);
    const Blocks z = Read(pzPolyline, false);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ((std::vector<int>{17}), z.vHeader);
    ASSERT_EQ(1u, z.vPoints.size());
    EXPECT_EQ(std::vector<double>(ad2D, ad2D + 6), z.vPoints[0]);
}

TEST_F(PolylineTest, BlocksOfAKeyComeBackInTheirOrder)
{
    AX_ELEMENT* pzPolyline = Polyline();
    const double adFirst[3] = {1.0, 2.0, 3.0};
    const double adSecond[6] = {-1.0, 0.0, 1.0e10, 4.0, 5.0, 6.0};
    ASSERT_EQ(0, ax_AddPolyline3DPoly(pzPolyline, 1, 1, adFirst));
    ASSERT_EQ(0, ax_AddPolyline2DPoly(pzPolyline, 9, 1, adFirst));
    ASSERT_EQ(0, ax_AddPolyline3DPoly(pzPolyline, -2, 2, adSecond));
    const Blocks z = Read(pzPolyline, true);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ((std::vector<int>{1, -2}), z.vHeader);
    ASSERT_EQ(2u, z.vPoints.size());
    EXPECT_EQ(std::vector<double>(adFirst, adFirst + 3), z.vPoints[0]);
    EXPECT_EQ(std::vector<double>(adSecond, adSecond + 6), z.vPoints[1]);
    // Only the count.
    int nBlock = 0;
    EXPECT_EQ(0, ax_GetPolyline3DPoly(pzPolyline, &nBlock, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, nBlock);
    EXPECT_EQ(0, ax_GetPolyline2DPoly(pzPolyline, &nBlock, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, nBlock);
}

TEST_F(PolylineTest, BrokenBlocksAreRefusedAndNothingIsHandedOut)
{
    struct Case {
        const char* acName;
        std::string strText;
        int iExpected;
    };
    const Case azCase[] = {
        {"header only", "       5", 30},
        {"no header", Blanks(80) + "   1.0   2.0", 40},
        {"a point short of its second real", "       5" + Blanks(72) + "   1.0", 41},
        // Read across the lines, the second line would complete the first
        // point and the second point.
        {"a number of the next line is not taken",
         "       5" + Blanks(72) + "   1.0" + Blanks(74) + "   2.0   3.0   4.0", 41},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzPolyline = Polyline();
        ASSERT_EQ(0, ax_AddPolylineProperty(pzPolyline, "2D_POLYLN", c.strText.c_str()));
        QrvErrorLogScope zLog;
        int nBlock = 7;
        int* piHeader = nullptr;
        int* pnPoint = nullptr;
        double** ppdPoints = nullptr;
        EXPECT_EQ(c.iExpected, ax_GetPolyline2DPoly(pzPolyline, &nBlock, &piHeader, &pnPoint, &ppdPoints));
        EXPECT_EQ(0, nBlock);
        EXPECT_EQ(nullptr, piHeader);
        EXPECT_EQ(nullptr, pnPoint);
        EXPECT_EQ(nullptr, ppdPoints);
    }
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzPolyline = Polyline();
    const double ad[2] = {0.0, 0.0};
    EXPECT_EQ(1, ax_AddPolyline2DPoly(pzPolyline, 1, 0, ad));
    EXPECT_EQ(1, ax_AddPolyline3DPoly(pzPolyline, 1, 1, nullptr));
    EXPECT_EQ(1, ax_GetPolyline2DPoly(pzPolyline, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(PropertiesOf(pzPolyline).empty());
}

TEST_F(PolylineTest, TheFrameIsUnitAndHasDefaults)
{
    AX_ELEMENT* pzPolyline = Polyline();
    int bFound = 5;
    double adOrigin[3] = {9.0, 9.0, 9.0};
    double adU[3] = {};
    double adV[3] = {};
    EXPECT_EQ(0, ax_GetPolyline2DFrame(pzPolyline, &bFound, adOrigin, adU, adV));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0}),
              (std::vector<double>{adOrigin[0], adOrigin[1], adOrigin[2], adU[0], adU[1], adU[2], adV[0], adV[1],
                                   adV[2]}));

    const double adO[3] = {1.0, 2.0, 3.0};
    const double adLongU[3] = {0.0, 4.0, 0.0};
    const double adLongV[3] = {0.0, 0.0, -0.5};
    const double adZero[3] = {0.0, 0.0, 1e-13};
    QrvErrorLogScope zLog;
    EXPECT_EQ(12, ax_AddPolyline2DFrame(pzPolyline, adO, adLongU, adZero));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_AddPolyline2DFrame", "zero v-vector"));
    EXPECT_EQ(11, ax_AddPolyline2DFrame(pzPolyline, adO, adZero, adLongV));
    EXPECT_EQ(1, ax_AddPolyline2DFrame(pzPolyline, adO, nullptr, adLongV));
    EXPECT_TRUE(PropertiesOf(pzPolyline).empty());
    ASSERT_EQ(0, ax_AddPolyline2DFrame(pzPolyline, adO, adLongU, adLongV));
    EXPECT_EQ((std::vector<std::string>{"2D_FRAME"}), KeysOf(pzPolyline));
    EXPECT_EQ(0, ax_GetPolyline2DFrame(pzPolyline, &bFound, adOrigin, adU, adV));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0, 0.0, 1.0, 0.0, 0.0, 0.0, -1.0}),
              (std::vector<double>{adOrigin[0], adOrigin[1], adOrigin[2], adU[0], adU[1], adU[2], adV[0], adV[1],
                                   adV[2]}));
}

} // namespace
