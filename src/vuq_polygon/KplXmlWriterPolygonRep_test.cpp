// Polygon comp reps in component files: a part whose comp rep holds a
// polygon volume (its polygon set, a named face), attributes and an alias
// is written by our writer, read back into a new session as a polygon comp
// rep with the same contents, and written again with the same members (the
// archive form) or the same contents (the text sub file of 3.0 to 3.2).
#include "vuq_polygon/KplXmlWriterPolygonRep.h"

#include "vuq_file/entry_point/ComponentFileTestSupport.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_file/entry_point/q3_ReadComponentFile.h"
#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_polygon/KplPolygonRepSubHandler.h"
#include "vuq_polygon/PolygonRepTestSupport.h"
#include "vuq_qox3/xml/CompRepTestSupport.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/polygon_rep/KelPolygonSetWriter.h"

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

    // The part's comp reps: type, attributes, aliases and every polygon content.
    static std::string DescribePolygons(const KxmComponentPtr& pzComponent)
    {
        std::string str;
        for (const auto& pzMember : pzComponent->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
            KxmCompRepPtr pzRep;
            if (!mox::KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzRep))
                continue;
            str += "rep " + pzRep->GetCompRepTypeName() + " " + std::to_string(pzRep->GetCompRepType()) + "\n";
            str += qox3test::ContentsOf(pzRep);
            str += polytest::Describe(pzRep);
        }
        return str;
    }

    QrvTestDir m_zDir;
    KfiComponentFileController* m_pzController = nullptr;
};

// What a version before 3.1 cannot hold: the point and polyline elements
// (and so the attribute's reference to one).
std::string WithoutPointsAndPolylines(const std::string& str)
{
    std::string strOut;
    size_t iBegin = 0;
    while (iBegin < str.size()) {
        const size_t iEnd = str.find('\n', iBegin);
        std::string strLine = str.substr(iBegin, iEnd - iBegin);
        iBegin = iEnd == std::string::npos ? str.size() : iEnd + 1;
        if (strLine.rfind("polylines ", 0) == 0 || strLine.rfind(" line", 0) == 0 || strLine.rfind("points ", 0) == 0)
            continue;
        const size_t iPoints = strLine.find(" $Points='");
        if (iPoints != std::string::npos)
            strLine = strLine.substr(0, iPoints) + " $Points lost";
        strOut += strLine + "\n";
    }
    return strOut;
}

TEST_F(PolygonRepFileTest, APolygonPartReadsBackEqualAndWritesTheSameMembersAgain)
{
    struct Case {
        KutVersionInfo zVersion;
        bool bArchive;  // the same members again
        bool bElements; // point and polyline elements kept
    };
    const Case azCases[] = {
        {KutVersionInfo(3, 4, 0, 0), true, true},   {KutVersionInfo(3, 3, 0, 0), true, true},
        {KutVersionInfo(3, 2, 9, 9), false, true},  {KutVersionInfo(3, 1, 0, 0), false, true},
        {KutVersionInfo(3, 0, 0, 0), false, false},
    };
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.zVersion.ToString());
        const std::string strTag = zCase.zVersion.ToString();
        // A model of its own for each version, so that the ids are the same.
        cfrtest::ScratchModel zWrite;
        const cfrtest::Part zPart = cfrtest::MakePart(zWrite.SessionPtr(), 3, "POLY", "PolygonRep");
        qox3test::ContentModel::Fill(zPart.pzRep, 1);
        polytest::FillRich(zPart.pzRep, 1);
        const std::string strFirst = File("first" + strTag + ".tbk");
        cfrtest::WriteComponentFile(zWrite.SessionPtr(), zPart.pzComponent, strFirst,
                                    cfrtest::ComponentFileAttributes(), nullptr, zCase.zVersion);
        const cfrtest::PackageContents zFirst = cfrtest::ContentsOfPackage(strFirst);
        int nPolygonMembers = 0;
        for (const auto& zMember : zFirst.mapMembers) {
            if (zMember.first.size() <= 9 || zMember.first.compare(zMember.first.size() - 9, 9, ".qox_poly") != 0)
                continue;
            ++nPolygonMembers;
            // Before 3.3 the member is the text form, in the version of the output.
            if (!zCase.bArchive) {
                EXPECT_EQ(zCase.bElements ? " QOXPOLYGON   3   1   2   0       0\n"
                                          : " QOXPOLYGON   3   0   0   1       0\n",
                          zMember.second.substr(0, 36));
            }
        }
        EXPECT_EQ(1, nPolygonMembers);

        cfrtest::ScratchModel zRead;
        KxmComponentPtr pzTop;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zRead.Session(), strFirst.c_str(), &pzTop, nullptr))
            << cfrtest::ErrorStackText();
        ASSERT_FALSE(pzTop.IsNull());
        EXPECT_EQ(cfrtest::Describe(zPart.pzComponent), cfrtest::Describe(pzTop));
        std::string strDescribed = DescribePolygons(zPart.pzComponent);
        EXPECT_NE(std::string::npos, strDescribed.find("face face 1"));
        EXPECT_NE(std::string::npos, strDescribed.find("$Face=face group 1 $Points='points 1'"));
        if (!zCase.bElements)
            strDescribed = WithoutPointsAndPolylines(strDescribed);
        EXPECT_EQ(strDescribed, DescribePolygons(pzTop));

        const std::string strSecond = File("second" + strTag + ".tbk");
        cfrtest::WriteComponentFile(zRead.SessionPtr(), pzTop, strSecond, cfrtest::ComponentFileAttributes(), nullptr,
                                    zCase.zVersion);
        const cfrtest::PackageContents zSecond = cfrtest::ContentsOfPackage(strSecond);
        EXPECT_EQ(zFirst.mapAttributes, zSecond.mapAttributes);
        if (zCase.bArchive) {
            EXPECT_EQ(zFirst.mapMembers, zSecond.mapMembers);
        } else {
            // The text form names elements by ids that a read makes anew.
            cfrtest::ScratchModel zAgain;
            KxmComponentPtr pzAgain;
            ASSERT_EQ(0, q3_ReadComponentFile2(m_pzController, zAgain.Session(), strSecond.c_str(), &pzAgain, nullptr))
                << cfrtest::ErrorStackText();
            EXPECT_EQ(strDescribed, DescribePolygons(pzAgain));
        }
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

// The reader's refusals: a comp rep of another type, and a text sub file
// that cannot be opened; an empty file name loads nothing from 3.3 on.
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
    // Before 3.3 the text sub file is read, and a missing one fails; so it
    // does when the comp rep is to stay unloaded, whose placeholders would
    // otherwise stand for contents that no file holds.
    zReader.AllocateDummyFileStorage();
    zReader.CheckAndSetFileVersionToRead(KutVersionInfo(3, 2, 5, 0));
    struct Case {
        const char* acName;
        const char* acFile;
        bool bUnload;
        const char* acFunction;
        const char* acFailure;
    };
    const Case azCases[] = {
        {"missing", "missing.qox_poly", false, "KplPolygonRepReader::ReadFileAndGetSubHandler_Qox3_0",
         "Failed to open sub file."},
        // The storage's own text.
        {"missing, left unread", "missing.qox_poly", true, "KplPolygonRepReader::ReadFileAndGetSubHandler_Qox3_0",
         "failed to open filebuf."},
    };
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.acName);
        zReader.SetCompRepReadingStrategyForLessMemoryMode(zCase.bUnload, true);
        QrvErrorLogScope zCaseLog;
        EXPECT_THROW(zPolygonReader.GetSubHandler(pzPolygon, zCase.acFile), KxuException);
        EXPECT_TRUE(zCaseLog.Has(zCase.acFunction, zCase.acFailure)) << cfrtest::ErrorStackText();
        EXPECT_TRUE(pzPolygon->GetCompRepScope()->GetChildElementList().CollectMembers().empty());
    }
    zReader.SetCompRepReadingStrategyForLessMemoryMode(false, true);

    zReader.CheckAndSetFileVersionToRead(KutVersionInfo(3, 3, 0, 0));
    mox::KelCompRepSubHandler* pzHandler = zPolygonReader.GetSubHandler(pzPolygon, std::string());
    ASSERT_NE(nullptr, pzHandler);
    EXPECT_TRUE(pzPolygon->GetCompRepScope()->GetChildElementList().CollectMembers().empty());
}

} // namespace
