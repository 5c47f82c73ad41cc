// Comp reps as "Rep" elements: inline below 3.3, from 3.3 their contents in
// a serialized sub file that the element names; the sub-file names; and the
// default comp-rep reader that reads both forms back.
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include "mox_model/archive/KxmCompRepScopeSerializer.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_qox3/xml/CompRepTestSupport.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"
#include "vuq_qox3/xml/Qox3WriterTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;
using vuq::KelElementPtr;
using vuq::KelMoxCompRepSerializer;
using vuq::KelQox3XmlWriter;
using vuq::KelXmlWriterCompRep;

// Gives the bare number without the letter the document puts before it; the callers add "c" or
// "r", so one helper serves components and comp reps.
std::string IdOf(const KxmElementPtr& pzElement)
{
    return std::to_string(pzElement->GetElementId());
}

// "c<component>r<comp rep>" of the model's comp rep.
std::string NumbersOf(const ContentModel& z)
{
    return "c" + IdOf(z.pzPart) + "r" + IdOf(z.pzRep);
}

// Writes the session as "data.xml" into the directory, where its sub files land beside it, and
// returns only the main document's text. The callback runs before the write, since a comp-rep
// writer registered later would miss it; an empty callback is skipped.
std::string WriteToDirectory(const ContentModel& z, const QrvTestDir& zDir, const KutVersionInfo& zVersion,
                             const std::function<void(KelQox3XmlWriter&)>& fnConfigure = nullptr)
{
    KelQox3XmlWriter zWriter(zVersion);
    if (fnConfigure)
        fnConfigure(zWriter);
    zWriter.WriteQox3(z.pzSession, zDir.File("data.xml"));
    return QrvTestDir::Read(zDir.File("data.xml"));
}

TEST(CompRepMembers, Below33TheContentsAreInline)
{
    const ContentModel z;
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 2, 0, 0));
    MemoryStorage zStorage;
    const std::string strText = WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage);
    // The closing bracket directly after the id shows that the element has no "file" attribute;
    // with one, this text would not be found.
    const size_t iRep = strText.find("<Rep id=\"r" + IdOf(z.pzRep) + "\">\n<Properties>\n");
    ASSERT_NE(iRep, std::string::npos) << strText;
    const std::string strRep = strText.substr(iRep, strText.find("</Rep>", iRep) - iRep);
    EXPECT_NE(strRep.find("\n<Attrs>\n"), std::string::npos) << strRep;
    EXPECT_NE(strRep.find("\n<Aliases>\n"), std::string::npos) << strRep;
    EXPECT_TRUE(zStorage.Ids.empty());
    EXPECT_TRUE(zWriter.GetWrittenFileList().empty());
}

TEST(CompRepMembers, From33ContentsGoIntoASerializedSubFile)
{
    const ContentModel z;
    const ContentModel zEmpty(false);
    std::string strLast;
    for (const char* acVersion : {"3.3", "3.4"}) {
        SCOPED_TRACE(acVersion);
        KelQox3XmlWriter zWriter{KutVersionInfo(acVersion)};
        MemoryStorage zStorage;
        const std::string strText = WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage);
        const std::string strFile = "data" + NumbersOf(z) + ".qox_comprep";
        // With component 1 and comp rep 2 the attribute names "datac1r2.qox_comprep". The storage
        // must have been asked for just that id, or a reader could not get from the element to its
        // sub file.
        const size_t iRep = strText.find("<Rep id=\"r" + IdOf(z.pzRep) + "\" file=\"" + strFile + "\">\n<Properties>\n");
        ASSERT_NE(iRep, std::string::npos) << strText;
        // Only the properties stay in the document.
        const std::string strRep = strText.substr(iRep, strText.find("</Rep>", iRep) - iRep);
        EXPECT_EQ(strRep.find("<Attrs>"), std::string::npos) << strRep;
        EXPECT_EQ(strRep.find("<Aliases>"), std::string::npos) << strRep;
        EXPECT_EQ(zStorage.Ids, std::vector<std::string>{strFile});
        strLast = strText;
        // The shared writer lists nothing; a writer of the XML writer's own does.
        EXPECT_TRUE(zWriter.GetWrittenFileList().empty());
        EXPECT_EQ(KelXmlWriterCompRep::GetInstance()->BeginWrittenFileList(),
                  KelXmlWriterCompRep::GetInstance()->EndWrittenFileList());
        zWriter.RegisterCompRepWriter(KelElementPtr<KelXmlWriterCompRep>(new KelXmlWriterCompRep));
        MemoryStorage zOwn;
        EXPECT_EQ(WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zOwn), strText);
        EXPECT_EQ(zWriter.GetWrittenFileList(), std::vector<std::string>{strFile});

        // Nothing of its own: no sub file, no "file" attribute.
        MemoryStorage zNone;
        // The registered writer still lists one file from the write before, so the empty list
        // below also shows that a write starts its list anew.
        const std::string strEmpty = WriteToText(zWriter, zEmpty.pzSession, KxmComponentPtr(), &zNone);
        EXPECT_NE(strEmpty.find("<Rep id=\"r" + IdOf(zEmpty.pzRep) + "\">\n"), std::string::npos) << strEmpty;
        EXPECT_TRUE(zNone.Ids.empty());
        EXPECT_TRUE(zWriter.GetWrittenFileList().empty());
    }
    QOX3_EXPECT_WELL_FORMED(strLast);
}

TEST(CompRepMembers, SubFileNamesFollowTheDocument)
{
    const ContentModel z;
    const std::string strNumbers = NumbersOf(z);
    // The expected base name for a document name that needs encoding. It holds the process id and
    // the session's address, so it differs between runs and has to be put together here.
    char acSession[64];
    std::snprintf(acSession, sizeof(acSession), "temp%d%p", static_cast<int>(getpid()),
                  static_cast<const void*>(z.pzSession.Get()));
    // strId is the name without a directory and strPath adds the document's own. Only the last
    // extension is cut off, so "out/model.v2.xml" gives the base "model.v2", while the common main
    // document has its base replaced by "Rep".
    const struct {
        const char* acName;
        std::string strDocument;
        std::string strId;
        std::string strPath;
    } aCase[] = {
        {"main document", "data.xml", "data" + strNumbers + ".qox_brep", "data" + strNumbers + ".qox_brep"},
        {"in a directory", "out/model.v2.xml", "model.v2" + strNumbers + ".qox_brep",
         "out/model.v2" + strNumbers + ".qox_brep"},
        {"common main document", "tmp/CommonMain.rep_xml", "Rep" + strNumbers + ".qox_brep",
         "tmp/Rep" + strNumbers + ".qox_brep"},
        {"name that needs encoding", "d\xC3\xA4ta.xml", acSession + strNumbers + ".qox_brep",
         acSession + strNumbers + ".qox_brep"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
        std::ostringstream os;
        KelQox3XmlWriter::WriteTarget zTarget;
        zTarget.strTargetName = c.strDocument;
        zTarget.pzStream = &os;
        MemoryStorage zStorage;
        zTarget.pzFileStorage = &zStorage;
        CharSetModeScope zMode(KXU_CHARSET_UTF8);
        // The writer learns the document name from this target, so MakeSubFileName gives a
        // matching name only after the write.
        zWriter.WriteQox3(z.pzSession, KxmComponentPtr(), zTarget, nullptr);
        std::string strId;
        std::string strPath;
        KelXmlWriterCompRep::MakeSubFileName(&zWriter, z.pzRep, ".qox_brep", &strId, &strPath);
        EXPECT_EQ(strId, c.strId);
        EXPECT_EQ(strPath, c.strPath);
        // ".qox_brep" has 9 characters, so "datac1r2.qox_brep" becomes "datac1r2.qox_comprep", the
        // id that the write itself must have used for the contents.
        EXPECT_EQ(zStorage.Ids, std::vector<std::string>{c.strId.substr(0, c.strId.size() - 9) + ".qox_comprep"});
    }

    // 255 characters of base name and the extension reach the limit.
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    MemoryStorage zStorage;
    std::ostringstream os;
    KelQox3XmlWriter::WriteTarget zTarget;
    // The base name alone has 255 characters, and the numbers and the extension are still to be
    // added. The empty id list at the end shows that the name is refused before the storage is
    // asked for a stream.
    zTarget.strTargetName = std::string(255, 'a') + ".xml";
    zTarget.pzStream = &os;
    zTarget.pzFileStorage = &zStorage;
    QrvErrorLogScope zLog;
    EXPECT_THROW(zWriter.WriteQox3(z.pzSession, KxmComponentPtr(), zTarget, nullptr), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zLog.Has("KelXmlWriterCompRep::MakeSubFleNameForCompRep", "File name is too long."));
    EXPECT_TRUE(zStorage.Ids.empty());
}

TEST(CompRepMembers, WriteReadWriteGivesTheSameBytes)
{
    QrvTestDir zFirst;
    QrvTestDir zSecond;
    ASSERT_TRUE(zFirst.Ok() && zSecond.Ok());
    const ContentModel z(true, 2);
    const std::string strDocument = WriteToDirectory(z, zFirst, KutVersionInfo(3, 4, 0, 0));
    const std::map<std::string, std::string> mapFirst = FilesIn(zFirst.Path().string());
    ASSERT_EQ(mapFirst.size(), 3u);

    // The receiving session starts without comp reps, so the ones compared below came from the
    // document.
    ContentModel zRead(false, 0);
    KelQox3XmlReader zReader;
    QrvErrorLogScope zLog;
    ReadWithDefaultReader(zReader, zRead.pzSession, zFirst.File("data.xml"));
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    const std::map<std::string, KxmCompRepPtr> mapRead = RepsByName(zReader);
    ASSERT_EQ(mapRead.size(), 2u);
    EXPECT_EQ(ContentsOf(mapRead.at("Rep 0 & <one>")), ContentsOf(z.vpzReps[0]));
    EXPECT_EQ(ContentsOf(mapRead.at("Rep 1 & <one>")), ContentsOf(z.vpzReps[1]));

    WriteToDirectory(zRead, zSecond, KutVersionInfo(3, 4, 0, 0));
    // The sub-file names carry component and comp-rep ids, so equal maps also need the reader to
    // give the elements the ids they had; with new ids the contents could match while the names
    // would not.
    EXPECT_EQ(FilesIn(zSecond.Path().string()), mapFirst);
    QOX3_EXPECT_WELL_FORMED(strDocument);
}

// The model's document at 3.4 with its sub file, changed by the case.
TEST(CompRepMembers, TheDefaultReaderLoadsWhatTheVersionNames)
{
    const ContentModel z;
    const std::string strFile = "data" + NumbersOf(z) + ".qox_comprep";
    const std::string strContents = ContentsOf(z.pzRep);
    const std::string strNoContents = ContentsOf(ContentModel(false).pzRep);
    // Changes the first occurrence only. A text that is not found leaves the document as it was,
    // which is why the loop asserts that the sub-file name is there before it applies a change.
    const auto fnReplace = [](std::string str, const std::string& strFrom, const std::string& strTo) {
        const size_t i = str.find(strFrom);
        return i == std::string::npos ? str : str.replace(i, strFrom.size(), strTo);
    };
    // A false bKeepSubFile with a true bReads proves that the reader got along without the sub
    // file. pstrContents is null where reading has to fail, and the loop leaves those cases before
    // it is dereferenced.
    const struct {
        const char* acName;
        std::function<std::string(const std::string&)> fnChange;
        bool bKeepSubFile;
        bool bReads;
        const std::string* pstrContents;
    } aCase[] = {
        {"as written", [](const std::string& s) { return s; }, true, true, &strContents},
        // Before 3.3 the "file" attribute is not looked at.
        {"version 3.2", [&](const std::string& s) { return fnReplace(s, "version=\"3.4\"", "version=\"3.2\""); },
         false, true, &strNoContents},
        {"no file at 3.4", [&](const std::string& s) { return fnReplace(s, " file=\"" + strFile + "\"", ""); }, false,
         true, &strNoContents},
        {"missing sub file", [](const std::string& s) { return s; }, false, false, nullptr},
        {"file outside the directory",
         [&](const std::string& s) { return fnReplace(s, "file=\"" + strFile, "file=\"../" + strFile); }, true,
         false, nullptr},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // A new directory per case, because some cases delete the sub file and all of them rewrite
        // the main document.
        QrvTestDir zDir;
        ASSERT_TRUE(zDir.Ok());
        const std::string strDocument = WriteToDirectory(z, zDir, KutVersionInfo(3, 4, 0, 0));
        ASSERT_NE(strDocument.find(strFile), std::string::npos);
        zDir.Write("data.xml", c.fnChange(strDocument));
        if (!c.bKeepSubFile)
            std::remove(zDir.File(strFile).c_str());

        ContentModel zRead(false, 0);
        KelQox3XmlReader zReader;
        QrvErrorLogScope zLog;
        if (!c.bReads) {
            EXPECT_ANY_THROW(ReadWithDefaultReader(zReader, zRead.pzSession, zDir.File("data.xml")));
            continue;
        }
        ReadWithDefaultReader(zReader, zRead.pzSession, zDir.File("data.xml"));
        EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
        const std::map<std::string, KxmCompRepPtr> mapRead = RepsByName(zReader);
        ASSERT_EQ(mapRead.size(), 1u);
        EXPECT_EQ(ContentsOf(mapRead.at("Rep 0 & <one>")), *c.pstrContents);
    }
}

// Counts the scope serializers it makes for each direction.
class CountingSerializer : public KelMoxCompRepSerializer {
public:
    explicit CountingSerializer(int* pnMade) : m_pnMade(pnMade) {}
    KxmCompRepScopeSerializer* OnCreateCompRepScopeSerializer(const KxmLibInfoTable& zTable) override
    {
        // Counts first and then lets the base class make the real serializer, so writing and
        // reading work as they do without the count.
        ++*m_pnMade;
        return KelMoxCompRepSerializer::OnCreateCompRepScopeSerializer(zTable);
    }

private:
    int* m_pnMade;
};

TEST(CompRepMembers, AnOwnSerializerServesBothDirections)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const ContentModel z(true, 2);
    int nStored = 0;
    const KelElementPtr<KelXmlWriterCompRep> pzWriter =
        KelXmlWriterCompRep::CreateInstanceWithMoxSerializer(new CountingSerializer(&nStored));
    // One reference means that pzWriter is the only holder and that the creating function left no
    // extra one behind.
    EXPECT_EQ(pzWriter->GetReferenceCount(), 1);
    WriteToDirectory(z, zDir, KutVersionInfo(3, 4, 0, 0),
                     [&](KelQox3XmlWriter& zWriter) { zWriter.RegisterCompRepWriter(pzWriter); });
    // One scope serializer per comp rep with contents. The XML writer is gone by now, but pzWriter
    // still holds the comp-rep writer, so its list of files can be read.
    EXPECT_EQ(nStored, 2);
    EXPECT_EQ(std::distance(pzWriter->BeginWrittenFileList(), pzWriter->EndWrittenFileList()), 2);

    int nLoaded = 0;
    ContentModel zRead(false, 0);
    KelQox3XmlReader zReader;
    // Set before the read, so that the counting serializer is the one that loads both sub files.
    // Separate counters keep the two directions apart.
    zReader.SetDefaultCompRepReader(
        KelCompRepReader::CreateInstanceWithMoxSerializer(&zReader, new CountingSerializer(&nLoaded)));
    zReader.ReadQox3(zRead.pzSession, zDir.File("data.xml"));
    EXPECT_EQ(nLoaded, 2);
    EXPECT_EQ(ContentsOf(RepsByName(zReader).at("Rep 1 & <one>")), ContentsOf(z.vpzReps[1]));
}

// Sub files whose bytes cannot be written.
class FullDiskStorage : public MemoryStorage {
public:
    // Takes no byte: overflow reports end of file and xsputn a count of zero, which is how a
    // stream learns that its buffer failed.
    class FullBuf : public std::streambuf {
    protected:
        int_type overflow(int_type) override { return traits_type::eof(); }
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    };
    // Opening succeeds and the id is recorded; the failure comes only with the bytes, as on a disk
    // with no room left.
    std::streambuf* OpenStreamBuf(const std::string& strFileId) override
    {
        Ids.push_back(strFileId);
        return new FullBuf;
    }
};

TEST(CompRepMembers, ASubFileThatCannotBeWrittenFailsTheWrite)
{
    const ContentModel z;
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    FullDiskStorage zStorage;
    QrvErrorLogScope zLog;
    EXPECT_ANY_THROW(WriteToText(zWriter, z.pzSession, KxmComponentPtr(), &zStorage));
    // One recorded id shows that the sub file was named and opened, so the error comes from
    // writing its contents.
    EXPECT_EQ(zStorage.Ids.size(), 1u);
    EXPECT_TRUE(zLog.HasName("KelXmlWriterCompRep::WriteCompRepImplByMoxSerialize")) << ErrorStackText();
}

} // namespace
