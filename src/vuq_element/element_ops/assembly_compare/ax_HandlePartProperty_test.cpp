// The part-property accessors of bodies, assemblies and the model, and the
// element properties (legacy notes) that hold them.
#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"

#include "vuq_element/conversion/PropertyOwnerTestSupport.h"
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Both helpers read the notes directly instead of going through the part accessors, so the tests
// can check what a setter stored independently of its matching getter.
class PartPropertyTest : public axtest::PropertyOwnerFixture {
protected:
    // The number of note attributes related to the element.
    static int NoteCount(AX_ELEMENT* pzElement)
    {
        // The query hands out an array together with the count, so the array is freed here
        // although only the count is returned.
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzElement, 6, &nAttr, &apzAttr));
        ax_free(reinterpret_cast<void**>(&apzAttr));
        return nAttr;
    }
    // The legacy note of the name, read past the accessors; "-" when absent.
    static std::string Note(AX_ELEMENT* pzElement, const char* acName)
    {
        // The text is copied into the string before the buffer is freed, and it is read only when
        // the call gave 0. A stored text "-" could not be told from an absent note, so the tests
        // do not store one.
        char* pcValue = nullptr;
        const int iRc = ax_GetElementProperty2(pzElement, acName, &pcValue);
        const std::string str = iRc == 0 ? std::string(pcValue) : std::string("-");
        ax_free(reinterpret_cast<void**>(&pcValue));
        return str;
    }
};

// One accessor pair; a buffer getter or an allocated one.
struct Row {
    // Exactly one of the two getter pointers is set in a row, and Get picks the calling convention
    // from it. The two macros below fill the rows that way.
    const char* acName;
    const char* acNote;
    // Decides whether setting and getting on the model is expected to give 0 or to be refused with
    // 99.
    bool bOnModel;
    // Set for the rows with an allocated getter. It selects the text expected for an absent value
    // ("<null>" instead of "") and the result of setting the same text twice (-1 instead of 0).
    bool bMultiLine;
    int (*pfGetBuffer)(AX_ELEMENT*, char*);
    int (*pfGetAllocated)(AX_ELEMENT*, char**);
    int (*pfSet)(AX_ELEMENT*, const char*);

    // The getter's result and text; "<junk>" stays when nothing is written.
    int Get(AX_ELEMENT* pzElement, std::string* pstr) const
    {
        if (pfGetBuffer != nullptr) {
            // Room for the 259 bytes a buffer getter hands out at most, and the terminator.
            char acText[260];
            // An absent value must read as an empty string, so a getter that returned -1 without
            // touching the buffer would fail the comparison in the test.
            std::strcpy(acText, "<junk>");
            const int iRc = pfGetBuffer(pzElement, acText);
            *pstr = acText;
            return iRc;
        }
        // Starts as null so that a getter that allocates nothing is reported as "<null>", which an
        // empty text would not be.
        char* pcText = nullptr;
        const int iRc = pfGetAllocated(pzElement, &pcText);
        *pstr = pcText != nullptr ? pcText : "<null>";
        ax_free(reinterpret_cast<void**>(&pcText));
        return iRc;
    }
};

// BUFFER_ROW(BinName, "BIN_NAME", false) becomes {"ax_GetBinName", "BIN_NAME", false, false,
// ax_GetBinName, nullptr, ax_SetBinName}.
#define BUFFER_ROW(Stem, note, model) {"ax_Get" #Stem, note, model, false, ax_Get##Stem, nullptr, ax_Set##Stem}
// The same row with the getter in the allocated slot and bMultiLine true, so the getter's form and
// the multi-line expectations go together.
#define ALLOCATED_ROW(Stem, note, model) {"ax_Get" #Stem, note, model, true, nullptr, ax_Get##Stem, ax_Set##Stem}

// The rows run one after the other on the same body and assembly, and each first expects its note
// to be absent. Two rows with the same note name would therefore make the second one fail.
const Row kRows[] = {
    BUFFER_ROW(BinName, "BIN_NAME", false),
    ALLOCATED_ROW(ChangeHistory, "CHANGE_HISTORY", false),
    BUFFER_ROW(ConfigName, "CONFIG_NAME", false),
    ALLOCATED_ROW(Description, "DESCRIPTION", true),
    BUFFER_ROW(MaterialProperty, "MATERIAL", false),
    BUFFER_ROW(NativeFileName, "NFNAME", true),
    BUFFER_ROW(PartComment, "PART_COMMENT", false),
    BUFFER_ROW(PartDefinition, "PART_DEFINITION", false),
    BUFFER_ROW(PartLayer, "PART_LAYER", false),
    BUFFER_ROW(PartNameProperty, "PART_NAME", false),
    BUFFER_ROW(PartNumberProperty, "PART_NUMBER", false),
    BUFFER_ROW(PartRevisionProperty, "PART_REVISION", false),
    BUFFER_ROW(PartSource, "PART_SOURCE", false),
    BUFFER_ROW(PartVersionProperty, "PART_VERSION", false),
    BUFFER_ROW(TargetFileName, "TFNAME", true),
};

TEST_F(PartPropertyTest, EveryTextAccessorKeepsItsNoteOnBodiesAssembliesAndTheModel)
{
    for (const Row& zRow : kRows) {
        SCOPED_TRACE(zRow.acName);
        const std::string strAbsent = zRow.bMultiLine ? "<null>" : "";
        // The body and the assembly go through the same steps, and a note on the one must not show
        // on the other: the assembly still reads as absent after the body was set.
        for (AX_ELEMENT* pzOwner : {static_cast<AX_ELEMENT*>(m_pzBody), static_cast<AX_ELEMENT*>(m_pzAssembly)}) {
            std::string str;
            EXPECT_EQ(-1, zRow.Get(pzOwner, &str));
            EXPECT_EQ(strAbsent, str);
            // Notes of earlier rows stay on the owner, so the checks compare with this count
            // instead of with a fixed number.
            const int nNotes = NoteCount(pzOwner);
            ASSERT_EQ(0, zRow.pfSet(pzOwner, "abc"));
            EXPECT_EQ("abc", Note(pzOwner, zRow.acNote));
            EXPECT_EQ(nNotes + 1, NoteCount(pzOwner));
            EXPECT_EQ(0, zRow.Get(pzOwner, &str));
            EXPECT_EQ("abc", str);
            // The same text again counts as written for a single line; a
            // multi-line property takes nothing once set.
            EXPECT_EQ(zRow.bMultiLine ? -1 : 0, zRow.pfSet(pzOwner, "abc"));
            // A different text is refused for both kinds of property, and the reads after it prove
            // that the refusal left the old text and the note count alone.
            EXPECT_EQ(-1, zRow.pfSet(pzOwner, "xyz"));
            EXPECT_EQ(0, zRow.Get(pzOwner, &str));
            EXPECT_EQ("abc", str);
            EXPECT_EQ(nNotes + 1, NoteCount(pzOwner));
        }
        // The model takes three of them.
        std::string str;
        // The model accepts the rows marked bOnModel; for the others both the setter and the
        // getter must give 99.
        const int iRc = zRow.pfSet(ax_GetModel(), "m");
        EXPECT_EQ(zRow.bOnModel ? 0 : 99, iRc);
        EXPECT_EQ(zRow.bOnModel ? 0 : 99, zRow.Get(ax_GetModel(), &str));
        if (zRow.bOnModel)
            EXPECT_EQ("m", str);
        else
            EXPECT_TRUE(m_zErrors.Raised("Illegal element to attach part_property"));
        // A face has no part properties.
        EXPECT_EQ(99, zRow.pfSet(m_zCube.vFace[0], "f"));
        EXPECT_EQ(99, zRow.Get(m_zCube.vFace[0], &str));
        EXPECT_EQ(99, zRow.Get(nullptr, &str));
        // The refusals on the face may log the same message the model check looks for, so the log
        // is emptied before the next row; otherwise an old entry could satisfy that check.
        m_zErrors.Clear();
    }
}

TEST_F(PartPropertyTest, MultiLineTextsAndLongTexts)
{
    ASSERT_EQ(0, ax_SetDescription(m_pzBody, "first\nsecond"));
    char* pcText = nullptr;
    // The allocated getter joins the lines again, so the text comes back with its line break
    // although it is stored in pieces.
    ASSERT_EQ(0, ax_GetDescription(m_pzBody, &pcText));
    EXPECT_STREQ("first\nsecond", pcText);
    ax_free(reinterpret_cast<void**>(&pcText));
    // One note per line under the one name: the single-note reader sees the first.
    char acNote[260];
    EXPECT_EQ(0, ax_GetElementProperty(m_pzBody, "DESCRIPTION", acNote));
    EXPECT_STREQ("first", acNote);

    // 258 letters and 42 blanks: the buffer getter hands out at most 259
    // bytes, without the trailing blanks.
    const std::string strLong = std::string(258, 'a') + std::string(42, ' ');
    ASSERT_EQ(0, ax_SetPartComment(m_pzBody, strLong.c_str()));
    // 260 bytes for the getter at indices 1 to 260, with one guard byte before them and one after.
    char acGuarded[262];
    std::memset(acGuarded, 'G', sizeof(acGuarded));
    ASSERT_EQ(0, ax_GetPartComment(m_pzBody, acGuarded + 1));
    // Cutting the 300 bytes to 259 leaves 258 letters and one blank, and trimming leaves the 258
    // letters; trimming first gives the same.
    EXPECT_EQ(std::string(258, 'a'), std::string(acGuarded + 1));
    EXPECT_EQ('G', acGuarded[0]);
    EXPECT_EQ('G', acGuarded[261]);
    // 300 letters arrive as 259.
    const std::string strLetters(300, 'b');
    // Without trailing blanks the limit itself shows: 259 letters and the terminator fill indices
    // 1 to 260, and the guard at 261 must survive.
    ASSERT_EQ(0, ax_SetPartSource(m_pzBody, strLetters.c_str()));
    std::memset(acGuarded, 'G', sizeof(acGuarded));
    ASSERT_EQ(0, ax_GetPartSource(m_pzBody, acGuarded + 1));
    EXPECT_EQ(std::string(259, 'b'), std::string(acGuarded + 1));
    EXPECT_EQ('G', acGuarded[261]);
}

TEST_F(PartPropertyTest, NativeFileValuesLiveOnTheComponentOrTheModel)
{
    // pfGet and pfSet go through the element; pfComponent and pfModel read the object model
    // directly and so show where the value was really stored.
    struct NativeRow {
        const char* acName;
        int (*pfGet)(AX_ELEMENT*, int64_t*);
        int (*pfSet)(AX_ELEMENT*, int64_t);
        int (*pfComponent)(mox::KxmComponent*, int64_t*);
        int (*pfModel)(mox::KxmModelSession*, int64_t*);
    };
    const NativeRow azRows[] = {
        {"CreatedTime", ax_GetNativeFileCreatedTime, ax_SetNativeFileCreatedTime,
         q3_GetComponentNativeFileCreatedTime, q3_GetModelNativeFileCreatedTime},
        {"LastWriteTime", ax_GetNativeFileLastWriteTime, ax_SetNativeFileLastWriteTime,
         q3_GetComponentNativeFileLastWriteTime, q3_GetModelNativeFileLastWriteTime},
        {"Size", ax_GetNativeFileSize, ax_SetNativeFileSize, q3_GetComponentNativeFileSize,
         q3_GetModelNativeFileSize},
    };
    // Beyond 32 bits, as file sizes and times are.
    int64_t iValue = (int64_t(1) << 40) + 7;
    for (const NativeRow& zRow : azRows) {
        SCOPED_TRACE(zRow.acName);
        int64_t iRead = 0;
        // Every set uses a new value, from 2^40 + 8 for the first to 2^40 + 16 for the ninth. A
        // read that leaves iRead alone, or that finds the value of another owner or row, therefore
        // does not match.
        ASSERT_EQ(0, zRow.pfSet(m_pzBody, ++iValue));
        EXPECT_EQ(0, zRow.pfGet(m_pzBody, &iRead));
        EXPECT_EQ(iValue, iRead);
        EXPECT_EQ(0, zRow.pfComponent(m_pzBodyComponent.Get(), &iRead));
        EXPECT_EQ(iValue, iRead);
        ASSERT_EQ(0, zRow.pfSet(m_pzAssembly, ++iValue));
        EXPECT_EQ(0, zRow.pfComponent(m_pzAssemblyComponent.Get(), &iRead));
        EXPECT_EQ(iValue, iRead);
        ASSERT_EQ(0, zRow.pfSet(ax_GetModel(), ++iValue));
        // The model has no component; its value is expected on the session, and the element getter
        // must then find the same one.
        EXPECT_EQ(0, zRow.pfModel(m_pzSession.Get(), &iRead));
        EXPECT_EQ(iValue, iRead);
        EXPECT_EQ(0, zRow.pfGet(ax_GetModel(), &iRead));
        EXPECT_EQ(iValue, iRead);
        // Emptied so that the message checked below can only come from the refusal that follows.
        m_zErrors.Clear();
        EXPECT_EQ(99, zRow.pfGet(m_zCube.vFace[0], &iRead));
        EXPECT_TRUE(m_zErrors.Raised("Illegal element to attach part_property"));
        EXPECT_EQ(99, zRow.pfSet(nullptr, 1));
    }
}

// ---- Element properties ----

TEST_F(PartPropertyTest, ElementPropertiesNeverOverwrite)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    ASSERT_EQ(0, ax_SetElementProperty(pzFace, "KEY", "one"));
    // Setting the same text again succeeds without adding a second note, which the count of 1
    // confirms.
    EXPECT_EQ(0, ax_SetElementProperty(pzFace, "KEY", "one"));
    EXPECT_EQ(1, NoteCount(pzFace));
    // Leaves only the entry of the refused set for the message check.
    m_zErrors.Clear();
    EXPECT_EQ(-1, ax_SetElementProperty(pzFace, "KEY", "two"));
    EXPECT_TRUE(m_zErrors.Has("ax_SetElementProperty", "Different content is already set."));
    char acValue[260];
    EXPECT_EQ(0, ax_GetElementProperty(pzFace, "KEY", acValue));
    EXPECT_STREQ("one", acValue);

    // Multi-line: any value blocks.
    ASSERT_EQ(0, ax_SetElementProperty2(pzFace, "LINES", "a\nb"));
    // Even the identical text is refused here, unlike with the single-line setter above.
    EXPECT_EQ(-1, ax_SetElementProperty2(pzFace, "LINES", "a\nb"));
    EXPECT_EQ("a\nb", Note(pzFace, "LINES"));
    EXPECT_EQ(0, ax_GetElementProperty(pzFace, "LINES", acValue));
    EXPECT_STREQ("a", acValue);

    // Absent values, and keys of 21 characters.
    std::strcpy(acValue, "junk");
    // The buffer holds "junk" before the call, so the empty result shows that the getter clears it
    // when the value is absent.
    EXPECT_EQ(-1, ax_GetElementProperty(pzFace, "NONE", acValue));
    EXPECT_STREQ("", acValue);
    const char* acLong = "KEY_OF_21_CHARACTERS_";
    // Checks the literal itself, so that an edit of the key cannot quietly turn the refusals below
    // into a test of another length.
    ASSERT_EQ(21u, std::strlen(acLong));
    EXPECT_EQ(99, ax_GetElementProperty(pzFace, acLong, acValue));
    EXPECT_EQ(99, ax_SetElementProperty(pzFace, acLong, "x"));
    EXPECT_EQ(99, ax_RemoveElementProperty(pzFace, acLong));
    EXPECT_EQ(99, ax_GetElementProperty(nullptr, "KEY", acValue));

    // Removing and storing again is how a value changes.
    EXPECT_EQ(0, ax_RemoveElementProperty(pzFace, "KEY"));
    // The removal must have taken the note away, or the set that follows would be refused as
    // different content.
    EXPECT_EQ("-", Note(pzFace, "KEY"));
    EXPECT_EQ(0, ax_SetElementProperty(pzFace, "KEY", "two"));
    EXPECT_EQ("two", Note(pzFace, "KEY"));
}

TEST_F(PartPropertyTest, ANonForcedRemovalLeavesASharedNoteToTheOthers)
{
    AX_ELEMENT* pzFirst = m_zCube.vFace[0];
    AX_ELEMENT* pzSecond = m_zCube.vFace[1];
    ASSERT_EQ(0, ax_SetElementProperty(pzFirst, "SHARED", "s"));
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pzFirst, 6, &nAttr, &apzAttr));
    // The face starts without notes, so the one attribute found is the note just stored.
    ASSERT_EQ(1, nAttr);
    AX_ELEMENT* pzNote = apzAttr[0];
    // Frees the array of handles, not the note; pzNote is still used below.
    ax_free(reinterpret_cast<void**>(&apzAttr));
    // Hangs the same note element on the second face, so that two owners share it without a copy.
    ASSERT_EQ(0, ax_AttachAttribute(pzSecond, pzNote));
    ASSERT_EQ("s", Note(pzSecond, "SHARED"));

    // Must cut the link to the first face alone; the second face still reads the text afterwards.
    EXPECT_EQ(0, ax_RemoveElementProperty2(pzFirst, "SHARED", 0, 0));
    EXPECT_EQ("-", Note(pzFirst, "SHARED"));
    EXPECT_EQ("s", Note(pzSecond, "SHARED"));
    // The last one takes it along; a forced removal would have taken it from both.
    EXPECT_EQ(0, ax_RemoveElementProperty2(pzSecond, "SHARED", 0, 0));
    EXPECT_EQ("-", Note(pzSecond, "SHARED"));
}

} // namespace
