// The typed value of one element property: a tagged record that holds a
// number, a text, a few doubles, a matrix, a shared array of doubles or a
// reference to a heavier object. Heavy payloads are shared between copies by
// counting; the operations never change a shared record once it is made.
#ifndef KXM_PROPERTY_VALUE_H
#define KXM_PROPERTY_VALUE_H

#include "mox_model/scope/KxmHatchingPattern.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

class KxuString;

namespace mox {

class KxmArchive;
class KxmDefaultPolygonSet;
class KxmMaterialColor;
class KxmModelSession;

// Record of a floating array (type 8), shared by the values that copy it.
struct KxmPropertyArrayRecord {
    double* pdValues;    // count doubles, owned; null when count is 0
    uint32_t uCount;
    uint64_t uRefCount;  // 1 when made
};

// Record of a hatching-pattern value (type 11), owned by its value.
// Id 0 with a null session stands for no pattern.
struct KxmPropertyPatternRecord {
    int32_t iPatternId;
    KxmModelSession* pModelSession; // not owned
};

// Record of a geometry value (types 12, 13, 14, 17), shared like an array.
// The geometry is owned by the record; its kind follows the value's type.
struct KxmPropertyGeometryRecord {
    void* pGeometry;
    uint64_t uRefCount; // 1 when made
};

class KxmPropertyValue {
public:
    KxmPropertyValue();
    KxmPropertyValue(const KxmPropertyValue& other);
    explicit KxmPropertyValue(const KxuString& strText);
    explicit KxmPropertyValue(int32_t iValue);
    explicit KxmPropertyValue(int64_t iValue);
    explicit KxmPropertyValue(bool bValue);
    KxmPropertyValue(double dValue, KxmEnumPropertyType eType);
    // The major type must be 15, 4 or 6: 2, 3 or 16 doubles are copied.
    KxmPropertyValue(const double* adValue, KxmEnumPropertyType eType);
    // A floating array (major type 8) holding a copy of the uCount doubles.
    KxmPropertyValue(const double* adValue, uint32_t uCount, KxmEnumPropertyType eType);
    // The colour is interned elsewhere; the value only refers to it.
    explicit KxmPropertyValue(KxmMaterialColor* pColor);
    // Geometry values hold a deep copy in a new shared record. The curve's
    // type is 12 or a sub-kind of it (0x1000C).
    KxmPropertyValue(const NW_CURVE* pzCurve, KxmEnumPropertyType eType);
    explicit KxmPropertyValue(const NF_SURFACE* pzSurface);
    explicit KxmPropertyValue(const NV_VOLUME* pzVolume);
    explicit KxmPropertyValue(const KxmDefaultPolygonSet* pzPolygonSet);
    // The pattern must be valid; the value keeps its id and session.
    explicit KxmPropertyValue(KxmHatchingPatternPtr pHatchingPattern);
    ~KxmPropertyValue();

    // A default value typed as the marker of a cancelled property.
    static KxmPropertyValue MakeCancelled();

    // Copies type and payload; the meaning code stays.
    KxmPropertyValue& operator=(const KxmPropertyValue& other);
    // Releases the payload and makes the value empty; the meaning code stays.
    void CleanUp();

    int32_t GetMeaningCode() const { return m_iMeaningCode; }
    void SetMeaningCode(int32_t iCode) { m_iMeaningCode = iCode; }

    KxmEnumPropertyType GetEnumPropertyType() const { return m_eType; }
    uint32_t GetPropertyMajorType() const { return m_eType.GetMajorType(); }
    bool IsEmpty() const { return m_eType.GetMajorType() == KXM_PROPTYPE_UNKNOWN; }

    // Typed access; each checks the major type first.
    const KxuString& GetText() const;
    void SetText(const KxuString& strText);

    int32_t GetInteger() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_INTEGER);
        return m_zValue.iValue;
    }
    void SetInteger(int32_t iValue)
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_INTEGER);
        m_zValue.iValue = iValue;
    }
    int64_t GetInteger64() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_INTEGER_64);
        return m_zValue.i64Value;
    }
    void SetInteger64(int64_t iValue)
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_INTEGER_64);
        m_zValue.i64Value = iValue;
    }
    double GetFloatingPoint() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT);
        return m_zValue.dValue;
    }
    void SetFloatingPoint(double dValue)
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT);
        m_zValue.dValue = dValue;
    }
    bool GetBool() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_BOOL);
        return m_zValue.ucBool != 0;
    }
    void SetBool(bool bValue)
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_BOOL);
        m_zValue.ucBool = bValue ? 1 : 0;
    }
    // Two, three and sixteen owned doubles.
    const double* GetFloatingPoint2() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_2);
        return m_zValue.pdValues;
    }
    void SetFloatingPoint2(const double* adValue);
    const double* GetFloatingPoint3() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_3);
        return m_zValue.pdValues;
    }
    void SetFloatingPoint3(const double* adValue);
    const double* GetTransformation() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_TRANSFORMATION);
        return m_zValue.pdValues;
    }
    void SetTransformation(const double* adValue);

    // The shared doubles (borrowed) and their number.
    const double* GetFloatingPointArray() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_ARRAY);
        return m_zValue.pArrayValue->pdValues;
    }
    uint32_t GetFloatingPointArrayCount() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_ARRAY);
        return m_zValue.pArrayValue->uCount;
    }
    // Keeps the type and gives the value a new record with a copy of the doubles.
    void SetFloatingPointArray(const double* adValue, uint32_t uCount);

    KxmMaterialColor* GetMaterialColor() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_COLOR);
        return m_zValue.pColor;
    }
    void SetMaterialColor(KxmMaterialColor* pColor);

    // The pattern record of a type-11 value.
    int32_t GetHatchingPatternId() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN);
        return m_zValue.pHatchingPatternValue->iPatternId;
    }
    KxmModelSession* GetHatchingPatternSession() const
    {
        KXU_ASSERT(GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN);
        return m_zValue.pHatchingPatternValue->pModelSession;
    }
    // The pattern the container of the session's model holds under the id;
    // null without session or when the container holds no such pattern.
    KxmHatchingPatternPtr GetHatchingPattern() const;
    void SetHatchingPattern(const KxmHatchingPatternPtr& pzHatchingPattern);

    // The geometry of the shared record, borrowed; the major type is checked.
    const NW_CURVE* GetCurve() const;
    const NF_SURFACE* GetSurface() const;
    const NV_VOLUME* GetVolumeNurbs() const;
    const KxmDefaultPolygonSet* GetDefaultPolygonSet() const;
    // A new record with a deep copy; values sharing the old one keep it.
    // SetCurve keeps the current type; the others set 13, 17 and 14.
    void SetCurve(const NW_CURVE* pzCurve);
    void SetSurface(const NF_SURFACE* pzSurface);
    void SetVolumeNurbs(const NV_VOLUME* pzVolume);
    void SetDefaultPolygonSet(const KxmDefaultPolygonSet* pzPolygonSet);

    // Geometric values follow a transformation (16 doubles, NURBS storage
    // order) or a change of length unit; others stay as they are.
    void TransformProperties(double dZeroTol, const double* adMatrix);
    void ScaleToConvertLengthUnitForWqtInternalUse(double dZeroTol, double dFactor);

    friend KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyValue& value);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmPropertyValue& value);

private:
    union Payload {
        KxuString* pText;
        int32_t iValue;
        int64_t i64Value;
        double dValue;
        double* pdValues;
        uint8_t ucBool;
        KxmPropertyArrayRecord* pArrayValue;
        KxmMaterialColor* pColor;
        KxmPropertyPatternRecord* pHatchingPatternValue;
        KxmPropertyGeometryRecord* pGeometryValue;
        uint64_t uRaw;
    };

    void CopyPayloadFrom(const KxmPropertyValue& other);
    void SetFloatingPointArrayImpl(const double* adValue, uint32_t uCount);
    void SetCurveImpl(const NW_CURVE* pzCurve);
    void SetSurfaceImpl(const NF_SURFACE* pzSurface);
    void SetVolumeNurbsImpl(const NV_VOLUME* pzVolume);
    void SetDefaultPolygonSetImpl(const KxmDefaultPolygonSet* pzPolygonSet);
    // Takes ownership of pGeometry (of the kind uMajor says) in a new record.
    void TakeGeometry(KxmEnumPropertyType eType, void* pGeometry);
    // Overwrites the owned doubles in place.
    void SetOwnedDoubles(const double* adValue, uint32_t uCount);

    int32_t m_iMeaningCode;
    KxmEnumPropertyType m_eType;
    Payload m_zValue;
};

} // namespace mox

#endif
