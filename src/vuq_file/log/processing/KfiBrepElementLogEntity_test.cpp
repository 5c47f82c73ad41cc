// Element log entities of B-rep elements: the XML they write for a live
// element, after their data were taken, for a deleted element, as copies
// and as reference entities.
#include "vuq_file/log/processing/KfiBrepElementLogEntity.h"

#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "testing/XmlLint.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using vuq::KfiBrepElementLogEntity;
using vuq::KfiElementLogEntity;

const char* const kXmlLint = QrvXmlLintPath();

int RunXmlLint(const std::string& strPath)
{
    return QrvRunXmlLint(strPath);
}

// The bottom face of the unit cube is face 12 here; its loop starts at
// (0, 0, 0) and runs through (0, 1, 0) and (1, 1, 0).
const char* const kBottomFace = "<VuqEntity entityType=\"Face\" vuqId=\"12\" cadId=\"Bottom &amp; 1\" >\n"
                                "<Position type=\"3d_coord\" value=\"0 0 0\" />\n"
                                "<Position type=\"3d_coord\" value=\"0 1 0\" />\n"
                                "<Position type=\"3d_coord\" value=\"1 1 0\" />\n"
                                "</VuqEntity>\n";

// Pins the character set to UTF-8 and the log encoding to its state without
// QRV_WRITE_SJIS_XML_LOG, so that the expected texts below hold whatever environment the tests are
// started in.
class BrepLogEntityTest : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        // The mode has to be read before the next line replaces it, since TearDown puts this value
        // back.
        m_eMode = KxuString::GetCurrentCharSetMode();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
        const char* ac = std::getenv("QRV_WRITE_SJIS_XML_LOG");
        m_bHadEnv = ac != nullptr;
        // The text is copied before unsetenv, because the pointer from getenv need not stay valid
        // once the variable is removed.
        if (m_bHadEnv)
            m_strEnv = ac;
        unsetenv("QRV_WRITE_SJIS_XML_LOG");
        ax_LogReadEncoding();
        // Id 12 and the ampersand in the identification are what kBottomFace expects: the id as
        // vuqId="12", the text escaped as "Bottom &amp; 1".
        ASSERT_EQ(0, ax_setidx(Bottom(), 12));
        ASSERT_EQ(0, ax_CreateIdentification(Bottom(), "Bottom & 1"));
    }
    void TearDown() override
    {
        // Restores in an order that matters: the variable first, then the encoding read from the
        // restored environment, and the base fixture last because its SetUp ran first. A variable
        // that was absent at the start stays unset.
        if (m_bHadEnv)
            setenv("QRV_WRITE_SJIS_XML_LOG", m_strEnv.c_str(), 1);
        ax_LogReadEncoding();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        BrepCubeFixture::TearDown();
    }
    AX_ELEMENT* Bottom() const { return m_zCube.vFace[0]; }

    static std::unique_ptr<KfiElementLogEntity> Entity(AX_ELEMENT* p)
    {
        return std::unique_ptr<KfiElementLogEntity>(KfiBrepElementLogEntity::CreateInstance(p, true));
    }
    // What the entity writes, with the result in *piRc.
    static std::string Write(KfiElementLogEntity& z, int32_t* piRc)
    {
        std::ostringstream os;
        *piRc = z.Serialize(os, 1);
        return os.str();
    }
    static std::string Written(KfiElementLogEntity& z)
    {
        // Starts at -1 so that a result that was not filled in cannot pass for the 0 expected
        // below.
        int32_t iRc = -1;
        const std::string str = Write(z, &iRc);
        EXPECT_EQ(iRc, 0);
        return str;
    }

    QrvErrorLogScope m_zLog;

private:
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
    bool m_bHadEnv = false;
    std::string m_strEnv;
};

TEST_F(BrepLogEntityTest, AFaceWritesItsTypeIdIdentificationAndPositions)
{
    std::unique_ptr<KfiElementLogEntity> pz = Entity(Bottom());
    EXPECT_EQ(Written(*pz), kBottomFace);
    // Written again, the data are taken afresh from the face.
    ASSERT_EQ(0, ax_setidx(Bottom(), 13));
    // The face was renumbered from 12 to 13 after the entity had been created and written once, so
    // finding 13 proves that the write read the element again and did not reuse the first data.
    const std::string str = Written(*pz);
    EXPECT_NE(str.find("vuqId=\"13\""), std::string::npos) << str;
}

TEST_F(BrepLogEntityTest, AnElementWithoutIdentificationWritesNoCadId)
{
    std::unique_ptr<KfiElementLogEntity> pz = Entity(m_zCube.vVertex[6]);
    EXPECT_EQ(Written(*pz), "<VuqEntity entityType=\"Vertex\" vuqId=\"7\" >\n"
                            "<Position type=\"3d_coord\" value=\"1 1 1\" />\n"
                            "</VuqEntity>\n");
    // A loop has no positions: the element closes itself.
    std::unique_ptr<KfiElementLogEntity> pzLoop = Entity(axtest::BrepListOf(Bottom(), AX_LIST_FACE_LOOP).front());
    EXPECT_EQ(Written(*pzLoop), "<VuqEntity entityType=\"Loop\" vuqId=\"1\" />\n");
}

TEST_F(BrepLogEntityTest, TakenDataOutliveTheFaceWithoutTheId)
{
    std::unique_ptr<KfiElementLogEntity> pzConverted = Entity(Bottom());
    std::unique_ptr<KfiElementLogEntity> pzLive = Entity(Bottom());
    // The first call takes the data; the second finds them taken and still has to report success.
    ASSERT_TRUE(pzConverted->OnConvertPointerToData());
    EXPECT_TRUE(pzConverted->OnConvertPointerToData());
    std::string strNoId = kBottomFace;
    // The 11 characters cut out are the leading blank, vuqId, the equals sign and "12" with its
    // two quotes (1 + 5 + 1 + 4).
    strNoId.replace(strNoId.find(" vuqId=\"12\""), 11, "");
    EXPECT_EQ(Written(*pzConverted), strNoId);

    // From here on the face counts as deleted, so both entities can write just what they hold: the
    // converted one without the id, the other with the data of its creation.
    axtest::BrepDeletedHandle zDeleted(Bottom());
    EXPECT_EQ(Written(*pzConverted), strNoId);
    // Not converted: the face's data as they were last taken, id included.
    EXPECT_EQ(Written(*pzLive), kBottomFace);
}

TEST_F(BrepLogEntityTest, AReferenceEntityWritesItsKeyFirstAndNoPositions)
{
    // The key holds a "<" to show that it is escaped like the other values and comes before the
    // type.
    std::unique_ptr<KfiElementLogEntity> pz(KfiBrepElementLogEntity::CreateInstance4RefEntity("k<1", Bottom()));
    EXPECT_EQ(Written(*pz), "<RefEntity key=\"k&lt;1\" type=\"Face\" vuqId=\"12\" cadId=\"Bottom &amp; 1\" />\n");
    std::unique_ptr<KfiElementLogEntity> pzNoKey(KfiBrepElementLogEntity::CreateInstance4RefEntity("", Bottom()));
    EXPECT_EQ(Written(*pzNoKey), "<RefEntity type=\"Face\" vuqId=\"12\" cadId=\"Bottom &amp; 1\" />\n");
}

// A copy holds no element: what it writes is what it copied.
TEST_F(BrepLogEntityTest, ACopyWritesWhatItCopied)
{
    std::unique_ptr<KfiElementLogEntity> pz = Entity(Bottom());
    std::unique_ptr<KfiElementLogEntity> pzRef(KfiBrepElementLogEntity::CreateInstance4RefEntity("k", Bottom()));
    // Written while the face still lives, to give the text that the copy must match after the face
    // is gone.
    const std::string strRef = Written(*pzRef);
    std::unique_ptr<KfiElementLogEntity> pzCopy(pz->OnCopyElementLogEntity(nullptr));
    std::unique_ptr<KfiElementLogEntity> pzRefCopy(pzRef->OnCopyElementLogEntity(nullptr));
    axtest::BrepDeletedHandle zDeleted(Bottom());
    EXPECT_EQ(Written(*pzCopy), kBottomFace);
    EXPECT_EQ(Written(*pzRefCopy), strRef);
    // The copy is no entity of the face.
    mox::KxmSmartPtr<mox::KxmElement> pzNone;
    // A null handle matches the copy because neither has an object behind it; the original still
    // holds the face and so does not match.
    EXPECT_TRUE(pzCopy->OnIsThisElement(pzNone));
    EXPECT_FALSE(pz->OnIsThisElement(pzNone));
}

TEST_F(BrepLogEntityTest, TransformedPositionsAreWrittenInFull)
{
    std::unique_ptr<KfiElementLogEntity> pz = Entity(m_zCube.vVertex[0]);
    // Conversion has to come before the transform: an entity still tied to a live element would
    // take its positions afresh on the next write and lose the transformed ones.
    ASSERT_TRUE(pz->OnConvertPointerToData());
    // Row-major, with the translation in the fourth column. The vertex at (0, 0, 0) goes to (2*0 +
    // 0.1, 0, 0 - 3), and 0.1 appears as 0.10000000000000001 because positions are written with 17
    // significant digits.
    const double adMatrix[16] = {2, 0, 0, 0.1, 0, 1, 0, 0, 0, 0, 1, -3, 0, 0, 0, 1};
    pz->OnTransform(1e-12, adMatrix);
    EXPECT_EQ(Written(*pz), "<VuqEntity entityType=\"Vertex\" >\n"
                            "<Position type=\"3d_coord\" value=\"0.10000000000000001 0 -3\" />\n"
                            "</VuqEntity>\n");
}

TEST_F(BrepLogEntityTest, KnowsItsOwnElement)
{
    std::unique_ptr<KfiElementLogEntity> pz = Entity(Bottom());
    // The entity was made from the version-2 handle, while the question is asked with the
    // object-model element behind that handle; the two must lead to the same object.
    EXPECT_TRUE(pz->OnIsThisElement(vuq::KacElementCast::GetElementForProperty(Bottom(), false)));
    EXPECT_FALSE(pz->OnIsThisElement(vuq::KacElementCast::GetElementForProperty(m_zCube.vFace[1], false)));
}

TEST_F(BrepLogEntityTest, WhatCannotBeWrittenIsRefused)
{
    int32_t iRc = -1;
    // Nothing to write: no element, no data.
    KfiBrepElementLogEntity zEmpty(true);
    EXPECT_EQ(Write(zEmpty, &iRc), "");
    EXPECT_EQ(iRc, 1);
    // The model has no type word.
    std::unique_ptr<KfiElementLogEntity> pzModel = Entity(reinterpret_cast<AX_ELEMENT*>(m_pzModel));
    EXPECT_EQ(Write(*pzModel, &iRc), "");
    EXPECT_EQ(iRc, 99);
    EXPECT_TRUE(m_zLog.HasName("KfiBrepElementLogEntity::OnSerialize"));
    // A stream that takes nothing.
    std::unique_ptr<KfiElementLogEntity> pz = Entity(Bottom());
    std::ostringstream os;
    // The stream is already bad before the call, so the entity must notice that its bytes were not
    // accepted and may not report 0.
    os.setstate(std::ios::badbit);
    EXPECT_EQ(pz->Serialize(os, 1), 99);
    // Emptied so that the checks below cannot be met by what the refused writes above have logged.
    m_zLog.Clear();
    EXPECT_THROW(KfiBrepElementLogEntity::CreateInstance(nullptr, true), KxuRuntimeError);
    EXPECT_TRUE(m_zLog.Raised("pzElm != 0"));
    EXPECT_TRUE(m_zLog.HasName("KfiBrepElementLogEntity::CreateInstance"));
    EXPECT_THROW(KfiBrepElementLogEntity::CreateInstance4RefEntity("k", nullptr), KxuRuntimeError);
}

TEST_F(BrepLogEntityTest, TheWrittenEntitiesAreWellFormedXml)
{
    if (access(kXmlLint, X_OK) != 0)
        GTEST_SKIP() << "xmllint is not installed";
    // Contains the five characters for which XML predefines entities (<, >, &, and both quotes),
    // so one that was left raw where it matters would make xmllint fail.
    ASSERT_EQ(0, ax_CreateIdentification(m_zCube.vEdge[0], "<\"edge\" 'one' & more>"));
    // The entities are wrapped in one root element because a well-formed XML document has exactly
    // one.
    std::string strDoc = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Entities>\n";
    std::unique_ptr<KfiElementLogEntity> pzFace = Entity(Bottom());
    std::unique_ptr<KfiElementLogEntity> pzEdge = Entity(m_zCube.vEdge[0]);
    std::unique_ptr<KfiElementLogEntity> pzRef(KfiBrepElementLogEntity::CreateInstance4RefEntity("a&\"b\"", Bottom()));
    strDoc += Written(*pzFace) + Written(*pzEdge) + Written(*pzRef) + "</Entities>\n";
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    EXPECT_EQ(0, RunXmlLint(zDir.Write("entities.xml", strDoc))) << strDoc;
}

} // namespace
