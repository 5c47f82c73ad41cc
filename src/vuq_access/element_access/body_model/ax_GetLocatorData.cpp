/*
 * Reads a locator attribute from two records: the display values, then the types, the reference
 * and five flag characters. Both records are copied and parsed before any output is written, so a
 * failure in the second leaves the caller's values alone. Each step that can fail has its own
 * code.
 */
#include "vuq_access/element_access/body_model/ax_GetLocatorData.h"

#include "vuq_access/element_access/body_model/st_AnnotationFields.h"

#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

using namespace st_annotation;

int ax_GetLocatorData(AX_ELEMENT* pzAttr, int* piSymbolType, int* piLocatorType, int* piSubType, int* piLayer,
                      int* piDisplay, int* piPick, int* piColor, int* piReference, AX_LOCATOR_FLAGS* pzFlags)
{
    static const char* const acName = "ax_GetLocatorData";
    if (const int iRc = CheckType(acName, pzAttr, LOCATOR, "Not Locator Type Attribute"))
        return iRc;
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, 0, &zRecord, 4))
        return iRc;
    int32_t aiDisplay[4];
    if (ParseIntegers(zRecord.ac, 4, aiDisplay) < 4)
        return ax_Fail(acName, 5, "sscanf read missing");
    // Reuses the buffer of record 0, whose values are already in aiDisplay.
    if (const int iRc = Copy(acName, pzAttr, 1, &zRecord, 6))
        return iRc;
    int32_t ai[4];
    char ac[5];
    // %c does not skip white space, so the blanks before the first one do it; the five flags must
    // then follow each other directly. Four integers and five characters make the nine items.
    if (mog_sscanf(zRecord.ac, "%8" SCNd32 "%8" SCNd32 "%8" SCNd32 "%8" SCNd32 "   %c%c%c%c%c", &ai[0], &ai[1], &ai[2],
                   &ai[3], &ac[0], &ac[1], &ac[2], &ac[3], &ac[4]) != 9)
        return ax_Fail(acName, 7, "sscanf read missing");
    HandOutDisplay(aiDisplay, piLayer, piDisplay, piPick, piColor);
    if (piSymbolType != nullptr)
        *piSymbolType = ai[0];
    if (piLocatorType != nullptr)
        *piLocatorType = ai[1];
    if (piSubType != nullptr)
        *piSubType = ai[2];
    if (piReference != nullptr)
        *piReference = ai[3];
    if (pzFlags != nullptr) {
        // The order must match that of the characters in the record: 10010 sets iO and iC to 1 and
        // the rest to 0.
        int32_t* apiFlag[5] = {&pzFlags->iO, &pzFlags->iS, &pzFlags->iK, &pzFlags->iC, &pzFlags->iF};
        for (int i = 0; i < 5; ++i)
            *apiFlag[i] = ac[i] != '0' ? 1 : 0;
    }
    return 0;
}
