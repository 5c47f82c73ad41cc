/*
 * Writes one log line for a recorded analytic surface, giving its identifier and the name of its
 * type. The record is read first, then the identifier is looked up and the type code checked, so a
 * failure in any of these leaves the stream untouched.
 */
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceAnalytic(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceAnalytic";
    // The order of the names must follow the numeric type codes, which start at 1.
    static const char* const s_aacType[] = {"Plane", "Cylinder", "Cone",     "Sphere", "Torus",
                                            "Revolution", "Tabcyl", "Infplane", "Helix"};
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int iType = 0;
    if (ck_GetErrorInfoSurfaceAnalytic(pzAttr, &pzTSur, &iType) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceAnalytic");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    // Guards the table access below: code 2 reads entry 1, "Cylinder", while 0 or 10 would fall
    // outside the nine names.
    if (iType < 1 || iType > 9)
        return ax_Fail(acName, 21, "invalid type");
    CkLogFormat zFormat;
    st_GetLogLineFormat(4201, "   Surface ID[%ld], Surface type[%s]\n", &zFormat, 1);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), s_aacType[iType - 1]);
    return 0;
}
