/*
 * Reads two surfaces and two reals from a partial-duplicate record through st_GetDuplicateOverlap,
 * which clears all four outputs before it reads the record.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_GetErrorInfoSurfacesDuplicatePartly(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur1, AX_ELEMENT** ppzTSur2,
                                        double* pdReal1, double* pdReal2)
{
    return st_GetDuplicateOverlap(AX_CHECK_SURFACES_DUPLICATE_PARTLY, pzAttr, ppzTSur1, ppzTSur2, pdReal1, pdReal2);
}
