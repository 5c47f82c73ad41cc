/*
 * Converts a fixed set of element properties between legacy name and text pairs and typed format-3
 * properties. The work is driven by tables whose rows give the kind of value, the format-3 key and
 * the legacy name. The public functions pick a direction and a table and go through st_Convert,
 * which fetches the format-3 element and runs the row loop for that direction. Going to version 3
 * removes the legacy property, while going to version 2 leaves the format-3 value in place.
 */
#include "vuq_element/conversion/ax_CnvElementPropertyV3ToFromV2.h"

#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_attribute/MogGetElementProperty.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <string>
#include <vector>

using mox::KxmElement;
using mox::KxmPropertyKey;
using mox::KxmSmartPtr;

namespace {

// Selects how a row's value is parsed and printed. A new kind needs a case in both
// st_ConvertOnePropertyV2ToV3 and st_Qox2Text.
enum st_ValueKind : int32_t { ST_INTEGER = 0, ST_FLOATING_POINT = 1, ST_POINT = 2, ST_TEXT = 3 };

// Legacy texts hold at most this many bytes.
constexpr size_t ST_QOX2_TEXT_MAX = 256;

// One row of a conversion table. The legacy name is not owned; the tables here point it at string
// literals.
struct st_Entry {
    st_ValueKind eKind;
    KxmPropertyKey zQox3Key;
    const char* acQox2Name;
};

typedef std::vector<st_Entry> st_Table;

// Puts the mass values under one common parent key instead of at the top level.
KxmPropertyKey st_MassKey(const char* acChild)
{
    return KxmPropertyKey("$MassProperty").GetChildKey(acChild);
}

st_Table st_AsmInstTable()
{
    return {{ST_INTEGER, KxmPropertyKey("$OccInstChildSeqId"), "INST_CHILD_SEQ_ID"},
            {ST_TEXT, KxmPropertyKey("$Id"), "ID"}};
}

st_Table st_AssemblyTable()
{
    return {{ST_FLOATING_POINT, KxmPropertyKey("$LengthUnit"), "ASSEMBLY_ORG_UNIT"}};
}

// Bodies and the model share the rows.
st_Table st_MassTable()
{
    return {{ST_FLOATING_POINT, st_MassKey("$Volume"), "VOLUME_VOLUME"},
            {ST_FLOATING_POINT, st_MassKey("$VolumeConverted"), "VOLUME_VOLUME_CNV"},
            {ST_FLOATING_POINT, st_MassKey("$SurfaceArea"), "SURFACE_AREA"},
            {ST_FLOATING_POINT, st_MassKey("$SurfaceAreaConverted"), "SURFACE_AREA_CNV"},
            {ST_POINT, st_MassKey("$GravityPoint"), "GRAVITY_POINT"},
            {ST_POINT, st_MassKey("$GravityPointConverted"), "GRAVITY_POINT_CNV"}};
}

void st_ConvertOnePropertyV2ToV3(AX_ELEMENT* pzElem, KxmElement* pzQox3, const st_Entry& zEntry)
{
    KXU_GUARD("st_ConvertOnePropertyV2ToV3", [&] {
        char acText[mox::MOG_ELEMENT_PROPERTY_LABEL_SIZE] = {0};
        const int iRc = ax_GetElementProperty(pzElem, zEntry.acQox2Name, acText);
        // A negative code means that the element has no such property, which is normal and leaves
        // the format-3 side alone; a positive one is a real failure.
        if (iRc < 0)
            return;
        if (iRc > 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElementProperty", __FILE__, __LINE__);
        switch (zEntry.eKind) {
        case ST_INTEGER: {
            int32_t iValue = 0;
            // Leading blanks from the padded legacy text are skipped by the conversion.
            const int iRcF = mog_sscanf(acText, "%" SCNd32, &iValue);
            KXU_ASSERT(iRcF == 1);
            pzQox3->SetIntegerProperty(zEntry.zQox3Key, iValue);
            break;
        }
        case ST_FLOATING_POINT: {
            double dValue = 0.0;
            const int iRcF = mog_sscanf(acText, "%lf", &dValue);
            KXU_ASSERT(iRcF == 1);
            pzQox3->SetFloatingPointProperty(zEntry.zQox3Key, dValue);
            break;
        }
        case ST_POINT: {
            double adValue[3] = {0.0, 0.0, 0.0};
            // Needs no separators in the format, since %lf skips blanks. All three coordinates
            // must be read.
            const int iRcF = mog_sscanf(acText, "%lf%lf%lf", &adValue[0], &adValue[1], &adValue[2]);
            KXU_ASSERT(iRcF == 3);
            // Stored with the coordinate type, not as three loose numbers.
            pzQox3->SetFloatingPoint3Property(zEntry.zQox3Key, adValue,
                                              mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_COORD));
            break;
        }
        case ST_TEXT:
            pzQox3->SetTextProperty(zEntry.zQox3Key, acText);
            break;
        }
    });
}

void st_ConvertV2ToV3(AX_ELEMENT* pzElem, KxmElement* pzQox3, const st_Table& vTable)
{
    KXU_GUARD("st_ConvertV2ToV3", [&] {
        for (const st_Entry& zEntry : vTable) {
            // A format-3 value that is there already wins over the legacy one.
            if (pzQox3->OnGetPropertyTypeForVuqInternalUse(zEntry.zQox3Key).GetMajorType() == mox::KXM_PROPTYPE_UNKNOWN)
                st_ConvertOnePropertyV2ToV3(pzElem, pzQox3, zEntry);
            // Done for every row, also when the format-3 value won, so no outdated legacy text
            // stays beside it.
            const int iRc = ax_RemoveElementProperty(pzElem, zEntry.acQox2Name);
            if (iRc != 0)
                ax_ErrorClear("st_ConvertV2ToV3", iRc, "ax_RemoveElementProperty", __FILE__, __LINE__);
        }
    });
}

// The legacy text of the entry's format-3 value; false when it has none.
bool st_Qox2Text(KxmElement* pzQox3, const st_Entry& zEntry, std::string* pstrText)
{
    switch (zEntry.eKind) {
    case ST_INTEGER: {
        int32_t iValue = 0;
        if (!pzQox3->GetIntegerProperty(zEntry.zQox3Key, &iValue))
            return false;
        // Padded to 8 characters: 42 becomes six blanks and 42. Longer numbers widen the field and
        // are not cut.
        mog_sprintf(*pstrText, "%8" PRId32, iValue);
        return true;
    }
    case ST_FLOATING_POINT: {
        double dValue = 0.0;
        if (!pzQox3->GetFloatingPointProperty(zEntry.zQox3Key, &dValue))
            return false;
        // 17 significant digits are enough to get the same double back when the text is read
        // again.
        mog_sprintf(*pstrText, "%25.16E", dValue);
        return true;
    }
    case ST_POINT: {
        double adValue[3] = {0.0, 0.0, 0.0};
        if (!pzQox3->GetFloatingPoint3Property(zEntry.zQox3Key, adValue))
            return false;
        // The width keeps the numbers apart: the longest finite form, negative with a three-digit
        // exponent, takes 24 of the 25 characters, so at least one blank stands before each
        // number.
        mog_sprintf(*pstrText, "%25.16E%25.16E%25.16E", adValue[0], adValue[1], adValue[2]);
        return true;
    }
    case ST_TEXT:
        if (!pzQox3->GetTextProperty(zEntry.zQox3Key, pstrText))
            return false;
        // Longer texts are cut, not refused: of 300 bytes the first 256 are kept.
        if (pstrText->size() > ST_QOX2_TEXT_MAX)
            pstrText->resize(ST_QOX2_TEXT_MAX);
        return true;
    }
    // Reached only for a kind outside the enumeration; the caller then skips the row.
    return false;
}

void st_ConvertV3ToV2(KxmElement* pzQox3, AX_ELEMENT* pzElem, const st_Table& vTable)
{
    KXU_GUARD("st_ConvertV3ToV2", [&] {
        for (const st_Entry& zEntry : vTable) {
            std::string strText;
            // Without a format-3 value the row is skipped, and a legacy property of that name
            // stays as it is.
            if (!st_Qox2Text(pzQox3, zEntry, &strText))
                continue;
            const int iRc = ax_SetElementProperty(pzElem, zEntry.acQox2Name, strText.c_str());
            if (iRc != 0)
                ax_ErrorClear("st_ConvertV3ToV2", iRc, "ax_SetElementProperty", __FILE__, __LINE__);
        }
    });
}

// Shared body of the public functions. The table comes as a function pointer, so it is built only
// once there is an element to convert, and inside the guard.
int st_Convert(const char* acName, AX_ELEMENT* pzElem, bool bToVersion3, st_Table (*pfTable)())
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<KxmElement> pzQox3 = vuq::KacElementCast::GetElementForProperty(pzElem, bToVersion3);
        // No format-3 element means nothing to convert, which counts as success.
        if (pzQox3.IsNull())
            return 0;
        if (bToVersion3)
            st_ConvertV2ToV3(pzElem, pzQox3.Get(), pfTable());
        else
            st_ConvertV3ToV2(pzQox3.Get(), pzElem, pfTable());
        return 0;
    });
}

} // namespace

int ax_CnvElementPropertyV2ToV3InAsmInst(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV2ToV3InAsmInst", pzElem, true, st_AsmInstTable);
}

int ax_CnvElementPropertyV2ToV3InAssembly(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV2ToV3InAssembly", pzElem, true, st_AssemblyTable);
}

int ax_CnvElementPropertyV2ToV3InBody(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV2ToV3InBody", pzElem, true, st_MassTable);
}

// Uses the same rows as a body, so a change to st_MassTable affects both.
int ax_CnvElementPropertyV2ToV3InModel(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV2ToV3InModel", pzElem, true, st_MassTable);
}

// From here on the direction is reversed: the same tables are read from the format-3 side, and a
// repeated call writes the same texts again.
int ax_CnvElementPropertyV3ToV2InAsmInst(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV3ToV2InAsmInst", pzElem, false, st_AsmInstTable);
}

int ax_CnvElementPropertyV3ToV2InAssembly(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV3ToV2InAssembly", pzElem, false, st_AssemblyTable);
}

int ax_CnvElementPropertyV3ToV2InBody(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV3ToV2InBody", pzElem, false, st_MassTable);
}

int ax_CnvElementPropertyV3ToV2InModel(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvElementPropertyV3ToV2InModel", pzElem, false, st_MassTable);
}
