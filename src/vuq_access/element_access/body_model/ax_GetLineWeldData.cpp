/*
 * Reads the display values, the line values and the two symbols of a line weld attribute. Each
 * getter parses its whole record into locals and writes outputs only when every field was found.
 * No getter here calls CheckType, so the caller must pass an attribute of the right type.
 */
#include "vuq_access/element_access/body_model/ax_GetLineWeldData.h"

#include "vuq_access/element_access/body_model/st_AnnotationFields.h"

#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

using namespace st_annotation;

int ax_GetLineWeldDispAttr(AX_ELEMENT* pzAttr, int* piLayer, int* piDisplay, int* piPick, int* piColor)
{
    int32_t ai[4];
    if (const int iRc = ReadIntegers("ax_GetLineWeldDispAttr", pzAttr, 0, 4, ai, 1))
        return iRc;
    HandOutDisplay(ai, piLayer, piDisplay, piPick, piColor);
    return 0;
}

int ax_GetLineWeldLineDispAttr(AX_ELEMENT* pzAttr, int* pi0, int* pi1, int* pi2, int* pi3, int* pi4)
{
    int32_t ai[5];
    if (const int iRc = ReadIntegers("ax_GetLineWeldLineDispAttr", pzAttr, 1, 5, ai, 1))
        return iRc;
    // Puts the outputs in field order, so that output i gets ai[i] and null ones can be skipped.
    int* apiOut[5] = {pi0, pi1, pi2, pi3, pi4};
    for (int i = 0; i < 5; ++i)
        if (apiOut[i] != nullptr)
            *apiOut[i] = ai[i];
    return 0;
}

int ax_GetLineWeldSymbol(AX_ELEMENT* pzAttr, int iWhich, int* piA, int* piB, double* pdX, double* pdY)
{
    static const char* const acName = "ax_GetLineWeldSymbol";
    if (iWhich != 0 && iWhich != 1)
        return ax_Fail(acName, 1, "Invalid flag");
    Record zRecord;
    // Symbol 0 is in record 2 and symbol 1 in record 3, which is why iWhich is checked before it
    // is used here.
    if (const int iRc = Copy(acName, pzAttr, 2 + iWhich, &zRecord, 2))
        return iRc;
    int32_t iA = 0, iB = 0;
    double dX = 0.0, dY = 0.0;
    // The width of 8 splits integers that fill their columns with no blank between them:
    // 1234567887654321 reads as 12345678 and 87654321.
    if (mog_sscanf(zRecord.ac, "%8" SCNd32 "%8" SCNd32 "%lf%lf", &iA, &iB, &dX, &dY) != 4)
        return ax_Fail(acName, 2, "sscanf read missing");
    if (piA != nullptr)
        *piA = iA;
    if (piB != nullptr)
        *piB = iB;
    if (pdX != nullptr)
        *pdX = dX;
    if (pdY != nullptr)
        *pdY = dY;
    return 0;
}
