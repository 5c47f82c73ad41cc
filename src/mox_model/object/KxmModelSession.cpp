/*
 * Builds and tears down the context of one model and answers requests made through it. The
 * constructor sets up the undo manager, the storage for attached files and the code cache;
 * CreateModel adds the object family and then a model made through it. Colour and meaning-code
 * requests go to process-wide objects, while the session keeps its own colour ids and cached
 * built-in codes. The serialize methods serve both directions, so the order of their steps is the
 * layout of the archive. A locked process-wide set records which sessions are alive.
 */
#include "mox_model/object/KxmModelSession.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmMemFileController.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFile.h"
#include "mox_utility/file/KxuTemporaryDirectory.h"

#include <mutex>
#include <set>

namespace mox {

namespace {

// Undo steps a session keeps.
const int32_t SESSION_UNDO_DEPTH = 8;

// Sessions may be made and destroyed on separate threads: the set is only
// touched under its lock. Neither is destroyed, as sessions held by static
// objects still go while the process exits.
struct LiveSessionSet {
    // Not recursive: code that runs while holding it must not make or destroy a session on the
    // same thread.
    std::mutex m_zMutex;
    // Plain pointers that hold no reference; counted ones would keep the sessions from ever being
    // destroyed.
    std::set<KxmModelSession*> m_setSession;
};

// The first call makes the set, and other threads calling meanwhile wait for it. A session built
// during static initialisation therefore finds it ready.
LiveSessionSet& LiveSessions()
{
    static LiveSessionSet* const s_pSet = new LiveSessionSet;
    return *s_pSet;
}

void st_AddLiveSession(KxmModelSession* pSession)
{
    LiveSessionSet& zSet = LiveSessions();
    std::lock_guard<std::mutex> zLock(zSet.m_zMutex);
    zSet.m_setSession.insert(pSession);
}

void st_RemoveLiveSession(KxmModelSession* pSession)
{
    LiveSessionSet& zSet = LiveSessions();
    std::lock_guard<std::mutex> zLock(zSet.m_zMutex);
    zSet.m_setSession.erase(pSession);
}

struct BuiltinKey {
    const char* acKey;
    // The singleton is asked with category and key together. The first ten entries are property
    // keys, the last four relation names.
    int32_t eCategory;
};

// Index i belongs to the i-th built-in getter.
const BuiltinKey g_aBuiltinKey[KxmModelSession::BUILTIN_MEANING_CODE_COUNT] = {
    {"$Pick", CODE_CATEGORY_PROPERTY},
    {"$Display", CODE_CATEGORY_PROPERTY},
    {"$Layer", CODE_CATEGORY_PROPERTY},
    {"$Color", CODE_CATEGORY_PROPERTY},
    {"$Symbol", CODE_CATEGORY_PROPERTY},
    {"$LineType", CODE_CATEGORY_PROPERTY},
    {"$LineWidth", CODE_CATEGORY_PROPERTY},
    {"$Name", CODE_CATEGORY_PROPERTY},
    {"$Xform", CODE_CATEGORY_PROPERTY},
    {"$PersistId", CODE_CATEGORY_PROPERTY},
    {"$ConnectOccInstAsmInst", CODE_CATEGORY_RELATION},
    {"$ConnectOccurrenceAssembly", CODE_CATEGORY_RELATION},
    {"$ConnectCompRepBody", CODE_CATEGORY_RELATION},
    {"$ConnectOccTreeBody", CODE_CATEGORY_RELATION},
};

} // namespace

KxmModelSession::KxmModelSession()
    : m_iLastMaterialColorId(0),
      m_bGeometryArchive(true),
      m_pzSingleton(KxmSingleton::GetInstance()),
      m_pzObjectFamily(nullptr),
      m_bEventSuppressed(false),
      m_bLoadOnDemand(false),
      m_iPersistIdDuplicationCheckFlags(0),
      m_pfDuplicatedPersistIdCallback(nullptr),
      m_pDuplicatedPersistIdUserData(nullptr),
      m_nFileReadCount(0),
      m_pCompRepBeingLoaded(nullptr),
      m_bPersistIdCopiable(false),
      m_pUndoManager(nullptr)
{
    m_pUndoManager = new KxmUndoManager(SESSION_UNDO_DEPTH);
    // The manager learns its session before it is registered as a listener, so it knows the
    // session by the time an event can reach it.
    m_pUndoManager->SetModelSession(this);
    m_zModelEventDispatcher.AddListener(m_pUndoManager);
    m_zAttachedFileMap.SetFileStorage(KxmFileStoragePtr(new KxmMemFileController));
    // One slot per built-in key; 0 marks a code not asked for yet.
    m_vecMeaningCode.assign(BUILTIN_MEANING_CODE_COUNT, 0);
    // Comes last, so that other threads walking the set find the members set up. Family and model
    // may still be null at that point, which a test given to AnyLiveSession must allow for.
    st_AddLiveSession(this);
}

KxmModelSession::~KxmModelSession()
{
    // Comes first, so that the set no longer offers a session being taken apart. If AnyLiveSession
    // is running, this waits for its lock and the teardown starts afterwards.
    st_RemoveLiveSession(this);
    if (m_pUndoManager != nullptr) {
        // The manager is unregistered before it is deleted, and so hears nothing of the model's
        // teardown below.
        m_zModelEventDispatcher.RemoveListener(m_pUndoManager);
        KxmUndoManager* pUndoManager = m_pUndoManager;
        // Cleared before the delete, so that GetUndoManager returns null while the manager is
        // being destroyed.
        m_pUndoManager = nullptr;
        delete pUndoManager;
    }
    // Drops the ids alone; the colour instances belong to the process-wide container and live on.
    m_mapMaterialColorId.clear();
    // Releasing the model deletes it through its header; a failure there must
    // not leave the destructor.
    KXU_GUARD_CLEAR("KxmModelSession::~KxmModelSession", "", [&] { m_pzModel.Release(); });
    KXU_GUARD_CLEAR("KxmModelSession::~KxmModelSession", "",
                    [&] { KxmHeaderManager::RemoveFromUuidMapInModelToBeDestroyed(this); });
    // The family goes after the model that was made through it. The member is cleared first, so
    // GetObjectFamily returns null while the family is being destroyed.
    KXU_GUARD_CLEAR("KxmModelSession::~KxmModelSession", "", [&] {
        KxmObjectFamily* pzFamily = m_pzObjectFamily;
        m_pzObjectFamily = nullptr;
        delete pzFamily;
    });
}

KxmModelSessionPtr KxmModelSession::CreateModel(const KxmRuntimeClassTablePtr& pzRuntimeClassTable)
{
    return KXU_GUARD("KxmModelSession::CreateModel", [&] {
        // Held from the start, so that a failure below releases the half-built session.
        KxmModelSessionPtr pzSession(new KxmModelSession);
        // Stored in the session at once, so the session's destructor deletes the family if a later
        // step fails.
        pzSession->m_pzObjectFamily = new KxmObjectFamily;
        pzSession->m_pzObjectFamily->SetModelSession(pzSession.Get());
        pzSession->m_pzObjectFamily->SetRuntimeClassTable(pzRuntimeClassTable);
        pzSession->m_pzObjectFamily->SetDefaultObjectPlugin(new KxmObjectPlugin);
        // Made last, because the model is created through the family, which by now has its
        // session, class table and plug-in.
        pzSession->m_pzModel = MogCreateObject<KxmModel>(pzSession->m_pzObjectFamily);
        return pzSession;
    });
}

void KxmModelSession::SetModelForMoxInternalUse(KxmSmartPtr<KxmModel> pzModel)
{
    KXU_GUARD("KxmModelSession::SetModelForMoxInternalUse", [&] {
        // The conditions are checked before the swap: a different, non-null model must replace an
        // existing one, with undo disabled. A session that has no model yet cannot get its first
        // one this way.
        KXU_ASSERT(m_pzModel != pzModel);
        KXU_ASSERT(!m_pzModel.IsNull());
        KXU_ASSERT(!pzModel.IsNull());
        KXU_ASSERT(!GetUndoManager()->IsEnable());
        m_pzModel = pzModel;
        m_pzModel.GetObjectHeader()->GetObject()->SetChanged(false);
    });
}

// Returns the same component as GetModelComponent, typed as an element. A missing model gives a
// null pointer here and not a failed assertion.
KxmSmartPtr<KxmElement> KxmModelSession::GetPropertyOwner()
{
    return KXU_GUARD("KxmModelSession::GetPropertyOwner", [&] {
        if (m_pzModel.IsNull())
            return KxmSmartPtr<KxmElement>();
        return KxmSmartPtr<KxmElement>(m_pzModel->GetModelComponentForVuqInternalUse());
    });
}

KxmSmartPtr<KxmElement> KxmModelSession::GetAttributeElement()
{
    return KXU_GUARD("KxmModelSession::GetAttributeElement", [&] { return GetPropertyOwner(); });
}

KxmSmartPtr<KxmElementOwner> KxmModelSession::GetModelComponent()
{
    return KXU_GUARD("KxmModelSession::GetModelComponent", [&] {
        if (m_pzModel.IsNull())
            return KxmSmartPtr<KxmElementOwner>();
        return KxmSmartPtr<KxmElementOwner>(m_pzModel->GetModelComponentForVuqInternalUse());
    });
}

int32_t KxmModelSession::CollectTopComponentOccTree(std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTree)
{
    return KXU_GUARD("KxmModelSession::CollectTopComponentOccTree", [&] {
        // Unlike the component getters above, this needs a model and does not answer with an empty
        // result.
        KXU_ASSERT(!m_pzModel.IsNull());
        return m_pzModel->CollectTopComponentOccTree(pvecOccTree);
    });
}

void KxmModelSession::Serialize(KxmArchive& ar)
{
    KXU_GUARD("KxmModelSession::Serialize", [&] {
        if (ar.IsStoring()) {
            // Written through a pointer to the base class, while loading asks for a KxmModel.
            ar << KxmSmartPtr<KxmObject>(m_pzModel);
            return;
        }
        KxmSmartPtr<KxmModel> pzModel;
        ar >> pzModel;
        KXU_ASSERT(!pzModel.IsNull());
        KXU_ASSERT(!m_pzModel.IsNull());
        // The contents move into the existing model and the pointer is not replaced, so pointers
        // to this session's model stay valid across a load.
        m_pzModel->CopyModelContentsFromForInternalUse(pzModel);
    });
}

void KxmModelSession::NotifyObjectCreated(const KxmSmartPtr<KxmObject>& pzObject)
{
    m_zModelEventDispatcher.Dispatch(KxmModelEvent(KXM_MODEL_EVENT_OBJECT_CREATED, pzObject.Get()));
}

// Returns the cached code, asking the singleton when the slot still holds 0. GetColorMeaningCode
// passes 3, for instance: slot 3 is empty at first, so "$Color" is looked up as a property key and
// the result stored, and the next call returns it directly. The index is not checked and must lie
// in 0..13; the getters below pass fixed numbers that have to match the order of the key table.
int32_t KxmModelSession::GetBuiltinMeaningCode(int32_t iIndex)
{
    int32_t& iCode = m_vecMeaningCode[static_cast<size_t>(iIndex)];
    if (iCode == 0) {
        const BuiltinKey& key = g_aBuiltinKey[iIndex];
        iCode = PrepareMeaningCodeForMoxInternalUse(key.eCategory,
                                                    KxuString(key.acKey, KxuString::GetCurrentCharSetMode()));
    }
    return iCode;
}

int32_t KxmModelSession::GetPickMeaningCode()
{
    return GetBuiltinMeaningCode(0);
}

int32_t KxmModelSession::GetDisplayMeaningCode()
{
    return GetBuiltinMeaningCode(1);
}

int32_t KxmModelSession::GetLayerMeaningCode()
{
    return GetBuiltinMeaningCode(2);
}

int32_t KxmModelSession::GetColorMeaningCode()
{
    return GetBuiltinMeaningCode(3);
}

int32_t KxmModelSession::GetSymbolMeaningCode()
{
    return GetBuiltinMeaningCode(4);
}

int32_t KxmModelSession::GetLineTypeMeaningCode()
{
    return GetBuiltinMeaningCode(5);
}

int32_t KxmModelSession::GetLineWidthMeaningCode()
{
    return GetBuiltinMeaningCode(6);
}

int32_t KxmModelSession::GetNameMeaningCode()
{
    return GetBuiltinMeaningCode(7);
}

int32_t KxmModelSession::GetXformMeaningCode()
{
    return GetBuiltinMeaningCode(8);
}

int32_t KxmModelSession::GetPersistIdMeaningCode()
{
    return GetBuiltinMeaningCode(9);
}

int32_t KxmModelSession::GetConnectOccinstAsminstMeaningCode()
{
    return GetBuiltinMeaningCode(10);
}

int32_t KxmModelSession::GetConnectOccurrenceAssemblyMeaningCode()
{
    return GetBuiltinMeaningCode(11);
}

int32_t KxmModelSession::GetConnectComprepBodyMeaningCode()
{
    return GetBuiltinMeaningCode(12);
}

int32_t KxmModelSession::GetConnectOcctreeBodyMeaningCode()
{
    return GetBuiltinMeaningCode(13);
}

// Goes to the singleton on each call; the session's cache covers the built-in keys alone.
int32_t KxmModelSession::PrepareMeaningCodeForMoxInternalUse(int32_t eCategory, const KxuString& strKey)
{
    return KXU_GUARD("KxmModelSession::PrepareMeaningCodeForMoxInternalUse", [&] {
        return KxmSingleton::GetInstance()->PrepareMeaningCodeForMoxInternalUse(eCategory, strKey);
    });
}

int32_t KxmModelSession::MakeNewMeaningCodeForMoxInternalUse(int32_t eCategory)
{
    return KXU_GUARD("KxmModelSession::MakeNewMeaningCodeForMoxInternalUse",
                     [&] { return KxmSingleton::GetInstance()->MakeNewMeaningCodeForMoxInternalUse(eCategory); });
}

KxuString KxmModelSession::GetKeyFromMeaningCodeForMoxInternalUse(int32_t eCategory, int32_t iCode)
{
    return KXU_GUARD("KxmModelSession::GetKeyFromMeaningCodeForMoxInternalUse", [&] {
        return KxmSingleton::GetInstance()->GetKeyFromMeaningCodeForMoxInternalUse(eCategory, iCode);
    });
}

// Ids follow the order of first registration: A, B, A gives A the id 1 and B the id 2. Entries
// stay until the session is destroyed, so an id is not given out again.
void KxmModelSession::RegisterMaterialColor(const KxmMaterialColor* pInstance)
{
    if (pInstance == nullptr || m_mapMaterialColorId.count(pInstance) != 0) {
        return;
    }
    // The counter moves after the insertion, so an insertion that throws uses up no id.
    m_mapMaterialColorId.emplace(pInstance, m_iLastMaterialColorId + 1);
    ++m_iLastMaterialColorId;
}

int32_t KxmModelSession::GetMaterialColorId(const KxmMaterialColor* pInstance) const
{
    const auto it = m_mapMaterialColorId.find(pInstance);
    // Ids start at 1, so 0 cannot be mistaken for a registered colour.
    return it != m_mapMaterialColorId.end() ? it->second : 0;
}

namespace {

KxmMaterialColorContainer* MaterialColorContainer()
{
    return KxmSingleton::GetInstance()->GetMaterialColorContainer();
}

} // namespace

// The pattern shared by the getters below: the process-wide container supplies the instance, then
// this session registers it. Asking the container directly would leave the colour without an id
// here and out of SerializeMaterialColors. A null instance passes through, as registration ignores
// it.
KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceFor(const MogMaterialColor& zValue)
{
    return KXU_GUARD("KxmModelSession::GetMaterialColorInstanceFor", [&] {
        KxmMaterialColor* pInstance = MaterialColorContainer()->GetInstanceFor(zValue);
        RegisterMaterialColor(pInstance);
        return pInstance;
    });
}

KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForRGB(double dRed, double dGreen, double dBlue)
{
    return KXU_GUARD("KxmModelSession::GetMaterialColorInstanceForRGB", [&] {
        KxmMaterialColor* pInstance = MaterialColorContainer()->GetInstanceForRGB(dRed, dGreen, dBlue);
        RegisterMaterialColor(pInstance);
        return pInstance;
    });
}

KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForAlpha(double dAlpha)
{
    return KXU_GUARD("KxmModelSession::GetMaterialColorInstanceForAlpha", [&] {
        KxmMaterialColor* pInstance = MaterialColorContainer()->GetInstanceForAlpha(dAlpha);
        RegisterMaterialColor(pInstance);
        return pInstance;
    });
}

KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForRGBA(double dRed, double dGreen, double dBlue,
                                                                   double dAlpha)
{
    return KXU_GUARD("KxmModelSession::GetMaterialColorInstanceForRGBA", [&] {
        KxmMaterialColor* pInstance = MaterialColorContainer()->GetInstanceForRGBA(dRed, dGreen, dBlue, dAlpha);
        RegisterMaterialColor(pInstance);
        return pInstance;
    });
}

KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForMaterialStrength(const double adValue[9])
{
    return KXU_GUARD("KxmModelSession::GetMaterialColorInstanceForMaterialStrength", [&] {
        KxmMaterialColor* pInstance = MaterialColorContainer()->GetInstanceForMaterialStrength(adValue);
        RegisterMaterialColor(pInstance);
        return pInstance;
    });
}

KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForMaterialRGBA(const double adValue[17])
{
    return KXU_GUARD("KxmModelSession::GetMaterialColorInstanceForMaterialRGBA", [&] {
        KxmMaterialColor* pInstance = MaterialColorContainer()->GetInstanceForMaterialRGBA(adValue);
        RegisterMaterialColor(pInstance);
        return pInstance;
    });
}

KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceByText(const std::string& strValue)
{
    return KXU_GUARD("KxmModelSession::GetMaterialColorInstanceByText", [&] {
        KxmMaterialColor* pInstance = MaterialColorContainer()->GetInstanceByText(strValue);
        RegisterMaterialColor(pInstance);
        return pInstance;
    });
}

// Sorts in two passes, since the registration map is ordered by address, which can differ between
// runs. The first pass orders by id, the second by hash key. With keys 0.5, 0.2 and 0.5 for the
// ids 1, 2 and 3, the result is the order 2, 1, 3. A null vector asks for the count alone.
uint32_t KxmModelSession::GetAllMaterialColorInstance(std::vector<KxmMaterialColor*>* pvecColor) const
{
    return KXU_GUARD("KxmModelSession::GetAllMaterialColorInstance", [&] {
        const uint32_t nCount = static_cast<uint32_t>(m_mapMaterialColorId.size());
        if (pvecColor == nullptr) {
            return nCount;
        }
        pvecColor->clear();
        pvecColor->reserve(nCount);
        std::map<int32_t, const KxmMaterialColor*> mapById;
        for (const auto& entry : m_mapMaterialColorId) {
            mapById.emplace(entry.second, entry.first);
        }
        // Inserted by id, so equal keys stay in id order.
        std::multimap<double, const KxmMaterialColor*> mapByKey;
        for (const auto& entry : mapById) {
            mapByKey.emplace(MogGetMaterialColorHashKey(entry.second->GetValue()), entry.second);
        }
        for (const auto& entry : mapByKey) {
            // The instances belong to the process-wide container, which hands them out mutable.
            pvecColor->push_back(const_cast<KxmMaterialColor*>(entry.second));
        }
        return nCount;
    });
}

// Both directions map one pointer per colour in stream order, so the n-th colour written and the
// n-th read get matching places in the archive's pointer table. Ids are not written: loading
// registers the colours in the order read, after those the session already has.
void KxmModelSession::SerializeMaterialColors(KxmArchive& ar)
{
    KXU_GUARD("KxmModelSession::SerializeMaterialColors", [&] {
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_mapMaterialColorId.size()));
            for (const auto& entry : m_mapMaterialColorId) {
                // Serialize runs on a copy because the registered instance is const; being one
                // method for both directions, it can also fill the object it is called on.
                KxmMaterialColor zValue(entry.first->GetValue());
                zValue.Serialize(ar);
                // Maps the shared instance and not the copy, as later references in the archive
                // point to the instance.
                ar.MapVoidPointer(entry.first, true);
            }
            return;
        }
        const uint32_t nCount = ar.ReadCompactUInt32();
        // A colour takes at least its kind byte.
        ar.CheckRemaining(nCount, 1);
        for (uint32_t i = 0; i < nCount; ++i) {
            KxmMaterialColor zRead;
            zRead.Serialize(ar);
            // The value read is exchanged for the process-wide instance, which also registers it
            // here; the local object is gone after this round.
            KxmMaterialColor* pInstance = GetMaterialColorInstanceFor(zRead.GetValue());
            // Only known kinds are written; a null here would shift the
            // indices of every later colour.
            KXU_ASSERT(pInstance != NULL);
            ar.MapVoidPointer(pInstance, true);
        }
    });
}

// The codes live in the process-wide singleton, so loading changes a table that other sessions use
// too.
void KxmModelSession::SerializeSingletons(KxmArchive& ar)
{
    KXU_GUARD("KxmModelSession::SerializeSingletons", [&] {
        KxmSingletonPtr pzSingleton = KxmSingleton::GetInstance();
        if (ar.IsStoring())
            pzSingleton->StoreMeaningCodes(ar);
        else
            pzSingleton->LoadMeaningCodes(ar);
    });
}

// Nothing written here records whether patterns follow, so the reader must pass the same
// bWithHatchingPatterns as the writer. The colours come before the patterns in both layouts.
void KxmModelSession::SerializeModelContents(KxmArchive& ar, bool bWithHatchingPatterns, bool bHatchingArgument)
{
    KXU_GUARD("KxmModelSession::SerializeModelContents", [&] {
        SerializeSingletons(ar);
        SerializeMaterialColors(ar);
        if (bWithHatchingPatterns)
            SerializeHatchingPatterns(ar, bHatchingArgument);
    });
}

void KxmModelSession::SerializeModelContentsForQox3_3(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable)
{
    KXU_GUARD("KxmModelSession::SerializeModelContentsForQox3_3", [&] {
        SerializeSingletons(ar);
        SerializeMaterialColors(ar);
        SerializeHatchingPatternsAsSymbol(ar, pzSymbolTable);
    });
}

void KxmModelSession::SerializeHatchingPatterns(KxmArchive& ar, bool bWithoutRestore)
{
    KXU_GUARD("KxmModelSession::SerializeHatchingPatterns", [&] {
        KXU_ASSERT(!m_pzModel.IsNull());
        m_pzModel->SerializeHatchingPatterns(ar, bWithoutRestore);
    });
}

void KxmModelSession::SerializeHatchingPatternsAsSymbol(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable)
{
    KXU_GUARD("KxmModelSession::SerializeHatchingPatternsAsSymbol", [&] {
        KXU_ASSERT(!m_pzModel.IsNull());
        m_pzModel->SerializeHatchingPatternsAsSymbol(ar, pzSymbolTable);
    });
}

void KxmModelSession::AddModelAttachedFile(const std::string& strFileId, KxuFile* pzSource)
{
    KXU_GUARD("KxmModelSession::AddModelAttachedFile", [&] {
        KXU_ASSERT(pzSource != NULL);
        m_zAttachedFileMap.AddAttachedFile(strFileId, pzSource);
    });
}

// A missing id is an ordinary answer, and the destination is then left untouched. A null
// destination fails the assertion even when the id is unknown.
bool KxmModelSession::GetModelAttachedFile(const std::string& strFileId, KxuFile* pzDestination)
{
    return KXU_GUARD("KxmModelSession::GetModelAttachedFile", [&] {
        KXU_ASSERT(pzDestination != NULL);
        KxmAbstractStoredFilePtr pzStored = m_zAttachedFileMap.GetAttachedFile(strFileId);
        if (pzStored.IsNull()) {
            return false;
        }
        pzStored->CopyTo(pzDestination);
        return true;
    });
}

bool KxmModelSession::IsAttachedFileId(const std::string& strFileId) const
{
    return KXU_GUARD("KxmModelSession::IsAttachedFileId",
                     [&] { return m_zAttachedFileMap.IsAttachedFileIdExist(strFileId); });
}

bool KxmModelSession::IsModelAttachedFileEmpty() const
{
    return m_zAttachedFileMap.IsEmpty();
}

void KxmModelSession::CollectAllAttachedFileId(std::vector<KxuString>* pvecFileId) const
{
    KXU_GUARD("KxmModelSession::CollectAllAttachedFileId", [&] {
        // The vector is required here; null does not mean "count only" as it does in
        // GetAllMaterialColorInstance.
        KXU_ASSERT(pvecFileId != NULL);
        m_zAttachedFileMap.CollectAllAttachedFileId(*pvecFileId);
    });
}

std::string KxmModelSession::GetTemporaryDirectoryPath(const char* acName)
{
    return KXU_GUARD("KxmModelSession::GetTemporaryDirectoryPath", [&] {
        if (m_pzTemporaryDirectory == nullptr) {
            m_pzTemporaryDirectory = std::make_unique<KxuTemporaryDirectory>(
                KxuString(acName != nullptr ? acName : "", KxuString::GetCurrentCharSetMode()));
        }
        // Tested on each call, so a directory that was closed meanwhile, or failed to open last
        // time, is opened again through the same object.
        if (!m_pzTemporaryDirectory->IsOpened()) {
            m_pzTemporaryDirectory->Open();
        }
        return m_pzTemporaryDirectory->GetDirectoryPath();
    });
}

void KxmModelSession::SetPersistIdDuplicationCheckFlags(int32_t iFlags)
{
    KXU_GUARD("KxmModelSession::SetPersistIdDuplicationCheckFlags", [&] {
        // Acts when bit 0 goes from set to clear: 1 to 0 or 3 to 2 resolves duplicates, while 2 to
        // 0 or 1 to 3 merely stores the flags.
        if ((m_iPersistIdDuplicationCheckFlags & 1) != 0 && (iFlags & 1) == 0) {
            KxmHeaderManager::AvoidDuplicatedPersistId(this);
        }
        // Stored after the duplicates are resolved, so the old flags still hold during that work
        // and remain if it throws.
        m_iPersistIdDuplicationCheckFlags = iFlags;
    });
}

// The copy is taken under the lock but keeps no session alive. A caller that uses the pointers
// must know by other means that the sessions still exist.
std::vector<KxmModelSession*> KxmModelSession::CollectLiveSessions()
{
    LiveSessionSet& zSet = LiveSessions();
    std::lock_guard<std::mutex> zLock(zSet.m_zMutex);
    return std::vector<KxmModelSession*>(zSet.m_setSession.begin(), zSet.m_setSession.end());
}

// Stops at the first session that passes; with no live sessions the answer is false. The test must
// not call the other functions that take this lock, nor make or release the last reference to a
// session, as the thread would then wait for itself.
bool KxmModelSession::AnyLiveSession(const std::function<bool(const KxmModelSession*)>& fnTest)
{
    LiveSessionSet& zSet = LiveSessions();
    std::lock_guard<std::mutex> zLock(zSet.m_zMutex);
    for (const KxmModelSession* pSession : zSet.m_setSession) {
        if (fnTest(pSession))
            return true;
    }
    return false;
}

bool KxmModelSession::IsLiveSession(const KxmModelSession* pSession)
{
    LiveSessionSet& zSet = LiveSessions();
    std::lock_guard<std::mutex> zLock(zSet.m_zMutex);
    // Compares addresses and does not follow the pointer, so one to a destroyed session may be
    // asked about. A new session at the same address answers true, and null gives false. The cast
    // just matches the set's key type.
    return zSet.m_setSession.count(const_cast<KxmModelSession*>(pSession)) != 0;
}

} // namespace mox
