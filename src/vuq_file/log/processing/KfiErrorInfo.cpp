/*
 * Keeps one error record of the processing log and writes it as an "Error" element with its
 * positions, its CAD origin and its related elements. Related elements are held as log entities in
 * two lists that own them: B-rep elements become KfiBrepElementLogEntity objects, the others the
 * general entity defined here. Elements are added while they live; RecordEntityData then makes the
 * entities independent of them and drops those that have nothing to record. Serialize,
 * TransformErrorInfo, CopyErrorInfo and IsRelatedTo walk the version-2 list first, then the
 * version-3 list.
 */
#include "vuq_file/log/processing/KfiErrorInfo.h"

#include "vuq_file/log/processing/KfiBrepElementLogEntity.h"
#include "vuq_file/log/processing/KfiElementLogEntity.h"
#include "vuq_file/log/processing/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/element_ops/brep_records/ax_GetErrorTypeDefaultDescription.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/conversion/ax_VuqEntityUtil.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogTransform.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace vuq {

namespace {

enum : int32_t { KFI_RC_EXCEPTION = 99 };
// CREATE_ID_ATTRIBUTE: identifications are kept as identification notes.
enum : int { KFI_ID_FROM_NOTE = 2 };
// Logs before this version name elements by their version-2 data.
enum : int32_t { KFI_LOG_VERSION_QOX3 = 3 };
enum : int { KFI_TYPE_WORD_SIZE = 17, KFI_ERROR_TYPE_SIZE = 32 };

const char* const s_acSource = "src/vuq_file/KfiErrorInfo";

// Decides which entity class names an element. Types listed here go to KfiBrepElementLogEntity and
// to the version-2 list, even when they were added through their object-model element.
bool st_IsBrepType(int iType)
{
    switch (iType) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_EDGE:
    case AX_TYPE_UVCRV:
    case AX_TYPE_TSUR:
    case AX_TYPE_LOOP:
    case AX_TYPE_FACE:
    case AX_TYPE_SHELL:
    case AX_TYPE_VOLUME:
        return true;
    default:
        return false;
    }
}

// The non-B-rep types that AddQox3RelatedElement accepts for an element with a version-2 handle.
// AddQox2RelatedElement treats the same four one by one, because each needs its own way to the
// object-model element.
bool st_IsGeneralType(int iType)
{
    return iType == AX_TYPE_BODY || iType == AX_TYPE_ATTRIBUTE || iType == AX_TYPE_ASSEMBLY ||
           iType == AX_TYPE_ASMINST;
}

// The identification of a legacy element; empty when it has none or it
// cannot be read (a failure above "none" is reported).
std::string st_ReadIdentification(AX_ELEMENT* pzElem)
{
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    const bool bNote = ax_GetSwitch(AX_SW_CREATE_ID_ATTRIBUTE, nullptr) == KFI_ID_FROM_NOTE;
    const int iRc = bNote ? ax_GetAttributeIdentification(pzElem, acText, nullptr) : ax_GetIdentification(pzElem, acText);
    // A positive code is a failure and is reported; a negative one means that there is no
    // identification and passes silently. Both give an empty text, so the cadId attribute is left
    // out and the entity is still written.
    if (iRc > 0)
        ax_Warn("st_Qox2ElementData::InitData", iRc, bNote ? "ax_GetAttributeIdentification" : "ax_GetIdentification");
    return iRc == 0 ? acText : "";
}

// ` name="value"` appended to an attribute list.
struct st_Attributes {
    // Names and values run in parallel: entry i of one belongs to entry i of the other, which is
    // why Add is the way to fill them.
    std::vector<std::string> vstrName;
    std::vector<std::string> vstrValue;
    void Add(const char* acName, const std::string& strValue)
    {
        vstrName.emplace_back(acName);
        vstrValue.push_back(strValue);
    }
    // One element through the stream primitive; throws on failure.
    void Write(std::ostream& os, const char* acTag, bool bClose) const
    {
        // These arrays only borrow the characters of the stored strings, so the strings must not
        // change until the tag is written.
        std::vector<const char*> vacName, vacValue;
        for (size_t i = 0; i < vstrName.size(); ++i) {
            vacName.push_back(vstrName[i].c_str());
            vacValue.push_back(vstrValue[i].c_str());
        }
        if (ax_LogOStreamOpenTag(os, acTag, static_cast<int>(vacName.size()), vacName.data(), vacValue.data(), nullptr,
                                 bClose ? 1 : 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_LogOStreamOpenTag", __FILE__, __LINE__);
    }
};

// The text of a KxuString in the current character-set mode.
std::string st_Current(const KxuString& str)
{
    // The text is taken from a copy, so the caller's constant string is left as it was.
    KxuString strCopy(str);
    return strCopy.GetString();
}

// Serialises one entity into its own buffer and appends it only when it
// succeeded, so that a failing entity leaves no half element behind.
void st_SerializeEntity(std::ostream& os, KfiElementLogEntity* pzEntity, int32_t iLogVersion)
{
    std::ostringstream osEntity;
    const int32_t iRc = pzEntity->Serialize(osEntity, iLogVersion);
    if (iRc != 0) {
        ax_Warn("KfiErrorInfo::Serialize", iRc, "KfiElementLogEntity::Serialize");
        return;
    }
    os << osEntity.str();
}

void st_DeleteAll(std::vector<KfiElementLogEntity*>* pvpz)
{
    // The lists hold plain pointers that they own. Clearing afterwards keeps a deleted entity from
    // being reached again.
    for (KfiElementLogEntity* p : *pvpz)
        delete p;
    pvpz->clear();
}

// ---- The log entity of a body, attribute, assembly, instance or any
// object-model element ----

struct st_Qox2ElementData {
    uint8_t eType = AX_TYPE_NONE;
    KxuString strCadId;
    int32_t iId = -1;
    // Stays 0 until InitData has succeeded; a writer must check it before using the other fields.
    uint8_t bValid = 0;

    void InitData(AX_ELEMENT* pzElem, bool bWithId)
    {
        // A null element is no error: the data simply stay invalid.
        if (pzElem == nullptr)
            return;
        char cType = 0;
        if (ax_GetElementType(pzElem, &cType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
        // Type and id are read into locals first, so a failed read throws before a field has
        // changed.
        int32_t iElemId = -1;
        if (bWithId && ax_getidx(pzElem, &iElemId) != 0)
            throw KxuRuntimeErrorWithMsg("ax_getidx", __FILE__, __LINE__);
        eType = static_cast<uint8_t>(cType);
        strCadId = KxuString(st_ReadIdentification(pzElem), KxuString::GetCurrentCharSetMode());
        iId = bWithId ? iElemId : -1;
        bValid = 1;
    }
};

struct st_Qox3ElementData {
    KxuString strType;
    int32_t iId = -1;
    uint8_t bValid = 0;

    // The element must not be null, since its id is read through the pointer. Data count as valid
    // after both the type word and the id have been obtained.
    void InitData(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
    {
        char acType[KFI_TYPE_WORD_SIZE] = {0};
        if (q3_ConvertEntity2TypeString(pzElement, acType) != 0)
            throw KxuRuntimeErrorWithMsg("q3_ConvertEntity2TypeString", __FILE__, __LINE__);
        strType = KxuString(acType, KxuString::GetCurrentCharSetMode());
        iId = pzElement->GetElementId();
        bValid = 1;
    }
};

// Names an element by its version-2 data, its object-model data or both, and picks between them
// when writing. While the element lives its data are refreshed before each write; once it is gone,
// the data last taken are used. Recording freezes nothing while the element lives, but it gives up
// the version-2 id for good.
class st_GeneralElementLogEntity : public KfiElementLogEntity {
public:
    // Takes no data yet, so the element need not be readable at this point. A null element is
    // accepted; such an entity writes nothing and is dropped when the data are recorded.
    static KfiElementLogEntity* CreateInstance(mox::KxmSmartPtr<mox::KxmElement> pzElement)
    {
        return KXU_GUARD("st_GeneralElementLogEntity::CreateInstance", [&] {
            std::unique_ptr<st_GeneralElementLogEntity> pz(new st_GeneralElementLogEntity);
            pz->m_pzElement = pzElement;
            return static_cast<KfiElementLogEntity*>(pz.release());
        });
    }

    int32_t OnSerialize(std::ostream& os, int32_t iLogVersion) override
    {
        return KXU_GUARD_RC("st_GeneralElementLogEntity::OnSerialize", static_cast<int32_t>(KFI_RC_EXCEPTION), [&] {
            // The reference to a deleted element has to go first, otherwise the update below would
            // read from an object that no longer exists.
            ReleaseGoneElement();
            if (!m_pzElement.IsNull())
                UpdateElementData(m_pzElement);
            st_Attributes zAttr;
            // Log versions 1 and 2 get the version-2 data, version 3 and later the object-model
            // data. An attribute recorded as belonging to a component rep is written with its
            // version-2 data in every log version.
            if (iLogVersion < KFI_LOG_VERSION_QOX3 || m_bAttributeOfRep != 0) {
                // Having no data of the wanted kind is not a failure: nothing is written and the
                // result is 0, so the record goes on without a warning.
                if (m_zQox2.bValid == 0)
                    return static_cast<int32_t>(0);
                char acType[KFI_TYPE_WORD_SIZE] = {0};
                if (ax_ConvertEntityType2TypeString(m_zQox2.eType, acType) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_ConvertEntityType2TypeString", __FILE__, __LINE__);
                zAttr.Add("entityType", acType);
                // Omits the id that recording has reset to -1, as well as 0.
                if (m_zQox2.iId > 0)
                    zAttr.Add("vuqId", std::to_string(m_zQox2.iId));
                const std::string strCadId = st_Current(m_zQox2.strCadId);
                if (!strCadId.empty())
                    zAttr.Add("cadId", strCadId);
            } else {
                if (m_zQox3.bValid == 0)
                    return static_cast<int32_t>(0);
                zAttr.Add("entityType", st_Current(m_zQox3.strType));
                zAttr.Add("vuqId", std::to_string(m_zQox3.iId));
            }
            zAttr.Write(os, "VuqEntity", true);
            return static_cast<int32_t>(0);
        });
    }

    KfiElementLogEntity* OnCopyElementLogEntity(const mox::KxmElementMap* pzMap) override
    {
        return KXU_GUARD("st_GeneralElementLogEntity::OnCopyElementLogEntity", [&] {
            ReleaseGoneElement();
            std::unique_ptr<st_GeneralElementLogEntity> pzCopy(new st_GeneralElementLogEntity);
            if (!m_pzElement.IsNull()) {
                // With a map that knows the element, the copy refers to the mapped element and
                // will take its data from there. Otherwise the copy holds no element and depends
                // on the data copied below, so they are refreshed now unless they were recorded
                // already.
                mox::KxmSmartPtr<mox::KxmElement> pzMapped;
                if (pzMap != nullptr)
                    pzMapped = const_cast<mox::KxmElementMap*>(pzMap)->FindElement(m_pzElement);
                if (pzMapped.IsNull() && m_bRecorded == 0)
                    UpdateElementData(m_pzElement);
                pzCopy->m_pzElement = pzMapped;
            }
            pzCopy->m_zQox2 = m_zQox2;
            pzCopy->m_zQox3 = m_zQox3;
            pzCopy->m_bRecorded = m_bRecorded;
            // The copy names the same kind of element: it is written in the
            // same form as the original.
            pzCopy->m_bAttributeOfRep = m_bAttributeOfRep;
            return static_cast<KfiElementLogEntity*>(pzCopy.release());
        });
    }

    bool OnConvertPointerToData() override
    {
        return KXU_GUARD("st_GeneralElementLogEntity::OnConvertPointerToData", [&] {
            ReleaseGoneElement();
            // With the element gone, the answer is whether an earlier call recorded it. False
            // tells RecordEntityData to delete the entity.
            if (m_pzElement.IsNull())
                return m_bRecorded != 0;
            if (m_bRecorded == 0) {
                // The update runs before m_bRecorded is set, so a failure leaves the entity
                // unrecorded. It still reads the id at this stage, hence the reset to -1; later
                // updates see m_bRecorded and no longer ask for the id.
                UpdateElementData(m_pzElement);
                m_zQox2.iId = -1;
                m_bRecorded = 1;
                // The owner can be asked only while the attribute lives, so the answer is kept in
                // a flag that decides the written form later.
                mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
                if (m_pzElement.DynamicCast(pzAttr)) {
                    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzAttr->GetElementOwner();
                    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
                    if (!pzOwner.IsNull() && pzOwner.DynamicCast(pzRep))
                        m_bAttributeOfRep = 1;
                }
            }
            return true;
        });
    }

    // No positions are kept.
    void OnTransform(double, const double[16]) override {}

    bool OnIsThisElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement) override
    {
        // Compares the objects behind the pointers, not their data: two elements with equal ids
        // and texts are still different.
        return m_pzElement.GetIdentity() == pzElement.GetIdentity();
    }

private:
    st_GeneralElementLogEntity() = default;

    void ReleaseGoneElement()
    {
        // An object header without a usable object marks an element that is gone, in contrast to a
        // pointer that was never set. The null test comes first because IsDeletedObject is called
        // through the pointer.
        if (m_pzElement.GetObjectHeader() != nullptr && (m_pzElement.IsNull() || m_pzElement->IsDeletedObject()))
            m_pzElement.Release();
    }

    // While the element lives its data are taken anew.
    void UpdateElementData(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
    {
        m_pzElement = pzElement;
        AX_ELEMENT* pzHandle = KacElementCast::GetQox2PointerForAttrUse(pzElement);
        // Without a version-2 handle the version-2 data stay as they were, and a log before
        // version 3 then writes what was taken earlier, if anything.
        if (pzHandle != nullptr) {
            // Filled as a local and assigned when complete, so a failed read leaves the previous
            // data whole.
            st_Qox2ElementData zQox2;
            zQox2.InitData(pzHandle, m_bRecorded == 0);
            m_zQox2 = zQox2;
        }
        st_Qox3ElementData zQox3;
        zQox3.InitData(pzElement);
        m_zQox3 = zQox3;
    }

    mox::KxmSmartPtr<mox::KxmElement> m_pzElement;
    st_Qox2ElementData m_zQox2;
    st_Qox3ElementData m_zQox3;
    // Set to 1 once OnConvertPointerToData has taken the data; from then on the version-2 id is
    // neither read nor written.
    uint8_t m_bRecorded = 0;
    // Set to 1 for an attribute whose owner is a component rep; forces the version-2 form in
    // OnSerialize.
    uint8_t m_bAttributeOfRep = 0;
};

} // namespace

KfiErrorInfo::KfiErrorInfo() = default;

KfiErrorInfo::~KfiErrorInfo()
{
    // The record owns the entities in both lists; the elements they refer to are not deleted with
    // them.
    st_DeleteAll(&m_vpzQox2Related);
    st_DeleteAll(&m_vpzQox3Related);
}

void KfiErrorInfo::SetData(int32_t iErrorType, const char* acSubType, const char* acDescription, int32_t nPosition,
                           const double (*adPositions)[3], const char* acFileName, const char* acCadId,
                           const char* acCadEntityType, int32_t iEntityType)
{
    KXU_GUARD("KfiErrorInfo::SetData", [&] {
        // Positions may be null only when the count is zero or negative, in which case none are
        // stored.
        KXU_ASSERT(nPosition <= 0 || adPositions != 0);
        const KxuCharSetMode eMode = KxuString::GetCurrentCharSetMode();
        std::string strDescription;
        // Null and empty differ: null asks for the default description of the error type, and
        // throws if there is none, while an empty text is kept and leads to no description
        // attribute.
        if (acDescription != nullptr) {
            strDescription = acDescription;
        } else if (ax_GetErrorTypeDefaultDescription(iErrorType, &strDescription) != 0) {
            throw KxuRuntimeErrorWithMsg("ax_GetErrorTypeDefaultDescription", __FILE__, __LINE__);
        }
        std::vector<std::array<double, 3>> vzPosition;
        for (int32_t i = 0; i < nPosition; ++i)
            vzPosition.push_back({adPositions[i][0], adPositions[i][1], adPositions[i][2]});
        // Everything is formed first: a failure leaves the record as it was.
        m_iErrorType = iErrorType;
        m_strSubType = KxuString(acSubType, eMode);
        m_strDescription = KxuString(strDescription, eMode);
        m_vzPosition = std::move(vzPosition);
        m_strFileName = KxuString(acFileName, eMode);
        m_strCadId = KxuString(acCadId, eMode);
        m_strCadEntityType = KxuString(acCadEntityType, eMode);
        // Keeps the low eight bits, so -1 is stored as 255 and 256 as 0.
        m_eEntityType = static_cast<uint8_t>(iEntityType & 0xFF);
    });
}

void KfiErrorInfo::AddQox2RelatedElement(AX_ELEMENT* pzElem)
{
    KXU_GUARD("KfiErrorInfo::AddQox2RelatedElement", [&] {
        KXU_ASSERT(pzElem != 0);
        char cType = 0;
        if (ax_GetElementType(pzElem, &cType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
        // The type goes through unsigned char because a plain char may be signed: type 255 would
        // otherwise arrive as -1 and match no constant.
        const int iType = static_cast<unsigned char>(cType);
        if (st_IsBrepType(iType)) {
            std::unique_ptr<KfiElementLogEntity> pz(KfiBrepElementLogEntity::CreateInstance(pzElem, true));
            // The pointer is released after push_back has succeeded. If the list cannot grow, the
            // unique_ptr still owns the entity and deletes it.
            m_vpzQox2Related.push_back(pz.get());
            pz.release();
            return;
        }
        mox::KxmSmartPtr<mox::KxmElement> pzObject;
        if (iType == AX_TYPE_BODY) {
            mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
            if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzElem), &pzRep) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            // A body is named by the component that owns its rep, not by the rep itself. A body
            // without a rep leaves pzObject null and is passed over below.
            if (!pzRep.IsNull())
                pzObject = pzRep->GetOwnerComponent();
        } else if (iType == AX_TYPE_ATTRIBUTE) {
            pzObject = KelElementCast::GetQox3Attribute(pzElem);
        } else if (iType == AX_TYPE_ASSEMBLY) {
            mox::KxmSmartPtr<mox::KxmComponent> pzComp;
            if (ax_GetAssemblyQox3Component(static_cast<_AX_ASSEMBLY*>(pzElem), &pzComp) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetAssemblyQox3Component", __FILE__, __LINE__);
            pzObject = pzComp;
        } else if (iType == AX_TYPE_ASMINST) {
            mox::KxmSmartPtr<mox::KxmOccInst> pzOccInst;
            if (ax_GetInstanceQox3OccInst(pzElem, &pzOccInst) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetInstanceQox3OccInst", __FILE__, __LINE__);
            pzObject = pzOccInst;
        } else {
            // Types without an entity of their own, such as the model, are ignored without an
            // error.
            return;
        }
        // An element with no object-model counterpart cannot be held by the general entity, so
        // nothing is added.
        if (pzObject.IsNull())
            return;
        std::unique_ptr<KfiElementLogEntity> pz(st_GeneralElementLogEntity::CreateInstance(pzObject));
        m_vpzQox2Related.push_back(pz.get());
        pz.release();
    });
}

void KfiErrorInfo::AddQox3RelatedElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    KXU_GUARD("KfiErrorInfo::AddQox3RelatedElement", [&] {
        // A null element is not looked up and takes the same way as one without a version-2
        // handle.
        AX_ELEMENT* pzHandle = pzElement.IsNull() ? nullptr : KacElementCast::GetQox2PointerForAttrUse(pzElement);
        std::unique_ptr<KfiElementLogEntity> pz;
        std::vector<KfiElementLogEntity*>* pvpzList = &m_vpzQox3Related;
        if (pzHandle == nullptr) {
            // Without a handle there is no version-2 type to sort by, so the general entity serves
            // whatever the element is.
            pz.reset(st_GeneralElementLogEntity::CreateInstance(pzElement));
        } else {
            char cType = 0;
            if (ax_GetElementType(pzHandle, &cType) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
            const int iType = static_cast<unsigned char>(cType);
            if (st_IsBrepType(iType)) {
                pz.reset(KfiBrepElementLogEntity::CreateInstance(pzHandle, true));
                // B-rep elements join the version-2 list although they came in as object-model
                // elements. They are therefore written before the version-3 entries and can be
                // found by ReplaceQox2RelatedElement.
                pvpzList = &m_vpzQox2Related;
            } else if (st_IsGeneralType(iType)) {
                pz.reset(st_GeneralElementLogEntity::CreateInstance(pzElement));
            } else {
                return;
            }
        }
        pvpzList->push_back(pz.get());
        pz.release();
    });
}

void KfiErrorInfo::ReplaceQox2RelatedElement(const mox::KxmSmartPtr<mox::KxmElement>& pzOld, AX_ELEMENT* pzNew)
{
    KXU_GUARD("KfiErrorInfo::ReplaceQox2RelatedElement", [&] {
        if (m_vpzQox2Related.empty())
            return;
        // Entities of other elements keep their order. The new one is added at the end and not in
        // the place of the old one, and several matches are replaced by a single entity.
        std::vector<KfiElementLogEntity*> vpzKept;
        for (KfiElementLogEntity* p : m_vpzQox2Related) {
            if (p->OnIsThisElement(pzOld))
                delete p;
            else
                vpzKept.push_back(p);
        }
        m_vpzQox2Related.swap(vpzKept);
        AddQox2RelatedElement(pzNew);
    });
}

// <Error errorType=".." [subType] [description] [fileName]>
//   <Position .../>*
//   <OriginalEntity [cadEntityType] [cadId] [entityType] />
//   <VuqEntity .../>*  (version-2 list, then version-3 list)
// </Error>
// A record with nothing inside is one empty element. The record is formed
// in a buffer and reaches the stream only whole.
int32_t KfiErrorInfo::Serialize(std::ostream& os, const int32_t& iLogVersion)
{
    static const char* const acName = "KfiErrorInfo::Serialize";
    return KxuLogReturn(acName, static_cast<int32_t>(KFI_RC_EXCEPTION), s_acSource, __LINE__, [&] {
        char acType[KFI_ERROR_TYPE_SIZE] = {0};
        // An error type without a type word makes the whole record fail with 99, since errorType
        // is the one attribute that is always written.
        if (ax_ConvertErrorType2TypeString(m_iErrorType, acType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_ConvertErrorType2TypeString", __FILE__, __LINE__);
        const std::string strCadId = st_Current(m_strCadId);
        const std::string strCadEntityType = st_Current(m_strCadEntityType);
        // Decides between a self-closing tag and an open one, so it must cover whatever can be
        // written inside. The stored entity type is left out because alone it produces no
        // OriginalEntity element.
        const bool bEmpty = m_vpzQox2Related.empty() && m_vpzQox3Related.empty() && m_vzPosition.empty() &&
                            strCadId.empty() && strCadEntityType.empty();
        st_Attributes zAttr;
        zAttr.Add("errorType", acType);
        const std::string strSubType = st_Current(m_strSubType);
        const std::string strDescription = st_Current(m_strDescription);
        const std::string strFileName = st_Current(m_strFileName);
        if (!strSubType.empty())
            zAttr.Add("subType", strSubType);
        if (!strDescription.empty())
            zAttr.Add("description", strDescription);
        if (!strFileName.empty())
            zAttr.Add("fileName", strFileName);

        std::ostringstream osRecord;
        zAttr.Write(osRecord, "Error", bEmpty);
        if (!bEmpty) {
            for (const std::array<double, 3>& p : m_vzPosition) {
                // Each position is formed in its own buffer, so one that fails is reported and
                // skipped without leaving part of a tag in the record.
                std::ostringstream osPosition;
                const int iRc = ax_LogOStreamWritePosition(osPosition, p.data());
                if (iRc != 0)
                    ax_Warn(acName, iRc, "ax_LogOStreamWritePosition");
                else
                    osRecord << osPosition.str();
            }
            if (!strCadId.empty() || !strCadEntityType.empty()) {
                // Guarded separately: a failure here costs the OriginalEntity element, while the
                // related elements and the closing tag are still written.
                KXU_GUARD_CLEAR(acName, "OriginalEntity", [&] {
                    st_Attributes zOriginal;
                    if (!strCadEntityType.empty())
                        zOriginal.Add("cadEntityType", strCadEntityType);
                    if (!strCadId.empty())
                        zOriginal.Add("cadId", strCadId);
                    char acEntity[KFI_TYPE_WORD_SIZE] = {0};
                    // The type word is optional. No stored type, or one without a word, omits the
                    // attribute and keeps the element.
                    if (m_eEntityType != KFI_ENTITY_TYPE_NONE &&
                        ax_ConvertEntityType2TypeString(m_eEntityType, acEntity) == 0)
                        zOriginal.Add("entityType", acEntity);
                    std::ostringstream osOriginal;
                    zOriginal.Write(osOriginal, "OriginalEntity", true);
                    osRecord << osOriginal.str();
                });
            }
            // Entities that fail are reported and left out one by one, so they do not change the
            // result of the record.
            for (KfiElementLogEntity* p : m_vpzQox2Related)
                st_SerializeEntity(osRecord, p, iLogVersion);
            for (KfiElementLogEntity* p : m_vpzQox3Related)
                st_SerializeEntity(osRecord, p, iLogVersion);
            if (ax_LogOStreamCloseTag(osRecord, "Error") != 0)
                throw KxuRuntimeErrorWithMsg("ax_LogOStreamCloseTag", __FILE__, __LINE__);
        }
        const std::string strRecord = osRecord.str();
        os.write(strRecord.data(), static_cast<std::streamsize>(strRecord.size()));
        // The stream is tested after the write because a refused write does not throw by default;
        // without this test a lost record would return 0.
        if (!os)
            throw KxuRuntimeErrorWithMsg("the stream refused the record", __FILE__, __LINE__);
        return static_cast<int32_t>(0);
    });
}

// To be called while the elements still live: entities that report nothing recorded are deleted
// and vanish from the record.
void KfiErrorInfo::RecordEntityData()
{
    KXU_GUARD("KfiErrorInfo::RecordEntityData", [&] {
        for (std::vector<KfiElementLogEntity*>* pvpz : {&m_vpzQox2Related, &m_vpzQox3Related}) {
            std::vector<KfiElementLogEntity*> vpzKept;
            for (size_t i = 0; i < pvpz->size(); ++i) {
                KfiElementLogEntity* p = (*pvpz)[i];
                bool bKeep = false;
                try {
                    // On an exception the list is rebuilt from the entities kept so far and all
                    // from the failing one on. With A deleted, B throwing and C not yet reached,
                    // the list becomes B, C. Without the swap it would still contain the deleted
                    // A, and the destructor would delete it a second time.
                    bKeep = p->OnConvertPointerToData();
                } catch (...) {
                    // The rest of the list stays owned and in order.
                    vpzKept.insert(vpzKept.end(), pvpz->begin() + static_cast<std::ptrdiff_t>(i), pvpz->end());
                    pvpz->swap(vpzKept);
                    throw;
                }
                if (bKeep)
                    vpzKept.push_back(p);
                else
                    delete p;
            }
            pvpz->swap(vpzKept);
        }
    });
}

void KfiErrorInfo::TransformErrorInfo(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KfiErrorInfo::TransformErrorInfo", [&] {
        KXU_ASSERT(adMatrix != 0);
        for (std::array<double, 3>& p : m_vzPosition) {
            // The old coordinates are copied because the result is written over them; each new
            // coordinate depends on all three old ones.
            const std::array<double, 3> zOld = p;
            mox::MogTransformCoord(dZeroTol, adMatrix, zOld.data(), p.data());
        }
        // Entities transform the positions they store. The general entity has none and ignores the
        // call.
        for (KfiElementLogEntity* p : m_vpzQox2Related)
            p->OnTransform(dZeroTol, adMatrix);
        for (KfiElementLogEntity* p : m_vpzQox3Related)
            p->OnTransform(dZeroTol, adMatrix);
    });
}

KelErrorInfoBase* KfiErrorInfo::CopyErrorInfo(mox::KxmElementMap* pzElementMap) const
{
    return KXU_GUARD("KfiErrorInfo::CopyErrorInfo", [&] {
        // Held by a unique_ptr until complete: if an entity cannot be copied, the destructor
        // deletes the copies already in the lists. The caller owns the finished record.
        std::unique_ptr<KfiErrorInfo> pzCopy(new KfiErrorInfo);
        pzCopy->m_iErrorType = m_iErrorType;
        pzCopy->m_vzPosition = m_vzPosition;
        pzCopy->m_strSubType = m_strSubType;
        pzCopy->m_strDescription = m_strDescription;
        pzCopy->m_strFileName = m_strFileName;
        pzCopy->m_strCadId = m_strCadId;
        pzCopy->m_strCadEntityType = m_strCadEntityType;
        pzCopy->m_eEntityType = m_eEntityType;
        for (KfiElementLogEntity* p : m_vpzQox2Related) {
            // The map lets an entity refer to the copied model's element. The entity decides what
            // to do when its element is not in the map.
            std::unique_ptr<KfiElementLogEntity> pz(p->OnCopyElementLogEntity(pzElementMap));
            pzCopy->m_vpzQox2Related.push_back(pz.get());
            pz.release();
        }
        for (KfiElementLogEntity* p : m_vpzQox3Related) {
            std::unique_ptr<KfiElementLogEntity> pz(p->OnCopyElementLogEntity(pzElementMap));
            pzCopy->m_vpzQox3Related.push_back(pz.get());
            pz.release();
        }
        return static_cast<KelErrorInfoBase*>(pzCopy.release());
    });
}

// Asks the entities in both lists, since a B-rep element is kept in the version-2 list whichever
// way it was added. The first match ends the search.
bool KfiErrorInfo::IsRelatedTo(const mox::KxmSmartPtr<mox::KxmElement>& pzElement) const
{
    return KXU_GUARD("KfiErrorInfo::IsRelatedTo", [&] {
        for (KfiElementLogEntity* p : m_vpzQox2Related)
            if (p->OnIsThisElement(pzElement))
                return true;
        for (KfiElementLogEntity* p : m_vpzQox3Related)
            if (p->OnIsThisElement(pzElement))
                return true;
        return false;
    });
}

} // namespace vuq
