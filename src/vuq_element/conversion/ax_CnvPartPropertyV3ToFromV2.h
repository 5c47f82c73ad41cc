// The fifteen part properties of a legacy body, assembly or the model
// between their two forms: legacy note properties ("PART_NAME", ...) on the
// element, and format-3 text properties ("$PartName", ...) of the component
// that stands for it (for the model: its own component, which takes only
// "$Description", "$NFName" and "$TFName"). Other element kinds are left as
// they are. Within a row the new form is written before the old one is
// removed, so a failure leaves a value in both forms, never in none.
#ifndef AX_CNV_PART_PROPERTY_V3_TO_FROM_V2_H
#define AX_CNV_PART_PROPERTY_V3_TO_FROM_V2_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmPropertyKey.h"

#include <string>

// One row of the part-property table.
class KelPartPropertyConfing {
public:
    KelPartPropertyConfing(const char* acQox2Name, const char* acQox3Key, bool bAllowedOnModel, bool bMultiLine)
        : m_strQox2Name(acQox2Name), m_zQox3Key(acQox3Key), m_bAllowedOnModel(bAllowedOnModel),
          m_bMultiLine(bMultiLine)
    {
    }
    virtual ~KelPartPropertyConfing() = default;

    std::string m_strQox2Name;
    mox::KxmPropertyKey m_zQox3Key;
    bool m_bAllowedOnModel;
    bool m_bMultiLine;
};

// Legacy notes to format-3 properties. 0; 99 for a null handle or after an
// exception (a failing row is logged and the others go on).
int ax_CnvPartPropertyV2ToV3(AX_ELEMENT* pzElem);
// Format-3 properties to legacy notes; single-line texts are cut to 256
// bytes. 0; 99 as above.
int ax_CnvPartPropertyV3ToV2(AX_ELEMENT* pzElem);
// The part properties of one body or assembly copied to another: both end
// with their part properties in the legacy form, the target with the
// source's values. 0; 99 on any failure.
int ax_CopyComponentPropertiesOfAsmOrBody(AX_ELEMENT* pzElmFrom, AX_ELEMENT* pzElmTo);

#endif
