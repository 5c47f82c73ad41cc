#include "mox_model/scope/KxmPropertyValue.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"
#include "vecmath/hx_matrix.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace mox {

// No geometry library is linked into the object model yet, so no value can
// be made with geometry; the record exists so that the layout is complete.
struct KxmPropertyGeometryRecord {
    void* pGeometry;
    uint64_t uRefCount;
};

namespace {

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

double* st_CopyDoubles(const double* adValue, uint32_t uCount)
{
    if (uCount == 0) {
        return nullptr;
    }
    double* ad = new double[uCount];
    std::memcpy(ad, adValue, sizeof(double) * uCount);
    return ad;
}

KxmPropertyArrayRecord* st_MakeArrayRecord(const double* adValue, uint32_t uCount)
{
    KXU_ASSERT(adValue != NULL || uCount == 0);
    std::unique_ptr<double[]> pzValues(st_CopyDoubles(adValue, uCount));
    KxmPropertyArrayRecord* pRecord = new KxmPropertyArrayRecord{pzValues.get(), uCount, 1};
    pzValues.release();
    return pRecord;
}

void st_ReleaseArrayRecord(KxmPropertyArrayRecord* pRecord)
{
    if (pRecord != nullptr && --pRecord->uRefCount == 0) {
        delete[] pRecord->pdValues;
        delete pRecord;
    }
}

} // namespace

KxmPropertyValue::KxmPropertyValue() : m_iMeaningCode(-1), m_eType(KXM_PROPTYPE_UNKNOWN)
{
    m_zValue.uRaw = 0;
}

KxmPropertyValue::KxmPropertyValue(const KxmPropertyValue& other) : KxmPropertyValue()
{
    *this = other;
}

KxmPropertyValue::KxmPropertyValue(const KxuString& strText) : KxmPropertyValue()
{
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
    m_zValue.ucBool = bValue ? 1 : 0;
}

KxmPropertyValue::KxmPropertyValue(double dValue, KxmEnumPropertyType eType) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT);
        m_eType = eType;
        m_zValue.dValue = dValue;
    });
}

KxmPropertyValue::KxmPropertyValue(const double* adValue, KxmEnumPropertyType eType) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        // Any other major type would leave a typed value without its payload.
        const uint32_t uCount = st_OwnedDoubleCount(eType.GetMajorType());
        KXU_ASSERT(uCount != 0);
        KXU_ASSERT(adValue != NULL);
        m_zValue.pdValues = st_CopyDoubles(adValue, uCount);
        m_eType = eType;
    });
}

KxmPropertyValue::KxmPropertyValue(const double* adValue, uint32_t uCount, KxmEnumPropertyType eType)
    : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_ARRAY);
        m_zValue.pArrayValue = st_MakeArrayRecord(adValue, uCount);
        m_eType = eType;
    });
}

KxmPropertyValue::KxmPropertyValue(KxmMaterialColor* pColor) : KxmPropertyValue()
{
    KXU_GUARD("KxmPropertyValue::KxmPropertyValue", [&] {
        KXU_ASSERT(pColor != NULL);
        m_eType = KXM_PROPTYPE_COLOR;
        m_zValue.pColor = pColor;
    });
}

KxmPropertyValue::~KxmPropertyValue()
{
    CleanUp();
}

KxmPropertyValue KxmPropertyValue::MakeCancelled()
{
    KxmPropertyValue value;
    value.m_eType = KXM_PROPTYPE_CANCELLED;
    return value;
}

KxmPropertyValue& KxmPropertyValue::operator=(const KxmPropertyValue& other)
{
    return KXU_GUARD("KxmPropertyValue::operator=", [&]() -> KxmPropertyValue& {
        if (this == &other) {
            return *this;
        }
        // Build the copy first so that a failed allocation leaves this value as it was.
        KxmPropertyValue zCopy;
        zCopy.CopyPayloadFrom(other);
        CleanUp();
        m_eType = zCopy.m_eType;
        m_zValue = zCopy.m_zValue;
        zCopy.m_eType = KXM_PROPTYPE_UNKNOWN;
        zCopy.m_zValue.uRaw = 0;
        return *this;
    });
}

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
        m_zValue.pdValues = st_CopyDoubles(other.m_zValue.pdValues, st_OwnedDoubleCount(uMajor));
        break;
    case KXM_PROPTYPE_FLOATING_ARRAY:
        m_zValue.pArrayValue = other.m_zValue.pArrayValue;
        ++m_zValue.pArrayValue->uRefCount;
        break;
    case KXM_PROPTYPE_HATCHING_PATTERN:
        m_zValue.pHatchingPatternValue = new KxmPropertyPatternRecord(*other.m_zValue.pHatchingPatternValue);
        break;
    case KXM_PROPTYPE_CURVE:
    case KXM_PROPTYPE_SURFACE:
    case KXM_PROPTYPE_POLYGON_SET:
    case KXM_PROPTYPE_VOLUME_NURBS:
        m_zValue.pGeometryValue = other.m_zValue.pGeometryValue;
        ++m_zValue.pGeometryValue->uRefCount;
        break;
    case KXM_PROPTYPE_UNKNOWN:
    case KXM_PROPTYPE_ELEMENT:
    case KXM_PROPTYPE_CANCELLED:
        m_zValue.uRaw = 0;
        break;
    default:
        // Inline payloads (integers, doubles, bool, colour pointer).
        m_zValue = other.m_zValue;
        break;
    }
    m_eType = other.m_eType;
}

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
        // Unreachable while no geometry value can be made; the record alone goes.
        if (m_zValue.pGeometryValue != nullptr && --m_zValue.pGeometryValue->uRefCount == 0) {
            delete m_zValue.pGeometryValue;
        }
        break;
    default:
        break;
    }
    m_eType = KXM_PROPTYPE_UNKNOWN;
    m_zValue.uRaw = 0;
}

const KxuString& KxmPropertyValue::GetText() const
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_TEXT);
    return *m_zValue.pText;
}

void KxmPropertyValue::SetText(const KxuString& strText)
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_TEXT);
    KxuString* pNew = new KxuString(strText);
    delete m_zValue.pText;
    m_zValue.pText = pNew;
}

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
    KxmPropertyArrayRecord* pRecord = st_MakeArrayRecord(adValue, uCount);
    CleanUp();
    m_eType = eType;
    m_zValue.pArrayValue = pRecord;
}

void KxmPropertyValue::SetMaterialColor(KxmMaterialColor* pColor)
{
    KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_COLOR);
    KXU_ASSERT(pColor != NULL);
    m_zValue.pColor = pColor;
}

// ---- Transformation and unit scaling ----

namespace {

// (x, y, z, w) as a column vector multiplied from the left.
void st_TransformHomogeneous(const double* adMatrix, const double* adIn, double* adOut)
{
    hxMtxPrd(4, 4, 1, adMatrix, adIn, adOut);
}

// Consecutive 3D positions; w' below the tolerance fails.
void st_TransformFloatingPointArray(double dZeroTol, const double* adMatrix, std::vector<double>& zValues)
{
    KXU_GUARD("st_TransformFloatingPointArray", [&] {
        for (size_t i = 0; i + 3 <= zValues.size(); i += 3) {
            const double adPoint[4] = {zValues[i], zValues[i + 1], zValues[i + 2], 1.0};
            double adNewPoint[4];
            st_TransformHomogeneous(adMatrix, adPoint, adNewPoint);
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
    std::vector<double> zNewArray(adValues, adValues + uCount);
    for (size_t i = 0; i + nDim <= zNewArray.size(); i += nDim) {
        double adIn[4] = {0.0, 0.0, 0.0, 0.0};
        for (uint32_t k = 0; k < nDim; ++k) {
            adIn[k] = zNewArray[i + k];
        }
        double adOut[4];
        st_TransformHomogeneous(adMatrix, adIn, adOut);
        for (uint32_t k = 0; k < nDim; ++k) {
            zNewArray[i + k] = adOut[k];
        }
    }
    return zNewArray;
}

} // namespace

void KxmPropertyValue::TransformProperties(double dZeroTol, const double* adMatrix)
{
    KXU_GUARD("KxmPropertyValue::TransformProperties", [&] {
        KXU_ASSERT(adMatrix != NULL);
        switch (m_eType.GetValue()) {
        case KXM_PROPTYPE_TRANSFORMATION: {
            double adResult[16];
            hxMtxPrd(4, 4, 4, adMatrix, m_zValue.pdValues, adResult);
            std::memcpy(m_zValue.pdValues, adResult, sizeof(adResult));
            break;
        }
        case KXM_PROPTYPE_3D_COORD:
        case KXM_PROPTYPE_2D_COORD: {
            const bool b3D = m_eType.GetValue() == KXM_PROPTYPE_3D_COORD;
            double* ad = m_zValue.pdValues;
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
            std::vector<double> zWork(pRecord->pdValues, pRecord->pdValues + pRecord->uCount);
            st_TransformFloatingPointArray(dZeroTol, adMatrix, zWork);
            SetFloatingPointArray(zWork.data(), static_cast<uint32_t>(zWork.size()));
            break;
        }
        case KXM_PROPTYPE_2D_VECTOR_ARRAY:
        case KXM_PROPTYPE_3D_VECTOR_ARRAY: {
            const uint32_t nDim = m_eType.GetValue() == KXM_PROPTYPE_2D_VECTOR_ARRAY ? 2 : 3;
            const KxmPropertyArrayRecord* pRecord = m_zValue.pArrayValue;
            std::vector<double> zNewArray = st_TransformVectors(adMatrix, pRecord->pdValues, pRecord->uCount, nDim);
            KXU_ASSERT(!zNewArray.empty());
            SetFloatingPointArray(zNewArray.data(), static_cast<uint32_t>(zNewArray.size()));
            break;
        }
        default:
            // Plain values, lengths, plain curves and arrays without a
            // geometric meaning do not follow a transformation.
            break;
        }
    });
}

void KxmPropertyValue::ScaleToConvertLengthUnitForWqtInternalUse(double dZeroTol, double dFactor)
{
    KXU_GUARD("KxmPropertyValue::ScaleToConvertLengthUnitForWqtInternalUse", [&] {
        switch (m_eType.GetValue()) {
        case KXM_PROPTYPE_LENGTH:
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
            if (pRecord->uCount == 0) {
                break;
            }
            double dScale = dFactor;
            if (m_eType.GetValue() == KXM_PROPTYPE_INERTIA_ARRAY) {
                dScale = dFactor * dFactor * dFactor * dFactor * dFactor;
            }
            std::vector<double> zNew(pRecord->pdValues, pRecord->pdValues + pRecord->uCount);
            for (double& d : zNew) {
                d *= dScale;
            }
            SetFloatingPointArray(zNew.data(), static_cast<uint32_t>(zNew.size()));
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

KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyValue& value)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPropertyValue& value)", [&]() -> KxmArchive& {
        const uint32_t uMajor = value.GetPropertyMajorType();
        if (uMajor == KXM_PROPTYPE_ELEMENT) {
            KXU_THROW("Invalid property type");
        }
        if (uMajor == KXM_PROPTYPE_UNKNOWN || uMajor >= KXM_PROPTYPE_MAJOR_END) {
            // Logged only: an empty block keeps the archive readable.
            KxuErrorLog::ErrorPush("operator<<(KxmArchive& ar, const KxmPropertyValue& value)", 0,
                                   "Invalid property value", __FILE__, __LINE__);
            ar.WriteCompactUInt32(value.m_eType.GetValue());
            KxmArchiveSizedBlock zBlock(ar);
            zBlock.End();
            return ar;
        }
        ar.WriteCompactUInt32(value.m_eType.GetValue());
        const KxmPropertyValue::Payload& z = value.m_zValue;
        switch (uMajor) {
        case KXM_PROPTYPE_TEXT:
            ar << *z.pText;
            break;
        case KXM_PROPTYPE_INTEGER:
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
            ar.WriteCompactUInt32(z.pArrayValue->uCount);
            st_WriteDoubles(ar, z.pArrayValue->pdValues, z.pArrayValue->uCount);
            break;
        case KXM_PROPTYPE_CANCELLED: {
            KxmArchiveSizedBlock zBlock(ar);
            zBlock.End();
            break;
        }
        case KXM_PROPTYPE_FLOATING_POINT_2:
            st_WriteDoubles(ar, z.pdValues, 2);
            break;
        case KXM_PROPTYPE_INTEGER_64: {
            KxmArchiveSizedBlock zBlock(ar);
            ar.WriteCompactSize(static_cast<uint64_t>(z.i64Value));
            zBlock.End();
            break;
        }
        case KXM_PROPTYPE_HATCHING_PATTERN:
            if (ar.IsMementoMode()) {
                ar.WriteCompactUInt32(static_cast<uint32_t>(z.pHatchingPatternValue->iPatternId));
                break;
            }
            // Patterns travel as pointer symbols, which this archive cannot write yet.
            MogThrowNotSupportedException();
        default:
            // Colours and geometry need the archive's pointer records and the
            // geometry library, which the object model does not have yet.
            MogThrowNotSupportedException();
        }
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmPropertyValue& value)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmPropertyValue& value)", [&]() -> KxmArchive& {
        value.CleanUp();
        const KxmEnumPropertyType eType(ar.ReadCompactUInt32());
        const uint32_t uMajor = eType.GetMajorType();
        if (uMajor == KXM_PROPTYPE_UNKNOWN || uMajor >= KXM_PROPTYPE_MAJOR_END) {
            KxmArchiveSizedBlock zBlock(ar);
            zBlock.End();
            return ar;
        }
        if (uMajor == KXM_PROPTYPE_ELEMENT || uMajor == KXM_PROPTYPE_CANCELLED) {
            KxmArchiveSizedBlock zBlock(ar);
            zBlock.End();
            value.m_eType = eType;
            return ar;
        }
        // The payload is read into a scratch value and moved in at the end, so
        // that a truncated archive leaves the value empty, never half-typed.
        KxmPropertyValue zRead;
        KxmPropertyValue::Payload& z = zRead.m_zValue;
        switch (uMajor) {
        case KXM_PROPTYPE_TEXT: {
            KxuString strText;
            ar >> strText;
            z.pText = new KxuString(strText);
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
            const uint32_t uCount = st_OwnedDoubleCount(uMajor);
            std::unique_ptr<double[]> pzValues(new double[uCount]);
            st_ReadDoubles(ar, pzValues.get(), uCount);
            z.pdValues = pzValues.release();
            break;
        }
        case KXM_PROPTYPE_BOOL:
            z.ucBool = ar.ReadByte() != 0 ? 1 : 0;
            break;
        case KXM_PROPTYPE_FLOATING_ARRAY: {
            const uint32_t uCount = ar.ReadCompactUInt32();
            // The count comes from the file: it must fit in what is left
            // before it sizes anything.
            ar.CheckRemaining(uCount, sizeof(double));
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
        case KXM_PROPTYPE_HATCHING_PATTERN:
            if (ar.IsMementoMode()) {
                ar.ReadCompactUInt32();
                // The pattern container of the session's model is not built
                // yet, so no id is found: the value holds no pattern.
                z.pHatchingPatternValue = new KxmPropertyPatternRecord{0, nullptr};
                break;
            }
            MogThrowNotSupportedException();
        default:
            // Colours and geometry: see the writer.
            MogThrowNotSupportedException();
        }
        zRead.m_eType = eType;
        value = zRead;
        return ar;
    });
}

} // namespace mox
