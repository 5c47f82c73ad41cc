// The stored mass properties of one element (a volume) as a log entity:
// gathered once when the body is prepared for the log, written later as a
// "MassProperties" element into the log's text stream.
#ifndef KFI_MASS_PROPERTY_LOG_ENTITY_H
#define KFI_MASS_PROPERTY_LOG_ENTITY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_qox3/xml/KelApplicationLogEntity.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace vuq {

class KfiElementLogEntity;

// One mass property: its information type (0 original, 1 target) and its
// kind (0 volume, 1 surface area, 2 centre of gravity, 3 box).
class KfiOneMassPropertyLogEntity : public KelApplicationLogEntity {
public:
    KfiOneMassPropertyLogEntity(int32_t iInfoType, int32_t iMassType) : m_iInfoType(iInfoType), m_iMassType(iMassType)
    {
    }
    ~KfiOneMassPropertyLogEntity() override;

    // `<MassProperty massType="…" entityInfoType="…" propertyValue="…" />`
    // and a line feed; 0, or 99 after logging.
    int32_t Serialize(std::ostream& os, const int32_t& iLogVersion) override;
    // The value text, in the "C" locale.
    virtual void WriteValue(std::ostream& os) = 0;

    int32_t GetInfoType() const { return m_iInfoType; }
    int32_t GetMassType() const { return m_iMassType; }

private:
    int32_t m_iInfoType;
    int32_t m_iMassType;
};

// A volume or an area, written "%lf".
class KfiScalarMassPropertyLogEntity : public KfiOneMassPropertyLogEntity {
public:
    KfiScalarMassPropertyLogEntity(int32_t iInfoType, int32_t iMassType, double dValue)
        : KfiOneMassPropertyLogEntity(iInfoType, iMassType), m_dValue(dValue)
    {
    }
    void WriteValue(std::ostream& os) override;
    double GetValue() const { return m_dValue; }

private:
    double m_dValue;
};

// A point, written "(%lf,%lf,%lf)".
class KfiCoordinateMassPropertyLogEntity : public KfiOneMassPropertyLogEntity {
public:
    KfiCoordinateMassPropertyLogEntity(int32_t iInfoType, int32_t iMassType, const double adPoint[3])
        : KfiOneMassPropertyLogEntity(iInfoType, iMassType), m_adPoint{adPoint[0], adPoint[1], adPoint[2]}
    {
    }
    void WriteValue(std::ostream& os) override;
    const double* GetPoint() const { return m_adPoint; }

private:
    double m_adPoint[3];
};

class KfiMassPropertyLogEntity : public KelApplicationLogEntity {
public:
    // Deletes the element entity and the properties.
    ~KfiMassPropertyLogEntity() override;

    // The element's stored volume, surface area and centre of gravity,
    // original then target each; null when none is stored. "pzElm != 0";
    // failures are logged and re-thrown.
    static KfiMassPropertyLogEntity* CreateInstance(AX_ELEMENT* pzElm);

    // "<MassProperties>\n", the element's "VuqEntity", the properties,
    // "</MassProperties>\n". 0; 1 the element entity could not be written
    // (the properties are then skipped, the element still closed); 99.
    int32_t Serialize(std::ostream& os, const int32_t& iLogVersion) override;

    size_t GetPropertyCount() const { return m_vpzProperty.size(); }
    const KfiOneMassPropertyLogEntity* GetProperty(size_t i) const { return m_vpzProperty.at(i); }

private:
    KfiMassPropertyLogEntity() = default;

    KfiElementLogEntity* m_pzElement = nullptr;
    std::vector<KfiOneMassPropertyLogEntity*> m_vpzProperty;
};

} // namespace vuq

#endif
