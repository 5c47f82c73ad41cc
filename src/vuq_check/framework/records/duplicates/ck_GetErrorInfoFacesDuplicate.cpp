/*
 * Reads the two faces of a faces-duplicate record, each output being optional. It works on the
 * record reader directly, since it returns exactly two elements and not an array.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoFacesDuplicate(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    static const char* const acName = "ck_GetErrorInfoFacesDuplicate";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Cleared before any check, so a failure leaves null in every output given.
        if (ppzFace1 != nullptr)
            *ppzFace1 = nullptr;
        if (ppzFace2 != nullptr)
            *ppzFace2 = nullptr;
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = zReader.CheckType(AX_CHECK_FACES_DUPLICATE, 11, 12))
            return iRc;
        // With no output requested the call serves as a pure type check of the record.
        if (ppzFace1 == nullptr && ppzFace2 == nullptr)
            return 0;
        if (const int iRc = zReader.ReadElements(21))
            return iRc;
        if (zReader.ElementCount() != 2)
            return ax_Fail(acName, 21, "invalid num of related elements");
        if (ppzFace1 != nullptr)
            *ppzFace1 = zReader.Element(0);
        if (ppzFace2 != nullptr)
            *ppzFace2 = zReader.Element(1);
        return 0;
    });
}
