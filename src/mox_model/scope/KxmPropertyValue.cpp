/*
 * Keeps one property value as a type word plus a union whose live member is chosen by the low byte
 * of that word. Copying, freeing, transforming, unit scaling and archiving all switch on that
 * byte, so type and payload have to change together. Text, fixed-size doubles and pattern records
 * belong to one value; double arrays and geometry sit in reference-counted records that copies
 * share, so they are replaced by a new record instead of being edited. A colour is a borrowed
 * pointer. Replacing a payload follows one order: build the new one, CleanUp the old one while its
 * type is still set, then store.
 */
#include "mox_model/scope/KxmPropertyValue.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/archive/MogNurbsArchive.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSetReader.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace mox {

namespace {

// Gives the length of the heap block owned by the fixed-size types; 0 means that the major type
// has no such block. The argument is the major type, not the whole type: KXM_PROPTYPE_3D_COORD is
// 0x10004, its low byte is 4, and the result is 3.
uint32_t st_OwnedDoubleCount(uint32_t uMajor)
{
    switch (uMajor) {
    case KXM_PROPTYPE_FLOATING_POINT_2:
        return 2;
    case KXM_PROPTYPE_FLOATING_POINT_3:
        return 3;
    case KXM_PROPTYPE_TRANSFORMATION:
        return 16;
    default:
        return 0;
    }
}

// The caller owns the returned block and frees it with delete[].
double* st_CopyDoubles(const double* adValue, uint32_t uCount)
{
    // No doubles means a null block, so the source pointer may be null as well; delete[] accepts
    // the null later.
    if (uCount == 0) {
        return nullptr;
    }
    double* ad = new double[uCount];
    std::memcpy(ad, adValue, sizeof(double) * uCount);
    return ad;
}

// Copies the doubles into a new record whose count of 1 stands for the caller's own reference. An
// empty array is a record with a null block and count 0, not a null record.
KxmPropertyArrayRecord* st_MakeArrayRecord(const double* adValue, uint32_t uCount)
{
    KXU_ASSERT(adValue != NULL || uCount == 0);
    // The block is held here because the allocation of the record can still throw.
    std::unique_ptr<double[]> pzValues(st_CopyDoubles(adValue, uCount));
    KxmPropertyArrayRecord* pRecord = new KxmPropertyArrayRecord{pzValues.get(), uCount, 1};
    // The record owns the block from here on; without the release both would free it.
    pzValues.release();
    return pRecord;
}

// Gives up one reference. With two values on one record the count is 2: the first call lowers it
// to 1 and frees nothing, the second reaches 0 and frees the doubles and the record.
void st_ReleaseArrayRecord(KxmPropertyArrayRecord* pRecord)
{
    if (pRecord != nullptr && --pRecord->uRefCount == 0) {
        delete[] pRecord->pdValues;
        delete pRecord;
    }
}

// Frees geometry of the kind the major type names.
void st_FreeGeometry(uint32_t uMajor, void* pGeometry)
{
    // The pointer is untyped, so the major type must be the one the geometry was made with; a
    // wrong one would cast to an unrelated structure.
    switch (uMajor) {
    case KXM_PROPTYPE_CURVE: {
        // The library's free function takes the address of the pointer, hence the local variable.
        NW_CURVE* p = static_cast<NW_CURVE*>(pGeometry);
        nwFreNbs(&p);
        break;
    }
    case KXM_PROPTYPE_SURFACE: {
        NF_SURFACE* p = static_cast<NF_SURFACE*>(pGeometry);
        nfFreNbf(&p);
        break;
    }
    case KXM_PROPTYPE_VOLUME_NURBS: {
        NV_VOLUME* p = static_cast<NV_VOLUME*>(pGeometry);
        nvFreNbv(&p);
        break;
    }
    case KXM_PROPTYPE_POLYGON_SET:
        delete static_cast<KxmDefaultPolygonSet*>(pGeometry);
        break;
    default:
        break;
    }
}

// The record does not store what kind of geometry it holds, so the caller has to pass the major
// type before it resets its own type field.
void st_ReleaseGeometryRecord(uint32_t uMajor, KxmPropertyGeometryRecord* pRecord)
{
    if (pRecord != nullptr && --pRecord->uRefCount == 0) {
        st_FreeGeometry(uMajor, pRecord->pGeometry);
        delete pRecord;
    }
}

// Owns freshly made geometry until a record takes it.
class st_GeometryHolder {
public:
    st_GeometryHolder(uint32_t uMajor, void* pGeometry) : m_uMajor(uMajor), m_pGeometry(pGeometry) {}
    // Two holders of the same geometry would both free it, so copying is ruled out.
    st_GeometryHolder(const st_GeometryHolder&) = delete;
    st_GeometryHolder& operator=(const st_GeometryHolder&) = delete;
    ~st_GeometryHolder() { st_FreeGeometry(m_uMajor, m_pGeometry); }
    void* Get() const { return m_pGeometry; }
    // Hands the geometry to the caller and forgets it, so that the destructor no longer refers to
    // it.
    void* Release()
    {
        void* p = m_pGeometry;
        m_pGeometry = nullptr;
        return p;
    }

private:
    uint32_t m_uMajor;
    void* m_pGeometry;
};

// Returns a copy that the caller must free or hand to a record. An error code and a missing result
// are treated alike: both throw.
NW_CURVE* st_CopyCurve(const NW_CURVE* pzCurve)
{
    KXU_ASSERT(pzCurve != NULL);
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr) {
        KXU_THROW("nwCpyNbs");
    }
    return pzCopy;
}

NF_SURFACE* st_CopySurface(const NF_SURFACE* pzSurface)
{
    KXU_ASSERT(pzSurface != NULL);
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr) {
        KXU_THROW("nfCpyNbf");
    }
    return pzCopy;
}

NV_VOLUME* st_CopyVolume(const NV_VOLUME* pzVolume)
{
    KXU_ASSERT(pzVolume != NULL);
    NV_VOLUME* pzCopy = nullptr;
    if (nvCpyNbv(pzVolume, &pzCopy) != 0 || pzCopy == nullptr) {
        KXU_THROW("nvCpyNbv");
    }
    return pzCopy;
}

// Polygon sets are C++ objects and copy themselves; the clone is freed with delete, as
// st_FreeGeometry does.
KxmDefaultPolygonSet* st_ClonePolygonSet(const KxmDefaultPolygonSet* pzPolygonSet)
{
    KXU_ASSERT(pzPolygonSet != NULL);
    KxmDefaultPolygonSet* pzClone = pzPolygonSet->CreateClone();
    KXU_ASSERT(pzClone != NULL);
    return pzClone;
}

// The pattern under the id in the container of the session's model.
KxmHatchingPatternPtr st_FindPattern(KxmModelSession* pSession, int32_t iId)
{
    // A missing session or model gives a null pattern instead of an error, so callers must test
    // the result.
    if (pSession == nullptr) {
        return KxmHatchingPatternPtr();
    }
    const KxmSmartPtr<KxmModel> pzModel = pSession->GetModel();
    if (pzModel.IsNull()) {
        return KxmHatchingPatternPtr();
    }
    return pzModel->GetHatchingPatternContainer().GetHatchingPatternById(iId);
}

} // namespace

// The empty state: no type and no payload. The other constructors delegate to this one, so they
// start from a value on which CleanUp has nothing to free.
KxmPropertyValue::KxmPropertyValue() : m_iMeaningCode(-1), m_eType(KXM_PROPTYPE_UNKNOWN)
{
    m_zValue.uRaw = 0;
}

// Starts empty because the assignment calls CleanUp on its target, which must not meet an
// uninitialised type.
KxmPropertyValue::KxmPropertyValue(const KxmPropertyValue& other) : KxmPropertyValue()
{
    *this = other;
}

KxmPropertyValue::KxmPropertyValue(const KxuString& strText) : KxmPropertyValue()
{
    // The payload is made before the type is set. The delegated constructor has already finished,
    // so if this allocation throws, the destructor runs, and with a text type it would delete a
    // string that was not made.
    m_zValue.pText = new KxuString(strText);
    m_eType = KXM_PROPTYPE_TEXT;
}

KxmPropertyValue::KxmPropertyValue(int32_t iValue) : KxmPropertyValue()
{
    m_eType = KXM_PROPTYPE_INTEGER;
    m_zValue.iValue = iValue;
}

KxmPropertyValue::KxmPropertyValue(int64_t iValue) : KxmPropertyValue()
{
    m_eType = KXM_PROPTYPE_INTEGER_64;
    m_zValue.i64Value = iValue;
}

KxmPropertyValue::KxmPropertyValue(bool bValue) : KxmPropertyValue()
{
    m_eType = KXM_PROPTYPE_BOOL;
    // Stored as exactly 0 or 1, the same form the archive reader produces.
    m_zValue.ucBool = bValue ? 1 : 0;
}

// Accepts the plain type and its sub-kinds, since the check looks at the low byte alone:
// KXM_PROPTYPE_LENGTH is 0x10003 and passes with major type 3. The whole type is kept, because
// unit scaling acts on a length but not on a plain number.
KxmPropertyValue::KxmPropertyValue(double dValue, KxmEnumPropertyType eType) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT);
        m_eType = eType;
        m_zValue.dValue = dValue;
    });
}

// Serves the types whose number of doubles follows from the type: 2, 3 or 16. The caller's array
// must hold at least that many and is copied.
KxmPropertyValue::KxmPropertyValue(const double* adValue, KxmEnumPropertyType eType) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        // Any other major type would leave a typed value without its payload.
        const uint32_t uCount = st_OwnedDoubleCount(eType.GetMajorType());
        KXU_ASSERT(uCount != 0);
        KXU_ASSERT(adValue != NULL);
        // As with text, the type follows the allocation so that a throw leaves an empty value for
        // the destructor.
        m_zValue.pdValues = st_CopyDoubles(adValue, uCount);
        m_eType = eType;
    });
}

// Array form with an explicit count. A null pointer is accepted together with count 0, and the
// sub-kind is kept because it decides how the array is transformed and scaled.
KxmPropertyValue::KxmPropertyValue(const double* adValue, uint32_t uCount, KxmEnumPropertyType eType)
    : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_ARRAY);
        m_zValue.pArrayValue = st_MakeArrayRecord(adValue, uCount);
        m_eType = eType;
    });
}

// Stores the pointer without taking ownership: CleanUp does not free a colour, and copies point to
// the same object. The colour therefore has to outlive the values that refer to it.
KxmPropertyValue::KxmPropertyValue(KxmMaterialColor* pColor) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(pColor != NULL);
        m_eType = KXM_PROPTYPE_COLOR;
        m_zValue.pColor = pColor;
    });
}

// Keeps a private copy of the curve. The sub-kind matters later: KXM_PROPTYPE_3D_CURVE (0x1000C)
// follows transformations and unit scaling, the plain curve type (12) does not.
KxmPropertyValue::KxmPropertyValue(const NW_CURVE* pzCurve, KxmEnumPropertyType eType) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_CURVE);
        TakeGeometry(eType, st_CopyCurve(pzCurve));
    });
}

KxmPropertyValue::KxmPropertyValue(const NF_SURFACE* pzSurface) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue",
              [&] { TakeGeometry(KXM_PROPTYPE_SURFACE, st_CopySurface(pzSurface)); });
}

KxmPropertyValue::KxmPropertyValue(const NV_VOLUME* pzVolume) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue",
              [&] { TakeGeometry(KXM_PROPTYPE_VOLUME_NURBS, st_CopyVolume(pzVolume)); });
}

KxmPropertyValue::KxmPropertyValue(const KxmDefaultPolygonSet* pzPolygonSet) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue",
              [&] { TakeGeometry(KXM_PROPTYPE_POLYGON_SET, st_ClonePolygonSet(pzPolygonSet)); });
}

// Remembers the pattern's id and session, not the pattern itself; GetHatchingPattern searches
// again on each call.
KxmPropertyValue::KxmPropertyValue(KxmHatchingPatternPtr pHatchingPattern) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(!pHatchingPattern.IsNull() && pHatchingPattern->IsValid());
        std::unique_ptr<KxmPropertyPatternRecord> pzRecord(
            new KxmPropertyPatternRecord{pHatchingPattern->GetId(), pHatchingPattern->GetModelSession()});
        // The record is still held by the smart pointer, so a failed check frees it and leaves the
        // value empty.
        KXU_ASSERT(pzRecord->pModelSession != NULL);
        m_zValue.pHatchingPatternValue = pzRecord.release();
        m_eType = KXM_PROPTYPE_HATCHING_PATTERN;
    });
}

KxmPropertyValue::~KxmPropertyValue()
{
    CleanUp();
}

void KxmPropertyValue::TakeGeometry(KxmEnumPropertyType eType, void* pGeometry)
{
    // The value is empty here; the geometry is freed if the record cannot be made.
    st_GeometryHolder zHolder(eType.GetMajorType(), pGeometry);
    KxmPropertyGeometryRecord* pRecord = new KxmPropertyGeometryRecord{pGeometry, 1};
    // The record now refers to the geometry, so the holder must let go before it is destroyed at
    // the end of this method.
    zHolder.Release();
    m_zValue.pGeometryValue = pRecord;
    m_eType = eType;
}

// A cancelled value is a type without a payload. It differs from an empty value in that it can be
// archived.
KxmPropertyValue KxmPropertyValue::MakeCancelled()
{
    KxmPropertyValue value;
    value.m_eType = KXM_PROPTYPE_CANCELLED;
    return value;
}

// Text, fixed doubles and pattern ids are duplicated, while arrays and geometry are shared by
// raising a count.
KxmPropertyValue& KxmPropertyValue::operator=(const KxmPropertyValue& other)
{
    return KXU_GUARD("KxmPropertyValue::operator=", [&]() -> KxmPropertyValue& {
        // Assigning a value to itself would merely rebuild the payload it already has.
        if (this == &other) {
            return *this;
        }
        // Build the copy first so that a failed allocation leaves this value as it was.
        KxmPropertyValue zCopy;
        zCopy.CopyPayloadFrom(other);
        // The old payload goes once the copy exists. CleanUp relies on the old type, so it has to
        // run before the type is overwritten.
        CleanUp();
        m_eType = zCopy.m_eType;
        m_zValue = zCopy.m_zValue;
        // The payload now belongs to this value. The temporary is emptied, or its destructor would
        // free the payload or drop a reference this value still needs.
        zCopy.m_eType = KXM_PROPTYPE_UNKNOWN;
        zCopy.m_zValue.uRaw = 0;
        return *this;
    });
}

// Sets the payload first and the type last. If an allocation throws, the target still has the
// unknown type and its destructor frees nothing.
void KxmPropertyValue::CopyPayloadFrom(const KxmPropertyValue& other)
{
    // Called on an empty value only.
    const uint32_t uMajor = other.GetPropertyMajorType();
    switch (uMajor) {
    case KXM_PROPTYPE_TEXT:
        m_zValue.pText = new KxuString(*other.m_zValue.pText);
        break;
    case KXM_PROPTYPE_FLOATING_POINT_2:
    case KXM_PROPTYPE_FLOATING_POINT_3:
    case KXM_PROPTYPE_TRANSFORMATION:
        // These blocks are duplicated because their setters and TransformProperties write into
        // them in place.
        m_zValue.pdValues = st_CopyDoubles(other.m_zValue.pdValues, st_OwnedDoubleCount(uMajor));
        break;
    case KXM_PROPTYPE_FLOATING_ARRAY:
        m_zValue.pArrayValue = other.m_zValue.pArrayValue;
        // The added reference belongs to this value and is given back by CleanUp. Sharing works
        // because nothing here writes into an array record's doubles; a change installs a new
        // record.
        ++m_zValue.pArrayValue->uRefCount;
        break;
    case KXM_PROPTYPE_HATCHING_PATTERN:
        // The pattern record is duplicated, since SetHatchingPattern writes into it and must not
        // alter other values.
        m_zValue.pHatchingPatternValue = new KxmPropertyPatternRecord(*other.m_zValue.pHatchingPatternValue);
        break;
    case KXM_PROPTYPE_CURVE:
    case KXM_PROPTYPE_SURFACE:
    case KXM_PROPTYPE_POLYGON_SET:
    case KXM_PROPTYPE_VOLUME_NURBS:
        m_zValue.pGeometryValue = other.m_zValue.pGeometryValue;
        // Geometry is shared in the same way: a copied curve value raises the count from 1 to 2
        // and no curve is duplicated.
        ++m_zValue.pGeometryValue->uRefCount;
        break;
    case KXM_PROPTYPE_UNKNOWN:
    case KXM_PROPTYPE_ELEMENT:
    case KXM_PROPTYPE_CANCELLED:
        // These types carry no payload, so there is nothing to copy except the type set below.
        m_zValue.uRaw = 0;
        break;
    default:
        // Inline payloads (integers, doubles, bool, colour pointer).
        m_zValue = other.m_zValue;
        break;
    }
    m_eType = other.m_eType;
}

// Frees or releases the payload according to the current type and leaves the value empty. A new
// major type with a heap payload needs a case here and in CopyPayloadFrom, otherwise it leaks or
// is freed twice.
void KxmPropertyValue::CleanUp()
{
    switch (GetPropertyMajorType()) {
    case KXM_PROPTYPE_TEXT:
        delete m_zValue.pText;
        break;
    case KXM_PROPTYPE_FLOATING_POINT_2:
    case KXM_PROPTYPE_FLOATING_POINT_3:
    case KXM_PROPTYPE_TRANSFORMATION:
        delete[] m_zValue.pdValues;
        break;
    case KXM_PROPTYPE_FLOATING_ARRAY:
        st_ReleaseArrayRecord(m_zValue.pArrayValue);
        break;
    case KXM_PROPTYPE_HATCHING_PATTERN:
        delete m_zValue.pHatchingPatternValue;
        break;
    case KXM_PROPTYPE_CURVE:
    case KXM_PROPTYPE_SURFACE:
    case KXM_PROPTYPE_POLYGON_SET:
    case KXM_PROPTYPE_VOLUME_NURBS:
        st_ReleaseGeometryRecord(GetPropertyMajorType(), m_zValue.pGeometryValue);
        break;
    // Numbers, bools and types without a payload own nothing, and a colour belongs to someone
    // else.
    default:
        break;
    }
    // With the type reset, a second CleanUp or the destructor does nothing. A setter that wants to
    // keep the type must save it before calling this.
    m_eType = KXM_PROPTYPE_UNKNOWN;
    m_zValue.uRaw = 0;
}

// The reference points into this value and ends when the text is replaced or the value is
// assigned, cleaned up or destroyed.
const KxuString& KxmPropertyValue::GetText() const
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_TEXT);
    return *m_zValue.pText;
}

void KxmPropertyValue::SetText(const KxuString& strText)
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_TEXT);
    // The new string is made before the old one is deleted. A failed allocation thus keeps the old
    // text, and the argument may even be the value's own text.
    KxuString* pNew = new KxuString(strText);
    delete m_zValue.pText;
    m_zValue.pText = pNew;
}

// Overwrites the existing block, so the caller must have checked the type and pass the count that
// belongs to it: 2, 3 or 16. Writing in place affects this value alone because these blocks are
// not shared.
void KxmPropertyValue::SetOwnedDoubles(const double* adValue, uint32_t uCount)
{
    KXU_ASSERT(adValue != NULL);
    std::memcpy(m_zValue.pdValues, adValue, sizeof(double) * uCount);
}

void KxmPropertyValue::SetFloatingPoint2(const double* adValue)
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_2);
    SetOwnedDoubles(adValue, 2);
}

void KxmPropertyValue::SetFloatingPoint3(const double* adValue)
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_3);
    SetOwnedDoubles(adValue, 3);
}

void KxmPropertyValue::SetTransformation(const double* adValue)
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_TRANSFORMATION);
    SetOwnedDoubles(adValue, 16);
}

void KxmPropertyValue::SetFloatingPointArray(const double* adValue, uint32_t uCount)
{
    KXU_GUARD("KxmPropertyValue::SetFloatingPointArrayImpl", [&] { SetFloatingPointArrayImpl(adValue, uCount); });
}

void KxmPropertyValue::SetFloatingPointArrayImpl(const double* adValue, uint32_t uCount)
{
    // The new record is made before the old one goes, so that values sharing
    // the old record keep their doubles and a failure changes nothing.
    const KxmEnumPropertyType eType = m_eType;
    KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_ARRAY);
    // Since the doubles are copied before CleanUp, the source may lie inside the array being
    // replaced.
    KxmPropertyArrayRecord* pRecord = st_MakeArrayRecord(adValue, uCount);
    CleanUp();
    m_eType = eType;
    m_zValue.pArrayValue = pRecord;
}

// The previous pointer is just dropped, as the value does not own its colour.
void KxmPropertyValue::SetMaterialColor(KxmMaterialColor* pColor)
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_COLOR);
    KXU_ASSERT(pColor != NULL);
    m_zValue.pColor = pColor;
}

// Looks the pattern up by its stored id at the time of the call. The result is null when the
// record has no session, which is how the archive reader leaves a pattern it could not resolve.
KxmHatchingPatternPtr KxmPropertyValue::GetHatchingPattern() const
{
    return KXU_GUARD("KxmPropertyValue::GetHatchingPattern", [&] {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN);
        const KxmPropertyPatternRecord* pRecord = m_zValue.pHatchingPatternValue;
        return st_FindPattern(pRecord->pModelSession, pRecord->iPatternId);
    });
}

void KxmPropertyValue::SetHatchingPattern(const KxmHatchingPatternPtr& pzHatchingPattern)
{
    KXU_GUARD("KxmPropertyValue::SetHatchingPattern", [&] {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN);
        KXU_ASSERT(!pzHatchingPattern.IsNull() && pzHatchingPattern->IsValid());
        KXU_ASSERT(pzHatchingPattern->GetModelSession() != NULL);
        // Both fields are written after all checks have passed, so a rejected pattern leaves the
        // old id and session together.
        m_zValue.pHatchingPatternValue->iPatternId = pzHatchingPattern->GetId();
        m_zValue.pHatchingPatternValue->pModelSession = pzHatchingPattern->GetModelSession();
    });
}

// The curve stays owned by the shared record. The pointer must not be freed, and it ends when the
// last value that refers to the record lets go.
const NW_CURVE* KxmPropertyValue::GetCurve() const
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_CURVE);
    return static_cast<const NW_CURVE*>(m_zValue.pGeometryValue->pGeometry);
}

const NF_SURFACE* KxmPropertyValue::GetSurface() const
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_SURFACE);
    return static_cast<const NF_SURFACE*>(m_zValue.pGeometryValue->pGeometry);
}

const NV_VOLUME* KxmPropertyValue::GetVolumeNurbs() const
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_VOLUME_NURBS);
    return static_cast<const NV_VOLUME*>(m_zValue.pGeometryValue->pGeometry);
}

const KxmDefaultPolygonSet* KxmPropertyValue::GetDefaultPolygonSet() const
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_POLYGON_SET);
    return static_cast<const KxmDefaultPolygonSet*>(m_zValue.pGeometryValue->pGeometry);
}

void KxmPropertyValue::SetCurve(const NW_CURVE* pzCurve)
{
    KXU_GUARD("KxmPropertyValue::SetCurveImpl", [&] { SetCurveImpl(pzCurve); });
}

void KxmPropertyValue::SetSurface(const NF_SURFACE* pzSurface)
{
    KXU_GUARD("KxmPropertyValue::SetSurfaceImpl", [&] { SetSurfaceImpl(pzSurface); });
}

void KxmPropertyValue::SetVolumeNurbs(const NV_VOLUME* pzVolume)
{
    KXU_GUARD("KxmPropertyValue::SetVolumeNurbsImpl", [&] { SetVolumeNurbsImpl(pzVolume); });
}

void KxmPropertyValue::SetDefaultPolygonSet(const KxmDefaultPolygonSet* pzPolygonSet)
{
    KXU_GUARD("KxmPropertyValue::SetDefaultPolygonSetImpl", [&] { SetDefaultPolygonSetImpl(pzPolygonSet); });
}

// Each setter copies first and releases the old record last, so that a failed
// copy leaves the value as it was and other values keep the old geometry.
void KxmPropertyValue::SetCurveImpl(const NW_CURVE* pzCurve)
{
    // Saved before CleanUp and passed to the new value, so that a 3D curve stays one and keeps
    // following transformations.
    const KxmEnumPropertyType eType = m_eType;
    KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_CURVE);
    KxmPropertyValue zNew(pzCurve, eType);
    // Emptying this value first means that the swaps leave the temporary with an empty value, and
    // its destructor has nothing to free.
    CleanUp();
    std::swap(m_eType, zNew.m_eType);
    std::swap(m_zValue, zNew.m_zValue);
}

void KxmPropertyValue::SetSurfaceImpl(const NF_SURFACE* pzSurface)
{
    // Copies the surface while this value is still untouched; a failed copy throws here.
    KxmPropertyValue zNew(pzSurface);
    CleanUp();
    std::swap(m_eType, zNew.m_eType);
    std::swap(m_zValue, zNew.m_zValue);
}

// Same sequence as for surfaces: copy, release the old payload, then swap in the new type and
// payload.
void KxmPropertyValue::SetVolumeNurbsImpl(const NV_VOLUME* pzVolume)
{
    KxmPropertyValue zNew(pzVolume);
    CleanUp();
    std::swap(m_eType, zNew.m_eType);
    std::swap(m_zValue, zNew.m_zValue);
}

void KxmPropertyValue::SetDefaultPolygonSetImpl(const KxmDefaultPolygonSet* pzPolygonSet)
{
    KxmPropertyValue zNew(pzPolygonSet);
    CleanUp();
    std::swap(m_eType, zNew.m_eType);
    std::swap(m_zValue, zNew.m_zValue);
}

// ---- Transformation and unit scaling ----

namespace {

// (x, y, z, w) as a column vector multiplied from the left.
void st_TransformHomogeneous(const double* adMatrix, const double* adIn, double* adOut)
{
    // The matrix is stored by rows, with the translation at indices 3, 7 and 11. Input and output
    // are separate arrays, since every result coordinate needs all the input coordinates.
    hxMtxPrd(4, 4, 1, adMatrix, adIn, adOut);
}

// Consecutive 3D positions; w' below the tolerance fails.
void st_TransformFloatingPointArray(double dZeroTol, const double* adMatrix, std::vector<double>& zValues)
{
    KXU_GUARD("st_TransformFloatingPointArray", [&] {
        // Whole triples are handled and a remainder stays as it is: with 7 doubles the points at 0
        // and 3 are transformed and index 6 is left alone.
        for (size_t i = 0; i + 3 <= zValues.size(); i += 3) {
            const double adPoint[4] = {zValues[i], zValues[i + 1], zValues[i + 2], 1.0};
            double adNewPoint[4];
            st_TransformHomogeneous(adMatrix, adPoint, adNewPoint);
            // There is no absolute value here, so a negative w' fails as well as one near zero;
            // the divisions below then have a divisor of at least the tolerance.
            KXU_ASSERT(adNewPoint[3] >= dZeroTol);
            zValues[i] = adNewPoint[0] / adNewPoint[3];
            zValues[i + 1] = adNewPoint[1] / adNewPoint[3];
            zValues[i + 2] = adNewPoint[2] / adNewPoint[3];
        }
    });
}

// Directions of nDim coordinates each, padded with zeros to (x, y, z, 0).
std::vector<double> st_TransformVectors(const double* adMatrix, const double* adValues, uint32_t uCount,
                                        uint32_t nDim)
{
    // The fourth coordinate is 0, so translation has no effect and no division follows. Under a
    // pure shift by 5 in x, (1, 2, 3) gives 1 + 5 * 0 = 1 in x and stays (1, 2, 3).
    std::vector<double> zNewArray(adValues, adValues + uCount);
    for (size_t i = 0; i + nDim <= zNewArray.size(); i += nDim) {
        double adIn[4] = {0.0, 0.0, 0.0, 0.0};
        for (uint32_t k = 0; k < nDim; ++k) {
            adIn[k] = zNewArray[i + k];
        }
        double adOut[4];
        st_TransformHomogeneous(adMatrix, adIn, adOut);
        // For two-dimensional directions the z result is dropped, so the array keeps its layout of
        // pairs.
        for (uint32_t k = 0; k < nDim; ++k) {
            zNewArray[i + k] = adOut[k];
        }
    }
    return zNewArray;
}

// The point tolerance of the value operations, with its underflow square.
ZB_TOL st_Tolerance(double dZeroTol)
{
    // For a tolerance of 0.001 the fields are 0.001, 0.000001 and 0.001.
    return ZB_TOL{dZeroTol, dZeroTol * dZeroTol, dZeroTol};
}

bool st_Is3DCurve(const NW_CURVE* pzNbs)
{
    // The test asks for a dimension other than 2, not for exactly 3.
    return KXU_GUARD("st_Is3DCurve", [&] { return pzNbs->dim != 2; });
}

// Each returns a transformed copy owned by the caller; the source stays.
NW_CURVE* st_TransformCurve(double dZeroTol, const double* adMatrix, const NW_CURVE* pzNbs)
{
    return KXU_GUARD("st_TransformCurve", [&] {
        KXU_ASSERT(pzNbs);
        // The type word alone does not prove the dimension of the curve, so the curve itself is
        // checked before a 4 x 4 matrix is applied.
        KXU_ASSERT(st_Is3DCurve( pzNbs ));
        NW_CURVE* pzNbsCopy = nullptr;
        nwCpyNbs(pzNbs, &pzNbsCopy);
        KXU_ASSERT(pzNbsCopy);
        // Frees the copy if the matrix step below throws.
        st_GeometryHolder zHolder(KXM_PROPTYPE_CURVE, pzNbsCopy);
        const ZB_TOL zTol = st_Tolerance(dZeroTol);
        // The library changes the curve in place, which is why it gets the copy: the source may be
        // shared with other values.
        if (nwMtxNbs(&zTol, adMatrix, pzNbsCopy) != 0) {
            KXU_THROW("nwMtxNbs");
        }
        return static_cast<NW_CURVE*>(zHolder.Release());
    });
}

NF_SURFACE* st_TransformSurface(double dZeroTol, const double* adMatrix, const NF_SURFACE* pzNbf)
{
    return KXU_GUARD("st_TransformSurface", [&] {
        KXU_ASSERT(pzNbf);
        NF_SURFACE* pzNbfCopy = nullptr;
        nfCpyNbf(pzNbf, &pzNbfCopy);
        KXU_ASSERT(pzNbfCopy);
        st_GeometryHolder zHolder(KXM_PROPTYPE_SURFACE, pzNbfCopy);
        const ZB_TOL zTol = st_Tolerance(dZeroTol);
        if (nfMtxNbf(&zTol, adMatrix, pzNbfCopy) != 0) {
            KXU_THROW("nfMtxNbf");
        }
        return static_cast<NF_SURFACE*>(zHolder.Release());
    });
}

NV_VOLUME* st_TransformVolumeNurbs(double dZeroTol, const double* adMatrix, const NV_VOLUME* pzNbv)
{
    return KXU_GUARD("st_TransformVolumeNurbs", [&] {
        KXU_ASSERT(pzNbv);
        NV_VOLUME* pzNbvCopy = nullptr;
        nvCpyNbv(pzNbv, &pzNbvCopy);
        KXU_ASSERT(pzNbvCopy);
        st_GeometryHolder zHolder(KXM_PROPTYPE_VOLUME_NURBS, pzNbvCopy);
        const ZB_TOL zTol = st_Tolerance(dZeroTol);
        if (nvMtxNbv(&zTol, adMatrix, pzNbvCopy) != 0) {
            KXU_THROW("nvMtxNbv");
        }
        return static_cast<NV_VOLUME*>(zHolder.Release());
    });
}

KxmDefaultPolygonSet* st_TransformDefaultPolygonSet(double dZeroTol, const double* adMatrix,
                                                    const KxmDefaultPolygonSet* pzSet)
{
    return KXU_GUARD("st_TransformDefaultPolygonSet", [&] {
        // The clone is freed if Transform throws, and the source set is not changed.
        std::unique_ptr<KxmDefaultPolygonSet> pzClone(st_ClonePolygonSet(pzSet));
        pzClone->Transform(dZeroTol, adMatrix);
        return pzClone.release();
    });
}

// Replaces the value's geometry by a transformed copy; the temporary goes
// on every path.
void st_TransformGeometry(KxmPropertyValue& zValue, double dZeroTol, const double* adMatrix)
{
    switch (zValue.GetPropertyMajorType()) {
    case KXM_PROPTYPE_CURVE: {
        // The transformed copy is complete before the value is touched, so a failure in the
        // transformation keeps the old geometry.
        st_GeometryHolder zNew(KXM_PROPTYPE_CURVE, st_TransformCurve(dZeroTol, adMatrix, zValue.GetCurve()));
        // The setter makes its own copy, so the temporary still belongs to the holder and is freed
        // at the end of the case.
        zValue.SetCurve(static_cast<const NW_CURVE*>(zNew.Get()));
        break;
    }
    case KXM_PROPTYPE_SURFACE: {
        st_GeometryHolder zNew(KXM_PROPTYPE_SURFACE, st_TransformSurface(dZeroTol, adMatrix, zValue.GetSurface()));
        zValue.SetSurface(static_cast<const NF_SURFACE*>(zNew.Get()));
        break;
    }
    case KXM_PROPTYPE_VOLUME_NURBS: {
        st_GeometryHolder zNew(KXM_PROPTYPE_VOLUME_NURBS,
                               st_TransformVolumeNurbs(dZeroTol, adMatrix, zValue.GetVolumeNurbs()));
        zValue.SetVolumeNurbs(static_cast<const NV_VOLUME*>(zNew.Get()));
        break;
    }
    case KXM_PROPTYPE_POLYGON_SET: {
        st_GeometryHolder zNew(KXM_PROPTYPE_POLYGON_SET,
                               st_TransformDefaultPolygonSet(dZeroTol, adMatrix, zValue.GetDefaultPolygonSet()));
        zValue.SetDefaultPolygonSet(static_cast<const KxmDefaultPolygonSet*>(zNew.Get()));
        break;
    }
    default:
        break;
    }
}

} // namespace

// Chooses by the whole type, not by the major type, because the sub-kind says whether the numbers
// are a position, a direction or neither. Three plain doubles (type 4) stay unchanged, while
// KXM_PROPTYPE_3D_COORD (0x10004) moves.
void KxmPropertyValue::TransformProperties(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KxmPropertyValue::TransformProperties", [&] {
        KXU_ASSERT(adMatrix != NULL);
        switch (m_eType.GetValue()) {
        case KXM_PROPTYPE_TRANSFORMATION: {
            double adResult[16];
            // The given matrix multiplies from the left, so the stored transformation acts first
            // and the new one after it. The product goes to a separate array because the old
            // entries are read throughout.
            hxMtxPrd(4, 4, 4, adMatrix, m_zValue.pdValues, adResult);
            std::memcpy(m_zValue.pdValues, adResult, sizeof(adResult));
            break;
        }
        case KXM_PROPTYPE_3D_COORD:
        case KXM_PROPTYPE_2D_COORD: {
            const bool b3D = m_eType.GetValue() == KXM_PROPTYPE_3D_COORD;
            double* ad = m_zValue.pdValues;
            // A position has w = 1 and therefore takes up the translation; a 2D point is placed at
            // z = 0. If the product is (4, 6, 2, 2), dividing by w' = 2 gives (2, 3, 1).
            const double adIn[4] = {ad[0], ad[1], b3D ? ad[2] : 0.0, 1.0};
            double adOut[4];
            st_TransformHomogeneous(adMatrix, adIn, adOut);
            // A point sent to infinity is left where it was.
            if (std::fabs(adOut[3]) > 1e-12) {
                ad[0] = adOut[0] / adOut[3];
                ad[1] = adOut[1] / adOut[3];
                if (b3D) {
                    ad[2] = adOut[2] / adOut[3];
                }
            }
            break;
        }
        case KXM_PROPTYPE_3D_VECTOR:
        case KXM_PROPTYPE_2D_VECTOR: {
            const bool b3D = m_eType.GetValue() == KXM_PROPTYPE_3D_VECTOR;
            double* ad = m_zValue.pdValues;
            // A direction has w = 0: it follows rotation and scaling but not translation, and its
            // length is not normalised afterwards.
            const double adIn[4] = {ad[0], ad[1], b3D ? ad[2] : 0.0, 0.0};
            double adOut[4];
            st_TransformHomogeneous(adMatrix, adIn, adOut);
            ad[0] = adOut[0];
            ad[1] = adOut[1];
            if (b3D) {
                ad[2] = adOut[2];
            }
            break;
        }
        case KXM_PROPTYPE_3D_COORD_ARRAY: {
            const KxmPropertyArrayRecord* pRecord = m_zValue.pArrayValue;
            // The record may be shared, so the points are transformed in a scratch copy and then
            // installed as a new record. Other values on the old record keep their positions.
            std::vector<double> zWork(pRecord->pdValues, pRecord->pdValues + pRecord->uCount);
            st_TransformFloatingPointArray(dZeroTol, adMatrix, zWork);
            SetFloatingPointArray(zWork.data(), static_cast<uint32_t>(zWork.size()));
            break;
        }
        case KXM_PROPTYPE_2D_VECTOR_ARRAY:
        case KXM_PROPTYPE_3D_VECTOR_ARRAY: {
            // The sub-kind gives the stride: pairs for KXM_PROPTYPE_2D_VECTOR_ARRAY and triples
            // for the other type of this case.
            const uint32_t nDim = m_eType.GetValue() == KXM_PROPTYPE_2D_VECTOR_ARRAY ? 2 : 3;
            const KxmPropertyArrayRecord* pRecord = m_zValue.pArrayValue;
            std::vector<double> zNewArray = st_TransformVectors(adMatrix, pRecord->pdValues, pRecord->uCount, nDim);
            // A direction array has to contain something here; an empty coordinate array passes
            // through its own case without an error.
            KXU_ASSERT(!zNewArray.empty());
            SetFloatingPointArray(zNewArray.data(), static_cast<uint32_t>(zNewArray.size()));
            break;
        }
        case KXM_PROPTYPE_3D_CURVE:
        case KXM_PROPTYPE_SURFACE:
        case KXM_PROPTYPE_VOLUME_NURBS:
        case KXM_PROPTYPE_POLYGON_SET:
            st_TransformGeometry(*this, dZeroTol, adMatrix);
            break;
        default:
            // Plain values, lengths, plain curves and arrays without a
            // geometric meaning do not follow a transformation.
            break;
        }
    });
}

// Multiplies each quantity by the power of the factor that fits its dimension. Directions and
// numbers without a length meaning fall to the default case and stay unchanged.
void KxmPropertyValue::ScaleToConvertLengthUnitForWqtInternalUse(double dZeroTol, double dFactor)
{
    KXU_GUARD("KxmPropertyValue::ScaleToConvertLengthUnitForWqtInternalUse", [&] {
        switch (m_eType.GetValue()) {
        case KXM_PROPTYPE_LENGTH:
            // With a factor of 1000, a length of 2.5 becomes 2500.
            m_zValue.dValue *= dFactor;
            break;
        case KXM_PROPTYPE_3D_COORD:
            for (int i = 0; i < 3; ++i) {
                m_zValue.pdValues[i] *= dFactor;
            }
            break;
        case KXM_PROPTYPE_2D_COORD:
            for (int i = 0; i < 2; ++i) {
                m_zValue.pdValues[i] *= dFactor;
            }
            break;
        case KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY:
        case KXM_PROPTYPE_3D_COORD_ARRAY:
        case KXM_PROPTYPE_INERTIA_ARRAY: {
            const KxmPropertyArrayRecord* pRecord = m_zValue.pArrayValue;
            // Nothing to scale, so the existing record stays in place and stays shared.
            if (pRecord->uCount == 0) {
                break;
            }
            double dScale = dFactor;
            if (m_eType.GetValue() == KXM_PROPTYPE_INERTIA_ARRAY) {
                // An inertia is an integral of squared distance over volume, so it grows with the
                // fifth power of length: a factor of 2 multiplies each entry by 32.
                dScale = dFactor * dFactor * dFactor * dFactor * dFactor;
            }
            // Scaled in a copy for the sake of other values that share the record.
            std::vector<double> zNew(pRecord->pdValues, pRecord->pdValues + pRecord->uCount);
            for (double& d : zNew) {
                d *= dScale;
            }
            SetFloatingPointArray(zNew.data(), static_cast<uint32_t>(zNew.size()));
            break;
        }
        case KXM_PROPTYPE_TRANSFORMATION: {
            // The matrix in the new unit is S M S^-1: the rotation part stays,
            // the translation scales with the lengths (and a projective last
            // row with their inverse).
            double* ad = m_zValue.pdValues;
            // Touches indices 3, 7 and 11 of the translation column and 12, 13 and 14 of the last
            // row. With a factor of 1000 a translation of 2 becomes 2000 and a last-row entry of
            // 0.5 becomes 0.0005; index 15 stays.
            for (int i = 0; i < 3; ++i) {
                ad[i * 4 + 3] *= dFactor;
                if (ad[12 + i] != 0.0) {
                    ad[12 + i] /= dFactor;
                }
            }
            break;
        }
        case KXM_PROPTYPE_3D_CURVE:
        case KXM_PROPTYPE_SURFACE:
        case KXM_PROPTYPE_VOLUME_NURBS:
        case KXM_PROPTYPE_POLYGON_SET: {
            // Directions do not scale.
            const double adScale[16] = {dFactor, 0, 0, 0, 0, dFactor, 0, 0, 0, 0, dFactor, 0, 0, 0, 0, 1};
            // Geometry is scaled by the same copying path as a transformation, with the factor on
            // the diagonal and 1 for w, so shared records are not altered.
            st_TransformGeometry(*this, dZeroTol, adScale);
            break;
        }
        default:
            break;
        }
    });
}

} // namespace mox

// ---- Archive form ----

namespace mox {

namespace {

// Writes no count of its own. The reader has to know the number from the type or from a count
// written before.
void st_WriteDoubles(KxmArchive& ar, const double* ad, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        ar.WriteDouble(ad[i]);
    }
}

void st_ReadDoubles(KxmArchive& ar, double* ad, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        ad[i] = ar.ReadDouble();
    }
}

} // namespace

// Writes the whole type word first and then a payload whose form depends on the major type. The
// cases must mirror those of operator>> in order and width, because most payloads carry no length
// that would let a reader recover.
KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyValue& value)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPropertyValue& value)", [&]() -> KxmArchive& {
        const uint32_t uMajor = value.GetPropertyMajorType();
        // Element values have no payload here to write, so they are refused before anything
        // reaches the archive.
        if (uMajor == KXM_PROPTYPE_ELEMENT) {
            KXU_THROW("Invalid property type");
        }
        if (uMajor == KXM_PROPTYPE_UNKNOWN || uMajor >= KXM_PROPTYPE_MAJOR_END) {
            // An empty block here would report a value as written that no
            // reader gets back; the write fails instead.
            KXU_THROW("Invalid property value");
        }
        // Comes after the checks, so a refused value leaves no stray type word behind. The
        // sub-kind is included, which lets a length come back as a length.
        ar.WriteCompactUInt32(value.m_eType.GetValue());
        const KxmPropertyValue::Payload& z = value.m_zValue;
        switch (uMajor) {
        case KXM_PROPTYPE_TEXT:
            ar << *z.pText;
            break;
        case KXM_PROPTYPE_INTEGER:
            // Negative numbers travel as their unsigned bit pattern: -1 is written as 4294967295,
            // and the reader casts it back.
            ar.WriteCompactUInt32(static_cast<uint32_t>(z.iValue));
            break;
        case KXM_PROPTYPE_FLOATING_POINT:
            ar.WriteDouble(z.dValue);
            break;
        case KXM_PROPTYPE_FLOATING_POINT_3:
            st_WriteDoubles(ar, z.pdValues, 3);
            break;
        case KXM_PROPTYPE_TRANSFORMATION:
            st_WriteDoubles(ar, z.pdValues, 16);
            break;
        case KXM_PROPTYPE_BOOL:
            ar.WriteByte(z.ucBool);
            break;
        case KXM_PROPTYPE_FLOATING_ARRAY:
            // The count precedes the doubles because the reader needs it to size its array.
            ar.WriteCompactUInt32(z.pArrayValue->uCount);
            st_WriteDoubles(ar, z.pArrayValue->pdValues, z.pArrayValue->uCount);
            break;
        case KXM_PROPTYPE_CANCELLED: {
            // An empty block still has to be written, since the reader opens one for this type.
            KxmArchiveSizedBlock zBlock(ar);
            zBlock.End();
            break;
        }
        case KXM_PROPTYPE_FLOATING_POINT_2:
            st_WriteDoubles(ar, z.pdValues, 2);
            break;
        case KXM_PROPTYPE_INTEGER_64: {
            KxmArchiveSizedBlock zBlock(ar);
            // The cast keeps the bits of a negative number; the reader reverses it inside a block
            // of its own.
            ar.WriteCompactSize(static_cast<uint64_t>(z.i64Value));
            zBlock.End();
            break;
        }
        case KXM_PROPTYPE_HATCHING_PATTERN:
            // In memento mode the id is enough, because the reader finds the pattern again through
            // the archive's object family. Otherwise the pattern is written as a symbol reference.
            if (ar.IsMementoMode()) {
                ar.WriteCompactUInt32(static_cast<uint32_t>(z.pHatchingPatternValue->iPatternId));
                break;
            }
            // The pattern is looked up at the time of writing; an unresolved one is passed on as a
            // null pointer, which the reader accepts as a null symbol.
            ar.WritePointerAsSymbol(value.GetHatchingPattern().Get());
            break;
        case KXM_PROPTYPE_COLOR:
            ar.WriteVoidPointer(z.pColor);
            break;
        case KXM_PROPTYPE_CURVE:
            MogSerializeNwCurve(ar, value.GetCurve());
            break;
        case KXM_PROPTYPE_SURFACE:
            MogSerializeNfSurface(ar, value.GetSurface());
            break;
        case KXM_PROPTYPE_VOLUME_NURBS:
            MogSerializeNvVolume(ar, value.GetVolumeNurbs());
            break;
        case KXM_PROPTYPE_POLYGON_SET: {
            KxmPolygonSetArchiveWriter zWriter(ar);
            zWriter.WritePolygonSet(value.GetDefaultPolygonSet());
            break;
        }
        // Every major type below KXM_PROPTYPE_MAJOR_END has been dealt with above, so this catches
        // a type added to the enum without a case here.
        default:
            KXU_THROW("Invalid property value");
        }
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmPropertyValue& value)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmPropertyValue& value)", [&]() -> KxmArchive& {
        // Emptying comes first, so an exception or an early return below cannot leave the old
        // payload in place.
        value.CleanUp();
        const KxmEnumPropertyType eType(ar.ReadCompactUInt32());
        const uint32_t uMajor = eType.GetMajorType();
        // A type outside the known range is expected to come with a sized block, whose contents
        // are not looked at. The value stays empty and no error is raised.
        if (uMajor == KXM_PROPTYPE_UNKNOWN || uMajor >= KXM_PROPTYPE_MAJOR_END) {
            KxmArchiveSizedBlock zBlock(ar);
            zBlock.End();
            return ar;
        }
        if (uMajor == KXM_PROPTYPE_ELEMENT || uMajor == KXM_PROPTYPE_CANCELLED) {
            KxmArchiveSizedBlock zBlock(ar);
            zBlock.End();
            // These two types have no payload, so the type alone makes the value complete.
            value.m_eType = eType;
            return ar;
        }
        // The payload is read into a scratch value and moved in at the end, so
        // that a truncated archive leaves the value empty, never half-typed.
        KxmPropertyValue zRead;
        // The scratch value keeps the unknown type throughout, so its destructor frees nothing.
        // Each case must therefore hold its allocation in a local owner and store it here as the
        // last step, after everything that can throw.
        KxmPropertyValue::Payload& z = zRead.m_zValue;
        switch (uMajor) {
        case KXM_PROPTYPE_TEXT: {
            // Reading the text can throw, and the string must be freed then.
            std::unique_ptr<KxuString> pzText(new KxuString);
            ar >> *pzText;
            z.pText = pzText.release();
            break;
        }
        case KXM_PROPTYPE_INTEGER:
            z.iValue = static_cast<int32_t>(ar.ReadCompactUInt32());
            break;
        case KXM_PROPTYPE_FLOATING_POINT:
            z.dValue = ar.ReadDouble();
            break;
        case KXM_PROPTYPE_FLOATING_POINT_2:
        case KXM_PROPTYPE_FLOATING_POINT_3:
        case KXM_PROPTYPE_TRANSFORMATION: {
            // The same table sizes the block for construction, copying and reading, so the three
            // cannot disagree.
            const uint32_t uCount = st_OwnedDoubleCount(uMajor);
            std::unique_ptr<double[]> pzValues(new double[uCount]);
            st_ReadDoubles(ar, pzValues.get(), uCount);
            z.pdValues = pzValues.release();
            break;
        }
        case KXM_PROPTYPE_BOOL:
            // Any non-zero byte becomes 1, so a bool in memory has just the two stored forms.
            z.ucBool = ar.ReadByte() != 0 ? 1 : 0;
            break;
        case KXM_PROPTYPE_FLOATING_ARRAY: {
            // A count of 1000, for example, asks for 8000 bytes of doubles.
            const uint32_t uCount = ar.ReadCompactUInt32();
            // The count comes from the file: it must fit in what is left
            // before it sizes anything.
            ar.CheckRemaining(uCount, sizeof(double));
            // The vector owns the doubles while they are read; the record then receives a copy of
            // its own. With count 0 the data pointer may be null, which st_MakeArrayRecord allows.
            std::vector<double> zValues(uCount);
            st_ReadDoubles(ar, zValues.data(), uCount);
            z.pArrayValue = st_MakeArrayRecord(zValues.data(), uCount);
            break;
        }
        case KXM_PROPTYPE_INTEGER_64: {
            KxmArchiveSizedBlock zBlock(ar);
            z.i64Value = static_cast<int64_t>(ar.ReadCompactSize());
            zBlock.End();
            break;
        }
        case KXM_PROPTYPE_HATCHING_PATTERN: {
            // Starts as an unresolved pattern, id 0 without a session. If the search below finds
            // nothing, the value still gets the pattern type and GetHatchingPattern returns null.
            std::unique_ptr<KxmPropertyPatternRecord> pzRecord(new KxmPropertyPatternRecord{0, nullptr});
            KxmHatchingPatternPtr pzPattern;
            if (ar.IsMementoMode()) {
                const int32_t iId = static_cast<int32_t>(ar.ReadCompactUInt32());
                KxmObjectFamily* pzFamily = ar.GetObjectFamily();
                // Without an object family there is no session to search, and st_FindPattern
                // answers with a null pattern.
                pzPattern = st_FindPattern(pzFamily != nullptr ? pzFamily->GetModelSession() : nullptr, iId);
            } else {
                KxmSymbolDefinable* pzSymbolDefinable = ar.ReadPointerAsSymbol();
                // A null symbol is accepted as an unresolved pattern, but a symbol of another type
                // is an error. The cast below turns null into null.
                KXU_ASSERT(pzSymbolDefinable == NULL ||
                           pzSymbolDefinable->GetSymbolType() == KxmSymbolDefinable::HatchingPattern);
                pzPattern = dynamic_cast<KxmHatchingPattern*>(pzSymbolDefinable);
            }
            // Id and session are stored together or not at all, since the lookup needs both.
            if (!pzPattern.IsNull() && pzPattern->GetModelSession() != nullptr) {
                pzRecord->iPatternId = pzPattern->GetId();
                pzRecord->pModelSession = pzPattern->GetModelSession();
            }
            z.pHatchingPatternValue = pzRecord.release();
            break;
        }
        case KXM_PROPTYPE_COLOR: {
            void* pColor = ar.ReadVoidPointer();
            // A colour the archive does not know leaves the value empty: a
            // colour value never holds a null pointer.
            if (pColor == nullptr || pColor == UNKNOWN_OBJECT) {
                return ar;
            }
            // The archive's pointer table holds hooks as well as colours; a
            // pointer the session does not know as a colour is no colour.
            KxmObjectFamily* pzColorFamily = ar.GetObjectFamily();
            // The session is reached through the archive's object family and may be missing; the
            // lookup of the colour's id is then left out.
            KxmModelSession* pzColorSession = pzColorFamily != nullptr ? pzColorFamily->GetModelSession() : nullptr;
            if (pzColorSession != nullptr &&
                pzColorSession->GetMaterialColorId(static_cast<const KxmMaterialColor*>(pColor)) == 0) {
                MogThrowArchiveException(KxmArchiveException::badClass, ar.GetFilePath());
            }
            z.pColor = static_cast<KxmMaterialColor*>(pColor);
            break;
        }
        case KXM_PROPTYPE_CURVE: {
            // Holds the curve while the record is allocated. Get lends the pointer to the record,
            // and Release follows once the record exists.
            st_GeometryHolder zHolder(KXM_PROPTYPE_CURVE, MogDeserializeNwCurve(ar, false));
            z.pGeometryValue = new KxmPropertyGeometryRecord{zHolder.Get(), 1};
            zHolder.Release();
            break;
        }
        case KXM_PROPTYPE_SURFACE: {
            st_GeometryHolder zHolder(KXM_PROPTYPE_SURFACE, MogDeserializeNfSurface(ar, false));
            z.pGeometryValue = new KxmPropertyGeometryRecord{zHolder.Get(), 1};
            zHolder.Release();
            break;
        }
        case KXM_PROPTYPE_VOLUME_NURBS: {
            st_GeometryHolder zHolder(KXM_PROPTYPE_VOLUME_NURBS, MogDeserializeNvVolume(ar, false));
            z.pGeometryValue = new KxmPropertyGeometryRecord{zHolder.Get(), 1};
            zHolder.Release();
            break;
        }
        case KXM_PROPTYPE_POLYGON_SET: {
            // The reader fills an existing set, so one is created first and is freed if the
            // reading fails.
            std::unique_ptr<KxmDefaultPolygonSet> pzSet(new KxmDefaultPolygonSet(2, 2));
            KxmPolygonSetArchiveReader zReader(ar);
            zReader.ReadPolygonSet(pzSet.get());
            z.pGeometryValue = new KxmPropertyGeometryRecord{pzSet.get(), 1};
            pzSet.release();
            break;
        }
        // Reached when the enum gains a major type for which no case was added above.
        default:
            KXU_THROW("Invalid property value");
        }
        // Handed over, not copied: the value was emptied above.
        value.m_eType = eType;
        value.m_zValue = z;
        // The payload now has one holder. The scratch value never received a type, so its
        // destructor does not free what was handed over.
        z.uRaw = 0;
        return ar;
    });
}

} // namespace mox
