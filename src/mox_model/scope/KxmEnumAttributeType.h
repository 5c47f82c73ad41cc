// Facts about an attribute type number that several layers need without a
// table of their own: the legacy neutral-format record layout, how property
// texts are cut and joined, and what the attribute means.
#ifndef KXM_ENUM_ATTRIBUTE_TYPE_H
#define KXM_ENUM_ATTRIBUTE_TYPE_H

#include <cstdint>

namespace mox {

// Attribute types named elsewhere in the kernel.
enum : int32_t {
    AX_NOTE = 6,
    AX_CAMERA = 26,
    AX_CAPTURE = 30026
};

class KxmEnumAttributeType {
public:
    explicit KxmEnumAttributeType(int32_t iType) : m_iType(iType) {}
    virtual ~KxmEnumAttributeType() = default;

    int32_t GetValue() const { return m_iType; }

    // Number of data records of the type's legacy record; -1 when it has none.
    int32_t GetQox2DataLenBase() const;
    // 1: property lines of the type are joined without line feeds.
    int32_t GetQox2PropertyRightCutFlag() const;
    bool HasMeaningIndependently() const;
    // pbFlag, when given, receives the type's flag byte: 1 unless the type's
    // row says 0.
    bool IsDependentOnElement(uint8_t* pbFlag = nullptr) const;
    bool IsHiddenAttribute() const;
    bool IsLogAttribute() const;
    // Property values of the type are read in their 80-column form.
    bool IsKeep1LineLengthOfAttributeProperty() const;

private:
    int32_t m_iType;
};

} // namespace mox

#endif
