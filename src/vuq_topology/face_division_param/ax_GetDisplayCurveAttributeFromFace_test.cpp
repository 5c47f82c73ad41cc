// Display attributes of a dividing edge, read off a square plane face
// whose edge curves carry given layers, widths and colours.
#include "vuq_topology/face_division_param/ax_GetDisplayCurveAttributeFromFace.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::P3;

// Builds a colour record of the RGB type; fields not set here stay zero from the initialiser.
AX_MATERIAL_COLOR Rgb(double r, double g, double b)
{
    AX_MATERIAL_COLOR z{};
    z.nType = mox::MATERIAL_COLOR_RGB;
    z.adValue[0] = r;
    z.adValue[1] = g;
    z.adValue[2] = b;
    return z;
}

// Each test starts from a fresh 4 by 4 square face with four straight edges, changes attributes on
// the edge curves and then checks what the function under test reports for the face.
class DisplayAttributeTest : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        const std::vector<P3> v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<uvtest::EdgeUse> vUse;
        // Edge i runs from corner i to corner (i + 1) % 4, so edge 3 goes from (0, 4, 0) back to
        // (0, 0, 0) and closes the loop. Every edge is used in its own direction.
        for (int i = 0; i < 4; ++i) {
            vUse.push_back({i, 1});
            vEdge.push_back({i, (i + 1) % 4, uvtest::Line(v[i], v[(i + 1) % 4])});
        }
        // release() gives up the smart pointer's ownership of the plane as it is passed to the
        // face builder.
        NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), v, vEdge, {vUse});
    }
    // Goes through the edge on every call, and at() throws for an index outside the face's edges.
    AX_ELEMENT* Curve(int i)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetEdgeCurve(m_vEdge.at(i), &p));
        return p;
    }
    // The start value -9 is none of the values the tests expect, so an output that was never
    // written shows up as a mismatch.
    struct Out {
        int iLayer = -9, iDisplay = -9, iPick = -9, iType = -9, iWidth = -9;
        AX_MATERIAL_COLOR zColor{};
    };
    Out Read()
    {
        Out z;
        EXPECT_EQ(0, ax_GetDisplayCurveAttributeFromFace(m_pFace, &z.iLayer, &z.iDisplay, &z.iPick, &z.zColor,
                                                         &z.iType, &z.iWidth));
        return z;
    }
    static bool SameRgb(const AX_MATERIAL_COLOR& a, const AX_MATERIAL_COLOR& b)
    {
        // The default colour has no RGB part: compare the records.
        if (a.nType != b.nType)
            return false;
        // Exact comparison is enough here, because the colours are stored and read back rather
        // than computed.
        for (double d : {a.adValue[0] - b.adValue[0], a.adValue[1] - b.adValue[1], a.adValue[2] - b.adValue[2]})
            if (d != 0.0)
                return false;
        return true;
    }
};

// All four curves carry layer 5, width 3 and red, so no merge step finds a difference and the
// fallbacks are not used for these three.
TEST_F(DisplayAttributeTest, SharedEdgeValuesWinOverTheFace)
{
    const AX_MATERIAL_COLOR zRed = Rgb(1, 0, 0);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(0, ax_SetCurveLayer(Curve(i), 5));
        ASSERT_EQ(0, ax_SetCurveDispAttr(Curve(i), 4, 3));
        ASSERT_EQ(0, ax_SetCurveMaterialColor(Curve(i), &zRed));
    }
    const Out z = Read();
    EXPECT_EQ(5, z.iLayer);
    EXPECT_EQ(3, z.iWidth);
    EXPECT_TRUE(SameRgb(zRed, z.zColor));

    // The value written to a new edge's curve reads back.
    ASSERT_EQ(0, st_SetDisplayCurveAttributeOfEdge(m_vEdge[0], 7, z.iDisplay, z.iPick, 2, Rgb(0, 1, 0), 4));
    // Type and width start at 0 and differ from the written 2 and 4, so a read that stored nothing
    // would fail the checks below.
    int iLayer = 0, iType = 0, iWidth = 0, bOk = 0;
    AX_MATERIAL_COLOR zBack{};
    EXPECT_EQ(0, ax_GetCurveLayer(Curve(0), &iLayer));
    EXPECT_EQ(0, ax_GetCurveDispAttr(Curve(0), 3, &iType));
    EXPECT_EQ(0, ax_GetCurveDispAttr(Curve(0), 4, &iWidth));
    EXPECT_EQ(0, ax_GetCurveMaterialColor(Curve(0), &zBack, &bOk));
    EXPECT_EQ(7, iLayer);
    EXPECT_EQ(2, iType);
    EXPECT_EQ(4, iWidth);
    EXPECT_TRUE(SameRgb(Rgb(0, 1, 0), zBack));
}

// Neighbouring edges are given different layers, widths and colours, so that each of these becomes
// undecided at the second curve.
TEST_F(DisplayAttributeTest, DifferingValuesFallBackToTheFace)
{
    int iFaceLayer = 0;
    ASSERT_EQ(0, ax_GetFaceLayer(m_pFace, &iFaceLayer));
    for (int i = 0; i < 4; ++i) {
        // Layers run 10, 11, 10, 11 and widths 1, 2, 1, 2. The later return to the first value
        // must not bring it back as the shared one.
        ASSERT_EQ(0, ax_SetCurveLayer(Curve(i), 10 + (i % 2)));
        ASSERT_EQ(0, ax_SetCurveDispAttr(Curve(i), 4, 1 + (i % 2)));
        // Gives (0, 0, 1) on even edges and (1, 0, 1) on odd ones: both have a colour of their
        // own, so it is the RGB comparison that tells them apart.
        const AX_MATERIAL_COLOR z = Rgb(i % 2, 0, 1);
        ASSERT_EQ(0, ax_SetCurveMaterialColor(Curve(i), &z));
    }
    const Out z = Read();
    EXPECT_EQ(iFaceLayer, z.iLayer);
    EXPECT_EQ(0, z.iWidth);
    EXPECT_EQ(0, z.iType);
    AX_MATERIAL_COLOR zFace{};
    int bFace = 0;
    ASSERT_EQ(0, ax_GetFaceMaterialColor(m_pFace, &zFace, &bFace));
    // Works out the expected colour by the same rule as the code under test: the face's own colour
    // if it has one, else the default.
    if (bFace == 0) {
        ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zFace));
    }
    EXPECT_TRUE(SameRgb(zFace, z.zColor));
}

TEST_F(DisplayAttributeTest, EdgesWithoutColourGiveTheDefaultColour)
{
    // Colour id -1 marks a curve as having no colour of its own. All four then agree on that, so
    // the result comes from the curves' shared default and not from the fallback to the face.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(0, ax_SetCurveDispAttr(Curve(i), 5, -1));
    AX_MATERIAL_COLOR zDefault{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zDefault));
    EXPECT_TRUE(SameRgb(zDefault, Read().zColor));
    // Optional outputs may all be left out.
    EXPECT_EQ(0, ax_GetDisplayCurveAttributeFromFace(m_pFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
