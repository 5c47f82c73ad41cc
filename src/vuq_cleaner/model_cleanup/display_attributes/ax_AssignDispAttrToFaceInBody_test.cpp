/*
 * Runs the display attribute passes on a cube and reads the results back: colour, display flag and
 * layer from volume to faces, colour from faces to surfaces, and the approximation to basic
 * colours. The rule for "no colour" is checked alone, from a table. Within a test the calls build
 * on each other, so their order matters. The calls with a null body come after the check for an
 * empty error log, because they log an error themselves.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToFaceInBody.h"

#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateColorAll2.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToSurfaceInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvNoColorValueInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_NoColor.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

// Packs three channels of 0 to 100 into one number above 100, with 101 steps per channel (10201 is
// 101 * 101). Rgb(0, 0, 100) is 200 and Rgb(0, 1, 0) is 201, so neighbouring values do not
// collide; Rgb(100, 0, 0) is 1020200.
int Rgb(int r, int g, int b)
{
    return 100 + 10201 * r + 101 * g + b;
}

// The helpers take raw attribute numbers: colour is 4 on faces and volumes but 5 on surfaces.
class DisplayAttributeTest : public HealStepFixture {
protected:
    AX_ELEMENT* Volume() const { return m_zCube.vVolume[0]; }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace[static_cast<size_t>(i)]; }
    static int FaceAttr(AX_ELEMENT* pzFace, int iKind)
    {
        // Starts at -99 so that a getter which leaves its output alone is not mistaken for -1, the
        // value of an element without colour.
        int i = -99;
        EXPECT_EQ(0, ax_GetFaceDispAttr(pzFace, iKind, &i));
        return i;
    }
    // The colour sits on the surface beneath the trimmed surface, so that has to be fetched first.
    static int SurfaceColor(AX_ELEMENT* pzTSur)
    {
        AX_ELEMENT* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pzTSur, &pzSurface));
        int i = -99;
        EXPECT_EQ(0, ax_GetSurfDispAttr(pzSurface, 5, &i));
        return i;
    }
    // Has to return void, because ASSERT_EQ leaves the function it stands in with a plain return.
    // A failure here ends the helper, not the test that calls it.
    static void SetSurfaceColor(AX_ELEMENT* pzTSur, int iColor)
    {
        AX_ELEMENT* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurSurface(pzTSur, &pzSurface));
        ASSERT_EQ(0, ax_SetSurfDispAttr(pzSurface, 5, iColor));
    }
};

// The Creo Elements/Direct systems write basic colours for "no colour".
TEST(NoColorRule, DependsOnTheSourceSystem)
{
    struct Case {
        int32_t iCad;
        int iColor;
        bool bNone;
    };
    // The same colour 7 is none for system 110 and a real colour for 111. For 110 the value 13 is
    // already a real colour, while -1 is none for 110 and for 0 alike.
    const Case aCase[] = {{110, 7, true},  {112, 12, true}, {110, 13, false}, {110, -1, true},
                          {111, 7, false}, {0, -1, true},   {0, 0, false}};
    for (const Case& c : aCase)
        EXPECT_EQ(c.bNone, st_IsNoColor(c.iCad, c.iColor)) << c.iCad << " " << c.iColor;
}

// Flags 1 give the volume's colour to faces without one; 17 to all.
TEST_F(DisplayAttributeTest, FacesTakeTheVolumeColour)
{
    const int iBlue = Rgb(0, 0, 100);
    const int iRed = Rgb(100, 0, 0);
    ASSERT_EQ(0, ax_SetVolDispAttr(Volume(), 4, iBlue));
    ASSERT_EQ(0, ax_SetFaceDispAttr(Face(0), 4, iRed));
    // Face 0 has its own red and keeps it under flag 1; the other five faces have no colour and
    // turn blue.
    EXPECT_EQ(0, ax_AssignDispAttrToFaceInBody(Body(), 1));
    EXPECT_EQ(iRed, FaceAttr(Face(0), 4));
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(iBlue, FaceAttr(Face(i), 4)) << i;
    // 17 is 1 | 16, so now the red of face 0 gives way as well.
    EXPECT_EQ(0, ax_AssignDispAttrToFaceAll(17));
    EXPECT_EQ(iBlue, FaceAttr(Face(0), 4));
    EXPECT_EQ(0, TakeErrors());
}

// Without a volume colour an uncoloured face gets the face default, which
// the model does not set here.
TEST_F(DisplayAttributeTest, UncolouredFaceOfUncolouredVolumeGetsTheDefault)
{
    // The default is asked for instead of written as a number, so the test does not depend on its
    // value.
    int iDefault = 0;
    ASSERT_EQ(0, ax_GetElementDefaultColor(AX_TYPE_FACE, &iDefault));
    EXPECT_EQ(0, ax_AssignColorToFaceAll());
    EXPECT_EQ(iDefault, FaceAttr(Face(2), 4));
    EXPECT_EQ(0, TakeErrors());
}

// Flags 2 hide the faces of a hidden volume, 32 show the hidden faces of a
// shown one, 8 copy the layer.
TEST_F(DisplayAttributeTest, DisplayAndLayerFollowTheVolume)
{
    ASSERT_EQ(0, ax_SetVolDispAttr(Volume(), 1, 0));
    // Show alone does nothing under a hidden volume, so the face stays at 1 until flag 2 hides it
    // in the next call.
    EXPECT_EQ(0, ax_AssignDispAttrToFaceInBody(Body(), 32));
    EXPECT_EQ(1, FaceAttr(Face(0), 1));
    EXPECT_EQ(0, ax_AssignDispAttrToFaceInBody(Body(), 2));
    EXPECT_EQ(0, FaceAttr(Face(0), 1));
    ASSERT_EQ(0, ax_SetVolDispAttr(Volume(), 1, 1));
    // The volume is shown again, but hide never turns a face back on; it takes the show bit in 34
    // to bring the face to 1.
    EXPECT_EQ(0, ax_AssignDispAttrToFaceInBody(Body(), 2));
    EXPECT_EQ(0, FaceAttr(Face(0), 1));
    EXPECT_EQ(0, ax_AssignDispAttrToFaceInBody(Body(), 34));
    EXPECT_EQ(1, FaceAttr(Face(0), 1));

    ASSERT_EQ(0, ax_SetVolLayer(Volume(), 7));
    EXPECT_EQ(0, ax_AssignDispAttrToFaceInBody(Body(), 8));
    int iLayer = -1;
    EXPECT_EQ(0, ax_GetFaceLayer(Face(3), &iLayer));
    EXPECT_EQ(7, iLayer);
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_AssignDispAttrToFaceInBody(nullptr, 1));
    TakeErrors();
}

// Surfaces take the colour of their first face; one with a colour keeps it
// unless flag 16 is given.
TEST_F(DisplayAttributeTest, SurfacesTakeTheirFaceColour)
{
    const int iRed = Rgb(100, 0, 0);
    const int iCyan = Rgb(0, 100, 100);
    ASSERT_EQ(0, ax_SetFaceDispAttr(Face(0), 4, iRed));
    ASSERT_EQ(0, ax_SetFaceDispAttr(Face(1), 4, iRed));
    // Surface 1 gets a colour of its own beforehand, so flag 1 fills only surface 0 and surface 1
    // changes with 17 alone.
    SetSurfaceColor(m_zCube.vTSur[1], iCyan);
    EXPECT_EQ(0, ax_AssignDispAttrToSurfaceInBody(Body(), 1));
    EXPECT_EQ(iRed, SurfaceColor(m_zCube.vTSur[0]));
    EXPECT_EQ(iCyan, SurfaceColor(m_zCube.vTSur[1]));
    EXPECT_EQ(0, ax_AssignDispAttrToSurfaceAll(17));
    EXPECT_EQ(iRed, SurfaceColor(m_zCube.vTSur[1]));
    EXPECT_EQ(0, TakeErrors());
}

// Mode 1 takes the nearest basic colour; mode 2 leaves faces alone; no
// colour stays; the no-colour conversion keeps real colours.
TEST_F(DisplayAttributeTest, ColoursApproximatedToBasicColours)
{
    ASSERT_EQ(0, ax_SetFaceDispAttr(Face(0), 4, Rgb(95, 3, 2)));
    ASSERT_EQ(0, ax_SetVolDispAttr(Volume(), 4, Rgb(2, 2, 90)));
    // Mode 2 has to run first: after mode 1 the face would already hold a basic colour and could
    // not show that it was left alone.
    EXPECT_EQ(0, ax_ApproximateColorInBody(Body(), 2));
    EXPECT_EQ(Rgb(95, 3, 2), FaceAttr(Face(0), 4));
    EXPECT_EQ(0, ax_ApproximateColorAll(1));
    // Rgb(95, 3, 2) is off pure red by only 5, 3 and 2 in its channels, as the volume's Rgb(2, 2,
    // 90) is close to pure blue.
    EXPECT_EQ(Rgb(100, 0, 0), FaceAttr(Face(0), 4));
    int iVolColor = -1;
    EXPECT_EQ(0, ax_GetVolDispAttr(Volume(), 4, &iVolColor));
    EXPECT_EQ(Rgb(0, 0, 100), iVolColor);
    // Face 1 never had a colour, and the approximation must not invent one for it.
    EXPECT_EQ(-1, FaceAttr(Face(1), 4));

    EXPECT_EQ(0, ax_ConvNoColorValueAll());
    EXPECT_EQ(Rgb(100, 0, 0), FaceAttr(Face(0), 4));
    EXPECT_EQ(-1, FaceAttr(Face(1), 4));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1, ax_ApproximateColorInBody(nullptr, 1));
    TakeErrors();
}

}  // namespace
