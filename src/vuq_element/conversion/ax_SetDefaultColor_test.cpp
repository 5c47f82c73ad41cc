// Default colours per element kind, kept in the model's "DEFAULT_COLORS"
// text, and given to elements that have no colour of their own.
#include "vuq_element/conversion/ax_SetDefaultColor.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_attribute/MogGetElementProperty.h"
#include "mox_attribute/MogGetElmRelatedAttribute.h"
#include "mox_attribute/MogSetElementProperty.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmEnumAttributeType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DefaultColorTest : public axtest::BrepCubeFixture {
protected:
    // The model's attribute ids, which its notes take.
    void SetUp() override
    {
        // The base fixture comes first because the index table belongs to its model; TearDown goes
        // the other way and ends the table before the model.
        BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        BrepCubeFixture::TearDown();
    }
    // The property's text; empty when absent.
    static std::string Stored()
    {
        char acText[mox::MOG_ELEMENT_PROPERTY_LABEL_SIZE] = {0};
        bool bFound = false;
        mox::MogGetElementProperty(vuq::KacElementCast::GetElementForAttrUse(ax_GetModel(), true), "DEFAULT_COLORS",
                                   acText, &bFound);
        return bFound ? std::string(acText) : std::string();
    }
    static size_t NoteCount()
    {
        // Counts all notes of the model, whatever keys they hold, so tests compare it with a count
        // taken beforehand.
        std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> v;
        mox::MogGetElmRelatedAttribute(vuq::KacElementCast::GetElementForAttrUse(ax_GetModel(), true), mox::AX_NOTE,
                                       &v);
        return v.size();
    }
    static int Default(int iType)
    {
        // The start value -2 is neither a colour nor the -1 for none, so a getter that leaves its
        // output alone shows up. The other readers here do the same.
        int i = -2;
        EXPECT_EQ(0, ax_GetElementDefaultColor(iType, &i));
        return i;
    }
    static int FaceColor(AX_ELEMENT* pzFace)
    {
        int i = -2;
        EXPECT_EQ(0, ax_GetFaceDispAttr(pzFace, AX_FACE_DISP_COLOR_ID, &i));
        return i;
    }
    static int SurfaceColor(AX_ELEMENT* pzTSur)
    {
        AX_ELEMENT* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pzTSur, &pzSurface));
        int i = -2;
        EXPECT_EQ(0, ax_GetSurfDispAttr(pzSurface, AX_SURF_DISP_COLOR_ID, &i));
        return i;
    }
    QrvErrorLogScope m_zErrors;
};

// The missing property counts as no default and not as an error, and the pass over the model then
// leaves the faces at -1.
TEST_F(DefaultColorTest, WithoutThePropertyNoKindHasADefault)
{
    for (int iType : {9, 6, 4, 2, 0})
        EXPECT_EQ(-1, Default(iType)) << iType;
    EXPECT_EQ(-1, FaceColor(m_zCube.vFace[0]));
    EXPECT_EQ(0, ax_SetDefaultColor());
    EXPECT_EQ(-1, FaceColor(m_zCube.vFace[0]));
}

TEST_F(DefaultColorTest, OneDefaultIsWrittenInItsEightCharacterField)
{
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_FACE, 12));
    // The face is slot 1, so its 12 stands at the end of the second eight characters; the four
    // other fields hold -1.
    EXPECT_EQ("      -1      12      -1      -1      -1", Stored());
    EXPECT_EQ(12, Default(AX_TYPE_FACE));
    EXPECT_EQ(-1, Default(AX_TYPE_VOLUME));
}

TEST_F(DefaultColorTest, EachKindKeepsItsDefaultInOneProperty)
{
    const size_t nNotes = NoteCount();
    // The face default is set twice, 12 and then 13. The text must keep the later value, and six
    // calls must leave one additional note, because each call removes the note before it. The
    // vertex default 0 shows that zero is stored as a real colour.
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_VOLUME, 3));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_FACE, 12));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_TSUR, 5));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_EDGE, 7));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_VERTEX, 0));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_FACE, 13));
    EXPECT_EQ("       3      13       5       7       0", Stored());
    EXPECT_EQ(nNotes + 1, NoteCount());
}

TEST_F(DefaultColorTest, AnotherElementTypeChangesNothing)
{
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_FACE, 12));
    // The body type has no slot. The setter answers 1 and the getter 2 for the same mistake.
    EXPECT_EQ(1, ax_SetElementDefaultColor(AX_TYPE_BODY, 4));
    // An id wider than its field would run into the next one.
    EXPECT_EQ(2, ax_SetElementDefaultColor(AX_TYPE_EDGE, 123456789));
    EXPECT_EQ("      -1      12      -1      -1      -1", Stored());
    // Starting from 0 proves that the getter writes -1 even when it rejects the type.
    int i = 0;
    EXPECT_EQ(2, ax_GetElementDefaultColor(AX_TYPE_BODY, &i));
    EXPECT_EQ(-1, i);
    EXPECT_EQ(1, ax_GetElementDefaultColor(AX_TYPE_FACE, nullptr));
}

TEST_F(DefaultColorTest, AShortTextIsNoDefaultAndIsNotOverwritten)
{
    bool bSet = false;
    // The text is written past ax_SetElementDefaultColor, which stores all five ids and so cannot
    // produce a short one.
    mox::MogSetElementProperty(vuq::KacElementCast::GetElementForAttrUse(ax_GetModel(), true), "DEFAULT_COLORS",
                               "       3      12", &bSet, nullptr);
    ASSERT_EQ("       3      12", Stored());
    // The first field does hold 3 for volumes, yet a text with two ids gives no default at all.
    EXPECT_EQ(-1, Default(AX_TYPE_VOLUME));
    // Code 21 is returned before the old note is removed, so the text below is unchanged.
    EXPECT_EQ(21, ax_SetElementDefaultColor(AX_TYPE_FACE, 5));
    EXPECT_EQ("       3      12", Stored());
}

// A colour id of red, green and blue in whole percent.
int IdOf(int r, int g, int b)
{
    const int ai[3] = {r, g, b};
    int i = -2;
    EXPECT_EQ(0, ConvertRgb100ToId(ai, &i));
    return i;
}
// The ids come from the colour converter, so the tests compare what it yields and contain no fixed
// id numbers.
const int AX_ID_RED = IdOf(100, 0, 0);
const int AX_ID_GREEN = IdOf(0, 100, 0);
const int AX_ID_BLUE = IdOf(0, 0, 100);

TEST_F(DefaultColorTest, ElementsWithoutColourTakeTheDefaultAndOthersKeepTheirs)
{
    ASSERT_EQ(0, ax_SetFaceDispAttr(m_zCube.vFace[1], AX_FACE_DISP_COLOR_ID, AX_ID_BLUE));
    // The colour is read back before the pass, so the later check compares the face with its own
    // earlier state.
    const int iBlue = FaceColor(m_zCube.vFace[1]);
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_FACE, AX_ID_RED));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_TSUR, AX_ID_GREEN));
    ASSERT_EQ(0, ax_SetDefaultColor());
    EXPECT_EQ(AX_ID_RED, FaceColor(m_zCube.vFace[0]));
    EXPECT_EQ(iBlue, FaceColor(m_zCube.vFace[1]));
    EXPECT_EQ(AX_ID_GREEN, SurfaceColor(m_zCube.vTSur[0]));
    int iVolume = -2;
    // No default was set for volumes, so the same pass that coloured faces and surfaces must leave
    // this one at -1.
    EXPECT_EQ(0, ax_GetVolDispAttr(m_zCube.vVolume[0], 4, &iVolume));
    EXPECT_EQ(-1, iVolume);
}

TEST_F(DefaultColorTest, OneFaceOrSurfaceIsGivenItsDefault)
{
    // With no default stored yet, the call succeeds and the face still has no colour.
    ASSERT_EQ(0, ax_AssignDefaultColorToFace(m_zCube.vFace[0]));
    EXPECT_EQ(-1, FaceColor(m_zCube.vFace[0]));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_FACE, AX_ID_RED));
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_TSUR, AX_ID_GREEN));
    ASSERT_EQ(0, ax_AssignDefaultColorToFace(m_zCube.vFace[0]));
    ASSERT_EQ(0, ax_AssignDefaultColorToSurface(m_zCube.vTSur[0]));
    EXPECT_EQ(AX_ID_RED, FaceColor(m_zCube.vFace[0]));
    EXPECT_EQ(AX_ID_GREEN, SurfaceColor(m_zCube.vTSur[0]));
    // The neighbouring face shows that the single-face call does not spread to the rest of the
    // body.
    EXPECT_EQ(-1, FaceColor(m_zCube.vFace[1]));
}

} // namespace
