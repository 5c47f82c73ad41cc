/*
 * Reads two faces and two reals from a partial-duplicate record through st_GetDuplicateOverlap,
 * which needs all four output pointers to be non-null.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_GetErrorInfoFacesDuplicatePartly(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2,
                                        double* pdReal1, double* pdReal2)
{
    return st_GetDuplicateOverlap(AX_CHECK_FACES_DUPLICATE_PARTLY, pzAttr, ppzFace1, ppzFace2, pdReal1, pdReal2);
}
