/*
 * Stores two faces and two reals as a partial-duplicate record through st_SetDuplicateOverlap,
 * which refuses null faces and a face paired with itself.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

int ck_SetErrorFacesDuplicatePartly(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, double dReal1, double dReal2,
                                    AX_ELEMENT** ppzAttr)
{
    return st_SetDuplicateOverlap(AX_CHECK_FACES_DUPLICATE_PARTLY, pzFace1, pzFace2, dReal1, dReal2, ppzAttr);
}
