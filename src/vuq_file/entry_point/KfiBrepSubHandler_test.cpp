// Reading the "Rep" elements of B-rep comp reps: index entries whose
// reference texts name nothing, references to entries that do not exist,
// entries without id or text, damaged or missing sub files, and the layer
// rule of older files.
#include "vuq_file/entry_point/KfiBrepSubHandler.h"

#include "vuq_file/entry_point/BrepMemberTestSupport.h"

#include "mox_model/scope/KxmElementAlias.h"
#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using brmtest::Files;
using mox::KxmCompRepPtr;

const KutVersionInfo V30(3, 0, 0, 0);
const KutVersionInfo V32(3, 2, 0, 0);

class KfiBrepSubHandlerTest : public brmtest::BrepMemberFixture {
protected:
    // The rich model as a document of the version; its directory.
    std::string WriteRich(const KutVersionInfo& zVersion)
    {
        NewRichModel();
        std::string strDir;
        m_mapFiles = WriteDocument(m_pzSession, zVersion, &strDir);
        return strDir;
    }
    // The document with the first occurrence of a text replaced.
    void Edit(const std::string& strDir, const std::string& strFrom, const std::string& strTo)
    {
        std::string str = QrvTestDir::Read(strDir + "/data.xml");
        const size_t i = str.find(strFrom);
        ASSERT_NE(std::string::npos, i) << strFrom;
        str.replace(i, strFrom.size(), strTo);
        QrvTestDir::WriteAll(strDir + "/data.xml", str);
    }
    // The cube read into a new model; null when the read failed.
    KxmCompRepPtr ReadCube(const std::string& strDir)
    {
        const mox::KxmModelSessionPtr pzSession = EnterNewModel();
        try {
            ReadDocument(pzSession, strDir);
        } catch (KxuException&) {
            return KxmCompRepPtr();
        }
        const KxmCompRepPtr pzCube = BrepsOf(pzSession).at(0);
        EXPECT_EQ(0, ax_SetCurrentBody(vuq::KelElementCast::GetQox2Body(pzCube)));
        return pzCube;
    }
    static AX_ELEMENT* Find(char cType, int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_SearchElementById(0, cType, iId, &p));
        return p;
    }
    static bool HasName(AX_ELEMENT* p)
    {
        std::string str;
        return axtest::BrepObjectOf<mox::KxmElement>(p)->GetTextProperty("$Name", &str);
    }

    Files m_mapFiles;
};

// A text that names no element of the body loses the entry's properties
// with two records of code 0; the read goes on.
TEST_F(KfiBrepSubHandlerTest, AReferenceTextThatNamesNothingIsSkipped)
{
    struct Case {
        const char* acName;
        const char* acText;
        const char* acRecord;
    };
    const Case azCases[] = {
        {"unknown letter", "q1", "st_FindElementForAnchorText"},
        {"no such vertex", "p999", "st_FindElementForAnchorText"},
        {"one part", "UV[f1]", "st_FindElementForCompositeText"},
        {"unknown kind", "BOX[f1,c1]", "st_FindElementForCompositeText"},
        {"no closing bracket", "LOOP[f1,c1", "st_FindElementForCompositeText"},
        {"parts of the wrong kinds", "UV[c1,f1]", "st_FindElementForCompositeText"},
        {"edge not on the face", "UV[f1,c12]", "st_FindElementForCompositeText"},
    };
    const std::string strDir = WriteRich(V32);
    for (const Case& z : azCases) {
        SCOPED_TRACE(z.acName);
        QrvTestDir::WriteAll(strDir + "/data.xml", m_mapFiles.at("data.xml"));
        Edit(strDir, "ref=\"p1\"", std::string("ref=\"") + z.acText + "\"");
        QrvWriteFuzzSeed("brep_member", brmtest::SeedName(std::string("bad_text_") + z.acText), uint8_t{1},
                         QrvTestDir::Read(strDir + "/data.xml").data(), QrvTestDir::Read(strDir + "/data.xml").size());
        QrvErrorLogScope zLog;
        const KxmCompRepPtr pzCube = ReadCube(strDir);
        ASSERT_FALSE(pzCube.IsNull()) << readtest::ErrorText();
        const std::string strUnknown = std::string("Unknown element(") + z.acText + ")";
        EXPECT_TRUE(QrvErrorLogScope::HasExact(z.acRecord, strUnknown.c_str())) << readtest::ErrorText();
        EXPECT_TRUE(QrvErrorLogScope::HasExact("st_CreateQox2Element",
                                               (strUnknown + " for Qox2Element is skipped.").c_str()))
            << readtest::ErrorText();
        EXPECT_FALSE(HasName(Find(AX_TYPE_VERTEX, 1)));
        // The other entries are read.
        EXPECT_TRUE(HasName(Find(AX_TYPE_FACE, 2)));
    }
}

// A reference to an entry id that the index does not hold resolves to
// nothing; entries without id or text are passed over with their
// properties.
TEST_F(KfiBrepSubHandlerTest, EntriesAndReferencesThatNameNothingAreLeftOut)
{
    const std::string strDir = WriteRich(V32);
    Edit(strDir, "value=\"e14\"", "value=\"e999\"");
    Edit(strDir, "<Elem id=\"1\" ref=\"p1\">", "<Elem ref=\"p1\">");
    Edit(strDir, "<Elem id=\"58\" ref=\"f2\"", "<Elem id=\"58\" ref=\"\"");
    Edit(strDir, "<Alias id=\"3\" ref=\"e60\"/>", "<Alias id=\"3\" ref=\"e1\"/>");
    QrvErrorLogScope zLog;
    const KxmCompRepPtr pzCube = ReadCube(strDir);
    ASSERT_FALSE(pzCube.IsNull()) << readtest::ErrorText();
    EXPECT_FALSE(HasName(Find(AX_TYPE_VERTEX, 1)));
    EXPECT_FALSE(HasName(Find(AX_TYPE_FACE, 2)));
    const mox::KxmAttributePtr pzAttribute = pzCube->GetFirstAttribute();
    ASSERT_FALSE(pzAttribute.IsNull());
    int32_t nTargets = 0;
    std::vector<mox::KxmElementPtr> vpzTargets;
    pzAttribute->GetElementPropertyAsElement("$Target", &nTargets, &vpzTargets);
    EXPECT_EQ(0, nTargets);
    const auto pzAlias = pzCube->OnGetChildScope()->LookupElementAliasById(3);
    EXPECT_TRUE(pzAlias.IsNull() || pzAlias->GetLinkedElement().IsNull());
    // The entries that name something are read.
    int32_t iWeight = 0;
    EXPECT_TRUE(axtest::BrepObjectOf<mox::KxmElement>(Find(AX_TYPE_EDGE, 5))->GetIntegerProperty("$Weight", &iWeight));
}

// A sub file cut short anywhere, or missing, fails the read with a
// message; nothing crashes.
TEST_F(KfiBrepSubHandlerTest, ADamagedOrMissingSubFileFailsTheRead)
{
    const std::string strDir = WriteRich(V32);
    const std::string strName = "datac1r1.qox_brep";
    const std::string strWhole = m_mapFiles.at(strName);
    for (size_t nKeep : {size_t(0), size_t(20), size_t(150), size_t(300), strWhole.size() / 2, strWhole.size() - 8}) {
        SCOPED_TRACE(nKeep);
        QrvTestDir::WriteAll(strDir + "/" + strName, strWhole.substr(0, nKeep));
        QrvErrorLogScope zLog;
        EXPECT_TRUE(ReadCube(strDir).IsNull());
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Unexpected EOF.") || QrvErrorLogScope::Has(nullptr, "nRead == 5") ||
                    QrvErrorLogScope::Has(nullptr, "ax_ReadBodyHeader") ||
                    QrvErrorLogScope::Has(nullptr, "ax_ReadBodyData"))
            << readtest::ErrorText();
    }
    std::filesystem::remove(strDir + "/" + strName);
    QrvErrorLogScope zLog;
    EXPECT_TRUE(ReadCube(strDir).IsNull());
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Failed to open file.")) << readtest::ErrorText();
}

// Files before 3.1 stored layers of another meaning: the index's "$Layer"
// is dropped, "$LayerText" kept.
TEST_F(KfiBrepSubHandlerTest, AnOlderFileDropsTheLayersOfItsEntries)
{
    const std::string strDir = WriteRich(V30);
    Edit(strDir, "<Property key=\"$Name\" type=\"str\" value=\"corner &amp; &lt;one&gt;\" />",
         "<Property key=\"$Layer\" type=\"int\" value=\"4\" />\n"
         "<Property key=\"$LayerText\" type=\"str\" value=\"kept\" />");
    const KxmCompRepPtr pzCube = ReadCube(strDir);
    ASSERT_FALSE(pzCube.IsNull());
    const auto pzVertex = axtest::BrepObjectOf<mox::KxmBrepVertex>(Find(AX_TYPE_VERTEX, 1));
    int32_t iLayer = 0;
    std::string strText;
    EXPECT_FALSE(pzVertex->GetIntegerProperty("$Layer", &iLayer));
    EXPECT_TRUE(pzVertex->GetTextProperty("$LayerText", &strText));
    EXPECT_EQ("kept", strText);
}

} // namespace

namespace {

// The flag that says UV curves were made stays when the read keeps it and
// when no archive was loaded. (That it goes for a scope loaded from an
// archive waits for the comp rep to note such loads.)
TEST_F(KfiBrepSubHandlerTest, TheUvCreatedFlagStaysWhenKeptOrWithoutArchive)
{
    NewRichModel();
    CompRepOf(m_pzCube)->SetIntegerProperty("$PreprocessedFlags", 3);
    struct Case {
        const char* acName;
        KutVersionInfo zVersion;
        uint8_t byKeep;
        int32_t iExpected;
    };
    const Case azCases[] = {{"archive, kept", KutVersionInfo(3, 4, 0, 0), 1, 3},
                            {"record form", V32, 0, 3}};
    for (const Case& z : azCases) {
        SCOPED_TRACE(z.acName);
        std::string strDir;
        WriteDocument(m_pzSession, z.zVersion, &strDir);
        const mox::KxmModelSessionPtr pzSession = EnterNewModel();
        {
            mox::KelQox3XmlReader zReader;
            RegisterBrepReader(zReader);
            zReader.m_bySecondOption = z.byKeep;
            _AX_MODEL* pzSaved = ax_GetModel();
            ax_SetModel(ModelOf(pzSession));
            try {
                zReader.ReadQox3(pzSession, strDir + "/data.xml");
            } catch (KxuException&) {
                ADD_FAILURE() << readtest::ErrorText();
            }
            ax_SetModel(pzSaved);
        }
        int32_t iFlags = 0;
        EXPECT_TRUE(BrepsOf(pzSession).at(0)->GetIntegerProperty("$PreprocessedFlags", &iFlags));
        EXPECT_EQ(z.iExpected, iFlags);
    }
}

} // namespace
