/*
 * Implements what model elements have in common: their archive record, typed access to properties,
 * the alias through which others refer to them, master and slave relations, and copying from
 * another element. Typed getters and setters go through the property container, which reports
 * changes back as model events. The persist id exists twice, in the object header and as a
 * property, and loading brings the two into agreement. The relation list is made on first need, so
 * a null list stands for no relations. An alias is likewise made on demand, with the index saved
 * in the archive when there is one. Copying builds on these parts: properties first key by key,
 * attribute uses as relations, references through aliases.
 */
#include "mox_model/object/KxmElement.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmSingleton.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelEvent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "nurbs/zb/zb_record.h"

#include <cstring>
#include <limits>

namespace mox {

KXM_IMPLEMENT_RUNTIME_CLASS(KxmElement, KxmObject)

namespace {

// Archives of this schema on carry the element id.
constexpr int32_t ELEMENT_ID_SCHEMA = 50;

// Labels the bytes with the character-set mode in force at the time of the call; nothing is
// converted here. Both text setters use it, so a caller has to pass text in that mode.
KxuString st_CurrentModeText(const std::string& strText)
{
    return KxuString(strText, KxuString::GetCurrentCharSetMode());
}

} // namespace

// The id -1 means not numbered yet, which IsDeletedObject does not treat as deleted. The saved
// alias index 0 means none, so the first alias gets its index from the scope.
KxmElement::KxmElement() : m_zAliasLink(this), m_pRelationList(nullptr), m_iElementId(-1), m_iSavedAliasIndex(0)
{
}

KxmElement::~KxmElement()
{
    DeleteGenericRUHList();
}

// The member is cleared before the list is destroyed, so that code reached from the destruction
// that looks at this element finds no list instead of one half gone. Repeated calls do nothing,
// which matters because deletion, finalization and the destructor all come here.
void KxmElement::DeleteGenericRUHList()
{
    KxmGenericRUHList* pList = m_pRelationList;
    m_pRelationList = nullptr;
    delete pList;
}

// ---- Object root ----

void KxmElement::OnFinalize()
{
    DeleteGenericRUHList();
}

// The element id stays as it is. An override has to call its base version, or the relations stay
// until finalization or destruction.
void KxmElement::OnDeleteElement()
{
    DeleteGenericRUHList();
}

void KxmElement::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmElement::SerializeRelations", [&] {
        KxmObject::SerializeRelations(ar);
        m_zAliasLink.Serialize(ar);
    });
}

void KxmElement::SerializeGenericRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmElement::SerializeGenericRelations", [&] {
        const bool bDeferred = ar.IsSerializeContentsPhase();
        if (ar.IsStoring()) {
            // A list may exist and yet be empty, for instance after its last relation was removed,
            // so the pointer alone does not decide what is written.
            const bool bRelations = m_pRelationList != nullptr && m_pRelationList->HasRelations();
            if (bDeferred) {
                if (bRelations)
                    m_pRelationList->Serialize(ar);
                return;
            }
            // Outside the contents phase the record begins with one byte: 1 when a list follows, 0
            // when nothing does.
            ar.WriteByte(bRelations ? 1 : 0);
            if (bRelations)
                m_pRelationList->Serialize(ar);
            return;
        }
        if (bDeferred && !ar.IsSchemaLess())
            return;
        // With a byte other than 1 no list is made, so an element loaded without relations keeps
        // its null list.
        if (ar.ReadByte() == 1)
            GetGenericRUHList()->Serialize(ar);
    });
}

void KxmElement::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmElement::SerializeContents", [&] {
        // The order is the file format, the same for storing and loading: object part, properties,
        // alias index, element id. The persist id comes from the properties, so everything about
        // it waits until they have been read.
        KxmObject::SerializeContents(ar);
        KxmPropertyContainer::Serialize(ar);
        if (ar.IsStoring()) {
            // The index itself is saved and not the alias, so that PrepareElementAlias can later
            // make the alias again under the same number.
            ar.WriteCompactSize(static_cast<uint64_t>(m_iSavedAliasIndex));
        } else {
            m_iSavedAliasIndex = static_cast<int64_t>(ar.ReadCompactSize());
        }
        // The mask drops the top bit and leaves the plain schema number. With 49 the id field is
        // skipped and the element id keeps its value, with 50 it is present. Storing makes the
        // same test, so the written layout matches the schema the archive gives for this class.
        const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmElement)) & 0x7FFFFFFF;
        if (ar.IsSchemaLess() || iSchema >= ELEMENT_ID_SCHEMA) {
            if (ar.IsStoring()) {
                // The id travels as unsigned: -1 is written as 4294967295 and becomes -1 again on
                // loading.
                ar.WriteCompactUInt32(static_cast<uint32_t>(m_iElementId));
            } else {
                m_iElementId = static_cast<int32_t>(ar.ReadCompactUInt32());
            }
        }
        if (!ar.IsLoading()) {
            // Whoever unloads a representation hands these headers to the
            // header manager.
            std::vector<KxmObjectHeaderEx*>* pvHeaders = ar.GetPersistIdHeaderList();
            // Headers are collected only when the archive was given a list for them and has
            // schemas. Otherwise storing ends here with nothing more to do.
            if (pvHeaders != nullptr && !ar.IsSchemaLess()) {
                const bool bWithId = IsObjectWithPersistId();
                KxmObjectHeader* pHeader = bWithId ? GetObjectHeader() : nullptr;
                if (pHeader != nullptr && pHeader->GetHeaderEx() != nullptr) {
                    pvHeaders->push_back(pHeader->GetHeaderEx());
                } else if (CanHavePersistId()) {
                    // Loading registers the id this element is written with,
                    // or makes one: the list would not name it.
                    std::string strId;
                    // An id found only in the property counts as well, since loading would
                    // register it. An element that could have an id but has none leaves the
                    // archive unmarked.
                    if (bWithId || (GetPersistIdProperty(&strId) && !strId.empty()))
                        ar.MarkPersistIdHeaderMissing();
                }
            }
            return;
        }
        if (!CanHavePersistId()) {
            return;
        }
        // The id read with the properties wins; a duplicate has already been
        // replaced in the header, and an element without one gets a new id.
        bool bDuplicated = false;
        // Three outcomes. An id that was read and is unique ends the work. One that was read but
        // is a duplicate has a replacement in the header, which still has to reach the property.
        // When none was read, a new one is generated below.
        if (CachePersistIdFromPropertyToObjHeader(&bDuplicated) && !bDuplicated) {
            return;
        }
        if (!IsObjectWithPersistId() || MogIsPersistIdImplementationDisabled()) {
            return;
        }
        // Generating here for a duplicate too would throw away the replacement the header already
        // holds.
        if (!bDuplicated) {
            KxmObjectHeader* pHeader = GetObjectHeader();
            if (pHeader == nullptr) {
                pHeader = KxmObjectHeader::Create(this, false);
            }
            KxmObjectHeaderEx* pHeaderEx = pHeader->GetHeaderEx();
            if (pHeaderEx == nullptr) {
                return;
            }
            pHeaderEx->GeneratePersistId();
        }
        // Reached with either a replaced or a newly generated id in the header. Copying it back
        // makes property and header agree, so the next store writes the id now in use.
        StorePersistIdFromObjHeaderToProperty(true);
    });
}

void KxmElement::OnPostSerialize(KxmArchive& /*ar*/)
{
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_POST_SERIALIZE);
}

void KxmElement::OnPreDeleteThisWithoutThrowEvent()
{
    KxmObject::OnPreDeleteThisWithoutThrowEvent();
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT);
}

// An element with the id -1 is merely not numbered, so the answer is false even without an owner.
// With the id 5 and no owner scope it is true. KxmComponent has to override this: it has no owner
// scope and would count as deleted as soon as it got an id.
bool KxmElement::IsDeletedObject() const
{
    if (m_iElementId < 0) {
        return false;
    }
    return GetElementOwnerScope().IsNull();
}

// Copies from header to property, the opposite direction of CachePersistIdFromPropertyToObjHeader.
// It does nothing when persist ids are disabled or this element cannot have one.
void KxmElement::StorePersistIdFromObjHeaderToProperty(bool bWithoutChange)
{
    KXU_GUARD("KxmElement::StorePersistIdFromObjHeaderToProperty", [&] {
        if (MogIsPersistIdImplementationDisabled() || !CanHavePersistId()) {
            return;
        }
        const std::string strId = GetPersistId();
        // A header without an id leaves no empty id behind in the properties.
        if (!strId.empty()) {
            SetPersistIdProperty(strId, bWithoutChange);
        }
    });
}

// The default for elements; a class whose objects can be named directly overrides it, as
// KxmComponent does for its symbol.
bool KxmElement::IsDirectlyReferable() const
{
    return false;
}

// Asks the container's value map. CopyPropertiesImpl uses this hook to see whether a property
// already exists, so a class that keeps some properties elsewhere must answer for them here.
KxmEnumPropertyType KxmElement::OnGetPropertyTypeForVuqInternalUse(const KxmPropertyKey& key) const
{
    return GetPropertyType(key);
}

bool KxmElement::OnRemovePropertyForVuqInternalUse(const KxmPropertyKey& key)
{
    return RemoveProperty(key);
}

// The result is added to the number of copied properties, so an override returns how many it
// copied itself. This base has none outside the value map.
int32_t KxmElement::CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>&)
{
    return 0;
}

void KxmElement::OnPostTransformProperties(double, const double*) {}

// ---- Property container hooks ----

bool KxmElement::IsCopiablePropertyFrom(const KxmPropertyKey& key,
                                        const KxmPropertyContainer* pzSourceContainer) const
{
    return KXU_GUARD("KxmElement::IsCopiablePropertyFrom", [&] {
        if (key.GetText() == "$PersistId") {
            // A copied persist id would give two elements the same name, so the session has to
            // allow it. An element without a session refuses.
            const KxmModelSession* pSession = GetModelSessionPointer();
            return pSession != nullptr && pSession->IsPersistIdCopiable();
        }
        return KxmPropertyContainer::IsCopiablePropertyFrom(key, pzSourceContainer);
    });
}

void KxmElement::OnPropertyModified(int32_t iCode)
{
    // The code of the changed property travels as the event's first argument, as unsigned; a
    // listener has to cast it back.
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_PROPERTY_MODIFIED, static_cast<uint32_t>(iCode));
}

KxmObject* KxmElement::OnGetObjectForPropertyContainer() const
{
    return const_cast<KxmElement*>(this);
}

KxmModelSession* KxmElement::OnGetModelSessionForPropertyContainer() const
{
    return GetModelSessionPointer();
}

// Returns true once the header has taken an id, even when that id was a duplicate, so a caller
// must also look at *pbDuplicated. On the early false returns the flag is not touched; the caller
// has to initialize it, as SerializeContents does.
bool KxmElement::CachePersistIdFromPropertyToObjHeader(bool* pbDuplicated)
{
    return KXU_GUARD("KxmElement::CachePersistIdFromPropertyToObjHeader", [&] {
        if (MogIsPersistIdImplementationDisabled() || !CanHavePersistId()) {
            return false;
        }
        std::string strId;
        if (!GetPersistIdProperty(&strId) || strId.empty()) {
            return false;
        }
        const std::vector<uint8_t> vucId = MogPersistIdToBinary(strId);
        // The header alone: the object's own setter would copy the id back
        // into the property and come here again.
        KxmObjectHeader* pHeader = GetObjectHeader();
        if (pHeader == nullptr) {
            pHeader = KxmObjectHeader::Create(this, false);
        }
        KxmObjectHeaderEx* pHeaderEx = pHeader->GetHeaderEx();
        // Without the extended part the header has no place for the id. False then tells the
        // caller that nothing was cached.
        if (pHeaderEx == nullptr) {
            return false;
        }
        pHeaderEx->SetPersistId(vucId.data(), pbDuplicated);
        return true;
    });
}

void KxmElement::OnPersistIdChanged(const std::string& strOldId, const std::string& strNewId)
{
    // The texts travel by address; listeners read them during the call.
    SendModelEvent(KXM_MODEL_EVENT_OBJECT_PERSIST_ID_CHANGED, 0, 0, reinterpret_cast<uintptr_t>(&strOldId),
                   reinterpret_cast<uintptr_t>(&strNewId));
}

// ---- Typed properties ----

template <class F>
bool KxmElement::GetTypedProperty(const KxmPropertyKey& key, uint32_t uMajor, const char* acTypeCheck,
                                  F&& fnRead) const
{
    // The key is turned into its meaning code and the value looked up by that. A missing property
    // gives false and leaves the caller's output unchanged.
    const KxmPropertyValue* pzValue = OnGetProperty(GetMeaningCode(key));
    if (pzValue == nullptr) {
        return false;
    }
    // A property of another type is an error and not a missing one: it throws, with the text of
    // the failed condition. Only the major type counts, so variants that share it are accepted.
    if (pzValue->GetPropertyMajorType() != uMajor) {
        KXU_THROW(acTypeCheck);
    }
    fnRead(*pzValue);
    return true;
}

bool KxmElement::GetTextProperty(const KxmPropertyKey& key, std::string* pstrValue) const
{
    return KXU_GUARD("KxmElement::GetTextProperty", [&] {
        // Unlike the numeric getters this does not compare the major type; the value's own text is
        // taken. A null output pointer is allowed and turns the call into a test for presence.
        const KxmPropertyValue* pzValue = OnGetProperty(GetMeaningCode(key));
        if (pzValue == nullptr) {
            return false;
        }
        if (pstrValue != nullptr) {
            *pstrValue = KxuString(pzValue->GetText()).GetString();
        }
        return true;
    });
}

void KxmElement::SetTextProperty(const KxmPropertyKey& key, const std::string& strValue)
{
    KXU_GUARD("KxmElement::SetTextProperty", [&] { SetProperty(key, KxmPropertyValue(st_CurrentModeText(strValue))); });
}

bool KxmElement::GetIntegerProperty(const KxmPropertyKey& key, int32_t* piValue) const
{
    return KXU_GUARD("KxmElement::GetIntegerProperty", [&] {
        KXU_ASSERT(piValue);
        // There is no conversion between widths: a value stored as a 64-bit integer makes this
        // getter throw, even when it would fit in 32 bits.
        return GetTypedProperty(key, KXM_PROPTYPE_INTEGER, "GetPropertyMajorType() == KXM_PROPTYPE_INTEGER",
                                [&](const KxmPropertyValue& v) { *piValue = v.GetInteger(); });
    });
}

void KxmElement::SetIntegerProperty(const KxmPropertyKey& key, int32_t iValue)
{
    KXU_GUARD("KxmElement::SetIntegerProperty", [&] { SetProperty(key, KxmPropertyValue(iValue)); });
}

bool KxmElement::GetInteger64Property(const KxmPropertyKey& key, int64_t* piValue) const
{
    return KXU_GUARD("KxmElement::GetInteger64Property", [&] {
        KXU_ASSERT(piValue);
        return GetTypedProperty(key, KXM_PROPTYPE_INTEGER_64, "GetPropertyMajorType() == KXM_PROPTYPE_INTEGER_64",
                                [&](const KxmPropertyValue& v) { *piValue = v.GetInteger64(); });
    });
}

void KxmElement::SetInteger64Property(const KxmPropertyKey& key, int64_t iValue)
{
    KXU_GUARD("KxmElement::SetInteger64Property", [&] { SetProperty(key, KxmPropertyValue(iValue)); });
}

bool KxmElement::GetFloatingPointProperty(const KxmPropertyKey& key, double* pdValue) const
{
    return KXU_GUARD("KxmElement::GetFloatingPointProperty", [&] {
        KXU_ASSERT(pdValue);
        return GetTypedProperty(key, KXM_PROPTYPE_FLOATING_POINT,
                                "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT",
                                [&](const KxmPropertyValue& v) { *pdValue = v.GetFloatingPoint(); });
    });
}

void KxmElement::SetFloatingPointProperty(const KxmPropertyKey& key, double dValue)
{
    KXU_GUARD("KxmElement::SetFloatingPointProperty", [&] {
        SetProperty(key, KxmPropertyValue(dValue, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_POINT)));
    });
}

bool KxmElement::GetFloatingPoint2Property(const KxmPropertyKey& key, double* adValue) const
{
    return KXU_GUARD("KxmElement::GetFloatingPoint2Property", [&] {
        KXU_ASSERT(adValue);
        // Copies 16 bytes, two doubles, so the caller's array needs room for 2 values.
        return GetTypedProperty(key, KXM_PROPTYPE_FLOATING_POINT_2,
                                "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_2",
                                [&](const KxmPropertyValue& v) { std::memcpy(adValue, v.GetFloatingPoint2(), 16); });
    });
}

void KxmElement::SetFloatingPoint2Property(const KxmPropertyKey& key, const double* adValue,
                                           KxmEnumPropertyType eType)
{
    KXU_GUARD("KxmElement::SetFloatingPoint2Property", [&] {
        KXU_ASSERT(adValue);
        // The caller may choose a variant of the type, but its major type must be the one
        // GetFloatingPoint2Property checks for, or the property could not be read back through it.
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_2);
        SetProperty(key, KxmPropertyValue(adValue, eType));
    });
}

bool KxmElement::GetFloatingPoint3Property(const KxmPropertyKey& key, double* adValue) const
{
    return KXU_GUARD("KxmElement::GetFloatingPoint3Property", [&] {
        KXU_ASSERT(adValue);
        // 24 bytes are three doubles; adValue must have room for 3.
        return GetTypedProperty(key, KXM_PROPTYPE_FLOATING_POINT_3,
                                "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_3",
                                [&](const KxmPropertyValue& v) { std::memcpy(adValue, v.GetFloatingPoint3(), 24); });
    });
}

void KxmElement::SetFloatingPoint3Property(const KxmPropertyKey& key, const double* adValue,
                                           KxmEnumPropertyType eType)
{
    KXU_GUARD("KxmElement::SetFloatingPoint3Property", [&] {
        KXU_ASSERT(adValue);
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_3);
        SetProperty(key, KxmPropertyValue(adValue, eType));
    });
}

bool KxmElement::GetTransformationProperty(const KxmPropertyKey& key, double* adValue) const
{
    return KXU_GUARD("KxmElement::GetTransformationProperty", [&] {
        KXU_ASSERT(adValue);
        // 128 bytes are sixteen doubles, so adValue must point to at least 16 values, both here
        // and in the setter.
        return GetTypedProperty(key, KXM_PROPTYPE_TRANSFORMATION,
                                "GetPropertyMajorType() == KXM_PROPTYPE_TRANSFORMATION",
                                [&](const KxmPropertyValue& v) { std::memcpy(adValue, v.GetTransformation(), 128); });
    });
}

void KxmElement::SetTransformationProperty(const KxmPropertyKey& key, const double* adValue)
{
    KXU_GUARD("KxmElement::SetTransformationProperty", [&] {
        KXU_ASSERT(adValue);
        SetProperty(key, KxmPropertyValue(adValue, KxmEnumPropertyType(KXM_PROPTYPE_TRANSFORMATION)));
    });
}

bool KxmElement::GetBoolProperty(const KxmPropertyKey& key, bool* pbValue) const
{
    return KXU_GUARD("KxmElement::GetBoolProperty", [&] {
        KXU_ASSERT(pbValue);
        return GetTypedProperty(key, KXM_PROPTYPE_BOOL, "GetPropertyMajorType() == KXM_PROPTYPE_BOOL",
                                [&](const KxmPropertyValue& v) { *pbValue = v.GetBool(); });
    });
}

void KxmElement::SetBoolProperty(const KxmPropertyKey& key, bool bValue)
{
    KXU_GUARD("KxmElement::SetBoolProperty", [&] { SetProperty(key, KxmPropertyValue(bValue)); });
}

// Hands out a newly allocated copy, which the caller owns and has to free. The major type is not
// compared; the actual type is reported through peType when asked for. A missing property and an
// empty array both return false and leave pointer and length unset, but for the empty array the
// type has already been filled in.
bool KxmElement::GetFloatingPointArrayProperty(const KxmPropertyKey& key, double** ppdPoints, int32_t* pnLength,
                                               KxmEnumPropertyType* peType) const
{
    return KXU_GUARD("KxmElement::GetFloatingPointArrayProperty", [&] {
        KXU_ASSERT(ppdPoints != NULL);
        KXU_ASSERT(pnLength != NULL);
        const KxmPropertyValue* pzValue = OnGetProperty(GetMeaningCode(key));
        if (pzValue == nullptr) {
            return false;
        }
        if (peType != nullptr) {
            *peType = pzValue->GetEnumPropertyType();
        }
        const uint32_t uCount = pzValue->GetFloatingPointArrayCount();
        if (uCount == 0) {
            return false;
        }
        // The caller's count is 32-bit signed: a longer array cannot be told.
        KXU_ASSERT(uCount <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()));
        // Three values, for example, take 3 * 8 = 24 bytes. The outputs are set only after the
        // copy is complete.
        double* pdPoints = static_cast<double*>(MogCallocMemory(uCount, sizeof(double)));
        std::memcpy(pdPoints, pzValue->GetFloatingPointArray(), sizeof(double) * uCount);
        *ppdPoints = pdPoints;
        *pnLength = static_cast<int32_t>(uCount);
        return true;
    });
}

void KxmElement::SetFloatingPointArrayProperty(const KxmPropertyKey& key, const double* adPoints, int32_t nLength,
                                               const KxmEnumPropertyType* peType)
{
    KXU_GUARD("KxmElement::SetFloatingPointArrayProperty", [&] {
        // A negative length would turn into a huge count in the cast below: -1 becomes 4294967295.
        KXU_ASSERT(nLength >= 0);
        // A null array is accepted only together with the length 0. Such an empty array is later
        // reported by the getter as false.
        KXU_ASSERT(adPoints != NULL || nLength == 0);
        const KxmEnumPropertyType eType = peType != nullptr ? *peType : KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_ARRAY);
        SetProperty(key, KxmPropertyValue(adPoints, static_cast<uint32_t>(nLength), eType));
    });
}

bool KxmElement::GetMaterialColorProperty(const KxmPropertyKey& key, KxmMaterialColor** ppzColor) const
{
    return KXU_GUARD("KxmElement::GetMaterialColorProperty", [&] {
        KXU_ASSERT(ppzColor);
        return GetTypedProperty(key, KXM_PROPTYPE_COLOR, "GetPropertyMajorType() == KXM_PROPTYPE_COLOR",
                                [&](const KxmPropertyValue& v) { *ppzColor = v.GetMaterialColor(); });
    });
}

void KxmElement::SetMaterialColorProperty(const KxmPropertyKey& key, KxmMaterialColor* pzColor)
{
    KXU_GUARD("KxmElement::SetMaterialColorProperty", [&] {
        KXU_ASSERT(pzColor);
        SetProperty(key, KxmPropertyValue(pzColor));
    });
}

// Returns a copy of the stored curve that belongs to the caller, to be freed with nwFreNbs.
// Changes to it do not reach the property.
bool KxmElement::GetCurveProperty(const KxmPropertyKey& key, NW_CURVE** ppzCurve) const
{
    return KXU_GUARD("KxmElement::GetCurveProperty", [&] {
        KXU_ASSERT(ppzCurve);
        return GetTypedProperty(key, KXM_PROPTYPE_CURVE, "GetPropertyMajorType() == KXM_PROPTYPE_CURVE",
                                [&](const KxmPropertyValue& v) {
                                    // The copy goes into a local pointer first, so a failed copy
                                    // leaves the caller's pointer as it was.
                                    NW_CURVE* pzCopy = nullptr;
                                    if (nwCpyNbs(v.GetCurve(), &pzCopy) != 0 || pzCopy == nullptr) {
                                        // Releases whatever the failed copy may have left before
                                        // the exception leaves the function.
                                        nwFreNbs(&pzCopy);
                                        KXU_THROW("nwCpyNbs");
                                    }
                                    *ppzCurve = pzCopy;
                                });
    });
}

void KxmElement::SetCurveProperty(const KxmPropertyKey& key, const NW_CURVE* pzCurve, KxmEnumPropertyType eType)
{
    KXU_GUARD("KxmElement::SetCurveProperty", [&] {
        KXU_ASSERT(pzCurve);
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_CURVE);
        SetProperty(key, KxmPropertyValue(pzCurve, eType));
    });
}

bool KxmElement::GetPersistIdProperty(std::string* pstrText) const
{
    return KXU_GUARD("KxmElement::GetPersistIdProperty", [&] {
        // The code comes from the session and not from a key lookup, so the element must belong to
        // a session when the id property is read or written.
        const int32_t iCode = GetModelSessionForPropertyContainer()->GetPersistIdMeaningCode();
        const KxmPropertyValue* pzValue = OnGetProperty(iCode);
        if (pzValue == nullptr) {
            return false;
        }
        if (pstrText != nullptr) {
            *pstrText = KxuString(pzValue->GetText()).GetString();
        }
        return true;
    });
}

void KxmElement::SetPersistIdProperty(const std::string& strText, bool bWithoutChange)
{
    KXU_GUARD("KxmElement::SetPersistIdProperty", [&] {
        const int32_t iCode = GetModelSessionForPropertyContainer()->GetPersistIdMeaningCode();
        // Goes to the implementation directly because the public setter used by the other typed
        // setters is not given the bWithoutChange flag.
        SetProperty_Impl(iCode, KxmPropertyValue(st_CurrentModeText(strText)), bWithoutChange);
    });
}

// ---- Deletion and ownership ----

void KxmElement::DeleteElement()
{
    KXU_GUARD("KxmElement::DeleteElement", [&] {
        // Keeps the element alive through its own detaching.
        KxmSmartPtr<KxmElement> pzSelf(this);
        // Virtual: the most derived class takes the element out of its owner's lists. This can
        // drop the last reference from outside, which is why pzSelf is taken first.
        OnDeleteElement();
        KXU_ASSERT(GetObjectHeader() != NULL);
        // The lock is given up only after the detaching, while pzSelf still holds the element.
        if (GetObjectHeader()->IsLocked()) {
            GetObjectHeader()->Unlock();
        }
        // This may destroy the element, so it has to stay the last step; no member may be used
        // after it.
        pzSelf.Release();
    });
}

KxmSmartPtr<KxmElementOwner> KxmElement::GetElementOwner() const
{
    return KXU_GUARD("KxmElement::GetElementOwner", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetElementOwnerScope();
        // An element without an owner scope, such as a component, has no owner.
        // PrepareElementAlias relies on this null to end its walk up the owners.
        if (pzScope.IsNull()) {
            return KxmSmartPtr<KxmElementOwner>();
        }
        return pzScope->OnGetOwnerElement();
    });
}

// ---- Alias ----

KxmSmartPtr<KxmElementAlias> KxmElement::PrepareElementAlias()
{
    return KXU_GUARD("KxmElement::PrepareElementAlias", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetElementOwnerScope();
        KXU_ASSERT(!pzScope.IsNull());
        // An alias that exists is returned at once. The owners are not looked at again, since they
        // were given their aliases when this one was made.
        KxmSmartPtr<KxmElementAlias> pzAlias = m_zAliasLink.GetPair();
        if (!pzAlias.IsNull()) {
            return pzAlias;
        }
        const KxmSmartPtr<KxmElement> pzSelf(this);
        // A saved index of 7 makes the alias under 7 again, so the number stays the same after
        // loading. With 0 the scope chooses the index.
        pzAlias = m_iSavedAliasIndex != 0
                      ? pzScope->CreateElementAliasWithSpecifiedIndex(static_cast<uint64_t>(m_iSavedAliasIndex), pzSelf)
                      : pzScope->CreateElementAlias(pzSelf);
        // Aliases exist along the whole chain of owners, so that a path to
        // this one can be followed from the top.
        const KxmSmartPtr<KxmElementOwnerScope> pzAliasScope = pzAlias->GetBelongingScope();
        const KxmSmartPtr<KxmElementOwner> pzOwner =
            pzAliasScope.IsNull() ? KxmSmartPtr<KxmElementOwner>() : pzAliasScope->GetOwnerElement();
        // The owner gets an alias only if it has an owner itself, and the call repeats this one
        // level up. For an element in a representation of a component, the element and the
        // representation get aliases, while the component, having no owner, ends the recursion.
        if (!pzOwner.IsNull() && !pzOwner->GetElementOwner().IsNull()) {
            const KxmSmartPtr<KxmElementAlias> pzAliasTemp = pzOwner->PrepareElementAlias();
            KXU_ASSERT(!pzAliasTemp.IsNull());
        }
        return pzAlias;
    });
}

uint64_t KxmElement::PrepareAliasIndex()
{
    return KXU_GUARD("KxmElement::PrepareAliasIndex", [&] {
        const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetElementOwnerScope();
        KXU_ASSERT(!pzScope.IsNull());
        // Not a mere query: an element without an alias gets one here, and its owners with it.
        return PrepareElementAlias()->GetAliasIndex();
    });
}

void KxmElement::ClearRelationsInElementOwner()
{
    KXU_GUARD("KxmElement::ClearRelationsInElementOwner", [&] {
        const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
        KXU_ASSERT(!pzOwner.IsNull());
        // The owner is asked for the alias it keeps for this element. When there is none, the
        // saved index is left alone as well.
        const KxmSmartPtr<KxmElementAlias> pzAlias = pzOwner->LookupElementAliasFor(KxmSmartPtr<KxmElement>(this));
        if (pzAlias.IsNull()) {
            return;
        }
        pzAlias->DeleteElement();
        PrepareChange();
        // Without this reset the next PrepareElementAlias would make an alias under the old index
        // again, and what was meant for the deleted alias could reach the new one.
        m_iSavedAliasIndex = 0;
    });
}

// ---- Generic relations ----

int32_t KxmElement::PrepareGruhMeaningCode(const KxuString& strKey)
{
    return KXU_GUARD("KxmElement::PrepareGruhMeaningCode", [&] {
        // Relation keys have their own category, apart from other kinds of meaning codes. The
        // codes come from the singleton and so do not belong to a single session or element.
        return KxmSingleton::GetInstance()->PrepareMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, strKey);
    });
}

int32_t KxmElement::PrepareGruhMeaningCode(const std::string& strKey)
{
    return KXU_GUARD("KxmElement::PrepareGruhMeaningCode", [&] {
        // Text that can be read as UTF-8 is taken as such, plain ASCII included; only other bytes
        // are taken in the current character-set mode. Both sides of a relation must arrive at the
        // same code, so the same key text should be passed for both.
        const KxuCharSetMode eMode = KxuUnicodeUtil::IsProcessableAsUTF8String(strKey)
                                         ? KXU_CHARSET_UTF8
                                         : KxuString::GetCurrentCharSetMode();
        return PrepareGruhMeaningCode(KxuString(strKey, eMode));
    });
}

int32_t KxmElement::PrepareGruhMeaningCode(const char* acKey)
{
    return KXU_GUARD("KxmElement::PrepareGruhMeaningCode", [&] {
        // Checked before the std::string is built, since constructing one from a null pointer is
        // undefined.
        KXU_ASSERT(acKey != NULL);
        return PrepareGruhMeaningCode(std::string(acKey));
    });
}

KxuString KxmElement::GetGruhKeyStringFromMeaningCode(int32_t iCode) const
{
    return KXU_GUARD("KxmElement::GetGruhKeyStringFromMeaningCode", [&] {
        return KxmSingleton::GetInstance()->GetKeyFromMeaningCodeForMoxInternalUse(CODE_CATEGORY_RELATION, iCode);
    });
}

// The element owns the list, and callers get a plain pointer that is valid until the element is
// deleted or finalized. Methods that only look test m_pRelationList instead, so that a query does
// not create a list.
KxmGenericRUHList* KxmElement::GetGenericRUHList()
{
    if (m_pRelationList == nullptr) {
        m_pRelationList = new KxmGenericRUHList(this);
    }
    return m_pRelationList;
}

KxmGenericRUHListRelation* KxmElement::AddGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iCode,
                                                   int32_t iValue, bool bFlag,
                                                   const KxmSmartPtr<KxmElement>& pzPosition)
{
    return KXU_GUARD("KxmElement::AddGruhPair", [&]() -> KxmGenericRUHListRelation* {
        KXU_ASSERT(!pzSlaveElem.IsNull());
        const KxmSmartPtr<KxmElement> pzSelf(this);
        // The plugin can refuse the link. The caller then gets null and no list has been made, so
        // the result must be checked before use.
        if (!GetObjectPlugin()->OnCanLinkToGenericRUHList(pzSelf, pzSlaveElem)) {
            return nullptr;
        }
        KxmGenericRUHList* pList = GetGenericRUHList();
        KxmGenericRUHListRelation* pPosition = nullptr;
        if (!pzPosition.IsNull()) {
            // The position is another slave that this element already holds under the same code.
            // If it is not found, the pointer stays null and the call acts as if no position had
            // been given.
            pPosition = pList->FindMasterRelation(pzPosition, iCode);
        }
        // The value tells whether the relation keeps its master alive, the
        // flag whether it keeps its slave alive. An existing relation moves
        // to the position (the ends when none).
        return pList->MakeRelation(pzSlaveElem, iCode, iValue != 0, bFlag, pPosition, nullptr, true, true);
    });
}

KxmGenericRUHListRelation* KxmElement::AddGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iCode,
                                                   int32_t iValue, bool bFlag)
{
    return AddGruhPair(pzSlaveElem, iCode, iValue, bFlag, KxmSmartPtr<KxmElement>());
}

void KxmElement::RemoveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iCode)
{
    KXU_GUARD("KxmElement::RemoveGruhPair", [&] {
        KXU_ASSERT(!pzSlaveElem.IsNull());
        // This element is the master of the pair. To remove a pair from the slave's end, the call
        // has to be made on the other element.
        GetGenericRUHList()->RemoveRelation(pzSlaveElem, iCode);
    });
}

void KxmElement::RemoveAllMasterGruhPairByMeaningCode(int32_t iCode)
{
    KXU_GUARD("KxmElement::RemoveAllMasterGruhPairByMeaningCode", [&] {
        // No list means there is nothing to remove, and none is made just for this.
        if (m_pRelationList != nullptr) {
            m_pRelationList->RemoveMasterRelationByMeaningCode(iCode);
        }
    });
}

void KxmElement::RemoveAllSlaveGruhPairByMeaningCode(int32_t iCode)
{
    KXU_GUARD("KxmElement::RemoveAllSlaveGruhPairByMeaningCode", [&] {
        if (m_pRelationList != nullptr) {
            m_pRelationList->RemoveSlaveRelationByMeaningCode(iCode);
        }
    });
}

void KxmElement::RemoveAllGruhPair()
{
    KXU_GUARD("KxmElement::RemoveAllGruhPair", [&] {
        if (m_pRelationList != nullptr) {
            m_pRelationList->RemoveAllRelation();
        }
    });
}

int32_t KxmElement::GetGruhListSize(int32_t iCode, bool bMaster, bool bSlave) const
{
    // Without a list the size is 0, so callers need not ask first whether one exists.
    return m_pRelationList != nullptr ? static_cast<int32_t>(m_pRelationList->GetListSize(iCode, bMaster, bSlave))
                                      : 0;
}

int32_t KxmElement::GetGruhWholeListSize(bool bMaster, bool bSlave) const
{
    return m_pRelationList != nullptr ? static_cast<int32_t>(m_pRelationList->GetWholeListSize(bMaster, bSlave))
                                      : 0;
}

// Looks for the relation in which this element is the master and pzOther the slave; the opposite
// direction is not found. A null pzOther gives null.
KxmGenericRUHListRelation* KxmElement::FindConnectingRelation(int32_t iCode,
                                                              const KxmSmartPtr<KxmElement>& pzOther) const
{
    return KXU_GUARD("KxmElement::FindConnectingRelation", [&]() -> KxmGenericRUHListRelation* {
        const KxmElement* pOther = pzOther.Get();
        const KxmGenericRUHList* pOtherList = pOther != nullptr ? pOther->m_pRelationList : nullptr;
        const KxmGenericRUHListRelationHook* pMasterHook =
            m_pRelationList != nullptr ? m_pRelationList->FindRelationHook(iCode) : nullptr;
        const KxmGenericRUHListRelationHook* pSlaveHook =
            pOtherList != nullptr ? pOtherList->FindRelationHook(iCode) : nullptr;
        // A relation would stand on both sides, so when either has no entry under this code the
        // search can end before it begins.
        if (pMasterHook == nullptr || pSlaveHook == nullptr || pMasterHook->GetMasterCount() == 0 ||
            pSlaveHook->GetSlaveCount() == 0) {
            return nullptr;
        }
        // Alternate between the two sides so that the walk ends with the shorter one.
        auto itMaster = pMasterHook->GetMasterSide().begin();
        auto itSlave = pSlaveHook->GetSlaveSide().begin();
        const auto itMasterEnd = pMasterHook->GetMasterSide().end();
        const auto itSlaveEnd = pSlaveHook->GetSlaveSide().end();
        // The relation is listed at both ends, so reaching the end of one side proves that it does
        // not exist. With 1000 slaves here and 2 masters there, the loop stops after 2 rounds,
        // that is 4 comparisons.
        while (itMaster != itMasterEnd && itSlave != itSlaveEnd) {
            if ((*itMaster)->GetSlaveElementPointer() == pOther) {
                return *itMaster;
            }
            if ((*itSlave)->GetMasterElementPointer() == this) {
                return *itSlave;
            }
            ++itMaster;
            ++itSlave;
        }
        return nullptr;
    });
}

KxmGenericRUHListRelation* KxmElement::FindConnectingRelation(const std::string& strKey,
                                                              const KxmSmartPtr<KxmElement>& pzOther)
{
    return KXU_GUARD("KxmElement::FindConnectingRelation",
                     [&] { return FindConnectingRelation(PrepareGruhMeaningCode(strKey), pzOther); });
}

void KxmElement::CollectListKeys(std::set<std::string>& setKeys, bool bMaster) const
{
    // Exactly one of the two sides is counted. A size of 0 also covers the null list, so the list
    // can be dereferenced below.
    if (GetGruhWholeListSize(bMaster, !bMaster) == 0) {
        return;
    }
    const KxmGenericRUHListRelationHook* pzFirstHook = m_pRelationList->GetHead();
    KXU_ASSERT(pzFirstHook != NULL);
    for (const KxmGenericRUHListRelationHook* pHook : *m_pRelationList) {
        const uint64_t nCount = bMaster ? pHook->GetMasterCount() : pHook->GetSlaveCount();
        // One hook holds both sides of a code, so a hook may have only slaves when masters are
        // asked for. Its key is then left out.
        if (nCount != 0) {
            setKeys.insert(GetGruhKeyStringFromMeaningCode(pHook->GetMeaningCode()).GetString());
        }
    }
}

void KxmElement::CollectAllMasterListKey(std::set<std::string>& setKeys) const
{
    KXU_GUARD("KxmElement::CollectAllMasterListKey", [&] { CollectListKeys(setKeys, true); });
}

void KxmElement::CollectAllSlaveListKey(std::set<std::string>& setKeys) const
{
    KXU_GUARD("KxmElement::CollectAllSlaveListKey", [&] { CollectListKeys(setKeys, false); });
}

void KxmElement::CollectAllGruhMeaningCode(std::vector<int32_t>& vecCodes) const
{
    if (m_pRelationList == nullptr) {
        return;
    }
    for (const KxmGenericRUHListRelationHook* pHook : *m_pRelationList) {
        // Codes are appended and the vector is not cleared first, so a caller that wants only this
        // element's codes has to pass an empty one.
        vecCodes.push_back(pHook->GetMeaningCode());
    }
}

// ---- Copies ----

int32_t KxmElement::CopyPropertiesImpl(const KxmSmartPtr<KxmElement>& pzSourceElement, bool bOverwrite,
                                       const char* acName)
{
    KXU_ASSERT(!pzSourceElement.IsNull());
    KxmPropertyKeySet setKeys;
    // The keys are collected before the first property is set, so the loop runs over its own set
    // and not over the source's storage.
    pzSourceElement->CollectAllStoredPropertyKey(&setKeys);
    int32_t nCopied = 0;
    for (const KxmPropertyKey& key : setKeys) {
        // Without overwriting, a property that already has a type here is kept as it is and does
        // not count as copied.
        if (!bOverwrite && OnGetPropertyTypeForVuqInternalUse(key).GetValue() != KXM_PROPTYPE_UNKNOWN) {
            continue;
        }
        // One key that fails to copy does not stop the others.
        try {
            // Only a true result counts. Of five keys, one that throws and one that returns false
            // leave a count of 3.
            if (SetPropertyFrom(key, pzSourceElement.Get())) {
                ++nCopied;
            }
        } catch (const KxuException& e) {
            KxuErrorLog::ErrorClear(acName, e.GetErrorCode(), "unexpected KxmException", __FILE__, __LINE__);
        } catch (...) {
            KxuErrorLog::ErrorClear(acName, 0, "unexpected exception", __FILE__, __LINE__);
        }
    }
    // The virtual hook adds what a class keeps outside the value map. It runs after the loop and
    // outside its try block, so an exception from it ends the whole copy.
    return nCopied + CopyPropertiesOutOfValueMapFrom(pzSourceElement);
}

int32_t KxmElement::CopyPropertiesFrom(const KxmSmartPtr<KxmElement>& pzSourceElement)
{
    return KXU_GUARD("KxmElement::CopyPropertiesFrom",
                     [&] { return CopyPropertiesImpl(pzSourceElement, true, "KxmElement::CopyPropertiesFrom"); });
}

int32_t KxmElement::CopyPropertiesWithoutOverwritingFrom(const KxmSmartPtr<KxmElement>& pzSourceElement)
{
    return KXU_GUARD("KxmElement::CopyPropertiesWithoutOverwritingFrom", [&] {
        return CopyPropertiesImpl(pzSourceElement, false, "KxmElement::CopyPropertiesWithoutOverwritingFrom");
    });
}

void KxmElement::CopyAttrUseFrom(const KxmSmartPtr<KxmElement>& pzSource, bool bReuseExisting)
{
    KXU_GUARD("KxmElement::CopyAttrUseFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        // Copying from itself would add nothing new, so it ends quietly instead of failing.
        if (pzSource.Get() == this) {
            return;
        }
        const KxmGenericRUHList* pSourceList = pzSource->m_pRelationList;
        if (pSourceList == nullptr) {
            return;
        }
        // The source's slave relations first: the copies change other lists.
        std::vector<KxmGenericRUHListRelation*> vpUses;
        // An element is the slave in its attribute uses and the attribute is the master, so the
        // slave sides of all codes are gathered.
        for (const KxmGenericRUHListRelationHook* pHook : *pSourceList) {
            for (KxmGenericRUHListRelation* pRelation : pHook->GetSlaveSide()) {
                vpUses.push_back(pRelation);
            }
        }
        for (KxmGenericRUHListRelation* pRelation : vpUses) {
            // Relations whose master is not an attribute are among those gathered too; the called
            // method passes over them, and its null result is ignored here.
            CopyOneAttrUseForVuqInternalUse(pRelation, bReuseExisting);
        }
    });
}

KxmGenericRUHListRelation* KxmElement::CopyOneAttrUseForVuqInternalUse(KxmGenericRUHListRelation* pzOrgAttrUse,
                                                                       bool bReuseExisting)
{
    return KXU_GUARD("KxmElement::CopyOneAttrUseForVuqInternalUse", [&]() -> KxmGenericRUHListRelation* {
        KXU_ASSERT(pzOrgAttrUse);
        const int32_t iCode = pzOrgAttrUse->GetMeaningCode();
        const KxmSmartPtr<KxmElement> pzMaster = pzOrgAttrUse->GetMasterElement();
        const KxmSmartPtr<KxmElement> pzSelf(this);
        // The search for an existing relation comes before the test for an attribute, so with
        // bReuseExisting a relation to another kind of master can be returned as well.
        if (bReuseExisting && !pzMaster.IsNull() && pzMaster->m_pRelationList != nullptr) {
            // The search walks the shorter of the two sides.
            if (KxmGenericRUHListRelation* pExisting = pzMaster->m_pRelationList->FindMasterRelation(pzSelf, iCode)) {
                return pExisting;
            }
        }
        if (pzMaster.IsNull() || !pzMaster->IsKindOf(KXM_RUNTIME_CLASS(KxmAttribute))) {
            return nullptr;
        }
        // Called on the attribute, which becomes the master, with this element as the slave. Code
        // and both keep-alive settings are taken over from the source use.
        KxmGenericRUHListRelation* pNew = pzMaster->AddGruhPair(
            pzSelf, iCode, pzOrgAttrUse->IsKeepingMaster() ? 1 : 0, pzOrgAttrUse->IsKeepingSlave());
        // Null means the plugin refused the link. The same pointer comes back when this element
        // already is the slave of the given use; it must not be moved next to itself.
        if (pNew == nullptr || pNew == pzOrgAttrUse) {
            return pNew;
        }
        // Next to the source use in the attribute's list, so that the uses
        // keep their order.
        pNew->GetMasterHook()->MoveMasterRelation(pzOrgAttrUse, pNew);
        return pNew;
    });
}

// Gives this element counterparts of the references that point to the source. Each one is made in
// the scope where the original reference lives, but refers to this element's alias, and then takes
// over attribute uses, properties and its own references.
void KxmElement::CopyElementReferenceRelationFrom(const KxmSmartPtr<KxmElement>& pzSource)
{
    KXU_GUARD("KxmElement::CopyElementReferenceRelationFrom", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        KXU_ASSERT(pzSource.GetPointer() != this);
        const KxmSmartPtr<KxmElementAlias> pzSourceAlias = pzSource->m_zAliasLink.GetPair();
        // No alias, or one that nobody refers to, means there is nothing to copy. It ends before
        // this element is required to have an owner.
        if (pzSourceAlias.IsNull() || pzSourceAlias->GetReferringElementCount() == 0) {
            return;
        }
        KXU_ASSERT(!GetElementOwner().IsNull());
        KxmSmartPtr<KxmElementAlias> pzAlias;
        for (const KxmSmartPtr<KxmImportedElementBase>& pzReference : pzSourceAlias->CollectReferringElements()) {
            // Assembly-element references are not copied.
            if (pzReference.IsNull() || pzReference->IsAssyElement()) {
                continue;
            }
            // Made only when the first reference is really copied. If all of them are
            // assembly-element references, this element gets no alias.
            if (pzAlias.IsNull()) {
                pzAlias = PrepareElementAlias();
            }
            const KxmSmartPtr<KxmElementOwner> pzReferenceOwner = pzReference->GetElementOwner();
            KXU_ASSERT(!pzReferenceOwner.IsNull());
            const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzReferenceOwner->OnGetChildScope();
            KXU_ASSERT(!pzScope.IsNull());
            const KxmSmartPtr<KxmImportedElementBase> pzNew =
                pzScope->CreateElementReference(KxmSmartPtr<KxmOccurrence>(), pzAlias);
            KXU_ASSERT(!pzNew.IsNull());
            // The reference has just been made and has no uses to look for, so the search for
            // existing ones is turned off.
            pzNew->CopyAttrUseFrom(pzReference, false);
            pzNew->CopyPropertiesFrom(pzReference);
            // References can be referred to themselves. If R1 refers to the source and R2 to R1,
            // this call makes the counterpart of R2 point to the counterpart of R1. It ends at a
            // reference that nothing refers to.
            pzNew->CopyElementReferenceRelationFrom(pzReference);
        }
    });
}

} // namespace mox
