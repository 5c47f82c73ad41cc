/*
 * Keeps a caller's settings for storing components in files of their own and for finding
 * referenced components again: callbacks that share one user data pointer, a table of library
 * versions and a flag for mapping components. The plain functions at the end create, change, read
 * and delete the controller. Unless the table is empty and the flag is off, the controller makes a
 * serializer that is given both at construction, so they are to be set before it is requested.
 * While loading, that serializer chooses the symbol table by the flag and merges the library
 * versions into the table its base class works with.
 */
#include "vuq_file/entry_point/KfiComponentFileController.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

namespace {

// The first collected component whose text property equals the id (an
// absent property counts as the empty text).
int32_t st_ResolveComponentRefByKey(const char* acName, const char* acKey, mox::KxmModelSession* pzSession,
                                    const char* pcReferenceId, mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent)
{
    // Returns 0 whether or not a component matched, so the caller has to look at *ppzComponent to
    // learn whether the reference was resolved.
    return KXU_GUARD_RC(acName, 99, [&]() -> int32_t {
        AX_CHECK(ppzComponent != 0);
        // Emptied before the session and the id are checked, so that a call refused by those
        // checks does not leave a component from an earlier lookup in the caller's pointer.
        ppzComponent->Release();
        AX_CHECK(pzSession != 0);
        AX_CHECK(pcReferenceId != 0);
        int nComponent = 0;
        mox::KxmComponent** apzComponent = nullptr;
        if (q3_CollectAllComponentInModel(pzSession, &nComponent, &apzComponent) != 0)
            AX_RAISE("q3_CollectAllComponentInModel");
        // Frees the collected array on each way out of the scope, including an exception from
        // reading a property. Only the array goes; the components in it are not deleted.
        struct Freer {
            mox::KxmComponent**& ap;
            ~Freer()
            {
                // ax_free takes the address of a void pointer, hence the copy. The pointer in the
                // enclosing function keeps its old value, which does no harm because the scope
                // ends here.
                void* pv = ap;
                ax_free(&pv);
            }
        } zFreer{apzComponent};
        const std::string strReference(pcReferenceId);
        for (int i = 0; i < nComponent; ++i) {
            std::string strValue;
            if (!apzComponent[i]->GetTextProperty(acKey, &strValue))
                strValue.clear();
            // The comparison is exact and case-sensitive. Since an absent property was turned into
            // the empty text, an empty reference id matches the first component that lacks the
            // property.
            if (strValue == strReference) {
                *ppzComponent = mox::KxmSmartPtr<mox::KxmComponent>(apzComponent[i]);
                // With duplicate ids the collector's order decides: if the second and the fifth
                // component carry the id, the second is returned and the fifth is not looked at.
                break;
            }
        }
        return 0;
    });
}

// One implementation for the getters and setters of the four callbacks.
template <class T>
int st_GetCallback(const char* acName, const KfiComponentFileController* pzController,
                   T KfiComponentFileController::*pMember, T* ppfnCallback)
{
    // The member pointer selects which callback is read. T is deduced from the member and from the
    // output pointer, so a getter that pairs a member with the wrong callback type does not
    // compile.
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzController != 0);
        AX_CHECK(ppfnCallback != 0);
        *ppfnCallback = pzController->*pMember;
        return 0;
    });
}

// Null as the new callback stands for the default, which is how a caller returns to the built-in
// behaviour. A setter whose default is null itself thereby stores null.
template <class T>
int st_SetCallback(const char* acName, KfiComponentFileController* pzController,
                   T KfiComponentFileController::*pMember, T pfnCallback, T pfnDefault)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzController != 0);
        pzController->*pMember = pfnCallback != nullptr ? pfnCallback : pfnDefault;
        return 0;
    });
}

} // namespace

// ---- Controller ----

KfiComponentFileController::KfiComponentFileController()
    : m_pfnResolveComponentRef(&ResolveComponentRefDefault),
      m_pfnSkipWritingComponentFile(&SkipWritingComponentFileDefault),
      m_pfnMakeComponentFileName(&MakeComponentFileNameDefault)
{
}

KfiComponentFileController::~KfiComponentFileController() = default;

// Looks the reference up by "$PermanentId". The user data is ignored, so this works without the
// caller having set any.
int32_t KfiComponentFileController::ResolveComponentRefDefault(void*, mox::KxmModelSession* pzSession,
                                                               const char* pcReferenceId,
                                                               mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent)
{
    return st_ResolveComponentRefByKey("KfiComponentFileController::ResolveComponentRefDefault", "$PermanentId",
                                       pzSession, pcReferenceId, ppzComponent);
}

// Has the same signature as the default resolver, so it can be passed to
// ax_SetComponentFileControllerResolveComponentReferenceCallback to look components up by
// "$PersistId" instead.
int32_t KfiComponentFileController::ResolveComponentRefByPersistId(void*, mox::KxmModelSession* pzSession,
                                                                   const char* pcReferenceId,
                                                                   mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent)
{
    return st_ResolveComponentRefByKey("KfiComponentFileController::ResolveComponentRefByPersistId", "$PersistId",
                                       pzSession, pcReferenceId, ppzComponent);
}

// The file name is the given name unchanged: no extension is added and no character replaced. The
// text is a new block from ax_calloc that passes to the caller; the component and the user data
// are not used.
int32_t KfiComponentFileController::MakeComponentFileNameDefault(void*, mox::KxmComponent*, const char* pcName,
                                                                 char** ppcFileName)
{
    return KXU_GUARD_RC("KfiComponentFileController::MakeComponentFileNameDefault", 99, [&]() -> int32_t {
        AX_CHECK(pcName != 0);
        AX_CHECK(ppcFileName != 0);
        *ppcFileName = nullptr;
        // The terminating zero is allocated and copied too: "gear" has n = 4 and takes 5 bytes. An
        // empty name still takes 1 byte, so the result is an empty text and not null.
        const size_t n = std::strlen(pcName);
        void* pv = nullptr;
        if (ax_calloc(n + 1, 1, &pv) != 0 || pv == nullptr) {
            // Running out of memory is reported with a pushed record and the return value 1;
            // *ppcFileName is already null at this point.
            ax_ErrorPushHere("KfiComponentFileController::MakeComponentFileNameDefault", 0, "ax_calloc");
            return 1;
        }
        std::memcpy(pv, pcName, n + 1);
        *ppcFileName = static_cast<char*>(pv);
        return 0;
    });
}

// Answers 0 for each component without looking at it, so the component may be null here; only the
// output pointer is checked.
int32_t KfiComponentFileController::SkipWritingComponentFileDefault(void*, mox::KxmComponent*, int32_t* peSkip)
{
    return KXU_GUARD_RC("KfiComponentFileController::SkipWritingComponentFileDefault", 99, [&]() -> int32_t {
        AX_CHECK(peSkip != 0);
        *peSkip = 0;
        return 0;
    });
}

// One setting is enough: a single library entry with the flag off gives true, and so does the flag
// with an empty table.
bool KfiComponentFileController::IsDefaultSerializationWanted() const
{
    return !m_zLibInfoTable.empty() || m_byMapComponents != 0;
}

// Null is a regular answer, meaning that neither setting was made, and the caller must be ready
// for it. Otherwise the serializer is newly allocated and belongs to the caller.
vuq::KelMoxCompRepSerializer* KfiComponentFileController::CreateMoxCompRepSerializerForDefaultCompRepIO() const
{
    if (!IsDefaultSerializationWanted())
        return nullptr;
    return new st_CompRepSerializerForComponentFile(m_byMapComponents != 0, m_zLibInfoTable);
}

// Having no callback counts as success. The guard is used here without a failure code, unlike in
// the default callbacks above.
int32_t KfiComponentFileController::OnPostWriteSubFile(mox::KxmComponent* pzComponent, const char* pcFileName)
{
    return KXU_GUARD("KfiComponentFileController::OnPostWriteSubFile", [&]() -> int32_t {
        if (m_pfnOnPostWriteSubFile == nullptr)
            return 0;
        // Any result other than 0 is a failure. The number itself is not passed on; the raised
        // error names only the callback.
        if (m_pfnOnPostWriteSubFile(m_pUserData, pzComponent, pcFileName) != 0)
            AX_RAISE("pfnOnPostWrite");
        return 0;
    });
}

// ---- Serializer ----

st_CompRepSerializerForComponentFile::st_CompRepSerializerForComponentFile(
    bool bMapComponents, const KfiComponentFileController::LibInfoTable& zTable)
    : m_byMapComponents(bMapComponents ? 1 : 0), m_zLibInfoTable(zTable)
{
}

// The base class is asked in both cases. With the flag set its table is replaced by one the reader
// makes from the components it created, so that pointers in the loaded data can be resolved to
// those.
mox::KxmPointerSymbolTablePtr st_CompRepSerializerForComponentFile::OnGetSymbolTableForLoading(
    mox::KelQox3XmlReader* pzReader, const mox::KxmCompRepPtr& pzCompRep)
{
    return KXU_GUARD("st_CompRepSerializerForComponentFile::OnGetSymbolTableForLoading", [&] {
        mox::KxmPointerSymbolTablePtr pzTable = KelMoxCompRepSerializer::OnGetSymbolTableForLoading(pzReader, pzCompRep);
        if (m_byMapComponents != 0) {
            // The reader is needed by this class only for mapping, so a null reader is refused
            // only in this branch.
            AX_CHECK(pzReader != 0);
            pzTable = pzReader->MakeCreatedComponentSymbolTable();
        }
        return pzTable;
    });
}

// Works on a copy, because the table passed in is const and has to stay as it is for the caller.
mox::KxmCompRepScopeSerializer* st_CompRepSerializerForComponentFile::OnCreateCompRepScopeSerializer(
    const mox::KxmLibInfoTable& zLibInfoTable)
{
    return KXU_GUARD("st_CompRepSerializerForComponentFile::OnCreateCompRepScopeSerializer", [&] {
        mox::KxmLibInfoTable zLibInfoTableMod = zLibInfoTable;
        for (auto it = m_zLibInfoTable.begin(); it != m_zLibInfoTable.end(); ++it) {
            // A version must be above 0. This is tested here and not when the entry is added, so
            // an entry with version 0 is noticed only once a scope serializer is made.
            AX_CHECK(0 < it->second);
            const std::pair<std::string, int32_t> zEntry(it->first, static_cast<int32_t>(it->second));
            // insert does not overwrite, so a library that the passed table already holds is an
            // error, even with an equal version: "geo" 3 in both tables raises. The added entries
            // must therefore name other libraries than those already present.
            if (!zLibInfoTableMod.insert(zEntry).second)
                AX_RAISE("zLibInfoTableMod.insert( *it ).second");
        }
        return KelMoxCompRepSerializer::OnCreateCompRepScopeSerializer(zLibInfoTableMod);
    });
}

// ---- Interface ----

int ax_CreateComponentFileController(KfiComponentFileController** ppzController)
{
    // The caller owns the new controller and ends it with ax_DeleteComponentFileController. A
    // previous value of *ppzController is overwritten without being deleted.
    return KXU_GUARD_RC("ax_CreateComponentFileController", 99, [&] {
        AX_CHECK(ppzController != 0);
        *ppzController = new KfiComponentFileController;
        return 0;
    });
}

int ax_DeleteComponentFileController(KfiComponentFileController** ppzController)
{
    return KXU_GUARD_RC("ax_DeleteComponentFileController", 99, [&] {
        AX_CHECK(ppzController != 0);
        // Deleting null does nothing, and the caller's pointer is null afterwards, so a second
        // call with the same variable is harmless. Other copies of the pointer dangle.
        delete *ppzController;
        *ppzController = nullptr;
        return 0;
    });
}

int ax_GetComponentFileControllerUserData(const KfiComponentFileController* pzController, void** ppzUserData)
{
    return KXU_GUARD_RC("ax_GetComponentFileControllerUserData", 99, [&] {
        AX_CHECK(pzController != 0);
        AX_CHECK(ppzUserData != 0);
        *ppzUserData = pzController->m_pUserData;
        return 0;
    });
}

int ax_SetComponentFileControllerUserData(KfiComponentFileController* pzController, void* pzUserData)
{
    return KXU_GUARD_RC("ax_SetComponentFileControllerUserData", 99, [&] {
        AX_CHECK(pzController != 0);
        // Only the address is kept, and null is accepted. The controller does not free the data,
        // so it has to outlive the callbacks that receive it.
        pzController->m_pUserData = pzUserData;
        return 0;
    });
}

int ax_AddComponentFileControllerMoxLibInfo(KfiComponentFileController* pzController, const char* pcLibName,
                                            uint32_t uVersion)
{
    return KXU_GUARD_RC("ax_AddComponentFileControllerMoxLibInfo", 99, [&] {
        AX_CHECK(pzController != 0);
        AX_CHECK(pcLibName != 0);
        // Adding a name again replaces its version: "geo" with 2 and then with 3 leaves one entry
        // with 3. The first entry also switches on the serializer for the default comp rep
        // storage.
        pzController->m_zLibInfoTable[pcLibName] = uVersion;
        return 0;
    });
}

int ax_GetComponentFileControllerMapComponentsForDefaultCompRepSerialization(
    const KfiComponentFileController* pzController, int* pbMap)
{
    return KXU_GUARD_RC("ax_GetComponentFileControllerMapComponentsForDefaultCompRepSerialization", 99, [&] {
        AX_CHECK(pzController != 0);
        AX_CHECK(pbMap != 0);
        *pbMap = pzController->m_byMapComponents != 0 ? 1 : 0;
        return 0;
    });
}

int ax_SetComponentFileControllerMapComponentsForDefaultCompRepSerialization(KfiComponentFileController* pzController,
                                                                              int bMap)
{
    return KXU_GUARD_RC("ax_SetComponentFileControllerMapComponentsForDefaultCompRepSerialization", 99, [&] {
        AX_CHECK(pzController != 0);
        // Reduced to 0 or 1, so that -5 is stored as 1 and the getter returns 1 for it.
        pzController->m_byMapComponents = bMap != 0 ? 1 : 0;
        return 0;
    });
}

int ax_GetComponentFileControllerMakeComponentFileNameCallback(const KfiComponentFileController* pzController,
                                                               KFI_MAKE_COMPONENT_FILE_NAME_CALLBACK* ppfnCallback)
{
    return st_GetCallback("ax_GetComponentFileControllerMakeComponentFileNameCallback", pzController,
                          &KfiComponentFileController::m_pfnMakeComponentFileName, ppfnCallback);
}

// Null brings back the default, which uses the component's name as the file name.
int ax_SetComponentFileControllerMakeComponentFileNameCallback(KfiComponentFileController* pzController,
                                                               KFI_MAKE_COMPONENT_FILE_NAME_CALLBACK pfnCallback)
{
    return st_SetCallback("ax_SetComponentFileControllerMakeComponentFileNameCallback", pzController,
                          &KfiComponentFileController::m_pfnMakeComponentFileName, pfnCallback,
                          &KfiComponentFileController::MakeComponentFileNameDefault);
}

int ax_GetComponentFileControllerSkipWritingComponentFileCallback(
    const KfiComponentFileController* pzController, KFI_SKIP_WRITING_COMPONENT_FILE_CALLBACK* ppfnCallback)
{
    return st_GetCallback("ax_GetComponentFileControllerSkipWritingComponentFileCallback", pzController,
                          &KfiComponentFileController::m_pfnSkipWritingComponentFile, ppfnCallback);
}

// Null brings back the default that answers 0 for each component.
int ax_SetComponentFileControllerSkipWritingComponentFileCallback(KfiComponentFileController* pzController,
                                                                  KFI_SKIP_WRITING_COMPONENT_FILE_CALLBACK pfnCallback)
{
    return st_SetCallback("ax_SetComponentFileControllerSkipWritingComponentFileCallback", pzController,
                          &KfiComponentFileController::m_pfnSkipWritingComponentFile, pfnCallback,
                          &KfiComponentFileController::SkipWritingComponentFileDefault);
}

// Null in the output means that no callback is called after writing. The other three setters never
// store null, as they have a default to fall back on.
int ax_GetComponentFileControllerOnPostWriteSubFileCallback(const KfiComponentFileController* pzController,
                                                            KFI_ON_POST_WRITE_SUB_FILE_CALLBACK* ppfnCallback)
{
    return st_GetCallback("ax_GetComponentFileControllerOnPostWriteSubFileCallback", pzController,
                          &KfiComponentFileController::m_pfnOnPostWriteSubFile, ppfnCallback);
}

// The template argument is written out because nullptr has a type of its own, and deducing T from
// it as well as from the callback would conflict.
int ax_SetComponentFileControllerOnPostWriteSubFileCallback(KfiComponentFileController* pzController,
                                                            KFI_ON_POST_WRITE_SUB_FILE_CALLBACK pfnCallback)
{
    // Null is a value here: no callback.
    return st_SetCallback<KFI_ON_POST_WRITE_SUB_FILE_CALLBACK>(
        "ax_SetComponentFileControllerOnPostWriteSubFileCallback", pzController,
        &KfiComponentFileController::m_pfnOnPostWriteSubFile, pfnCallback, nullptr);
}

int ax_GetComponentFileControllerResolveComponentReferenceCallback(const KfiComponentFileController* pzController,
                                                                   KFI_RESOLVE_COMPONENT_REF_CALLBACK* ppfnCallback)
{
    return st_GetCallback("ax_GetComponentFileControllerResolveComponentReferenceCallback", pzController,
                          &KfiComponentFileController::m_pfnResolveComponentRef, ppfnCallback);
}

// Null brings back the lookup by "$PermanentId".
int ax_SetComponentFileControllerResolveComponentReferenceCallback(KfiComponentFileController* pzController,
                                                                   KFI_RESOLVE_COMPONENT_REF_CALLBACK pfnCallback)
{
    return st_SetCallback("ax_SetComponentFileControllerResolveComponentReferenceCallback", pzController,
                          &KfiComponentFileController::m_pfnResolveComponentRef, pfnCallback,
                          &KfiComponentFileController::ResolveComponentRefDefault);
}

// Has two kinds of failure: -1 says that the stored product id is not a valid one, while 99 is the
// code given to the guard for failed checks.
int ax_GetComponentFileControllerLastFileProductId(const KfiComponentFileController* pzController,
                                                   int32_t* piProductId)
{
    return KXU_GUARD_RC("ax_GetComponentFileControllerLastFileProductId", 99, [&] {
        AX_CHECK(pzController != 0);
        AX_CHECK(piProductId != 0);
        *piProductId = -1;
        // The output was set to -1 beforehand, so a caller that ignores the return value still
        // does not see the invalid stored id.
        if (ax_IsValidProductID(pzController->m_iLastFileProductId) == 0)
            return -1;
        *piProductId = pzController->m_iLastFileProductId;
        return 0;
    });
}
