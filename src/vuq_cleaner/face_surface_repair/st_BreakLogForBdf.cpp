/*
 * Collects the fields of one log line when the object is built and prints them later, so it must
 * be constructed before the surface is broken and Write called after. The constructor switches
 * logging on only for the one destination id; Write relies on that flag and stays silent
 * otherwise. A failed read is recorded under the caller's name and does not stop the remaining
 * reads.
 */
#include "vuq_cleaner/face_surface_repair/st_BreakLogForBdf.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include <cstdio>

namespace {

enum : int32_t { ST_DST_CAD_LOGGED = 147 };
enum : int { ST_LOG_KIND = 1, ST_LOG_LEVEL = 1 };

}  // namespace

StBreakLogForBdf::StBreakLogForBdf(const char* acCaller, AX_ELEMENT* pzTSur)
{
    int32_t iCad = 0;
    if (const int iRc = ax_GetModelDstCadId(ax_GetModel(), &iCad)) {
        ax_ErrorClear(acCaller, iRc, "ax_GetModelDstCadId", __FILE__, __LINE__);
        return;
    }
    if (iCad != ST_DST_CAD_LOGGED)
        return;
    // Switched on before the other reads, so their failure still leaves a line to write.
    m_bOn = true;
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetTSurFirstFace(pzTSur, &pzFace)) {
        ax_ErrorClear(acCaller, iRc, "ax_GetTSurFirstFace", __FILE__, __LINE__);
        pzFace = nullptr;
    }
    if (pzFace != nullptr) {
        double adUv[2] = {0.0, 0.0};
        int nPoint = 0;
        if (const int iRc = ax_GenerateSamplingPointsOnFace2(pzFace, 1, m_adPoint, adUv, &nPoint)) {
            ax_ErrorClear(acCaller, iRc, "ax_GenerateSamplingPointsOnFace2", __FILE__, __LINE__);
            // All three are reset, because a failed call may have filled some of them.
            m_adPoint[0] = m_adPoint[1] = m_adPoint[2] = 0.0;
        }
    }
    char acTop[256] = "";
    if (const int iRc = ax_GetModelTopFuncName(ax_GetModel(), acTop)) {
        ax_ErrorClear(acCaller, iRc, "ax_GetModelTopFuncName", __FILE__, __LINE__);
        acTop[0] = '\0';
    }
    acTop[sizeof acTop - 1] = '\0';
    m_strTop = acTop;
    if (pzFace != nullptr) {
        if (const int iRc = ax_GetPersistentIdForBDFLog(pzFace, &m_strId)) {
            ax_ErrorClear(acCaller, iRc, "ax_GetPersistentIdForBDFLog", __FILE__, __LINE__);
            m_strId.clear();
        }
    }
}

void StBreakLogForBdf::Write(bool bBroken, const char* acBrokenEvent, const char* acFailedEvent) const
{
    if (!m_bOn)
        return;
    // Cut, never overrun, when the fields are long.
    char acLine[1024];
    // With nothing readable and event E the line is "LogForBDF,E,,,0.000000,0.000000,0.000000":
    // empty fields keep their commas, so positions stay fixed.
    std::snprintf(acLine, sizeof acLine, "LogForBDF,%s,%s,%s,%lf,%lf,%lf", bBroken ? acBrokenEvent : acFailedEvent,
                  m_strTop.c_str(), m_strId.c_str(), m_adPoint[0], m_adPoint[1], m_adPoint[2]);
    ax_ShowMessageString(ST_LOG_KIND, ST_LOG_LEVEL, acLine);
}
