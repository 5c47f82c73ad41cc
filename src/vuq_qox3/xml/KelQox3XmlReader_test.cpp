/*
 * Checks the state that the reader keeps for its sub-handlers: who owns what is registered, what
 * the lookups answer, how waiting post-processes run, and what remains after a complete or a
 * failed read. Some tests call the reader directly without a parse, others feed it small documents
 * through a probe handler or the full main-document read. Helpers owned by the reader write to
 * logs and flags of the test body when they are deleted, so these must be declared before the
 * reader. Where an error is expected, a QrvErrorLogScope is opened ahead of the failing call to
 * catch its log entries.
 */
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmSymbolDefinable.h"
#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelPropertySubHandler.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"
#include "vuq_qox3/xml/KelXmlReader.h"
#include "vuq_qox3/xml/Qox3ReaderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mox;
using namespace qox3test;

// Numbers are plain keys: negative ones work, one colour may stand under several, and registering
// a number again replaces its colour.
TEST(Qox3ReaderColors, RegisteredColorsAreFoundByNumber)
{
    // The registry only keeps the pointers; any distinct addresses will do.
    alignas(8) char acRed[8], acBlue[8];
    KxmMaterialColor* pzRed = reinterpret_cast<KxmMaterialColor*>(acRed);
    KxmMaterialColor* pzBlue = reinterpret_cast<KxmMaterialColor*>(acBlue);
    KelQox3XmlReader zReader;
    EXPECT_EQ(zReader.LookupColor(1), nullptr);
    zReader.RegisterColor(1, pzRed);
    zReader.RegisterColor(-4, pzBlue);
    EXPECT_EQ(zReader.LookupColor(1), pzRed);
    EXPECT_EQ(zReader.LookupColor(-4), pzBlue);
    EXPECT_EQ(zReader.LookupColor(2), nullptr);
    zReader.RegisterColor(1, pzBlue);
    EXPECT_EQ(zReader.LookupColor(1), pzBlue);

    QrvErrorLogScope zLog;
    // Null is the answer for an unknown number, so a registered null colour could not be told from
    // a missing one; registration refuses it.
    EXPECT_THROW(zReader.RegisterColor(5, nullptr), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pzColor"));
    EXPECT_TRUE(zLog.HasName("KelQox3XmlReader::RegisterColor"));
    EXPECT_EQ(zReader.LookupColor(5), nullptr);
}

struct VersionCase {
    // Becomes the last part of the test name, where GoogleTest allows only letters, digits and
    // underscores and needs each name to be unique; hence v3_4_7_1 without dots.
    const char* acName;
    KutVersionInfo zVersion;
    bool bAccepted;
};

class Qox3ReaderVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(Qox3ReaderVersion, NewerThanMajorMinorFourIsRefused)
{
    QrvErrorLogScope zLog;
    KelQox3XmlReader zReader;
    const KutVersionInfo& zVersion = GetParam().zVersion;
    if (GetParam().bAccepted) {
        zReader.CheckAndSetFileVersionToRead(zVersion);
        EXPECT_EQ(zReader.GetFileVersionToRead(), zVersion);
    } else {
        EXPECT_THROW(zReader.CheckAndSetFileVersionToRead(zVersion), KxuRuntimeErrorWithMsg);
        EXPECT_TRUE(zLog.HasExact("KelQox3XmlReader::CheckAndSetFileVersionToRead",
                                  "This file is latter than available and it cannot be read."));
        // The refused version is not kept: the reader still has the default one it was constructed
        // with.
        EXPECT_EQ(zReader.GetFileVersionToRead(), KutVersionInfo());
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, Qox3ReaderVersion,
                         ::testing::Values(VersionCase{"v2_0", KutVersionInfo(2, 0, 0, 0), true},
                                           VersionCase{"v3_0_0_1", KutVersionInfo(3, 0, 0, 1), true},
                                           VersionCase{"v3_3", KutVersionInfo(3, 3, 0, 0), true},
                                           VersionCase{"v3_4_7_1", KutVersionInfo(3, 4, 7, 1), true},
                                           VersionCase{"v3_5", KutVersionInfo(3, 5, 0, 0), false},
                                           VersionCase{"v4_0", KutVersionInfo(4, 0, 0, 0), false}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return info.param.acName; });

// Tells when it is deleted.
class WatchedCompRepReader : public PlainCompRepReader {
public:
    WatchedCompRepReader(KelQox3XmlReader* pzReader, bool* pbDeleted) : PlainCompRepReader(pzReader), m_pbDeleted(pbDeleted)
    {
    }
    // Writes through a pointer into the test body, so the flag has to outlive the KelQox3XmlReader
    // that owns this object.
    ~WatchedCompRepReader() override { *m_pbDeleted = true; }

private:
    bool* m_pbDeleted;
};

// Follows the ownership through the flags: a comp-rep reader is deleted when another one takes its
// name, and the rest go with the KelQox3XmlReader, so the test itself deletes none of them.
TEST(Qox3ReaderCompRepReaders, ReplacedReadersAreDeleted)
{
    bool bFirst = false, bSecond = false, bDefault = false;
    {
        KelQox3XmlReader zReader;
        WatchedCompRepReader* pzFirst = new WatchedCompRepReader(&zReader, &bFirst);
        WatchedCompRepReader* pzSecond = new WatchedCompRepReader(&zReader, &bSecond);
        zReader.RegisterCompRepReader("brep", pzFirst);
        // The same object under the same name again must stay alive. A replacement that simply
        // deleted the previous entry would free the very object it is about to keep.
        zReader.RegisterCompRepReader("brep", pzFirst);
        EXPECT_FALSE(bFirst);
        zReader.RegisterCompRepReader("brep", pzSecond);
        EXPECT_TRUE(bFirst);
        EXPECT_EQ(zReader.LookupCompRepReader("brep"), pzSecond);
        EXPECT_EQ(zReader.LookupCompRepReader("PolygonRep"), nullptr);
        zReader.SetDefaultCompRepReader(new WatchedCompRepReader(&zReader, &bDefault));

        QrvErrorLogScope zLog;
        EXPECT_THROW(zReader.RegisterCompRepReader("", new PlainCompRepReader(&zReader)), KxuRuntimeError);
        EXPECT_TRUE(zLog.Raised("strTypeName.size() > 0"));
        EXPECT_THROW(zReader.RegisterCompRepReader("x", nullptr), KxuRuntimeError);
        EXPECT_TRUE(zLog.Raised("pzReader != 0"));
    }
    // Set by the destructor at the end of the block, which deletes the readers still held; bFirst
    // was already set at the replacement.
    EXPECT_TRUE(bSecond);
    EXPECT_TRUE(bDefault);
}

// The tables of a new reader are empty, and a lookup answers null rather than throwing, so a
// caller has to test the result itself.
TEST(Qox3ReaderSymbols, LookupsOfUnknownNumbersAreNull)
{
    KelQox3XmlReader zReader;
    EXPECT_EQ(zReader.LookupColor(3), nullptr);
    EXPECT_TRUE(zReader.LookupCreatedComponent(3).IsNull());
    EXPECT_TRUE(zReader.LookupHatchingPattern(3).IsNull());
    EXPECT_EQ(zReader.GetAllLoadedComponent(nullptr), 0);
}

// Keeps the events it hears.
class EventLog : public vuq::KelQox3XmlReaderEventListener {
public:
    void OnCreateComponent(int32_t iNumber, const KxmSmartPtr<KxmComponent>& /*pzComponent*/) override
    {
        Created.push_back(iNumber);
    }
    void OnCreateComponentAttribute(const KxmSmartPtr<KxmComponent>& /*pzComponent*/,
                                    const KxmSmartPtr<KxmAttribute>& /*pzAttribute*/) override
    {
        ++Attributes;
    }
    std::vector<int32_t> Created;
    int Attributes = 0;
};

// pzA is registered under 3 and 7, pzB under 5. The list is built in number order, so pzA takes
// the first place through 3, pzB follows, and 7 adds nothing: two components.
TEST(Qox3ReaderSymbols, ComponentUnderTwoNumbersCountsOnce)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const KxmComponentPtr pzA = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    const KxmComponentPtr pzB = pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART);
    KelQox3XmlReader zReader;
    EventLog zEvents;
    zReader.GetEventDispatcher().AddListener(&zEvents);
    zReader.RegisterCreatedComponent(3, pzA);
    zReader.RegisterCreatedComponent(5, pzB);
    zReader.RegisterCreatedComponent(7, pzA);
    std::vector<KxmComponentPtr> vecLoaded;
    EXPECT_EQ(zReader.GetAllLoadedComponent(&vecLoaded), 2);
    ASSERT_EQ(vecLoaded.size(), 2u);
    EXPECT_TRUE(vecLoaded[0] == pzA);
    EXPECT_TRUE(vecLoaded[1] == pzB);
    // The last component is the one of the latest registration, even if it was known before.
    EXPECT_TRUE(zReader.GetLastCreatedComponent() == pzA);
    // An event goes out for every registration, so pzA is announced twice although it counts once.
    EXPECT_EQ(zEvents.Created, (std::vector<int32_t>{3, 5, 7}));

    zReader.DispatchCreateComponentAttributeEvent(pzA, pzA->CreateAttribute());
    zReader.DispatchCreateComponentAttributeEvent(pzA, KxmAttributePtr());
    // Two calls but one event: the call with the null attribute dispatches nothing.
    EXPECT_EQ(zEvents.Attributes, 1);

    // The symbols of the created components name them.
    const KxmPointerSymbolTablePtr pzTable = zReader.MakeCreatedComponentSymbolTable();
    KxuString strSymbol;
    // The symbol is built from the number 5 under which pzB was registered, and the table must
    // lead from that text back to pzB.
    pzB->MakeHatchingPatternSymbol(strSymbol, 5);
    // The table deals in KxmSymbolDefinable pointers, so the component is converted to that base
    // before the addresses are compared.
    EXPECT_EQ(pzTable->OnFindPointer(strSymbol), static_cast<KxmSymbolDefinable*>(pzB.Get()));
}

TEST(Qox3ReaderSymbols, HatchingPatternsOfTheContainerKeepTheirIds)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    KxmHatchingPatternContainer& zContainer = pzSession->GetModel()->ModifyHatchingPatternContainer();
    const KxmHatchingPatternPtr pzOne = zContainer.CreatePattern("one");
    const KxmHatchingPatternPtr pzTwo = zContainer.CreatePattern("two");
    KelQox3XmlReader zReader;
    zReader.RegisterHatchingPatternInContainer(pzSession->GetModel()->GetHatchingPatternContainer());
    EXPECT_EQ(zReader.LookupHatchingPattern(pzOne->GetId()).Get(), pzOne.Get());
    EXPECT_EQ(zReader.LookupHatchingPattern(pzTwo->GetId()).Get(), pzTwo.Get());
    // A document's own numbering, translated back to the container's ids.
    zReader.RegisterHatchingPattern(40, pzTwo);
    std::map<int32_t, int32_t> mapNewToOld;
    // pzTwo is now registered under its own id and under 40, while the map holds one number for
    // each container id; the number 40 is the one expected to remain.
    zReader.GetHatchingPatternNewToOldIdMap(mapNewToOld);
    EXPECT_EQ(mapNewToOld[pzTwo->GetId()], 40);
}

// Records what happens to it; may ask to run again for another owner.
struct ProcessLog {
    std::vector<std::string> vecEvents;
};

class LoggedProcess : public KelQox3XmlReader::PostProcess {
public:
    // By default the process finishes at its first run; pzNext makes it wait once more for that
    // element, and bFail makes it throw.
    LoggedProcess(ProcessLog& zLog, std::string strName, KxmElementPtr pzNext = KxmElementPtr(), bool bFail = false)
        : m_zLog(zLog), m_strName(std::move(strName)), m_pzNext(pzNext), m_bFail(bFail)
    {
    }
    // Logging the deletion lets the tests see when the reader gives up a process that it owns.
    ~LoggedProcess() override { m_zLog.vecEvents.push_back(m_strName + " deleted"); }
    void ExecPostProcess(KxmElementPtr& pzNextOwner, const KxmElementPtr& /*pzOwner*/) override
    {
        // Logged before the throw, so that a failing run still leaves its entry.
        m_zLog.vecEvents.push_back(m_strName + " run");
        if (m_bFail)
            throw KxuRuntimeErrorWithMsg("process failed", __FILE__, __LINE__);
        pzNextOwner = m_pzNext;
        // The next owner is handed out once. If it were kept, the process would ask to wait again
        // after each run and would never finish.
        m_pzNext = nullptr;
    }
    void OnPreDeleteWithFailure() override { m_zLog.vecEvents.push_back(m_strName + " failed"); }

private:
    ProcessLog& m_zLog;
    std::string m_strName;
    KxmElementPtr m_pzNext;
    bool m_bFail;
};

// Four processes wait for pzA and one for pzB. Running pzA's finishes "first", moves "again"
// behind "other" at pzB, drops "broken" when it throws, and still reaches "never", which moves on
// to pzC.
TEST(Qox3ReaderPostProcess, RunInOrderWaitAgainAndReportFailures)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const KxmElementPtr pzA(pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART));
    const KxmElementPtr pzB(pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART));
    const KxmElementPtr pzC(pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART));
    ProcessLog zLog;
    QrvErrorLogScope zErrors;
    {
        KelQox3XmlReader zReader;
        zReader.AddPostProcessFor(pzA, new LoggedProcess(zLog, "first"));
        zReader.AddPostProcessFor(pzB, new LoggedProcess(zLog, "other"));
        zReader.AddPostProcessFor(pzA, new LoggedProcess(zLog, "again", pzB));
        zReader.AddPostProcessFor(pzA, new LoggedProcess(zLog, "broken", KxmElementPtr(), true));
        zReader.AddPostProcessFor(pzA, new LoggedProcess(zLog, "never", pzC));
        zReader.ExecPostProcessFor(pzA);
        // "again" and "never" have no deletion entry because they are still waiting, now for other
        // owners. "broken" is deleted without being told of a failure, since it was the one that
        // threw.
        EXPECT_EQ(zLog.vecEvents, (std::vector<std::string>{"first run", "first deleted", "again run", "broken run",
                                                            "broken deleted", "never run"}));
        // The failure was reported and the stack emptied.
        EXPECT_EQ(zErrors.Count(), 0);
        zLog.vecEvents.clear();
        zReader.ExecPostProcessFor(pzB);
        // "other" was waiting for pzB first, so it runs first. "again" names no further owner this
        // time and is deleted.
        EXPECT_EQ(zLog.vecEvents,
                  (std::vector<std::string>{"other run", "other deleted", "again run", "again deleted"}));
        zLog.vecEvents.clear();
        // Only "never" is left, waiting for pzC, whose processes are not run in this test.
        EXPECT_EQ(zReader.GetWaitingPostProcessCount(), 1u);
        zReader.ClearNotExecutedPostProcess();
        EXPECT_EQ(zLog.vecEvents, (std::vector<std::string>{"never failed", "never deleted"}));
        EXPECT_EQ(zReader.GetWaitingPostProcessCount(), 0u);

        QrvErrorLogScope zCheck;
        // The reader takes the process even when the call throws, so the pointer must not be used
        // or deleted after the next statement.
        LoggedProcess* pzLost = new LoggedProcess(zLog, "no owner");
        EXPECT_THROW(zReader.AddPostProcessFor(KxmElementPtr(), pzLost), KxuRuntimeError);
        EXPECT_TRUE(zCheck.Raised("!pzOwner.IsNull()"));
    }
    // Refused processes are not lost: they are deleted.
    EXPECT_EQ(zLog.vecEvents.back(), "no owner deleted");
}

// The destructor treats a waiting process like ClearNotExecutedPostProcess: it is told first and
// then deleted, and it is not run.
TEST(Qox3ReaderPostProcess, WaitingProcessesAreToldAtTheDestructor)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const KxmElementPtr pzA(pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART));
    ProcessLog zLog;
    {
        KelQox3XmlReader zReader;
        zReader.AddPostProcessFor(pzA, new LoggedProcess(zLog, "left"));
    }
    EXPECT_EQ(zLog.vecEvents, (std::vector<std::string>{"left failed", "left deleted"}));
}

// An initial sub-handler that registers a process at the root and fails at
// the element named "bad", or asks the reader for a sub-file path.
class StateProbe : public KelQox3Sax2SubHandler {
public:
    StateProbe(KelQox3XmlReader& zReader, KxmElementPtr pzOwner, ProcessLog& zLog)
        : m_zReader(zReader), m_pzOwner(pzOwner), m_zLog(zLog)
    {
    }
    KelQox3Sax2SubHandler* StartElement(const XMLCh*, const XMLCh*, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes&) override
    {
        // This constructor takes a char16_t pointer, so the probe relies on XMLCh being that type.
        const std::u16string strName(acQName);
        if (strName == u"root")
            m_zReader.AddPostProcessFor(m_pzOwner, new LoggedProcess(m_zLog, "pending"));
        else if (strName == u"path")
            m_zLog.vecEvents.push_back(m_zReader.GetActualFilePath("datac1r2.qox_brep"));
        else if (strName == u"bad")
            throw KxuRuntimeErrorWithMsg("broken element", __FILE__, __LINE__);
        // With null the probe remains the handler for nested elements too, which is how it gets to
        // see "bad" inside "root".
        return nullptr;
    }
    void EndElement(const XMLCh*, const XMLCh*, const XMLCh*) override {}

private:
    KelQox3XmlReader& m_zReader;
    KxmElementPtr m_pzOwner;
    ProcessLog& m_zLog;
};

class StateProbeFactory : public KelSax2InitialSubHandlerFactory {
public:
    StateProbeFactory(KelQox3XmlReader& zReader, KxmElementPtr pzOwner, ProcessLog& zLog)
        : m_zReader(zReader), m_pzOwner(pzOwner), m_zLog(zLog)
    {
    }
    // Each call makes a new probe, and all of them write to the one log of the test, which can be
    // read after the probe is gone.
    KelQox3Sax2SubHandler* CreateInitialSubHandler() override { return new StateProbe(m_zReader, m_pzOwner, m_zLog); }

private:
    KelQox3XmlReader& m_zReader;
    KxmElementPtr m_pzOwner;
    ProcessLog& m_zLog;
};

// The root element queues a process and its child then throws. The exception has to reach the
// caller, and the state gathered up to that point has to be gone by then.
TEST(Qox3ReaderState, FailedParseLeavesNoStaleState)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    const KxmElementPtr pzA(pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_PART));
    ProcessLog zLog;
    KelQox3XmlReader zReader;
    StateProbeFactory zFactory(zReader, pzA, zLog);
    QrvErrorLogScope zErrors;
    // The document lies in memory; the path handed over with it only tells the reader which
    // directory it belongs to.
    EXPECT_THROW(zReader.ReadByInitialSubHandler(zFactory, MemoryXmlInputSource("<root><bad/></root>", "/d/data.xml")),
                 KxuRuntimeErrorWithMsg);
    // The process that waited for an element of the broken document was
    // told and deleted; the document's path is gone with it.
    EXPECT_EQ(zLog.vecEvents, (std::vector<std::string>{"pending failed", "pending deleted"}));
    EXPECT_EQ(zReader.GetWaitingPostProcessCount(), 0u);
    // A path can be asked for only while a document is being read. The message is compared in
    // full, so a change to its text has to be made here as well.
    EXPECT_THROW(zReader.GetActualFilePath("x"), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zErrors.HasExact("KelQox3XmlReader::GetActualFilePath",
                                 "invlaid status : actual file path cannot be obtained."));
}

TEST(Qox3ReaderState, ActualFilePathIsTheDocumentsDirectory)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    ProcessLog zLog;
    KelQox3XmlReader zReader;
    // The outer element of this document is not "root", so no process is registered and the owner
    // merely fills the parameter.
    StateProbeFactory zFactory(zReader, KxmElementPtr(pzSession->GetModel()->CreateComponent(1)), zLog);
    zReader.ReadByInitialSubHandler(zFactory, MemoryXmlInputSource("<other><path/></other>", "/d/e/data.xml"));
    ASSERT_FALSE(zLog.vecEvents.empty());
    // The last part of "/d/e/data.xml" is cut off and the name joined to what is left; no such
    // file needs to exist.
    EXPECT_EQ(zLog.vecEvents[0], "/d/e/datac1r2.qox_brep");

    QrvErrorLogScope zErrors;
    // The read is over, so there is no document path either. That the empty name is what gets
    // reported shows that it is checked first.
    EXPECT_THROW(zReader.GetActualFilePath(""), KxuRuntimeError);
    EXPECT_TRUE(zErrors.Raised("!strFilePath.empty()"));
}

// Two kinds of state are told apart over two reads: the configuration, which has to survive, and
// the caches, which have to be dropped after each read.
TEST(Qox3ReaderState, SecondReadKeepsReadersAndStrategyButDropsCaches)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    bool bRegistered = false, bDefault = false;
    KelQox3XmlReader zReader;
    zReader.RegisterCompRepReader("brep", new WatchedCompRepReader(&zReader, &bRegistered));
    zReader.SetDefaultCompRepReader(new WatchedCompRepReader(&zReader, &bDefault));
    QrvErrorLogScope zErrors;
    // A new reader has no strategy, and asking for it throws; after the first read there is one.
    EXPECT_THROW(zReader.GetCompRepReadingStrategy(), KxuRuntimeError);
    ReadDocument(zReader, pzSession, Qox3Document(""));
    const KelQox3XmlReader::CompRepStrategyPtr pzStrategy = zReader.GetCompRepReadingStrategy();
    // A null comp rep is enough for DefaultCompRepStrategy, which answers from its flag without
    // looking at the argument.
    EXPECT_FALSE(pzStrategy->IsCompRepToBeUnloaded(KxmSmartPtr<KxmCompRep>()));
    EXPECT_TRUE(pzStrategy->IsLessMemoryMode());
    // The default reader is a cache of the read; the registered ones stay.
    EXPECT_TRUE(bDefault);
    EXPECT_FALSE(bRegistered);
    ReadDocument(zReader, pzSession, Qox3Document(""));
    // Comparing the pointers shows that the second read kept the strategy and did not put an equal
    // one in its place.
    EXPECT_EQ(zReader.GetCompRepReadingStrategy().Get(), pzStrategy.Get());
    EXPECT_NE(zReader.LookupCompRepReader("brep"), nullptr);
    // Outside a read there is no session and no reading entry.
    EXPECT_TRUE(zReader.GetCurrentModel().IsNull());
    EXPECT_THROW(zReader.GetIndexToElementMap(), KxuRuntimeError);
}

TEST(Qox3ReaderState, FailedReadReleasesTheSession)
{
    const KxmModelSessionPtr pzSession = QrvNewMoxSession();
    // Counted before the reader exists, so that any reference it still held after the failure
    // would show as a difference.
    const uint64_t nRefs = pzSession->GetRefCount();
    KelQox3XmlReader zReader;
    QrvErrorLogScope zErrors;
    // The text breaks off inside a start tag, so the parser fails in the middle of a read into the
    // session.
    EXPECT_THROW(ReadDocument(zReader, pzSession, "<QOX3 version=\"3.4\"><Component"), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zReader.GetCurrentModel().IsNull());
    // The reader is still alive here, so it is the failed read that gave the references back and
    // not the destructor.
    EXPECT_EQ(pzSession->GetRefCount(), nRefs);
}

// The same rule on names has to hold for each way into the storage, so every refused id is tried
// with opening, buffering and copying.
TEST(Qox3DummyFileStorage, ConfinedStorageTakesPlainNamesOnly)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    zDir.Write("sub.qox_brep", "content");
    DummyFileStorage zStorage(KxuString(zDir.Path().string(), KXU_CHARSET_UTF8), true);
    EXPECT_EQ(zStorage.GetFullPath("sub.qox_brep"), zDir.File("sub.qox_brep"));
    std::FILE* pzFile = zStorage.OpenFile("sub.qox_brep");
    ASSERT_NE(pzFile, nullptr);
    std::fclose(pzFile);
    // The caller owns the new buffer, so it goes straight into a unique_ptr.
    std::unique_ptr<std::streambuf> pzBuffer(zStorage.OpenStreamBuf("sub.qox_brep"));
    ASSERT_NE(pzBuffer, nullptr);
    EXPECT_EQ(pzBuffer->sgetc(), 'c');

    QrvErrorLogScope zErrors;
    // Both kinds of slash are refused on every platform, also where a backslash is an ordinary
    // character in a file name. The two ids made of dots contain no separator and need a check of
    // their own.
    for (const char* acId : {"../sub.qox_brep", "/etc/passwd", "a/b", "a\\b", "..", "."}) {
        EXPECT_THROW(zStorage.OpenFile(acId), KxuRuntimeErrorWithMsg) << acId;
        EXPECT_THROW(zStorage.OpenStreamBuf(acId), KxuRuntimeErrorWithMsg) << acId;
        EXPECT_THROW(zStorage.GetFile(acId, zDir.File("copy")), KxuRuntimeErrorWithMsg) << acId;
    }
    EXPECT_TRUE(zErrors.Has("DummyFileStorage::GetFullPath", "not a plain file name"));
    // Empties the log so that the entries of the refused ids cannot satisfy the checks that
    // follow.
    zErrors.Clear();
    // For a plain name without a file the two calls differ: OpenFile returns null, which the
    // caller must test, while OpenStreamBuf throws.
    EXPECT_EQ(zStorage.OpenFile("missing"), nullptr);
    EXPECT_THROW(zStorage.OpenStreamBuf("missing"), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zErrors.Has("DummyFileStorage::OpenStreamBuf", "failed to open filebuf."));
}

TEST(Qox3DummyFileStorage, CopiesUnlessTheDestinationIsTheFileItself)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    zDir.Write("sub.qox_brep", "content");
    DummyFileStorage zStorage(KxuString(zDir.Path().string(), KXU_CHARSET_UTF8), true);
    // Source and destination are the same file here. Opening it for writing would empty it before
    // it was read, so the copy has to be left out.
    zStorage.GetFile("sub.qox_brep", zDir.File("sub.qox_brep"));
    EXPECT_EQ(QrvTestDir::Read(zDir.File("sub.qox_brep")), "content");
    zStorage.GetFile("sub.qox_brep", zDir.File("copy"));
    EXPECT_EQ(QrvTestDir::Read(zDir.File("copy")), "content");
    QrvErrorLogScope zErrors;
    EXPECT_THROW(zStorage.GetFile("missing", zDir.File("copy2")), KxuRuntimeErrorWithMsg);
    EXPECT_TRUE(zErrors.Has("DummyFileStorage::GetFile", "ax_CopyFile"));

    // The storage of the program's own paths takes them as they are.
    KelQox3XmlReader zReader;
    zReader.AllocateDummyFileStorage();
    // A full path contains separators, which a confined storage would refuse as a file id.
    std::FILE* pzFile = zReader.OpenSubFilePointer(zDir.File("sub.qox_brep"));
    ASSERT_NE(pzFile, nullptr);
    std::fclose(pzFile);
    // Taking ids as paths does not extend to the empty id, which is refused.
    EXPECT_THROW(zReader.OpenSubFilePointer(""), KxuRuntimeError);
}

// A comp-rep reader that numbers a body per comp rep, as the B-rep reader
// does, and asks for the symbols of the hatching patterns.
class NumberingCompRepReader : public PlainCompRepReader {
public:
    explicit NumberingCompRepReader(KelQox3XmlReader* pzReader) : PlainCompRepReader(pzReader), m_pzReader(pzReader) {}
    void CreateCompRep(const std::string& strTypeName, const std::string& strSubFileName, KxmCompRepPtr& pzCompRep,
                       KelCompRepSubHandler** ppzSubHandler) override
    {
        // The counter holds the last id in use, so it is raised first: with 2 as the largest id in
        // the model, the next body gets 3.
        BodyIds.push_back(++m_pzReader->GetBodyIdCounter());
        // The mapper can be fetched only during a read, but the pointer kept here holds on to the
        // table for checks after it.
        Symbols = m_pzReader->GetHatchingPatternSymbolMapper();
        PlainCompRepReader::CreateCompRep(strTypeName, strSubFileName, pzCompRep, ppzSubHandler);
    }
    std::vector<int32_t> BodyIds;
    KxmPointerSymbolTablePtr Symbols;

private:
    KelQox3XmlReader* m_pzReader;
};

class Qox3ReaderSession : public axtest::BrepBodyFixture {
protected:
    // The numbering reader belongs to zReader once registered, so the pointer given back is valid
    // only as long as zReader lives.
    std::vector<int32_t> ReadTwoCompReps(KelQox3XmlReader& zReader, NumberingCompRepReader*& pzCompRepReader)
    {
        pzCompRepReader = new NumberingCompRepReader(&zReader);
        zReader.RegisterCompRepReader("brep", pzCompRepReader);
        QrvErrorLogScope zLog;
        try {
            // Both Rep elements carry the type name registered above, so CreateCompRep runs twice
            // and two ids are recorded.
            ReadDocument(zReader, m_pzSession,
                         Qox3Document("<Component id=\"c2\" type=\"part\">\n<Rep id=\"r1\" type=\"brep\"/>\n"
                                      "<Rep id=\"r2\" type=\"brep\"/>\n</Component>\n"));
        } catch (KxuException&) {
            // An exception becomes a test failure with the logged errors, and the ids recorded so
            // far are still returned for comparison.
            ADD_FAILURE() << ErrorStackText();
        }
        return pzCompRepReader->BodyIds;
    }
};

TEST_F(Qox3ReaderSession, BodyIdsStartAboveTheModelsBodies)
{
    NewBody();
    NewBody();
    KelQox3XmlReader zReader;
    NumberingCompRepReader* pzCompRepReader = nullptr;
    // The two bodies made above have ids up to 2, so the comp reps get 3 and 4 and collide with
    // neither.
    EXPECT_EQ(ReadTwoCompReps(zReader, pzCompRepReader), (std::vector<int32_t>{3, 4}));
}

TEST_F(Qox3ReaderSession, BodyIdsCountOnWithinAReadAndRestartAfterIt)
{
    KelQox3XmlReader zReader;
    const KxmHatchingPatternPtr pzPattern =
        m_pzSession->GetModel()->ModifyHatchingPatternContainer().CreatePattern("cross");
    // Registered before the read starts, and still expected in the table that the comp-rep reader
    // fetches during it.
    zReader.RegisterHatchingPattern(40, pzPattern);
    NumberingCompRepReader* pzCompRepReader = nullptr;
    // The model has no bodies: the first body gets 1.
    EXPECT_EQ(ReadTwoCompReps(zReader, pzCompRepReader), (std::vector<int32_t>{1, 2}));
    ASSERT_FALSE(pzCompRepReader->Symbols.IsNull());
    KxuString strSymbol;
    pzPattern->MakeHatchingPatternSymbol(strSymbol, 40);
    EXPECT_EQ(pzCompRepReader->Symbols->OnFindPointer(strSymbol), static_cast<KxmSymbolDefinable*>(pzPattern.Get()));
    // A later read starts afresh; outside a read there is no counter.
    KelQox3XmlReader zSecond;
    // The session is the same, but the first read only counted and left no numbered bodies in the
    // model, so the new counter starts at 0 again. pzCompRepReader now points to the object owned
    // by zSecond.
    EXPECT_EQ(ReadTwoCompReps(zSecond, pzCompRepReader), (std::vector<int32_t>{1, 2}));
    QrvErrorLogScope zErrors;
    // The counter and the mapper depend on a current session, which zReader gave up when its read
    // ended.
    EXPECT_THROW(zReader.GetBodyIdCounter(), KxuRuntimeError);
    EXPECT_THROW(zReader.GetHatchingPatternSymbolMapper(), KxuRuntimeError);
}

} // namespace
