// The log entity of a version-2 element (a B-rep element, a body, an
// attribute, an assembly): written as a "VuqEntity" element that tells the
// element's type word, id, CAD identification and reference positions, or,
// for a reference entity, as a "RefEntity" element under a key.
//
// While the element lives the entity holds it and refreshes its data from
// it before each write; after OnConvertPointerToData it writes the data it
// took (without the id). A copy carries the data only and holds no element:
// it writes the data it copied.
#ifndef KFI_BREP_ELEMENT_LOG_ENTITY_H
#define KFI_BREP_ELEMENT_LOG_ENTITY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/record_file/KfiApplicationLogString.h"
#include "vuq_file/log/processing/KfiElementLogEntity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vuq {

class KfiBrepElementLogEntity : public KfiElementLogEntity {
public:
    // Type 255 and id -1 until data are taken; no texts, no positions.
    explicit KfiBrepElementLogEntity(bool bWritePositions);
    ~KfiBrepElementLogEntity() override;

    // An entity filled from the element (the processing log passes
    // bWritePositions true). Throws "pzElm != 0" for null.
    static KfiElementLogEntity* CreateInstance(AX_ELEMENT* pzElm, bool bWritePositions);
    // A reference entity: holds the element without taking its data, writes
    // no positions; the key is kept when not empty. Throws "pzElm != 0".
    static KfiElementLogEntity* CreateInstance4RefEntity(const char* acKey, AX_ELEMENT* pzElm);

    // Holds the object-model element behind the handle; throws
    // "!m_pzMoxElement.IsNull()" when there is none.
    void SetMoxElement(AX_ELEMENT* pzElm);
    // Holds the element and takes its type, id, identification (that of its
    // identification note when switch CREATE_ID_ATTRIBUTE is 2) and
    // positions. A failed type or id read throws; an identification or
    // positions that cannot be read are reported and left empty.
    void UpdateQox2ElementData(AX_ELEMENT* pzElm);

    // 0; 1 with neither an element nor data; 99 after logging (a type
    // without a type word, the model's, is refused; so is a stream that
    // refused a byte).
    int32_t OnSerialize(std::ostream& os, int32_t iLogVersion) override;
    // Type, id, positions, flags and copies of the texts; no element, not
    // converted. The map is not used.
    KfiElementLogEntity* OnCopyElementLogEntity(const mox::KxmElementMap* pzMap) override;
    // Takes the data once, then drops the id; the element stays held.
    bool OnConvertPointerToData() override;
    void OnTransform(double dWeightTol, const double adMatrix[16]) override;
    // The same object behind both (no element counts as an identity too).
    bool OnIsThisElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement) override;

private:
    mox::KxmSmartPtr<mox::KxmElement> m_pzMoxElement;
    uint8_t m_eElementType = AX_TYPE_NONE;
    int32_t m_iElementId = -1;
    std::unique_ptr<KfiApplicationLogString> m_pzCadId;
    std::vector<std::array<double, 3>> m_vzPosition;
    uint8_t m_bWritePositions;
    uint8_t m_bConverted = 0;
    uint8_t m_bReference = 0;
    std::unique_ptr<KfiApplicationLogString> m_pzKey;
};

} // namespace vuq

#endif
