// The context one model lives in: its object family, its event dispatchers,
// the meaning codes of the built-in keys, the material colours it uses and a
// temporary directory made on demand. Sessions are reference counted.
#ifndef KXM_MODEL_SESSION_H
#define KXM_MODEL_SESSION_H

#include "mox_model/archive/KxmAttachedFileMap.h"
#include "mox_model/archive/KxmSingleton.h"
#include "mox_model/object/KxmModelEvent.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxmVuqElementOwnerEvent.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class KxuString;
class KxuTemporaryDirectory;

namespace mox {

class KxmArchive;
class KxmCompRep;
class KxmElement;
class KxmElementOwner;
class KxmMaterialColor;
struct MogMaterialColor;
class KxmModel;
class KxmModelSession;
class KxmObject;
class KxmObjectFamily;
class KxmOccTree;
class KxmUndoManager;

using KxmModelSessionPtr = KxuRefCountPtr<KxmModelSession>;

// Told about an element whose persistent id was already in use: the id it
// came with, the id it has now, and the session's user data.
typedef void (*KxmDuplicatedPersistIdCallback)(KxmElement* pElement, const char* acFirstId, const char* acSecondId,
                                              void* pUserData);

class KxmModelSession : public KxuRefCountPointeeBase {
public:
    // Number of built-in keys whose codes the session caches.
    enum : int32_t { BUILTIN_MEANING_CODE_COUNT = 14 };

    // A session without family and model.
    KxmModelSession();
    KxmModelSession(const KxmModelSession&) = delete;
    KxmModelSession& operator=(const KxmModelSession&) = delete;
    ~KxmModelSession() override;

    // A new session with an object family over the given class table, a
    // default object plug-in and its model.
    static KxmModelSessionPtr CreateModel(const KxmRuntimeClassTablePtr& pzRuntimeClassTable);

    // Null while no model has been made.
    KxmSmartPtr<KxmModel> GetModel() const { return m_pzModel; }
    // Swaps the model while undo is off; the new model starts unchanged.
    void SetModelForMoxInternalUse(KxmSmartPtr<KxmModel> pzModel);

    // The model component (made on first use), which holds model-level
    // properties and attributes; null without a model.
    KxmSmartPtr<KxmElement> GetPropertyOwner();
    KxmSmartPtr<KxmElement> GetAttributeElement();
    KxmSmartPtr<KxmElementOwner> GetModelComponent();
    // The top component's occurrence trees, as the model collects them.
    int32_t CollectTopComponentOccTree(std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTree);
    // Writes the model, or reads one and moves its contents into this
    // session's model.
    void Serialize(KxmArchive& ar);

    // Model events of this session's objects.
    KxmModelEventDispatcher& GetModelEventDispatcher() { return m_zModelEventDispatcher; }
    // Events about all attributes of an element owner.
    KxmVuqElementOwnerEventDispatcher& GetVuqElementOwnerEventDispatcher() { return m_zElementOwnerEventDispatcher; }
    // Sends model event 0 about the object to the session's model listeners.
    void NotifyObjectCreated(const KxmSmartPtr<KxmObject>& pzObject);

    // Owned; made with the session (at most 8 undo steps, disabled) and
    // registered with its model-event dispatcher.
    KxmUndoManager* GetUndoManager() const { return m_pUndoManager; }

    // Owned; null until a family is given to the session.
    KxmObjectFamily* GetObjectFamily() const { return m_pzObjectFamily; }

    // Meaning codes of the built-in keys, asked of the singleton once per session.
    int32_t GetPickMeaningCode();
    int32_t GetDisplayMeaningCode();
    int32_t GetLayerMeaningCode();
    int32_t GetColorMeaningCode();
    int32_t GetSymbolMeaningCode();
    int32_t GetLineTypeMeaningCode();
    int32_t GetLineWidthMeaningCode();
    int32_t GetNameMeaningCode();
    int32_t GetXformMeaningCode();
    int32_t GetPersistIdMeaningCode();
    int32_t GetConnectOccinstAsminstMeaningCode();
    int32_t GetConnectOccurrenceAssemblyMeaningCode();
    int32_t GetConnectComprepBodyMeaningCode();
    int32_t GetConnectOcctreeBodyMeaningCode();

    // Category 0 holds relation names, 1 property keys.
    int32_t PrepareMeaningCodeForMoxInternalUse(int32_t eCategory, const KxuString& strKey);
    int32_t MakeNewMeaningCodeForMoxInternalUse(int32_t eCategory);
    KxuString GetKeyFromMeaningCodeForMoxInternalUse(int32_t eCategory, int32_t iCode);

    // Material colours used by this session get ids 1, 2, 3, ... in order of
    // registration. Null or known instances are left alone.
    void RegisterMaterialColor(const KxmMaterialColor* pInstance);
    // 0 for an instance never registered.
    int32_t GetMaterialColorId(const KxmMaterialColor* pInstance) const;
    // The process-wide instance of a colour, registered in this session; the
    // container's range checks apply. Null, registering nothing, for an
    // unknown kind.
    KxmMaterialColor* GetMaterialColorInstanceFor(const MogMaterialColor& zValue);
    KxmMaterialColor* GetMaterialColorInstanceForRGB(double dRed, double dGreen, double dBlue);
    KxmMaterialColor* GetMaterialColorInstanceForAlpha(double dAlpha);
    KxmMaterialColor* GetMaterialColorInstanceForRGBA(double dRed, double dGreen, double dBlue, double dAlpha);
    // Base RGBA, four strength factors, shininess.
    KxmMaterialColor* GetMaterialColorInstanceForMaterialStrength(const double adValue[9]);
    // Four RGBA colours, shininess.
    KxmMaterialColor* GetMaterialColorInstanceForMaterialRGBA(const double adValue[17]);
    KxmMaterialColor* GetMaterialColorInstanceByText(const std::string& strValue);
    // The number of registered colours; a given vector is cleared and filled
    // by hash key, equal keys by id.
    uint32_t GetAllMaterialColorInstance(std::vector<KxmMaterialColor*>* pvecColor) const;
    // The count, then each registered colour, mapped as a hook pointer so
    // that later references to it are written as indices.
    void SerializeMaterialColors(KxmArchive& ar);
    // The relation-key table of the meaning-code singleton.
    void SerializeSingletons(KxmArchive& ar);
    // What an archive carries before its first top object: the meaning-code
    // table, the material colours and, when asked, the model's hatching
    // patterns (bHatchingArgument is handed to them).
    void SerializeModelContents(KxmArchive& ar, bool bWithHatchingPatterns, bool bHatchingArgument);
    // The same for the older representation files, whose hatching patterns
    // travel as pointer symbols of the component symbol table.
    void SerializeModelContentsForQox3_3(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable);
    // The model's hatching patterns (KxmModel::SerializeHatchingPatterns and
    // KxmModel::SerializeHatchingPatternsAsSymbol).
    void SerializeHatchingPatterns(KxmArchive& ar, bool bWithoutRestore);
    void SerializeHatchingPatternsAsSymbol(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable);

    // Files attached to the model, kept in memory.
    void AddModelAttachedFile(const std::string& strFileId, KxuFile* pzSource);
    // False when no file has the id; otherwise writes its bytes into the destination.
    bool GetModelAttachedFile(const std::string& strFileId, KxuFile* pzDestination);
    bool IsAttachedFileId(const std::string& strFileId) const;
    bool IsModelAttachedFileEmpty() const;
    void CollectAllAttachedFileId(std::vector<KxuString>* pvecFileId) const;
    const KxmAttachedFileMap& GetAttachedFileMap() const { return m_zAttachedFileMap; }

    // The session's temporary directory, made from the name of its environment
    // variable on the first call (later names are ignored) and opened when it
    // is not open.
    std::string GetTemporaryDirectoryPath(const char* acName);

    // Bit 0 set: the header manager tolerates duplicate persistent ids.
    // Clearing it resolves the duplicates first.
    void SetPersistIdDuplicationCheckFlags(int32_t iFlags);
    int32_t GetPersistIdDuplicationCheckFlags() const { return m_iPersistIdDuplicationCheckFlags; }
    void SetDuplicatedPersistIdCallback(KxmDuplicatedPersistIdCallback pfCallback, void* pUserData)
    {
        m_pfDuplicatedPersistIdCallback = pfCallback;
        m_pDuplicatedPersistIdUserData = pUserData;
    }
    KxmDuplicatedPersistIdCallback GetDuplicatedPersistIdCallback() const { return m_pfDuplicatedPersistIdCallback; }
    void* GetDuplicatedPersistIdUserData() const { return m_pDuplicatedPersistIdUserData; }
    // Files read into the session one part at a time (switch 202); from the
    // second on, persistent ids may meet again and are repaired before a
    // write. A run-time count: it is not archived.
    int32_t GetFileReadCount() const { return m_nFileReadCount; }
    int32_t IncrementFileReadCount() { return ++m_nFileReadCount; }

    // While set, model-event listeners that keep the default target test hear nothing.
    bool IsEventSuppressed() const { return m_bEventSuppressed; }
    void SetEventSuppressed(bool bOn) { m_bEventSuppressed = bOn; }
    // The representation loading itself from its temporary file, else null.
    KxmCompRep* GetCompRepBeingLoaded() const { return m_pCompRepBeingLoaded; }
    void SetCompRepBeingLoadedForMoxInternalUse(KxmCompRep* pCompRep) { m_pCompRepBeingLoaded = pCompRep; }
    // While set, asking an unloaded representation for its scope loads it.
    bool IsLoadOnDemand() const { return m_bLoadOnDemand; }
    void SetLoadOnDemand(bool bOn) { m_bLoadOnDemand = bOn; }
    // Copied into archives by the B-rep curve and surface holders.
    bool GetGeometryArchiveFlag() const { return m_bGeometryArchive; }
    void SetGeometryArchiveFlag(bool bOn) { m_bGeometryArchive = bOn; }
    // Whether copying properties between elements copies "$PersistId".
    bool IsPersistIdCopiable() const { return m_bPersistIdCopiable; }
    void SetPersistIdCopiable(bool bOn) { m_bPersistIdCopiable = bOn; }

    // The process-wide set of live sessions, ordered by address.
    static std::vector<KxmModelSession*> CollectLiveSessions();
    static bool IsLiveSession(const KxmModelSession* pSession);
    // Whether a test holds for some live session. The test runs under the
    // set's lock, so no session it sees is destroyed meanwhile.
    static bool AnyLiveSession(const std::function<bool(const KxmModelSession*)>& fnTest);

private:
    int32_t GetBuiltinMeaningCode(int32_t iIndex);

    KxmModelEventDispatcher m_zModelEventDispatcher;
    KxmSmartPtr<KxmModel> m_pzModel;
    std::map<const KxmMaterialColor*, int32_t> m_mapMaterialColorId;
    int32_t m_iLastMaterialColorId;
    bool m_bGeometryArchive;
    KxmSingletonPtr m_pzSingleton;
    KxmObjectFamily* m_pzObjectFamily;
    bool m_bEventSuppressed;
    std::unique_ptr<KxuTemporaryDirectory> m_pzTemporaryDirectory;
    KxmVuqElementOwnerEventDispatcher m_zElementOwnerEventDispatcher;
    KxmAttachedFileMap m_zAttachedFileMap;
    std::vector<int32_t> m_vecMeaningCode;
    bool m_bLoadOnDemand;
    int32_t m_iPersistIdDuplicationCheckFlags;
    KxmDuplicatedPersistIdCallback m_pfDuplicatedPersistIdCallback;
    void* m_pDuplicatedPersistIdUserData;
    int32_t m_nFileReadCount;
    KxmCompRep* m_pCompRepBeingLoaded;
    bool m_bPersistIdCopiable;
    KxmUndoManager* m_pUndoManager;
};

} // namespace mox

#endif
