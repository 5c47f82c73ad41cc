/*
 * Evaluates a surface at both ends of an iso-parameter line, after reading the range of the
 * direction that runs along it. The value t is passed on without a range check, and a failure at
 * the second end leaves az[0] already filled.
 */
#include "vuq_cleaner/face_surface_repair/st_IsoparaTerminals.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"

#include "nurbs/ac/ac_surface.h"

int st_GetIsoparaTerminals(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double t, StIsoparaTerminal az[2])
{
    static const char* const acName = "st_GetTerminalPointOfIsopara";
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 15, "invalid input (eUv)");
    // The range of the other direction.
    const int iOther = 1 - iDir, iSite = iDir == 0 ? 11 : 13;
    double dStart = 0.0, dEnd = 0.0;
    if (const int iRc = ac_GetNbfStartParam(pzSurface, iOther, &dStart))
        return st_StepFail(acName, iSite, iRc, "ac_GetNbfStartParam");
    if (const int iRc = ac_GetNbfEndParam(pzSurface, iOther, &dEnd))
        return st_StepFail(acName, iSite + 1, iRc, "ac_GetNbfEndParam");
    const double adOther[2] = {dStart, dEnd};
    for (int i = 0; i < 2; ++i) {
        // With iDir = 1, t = 0.3 and a u range of 0 to 2, the points are (0, 0.3) and (2, 0.3).
        const double u = iDir == 0 ? t : adOther[i], v = iDir == 0 ? adOther[i] : t;
        if (const int iRc = ax_sfvect(adTol, 1, u, v, pzSurface, az[i].adPoint, az[i].adSu, az[i].adSv))
            return st_StepFail(acName, 21 + i, iRc, "ax_sfvect");
    }
    return 0;
}
