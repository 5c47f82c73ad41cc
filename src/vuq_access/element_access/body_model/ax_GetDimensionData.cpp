/*
 * Reads dimension attributes: one integer picked by a packed code, or the real value in record 2.
 * Both getters copy a record, parse its text and write the output only once the field is known to
 * exist. Only the value getter checks the attribute type.
 */
#include "vuq_access/element_access/body_model/ax_GetDimensionData.h"

#include "vuq_access/element_access/body_model/st_AnnotationFields.h"

using namespace st_annotation;

int ax_GetDimensionFlag(AX_ELEMENT* pzAttr, int iCode, int* piValue)
{
    static const char* const acName = "ax_GetDimensionFlag";
    // The low four bits give the field and the next four the record: iCode 18 (0x12) is field 2 of
    // record 1.
    const int iField = iCode & 15;
    const int iRecord = (iCode >> 4) & 15;
    if (piValue == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, iRecord, &zRecord, 1))
        return iRc;
    int32_t ai[10];
    // The field number is checked against the fields the record holds.
    if (ParseIntegers(zRecord.ac, 10, ai) <= iField)
        return ax_Fail(acName, 1, "sscanf read missing");
    *piValue = ai[iField];
    return 0;
}

int ax_GetDimensionData(AX_ELEMENT* pzAttr, double* pdValue)
{
    static const char* const acName = "ax_GetDimensionData";
    if (const int iRc = CheckType(acName, pzAttr, DIMENSION, "Not DIMENSION Type Attribute"))
        return iRc;
    if (pdValue == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, 2, &zRecord, 2))
        return iRc;
    double d = 0.0;
    // An empty or unreadable value shares code 2 with a failed copy; the logged text tells them
    // apart.
    if (ParseReals(zRecord.ac, 1, &d) < 1)
        return ax_Fail(acName, 2, "sscanf read missing");
    *pdValue = d;
    return 0;
}
