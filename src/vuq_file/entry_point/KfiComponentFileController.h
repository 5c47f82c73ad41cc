// The caller's choices for reading and writing component files: user data,
// the resolve-reference, make-file-name, skip-writing and after-writing
// callbacks, a table of library versions and the map-components flag for
// the default comp-rep serialization; after a read, the product id of the
// file last read. The interface hands controllers out as opaque handles and
// the ax_ functions below are the only way to their fields.
//
// Every ax_ function returns 0, or 99 with an error-stack entry under its
// own name; a null controller fails "pzController != 0".
#ifndef KFI_COMPONENT_FILE_CONTROLLER_H
#define KFI_COMPONENT_FILE_CONTROLLER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"

#include <cstdint>
#include <map>
#include <string>

namespace mox {
class KxmComponent;
class KxmModelSession;
} // namespace mox

// < 0: not handled here, ask the next resolver; 0: done (the component may
// stay null); > 0: failure.
typedef int32_t (*KFI_RESOLVE_COMPONENT_REF_CALLBACK)(void* pUserData, mox::KxmModelSession* pzSession,
                                                      const char* pcReferenceId,
                                                      mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent);
typedef int32_t (*KFI_SKIP_WRITING_COMPONENT_FILE_CALLBACK)(void* pUserData, mox::KxmComponent* pzComponent,
                                                            int32_t* peSkip);
typedef int32_t (*KFI_ON_POST_WRITE_SUB_FILE_CALLBACK)(void* pUserData, mox::KxmComponent* pzComponent,
                                                       const char* pcFileName);
// The new name is allocated with ax_calloc; the caller frees it with ax_free.
typedef int32_t (*KFI_MAKE_COMPONENT_FILE_NAME_CALLBACK)(void* pUserData, mox::KxmComponent* pzComponent,
                                                         const char* pcName, char** ppcFileName);

class KfiComponentFileController {
public:
    typedef std::map<std::string, uint32_t> LibInfoTable;

    KfiComponentFileController();
    KfiComponentFileController(const KfiComponentFileController&) = delete;
    KfiComponentFileController& operator=(const KfiComponentFileController&) = delete;
    virtual ~KfiComponentFileController();

    // The defaults of the callbacks.
    static int32_t ResolveComponentRefDefault(void* pUserData, mox::KxmModelSession* pzSession,
                                              const char* pcReferenceId,
                                              mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent);
    // The same by "$PersistId", for multi-file input.
    static int32_t ResolveComponentRefByPersistId(void* pUserData, mox::KxmModelSession* pzSession,
                                                  const char* pcReferenceId,
                                                  mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent);
    static int32_t MakeComponentFileNameDefault(void* pUserData, mox::KxmComponent* pzComponent, const char* pcName,
                                                char** ppcFileName);
    static int32_t SkipWritingComponentFileDefault(void* pUserData, mox::KxmComponent* pzComponent, int32_t* peSkip);

    // True when the library table is not empty or the map-components flag is set.
    bool IsDefaultSerializationWanted() const;
    // A new serializer holding the flag and a copy of the table, or null
    // when default serialization is not wanted; the caller owns it.
    vuq::KelMoxCompRepSerializer* CreateMoxCompRepSerializerForDefaultCompRepIO() const;
    // 0 without an after-writing callback; throws "pfnOnPostWrite" when the
    // callback fails.
    int32_t OnPostWriteSubFile(mox::KxmComponent* pzComponent, const char* pcFileName);

    void* m_pUserData = nullptr;
    int32_t m_iLastFileProductId = -1;
    LibInfoTable m_zLibInfoTable;
    uint8_t m_byMapComponents = 0;
    KFI_RESOLVE_COMPONENT_REF_CALLBACK m_pfnResolveComponentRef;
    KFI_SKIP_WRITING_COMPONENT_FILE_CALLBACK m_pfnSkipWritingComponentFile;
    KFI_ON_POST_WRITE_SUB_FILE_CALLBACK m_pfnOnPostWriteSubFile = nullptr;
    KFI_MAKE_COMPONENT_FILE_NAME_CALLBACK m_pfnMakeComponentFileName;
};

// The comp-rep serializer of component files read through a controller:
// the controller's libraries are added to every scope serializer, and with
// the map-components flag references in serialized comp reps resolve to the
// components that the read created.
class st_CompRepSerializerForComponentFile : public vuq::KelMoxCompRepSerializer {
public:
    st_CompRepSerializerForComponentFile(bool bMapComponents, const KfiComponentFileController::LibInfoTable& zTable);

    mox::KxmPointerSymbolTablePtr OnGetSymbolTableForLoading(mox::KelQox3XmlReader* pzReader,
                                                             const mox::KxmCompRepPtr& pzCompRep) override;
    // "0 < it->second" for a version 0, "zLibInfoTableMod.insert( *it ).second"
    // for a library the given table already names.
    mox::KxmCompRepScopeSerializer* OnCreateCompRepScopeSerializer(const mox::KxmLibInfoTable& zLibInfoTable) override;

private:
    uint8_t m_byMapComponents;
    KfiComponentFileController::LibInfoTable m_zLibInfoTable;
};

// "ppzController != 0".
int ax_CreateComponentFileController(KfiComponentFileController** ppzController);
// Deletes a non-null controller and clears the pointer.
int ax_DeleteComponentFileController(KfiComponentFileController** ppzController);

int ax_GetComponentFileControllerUserData(const KfiComponentFileController* pzController, void** ppzUserData);
int ax_SetComponentFileControllerUserData(KfiComponentFileController* pzController, void* pzUserData);
// Replaces the version of a name already there. "pcLibName != 0".
int ax_AddComponentFileControllerMoxLibInfo(KfiComponentFileController* pzController, const char* pcLibName,
                                            uint32_t uVersion);
int ax_GetComponentFileControllerMapComponentsForDefaultCompRepSerialization(
    const KfiComponentFileController* pzController, int* pbMap);
int ax_SetComponentFileControllerMapComponentsForDefaultCompRepSerialization(KfiComponentFileController* pzController,
                                                                              int bMap);

// Getters fail "ppfnCallback != 0"; setters of the make-file-name,
// skip-writing and resolve callbacks restore the default for null, the
// after-writing setter stores null as none.
int ax_GetComponentFileControllerMakeComponentFileNameCallback(const KfiComponentFileController* pzController,
                                                               KFI_MAKE_COMPONENT_FILE_NAME_CALLBACK* ppfnCallback);
int ax_SetComponentFileControllerMakeComponentFileNameCallback(KfiComponentFileController* pzController,
                                                               KFI_MAKE_COMPONENT_FILE_NAME_CALLBACK pfnCallback);
int ax_GetComponentFileControllerSkipWritingComponentFileCallback(
    const KfiComponentFileController* pzController, KFI_SKIP_WRITING_COMPONENT_FILE_CALLBACK* ppfnCallback);
int ax_SetComponentFileControllerSkipWritingComponentFileCallback(KfiComponentFileController* pzController,
                                                                  KFI_SKIP_WRITING_COMPONENT_FILE_CALLBACK pfnCallback);
int ax_GetComponentFileControllerOnPostWriteSubFileCallback(const KfiComponentFileController* pzController,
                                                            KFI_ON_POST_WRITE_SUB_FILE_CALLBACK* ppfnCallback);
int ax_SetComponentFileControllerOnPostWriteSubFileCallback(KfiComponentFileController* pzController,
                                                            KFI_ON_POST_WRITE_SUB_FILE_CALLBACK pfnCallback);
int ax_GetComponentFileControllerResolveComponentReferenceCallback(const KfiComponentFileController* pzController,
                                                                   KFI_RESOLVE_COMPONENT_REF_CALLBACK* ppfnCallback);
int ax_SetComponentFileControllerResolveComponentReferenceCallback(KfiComponentFileController* pzController,
                                                                   KFI_RESOLVE_COMPONENT_REF_CALLBACK pfnCallback);

// The output is -1 first; 0 with the id when the stored one is a valid
// product id, else -1. "piProductId != 0".
int ax_GetComponentFileControllerLastFileProductId(const KfiComponentFileController* pzController,
                                                   int32_t* piProductId);

#endif
