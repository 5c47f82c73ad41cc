// The reader of neutral format 3 documents into the object model: a main
// document (components, component references, head) into a model session,
// or a comp-rep document into an existing comp rep. During a parse it is
// the shared context of the sub-handlers: comp-rep readers by type name,
// the comp-rep reading strategy, the storage of sub files, the symbol
// tables of the read (components, colours, hatching patterns by their
// numbers in the document), the post-processes that wait for an owner
// element, the version and product id of the document, and the events of
// created components and component attributes.
//
// Operations log a KxuException under their own name and throw it on.
// Single-threaded: the per-session reading table is process-wide and not
// guarded.
#ifndef KEL_QOX3_XML_READER_H
#define KEL_QOX3_XML_READER_H

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmHatchingPattern.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuRefCount.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_polygon/KelXmlParserInitializer.h"
#include "vuq_qox3/xml/KelQox3XmlReaderEventListener.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace mox {

class KelCompRepReader;
class KelElementAliasSubHandler;
class KelPropertySubHandler;
class KelSax2InitialSubHandlerFactory;
class KelXmlInputSource;
class KxmAbstractStoredFile;
class KxmAttribute;
class KxmComponent;
class KxmCompRep;
class KxmElement;
class KxmElementOwner;
class KxmHatchingPatternContainer;
class KxmMaterialColor;

class KelQox3XmlReader {
public:
    // Where the sub files of the document being read come from. File ids
    // are names relative to the storage.
    class FileStorage : public KxuRefCountPointeeBase {
    public:
        ~FileStorage() noexcept(false) override;
        // Copies the sub file to the path.
        virtual void GetFile(const std::string& strFileId, const std::string& strDstPath) = 0;
        virtual KxuRefCountPtr<KxmAbstractStoredFile> GetAbstractStoredFile(const std::string& strFileId) = 0;
        // Open for reading; null when the file cannot be opened.
        virtual std::FILE* OpenFile(const std::string& strFileId) = 0;
        // A new input buffer that the caller owns.
        virtual std::streambuf* OpenStreamBuf(const std::string& strFileId) = 0;
    };
    using FileStoragePtr = KxuRefCountPtr<FileStorage>;

    // Decides per comp rep whether it is read now or left unloaded with its
    // sub file remembered.
    class CompRepStrategy : public KxuRefCountPointeeBase {
    public:
        ~CompRepStrategy() noexcept(false) override;
        virtual bool IsCompRepToBeUnloaded(const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;
        virtual bool IsLessMemoryMode() = 0;
    };
    using CompRepStrategyPtr = KxuRefCountPtr<CompRepStrategy>;

    // Deferred work that waits until an owner element has been read.
    class PostProcess {
    public:
        virtual ~PostProcess();
        // Runs now that pzOwner is complete; sets pzNextOwner (null on entry)
        // when the work must wait further for that element.
        virtual void ExecPostProcess(KxmSmartPtr<KxmElement>& pzNextOwner, const KxmSmartPtr<KxmElement>& pzOwner) = 0;
        // Once, on a post-process deleted without having finished.
        virtual void OnPreDeleteWithFailure() = 0;
    };

    // Resolves "ComponentRef" elements to components of other files.
    class ComponentFileOperator {
    public:
        virtual ~ComponentFileOperator();
        // The referenced component; throws when it cannot be read.
        virtual void ResolveComponentReference(KxmSmartPtr<KxmComponent>& pzComponent, const std::string& strReference,
                                               const std::string& strFile) = 0;
        // The cached component of the reference, else resolved and (when not
        // null) cached.
        KxmSmartPtr<KxmComponent> GetReferencedComponent(const std::string& strReference, const std::string& strFile);

    private:
        std::map<std::string, KxmSmartPtr<KxmComponent>> m_mapCache;
    };

    // Index-to-element map of a session: (element owner, alias index) -> element.
    using IndexKey = std::pair<KxmSmartPtr<KxmElementOwner>, uint64_t>;
    struct IndexKeyLess {
        bool operator()(const IndexKey& a, const IndexKey& b) const;
    };
    using IndexToElementMap = std::map<IndexKey, KxmSmartPtr<KxmElement>, IndexKeyLess>;

    // The version this reader reads up to.
    static KutVersionInfo GetSupportedVersion();

    KelQox3XmlReader();
    KelQox3XmlReader(const KelQox3XmlReader&) = delete;
    KelQox3XmlReader& operator=(const KelQox3XmlReader&) = delete;
    virtual ~KelQox3XmlReader();

    // ---- Configuration ----
    // Takes the reader; one registered under the name before is deleted.
    // "strTypeName.size() > 0", "pzReader != 0".
    void RegisterCompRepReader(const std::string& strTypeName, KelCompRepReader* pzReader);
    KelCompRepReader* LookupCompRepReader(const std::string& strTypeName) const;
    // Takes the reader; the one before is deleted.
    void SetDefaultCompRepReader(KelCompRepReader* pzReader);
    // The default reader, made on first use (KelCompRepReader::CreateDefaultCompRepReader).
    KelCompRepReader* GetDefaultCompRepReader();
    void SetCompRepReadingStrategy(const CompRepStrategyPtr& pzStrategy);
    void SetCompRepReadingStrategyForLessMemoryMode(bool bUnload, bool bLessMemory);
    // "!m_pzCompRepReadingStrategy.IsNull()" when none is installed.
    CompRepStrategyPtr GetCompRepReadingStrategy() const;

    // Not owned; set before reading documents with "ComponentRef" elements.
    ComponentFileOperator* m_pzComponentFileOperator = nullptr;
    // Keep the tolerances read from the comp reps' files.
    uint8_t m_byKeepTolerances = 0;
    // Read by the B-rep sub-handler.
    uint8_t m_bySecondOption = 0;

    // ---- Reading ----
    // A main document from a file; sub files lie in its directory and are
    // named there by plain names only. The path is in the current mode.
    void ReadQox3(const KxmModelSessionPtr& pzModel, const std::string& strFilePath);
    void ReadQox3(const KxmModelSessionPtr& pzModel, const KelXmlInputSource& zInputSource,
                  const FileStoragePtr& pzFileStorage);
    // A comp-rep document from a file into the comp rep.
    void ReadQox3CompRep(const KxmModelSessionPtr& pzModel, const KxmSmartPtr<KxmCompRep>& pzRep,
                         const std::string& strFilePath);
    // The common core of the reads.
    void ReadByInitialSubHandler(KelSax2InitialSubHandlerFactory& zFactory, const KelXmlInputSource& zInputSource);
    // A comp rep from a loose sub file through the given comp-rep reader.
    void CreateQox3CompRep(const KxmModelSessionPtr& pzModel, KxmSmartPtr<KxmCompRep>& pzRep,
                           const std::string& strFilePath, KelCompRepReader* pzCompRepReader);
    // A storage that takes file ids as the paths they are.
    void AllocateDummyFileStorage();

    // Refuses a document whose major.minor is later than 3.4 ("This file is
    // latter than available and it cannot be read."); otherwise keeps all
    // four parts.
    void CheckAndSetFileVersionToRead(const KutVersionInfo& zVersion);
    const KutVersionInfo& GetFileVersionToRead() const { return m_zFileVersion; }
    int32_t GetProductId() const { return m_iProductId; }
    void SetProductId(int32_t iProductId) { m_iProductId = iProductId; }
    // The directory of the document being read joined with the name.
    std::string GetActualFilePath(const std::string& strFilePath) const;
    // The session being read into; null outside a read.
    const KxmModelSessionPtr& GetCurrentModel() const { return m_pzCurrentModel; }

    // ---- Symbol tables of the read ----
    void RegisterCreatedComponent(int32_t iNumber, const KxmSmartPtr<KxmComponent>& pzComponent);
    KxmSmartPtr<KxmComponent> LookupCreatedComponent(int32_t iNumber) const;
    KxmSmartPtr<KxmComponent> GetLastCreatedComponent() const { return m_pzLastCreatedComponent; }
    // Distinct components in ascending number order; the list (cleared first)
    // is optional.
    int32_t GetAllLoadedComponent(std::vector<KxmSmartPtr<KxmComponent>>* pvecComponent) const;
    // The colour is a shared instance of the session, not owned.
    void RegisterColor(int32_t iId, KxmMaterialColor* pzColor);
    KxmMaterialColor* LookupColor(int32_t iId) const;
    void RegisterHatchingPattern(int32_t iNumber, const KxmHatchingPatternPtr& pzPattern);
    // Every pattern of the container under its own id.
    void RegisterHatchingPatternInContainer(const KxmHatchingPatternContainer& zContainer);
    KxmHatchingPatternPtr LookupHatchingPattern(int32_t iNumber) const;
    KxmPointerSymbolTablePtr GetHatchingPatternSymbolMapper() const;
    // Container id of each registered pattern -> its number in the document.
    void GetHatchingPatternNewToOldIdMap(std::map<int32_t, int32_t>& mapNewToOld) const;
    KxmPointerSymbolTablePtr MakeCreatedComponentSymbolTable() const;

    // The current session's index-to-element map (made when missing).
    IndexToElementMap& GetIndexToElementMap();
    // The current session's body-id counter; on first use it starts at the
    // largest body id of the current model.
    int32_t& GetBodyIdCounter();

    // ---- Shared sub-handlers (made on first use, dropped after a parse) ----
    KelPropertySubHandler* GetPropertySubHandler();
    KelElementAliasSubHandler* GetElementAliasSubHandler();

    // ---- Sub files ("!strFileId.empty()") ----
    std::FILE* OpenSubFilePointer(const std::string& strFileId);
    std::streambuf* OpenSubFileStreamBuf(const std::string& strFileId);
    KxuRefCountPtr<KxmAbstractStoredFile> GetSubStoredFile(const std::string& strFileId);
    void GetSubFile(const std::string& strFileId, const std::string& strDstFilePath);

    // ---- Post-processes ----
    // Takes the process; it runs after the processes already waiting for
    // the same owner.
    void AddPostProcessFor(const KxmSmartPtr<KxmElement>& pzOwner, PostProcess* pzProcess);
    // Runs the processes waiting for the owner; a process that names a next
    // owner waits again for that one. Failures are reported and the failing
    // process is dropped.
    void ExecPostProcessFor(const KxmSmartPtr<KxmElement>& pzOwner);
    // Tells every waiting process that it will not run (OnPreDeleteWithFailure)
    // and deletes it.
    void ClearNotExecutedPostProcess();
    size_t GetWaitingPostProcessCount() const { return m_mapPostProcess.size(); }

    // ---- Events ----
    vuq::KelQox3XmlReaderEventDispatcher& GetEventDispatcher() { return m_zEventDispatcher; }
    // Nothing when either is missing.
    void DispatchCreateComponentAttributeEvent(const KxmSmartPtr<KxmComponent>& pzComponent,
                                               const KxmSmartPtr<KxmAttribute>& pzAttribute);

    // Drops the default comp-rep reader, the shared sub-handlers and the
    // file storage.
    void ClearCachedObject();

private:
    struct ElementLess {
        bool operator()(const KxmSmartPtr<KxmElement>& a, const KxmSmartPtr<KxmElement>& b) const;
    };
    class XmlReader;

    // A use of the current session's reading entry for one read.
    class SessionUse;

    void ClearReadState();

    // The session of the components below, kept alive as long as they are:
    // declared first, so it goes last.
    KxmModelSessionPtr m_pzCreatedComponentSession;
    std::map<std::string, std::unique_ptr<KelCompRepReader>> m_mapCompRepReader;
    std::unique_ptr<KelCompRepReader> m_pzDefaultCompRepReader;
    std::unique_ptr<KelPropertySubHandler> m_pzPropertySubHandler;
    std::unique_ptr<KelElementAliasSubHandler> m_pzElementAliasSubHandler;
    std::map<int32_t, KxmMaterialColor*> m_mapColors;
    std::map<int32_t, KxmHatchingPatternPtr> m_mapHatchingPattern;
    std::map<int32_t, KxmSmartPtr<KxmComponent>> m_mapCreatedComponent;
    std::multimap<KxmSmartPtr<KxmElement>, std::unique_ptr<PostProcess>, ElementLess> m_mapPostProcess;
    KxmSmartPtr<KxmComponent> m_pzLastCreatedComponent;
    FileStoragePtr m_pzFileStorage;
    CompRepStrategyPtr m_pzCompRepReadingStrategy;
    vuq::KelQox3XmlReaderEventDispatcher m_zEventDispatcher;
    KxuString m_strCurrentFilePath;
    KutVersionInfo m_zFileVersion;
    int32_t m_iProductId = -1;
    KxmModelSessionPtr m_pzCurrentModel;
    vuq::KelXmlParserInitializer m_zParserPlatform;
};

// Sub files in one directory. A confined storage takes only plain names
// (no separators, no "..") as file ids, so that a document never names a
// file outside its directory; an unconfined one with an empty directory
// takes the ids as the paths they are.
class DummyFileStorage : public KelQox3XmlReader::FileStorage {
public:
    DummyFileStorage(const KxuString& strDirectory, bool bConfined);

    void GetFile(const std::string& strFileId, const std::string& strDstPath) override;
    KxuRefCountPtr<KxmAbstractStoredFile> GetAbstractStoredFile(const std::string& strFileId) override;
    std::FILE* OpenFile(const std::string& strFileId) override;
    std::streambuf* OpenStreamBuf(const std::string& strFileId) override;

    // The full path of a file id, in the current mode; refuses an id that is
    // not a plain name when confined ("not a plain file name").
    std::string GetFullPath(const std::string& strFileId) const;

private:
    KxuString m_strDirectory;
    bool m_bConfined;
};

class DefaultCompRepStrategy : public KelQox3XmlReader::CompRepStrategy {
public:
    DefaultCompRepStrategy(bool bUnload, bool bLessMemory)
        : m_byUnload(bUnload ? 1 : 0), m_byLessMemory(bLessMemory ? 1 : 0)
    {
    }
    bool IsCompRepToBeUnloaded(const KxmSmartPtr<KxmCompRep>& /*pzCompRep*/) override { return m_byUnload != 0; }
    bool IsLessMemoryMode() override { return m_byLessMemory != 0; }

private:
    uint8_t m_byUnload;
    uint8_t m_byLessMemory;
};

} // namespace mox

#endif
