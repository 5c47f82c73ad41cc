// Unloaded comp reps kept as neutral format 3 in the session's temporary
// directory: saved, loaded back to the same contents and bytes, the shared
// common main document, stored sub files that stand in for package members,
// and the files each data object leaves or removes.
#include "vuq_qox3/xml/KelCompRepUnloadedQox3Data.h"

#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuStreamBufFile.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"
#include "vuq_qox3/xml/CompRepTestSupport.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"
#include "vuq_qox3/xml/UnloadedCompRepTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;
using vuq::KelCompRepUnloadedCallBack;
using vuq::KelCompRepUnloadedData;
using vuq::KelCompRepUnloadedQox3Data;
using vuq::KelElementPtr;
using vuq::KelMoxCompRepSerializer;
using vuq::KelQox3XmlWriter;
using vuq::KelXmlWriterCompRep;

// Reduces a path to its last part, so that the checks do not depend on where the temporary
// directory lies.
std::string FileNameOf(const std::string& strPath)
{
    return std::filesystem::path(strPath).filename().string();
}

// The model written as a loose document with its sub files.
std::map<std::string, std::string> DocumentFiles(const ContentModel& z)
{
    QrvTestDir zDir;
    // Written as 3.4 whatever version the calling test unloads with, so maps taken before and
    // after a load can be compared directly.
    KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    zWriter.WriteQox3(z.pzSession, zDir.File("data.xml"));
    return FilesIn(zDir.Path().string());
}

// Goes full circle for four combinations of version and flag: unload, check the files on disk,
// load, then compare the contents and the written document with those taken beforehand.
TEST(UnloadedCompReps, SavedAndLoadedBackGiveTheSameContentsAndBytes)
{
    const struct {
        const char* acName;
        KutVersionInfo zVersion;
        Kind eKind;
        bool bCommonMain;
        const char* acSubFileExtension;
    } aCase[] = {
        {"3.4", KutVersionInfo(3, 4, 0, 0), Kind::SubFileWriter, false, ".qox_poly"},
        {"3.3 common main", KutVersionInfo(3, 3, 0, 0), Kind::SubFileWriter, true, ".qox_poly"},
        {"3.2", KutVersionInfo(3, 2, 0, 0), Kind::SubFileWriter, false, ".qox_poly"},
        {"3.2 with the common-main flag", KutVersionInfo(3, 2, 0, 0), Kind::SubFileWriter, true, ".qox_poly"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const ContentModel z;
        // Unloading names the comp rep by an alias of its component, which
        // the document lists.
        z.pzRep->PrepareElementAlias();
        const std::string strContents = ContentsOf(z.pzRep);
        // Taken while the comp rep is still loaded. The map is keyed by file name, so the later
        // comparison covers names as well as bytes.
        const std::map<std::string, std::string> mapBefore = DocumentFiles(z);
        const std::string strTemp = z.pzSession->GetTemporaryDirectoryPath("VUQ_TEMP_DIR");

        QrvErrorLogScope zLog;
        TstCallBack zFactory(c.zVersion, c.eKind, c.bCommonMain);
        z.pzRep->UnloadToTemporaryFile(&zFactory);
        ASSERT_FALSE(z.pzRep->IsLoaded()) << ErrorStackText();
        const TstData* pzData = DataOf(z.pzRep);
        ASSERT_NE(pzData, nullptr);
        // The flag leads to the shared document from 3.3 on; the 3.2 case with the flag must end
        // up with the same kind of document as 3.2 without it.
        const bool bShared = c.bCommonMain && !(c.zVersion < KutVersionInfo(3, 3, 0, 0));
        // The name is made of both element ids: component 5 and comp rep 7 would give
        // Repc5r7.rep_xml.
        const std::string strOwn = "Repc" + std::to_string(z.pzPart->GetElementId()) + "r" +
                                   std::to_string(z.pzRep->GetElementId()) + ".rep_xml";
        const std::string strMain = bShared ? "CommonMain.rep_xml" : strOwn;
        EXPECT_EQ(FileNameOf(KxuString(pzData->GetFilePath()).GetString()), strMain);
        const std::string strDocument = QrvTestDir::Read(strTemp + "/" + strMain);
        // Both searches must stop at the same position, which means that the first Rep element has
        // the expected form: bare in the shared document, with an id in a document of its own.
        EXPECT_EQ(strDocument.find(bShared ? "<Rep>\n" : "<Rep id="), strDocument.find("<Rep")) << strDocument;
        EXPECT_EQ(std::filesystem::path(pzData->GetSubFilePath()).extension().string(), c.acSubFileExtension);
        EXPECT_TRUE(KelCompRepUnloadedData::IsExistingFile(pzData->GetSubFilePath()));
        EXPECT_EQ(pzData->CanKeepPersistId(), !(c.zVersion < KutVersionInfo(3, 3, 0, 0)));
        // One main document and one sub file, whether or not the main document is the shared one.
        EXPECT_EQ(FilesIn(strTemp).size(), 2u);

        z.pzRep->LoadTemporaryFile(nullptr);
        EXPECT_TRUE(z.pzRep->IsLoaded());
        EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
        EXPECT_EQ(ContentsOf(z.pzRep), strContents);
        EXPECT_EQ(DocumentFiles(z), mapBefore);
        // The data went with the load, and its files with it, but for the
        // shared document.
        EXPECT_EQ(FilesIn(strTemp).size(), bShared ? 1u : 0u);
    }
}

// Unloads three comp reps through one factory in common-main mode: the first takes the shared
// document, the others must not overwrite it or lose their contents.
TEST(UnloadedCompReps, LaterCompRepsInCommonMainModeKeepTheirContents)
{
    ContentModel z(true, 3);
    std::vector<std::string> vContents;
    for (const KxmCompRepPtr& pzRep : z.vpzReps)
        vContents.push_back(ContentsOf(pzRep));
    const std::string strTemp = z.pzSession->GetTemporaryDirectoryPath("VUQ_TEMP_DIR");
    TstCallBack zFactory(KutVersionInfo(3, 4, 0, 0), Kind::SubFileWriter, true);
    for (const KxmCompRepPtr& pzRep : z.vpzReps)
        pzRep->UnloadToTemporaryFile(&zFactory);
    // One shared document; the later comp reps each a document of their own
    // and a sub file.
    const std::map<std::string, std::string> mapFiles = FilesIn(strTemp);
    // Three main documents, one of them shared, and three sub files make six.
    EXPECT_EQ(mapFiles.size(), 6u);
    EXPECT_EQ(mapFiles.count("CommonMain.rep_xml"), 1u);
    for (const KxmCompRepPtr& pzRep : z.vpzReps) {
        ASSERT_FALSE(pzRep->IsLoaded());
        EXPECT_TRUE(KelCompRepUnloadedData::IsExistingFile(DataOf(pzRep)->GetSubFilePath()));
    }
    EXPECT_EQ(FileNameOf(KxuString(DataOf(z.vpzReps[0])->GetFilePath()).GetString()), "CommonMain.rep_xml");
    EXPECT_NE(FileNameOf(KxuString(DataOf(z.vpzReps[2])->GetFilePath()).GetString()), "CommonMain.rep_xml");

    QrvErrorLogScope zLog;
    // The order 2, 0, 1 shows that a comp rep can be loaded before the ones unloaded earlier, and
    // that the shared document still serves the first.
    for (size_t i : {2u, 0u, 1u}) {
        z.vpzReps[i]->LoadTemporaryFile(nullptr);
        ASSERT_TRUE(z.vpzReps[i]->IsLoaded()) << ErrorStackText();
        EXPECT_EQ(ContentsOf(z.vpzReps[i]), vContents[i]);
        std::string strName;
        EXPECT_TRUE(z.vpzReps[i]->GetTextProperty("$Name", &strName));
        // The name contains an ampersand and an angle bracket, which XML has to escape, so it also
        // checks that property text survives the trip. Index 2 must give "Rep 2 & <one>".
        EXPECT_EQ(strName, "Rep " + std::to_string(i) + " & <one>");
    }
    EXPECT_EQ(zLog.Count(), 0) << ErrorStackText();
    // Of the six files, the loads remove three sub files and two own documents, which leaves the
    // shared one.
    EXPECT_EQ(FilesIn(strTemp).size(), 1u);
}

// A save can fail before writing, because of the version, or afterwards, because of the number of
// written files. Either way the comp rep must stay loaded and unchanged.
TEST(UnloadedCompReps, SavingFailuresLeaveTheCompRepLoaded)
{
    const struct {
        const char* acName;
        KutVersionInfo zVersion;
        Kind eKind;
        const char* acRaised;
    } aCase[] = {
        {"version 2", KutVersionInfo(2, 5, 0, 0), Kind::SubFileWriter, "zFileVersion.GetVersion() >= 3"},
        // The base writer keeps the contents inline before 3.3.
        {"no sub file", KutVersionInfo(3, 2, 0, 0), Kind::BaseWriter, "zWrittenFileList.size() == 1"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const ContentModel z;
        const std::string strContents = ContentsOf(z.pzRep);
        TstCallBack zFactory(c.zVersion, c.eKind, false);
        QrvErrorLogScope zLog;
        EXPECT_THROW(z.pzRep->UnloadToTemporaryFile(&zFactory), KxuRuntimeError);
        EXPECT_TRUE(zLog.Raised(c.acRaised)) << ErrorStackText();
        // The error is raised in OnSave and passes out through the factory, whose guard adds its
        // own name to the log.
        EXPECT_TRUE(zLog.HasName("KelCompRepUnloadedCallBack::CreateData"));
        EXPECT_TRUE(z.pzRep->IsLoaded());
        EXPECT_EQ(ContentsOf(z.pzRep), strContents);
        // In the second case OnSave has already set the main document's path when it throws, so
        // the document goes with the data object that CreateData drops. In the first case nothing
        // was written.
        EXPECT_TRUE(FilesIn(z.pzSession->GetTemporaryDirectoryPath("VUQ_TEMP_DIR")).empty());
    }
}

// Takes the temporary sub file away and lets OnLoad bring it back from a stored file held in
// memory.
TEST(UnloadedCompReps, ALoadCopiesTheStoredSubFileBackWhenItIsGone)
{
    const ContentModel z;
    const std::string strContents = ContentsOf(z.pzRep);
    TstCallBack zFactory(KutVersionInfo(3, 4, 0, 0), Kind::SubFileWriter, true);
    z.pzRep->UnloadToTemporaryFile(&zFactory);
    // Usable only up to the load below, since the data object goes with it.
    TstData* pzData = DataOf(z.pzRep);
    ASSERT_NE(pzData, nullptr);
    const std::string strSubFile = pzData->GetSubFilePath();

    // What a package read does: the member stands for the sub file, whose
    // temporary copy goes.
    KxuMemFile zMember(4096, nullptr);
    pzData->CopySubFileTo(&zMember);
    // Puts the position back at the first byte before the memory file is handed on as the source
    // of the member.
    zMember.OnSeek(0, KxuFile::FROM_BEGIN);
    EXPECT_EQ(static_cast<size_t>(zMember.OnGetLength()), QrvTestDir::Read(strSubFile).size());
    const KxmMemoryStoredFilePtr pzMember = KxmMemoryStoredFile::Create(&zMember);
    pzData->UpdateSubFileForVuqInternalUse(KxuRefCountPtr<KxuRefCountPointeeBase>(pzMember.Get()));
    // Just the file is gone; the data still hold its path, which is the state in which OnLoad
    // copies the member back.
    EXPECT_FALSE(KelCompRepUnloadedData::IsExistingFile(strSubFile));
    // GetSubFile gives the stored object itself, not a copy, so the two pointers must be equal.
    EXPECT_EQ(pzData->GetSubFile().Get(), pzData->GetStoredSubFile().Get());

    QrvErrorLogScope zLog;
    z.pzRep->LoadTemporaryFile(nullptr);
    ASSERT_TRUE(z.pzRep->IsLoaded()) << ErrorStackText();
    EXPECT_EQ(ContentsOf(z.pzRep), strContents);
}

// Calls CreateData directly, so that the test owns the data and decides when they are destroyed.
// Keeping the files overrides both removals; otherwise the sub file goes in either mode and the
// main document goes unless it is the shared one.
TEST(UnloadedCompReps, DestroyedDataRemoveTheirFilesUnlessKept)
{
    const struct {
        const char* acName;
        bool bCommonMain;
        bool bKeep;
        bool bMainStays;
        bool bSubFileStays;
    } aCase[] = {
        {"own document", false, false, false, false},
        {"common main document", true, false, true, false},
        {"kept files", true, true, true, true},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const ContentModel z;
        TstCallBack zFactory(KutVersionInfo(3, 4, 2, 7), Kind::SubFileWriter, c.bCommonMain);
        std::unique_ptr<KxmCompRepUnloadedData> pzData(zFactory.CreateData(z.pzRep));
        TstData* pzTst = dynamic_cast<TstData*>(pzData.get());
        ASSERT_NE(pzTst, nullptr);
        EXPECT_EQ(pzTst->GetFileVersion(), KutVersionInfo(3, 4, 0, 0));
        EXPECT_TRUE(pzTst->GetSecondFlag());
        // Both paths are copied out now, because pzTst dangles once the data are reset.
        const std::string strMain = KxuString(pzTst->GetFilePath()).GetString();
        const std::string strSubFile = pzTst->GetSubFilePath();
        ASSERT_TRUE(KelCompRepUnloadedData::IsExistingFile(strMain));
        ASSERT_TRUE(KelCompRepUnloadedData::IsExistingFile(strSubFile));
        // Setting this after the save is early enough, since it is consulted when files are
        // removed.
        pzTst->SetNotToDelete(c.bKeep);
        pzData.reset();
        EXPECT_EQ(KelCompRepUnloadedData::IsExistingFile(strMain), c.bMainStays);
        EXPECT_EQ(KelCompRepUnloadedData::IsExistingFile(strSubFile), c.bSubFileStays);
    }
}

// Data can make a factory like the one they came from; version and common-main flag must carry
// over, so that another comp rep is unloaded in the same way.
TEST(UnloadedCompReps, TheFactoryOfTheDataUnloadsTheSameWayAgain)
{
    const ContentModel z(true, 2);
    TstCallBack zFactory(KutVersionInfo(3, 4, 0, 0), Kind::SubFileWriter, true);
    z.vpzReps[0]->UnloadToTemporaryFile(&zFactory);
    // The caller owns the new factory, hence the unique_ptr.
    std::unique_ptr<KxmCompRepUnloadedDataFactory> pzAgain(DataOf(z.vpzReps[0])->CreateFactory());
    const TstCallBack* pzCallBack = dynamic_cast<const TstCallBack*>(pzAgain.get());
    ASSERT_NE(pzCallBack, nullptr);
    EXPECT_EQ(pzCallBack->GetFileVersion(), KutVersionInfo(3, 4, 0, 0));
    EXPECT_TRUE(pzCallBack->m_bCommonMain);
    z.vpzReps[1]->UnloadToTemporaryFile(pzAgain.get());
    EXPECT_FALSE(z.vpzReps[1]->IsLoaded());
    // The flag says which mode was asked for, not which document is used: this second comp rep
    // finds the shared document in place and writes its own.
    EXPECT_TRUE(DataOf(z.vpzReps[1])->IsCommonMain());
}

// Without a save there is no stored file: copying must raise an error, while GetSubFile simply
// gives a null pointer.
TEST(UnloadedCompReps, DataWithoutSubFileRefuseToCopyIt)
{
    // Lives on the stack and is never saved, so its destructor meets an empty sub file path, which
    // RemoveTemporaryFile passes over.
    TstData zData(Kind::SubFileWriter);
    QrvErrorLogScope zLog;
    KxuMemFile zTarget(64, nullptr);
    EXPECT_THROW(zData.CopySubFileTo(&zTarget), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!m_pzSubFile.IsNull()"));
    EXPECT_TRUE(zData.GetSubFile().IsNull());
}

// A table of the saved references that says whether it is still current.
class StatusTable : public KxmSymbolTableProxy {
public:
    explicit StatusTable(bool bRecent) : m_bRecent(bRecent) {}
    // Ignores the comp rep; the answer is the one fixed in the constructor.
    bool OnHasRecentStatus(const KxmSmartPtr<KxmCompRep>&) override { return m_bRecent; }

private:
    bool m_bRecent;
};

// Of the four cases only the last expects false: a comp rep counts as current while it is loaded,
// and also when it is unloaded without a table.
TEST(UnloadedCompReps, ASubFileIsCurrentUnlessItsTableSaysOtherwise)
{
    const struct {
        const char* acName;
        bool bUnload;
        KxmPointerSymbolTablePtr pzTable;
        bool bRecent;
    } aCase[] = {
        {"loaded", false, nullptr, true},
        {"unloaded without table", true, nullptr, true},
        {"unloaded with a current table", true, KxmPointerSymbolTablePtr(new StatusTable(true)), true},
        {"unloaded with an old table", true, KxmPointerSymbolTablePtr(new StatusTable(false)), false},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const ContentModel z;
        // CreateData passes the table on to the data, so the comparison below must find the same
        // pointer, or null in the case without a table.
        TstCallBack zFactory(KutVersionInfo(3, 4, 0, 0), Kind::SubFileWriter, false, c.pzTable);
        if (c.bUnload)
            z.pzRep->UnloadToTemporaryFile(&zFactory);
        EXPECT_EQ(KelXmlWriterCompRep::HasRecentStatusSymbolTable(z.pzRep), c.bRecent);
        if (c.bUnload) {
            EXPECT_EQ(DataOf(z.pzRep)->GetSymbolTable().Get(), c.pzTable.Get());
        }
    }
    QrvErrorLogScope zLog;
    // A null comp rep is refused by assertion instead of being reported as current or old.
    EXPECT_THROW(KelXmlWriterCompRep::HasRecentStatusSymbolTable(KxmCompRepPtr()), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("!pzCompRep.IsNull()"));
}

} // namespace
