// Private to the annotation getters: record iRecord of the attribute parsed
// as integer fields, at least nNeed of them, or read as a name.
#ifndef ST_ANNOTATION_FIELDS_H
#define ST_ANNOTATION_FIELDS_H

#include "vuq_access/element_access/body_model/st_AnnotationRecord.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

namespace st_annotation {

// iCode "ax_CopyAttrData" when the record cannot be copied, iCode "sscanf
// read missing" when it holds fewer than nNeed fields; else 0.
inline int ReadIntegers(const char* acName, AX_ELEMENT* pzAttr, int iRecord, int nNeed, int32_t* ai, int iCode)
{
    Record zRecord;
    if (const int iRc = Copy(acName, pzAttr, iRecord, &zRecord, iCode))
        return iRc;
    if (ParseIntegers(zRecord.ac, nNeed, ai) < nNeed)
        return ax_Fail(acName, iCode, "sscanf read missing");
    return 0;
}

// The name of an attribute of type iType in its record iRecord into acName
// (81 bytes): 1 "NULL pointer", the type check (acNotType), 4
// "ax_CopyAttrData", 5 "too long name" past 80 characters.
inline int ReadName(const char* acFunction, AX_ELEMENT* pzAttr, int iType, const char* acNotType, int iRecord,
                    char* acName)
{
    if (pzAttr == nullptr || acName == nullptr)
        return ax_Fail(acFunction, 1, "NULL pointer");
    if (const int iRc = CheckType(acFunction, pzAttr, iType, acNotType))
        return iRc;
    Record zRecord;
    if (const int iRc = Copy(acFunction, pzAttr, iRecord, &zRecord, 4))
        return iRc;
    const size_t nLength = std::strlen(zRecord.ac);
    if (nLength > 80)
        return ax_Fail(acFunction, 5, "too long name");
    std::memcpy(acName, zRecord.ac, nLength + 1);
    return 0;
}

} // namespace st_annotation

#endif
