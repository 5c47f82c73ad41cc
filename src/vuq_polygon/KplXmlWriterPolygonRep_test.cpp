// Polygon comp reps in component files: a part whose comp rep holds a
// polygon volume (its polygon set, a named face), attributes and an alias
// is written by our writer, read back into a new session as a polygon comp
// rep with the same contents, and written again with the same members.
// Versions whose text sub file is not written yet are refused, never
// written without the contents.
#include "vuq_polygon/KplXmlWriterPolygonRep.h"

#include "vuq_file/ComponentFileTestSupport.h"
#include "vuq_file/KfiComponentFileController.h"
#include "vuq_file/q3_ReadComponentFile.h"
#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_qox3/CompRepTestSupport.h"
#include "vuq_qox3/KelCompRepSubHandler.h"
#include "vuq_qox3/KelPolygonSetWriter.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/rep/KxmPolygonVolume.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mox::KxmComponentPtr;
using mox::KxmCompRepPtr;

class PolygonRepFileTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_TRUE(m_zDir.Ok());
        ASSERT_EQ(0, ax_CreateComponentFileController(&m_pzController));
    }
    void TearDown() override
    {
        EXPECT_EQ(0, ax_DeleteComponentFileController(&m_pzController));
        axtest::BrepBodyFixture::TearDown();
    }
    std::string File(const std::string& strName) const { return m_zDir.File(strName); }

    // The part's comp reps: type, contents and the text of every polygon set.
    static std::string DescribePolygons(const KxmComponentPtr& pzComponent)
    {
        std::string str;
        for (const auto& pzMember : pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
            KxmCompRepPtr pzRep;
            if (!mox::KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzRep))
                continue;
            str += "rep " + pzRep->GetCompRepTypeName() + " " + std::to_string(pzRep->GetCompRepType()) + "\n";
            str += qox3test::ContentsOf(pzRep);
            for (const auto& pzChild : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers()) {
                mox::KxmPolygonVolumePtr pzVolume;
                if (!mox::KxmSmartPtr<mox::KxmObject>(pzChild).DynamicCast(pzVolume))
                    continue;
                vuq::KelPolygonSetTextWriter zText;
                zText.WritePolygonSet(pzVolume->GetPolygonSet(), 0);
                str += zText.GetText();
            }
        }
        return str;
    }

    QrvTestDir m_zDir;
    KfiComponentFileController* m_pzController = nullptr;
};

TEST_F(PolygonRepFileTest, APolygonPartReadsBackEqualAndWritesTheSameMembersAgain)
{
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 4, 0, 0), KutVersionInfo(3, 3, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        const std::string strTag = std::to_string(zVersion.GetMinor());
        // A model of its own for each version, so that the ids are the same.
        cfrtest::ScratchModel zWrite;
        const cfrtest::Part zPart = cfrtest::MakePart(zWrite.SessionPtr(), 3, "POLY", "PolygonRep");
        qox3test::ContentModel::Fill(zPart.pzRep, 1);
        const std::string strFirst = File("first" + strTag + ".tbk");
        cfrtest::WriteComponentFile(zWrite.SessionPtr(), zPart.pzComponent, strFirst,
                                    cfrtest::ComponentFileAttributes(), nullptr, zVersion);
        const cfrtest::PackageContents zFirst = cfrtest::ContentsOfPackage(strFirst);
        int nPolygonMembers = 0;
        for (const auto& zMember : zFirst.mapMembers)
            nPolygonMembers += zMember.first.size() > 9 &&
                               zMember.first.compare(zMember.first.size() - 9, 9, ".qox_poly") == 0;
        EXPECT_EQ(1, nPolygonMembers);

        cfrtest::ScratchModel zRead;
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), strFirst.c_str(), &pzTop, nullptr))
            << cfrtest::ErrorStackText();
        ASSERT_FALSE(pzTop.IsNull());
        EXPECT_EQ(cfrtest::Describe(zPart.pzComponent), cfrtest::Describe(pzTop));
        const std::string strDescribed = DescribePolygons(zPart.pzComponent);
        EXPECT_NE(std::string::npos, strDescribed.find("face face 1"));
        EXPECT_EQ(strDescribed, DescribePolygons(pzTop));

        const std::string strSecond = File("second" + strTag + ".tbk");
        cfrtest::WriteComponentFile(zRead.SessionPtr(), pzTop, strSecond, cfrtest::ComponentFileAttributes(), nullptr,
                                    zVersion);
        const cfrtest::PackageContents zSecond = cfrtest::ContentsOfPackage(strSecond);
        EXPECT_EQ(zFirst.mapMembers, zSecond.mapMembers);
        EXPECT_EQ(zFirst.mapAttributes, zSecond.mapAttributes);
    }
}

// Before 3.3 the contents would go into a text sub file that is not
// written yet: the write fails with its text instead of dropping them.
TEST_F(PolygonRepFileTest, VersionsBeforeTheArchiveFormAreRefused)
{
    const cfrtest::Part zPart = cfrtest::MakePart(m_pzSession, 3, "POLY", "PolygonRep");
    qox3test::ContentModel::Fill(zPart.pzRep, 0);
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 2, 9, 9), KutVersionInfo(3, 0, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        QrvErrorLogScope zLog;
        vuq::KelQox3XmlWriter zWriter(zVersion);
        ASSERT_EQ(0, ax_ConfigureQox3XmlWriter(&zWriter, 100001));
        EXPECT_THROW(zWriter.WriteQox3(m_pzSession, File("old.xml"), zPart.pzComponent, nullptr), KxuException);
        EXPECT_TRUE(zLog.Has(nullptr, "Not supported QOX version")) << cfrtest::ErrorStackText();
    }
}

// The element initials of the polygon elements, and the base's for others.
TEST_F(PolygonRepFileTest, PolygonElementsHaveTheirInitials)
{
    qox3test::ContentModel zModel;
    const vuq::KplXmlWriterPolygonRep::Context zContext;
    for (const auto& pzChild : zModel.pzRep->GetCompRepScope()->GetChildElementList().CollectMembers()) {
        mox::KxmPolygonVolumePtr pzVolume;
        ASSERT_TRUE(mox::KxmSmartPtr<mox::KxmObject>(pzChild).DynamicCast(pzVolume));
        EXPECT_EQ("vol", zContext.GetElementInitial(mox::KxmElementPtr(pzVolume)));
        for (const auto& pzFace : pzVolume->CollectFaces())
            EXPECT_EQ("f", zContext.GetElementInitial(mox::KxmElementPtr(pzFace)));
    }
    EXPECT_EQ("r", zContext.GetElementInitial(mox::KxmElementPtr(zModel.pzRep)));
    EXPECT_EQ("a", zContext.GetElementInitial(mox::KxmElementPtr(zModel.pzRep->GetFirstAttribute())));
}

} // namespace

namespace {

using mox::KxmComponentPtr;
using mox::KxmCompRepPtr;

// The reader's refusals: a comp rep of another type, and versions whose
// text sub file it does not read yet; an empty file name loads nothing.
TEST(PolygonRepReaderTest, RefusesWhatItCannotReadAndLoadsNothingWithoutAFile)
{
    const mox::KxmModelSessionPtr pzSession = QrvNewMoxSession();
    mox::KelQox3XmlReader zReader;
    vuq::KplPolygonRepReader zPolygonReader(&zReader);
    const KxmCompRepPtr pzBrep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
    pzBrep->SetCompRepTypeName("brep");
    QrvErrorLogScope zLog;
    EXPECT_THROW(zPolygonReader.GetSubHandler(pzBrep, "a.qox_poly"), KxuException);
    EXPECT_TRUE(zLog.Has(nullptr, "pzCompRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE"));

    const KxmCompRepPtr pzPolygon = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
    pzPolygon->SetCompRepTypeName("PolygonRep");
    zReader.CheckAndSetFileVersionToRead(KutVersionInfo(3, 2, 5, 0));
    EXPECT_THROW(zPolygonReader.GetSubHandler(pzPolygon, "a.qox_poly"), KxuException);
    EXPECT_TRUE(zLog.Has(nullptr, "Not supported QOX version"));

    zReader.CheckAndSetFileVersionToRead(KutVersionInfo(3, 3, 0, 0));
    mox::KelCompRepSubHandler* pzHandler = zPolygonReader.GetSubHandler(pzPolygon, std::string());
    ASSERT_NE(nullptr, pzHandler);
    EXPECT_TRUE(pzPolygon->GetCompRepScope()->GetChildElementList().CollectMembers().empty());
}

} // namespace
