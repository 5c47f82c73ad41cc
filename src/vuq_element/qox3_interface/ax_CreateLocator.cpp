/*
 * Creates locator attributes, adds their properties and reads them back. Creation checks four
 * coded values against fixed ranges, then packs everything into two text entries for the shared
 * st_pmi helper, with no related elements. Adders append properties and never replace one, so a
 * key can occur several times; the getters therefore take the first match, except that the form
 * value takes the last. The typed adder refuses attributes of another type.
 */
#include "vuq_element/qox3_interface/ax_CreateLocator.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "mox_utility/base/KxuGuard.h"

using namespace st_pmi;

namespace {

const Kind s_zLocator = {"ax_AddLocatorProperty", ax_AddLocatorProperty};

// The ranges of entry 1.
enum : int {
    // Both ends of each range are allowed, as st_In compares with >= and <=.
    ST_SYMBOL_MIN = 1,
    ST_SYMBOL_MAX = 6,
    ST_LOCATOR_MIN = 0,
    ST_LOCATOR_MAX = 40,
    ST_SUBTYPE_MIN = 1,
    ST_SUBTYPE_MAX = 5,
    ST_REFERENCE_MIN = 1,
    ST_REFERENCE_MAX = 7,
};

bool st_In(int iValue, int iMin, int iMax)
{
    return iValue >= iMin && iValue <= iMax;
}

// Any non-zero value counts as set, so 5 gives '1' just as 1 does.
char st_FlagChar(int bFlag)
{
    return bFlag != 0 ? '1' : '0';
}

} // namespace

int ax_CreateLocator(int iId, AX_ELEMENT* pzOwner, int iSymbolType, int iLocatorType, int iSubType, int iLayer,
                     int iVisible, int iPickable, int iColor, int iReference, int bFlag1, int bFlag2, int bFlag3,
                     int bFlag4, int bFlag5, AX_ELEMENT** ppzAttr)
{
    const char* const acName = "ax_CreateLocator";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The first value out of range decides the code. Codes 2 and 3 can also come from
        // CreateRelated below, for no free id and for creation; the logged text "Invalid type
        // range" tells the two cases apart.
        if (!st_In(iSymbolType, ST_SYMBOL_MIN, ST_SYMBOL_MAX))
            return ax_Fail(acName, 1, "Invalid type range");
        if (!st_In(iLocatorType, ST_LOCATOR_MIN, ST_LOCATOR_MAX))
            return ax_Fail(acName, 2, "Invalid type range");
        if (!st_In(iSubType, ST_SUBTYPE_MIN, ST_SUBTYPE_MAX))
            return ax_Fail(acName, 3, "Invalid type range");
        if (!st_In(iReference, ST_REFERENCE_MIN, ST_REFERENCE_MAX))
            return ax_Fail(acName, 4, "Invalid type range");
        // The braces build the string from single characters: three blanks and five flags, eight
        // in all. With flags 1 and 4 set it reads "   10010".
        const std::string strFlags = {' ',
                                      ' ',
                                      ' ',
                                      st_FlagChar(bFlag1),
                                      st_FlagChar(bFlag2),
                                      st_FlagChar(bFlag3),
                                      st_FlagChar(bFlag4),
                                      st_FlagChar(bFlag5)};
        // Flag01 brings visible and pickable to 0 or 1, so a visible value of 3 is stored as 1.
        // Entry 1 is four fields of 8 plus the 8 flag characters, 40 in all.
        const std::vector<std::string> vEntry = {
            FormatInt(iLayer) + FormatInt(Flag01(iVisible)) + FormatInt(Flag01(iPickable)) + FormatInt(iColor),
            FormatInt(iSymbolType) + FormatInt(iLocatorType) + FormatInt(iSubType) + FormatInt(iReference) + strFlags,
        };
        // No related elements: the relating step has no failure of its own.
        return CreateRelated(acName, PMI_LOCATOR, iId, pzOwner, 0, nullptr, vEntry, {2, 3, 5, 5}, ppzAttr);
    });
}

int ax_AddLocatorProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddLocatorProperty";
    return KXU_GUARD_RC(acName, 99, [&] { return AddTypedProperty(acName, PMI_LOCATOR, pzAttr, acKey, acText); });
}

int ax_AddLocatorName(AX_ELEMENT* pzAttr, const char* acText)
{
    const char* const acName = "ax_AddLocatorName";
    return KXU_GUARD_RC(acName, 99, [&] { return AddText(acName, s_zLocator, pzAttr, "ID", acText, 1); });
}

int ax_AddLocatorPosition(AX_ELEMENT* pzAttr, const double* adPosition, const double* adDirection,
                          const double* adNormal)
{
    const char* const acName = "ax_AddLocatorPosition";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The helper accepts a null normal and then adds no "NORM". It stores the direction at
        // unit length: {0, 0, 4} reads back with 1.0 as its third value.
        return AddPosition(acName, s_zLocator, pzAttr, adPosition, adDirection, adNormal);
    });
}

int ax_AddLocatorArrowHead(AX_ELEMENT* pzAttr, const double* adPoint)
{
    const char* const acName = "ax_AddLocatorArrowHead";
    return KXU_GUARD_RC(acName, 99, [&] { return AddPoint(acName, s_zLocator, pzAttr, "ARWPOSI", adPoint); });
}

// Not all or nothing: parts added before a failing one stay on the locator. All parts report 1, so
// the code alone does not tell which one failed.
int ax_AddLocatorNote(AX_ELEMENT* pzAttr, const char* acPartNumber, const char* acNote, const double* adHotSpot,
                      int iFormValue)
{
    const char* const acName = "ax_AddLocatorNote";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (acPartNumber != nullptr) {
            if (const int iRc = AddText(acName, s_zLocator, pzAttr, "PART_NUMBER", acPartNumber, 1))
                return iRc;
        }
        if (acNote != nullptr) {
            if (const int iRc = AddText(acName, s_zLocator, pzAttr, "NOTE", acNote, 1))
                return iRc;
        }
        if (adHotSpot != nullptr) {
            if (const int iRc = AddValue(acName, s_zLocator, pzAttr, "HOTSPOT", FormatTriple(adHotSpot), 1))
                return iRc;
        }
        // A negative value means "not given", which fits the -1 that ax_GetLocatorNote reports
        // when there is no "FORMVAL".
        if (iFormValue >= 0)
            return AddValue(acName, s_zLocator, pzAttr, "FORMVAL", FormatInt(iFormValue), 1);
        return 0;
    });
}

int ax_GetLocatorArwPosi(AX_ELEMENT* pzAttr, int* pbFound, double* adPoint)
{
    const char* const acName = "ax_GetLocatorArwPosi";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzAttr, "ARWPOSI", 3, pbFound, adPoint, OPTIONAL, 21); });
}

int ax_GetLocatorName(AX_ELEMENT* pzAttr, int* pbFound, char* pcName)
{
    const char* const acName = "ax_GetLocatorName";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzAttr, "ID", pbFound, pcName, PMI_TEXT_LENGTH, OPTIONAL); });
}

int ax_GetLocatorNote(AX_ELEMENT* pzAttr, int* abFound, char* pcPartNumber, char* pcNote, double* adHotSpot,
                      int* piFormValue)
{
    const char* const acName = "ax_GetLocatorNote";
    return KXU_GUARD_RC(acName, 99, [&] {
        enum : int { ST_PART_NUMBER = 0, ST_NOTE = 1, ST_HOT_SPOT = 2 };
        if (abFound == nullptr)
            return ax_Fail(acName, 1, "NULL output");
        // Cleared before the list is read, so the flags are 0 and the form value is -1 even when
        // reading fails with 11.
        abFound[ST_PART_NUMBER] = abFound[ST_NOTE] = abFound[ST_HOT_SPOT] = 0;
        if (piFormValue != nullptr)
            *piFormValue = -1;
        PropertyList zList;
        if (zList.Read(pzAttr) != 0)
            return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
        for (int i = 0; i < zList.Count(); ++i) {
            // Once a flag is set its branch no longer matches, so later properties with that key
            // are passed over. The flag is set even when the caller gave no buffer, which lets a
            // caller ask only whether the text exists.
            if (!abFound[ST_PART_NUMBER] && zList.IsKey(i, "PART_NUMBER")) {
                if (pcPartNumber != nullptr)
                    CopyText(zList.Text(i), pcPartNumber, PMI_TEXT_LENGTH);
                abFound[ST_PART_NUMBER] = 1;
            } else if (!abFound[ST_NOTE] && zList.IsKey(i, "NOTE")) {
                if (pcNote != nullptr)
                    CopyText(zList.Text(i), pcNote, PMI_TEXT_LENGTH);
                abFound[ST_NOTE] = 1;
            } else if (!abFound[ST_HOT_SPOT] && zList.IsKey(i, "HOTSPOT")) {
                // Parsed into a local array first: a bad text leaves adHotSpot untouched, and it
                // still returns 21 when adHotSpot is null. Only the first "HOTSPOT" is parsed.
                double adRead[3] = {};
                if (!ParseReals(zList.Text(i), 3, adRead))
                    return ax_Fail(acName, 21, "sscanf read missing");
                for (int k = 0; adHotSpot != nullptr && k < 3; ++k)
                    adHotSpot[k] = adRead[k];
                abFound[ST_HOT_SPOT] = 1;
            } else if (zList.IsKey(i, "FORMVAL")) {
                // There is no found flag here, so every "FORMVAL" is parsed and the last one
                // stays: 12 followed by 4 gives 4. One text that does not parse ends the pass with
                // 22, and outputs already filled keep their values.
                int32_t iValue = 0;
                if (!ParseInts(zList.Text(i), 1, &iValue))
                    return ax_Fail(acName, 22, "sscanf read missing");
                if (piFormValue != nullptr)
                    *piFormValue = iValue;
            }
        }
        return 0;
    });
}

int ax_GetLocatorPosition(AX_ELEMENT* pzAttr, int* abFound, double* adPosition, double* adDirection,
                          double* adNormal)
{
    const char* const acName = "ax_GetLocatorPosition";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The row order fixes the flags: abFound[0] position, abFound[1] direction, abFound[2]
        // normal.
        const ScanKey azKey[] = {
            {"POSI", 3, adPosition, 21},
            {"DIRC", 3, adDirection, 22},
            {"NORM", 3, adNormal, 23},
        };
        return ScanFirstReals(acName, pzAttr, abFound, azKey, 3);
    });
}

int ax_GetLocatorProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetLocatorProperty";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzAttr, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL); });
}

int ax_GetLocatorAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzAttr, pnCount, pppKey, pppText);
}
