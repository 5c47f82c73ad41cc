/*
 * Reads a component file into a model session. The entry points differ in the controller and
 * operator they set up, and they end in st_ReadComponentFile, which configures an XML reader,
 * gives it the operator through which references to other files are resolved, reads a package or a
 * plain document, and takes the results from the readers. User attributes of the loaded components
 * then go to the model component. What a read changes for its duration (the model's listener, the
 * on-demand flag, the operator's list of files in read) is held by scope objects, so an exception
 * puts it back too.
 */
#include "vuq_file/entry_point/q3_ReadComponentFile.h"

#include "vuq_access/model_data/ax_ModelQox3ReaderOption.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/st_debug.h"
#include "vuq_file/entry_point/ComponentFileMvqReader.h"
#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_file/entry_point/ComponentFileOperator.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlReaderEventListener.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdio>

namespace {

// st_ReadComponentFile accepts a top component of type 1 to 5, ends included; 0 or 6 raises "not
// supported type".
const int32_t COMPONENT_TYPE_FIRST = 1;
const int32_t COMPONENT_TYPE_PART = 3;
// A file with this type on top is read in full, but its component is not handed out, and
// st_MoveUserAttributeToModel passes such components over, since the model component is where the
// attributes go.
const int32_t COMPONENT_TYPE_MODEL = 4;
const int32_t COMPONENT_TYPE_LAST = 5;
const int32_t USER_ATTRIBUTE_TYPE = 23;

// The file in the operator's list of files being read while alive.
class st_FileInRead {
public:
    // Keeps a reference, so the operator must outlive this object; st_ReadComponentFile therefore
    // declares its local operator first.
    st_FileInRead(ComponentFileOperator& zOperator, const char* pcFileName) : m_zOperator(zOperator)
    {
        m_zOperator.PushFileInRead(pcFileName);
    }
    // The pop names no file, so these objects have to end in the reverse order of their start,
    // which nested reads on the stack give.
    ~st_FileInRead() { m_zOperator.PopFileInRead(); }
    // A copy would pop a second time and take away the entry of a file that is still being read.
    st_FileInRead(const st_FileInRead&) = delete;
    st_FileInRead& operator=(const st_FileInRead&) = delete;

private:
    ComponentFileOperator& m_zOperator;
};

// A reader of a referenced file takes the model's reader listener over;
// the reader of the referencing file gets it back when that read ends, so
// that the rest of its document is still heard.
class st_ListenerRestore {
public:
    // Has to run before the new reader is configured, while the listener still points to the
    // dispatcher of the referencing file's reader. Without a listener or a dispatcher the
    // destructor does nothing.
    st_ListenerRestore()
    {
        if (ax_GetModelQox3XmlReaderEventListener(ax_GetModel(), &m_pzListener) != 0)
            m_pzListener = nullptr;
        m_pzDispatcher = m_pzListener != nullptr ? m_pzListener->GetDispatcher() : nullptr;
    }
    ~st_ListenerRestore()
    {
        // The dispatcher is a plain pointer, so its reader must still exist here; with nested
        // reads it belongs to the outer reader, which ends later.
        if (m_pzListener != nullptr && m_pzDispatcher != nullptr)
            m_pzDispatcher->AddListener(m_pzListener);
    }
    st_ListenerRestore(const st_ListenerRestore&) = delete;
    st_ListenerRestore& operator=(const st_ListenerRestore&) = delete;

private:
    vuq::KelQox3XmlReaderEventListener* m_pzListener = nullptr;
    mox::KxuEventDispatcher<vuq::KelQox3XmlReaderEvent>* m_pzDispatcher = nullptr;
};

// Writes to stderr from debug level 1 up and is silent at level 0.
void st_ShowMessage(const char* acText, const char* pcFileName)
{
    if (st_GetDebugLevel() > 0)
        std::fprintf(stderr, "%s%s\n", acText, pcFileName);
}

// Whether the attribute belongs to the component itself rather than to one
// of its elements.
bool st_IsAttributeOfComponent(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute,
                               const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent)
{
    // First form: "$RelElem" relates the attribute directly to the component.
    if (pzAttribute->FindConnectingRelation("$RelElem", mox::KxmSmartPtr<mox::KxmElement>(pzComponent)) != nullptr)
        return true;
    int32_t nElement = 0;
    std::vector<mox::KxmSmartPtr<mox::KxmElement>> vecElement;
    if (!pzAttribute->GetElementPropertyAsElement("$RelElem", &nElement, &vecElement) || vecElement.size() != 1)
        return false;
    mox::KxmSmartPtr<mox::KxmImportedElementBase> pzImported;
    if (!vecElement[0].DynamicCast(pzImported))
        return false;
    return pzImported->GetReferredElementAliasPath().GetRootElement() == pzComponent;
}

} // namespace

// Works in a fixed order: reset the outputs, set up the reader and the scope objects, read, check
// the top component's type, fill the outputs, move the user attributes. An exception in any step
// becomes 99 through the guard.
int st_ReadComponentFile(ComponentFileOperator* pzOperator, mox::KxmModelSession* pzSession, const char* pcFileName,
                         bool bFlag, mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent,
                         std::vector<mox::KxmSmartPtr<mox::KxmComponent>>* pvecLoadedComponent,
                         int32_t* piVersion, int32_t* piProductId)
{
    const int iRc = KXU_GUARD_RC("st_ReadComponentFile", 99, [&] {
        if (pzSession == nullptr)
            AX_RAISE("pzModel != 0");
        AX_CHECK(pcFileName != 0);
        // Released before the read, so that a failed read or a model on top leaves null here and
        // not the component the caller passed in.
        if (ppzComponent != nullptr)
            ppzComponent->Release();
        if (piVersion != nullptr)
            *piVersion = -1;
        if (piProductId != nullptr)
            *piProductId = -1;
        // From the second file read part by part, persistent ids may meet
        // again; the writer repairs them then.
        int iPartWise = 0;
        ax_GetSwitch(AX_SW_PART_WISE_CNV, &iPartWise);
        // Counted before the read starts, so a file that then fails counts as well.
        if (iPartWise != 0)
            pzSession->IncrementFileReadCount();
        st_ShowMessage("Reading the component file: ", pcFileName);

        // Declared before zXmlReader: locals end in reverse order, so the listener goes back to
        // the outer reader after this file's reader is gone.
        const st_ListenerRestore zListenerRestore;
        ComponentFileMvqReader zMvqReader;
        mox::KelQox3XmlReader zXmlReader;
        if (ax_ConfigureQox3XmlReader(&zXmlReader) != 0)
            AX_RAISE("ax_ConfigureQox3XmlReader");
        // The local operator has no controller, so without an operator from the caller the
        // reader's default way of reading comp reps stays.
        KfiComponentFileController* pzController = pzOperator != nullptr ? pzOperator->GetController() : nullptr;
        if (pzController != nullptr && pzController->IsDefaultSerializationWanted())
            zXmlReader.SetDefaultCompRepReader(mox::KelCompRepReader::CreateInstanceWithMoxSerializer(
                &zXmlReader, pzController->CreateMoxCompRepSerializerForDefaultCompRepIO()));

        // Constructed in either case but used when the caller gave no operator.
        ComponentFileOperator zLocalOperator(nullptr, pzSession, pcFileName, true, false);
        ComponentFileOperator& zOperator = pzOperator != nullptr ? *pzOperator : zLocalOperator;
        // Set before the read, because component references met in the document are resolved
        // through this operator while the read is still going on.
        zXmlReader.m_pzComponentFileOperator = &zOperator;
        zXmlReader.m_byKeepTolerances = bFlag ? 1 : 0;
        const st_FileInRead zInRead(zOperator, pcFileName);

        const KfiAutoRestoreLoadOnDemand zLoadOnDemand(pzSession);
        const mox::KxmModelSessionPtr pzSessionPtr(pzSession);
        // Must agree with how the operator was built: q3_ReadComponentFromMultiFile makes one for
        // plain XML, the other entry points one for packages.
        const bool bPackage = pzOperator == nullptr || pzOperator->IsPackage();
        if (bPackage)
            zMvqReader.ReadMvq(pzSessionPtr, pcFileName, &zXmlReader);
        else
            zXmlReader.ReadQox3(pzSessionPtr, pcFileName);

        const mox::KxmSmartPtr<mox::KxmComponent> pzComponent = zXmlReader.GetLastCreatedComponent();
        AX_CHECK(!pzComponent.IsNull());
        const int32_t iType = pzComponent->GetType();
        if (iType < COMPONENT_TYPE_FIRST || iType > COMPONENT_TYPE_LAST)
            AX_RAISE("not supported type");
        // For type 4 the output keeps the null it got at the start, and the result is still 0.
        if (ppzComponent != nullptr && iType != COMPONENT_TYPE_MODEL)
            *ppzComponent = pzComponent;

        std::vector<mox::KxmSmartPtr<mox::KxmComponent>> vecLoaded;
        zXmlReader.GetAllLoadedComponent(&vecLoaded);
        // The copy shares the components, so the caller's list also shows the effect of the
        // attribute move below.
        if (pvecLoadedComponent != nullptr)
            *pvecLoadedComponent = vecLoaded;
        if (bPackage) {
            if (piVersion != nullptr)
                *piVersion = zMvqReader.GetComponentFileVersion();
            if (piProductId != nullptr)
                *piProductId = zMvqReader.GetProductId();
        }
        st_MoveUserAttributeToModel(pzSession, vecLoaded);
        return 0;
    });
    // The file name may be the null that made the check above fail, and it must not reach the "%s"
    // of the message.
    if (iRc != 0)
        st_ShowMessage("Failed to read the component file: ", pcFileName != nullptr ? pcFileName : "");
    return iRc;
}

// Recreates each matching attribute on the model component and deletes the old one. A part with
// two attributes of type 23, one on itself and one on its rep, loses the first and keeps the
// second.
void st_MoveUserAttributeToModel(mox::KxmModelSession* pzSession,
                                 const std::vector<mox::KxmSmartPtr<mox::KxmComponent>>& vecLoadedComponent)
{
    KXU_GUARD("st_MoveUserAttributeToModel", [&] {
        if (pzSession == nullptr)
            AX_RAISE("pzModel != 0");
        const mox::KxmSmartPtr<mox::KxmComponent> pzTarget = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        AX_CHECK(!pzTarget.IsNull());
        for (const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent : vecLoadedComponent) {
            if (pzComponent.IsNull() || pzComponent->GetType() == COMPONENT_TYPE_MODEL)
                continue;
            std::vector<mox::KxmSmartPtr<mox::KxmAttribute>> vecAttribute;
            // Collected into a list of its own first, so deleting attributes below does not
            // disturb the loop.
            pzComponent->GetAllAttributeOfType(USER_ATTRIBUTE_TYPE, &vecAttribute);
            for (const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttribute : vecAttribute) {
                if (!st_IsAttributeOfComponent(pzAttribute, pzComponent))
                    continue;
                const mox::KxmSmartPtr<mox::KxmAttribute> pzMoved = pzTarget->CreateAttribute();
                pzMoved->SetAttributeType(pzAttribute->GetAttributeType());
                pzMoved->CopyPropertiesFrom(mox::KxmSmartPtr<mox::KxmElement>(pzAttribute));
                // Properties and relations are copied from the old attribute, so both copies must
                // come before DeleteElement.
                pzMoved->CopyAttrUseRelationsFrom(pzAttribute, nullptr);
                pzAttribute->DeleteElement();
            }
        }
    });
}

int q3_ReadComponentFile3(KfiComponentFileController* pzController, mox::KxmModelSession* pzSession,
                          const char* pcFileName, bool bFlag, mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent,
                          int32_t* piVersion)
{
    return KXU_GUARD_RC("q3_ReadComponentFile3", 99, [&] {
        if (pzSession == nullptr)
            AX_RAISE("pzModel != 0");
        AX_CHECK(pcFileName != 0);
        ComponentFileOperator zOperator(pzController, pzSession, pcFileName, true, false);
        // Reset first, so that during the read the controller does not show the product id of an
        // earlier file.
        if (pzController != nullptr)
            pzController->m_iLastFileProductId = -1;
        int32_t iProductId = -1;
        const int iRc =
            st_ReadComponentFile(&zOperator, pzSession, pcFileName, bFlag, ppzComponent, nullptr, piVersion, &iProductId);
        // Stored whatever the result code; iProductId starts at -1, so a read that fails before
        // the id is known stores -1.
        if (pzController != nullptr)
            pzController->m_iLastFileProductId = iProductId;
        return iRc;
    });
}

// Passes false for bFlag, so the reader's m_byKeepTolerances is 0.
int q3_ReadComponentFile2(KfiComponentFileController* pzController, mox::KxmModelSession* pzSession,
                          const char* pcFileName, mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent,
                          int32_t* piVersion)
{
    return q3_ReadComponentFile3(pzController, pzSession, pcFileName, false, ppzComponent, piVersion);
}

// Tells two failures apart: 99 when the read fails, -1 when it succeeds with something other than
// a part on top. A model on top comes back as null and so gives -1 too.
int q3_ReadComponentFile(mox::KxmModelSession* pzSession, const char* pcFileName,
                         mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent)
{
    return KXU_GUARD_RC("q3_ReadComponentFile", 99, [&] {
        mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
        if (q3_ReadComponentFile2(nullptr, pzSession, pcFileName, &pzComponent, nullptr) != 0)
            AX_RAISE("q3_ReadComponentFile2");
        // Assigned before the type check, so with -1 the caller still gets the component that was
        // read.
        if (ppzComponent != nullptr)
            *ppzComponent = pzComponent;
        if (pzComponent.IsNull() || pzComponent->GetType() != COMPONENT_TYPE_PART) {
            ax_ErrorPushHere("q3_ReadComponentFile", 0, "not supported type of component file");
            return -1;
        }
        return 0;
    });
}

int q3_ReadComponentFromMultiFile(mox::KxmModelSession* pzSession, const char* pcTopFileName,
                                  mox::KxmSmartPtr<mox::KxmComponent>* ppzComponent)
{
    return KXU_GUARD_RC("q3_ReadComponentFromMultiFile", 99, [&] {
        if (pzSession == nullptr)
            AX_RAISE("pzModel != 0");
        AX_CHECK(pcTopFileName != 0);
        // Declared before the operator, which keeps a pointer to it.
        KfiComponentFileController zController;
        // Lets references find their component by persistent id, the key that multi-file documents
        // use.
        zController.m_pfnResolveComponentRef = &KfiComponentFileController::ResolveComponentRefByPersistId;
        ComponentFileOperator zOperator(&zController, pzSession, pcTopFileName, false, true);
        return st_ReadComponentFile(&zOperator, pzSession, pcTopFileName, false, ppzComponent, nullptr, nullptr,
                                    nullptr);
    });
}
