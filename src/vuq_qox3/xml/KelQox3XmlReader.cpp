/*
 * Drives the reading of a document into a model session and keeps the state that sub-handlers
 * share meanwhile. ReadQox3 and ReadQox3CompRep make the session current through SessionUse, set
 * the file storage, and give a factory for the initial sub-handler to ReadByInitialSubHandler,
 * which runs the parse. Components, colours and hatching patterns are registered under document
 * numbers and looked up again by them, while post-processes wait in a table under their owner
 * element. Body ids and aliases live in a table per session. After the parse, cached handlers,
 * storage and waiting post-processes are dropped.
 */
#include "vuq_qox3/xml/KelQox3XmlReader.h"

#include "mox_model/archive/KxmStoredFile.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_qox3/xml/KelCompRepInitialSubHandler.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelElementAliasSubHandler.h"
#include "vuq_qox3/xml/KelPlainFileName.h"
#include "vuq_qox3/xml/KelPropertySubHandler.h"
#include "vuq_qox3/xml/KelQox3InitialSubHandler.h"
#include "vuq_qox3/xml/KelQox3Sax2InitialSubHandlerFactoryImpl.h"
#include "vuq_qox3/xml/KelXmlInputSource.h"
#include "vuq_qox3/xml/KelXmlReader.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_FileUtil.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <algorithm>
#include <set>
#include <exception>
#include <fstream>
#include <iostream>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// ---- The per-session reading table ----

// What the reads into one session share: nested reads (component files
// that a document refers to) keep body ids unique and see each other's
// aliases.
struct st_SessionReadingEntry {
    KelQox3XmlReader::IndexToElementMap mapIndexToElement;
    // Zero means not yet determined; GetBodyIdCounter then takes the start value from ax_mxbdid.
    int32_t iBodyIdCounter = 0;
    // Number of SessionUse objects alive for the session; the entry is erased when it falls to
    // zero.
    int32_t nUse = 0;
};

std::map<const KxmModelSession*, st_SessionReadingEntry>& st_SessionReadingTable()
{
    // A std::map does not move its nodes, so references handed out by GetIndexToElementMap and
    // GetBodyIdCounter stay valid while entries of other sessions come and go.
    static std::map<const KxmModelSession*, st_SessionReadingEntry> s_mapTable;
    return s_mapTable;
}

// ---- Symbol table of the created components ----

class st_ComponentSymbolTable : public KxmSymbolTableProxy {
public:
    void Map(const KxuString& strSymbol, const KxmSmartPtr<KxmComponent>& pzComponent)
    {
        // Map and OnFindPointer both use the UTF-8 form as key, so they must be changed together.
        // A symbol mapped twice keeps the later component.
        m_mapComponent[strSymbol.GetUTF8String()] = pzComponent;
    }
    KxmSymbolDefinable* OnFindPointer(const KxuString& strSymbol) override
    {
        const auto it = m_mapComponent.find(strSymbol.GetUTF8String());
        // A symbol that was not mapped here is passed on to the base class instead of being
        // answered with null directly.
        if (it == m_mapComponent.end())
            return KxmSymbolTableProxy::OnFindPointer(strSymbol);
        return it->second.Get();
    }

private:
    std::map<std::string, KxmSmartPtr<KxmComponent>> m_mapComponent;
};

// ---- Post-process runs ----

enum : int { POST_PROCESS_OK = 0, POST_PROCESS_FAILED = 99 };

// Runs one process and reports a failure as a return code, so that the loop in ExecPostProcessFor
// can go on with the next one. A process asks for another run by setting pzNext: it then moves to
// vecAgain under that element. Otherwise it is destroyed on return.
int st_ExecPostProcess(const KxmSmartPtr<KxmElement>& pzOwner, std::unique_ptr<KelQox3XmlReader::PostProcess>& pzProcess,
                       std::vector<std::pair<KxmSmartPtr<KxmElement>, std::unique_ptr<KelQox3XmlReader::PostProcess>>>&
                           vecAgain)
{
    return KXU_GUARD_RC("st_ExecPostProcess", POST_PROCESS_FAILED, [&] {
        KxmSmartPtr<KxmElement> pzNext;
        // A failing process is dropped with its owner pointer.
        std::unique_ptr<KelQox3XmlReader::PostProcess> pzHeld = std::move(pzProcess);
        pzHeld->ExecPostProcess(pzNext, pzOwner);
        if (!pzNext.IsNull())
            vecAgain.emplace_back(pzNext, std::move(pzHeld));
        return POST_PROCESS_OK;
    });
}

// Turns a failing notification into a return code, so that ClearNotExecutedPostProcess still
// reaches the remaining processes.
int st_NotifyPreDeleteWithFailure(KelQox3XmlReader::PostProcess& zProcess)
{
    return KXU_GUARD_RC("st_NotifyPreDeleteWithFailure", POST_PROCESS_FAILED, [&] {
        zProcess.OnPreDeleteWithFailure();
        return POST_PROCESS_OK;
    });
}

std::string st_DirectoryOf(const std::string& strFilePath)
{
    return KxuFilePath(strFilePath).GetDirectory();
}

} // namespace

// ---- The reader's private XML reader: drops the cached objects after each parse ----

class KelQox3XmlReader::XmlReader : public KelXmlReader {
public:
    explicit XmlReader(KelQox3XmlReader& zOwner) : m_zOwner(zOwner) {}

protected:
    // This drops the file storage as well, which is why ReadQox3 and ReadQox3CompRep set it anew
    // before every parse.
    void OnPostRead() override { m_zOwner.ClearCachedObject(); }

private:
    KelQox3XmlReader& m_zOwner;
};

// ---- One use of a session's reading entry; the session is the current one meanwhile ----

class KelQox3XmlReader::SessionUse {
public:
    SessionUse(KelQox3XmlReader& zReader, const KxmModelSessionPtr& pzModel) : m_zReader(zReader)
    {
        m_zReader.m_pzCurrentModel = pzModel;
        m_pzKey = pzModel.Get();
        // The first use of a session creates its entry through operator[]. A nested read into the
        // same session, made by another reader, raises the count from 1 to 2 and works on the same
        // entry.
        ++st_SessionReadingTable()[m_pzKey].nUse;
    }
    SessionUse(const SessionUse&) = delete;
    SessionUse& operator=(const SessionUse&) = delete;
    ~SessionUse()
    {
        // Goes back to null, not to an earlier session, so one reader object can hold only one use
        // at a time.
        m_zReader.m_pzCurrentModel = nullptr;
        auto& mapTable = st_SessionReadingTable();
        const auto it = mapTable.find(m_pzKey);
        // The entry ends with the last use, so aliases and the body id counter do not outlive the
        // outermost read. A later session that happens to get the same address therefore starts
        // with a fresh entry.
        if (it != mapTable.end() && --it->second.nUse <= 0)
            mapTable.erase(it);
    }

private:
    KelQox3XmlReader& m_zReader;
    const KxmModelSession* m_pzKey;
};

// ---- Nested interfaces ----

KelQox3XmlReader::FileStorage::~FileStorage() noexcept(false) = default;

KelQox3XmlReader::CompRepStrategy::~CompRepStrategy() noexcept(false) = default;

KelQox3XmlReader::PostProcess::~PostProcess() = default;

KelQox3XmlReader::ComponentFileOperator::~ComponentFileOperator() = default;

// Answers from a cache whose key is the reference alone. strFile matters only while the reference
// is unresolved; once a component is cached, a call with another file returns that same component.
KxmSmartPtr<KxmComponent> KelQox3XmlReader::ComponentFileOperator::GetReferencedComponent(
    const std::string& strReference, const std::string& strFile)
{
    return KXU_GUARD("KelQox3XmlReader::ComponentFileOperator::GetReferencedComponent", [&] {
        const auto it = m_mapCache.find(strReference);
        if (it != m_mapCache.end())
            return it->second;
        KxmSmartPtr<KxmComponent> pzComponent;
        ResolveComponentReference(pzComponent, strReference, strFile);
        // A null result is not cached, so an unresolved reference is tried again on the next call.
        if (!pzComponent.IsNull())
            m_mapCache[strReference] = pzComponent;
        return pzComponent;
    });
}

bool KelQox3XmlReader::IndexKeyLess::operator()(const IndexKey& a, const IndexKey& b) const
{
    // Orders by object identity first and by the second part of the key within one object.
    // std::less is used because the built-in < gives no reliable order for pointers to unrelated
    // objects.
    if (a.first.GetIdentity() != b.first.GetIdentity())
        return std::less<const KxmObjectHeader*>()(a.first.GetIdentity(), b.first.GetIdentity());
    return a.second < b.second;
}

bool KelQox3XmlReader::ElementLess::operator()(const KxmSmartPtr<KxmElement>& a, const KxmSmartPtr<KxmElement>& b) const
{
    // Compares identity and not content, so two smart pointers to one element are equivalent keys.
    // The order follows addresses and can differ from run to run; nothing should depend on it.
    return std::less<const KxmObjectHeader*>()(a.GetIdentity(), b.GetIdentity());
}

// ---- Construction ----

KutVersionInfo KelQox3XmlReader::GetSupportedVersion()
{
    // The upper limit that CheckAndSetFileVersionToRead applies, on major and minor only.
    return KutVersionInfo(3, 4, 0, 0);
}

KelQox3XmlReader::KelQox3XmlReader()
{
    // The parser library counts initialisations, so this nests with the
    // one of every parse.
    try {
        m_zParserPlatform.Initialize();
    } catch (KxuException& e) {
        // The failure is only reported on std::cerr; the constructor still completes.
        std::cerr << "Error during initialization!:\nException message is:\n" << e.GetMessage() << "\n";
    }
}

KelQox3XmlReader::~KelQox3XmlReader()
{
    // The registered readers are destroyed before the waiting post-processes are notified, so
    // OnPreDeleteWithFailure must not use one of them when it is called from here.
    m_mapCompRepReader.clear();
    KXU_GUARD_CLEAR("KelQox3XmlReader::~KelQox3XmlReader", "", [&] {
        ClearCachedObject();
        ClearNotExecutedPostProcess();
    });
}

// ---- Configuration ----

void KelQox3XmlReader::RegisterCompRepReader(const std::string& strTypeName, KelCompRepReader* pzReader)
{
    // Owned from here on, also when the name is refused.
    std::unique_ptr<KelCompRepReader> pzHeld(pzReader);
    // When this very reader is already held under the name, the map is its owner. pzHeld has to
    // let go, or the reader would be deleted at the end of the call and leave a dangling pointer
    // in the map.
    const auto it = m_mapCompRepReader.find(strTypeName);
    if (it != m_mapCompRepReader.end() && it->second.get() == pzReader)
        pzHeld.release();
    KXU_GUARD("KelQox3XmlReader::RegisterCompRepReader", [&] {
        KXU_ASSERT(strTypeName.size() > 0);
        KXU_ASSERT(pzReader != 0);
        // pzHeld is null when the same reader was registered again, and the map then stays as it
        // is. Otherwise the assignment destroys a different reader held under the name so far.
        if (pzHeld != nullptr)
            m_mapCompRepReader[strTypeName] = std::move(pzHeld);
    });
}

KelCompRepReader* KelQox3XmlReader::LookupCompRepReader(const std::string& strTypeName) const
{
    const auto it = m_mapCompRepReader.find(strTypeName);
    return it == m_mapCompRepReader.end() ? nullptr : it->second.get();
}

void KelQox3XmlReader::SetDefaultCompRepReader(KelCompRepReader* pzReader)
{
    KXU_GUARD("KelQox3XmlReader::SetDefaultCompRepReader", [&] {
        // Resetting to the pointer already held would delete the object and keep its address,
        // hence the comparison. The reader is owned from here on and lasts until the next
        // ClearCachedObject, so it has to be set again for a further parse.
        if (m_pzDefaultCompRepReader.get() != pzReader)
            m_pzDefaultCompRepReader.reset(pzReader);
    });
}

KelCompRepReader* KelQox3XmlReader::GetDefaultCompRepReader()
{
    return KXU_GUARD("KelQox3XmlReader::GetDefaultCompRepReader", [&] {
        // Created on demand, because ClearCachedObject drops the default reader after each parse.
        if (m_pzDefaultCompRepReader == nullptr)
            m_pzDefaultCompRepReader.reset(KelCompRepReader::CreateDefaultCompRepReader(this));
        return m_pzDefaultCompRepReader.get();
    });
}

void KelQox3XmlReader::SetCompRepReadingStrategy(const CompRepStrategyPtr& pzStrategy)
{
    m_pzCompRepReadingStrategy = pzStrategy;
}

void KelQox3XmlReader::SetCompRepReadingStrategyForLessMemoryMode(bool bUnload, bool bLessMemory)
{
    KXU_GUARD("KelQox3XmlReader::SetCompRepReadingStrategyForLessMemoryMode", [&] {
        m_pzCompRepReadingStrategy = CompRepStrategyPtr(new DefaultCompRepStrategy(bUnload, bLessMemory));
    });
}

KelQox3XmlReader::CompRepStrategyPtr KelQox3XmlReader::GetCompRepReadingStrategy() const
{
    return KXU_GUARD("KelQox3XmlReader::GetCompRepReadingStrategy", [&] {
        // Holds once a strategy has been set or a first read has begun, since
        // ReadByInitialSubHandler installs a default.
        KXU_ASSERT(!m_pzCompRepReadingStrategy.IsNull());
        return m_pzCompRepReadingStrategy;
    });
}

// ---- Reading ----

void KelQox3XmlReader::ReadQox3(const KxmModelSessionPtr& pzModel, const std::string& strFilePath)
{
    KXU_GUARD("KelQox3XmlReader::ReadQox3", [&] {
        const KxuString strDirectory(st_DirectoryOf(strFilePath), KxuString::GetCurrentCharSetMode());
        // The storage covers the directory of the document and is confined, so sub files are
        // reached by plain name only. For /data/a/top.xml that directory is /data/a.
        const FileStoragePtr pzStorage(new DummyFileStorage(strDirectory, true));
        const KelLocalFileXmlInputSource zSource(KxuString(strFilePath, KxuString::GetCurrentCharSetMode()));
        ReadQox3(pzModel, zSource, pzStorage);
    });
}

void KelQox3XmlReader::ReadQox3(const KxmModelSessionPtr& pzModel, const KelXmlInputSource& zInputSource,
                                const FileStoragePtr& pzFileStorage)
{
    KXU_GUARD("KelQox3XmlReader::ReadQox3", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        KXU_ASSERT(!pzFileStorage.IsNull());
        // Declared ahead of the factory and the release helper, and so destroyed after them: the
        // session stays current during the whole parse and its clean-up.
        const SessionUse zUse(*this, pzModel);
        // Component numbers belong to one document: a reader used again,
        // perhaps for another session, must not find the last one's.
        m_mapCreatedComponent.clear();
        // Only the component tables are emptied. Colours and hatching patterns registered before
        // the read stay available to it.
        m_pzLastCreatedComponent = KxmSmartPtr<KxmComponent>();
        m_pzCreatedComponentSession = pzModel;
        m_pzFileStorage = pzFileStorage;
        KelQox3Sax2InitialSubHandlerFactoryImpl<KelQox3InitialSubHandler, KxmModelSessionPtr> zFactory(pzModel, this);
        // The session is held only while components of it are.
        struct SessionRelease {
            // A destructor does this so that it also happens when the parse throws. If no
            // component was registered by then, the reader gives up the session; otherwise it
            // keeps it together with them.
            KelQox3XmlReader& zReader;
            ~SessionRelease()
            {
                if (zReader.m_mapCreatedComponent.empty() && zReader.m_pzLastCreatedComponent.IsNull())
                    zReader.m_pzCreatedComponentSession = KxmModelSessionPtr();
            }
        } zRelease{*this};
        ReadByInitialSubHandler(zFactory, zInputSource);
    });
}

void KelQox3XmlReader::ReadQox3CompRep(const KxmModelSessionPtr& pzModel, const KxmSmartPtr<KxmCompRep>& pzRep,
                                       const std::string& strFilePath)
{
    KXU_GUARD("KelQox3XmlReader::ReadQox3CompRep", [&] {
        const KxmSmartPtr<KxmCompRep>& pzCompRep = pzRep;
        KXU_ASSERT(!pzCompRep.IsNull());
        KXU_ASSERT(!pzModel.IsNull());
        const KxmSmartPtr<KxmComponent> pzOwner = pzRep->GetOwnerComponent();
        const KxmModelSessionPtr pzOwnerModel = pzOwner.IsNull() ? KxmModelSessionPtr() : pzOwner->GetModelSession();
        // A representation whose owner component belongs to a session must belong to this one.
        // Without an owner, or with an owner outside any session, it is accepted.
        KXU_ASSERT(pzOwnerModel == pzModel || pzOwnerModel.IsNull());
        // Unlike ReadQox3, this read leaves the created components in place, so numbers registered
        // by an earlier read can still be looked up.
        const SessionUse zUse(*this, pzModel);
        const KxuString strDirectory(st_DirectoryOf(strFilePath), KxuString::GetCurrentCharSetMode());
        m_pzFileStorage = FileStoragePtr(new DummyFileStorage(strDirectory, true));
        const KelLocalFileXmlInputSource zSource(KxuString(strFilePath, KxuString::GetCurrentCharSetMode()));
        KelQox3Sax2InitialSubHandlerFactoryImpl<KelCompRepInitialSubHandler, KxmSmartPtr<KxmCompRep>> zFactory(pzRep,
                                                                                                          this);
        ReadByInitialSubHandler(zFactory, zSource);
    });
}

void KelQox3XmlReader::ReadByInitialSubHandler(KelSax2InitialSubHandlerFactory& zFactory,
                                               const KelXmlInputSource& zInputSource)
{
    KXU_GUARD("KelQox3XmlReader::ReadByInitialSubHandler", [&] {
        // A strategy set by the caller takes precedence. The default chosen here, without
        // unloading and with less memory, is kept for later reads too.
        if (m_pzCompRepReadingStrategy.IsNull())
            SetCompRepReadingStrategyForLessMemoryMode(false, true);
        XmlReader zXmlReader(*this);
        // The XML reader is new for each parse, so the flag has to be handed over every time.
        zXmlReader.SetFlag(m_byKeepTolerances != 0);
        // GetActualFilePath builds on this path and therefore works only from here until
        // ClearReadState.
        m_strCurrentFilePath = zInputSource.GetPath();
        try {
            zXmlReader.ReadXml(zFactory, zInputSource);
        } catch (...) {
            // A failed parse leaves nothing of itself behind: no path and no
            // process still waiting for an element of the broken document.
            ClearReadState();
            throw;
        }
        // A successful parse ends the same way. A process still in the table was not picked up by
        // any ExecPostProcessFor after it was queued, so it is notified of failure and not run.
        ClearReadState();
    });
}

void KelQox3XmlReader::ClearReadState()
{
    // The path goes first, so a process notified by the next call can no longer use
    // GetActualFilePath.
    m_strCurrentFilePath = KxuString();
    ClearNotExecutedPostProcess();
}

void KelQox3XmlReader::CreateQox3CompRep(const KxmModelSessionPtr& pzModel, KxmSmartPtr<KxmCompRep>& pzRep,
                                         const std::string& strFilePath, KelCompRepReader* pzCompRepReader)
{
    KXU_GUARD("KelQox3XmlReader::CreateQox3CompRep", [&] {
        KXU_ASSERT(!pzModel.IsNull());
        KXU_ASSERT(pzCompRepReader != 0);
        // No parse is started by this method itself. The use makes the session current, so that
        // GetIndexToElementMap and GetBodyIdCounter work while the given reader creates the
        // representation.
        const SessionUse zUse(*this, pzModel);
        // Needed for the call only; nothing is read from it afterwards.
        KelCompRepSubHandler* pzSubHandler = nullptr;
        pzCompRepReader->CreateCompRep(std::string(), strFilePath, pzRep, &pzSubHandler);
    });
}

void KelQox3XmlReader::AllocateDummyFileStorage()
{
    // This storage has no directory and is not confined, so GetFullPath skips the plain-name check
    // for it.
    KXU_GUARD("KelQox3XmlReader::AllocateDummyFileStorage",
              [&] { m_pzFileStorage = FileStoragePtr(new DummyFileStorage(KxuString(), false)); });
}

void KelQox3XmlReader::CheckAndSetFileVersionToRead(const KutVersionInfo& zVersion)
{
    KXU_GUARD("KelQox3XmlReader::CheckAndSetFileVersionToRead", [&] {
        const KutVersionInfo zMajorMinor(zVersion.GetMajor(), zVersion.GetMinor(), 0, 0);
        if (GetSupportedVersion() < zMajorMinor)
            throw KxuRuntimeErrorWithMsg("This file is latter than available and it cannot be read.", __FILE__,
                                         __LINE__);
        // Stored in full, with the parts that the comparison ignored, and only after the check has
        // passed.
        m_zFileVersion = zVersion;
    });
}

std::string KelQox3XmlReader::GetActualFilePath(const std::string& strFilePath) const
{
    return KXU_GUARD("KelQox3XmlReader::GetActualFilePath", [&] {
        KXU_ASSERT(!strFilePath.empty());
        if (m_strCurrentFilePath.GetAcpString().empty())
            throw KxuRuntimeErrorWithMsg("invlaid status : actual file path cannot be obtained.", __FILE__, __LINE__);
        // The name comes from the document: it stays in the document's directory.
        vuq::KelCheckPlainFileName(strFilePath);
        KxuString strCurrent = m_strCurrentFilePath;
        // The name is joined to the directory of the current document: with /data/a/top.xml being
        // read, sub.dat leads to /data/a/sub.dat.
        KxuFilePath zPath(st_DirectoryOf(strCurrent.GetString()));
        zPath.AppendName(strFilePath);
        return std::string(KxuString(std::string(zPath), KXU_CHARSET_ACP).GetString());
    });
}

// ---- Symbol tables ----

void KelQox3XmlReader::RegisterCreatedComponent(int32_t iNumber, const KxmSmartPtr<KxmComponent>& pzComponent)
{
    KXU_GUARD("KelQox3XmlReader::RegisterCreatedComponent", [&] {
        KXU_ASSERT(!pzComponent.IsNull());
        // A number registered twice keeps the later component. Both tables are updated before the
        // event goes out, so a listener can already find the component with
        // LookupCreatedComponent.
        m_mapCreatedComponent[iNumber] = pzComponent;
        m_pzLastCreatedComponent = pzComponent;
        vuq::KelQox3XmlReaderEvent zEvent;
        zEvent.m_iType = vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT;
        zEvent.m_iComponentNumber = iNumber;
        zEvent.m_pzComponent = pzComponent;
        m_zEventDispatcher.Dispatch(zEvent);
    });
}

KxmSmartPtr<KxmComponent> KelQox3XmlReader::LookupCreatedComponent(int32_t iNumber) const
{
    // An unknown number is no error here: the result is a null pointer, which the caller has to
    // test.
    const auto it = m_mapCreatedComponent.find(iNumber);
    return it == m_mapCreatedComponent.end() ? KxmSmartPtr<KxmComponent>() : it->second;
}

int32_t KelQox3XmlReader::GetAllLoadedComponent(std::vector<KxmSmartPtr<KxmComponent>>* pvecComponent) const
{
    return KXU_GUARD("KelQox3XmlReader::GetAllLoadedComponent", [&] {
        if (pvecComponent != nullptr)
            pvecComponent->clear();
        // One component may be registered under several numbers but is listed and counted once.
        // With numbers 1 and 2 on one component and 3 on another, the result is 2. The vector may
        // be null when only the count is wanted.
        std::set<const KxmObjectHeader*> setSeen;
        for (const auto& zEntry : m_mapCreatedComponent) {
            if (!setSeen.insert(zEntry.second.GetIdentity()).second)
                continue;
            if (pvecComponent != nullptr)
                pvecComponent->push_back(zEntry.second);
        }
        return static_cast<int32_t>(setSeen.size());
    });
}

void KelQox3XmlReader::RegisterColor(int32_t iId, KxmMaterialColor* pzColor)
{
    KXU_GUARD("KelQox3XmlReader::RegisterColor", [&] {
        KXU_ASSERT(pzColor);
        // The table keeps a plain pointer, so the colour has to stay alive elsewhere for as long
        // as it may be looked up.
        m_mapColors[iId] = pzColor;
    });
}

KxmMaterialColor* KelQox3XmlReader::LookupColor(int32_t iId) const
{
    const auto it = m_mapColors.find(iId);
    return it == m_mapColors.end() ? nullptr : it->second;
}

void KelQox3XmlReader::RegisterHatchingPattern(int32_t iNumber, const KxmHatchingPatternPtr& pzPattern)
{
    KXU_GUARD("KelQox3XmlReader::RegisterHatchingPattern", [&] {
        KXU_ASSERT(!pzPattern.IsNull());
        m_mapHatchingPattern[iNumber] = pzPattern;
    });
}

void KelQox3XmlReader::RegisterHatchingPatternInContainer(const KxmHatchingPatternContainer& zContainer)
{
    KXU_GUARD("KelQox3XmlReader::RegisterHatchingPatternInContainer", [&] {
        std::vector<KxmHatchingPatternPtr> vecPattern;
        zContainer.GetAllHatchingPattern(&vecPattern);
        // Registration follows ascending ids, whatever order the container lists the patterns in.
        std::sort(vecPattern.begin(), vecPattern.end(),
                  [](const KxmHatchingPatternPtr& a, const KxmHatchingPatternPtr& b) { return a->GetId() < b->GetId(); });
        // Each pattern goes in under its own id and replaces one registered earlier under the same
        // number.
        for (const KxmHatchingPatternPtr& pzPattern : vecPattern)
            RegisterHatchingPattern(pzPattern->GetId(), pzPattern);
    });
}

KxmHatchingPatternPtr KelQox3XmlReader::LookupHatchingPattern(int32_t iNumber) const
{
    const auto it = m_mapHatchingPattern.find(iNumber);
    return it == m_mapHatchingPattern.end() ? KxmHatchingPatternPtr() : it->second;
}

KxmPointerSymbolTablePtr KelQox3XmlReader::GetHatchingPatternSymbolMapper() const
{
    return KXU_GUARD("KelQox3XmlReader::GetHatchingPatternSymbolMapper", [&] {
        // The mapper answers from the patterns of the session being read.
        KXU_ASSERT(!m_pzCurrentModel.IsNull());
        KxmHatchingPatternSymbolMapper* pzMapper = new KxmHatchingPatternSymbolMapper(m_pzCurrentModel.Get());
        // The table pointer takes the mapper over before the loop, so it is released if a later
        // step throws. pzMapper remains only for calling MapPointerSymbol.
        const KxmPointerSymbolTablePtr pzTable(pzMapper);
        for (const auto& zEntry : m_mapHatchingPattern) {
            KxuString strSymbol;
            // The symbol is made from the number in the document but maps to the pattern's id in
            // the session. A pattern numbered 5 in the document with the id 12 is found under the
            // symbol for 5 and gives 12.
            zEntry.second->MakeHatchingPatternSymbol(strSymbol, zEntry.first);
            pzMapper->MapPointerSymbol(strSymbol, zEntry.second->GetId());
        }
        return pzTable;
    });
}

void KelQox3XmlReader::GetHatchingPatternNewToOldIdMap(std::map<int32_t, int32_t>& mapNewToOld) const
{
    KXU_GUARD("KelQox3XmlReader::GetHatchingPatternNewToOldIdMap", [&] {
        // Inverts the registration table: document number 5 on a pattern with id 12 becomes 12 ->
        // 5. If two document numbers lead to one pattern, only the one visited last remains.
        mapNewToOld.clear();
        for (const auto& zEntry : m_mapHatchingPattern)
            mapNewToOld[zEntry.second->GetId()] = zEntry.first;
    });
}

KxmPointerSymbolTablePtr KelQox3XmlReader::MakeCreatedComponentSymbolTable() const
{
    return KXU_GUARD("KelQox3XmlReader::MakeCreatedComponentSymbolTable", [&] {
        st_ComponentSymbolTable* pzSymbols = new st_ComponentSymbolTable;
        // Ownership passes to pzTable at once, so a failing assertion in the loop does not leak
        // the table.
        const KxmPointerSymbolTablePtr pzTable(pzSymbols);
        // The table is a snapshot: components registered after this call are not in it, and a new
        // table has to be made for them.
        for (const auto& zEntry : m_mapCreatedComponent) {
            const KxmSmartPtr<KxmComponent>& pzComponent = zEntry.second;
            KXU_ASSERT(!pzComponent.IsNull());
            KxuString strSymbol;
            pzComponent->MakeHatchingPatternSymbol(strSymbol, zEntry.first);
            pzSymbols->Map(strSymbol, pzComponent);
        }
        return pzTable;
    });
}

KelQox3XmlReader::IndexToElementMap& KelQox3XmlReader::GetIndexToElementMap()
{
    // The reference leads into the entry shared by all readers of the session and ends with the
    // last SessionUse. Without the explicit return type the lambda would return a copy, and
    // additions would be lost.
    return KXU_GUARD("KelQox3XmlReader::GetIndexToElementMap", [&]() -> IndexToElementMap& {
        KXU_ASSERT(!m_pzCurrentModel.IsNull());
        return st_SessionReadingTable()[m_pzCurrentModel.Get()].mapIndexToElement;
    });
}

int32_t& KelQox3XmlReader::GetBodyIdCounter()
{
    return KXU_GUARD("KelQox3XmlReader::GetBodyIdCounter", [&]() -> int32_t& {
        KXU_ASSERT(!m_pzCurrentModel.IsNull());
        int32_t& iCounter = st_SessionReadingTable()[m_pzCurrentModel.Get()].iBodyIdCounter;
        // The start value is fetched while the counter is zero. If ax_mxbdid gives 41 the counter
        // starts at 41; a negative value is raised to 0, and the next call then asks again unless
        // the caller has advanced the counter.
        if (iCounter == 0) {
            int iMaxId = 0;
            if (ax_mxbdid(&iMaxId) != 0)
                throw KxuRuntimeErrorWithMsg("ax_mxbdid", __FILE__, __LINE__);
            iCounter = std::max(iMaxId, 0);
        }
        // Returned by reference so that the caller advances the shared counter itself; a nested
        // read then continues from the new value.
        return iCounter;
    });
}

// ---- Shared sub-handlers ----

KelPropertySubHandler* KelQox3XmlReader::GetPropertySubHandler()
{
    return KXU_GUARD("KelQox3XmlReader::GetPropertySubHandler", [&] {
        // One handler serves all callers until ClearCachedObject. The reader stays its owner, so
        // the caller must neither delete the pointer nor keep it beyond the parse.
        if (m_pzPropertySubHandler == nullptr)
            m_pzPropertySubHandler.reset(new KelPropertySubHandler(this));
        return m_pzPropertySubHandler.get();
    });
}

KelElementAliasSubHandler* KelQox3XmlReader::GetElementAliasSubHandler()
{
    return KXU_GUARD("KelQox3XmlReader::GetElementAliasSubHandler", [&] {
        // Has the same lifetime and ownership as the property sub-handler.
        if (m_pzElementAliasSubHandler == nullptr)
            m_pzElementAliasSubHandler.reset(new KelElementAliasSubHandler(this));
        return m_pzElementAliasSubHandler.get();
    });
}

// ---- Sub files ----

std::FILE* KelQox3XmlReader::OpenSubFilePointer(const std::string& strFileId)
{
    return KXU_GUARD("KelQox3XmlReader::OpenSubFilePointer", [&] {
        KXU_ASSERT(!strFileId.empty());
        // A storage is present from the start of a read, or from AllocateDummyFileStorage, until
        // ClearCachedObject. This holds for the other sub file methods as well.
        KXU_ASSERT(!m_pzFileStorage.IsNull());
        return m_pzFileStorage->OpenFile(strFileId);
    });
}

std::streambuf* KelQox3XmlReader::OpenSubFileStreamBuf(const std::string& strFileId)
{
    return KXU_GUARD("KelQox3XmlReader::OpenSubFileStreamBuf", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!m_pzFileStorage.IsNull());
        return m_pzFileStorage->OpenStreamBuf(strFileId);
    });
}

KxuRefCountPtr<KxmAbstractStoredFile> KelQox3XmlReader::GetSubStoredFile(const std::string& strFileId)
{
    return KXU_GUARD("KelQox3XmlReader::GetSubStoredFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!m_pzFileStorage.IsNull());
        return m_pzFileStorage->GetAbstractStoredFile(strFileId);
    });
}

void KelQox3XmlReader::GetSubFile(const std::string& strFileId, const std::string& strDstFilePath)
{
    KXU_GUARD("KelQox3XmlReader::GetSubFile", [&] {
        KXU_ASSERT(!strFileId.empty());
        KXU_ASSERT(!strDstFilePath.empty());
        KXU_ASSERT(!m_pzFileStorage.IsNull());
        m_pzFileStorage->GetFile(strFileId, strDstFilePath);
    });
}

// ---- Post-processes ----

void KelQox3XmlReader::AddPostProcessFor(const KxmSmartPtr<KxmElement>& pzOwner, PostProcess* pzProcess)
{
    // Owned from here on, also when the checks fail.
    std::unique_ptr<PostProcess> pzHeld(pzProcess);
    KXU_GUARD("KelQox3XmlReader::AddPostProcessFor", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KXU_ASSERT(pzProcess != 0);
        // Inserted after the entries of the same owner.
        m_mapPostProcess.emplace(pzOwner, std::move(pzHeld));
    });
}

void KelQox3XmlReader::ExecPostProcessFor(const KxmSmartPtr<KxmElement>& pzOwner)
{
    KXU_GUARD("KelQox3XmlReader::ExecPostProcessFor", [&] {
        // Taken out first, so that processes that the runs add (for this or
        // any owner) go into the table and wait for their own turn.
        std::vector<std::unique_ptr<PostProcess>> vecRun;
        // A multimap range keeps the order of insertion, so the processes of one owner run in the
        // order in which they were added.
        const auto zRange = m_mapPostProcess.equal_range(pzOwner);
        for (auto it = zRange.first; it != zRange.second; ++it)
            vecRun.push_back(std::move(it->second));
        // The entries now hold null pointers and have to be gone before the first process runs,
        // because a run can reach this table again through the reader.
        m_mapPostProcess.erase(zRange.first, zRange.second);

        std::vector<std::pair<KxmSmartPtr<KxmElement>, std::unique_ptr<PostProcess>>> vecAgain;
        for (std::unique_ptr<PostProcess>& pzProcess : vecRun) {
            // A failure is cleared and the remaining processes still run. The failed one has
            // already been destroyed by then, without a call of OnPreDeleteWithFailure.
            if (st_ExecPostProcess(pzOwner, pzProcess, vecAgain) != POST_PROCESS_OK)
                ax_ErrorClear("KelQox3XmlReader::ExecPostProcessFor", 0, "st_ExecPostProcess", __FILE__, __LINE__);
        }
        // Repeated runs are queued only after the loop. A process that names the same owner again
        // thus waits for the next ExecPostProcessFor on it, which prevents an endless loop within
        // this call.
        for (auto& zAgain : vecAgain)
            m_mapPostProcess.emplace(zAgain.first, std::move(zAgain.second));
    });
}

void KelQox3XmlReader::ClearNotExecutedPostProcess()
{
    KXU_GUARD("KelQox3XmlReader::ClearNotExecutedPostProcess", [&] {
        // The table is emptied before the first notification. A process that a notification adds
        // therefore stays in the table and does not disturb this loop.
        std::vector<std::unique_ptr<PostProcess>> vecWaiting;
        for (auto& zEntry : m_mapPostProcess)
            vecWaiting.push_back(std::move(zEntry.second));
        m_mapPostProcess.clear();
        for (std::unique_ptr<PostProcess>& pzProcess : vecWaiting) {
            // A failing notification is cleared, and the loop carries on, so every process taken
            // out is notified and destroyed.
            if (st_NotifyPreDeleteWithFailure(*pzProcess) != POST_PROCESS_OK)
                ax_ErrorClear("KelQox3XmlReader::ClearNotExecutedPostProcess", POST_PROCESS_FAILED,
                              "st_NotifyPreDeleteWithFailure", __FILE__, __LINE__);
            // Each process is destroyed directly after its own notification, before the next one
            // is told.
            pzProcess.reset();
        }
    });
}

// ---- Events ----

void KelQox3XmlReader::DispatchCreateComponentAttributeEvent(const KxmSmartPtr<KxmComponent>& pzComponent,
                                                             const KxmSmartPtr<KxmAttribute>& pzAttribute)
{
    KXU_GUARD("KelQox3XmlReader::DispatchCreateComponentAttributeEvent", [&] {
        // An incomplete pair is passed over without an event and without an error.
        if (pzComponent.IsNull() || pzAttribute.IsNull())
            return;
        vuq::KelQox3XmlReaderEvent zEvent;
        zEvent.m_iType = vuq::KEL_QOX3_READER_EVENT_CREATE_COMPONENT_ATTRIBUTE;
        // No number is known here, so listeners have to identify the component by m_pzComponent;
        // the events of RegisterCreatedComponent do carry one.
        zEvent.m_iComponentNumber = 0;
        zEvent.m_pzComponent = pzComponent;
        zEvent.m_pzAttribute = pzAttribute;
        m_zEventDispatcher.Dispatch(zEvent);
    });
}

void KelQox3XmlReader::ClearCachedObject()
{
    KXU_GUARD("KelQox3XmlReader::ClearCachedObject", [&] {
        // A default reader given through SetDefaultCompRepReader is dropped here too. The
        // registered readers, the reading strategy and the symbol tables remain for the next read.
        m_pzDefaultCompRepReader.reset();
        m_pzPropertySubHandler.reset();
        m_pzElementAliasSubHandler.reset();
        m_pzFileStorage = nullptr;
    });
}

// ---- DummyFileStorage ----

DummyFileStorage::DummyFileStorage(const KxuString& strDirectory, bool bConfined)
    : m_strDirectory(strDirectory), m_bConfined(bConfined)
{
}

std::string DummyFileStorage::GetFullPath(const std::string& strFileId) const
{
    return KXU_GUARD("DummyFileStorage::GetFullPath", [&] {
        // The check comes before the id is joined to the directory, and every access method below
        // obtains its path through here. A new one has to do the same to stay confined.
        if (m_bConfined)
            vuq::KelCheckPlainFileName(strFileId);
        KxuString strDirectory = m_strDirectory;
        KxuFilePath zPath(strDirectory.GetString());
        zPath.AppendName(strFileId);
        return std::string(KxuString(std::string(zPath), KXU_CHARSET_ACP).GetString());
    });
}

void DummyFileStorage::GetFile(const std::string& strFileId, const std::string& strDstPath)
{
    KXU_GUARD("DummyFileStorage::GetFile", [&] {
        const std::string strFullPath = GetFullPath(strFileId);
        // A file that is already at its destination needs no copy. The comparison is by text, so
        // two spellings of one path still go to ax_CopyFile.
        if (strFullPath == strDstPath)
            return;
        if (ax_CopyFile(strFullPath.c_str(), strDstPath.c_str()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CopyFile", __FILE__, __LINE__);
    });
}

KxuRefCountPtr<KxmAbstractStoredFile> DummyFileStorage::GetAbstractStoredFile(const std::string& strFileId)
{
    return KXU_GUARD("DummyFileStorage::GetAbstractStoredFile", [&] {
        return KxuRefCountPtr<KxmAbstractStoredFile>(KxmFullPathStoredFile::Create(GetFullPath(strFileId)).Get());
    });
}

std::FILE* DummyFileStorage::OpenFile(const std::string& strFileId)
{
    // The pointer is passed on as mog_fopen returns it: the caller has to deal with a failed open,
    // and to close the file otherwise.
    return KXU_GUARD("DummyFileStorage::OpenFile", [&] { return mog_fopen(GetFullPath(strFileId).c_str(), "r"); });
}

std::streambuf* DummyFileStorage::OpenStreamBuf(const std::string& strFileId)
{
    // The return type is spelled out because release() yields a std::filebuf*, while the method
    // returns the base type.
    return KXU_GUARD("DummyFileStorage::OpenStreamBuf", [&]() -> std::streambuf* {
        const KxuString strPath(GetFullPath(strFileId), KxuString::GetCurrentCharSetMode());
        std::unique_ptr<std::filebuf> pzBuffer(new std::filebuf);
        // std::filebuf::open returns null on failure. The exception then leaves the buffer to
        // pzBuffer, which deletes it.
        if (pzBuffer->open(strPath.GetUTF8String(), std::ios::in | std::ios::binary) == nullptr)
            throw KxuRuntimeErrorWithMsg("failed to open filebuf.", __FILE__, __LINE__);
        // From here on the caller owns the open buffer; deleting it also closes the file.
        return pzBuffer.release();
    });
}

} // namespace mox
