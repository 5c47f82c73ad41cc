// Polygon comp reps in plain format-3 documents before 3.3: the elements
// the writer puts into the "Rep" element, how the reader takes documents
// that name what the sub file does not have, reading with the comp rep
// left unloaded, and unloading into temporary files and back.
#include "vuq_polygon/KplPolygonRepSubHandler.h"

#include "vuq_env/environment/ax_kernel_env_test_support.h"
#include "vuq_polygon/KplPolygonRepReader.h"
#include "vuq_polygon/KplXmlWriterPolygonRep.h"
#include "vuq_polygon/PolygonRepTestSupport.h"
#include "vuq_qox3/xml/CompRepTestSupport.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/SessionArchive.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using mox::KxmCompRepPtr;

class PolygonRepDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_zDir.Ok());
        m_pzSession = QrvNewMoxSession();
        m_pzPart = m_pzSession->GetModel()->CreateComponent(3);
        m_pzRep = NewRep(m_pzPart, "rep");
        polytest::FillRich(m_pzRep, 4);
    }
    KxmCompRepPtr NewRep(const mox::KxmComponentPtr& pzPart, const std::string& strName)
    {
        const KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName("PolygonRep");
        pzRep->SetTextProperty("$Name", strName);
        pzPart->GetComponentScope()->AddRepresentation(pzRep);
        return pzRep;
    }
    // The document's path; its text in *pstrXml when asked.
    std::string Write(const KutVersionInfo& zVersion, const std::string& strName, std::string* pstrXml = nullptr)
    {
        const std::string strPath = m_zDir.File(strName);
        vuq::KelQox3XmlWriter zWriter(zVersion);
        zWriter.RegisterCompRepWriter("PolygonRep", vuq::KelElementPtr<vuq::KelXmlWriterCompRep>(
                                                        vuq::KplXmlWriterPolygonRep::GetInstance().Get()));
        zWriter.WriteQox3(m_pzSession, strPath, m_pzPart);
        if (pstrXml != nullptr)
            *pstrXml = QrvTestDir::Read(strPath);
        return strPath;
    }
    // The comp reps read from the document by "$Name", into a new session
    // that lives as long as the test.
    std::map<std::string, KxmCompRepPtr> Read(const std::string& strPath, bool bUnload)
    {
        m_vpzReadSessions.push_back(QrvNewMoxSession());
        mox::KelQox3XmlReader zReader;
        zReader.RegisterCompRepReader("PolygonRep", new vuq::KplPolygonRepReader(&zReader));
        zReader.SetCompRepReadingStrategyForLessMemoryMode(bUnload, false);
        zReader.ReadQox3(m_vpzReadSessions.back(), strPath);
        return qox3test::RepsByName(zReader);
    }
    static std::string LoadedContents(const KxmCompRepPtr& pzRep)
    {
        if (!pzRep->IsLoaded()) {
            std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsed;
            pzRep->LoadTemporaryFile(&pzUsed);
        }
        return polytest::Describe(pzRep);
    }

    QrvTestDir m_zDir;
    mox::KxmModelSessionPtr m_pzSession;
    mox::KxmComponentPtr m_pzPart;
    KxmCompRepPtr m_pzRep;
    std::vector<mox::KxmModelSessionPtr> m_vpzReadSessions;
};

// One line a tag; polylines before points, both only from 3.1; faces and
// elements with no property but their persistent id as empty elements.
TEST_F(PolygonRepDocumentTest, TheRepElementHoldsTheStructureOfItsVolumesAndElements)
{
    struct Case {
        KutVersionInfo zVersion;
        bool bElements;
    };
    for (const Case& zCase : {Case{KutVersionInfo(3, 0, 0, 0), false}, Case{KutVersionInfo(3, 0, 9, 9), false},
                              Case{KutVersionInfo(3, 1, 0, 0), true}, Case{KutVersionInfo(3, 2, 9, 9), true}}) {
        SCOPED_TRACE(zCase.zVersion.ToString());
        std::string strXml;
        Write(zCase.zVersion, "doc" + zCase.zVersion.ToString() + ".xml", &strXml);
        EXPECT_NE(std::string::npos, strXml.find("type=\"PolygonRep\" file=\""));
        const size_t iVolumes = strXml.find("\n<Volumes>\n<Volume id=\"");
        ASSERT_NE(std::string::npos, iVolumes) << strXml;
        const std::vector<mox::KxmPolygonFacePtr> vFaces =
            polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzRep)[0]->CollectFaces();
        const std::string strPlainFace =
            "<Face id=\"" + std::to_string(vFaces[1]->GetElementId()) + "\" groupIndex=\"1\"/>\n";
        EXPECT_NE(std::string::npos, strXml.find(strPlainFace)) << strXml;
        EXPECT_NE(std::string::npos,
                  strXml.find("<Face id=\"" + std::to_string(vFaces[0]->GetElementId()) + "\" groupIndex=\"2\">\n"));
        const size_t iPolylines = strXml.find("\n<PolylineElems>\n");
        const size_t iPoints = strXml.find("\n<PointElems>\n");
        if (!zCase.bElements) {
            EXPECT_EQ(std::string::npos, iPolylines);
            EXPECT_EQ(std::string::npos, iPoints);
            continue;
        }
        ASSERT_NE(std::string::npos, iPolylines);
        ASSERT_NE(std::string::npos, iPoints);
        EXPECT_LT(iVolumes, iPolylines);
        EXPECT_LT(iPolylines, iPoints);
        const std::vector<mox::KxmMultiPointPtr> vPoints = polytest::ChildrenOf<mox::KxmMultiPoint>(m_pzRep);
        EXPECT_NE(std::string::npos,
                  strXml.find("<PointElem id=\"" + std::to_string(vPoints[1]->GetElementId()) + "\" ref=\"2\"/>\n"));
        // The numbers are for the write only.
        for (const auto& pz : vPoints)
            EXPECT_EQ(0, pz->GetReferenceNumberForVuqInternalUse());
    }
}

// What the sub file does not have, or what the document names without the
// attributes a reference needs, is skipped with its content.
TEST_F(PolygonRepDocumentTest, ElementsTheSubFileDoesNotHaveAreSkipped)
{
    std::string strXml;
    Write(KutVersionInfo(3, 2, 0, 0), "skip.xml", &strXml);
    const std::vector<mox::KxmPolygonVolumePtr> vVolumes = polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzRep);
    struct Case {
        const char* acName;
        const char* acAfter; // the edit is the first match after this text
        std::string strFrom, strTo;
        const char* acGone;  // in the description before, not after
        const char* acAdded; // after only, or null
    };
    const Case azCases[] = {
        {"unknown group", "<Faces>", "groupIndex=\"2\">", "groupIndex=\"9\">", " face 'face b' group 2\n", nullptr},
        {"unknown volume", "<Volumes>", "<Volume id=\"" + std::to_string(vVolumes[0]->GetElementId()) + "\">",
         "<Volume id=\"77777\">", " face 'face b' group 2\n", nullptr},
        {"point element without ref", "<PointElems>", "\" ref=\"1\">\n<Properties>", "\">\n<Properties>",
         "points 'points 4'", " $Points lost"},
        {"unknown point element", "<PointElems>", "\" ref=\"1\">\n<Properties>", "\" ref=\"55\">\n<Properties>",
         "points 'points 4'", " $Points lost"},
    };
    const std::string strFull = polytest::Describe(m_pzRep);
    for (const Case& zCase : azCases) {
        SCOPED_TRACE(zCase.acName);
        std::string strEdited = strXml;
        const size_t iAfter = strEdited.find(zCase.acAfter);
        ASSERT_NE(std::string::npos, iAfter);
        const size_t iAt = strEdited.find(zCase.strFrom, iAfter);
        ASSERT_NE(std::string::npos, iAt) << strEdited;
        strEdited.replace(iAt, zCase.strFrom.size(), zCase.strTo);
        // Beside the original, so that the sub file it names is there.
        const std::string strEditedPath = m_zDir.File(std::string("edited ") + zCase.acName + ".xml");
        QrvTestDir::WriteAll(strEditedPath, strEdited);
        QrvErrorLogScope zLog;
        std::map<std::string, KxmCompRepPtr> mapReps;
        ASSERT_NO_THROW(mapReps = Read(strEditedPath, false));
        ASSERT_EQ(1u, mapReps.count("rep"));
        const std::string strRead = polytest::Describe(mapReps["rep"]);
        EXPECT_NE(std::string::npos, strFull.find(zCase.acGone));
        EXPECT_EQ(std::string::npos, strRead.find(zCase.acGone)) << strRead;
        if (zCase.acAdded != nullptr) {
            EXPECT_NE(std::string::npos, strRead.find(zCase.acAdded)) << strRead;
        }
        // Everything else reads as written.
        EXPECT_NE(std::string::npos, strRead.find("polylines 'lines' type 0")) << strRead;
    }
}

// One sub-handler reads both comp reps of the part: what the first made
// is no anchor of the second.
TEST_F(PolygonRepDocumentTest, TwoCompRepsOfAPartReadWithTheirOwnElements)
{
    const KxmCompRepPtr pzSecond = NewRep(m_pzPart, "second");
    polytest::FillRich(pzSecond, 5);
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 2, 0, 0), KutVersionInfo(3, 4, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        const std::string strPath = Write(zVersion, "two" + zVersion.ToString() + ".xml");
        QrvErrorLogScope zLog;
        std::map<std::string, KxmCompRepPtr> mapRead = Read(strPath, false);
        ASSERT_EQ(1u, mapRead.count("rep"));
        ASSERT_EQ(1u, mapRead.count("second"));
        EXPECT_EQ(polytest::Describe(m_pzRep), polytest::Describe(mapRead["rep"]));
        EXPECT_EQ(polytest::Describe(pzSecond), polytest::Describe(mapRead["second"]));
        EXPECT_NE(polytest::Describe(mapRead["rep"]), polytest::Describe(mapRead["second"]));
    }
}

TEST_F(PolygonRepDocumentTest, ACompRepReadUnloadedLoadsBackAsOneReadNormally)
{
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 2, 0, 0), KutVersionInfo(3, 1, 0, 0),
                                           KutVersionInfo(3, 0, 0, 0), KutVersionInfo(3, 4, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        const std::string strPath = Write(zVersion, "unload" + zVersion.ToString() + ".xml");
        QrvErrorLogScope zLog;
        std::map<std::string, KxmCompRepPtr> mapNormal = Read(strPath, false);
        ASSERT_EQ(1u, mapNormal.count("rep"));
        ASSERT_TRUE(mapNormal["rep"]->IsLoaded());
        const std::string strNormal = polytest::Describe(mapNormal["rep"]);
        std::map<std::string, KxmCompRepPtr> mapUnloaded = Read(strPath, true);
        ASSERT_EQ(1u, mapUnloaded.count("rep"));
        EXPECT_FALSE(mapUnloaded["rep"]->IsLoaded()) << QrvErrorLogScope::Count();
        EXPECT_EQ(strNormal, LoadedContents(mapUnloaded["rep"]));
    }
}

// Polygon-group indices are 64 bits wide in the sub file and in the XML: a
// group whose key needs more than 32 bits keeps its face, read normally or
// left unloaded and loaded back.
TEST_F(PolygonRepDocumentTest, AGroupIndexBeyondThirtyTwoBitsIsReadWhole)
{
    std::string strXml;
    const std::string strPath = Write(KutVersionInfo(3, 2, 0, 0), "wide.xml", &strXml);
    const size_t iFile = strXml.find("file=\"");
    ASSERT_NE(std::string::npos, iFile);
    const size_t iFileEnd = strXml.find('"', iFile + 6);
    const std::string strSubPath = m_zDir.File(strXml.substr(iFile + 6, iFileEnd - iFile - 6));
    std::string strSub = QrvTestDir::Read(strSubPath);
    // The first volume's second group and the face that names it.
    const std::string strGroup = "   10150 2\n 1 2\n 1\n 1\n 2 2\n 1\n 2\n    9\n";
    const size_t iGroup = strSub.find(strGroup);
    ASSERT_NE(std::string::npos, iGroup) << strSub;
    strSub.replace(iGroup, strGroup.size(), "   10150 2\n 1 2\n 1\n 1\n 4294967298 2\n 1\n 2\n    9\n");
    QrvTestDir::WriteAll(strSubPath, strSub);
    const size_t iFace = strXml.find("groupIndex=\"2\"");
    ASSERT_NE(std::string::npos, iFace);
    strXml.replace(iFace, 14, "groupIndex=\"4294967298\"");
    QrvTestDir::WriteAll(strPath, strXml);

    const std::string strExpected = polytest::Describe(m_pzRep);
    ASSERT_NE(std::string::npos, strExpected.find(" face 'face b' group 2\n"));
    for (bool bUnload : {false, true}) {
        SCOPED_TRACE(bUnload ? "left unloaded" : "read");
        QrvErrorLogScope zLog;
        std::map<std::string, KxmCompRepPtr> mapRead;
        ASSERT_NO_THROW(mapRead = Read(strPath, bUnload)) << qox3test::ErrorStackText();
        ASSERT_EQ(1u, mapRead.count("rep"));
        EXPECT_EQ(strExpected, LoadedContents(mapRead["rep"]));
    }
}

// A comp rep to be left unloaded whose sub file is missing, or whose "file"
// names a path rather than a member, fails the read as it does when read
// normally.
TEST_F(PolygonRepDocumentTest, ACompRepLeftUnloadedFailsRatherThanHoldPlaceholders)
{
    std::string strXml;
    const std::string strPath = Write(KutVersionInfo(3, 2, 0, 0), "missing.xml", &strXml);
    const size_t iFile = strXml.find("file=\"");
    ASSERT_NE(std::string::npos, iFile);
    const size_t iFileEnd = strXml.find('"', iFile + 6);
    const std::string strName = strXml.substr(iFile + 6, iFileEnd - iFile - 6);
    struct Case {
        const char* acName;
        std::string strFile;
        const char* acRead;     // the failure read normally
        const char* acUnloaded; // and left unloaded (the storage's text)
    };
    const Case azCases[] = {
        {"missing", "gone.qox_poly", "Failed to open sub file.", "failed to open filebuf."},
        {"a path", "../" + m_zDir.File(strName), "not a plain file name", "not a plain file name"},
    };
    for (const Case& zCase : azCases) {
        std::string strEdited = strXml;
        strEdited.replace(iFile + 6, strName.size(), zCase.strFile);
        const std::string strEditedPath = m_zDir.File(std::string("edited ") + zCase.acName + ".xml");
        QrvTestDir::WriteAll(strEditedPath, strEdited);
        for (bool bUnload : {false, true}) {
            SCOPED_TRACE(std::string(zCase.acName) + (bUnload ? ", left unloaded" : ", read"));
            QrvErrorLogScope zLog;
            EXPECT_THROW(Read(strEditedPath, bUnload), KxuException);
            EXPECT_TRUE(zLog.Has(nullptr, bUnload ? zCase.acUnloaded : zCase.acRead)) << qox3test::ErrorStackText();
        }
    }

    // A document that says it is of version 2.9 cannot have its comp reps
    // unloaded into temporary files: asked to, the reader reads them now
    // rather than keep placeholders, and nothing fails on the way.
    const std::string strContents = polytest::Describe(m_pzRep);
    const size_t iVersion = strXml.find("version=\"3.2\"");
    ASSERT_NE(std::string::npos, iVersion) << strXml.substr(0, 200);
    strXml.replace(iVersion, 13, "version=\"2.9\"");
    QrvTestDir::WriteAll(strPath, strXml);
    for (bool bUnload : {false, true}) {
        SCOPED_TRACE(bUnload ? "left unloaded" : "read");
        std::map<std::string, KxmCompRepPtr> mapRead;
        {
            QrvErrorLogScope zLog;
            ASSERT_NO_THROW(mapRead = Read(strPath, bUnload)) << qox3test::ErrorStackText();
            EXPECT_FALSE(zLog.HasName("st_ExecPostProcess"));
        }
        ASSERT_EQ(1u, mapRead.count("rep"));
        EXPECT_TRUE(mapRead["rep"]->IsLoaded());
        EXPECT_EQ(strContents, polytest::Describe(mapRead["rep"]));
    }
}

// A comp rep read to be left unloaded whose unloading then fails on its
// temporary files (no temporary directory can be made: the base that
// VUQ_TEMP_DIR names is too deep) is failed rather than read as an empty
// comp rep: the read goes on, as it does past every failing post-process,
// and the comp rep stays unloaded without its placeholders; loading its
// contents, or writing them, fails with the reason.
TEST_F(PolygonRepDocumentTest, ACompRepWhoseUnloadingFailsOnItsTemporaryFilesIsFailed)
{
    const std::string strDeep = m_zDir.File(std::string(240, 'L'));
    ASSERT_EQ(0, ::mkdir(strDeep.c_str(), 0700));
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 2, 0, 0), KutVersionInfo(3, 4, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        const std::string strPath = Write(zVersion, "unkept" + zVersion.ToString() + ".xml");
        std::map<std::string, KxmCompRepPtr> mapRead;
        {
            axtest::ScopedEnvironment zEnvironment;
            zEnvironment.Set("VUQ_TEMP_DIR", strDeep);
            QrvErrorLogScope zLog;
            // The reader reports the failing post-process and clears it.
            QrvPrintedErrors zPrinted;
            ASSERT_NO_THROW(mapRead = Read(strPath, true)) << qox3test::ErrorStackText();
            EXPECT_TRUE(zPrinted.Has("Temporary Directory Path Too Long")) << zPrinted.All();
            EXPECT_TRUE(zPrinted.Has("st_UnloadRepPostProcess::Exec")) << zPrinted.All();
        }
        ASSERT_EQ(1u, mapRead.count("rep"));
        const KxmCompRepPtr& pzRead = mapRead["rep"];
        EXPECT_FALSE(pzRead->IsLoaded());
        EXPECT_TRUE(polytest::ChildrenOf<mox::KxmPolygonVolume>(pzRead).empty());
        EXPECT_TRUE(polytest::ChildrenOf<mox::KxmMultiPoint>(pzRead).empty());
        EXPECT_TRUE(polytest::ChildrenOf<mox::KxmMultiPolyline>(pzRead).empty());
        for (int iTry = 0; iTry < 2; ++iTry) {
            QrvErrorLogScope zLog;
            std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsed;
            EXPECT_THROW(pzRead->LoadTemporaryFile(&pzUsed), KxuException);
            EXPECT_TRUE(zLog.Has(nullptr, "Contents not kept: unloading failed while reading."));
            EXPECT_FALSE(pzRead->IsLoaded());
        }
        QrvErrorLogScope zLog;
        vuq::KelQox3XmlWriter zWriter(zVersion);
        zWriter.RegisterCompRepWriter("PolygonRep", vuq::KelElementPtr<vuq::KelXmlWriterCompRep>(
                                                        vuq::KplXmlWriterPolygonRep::GetInstance().Get()));
        EXPECT_THROW(zWriter.WriteQox3(m_vpzReadSessions.back(), m_zDir.File("again" + zVersion.ToString() + ".xml"),
                                       pzRead->GetOwnerComponent()),
                     KxuException);
        EXPECT_TRUE(zLog.Has(nullptr, "Contents not kept: unloading failed while reading."));
    }
}

// A damaged sub file fails the comp rep: read now, the read fails; left
// unloaded, the member is not read until the comp rep is loaded, and then
// the load fails and the comp rep stays unloaded with nothing in it.
TEST_F(PolygonRepDocumentTest, ADamagedSubFileFailsTheCompRep)
{
    std::string strXml;
    const std::string strPath = Write(KutVersionInfo(3, 2, 0, 0), "damaged.xml", &strXml);
    const size_t iFile = strXml.find("file=\"");
    ASSERT_NE(std::string::npos, iFile);
    const std::string strName = strXml.substr(iFile + 6, strXml.find('"', iFile + 6) - iFile - 6);
    const std::string strSubPath = m_zDir.File(strName);
    const std::string strSub = QrvTestDir::Read(strSubPath);
    // Cut inside the first volume: its arrays and ends are missing.
    const size_t iVolume = strSub.find("10000 ");
    ASSERT_NE(std::string::npos, iVolume) << strSub.substr(0, 200);
    QrvTestDir::WriteAll(strSubPath, strSub.substr(0, iVolume + (strSub.size() - iVolume) / 2));
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(Read(strPath, false), KxuException);
        EXPECT_TRUE(zLog.HasName("KplReadPolygonSubFile")) << qox3test::ErrorStackText();
    }
    std::map<std::string, KxmCompRepPtr> mapRead;
    ASSERT_NO_THROW(mapRead = Read(strPath, true)) << qox3test::ErrorStackText();
    ASSERT_EQ(1u, mapRead.count("rep"));
    const KxmCompRepPtr& pzRead = mapRead["rep"];
    ASSERT_FALSE(pzRead->IsLoaded());
    {
        QrvErrorLogScope zLog;
        std::unique_ptr<mox::KxmCompRepUnloadedData> pzUsed;
        EXPECT_THROW(pzRead->LoadTemporaryFile(&pzUsed), KxuException);
        EXPECT_TRUE(zLog.HasName("KplReadPolygonSubFile")) << qox3test::ErrorStackText();
    }
    EXPECT_FALSE(pzRead->IsLoaded());
    EXPECT_TRUE(polytest::ChildrenOf<mox::KxmPolygonVolume>(pzRead).empty());
    EXPECT_TRUE(polytest::ChildrenOf<mox::KxmMultiPoint>(pzRead).empty());
}

TEST_F(PolygonRepDocumentTest, UnloadingWritesTheContentsAndLoadingBringsThemBack)
{
    const std::string strContents = polytest::Describe(m_pzRep);
    // The version that keeps no point and polyline elements comes last.
    for (const KutVersionInfo& zVersion :
         {KutVersionInfo(3, 4, 0, 0), KutVersionInfo(3, 2, 0, 0), KutVersionInfo(3, 0, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_UnloadPolygonRepToTemporaryFileImpl(m_pzRep, zVersion)) << QrvErrorLogScope::Count();
        ASSERT_FALSE(m_pzRep->IsLoaded());
        EXPECT_TRUE(polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzRep).empty());
        // Unloaded already: nothing is written.
        const mox::KxmCompRepUnloadedData* pzData = m_pzRep->GetUnloadedBrepDataForVuqInternalUse();
        EXPECT_EQ(0, ax_UnloadPolygonRepToTemporaryFileImpl(m_pzRep, zVersion));
        EXPECT_EQ(pzData, m_pzRep->GetUnloadedBrepDataForVuqInternalUse());
        // 3.0 holds no point and polyline elements.
        std::string strExpected = strContents;
        if (zVersion < KutVersionInfo(3, 1, 0, 0)) {
            std::string strKept;
            size_t iBegin = 0;
            while (iBegin < strExpected.size()) {
                const size_t iEnd = strExpected.find('\n', iBegin);
                std::string strLine = strExpected.substr(iBegin, iEnd - iBegin);
                iBegin = iEnd + 1;
                if (strLine.rfind("polylines ", 0) == 0 || strLine.rfind(" line", 0) == 0 ||
                    strLine.rfind("points ", 0) == 0)
                    continue;
                const size_t iPoints = strLine.find(" $Points='");
                if (iPoints != std::string::npos)
                    strLine = strLine.substr(0, iPoints) + " $Points lost";
                strKept += strLine + "\n";
            }
            strExpected = strKept;
        }
        EXPECT_EQ(strExpected, LoadedContents(m_pzRep));
    }
}

// A transformation loads the comp rep, moves it and unloads it again with
// the settings its data had.
TEST_F(PolygonRepDocumentTest, AnUnloadedCompRepIsTransformedAndUnloadedAgainInItsVersion)
{
    const double adMove[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 10, 20, 30, 1};
    const KxmCompRepPtr pzLoaded = NewRep(m_pzPart, "loaded");
    polytest::FillRich(pzLoaded, 4);
    pzLoaded->TransformCompRep(1e-12, adMove);
    const std::string strExpected = polytest::Describe(pzLoaded);
    ASSERT_NE(polytest::Describe(m_pzRep), strExpected);
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_UnloadPolygonRepToTemporaryFileImpl(m_pzRep, KutVersionInfo(3, 2, 0, 0)));
    m_pzRep->TransformCompRep(1e-12, adMove);
    ASSERT_FALSE(m_pzRep->IsLoaded());
    auto* pzData = dynamic_cast<vuq::KelCompRepUnloadedData*>(m_pzRep->GetUnloadedBrepDataForVuqInternalUse());
    ASSERT_NE(nullptr, pzData);
    EXPECT_EQ(KutVersionInfo(3, 2, 0, 0), pzData->GetFileVersion());
    EXPECT_EQ(strExpected, LoadedContents(m_pzRep));
}

TEST_F(PolygonRepDocumentTest, OnlyFormatThreeIsUnloaded)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_UnloadPolygonRepToTemporaryFileImpl(m_pzRep, KutVersionInfo(2, 7, 0, 0)));
    EXPECT_TRUE(zLog.Has("ax_UnloadPolygonRepToTemporaryFileImpl", "Not supported QOX version"));
    EXPECT_TRUE(m_pzRep->IsLoaded());
    EXPECT_FALSE(polytest::ChildrenOf<mox::KxmPolygonVolume>(m_pzRep).empty());
}

// An unloaded comp rep whose data are of the output's version is copied;
// for another version it is loaded, written and unloaded again with the
// data it had.
TEST_F(PolygonRepDocumentTest, AnUnloadedCompRepIsCopiedOrWrittenAndUnloadedAgain)
{
    const std::string strExpected = polytest::Describe(m_pzRep);
    ASSERT_EQ(0, ax_UnloadPolygonRepToTemporaryFileImpl(m_pzRep, KutVersionInfo(3, 2, 0, 0)));
    const mox::KxmCompRepUnloadedData* pzData = m_pzRep->GetUnloadedBrepDataForVuqInternalUse();
    for (const KutVersionInfo& zVersion : {KutVersionInfo(3, 2, 5, 0), KutVersionInfo(3, 4, 0, 0),
                                           KutVersionInfo(3, 1, 0, 0)}) {
        SCOPED_TRACE(zVersion.ToString());
        QrvErrorLogScope zLog;
        const std::string strPath = Write(zVersion, "unloaded" + zVersion.ToString() + ".xml");
        EXPECT_FALSE(m_pzRep->IsLoaded());
        EXPECT_EQ(pzData, m_pzRep->GetUnloadedBrepDataForVuqInternalUse());
        std::map<std::string, KxmCompRepPtr> mapRead = Read(strPath, false);
        ASSERT_EQ(1u, mapRead.count("rep"));
        EXPECT_EQ(strExpected, polytest::Describe(mapRead["rep"]));
    }
}

} // namespace
