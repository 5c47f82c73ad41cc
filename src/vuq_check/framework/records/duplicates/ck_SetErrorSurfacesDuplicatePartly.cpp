/*
 * Stores two surfaces and two reals as a partial-duplicate record through st_SetDuplicateOverlap,
 * which refuses null surfaces and a surface paired with itself.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorSurfacesDuplicatePartly(AX_ELEMENT* pzTSur1, AX_ELEMENT* pzTSur2, double dReal1, double dReal2,
                                    AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicateOverlap(AX_CHECK_SURFACES_DUPLICATE_PARTLY, pzTSur1, pzTSur2, dReal1, dReal2, ppzAttr);
}
