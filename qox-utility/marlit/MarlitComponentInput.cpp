/*
 * Reads a component file and the files it references into the current kernel model and sets
 * properties from an optional table. st_ReadComponentFile creates the controller, hands it a
 * context as user data and starts the top read; references then arrive at
 * st_ResolveComponentRefCallback, which may start nested reads with the same controller and
 * context. The context's filesInRead is a stack shared by these levels, and referenceFailed
 * carries a failure outwards. User data and callback must be in place before the first read. The
 * top component is attached to the model here, after its properties are set; referenced ones are
 * handed back to the reader.
 */
#include "MarlitComponentInput.h"

#include "MarlitKernelArray.h"
#include "MarlitMessage.h"
#include "ReadingDirection.h"

#include "mox_attribute/MogAttachAttribute.h"
#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuFilePath.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_file/entry_point/q3_ReadComponentFile.h"
#include "vuq_qox3/xml/KelPlainFileName.h"
#include "vuq_utility/ax_CheckFileStatus.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace marlit {

namespace {

// The controller, deleted on every way out.
class st_Controller {
public:
    // The early returns of st_ReadComponentFile rely on this. Do not copy the object: both copies
    // would delete the same controller.
    ~st_Controller() { ax_DeleteComponentFileController(&m_p); }
    KfiComponentFileController* m_p = nullptr;
};

// One row ties a property key to its kernel calls. The loops that read, set and remove run over
// the whole array, so a new row is enough to support a further property. A null pfnRemover must be
// tested for before a call.
struct st_SystemProperty {
    const char* acKey;
    MARLIT_TEXT_GETTER pfnGetter;
    int (*pfnSetter)(mox::KxmComponent*, const char*);
    int (*pfnRemover)(mox::KxmComponent*);
};

// The system properties in their fixed order; Name has no remover.
const st_SystemProperty s_azSystemProperty[] = {
    {"Name", q3_GetComponentName, q3_SetComponentName, nullptr},
    {"PartName", q3_GetComponentPartName, q3_SetComponentPartName, q3_RemoveComponentPartName},
    {"PartNumber", q3_GetComponentPartNumber, q3_SetComponentPartNumber, q3_RemoveComponentPartNumber},
    {"ConfigName", q3_GetComponentConfigName, q3_SetComponentConfigName, q3_RemoveComponentConfigName},
    {"NativeFileName", q3_GetComponentNativeFileName, q3_SetComponentNativeFileName,
     q3_RemoveComponentNativeFileName},
    {"TargetFileName", q3_GetComponentTargetFileName, q3_SetComponentTargetFileName,
     q3_RemoveComponentTargetFileName},
    {"Description", q3_GetComponentDescription, q3_SetComponentDescription, q3_RemoveComponentDescription},
    {"PartComment", q3_GetComponentPartComment, q3_SetComponentPartComment, q3_RemoveComponentPartComment},
    {"PartDefinition", q3_GetComponentPartDefinition, q3_SetComponentPartDefinition,
     q3_RemoveComponentPartDefinition},
    {"PartVersion", q3_GetComponentPartVersion, q3_SetComponentPartVersion, q3_RemoveComponentPartVersion},
    {"PartRevision", q3_GetComponentPartRevision, q3_SetComponentPartRevision, q3_RemoveComponentPartRevision},
    {"PartSource", q3_GetComponentPartSource, q3_SetComponentPartSource, q3_RemoveComponentPartSource},
    {"PartLayer", q3_GetComponentPartLayer, q3_SetComponentPartLayer, q3_RemoveComponentPartLayer},
    {"ChangeHistory", q3_GetComponentChangeHistory, q3_SetComponentChangeHistory, q3_RemoveComponentChangeHistory},
    {"Material", q3_GetComponentMaterial, q3_SetComponentMaterial, q3_RemoveComponentMaterial},
    {"BinName", q3_GetComponentBinName, q3_SetComponentBinName, q3_RemoveComponentBinName},
};

// Gives one spelling per file, so that "a/../b.tbk" and "b.tbk" compare equal in the search for
// cycles. The error_code overload does not throw for a path that cannot be resolved; the path as
// given then serves as the key.
std::string st_FileKey(const std::string& strPath)
{
    std::error_code zError;
    const std::filesystem::path zPath = std::filesystem::weakly_canonical(std::filesystem::path(strPath), zError);
    return zError ? strPath : zPath.string();
}

// The file of the name beside the directory when the name is a plain one
// and a regular file is there.
bool st_IsFileInDirectory(const std::string& strName, const std::string& strPath)
{
    // The name is tested before the path made from it, so a name with a directory part is refused
    // without a look at the disk.
    return vuq::KelIsPlainFileName(strName) && ax_CheckFileStatus(strPath.c_str()) == 0;
}

// The user attributes of the component (legacy handles) with their format-3
// attributes.
bool st_GetUserAttributes(const char* acName, mox::KxmComponent* pzComponent,
                          std::vector<mox::KxmAttribute*>& vecOut, std::vector<AX_ELEMENT*>* pvecHandles)
{
    int n = 0;
    KernelArray<AX_ELEMENT*> apz;
    const int iRc = q3_GetElementUserAttribute(pzComponent, &n, apz.Out());
    if (iRc != 0) {
        st_ShowError(acName, iRc, "q3_GetElementUserAttribute");
        return false;
    }
    for (int i = 0; i < n; ++i) {
        mox::KxmAttribute* pzAttribute = nullptr;
        const int iGet = q3_GetAttributeQox3Attribute(apz[i], &pzAttribute);
        // A null attribute with a zero code is a failure too, so the lists get no null entry.
        // Entries added before the failure stay in vecOut, which callers must not use after false.
        if (iGet != 0 || pzAttribute == nullptr) {
            st_ShowError(acName, iGet, "q3_GetAttributeQox3Attribute");
            return false;
        }
        vecOut.push_back(pzAttribute);
        if (pvecHandles != nullptr)
            pvecHandles->push_back(apz[i]);
    }
    return true;
}

// A user attribute with a text value that belongs to the component itself.
bool st_CreateComponentUserAttribute(mox::KxmComponent* pzComponent, const std::string& strName,
                                     const std::string& strValue, mox::KxmSmartPtr<mox::KxmAttribute>* ppzOut)
{
    // Exceptions end here and become false. The attribute may already exist when attaching fails,
    // so after false the caller has to look at *ppzOut and delete what it holds.
    try {
        const mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner(pzComponent);
        mox::MogCreateUserAttribute(pzOwner, 0, strName.c_str(), strValue.c_str(), ppzOut);
        int32_t bNoElement = 0;
        int32_t bLinked = 0;
        mox::MogAttachAttribute(mox::KxmSmartPtr<mox::KxmElement>(pzComponent), *ppzOut, 1, &bNoElement, &bLinked);
        return !ppzOut->IsNull() && bNoElement == 0;
    } catch (...) {
        return false;
    }
}

bool st_DeleteAttribute(const char* acName, mox::KxmAttribute* pzAttribute)
{
    // The kernel call takes the address of a pointer; the local copy keeps the caller's own
    // pointer out of its reach.
    mox::KxmAttribute* p = pzAttribute;
    const int iRc = q3_DeleteAttribute(&p);
    if (iRc != 0) {
        st_ShowError(acName, iRc, "q3_DeleteAttribute");
        return false;
    }
    return true;
}

// Asks the getter twice, first without a buffer for the length and then for the text. An absent
// property gives true and an empty string, so callers cannot tell it from an empty value;
// st_GetTextProperty keeps the two apart.
bool st_GetText(const char* acName, const char* acGetter, mox::KxmComponent* pzComponent, MARLIT_TEXT_GETTER pfnGetter,
                std::string& strOut)
{
    strOut.clear();
    int nLength = 0;
    int iRc = pfnGetter(pzComponent, 0, &nLength, nullptr);
    if (iRc < 0)
        return true;
    if (iRc > 0 || nLength < 0) {
        st_ShowError(acName, iRc, acGetter);
        return false;
    }
    if (nLength == 0)
        return true;
    // One more than the length, for the terminating null: a text of 5 characters needs a buffer of
    // 6.
    std::string str(static_cast<size_t>(nLength) + 1, '\0');
    iRc = pfnGetter(pzComponent, nLength + 1, &nLength, &str[0]);
    if (iRc != 0) {
        st_ShowError(acName, iRc, acGetter);
        return false;
    }
    // Assigning from the C string drops the extra terminator, which would otherwise count in the
    // size of strOut.
    strOut.assign(str.c_str());
    return true;
}

// A failed read names its file, unless a reference met in it failed first
// and said why.
void st_ShowReadFailure(const char* acName, int32_t iRc, const std::string& strFile,
                        COMPONENT_FILE_READ_CONTEXT* pzContext)
{
    // The failing call is shown at every level, the file name just at the innermost one. If A
    // references B and B's file cannot be read, B is named and the flag set; the failure of A that
    // follows then shows its code without a file.
    st_ShowError(acName, iRc, "q3_ReadComponentFile2");
    if (!pzContext->referenceFailed)
        st_ShowError(acName, iRc, st_FormatWithPath("cannot read the component file. [%s]", strFile).c_str());
    pzContext->referenceFailed = true;
}

// Declared ahead because the public callback below calls it before its definition.
int32_t st_ResolveComponentRef(COMPONENT_FILE_READ_CONTEXT* pzContext, mox::KxmModelSession* pzSession,
                               const char* acReference, mox::KxmSmartPtr<mox::KxmComponent>* ppzOut);

} // namespace

std::string st_ConvertCommandLinePath(const char* acPath)
{
    // A null path becomes an empty one. The directory of the references is later cut from this
    // converted string, so the conversion must come first.
    std::string str = KxuPathFromSystem(acPath != nullptr ? acPath : "");
    std::replace(str.begin(), str.end(), '\\', '/');
    return str;
}

bool st_IsMultiFileComponentPath(const char* acPath)
{
    if (acPath == nullptr)
        return false;
    std::string strExtension = KxuFilePath(std::string(acPath)).GetExtension();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII letters.
    for (char& c : strExtension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return strExtension == ".tbx";
}

// Returns true also when the file was read but gave no component; *ppzTop is null then. The
// outputs are written at the very end, so after a failure they keep the caller's values, while
// setComponentsRead may already hold components of the files read so far.
bool st_ReadComponentFile(const char* acPath, int32_t* piProductId, mox::KxmComponent** ppzTop,
                          ComponentSet& setComponentsRead, bool bMergeExisting)
{
    static const char* const NAME = "st_ReadComponentFile";
    if (acPath == nullptr) {
        st_ShowError(NAME, 1, "szFilePath == NULL");
        return false;
    }
    mox::KxmModelSession* pzSession = nullptr;
    // The files are read into the session of the kernel's current model, so the caller must have
    // made the right model current.
    int iRc = q3_GetModel(ax_GetModel(), &pzSession);
    if (iRc != 0 || pzSession == nullptr) {
        st_ShowError(NAME, iRc, "q3_GetModel");
        return false;
    }
    st_Controller zController;
    iRc = ax_CreateComponentFileController(&zController.m_p);
    if (iRc != 0) {
        st_ShowError(NAME, iRc, "ax_CreateComponentFileController");
        return false;
    }

    const std::string strPath = st_ConvertCommandLinePath(acPath);
    // The controller keeps the address of this local, so it has to live until the last read
    // through the controller is over.
    COMPONENT_FILE_READ_CONTEXT zContext;
    zContext.controller = zController.m_p;
    zContext.componentsRead = &setComponentsRead;
    zContext.directory = KxuFilePath(strPath).GetDirectory();
    zContext.mergeExisting = bMergeExisting;
    // Stays unloaded for a plain component file. The context points to it only after a successful
    // load, which is how the callback knows whether there is a table.
    ReadingDirection zTable;

    std::string strFile = strPath;
    if (KxuFilePath(strPath).GetExtension() == ".red") {
        if (!zTable.Load(strPath.c_str())) {
            st_ShowError(NAME, 0, "ReadingDirection::Load");
            return false;
        }
        zContext.readingDirection = &zTable;
        // The table's top id is looked up like any reference, so the top file follows the same
        // primary and fallback rule.
        strFile = st_ResolveTbkName(zTable, zTable.GetTopComponentId().c_str());
        if (strFile.empty()) {
            st_ShowError(NAME, 0, "st_ResolveTbkName");
            return false;
        }
    }

    iRc = ax_SetComponentFileControllerUserData(zController.m_p, &zContext);
    if (iRc != 0) {
        st_ShowError(NAME, iRc, "ax_SetComponentFileControllerUserData");
        return false;
    }
    iRc = ax_SetComponentFileControllerResolveComponentReferenceCallback(zController.m_p,
                                                                         &st_ResolveComponentRefCallback);
    if (iRc != 0) {
        st_ShowError(NAME, iRc, "ax_SetComponentFileControllerResolveComponentReferenceCallback");
        return false;
    }

    // The top file is on the stack during its own read; a reference back to it is thus found as a
    // cycle.
    zContext.filesInRead.push_back(st_FileKey(strFile));
    mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
    iRc = q3_ReadComponentFile2(zController.m_p, pzSession, strFile.c_str(), &pzComponent, nullptr);
    zContext.filesInRead.pop_back();
    if (iRc != 0) {
        st_ShowReadFailure(NAME, iRc, strFile, &zContext);
        return false;
    }
    // Order matters here: the component is recorded first, gets its properties next and joins the
    // model's trees last, so that a failure to set properties leaves it unattached.
    if (!pzComponent.IsNull()) {
        setComponentsRead.insert(pzComponent.Get());
        if (!st_SetComponentProperty(pzComponent.Get(), zTable, bMergeExisting)) {
            st_ShowError(NAME, 1, "st_SetComponentProperty");
            return false;
        }
        if (!st_AttachComponentToModel(pzSession, pzComponent.Get())) {
            st_ShowError(NAME, 1, "st_AttachComponentToModel");
            return false;
        }
    }
    // The id is asked for just when the caller wants it. A positive code is a failure, a negative
    // one means there is no id and gives -1.
    if (piProductId != nullptr) {
        int32_t iProductId = -1;
        iRc = ax_GetComponentFileControllerLastFileProductId(zController.m_p, &iProductId);
        if (iRc > 0) {
            st_ShowError(NAME, iRc, "ax_GetComponentFileControllerLastFileProductId");
            return false;
        }
        *piProductId = iRc < 0 ? -1 : iProductId;
    }
    // A raw pointer that holds no reference of its own; the smart pointer here lets go on return.
    if (ppzTop != nullptr)
        *ppzTop = pzComponent.Get();
    return true;
}

// Checks the arguments and records a failure; the search itself is in st_ResolveComponentRef.
// Keeping them apart lets one place set the flag for all of its error returns.
int32_t st_ResolveComponentRefCallback(void* pContext, mox::KxmModelSession* pzSession, const char* acReference,
                                       mox::KxmSmartPtr<mox::KxmComponent>* ppzOut)
{
    COMPONENT_FILE_READ_CONTEXT* pzContext = static_cast<COMPONENT_FILE_READ_CONTEXT*>(pContext);
    if (pzContext == nullptr || acReference == nullptr || ppzOut == nullptr) {
        st_ShowError("st_ResolveComponentRefCallback", 1, "invalid argument");
        return 1;
    }
    const int32_t iRc = st_ResolveComponentRef(pzContext, pzSession, acReference, ppzOut);
    // Set before control goes back to the outer read, whose own failure message depends on it.
    if (iRc != 0)
        pzContext->referenceFailed = true;
    return iRc;
}

namespace {

int32_t st_ResolveComponentRef(COMPONENT_FILE_READ_CONTEXT* pzContext, mox::KxmModelSession* pzSession,
                               const char* acReference, mox::KxmSmartPtr<mox::KxmComponent>* ppzOut)
{
    static const char* const NAME = "st_ResolveComponentRefCallback";
    mox::KxmSmartPtr<mox::KxmComponent> pzFound;
    // A positive code ends the search. Any other code without a component means not found, and the
    // search goes on with the files.
    int32_t iRc = KfiComponentFileController::ResolveComponentRefDefault(pzContext, pzSession, acReference, &pzFound);
    if (iRc > 0) {
        st_ShowError(NAME, iRc, "KfiComponentFileController::ResolveComponentRefDefault");
        return 1;
    }
    // A component found this way is handed out as it is: no file is read, no properties are set
    // again and it is not added to componentsRead here.
    if (!pzFound.IsNull()) {
        *ppzOut = pzFound;
        return 0;
    }

    std::string strFile;
    if (pzContext->readingDirection != nullptr) {
        // With a table the table alone decides; an id it cannot resolve fails and does not fall
        // back to "<id>.tbk".
        strFile = st_ResolveTbkName(*pzContext->readingDirection, acReference);
        if (strFile.empty()) {
            st_ShowError(NAME, 3, "st_ResolveTbkName");
            return 3;
        }
    } else {
        // The id names a file beside the top file, never one elsewhere.
        const std::string strName = std::string(acReference) + ".tbk";
        // Both the id and the finished name are tested, because the name is appended to the
        // directory as plain text. An id such as "../x" would lead out of it.
        if (!vuq::KelIsPlainFileName(acReference) || !vuq::KelIsPlainFileName(strName)) {
            st_ShowError(NAME, 3, st_FormatWithPath("reference is not a plain file name. [%s]", acReference).c_str());
            return 3;
        }
        strFile = pzContext->directory + strName;
    }

    // The stack holds the files still being read, not those finished. With A reading B, a
    // reference from B to A is found and gives 2, while two references from A to B, one after the
    // other, are no cycle.
    const std::string strKey = st_FileKey(strFile);
    if (std::find(pzContext->filesInRead.begin(), pzContext->filesInRead.end(), strKey) !=
        pzContext->filesInRead.end()) {
        st_ShowError(NAME, 2, st_FormatWithPath("cyclic component reference. [%s]", strFile).c_str());
        return 2;
    }
    // The top file counts in the size. With 64 entries, the top and 63 below it, one more file may
    // be read as the 64th level; with 65 entries the next one is refused.
    if (static_cast<int>(pzContext->filesInRead.size()) > MARLIT_MAX_REFERENCE_DEPTH) {
        st_ShowError(NAME, 2, st_FormatWithPath("component references nest too deep. [%s]", strFile).c_str());
        return 2;
    }

    mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
    // Push and pop must enclose the read, since it can come back into this function for the file's
    // own references. The pop comes before the check of the code, so a failed read leaves no entry
    // behind.
    pzContext->filesInRead.push_back(strKey);
    iRc = q3_ReadComponentFile2(pzContext->controller, pzSession, strFile.c_str(), &pzComponent, nullptr);
    pzContext->filesInRead.pop_back();
    if (iRc != 0) {
        st_ShowReadFailure(NAME, iRc, strFile, pzContext);
        return 2;
    }
    // A read without a component is an error for a reference, unlike for the top file, because the
    // referencing file needs something to point to.
    if (pzComponent.IsNull()) {
        st_ShowError(NAME, 2, st_FormatWithPath("no component in the file. [%s]", strFile).c_str());
        return 2;
    }
    // Done before the component is handed out, so the outer file receives it with the table's
    // values already set.
    if (pzContext->readingDirection != nullptr &&
        !st_SetComponentProperty(pzComponent.Get(), *pzContext->readingDirection, pzContext->mergeExisting)) {
        st_ShowError(NAME, 1, "st_SetComponentProperty");
        return 3;
    }
    if (pzContext->componentsRead != nullptr)
        pzContext->componentsRead->insert(pzComponent.Get());
    *ppzOut = pzComponent;
    return 0;
}

} // namespace

// Tries the primary file of the entry, then the fallback. An empty result means failure, and its
// reason has been shown.
std::string st_ResolveTbkName(const ReadingDirection& zTable, const char* acId)
{
    static const char* const NAME = "st_ResolveTbkName";
    const ReadingDirectionComponent* pz = zTable.Find(acId != nullptr ? acId : "");
    if (pz == nullptr) {
        st_ShowError(NAME, 1, "permanent ID not found");
        return std::string();
    }
    std::string strPath = zTable.GetPrimaryFilePath(acId);
    // The bare name from the entry is tested for being plain, the path from the table for being
    // there; both must hold.
    if (!st_IsFileInDirectory(pz->primaryFile, strPath)) {
        strPath = zTable.GetFallbackFilePath(acId);
        if (!st_IsFileInDirectory(pz->fallbackFile, strPath)) {
            st_ShowError(NAME, 3, "TBK not found");
            return std::string();
        }
    }
    return strPath;
}

// Brings the table's system and user properties to the component. A group for which the table has
// nothing is left as it is, since the setters replace and would otherwise remove values.
bool st_SetComponentProperty(mox::KxmComponent* pzComponent, const ReadingDirection& zTable, bool bMergeExisting)
{
    static const char* const NAME = "st_SetComponentProperty";
    std::string strId;
    // A failure to read the id is shown but does not end the work; the lookups go on with an empty
    // id.
    if (!ComponentFileFuncs::GetComponentPermanentId(pzComponent, strId)) {
        st_ShowError(NAME, 1, "ComponentFileFuncs::GetComponentPermanentId");
        strId.clear();
    }
    PropertyMap mapSystem;
    if (zTable.GetSystemProperties(strId, mapSystem)) {
        if (bMergeExisting) {
            PropertyMap mapCurrent;
            if (!st_GetComponentSystemProperties(pzComponent, mapCurrent)) {
                st_ShowError(NAME, 1, "st_GetComponentSystemProperties");
                return false;
            }
            // Inserting into a map keeps keys that are already there, so the table wins. With
            // Material "steel" in the table and Material "iron", PartLayer "3" on the component,
            // the result is "steel" and "3". Without the merge, PartLayer would be removed by the
            // setter.
            mapSystem.insert(mapCurrent.begin(), mapCurrent.end());
        }
        if (!st_SetComponentSystemProperty(pzComponent, mapSystem)) {
            st_ShowError(NAME, 1, "st_SetComponentSystemProperty");
            return false;
        }
    }
    PropertyMap mapUser;
    if (zTable.GetUserProperties(strId, mapUser)) {
        if (bMergeExisting) {
            PropertyMap mapCurrent;
            if (!st_GetComponentUserProperties(pzComponent, mapCurrent)) {
                st_ShowError(NAME, 1, "st_GetComponentUserProperties");
                return false;
            }
            // The same rule as for the system properties: the table's value stays, and the
            // component adds the names the table lacks.
            mapUser.insert(mapCurrent.begin(), mapCurrent.end());
        }
        if (!st_SetComponentUserProperty(pzComponent, mapUser)) {
            st_ShowError(NAME, 1, "st_SetComponentUserProperty");
            return false;
        }
    }
    return true;
}

// Asks for the length, then for the text. An empty but present value gives 0 with an empty string,
// an absent one -1, so the caller can keep an absent key out of its map.
int st_GetTextProperty(mox::KxmComponent* pzComponent, MARLIT_TEXT_GETTER pfnGetter, std::string& strOut)
{
    static const char* const NAME = "st_GetTextProperty";
    strOut.clear();
    int nLength = 0;
    int iRc = pfnGetter(pzComponent, 0, &nLength, nullptr);
    if (iRc < 0)
        return -1;
    if (iRc > 0 || nLength < 0) {
        st_ShowError(NAME, iRc, "pfnGetter");
        return 1;
    }
    std::string str(static_cast<size_t>(nLength) + 1, '\0');
    iRc = pfnGetter(pzComponent, nLength + 1, &nLength, &str[0]);
    if (iRc != 0) {
        st_ShowError(NAME, iRc, "pfnGetter");
        return 2;
    }
    strOut.assign(str.c_str());
    return 0;
}

bool st_GetComponentSystemProperties(mox::KxmComponent* pzComponent, PropertyMap& mapOut)
{
    // A property goes into the map just when it was read. One that fails has been shown already;
    // the kernel's error stack is cleared so that the failure does not linger, and the rest are
    // still read.
    auto get = [&](const char* acKey, MARLIT_TEXT_GETTER pfnGetter) {
        std::string strValue;
        const int iRc = st_GetTextProperty(pzComponent, pfnGetter, strValue);
        if (iRc == 0)
            mapOut[acKey] = strValue;
        else if (iRc > 0)
            erClear();
    };
    for (const st_SystemProperty& z : s_azSystemProperty)
        get(z.acKey, z.pfnGetter);
    get("PermanentId", q3_GetComponentPermanentId);
    // Single failures leave gaps in the map but do not change the result.
    return true;
}

bool st_SetComponentSystemProperty(mox::KxmComponent* pzComponent, const PropertyMap& mapProperties)
{
    static const char* const NAME = "st_SetComponentSystemProperty";
    // The new values are set over the old ones first and the properties the
    // map lacks removed only then, so that a setter failing part-way leaves
    // the component as it was.
    PropertyMap mapOld;
    // Taken before the first change, as the source for putting values back.
    st_GetComponentSystemProperties(pzComponent, mapOld);
    std::vector<const st_SystemProperty*> vecSet;
    for (const auto& zPair : mapProperties) {
        const st_SystemProperty* pz = nullptr;
        for (const st_SystemProperty& z : s_azSystemProperty)
            if (zPair.first == z.acKey)
                pz = &z;
        // Keys outside the array are passed over. "PermanentId" is one:
        // st_GetComponentSystemProperties adds it, so a merged map can carry it here, and the id
        // stays unchanged.
        if (pz == nullptr)
            continue;
        const int iRc = pz->pfnSetter(pzComponent, zPair.second.c_str());
        if (iRc != 0) {
            st_ShowError(NAME, iRc, "(*pfnSetter)(pzComponent, strValue)");
            // Goes through the properties set so far. One that had a value gets it back; one that
            // was absent before is removed again, if it has a remover.
            for (const st_SystemProperty* pzDone : vecSet) {
                const auto it = mapOld.find(pzDone->acKey);
                if (it != mapOld.end())
                    pzDone->pfnSetter(pzComponent, it->second.c_str());
                else if (pzDone->pfnRemover != nullptr)
                    pzDone->pfnRemover(pzComponent);
            }
            return false;
        }
        vecSet.push_back(pz);
    }
    // For a map with Material alone, 14 of the 16 properties are removed: Material is in the map
    // and Name has no remover. An empty map removes 15.
    for (const st_SystemProperty& z : s_azSystemProperty)
        if (z.pfnRemover != nullptr && mapProperties.count(z.acKey) == 0)
            z.pfnRemover(pzComponent);
    return true;
}

// Adds to mapOut without clearing it. When two attributes share a name, the later one's value
// stays.
bool st_GetComponentUserProperties(mox::KxmComponent* pzComponent, PropertyMap& mapOut)
{
    static const char* const NAME = "st_GetComponentUserProperties";
    int n = 0;
    KernelArray<AX_ELEMENT*> apz;
    const int iRc = q3_GetElementUserAttribute(pzComponent, &n, apz.Out());
    if (iRc != 0) {
        st_ShowError(NAME, iRc, "q3_GetElementUserAttribute");
        return false;
    }
    for (int i = 0; i < n; ++i) {
        int iType = 0;
        char* acName = nullptr;
        char* acValue = nullptr;
        // An attribute without a name or whose data cannot be read is skipped; a null value
        // becomes an empty text.
        if (ax_GetUserAttributeData(apz[i], &iType, &acName, &acValue) == 0 && acName != nullptr)
            mapOut[acName] = acValue != nullptr ? acValue : "";
        // The kernel allocates both strings, so they go back through ax_free, in every pass and
        // also for a skipped attribute. It takes the address of a void pointer, hence the local p.
        void* p = acName;
        ax_free(&p);
        p = acValue;
        ax_free(&p);
    }
    return true;
}

bool st_SetComponentUserProperty(mox::KxmComponent* pzComponent, const PropertyMap& mapProperties)
{
    static const char* const NAME = "st_SetComponentUserProperty";
    std::vector<mox::KxmAttribute*> vecOld;
    // The old attributes must be listed before new ones are made; a later listing would include
    // the new ones and the final loop would delete them too.
    if (!st_GetUserAttributes(NAME, pzComponent, vecOld, nullptr))
        return false;
    // The new attributes first: a failure part-way drops them and keeps the old.
    std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vecNew;
    for (const auto& zPair : mapProperties) {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute;
        if (!st_CreateComponentUserAttribute(pzComponent, zPair.first, zPair.second, &pzAttribute)) {
            st_ShowError(NAME, 1, "q3_CreateComponentUserAttribute");
            for (const auto& pzNew : vecNew)
                st_DeleteAttribute(NAME, pzNew.Get());
            // The attribute that failed is not yet in vecNew, but it may have been created before
            // its attaching failed, so it is deleted on its own.
            if (!pzAttribute.IsNull())
                st_DeleteAttribute(NAME, pzAttribute.Get());
            return false;
        }
        vecNew.push_back(pzAttribute);
    }
    // From here on there is no way back: a failed deletion returns false with the new attributes
    // in place and the remaining old ones still there.
    for (mox::KxmAttribute* pzAttribute : vecOld)
        if (!st_DeleteAttribute(NAME, pzAttribute))
            return false;
    return true;
}

// Needs a component with exactly one occurrence tree. None leaves nothing to attach, and with two
// or more there is no rule for which one to take.
bool st_AttachComponentToModel(mox::KxmModelSession* pzSession, mox::KxmComponent* pzComponent)
{
    static const char* const NAME = "st_AttachComponentToModel";
    int n = 0;
    KernelArray<mox::KxmOccTree*> apz;
    int iRc = q3_GetComponentAllOccTree(pzComponent, &n, apz.Out());
    if (iRc != 0) {
        st_ShowError(NAME, iRc, "q3_GetComponentAllOccTree");
        return false;
    }
    if (n == 0) {
        // The code shown is 0 because the kernel call itself succeeded; the text says what was
        // wrong with the count.
        st_ShowError(NAME, 0, "q3_GetComponentAllOccTree nTree == 0");
        return false;
    }
    if (n >= 2) {
        st_ShowError(NAME, 0, "q3_GetComponentAllOccTree nTree >= 2");
        return false;
    }
    iRc = q3_AttachModelOccTree(pzSession, apz[0]);
    if (iRc != 0) {
        st_ShowError(NAME, iRc, "q3_AttachModelOccTree");
        return false;
    }
    return true;
}

namespace ComponentFileFuncs {

// True with an empty string means that the component has no permanent id; false means that reading
// it failed.
bool GetComponentPermanentId(mox::KxmComponent* pzComponent, std::string& strOut)
{
    return st_GetText("ComponentFileFuncs::GetComponentPermanentId", "q3_GetComponentPermanentId", pzComponent,
                      q3_GetComponentPermanentId, strOut);
}

bool GetComponentName(mox::KxmComponent* pzComponent, std::string& strOut)
{
    return st_GetText("ComponentFileFuncs::GetComponentName", "q3_GetComponentName", pzComponent, q3_GetComponentName,
                      strOut);
}

bool GetComponentNativeFileName(mox::KxmComponent* pzComponent, std::string& strOut)
{
    return st_GetText("ComponentFileFuncs::GetComponentNativeFileName", "q3_GetComponentNativeFileName", pzComponent,
                      q3_GetComponentNativeFileName, strOut);
}

bool GetComponentUserProperty(mox::KxmComponent* pzComponent, PropertyMap& mapOut)
{
    // The inner function has shown the cause already; the message below adds this entry point to
    // the trail.
    if (st_GetComponentUserProperties(pzComponent, mapOut))
        return true;
    st_ShowError("ComponentFileFuncs::GetComponentUserProperty", 1, "st_GetComponentUserProperties");
    return false;
}

bool SetComponentUserProperty(mox::KxmComponent* pzComponent, const PropertyMap& mapProperties)
{
    if (st_SetComponentUserProperty(pzComponent, mapProperties))
        return true;
    st_ShowError("ComponentFileFuncs::SetComponentUserProperty", 1, "st_SetComponentUserProperty");
    return false;
}

mox::KxmComponent* GetTopComponent(mox::KxmModelSession* pzSession)
{
    int n = 0;
    KernelArray<mox::KxmOccTree*> apz;
    // No tree and several trees both give null, as does a failed call, and nothing is shown; the
    // caller has to report it.
    if (q3_CollectModelTopComponentOccTree(pzSession, &n, apz.Out()) != 0 || n != 1)
        return nullptr;
    mox::KxmComponent* pzComponent = nullptr;
    if (q3_GetOccTreeComponent(apz[0], &pzComponent) != 0)
        return nullptr;
    return pzComponent;
}

} // namespace ComponentFileFuncs

} // namespace marlit
