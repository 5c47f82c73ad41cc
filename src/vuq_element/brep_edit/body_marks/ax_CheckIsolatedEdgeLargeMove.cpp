/*
 * Measures how far an edge without faces has moved from its old curve and writes one log line when
 * the move reaches the model's allowed distance. Edges with faces and degenerate edges drop out
 * before anything is measured. The same allowed distance, scaled down, serves as a fitting
 * tolerance that keeps a new curve below the limit. The edge's name in the log comes from a user
 * attribute or, failing that, from its identification. Each public function runs inside a guard
 * that turns a raised error into 99.
 */
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"

#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstdio>
#include <cstring>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The guard returns 99 for a failed AX_CHECK or an AX_RAISE; the other codes are returned through
// ax_Fail.
enum : int {
    AX_ISOEDGE_RC_NULL = 1,
    AX_ISOEDGE_RC_FACES = 2,
    AX_ISOEDGE_RC_GEOMETRY = 3,
    AX_ISOEDGE_RC_TOLERANCES = 4,
    AX_ISOEDGE_RC_RANGE = 6,
    AX_ISOEDGE_RC_POINT = 7,
    AX_ISOEDGE_RC_TOP_FUNCTION = 8,
    AX_ISOEDGE_RC_PERSISTENT_ID = 9,
    AX_ISOEDGE_RC_LOG_TYPE = 11,
    AX_ISOEDGE_RC_EXCEPTION = 99,
};

const int AX_ISOEDGE_LOG_LEVEL = 1;
// Below 1 because a move equal to the allowed distance already counts as moved. With 0.5 allowed
// the fit gets 0.45, which stays under the limit.
const double AX_STRICT_FIT_FACTOR = 0.9;
const char* const s_acPersistentIdKey = "QRV_PERSISTENT_ID";

// The allowed move of isolated edges: the model's special tolerance.
bool st_AllowedMove(double* pdMove)
{
    return ax_GetTolQuitMovingIsolatedEdge(ax_GetModel(), pdMove) == 0;
}

// False stands for a null, wrong-kind or deleted edge as well as for a failed face walk.
// *pbHasFace is written only on success.
bool st_HasFace(AX_ELEMENT* pzEdge, bool* pbHasFace)
{
    std::vector<AX_ELEMENT*> vFace;
    if (vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull() || !vuq::st_EdgeFaces(pzEdge, &vFace))
        return false;
    *pbHasFace = !vFace.empty();
    return true;
}

} // namespace

int ax_CheckIsolatedEdgeLargeMove(AX_ELEMENT* pzEdge, NW_CURVE* pzOldCurve, int iLogType, int* pbMoved)
{
    static const char* const acName = "ax_CheckIsolatedEdgeLargeMove";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ISOEDGE_RC_EXCEPTION), [&] {
        // The log type is tested before the output is touched, so after code 11 *pbMoved still has
        // the caller's value.
        if (iLogType > AX_ISOEDGE_LOG_SHORT_SEGMENT)
            return ax_Fail(acName, AX_ISOEDGE_RC_LOG_TYPE, "invalid log type");
        // The flag is zeroed before the edge is looked at, so the early returns below, failures
        // included, report no move.
        if (pbMoved == nullptr)
            return ax_Fail(acName, AX_ISOEDGE_RC_NULL, "null pointer");
        *pbMoved = 0;
        bool bHasFace = false;
        if (!st_HasFace(pzEdge, &bHasFace))
            return ax_Fail(acName, AX_ISOEDGE_RC_FACES, "ax_GetEdgeAllFace");
        if (bHasFace)
            return 0;
        KxmSmartPtr<mox::KxmBrepCurve> pzCurve = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge)->GetCurve();
        if (pzCurve.IsNull())
            AX_RAISE("ax_GetCurveDegenFlag");
        // This test must come before the curve is fetched: a null curve is an error below, while a
        // degenerate edge is simply not checked.
        if (pzCurve->GetDegenerateForVuqInternalUse() == 1)
            return 0;
        // The curve still belongs to the edge and is not freed here; the cast only serves calls
        // that take a non-const pointer.
        NW_CURVE* pzNew = const_cast<NW_CURVE*>(pzCurve->GetCurveForVuqInternalUse());
        if (pzNew == nullptr)
            return ax_Fail(acName, AX_ISOEDGE_RC_GEOMETRY, "ax_GetEdgeGeometryPtr");
        double adTol[3] = {0.0, 0.0, 0.0}, dAllowed = -1.0;
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0 || !st_AllowedMove(&dAllowed))
            return ax_Fail(acName, AX_ISOEDGE_RC_TOLERANCES, "ax_GetTolQuitMovingIsolatedEdge");

        // Both start values cover the case without an old curve: the edge counts as moved and the
        // log shows the distance -1. A failed measurement only warns and also leaves bMoved true.
        double dDistance = -1.0;
        bool bMoved = true;
        if (pzOldCurve != nullptr) {
            // Only the moved line prints the distance, so the flag is 0 for that type and 1 for
            // the others.
            const int bEarly = iLogType != AX_ISOEDGE_LOG_MOVED ? 1 : 0;
            // The maximum distance decides, and the limit itself counts as moved. With 0.5
            // allowed, 0.7 is a move and 0.2 is not.
            if (gm_CalcDistBetweenTwoNbc3(adTol, dAllowed, bEarly, pzNew, pzOldCurve, GM_DIST_MAXIMUM, &dDistance,
                                          nullptr, nullptr, nullptr) != 0)
                ax_Warn(acName, 0, "gm_CalcDistBetweenTwoNbc3");
            else
                bMoved = dDistance >= dAllowed;
        }
        if (!bMoved)
            return 0;
        *pbMoved = 1;

        // From here on *pbMoved is 1 already, so a failure while the log data is gathered returns
        // its code with the flag set.
        double dStart = 0.0, dEnd = 0.0, adPoint[3] = {0.0, 0.0, 0.0};
        if (gm_GetCurveParamRange(pzNew, &dStart, &dEnd) != 0)
            return ax_Fail(acName, AX_ISOEDGE_RC_RANGE, "gm_GetCurveParamRange");
        if (ax_gtptvc(adTol, 0, 0.5 * (dStart + dEnd), pzNew, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(acName, AX_ISOEDGE_RC_POINT, "ax_gtptvc");
        char acTopFunction[AX_TOP_FUNCTION_NAME_SIZE + 1] = {};
        if (ax_GetModelTopFuncName(ax_GetModel(), acTopFunction) != 0)
            return ax_Fail(acName, AX_ISOEDGE_RC_TOP_FUNCTION, "ax_GetModelTopFuncName");
        std::string strId;
        if (ax_GetPersistentIdForBDFLog(pzEdge, &strId) != 0)
            return ax_Fail(acName, AX_ISOEDGE_RC_PERSISTENT_ID, "ax_GetPersistentIdForBDFLog");

        // The two texts of variable length are counted exactly and 256 is added for the fixed
        // words and the numbers. snprintf cuts a longer line instead of writing past the end.
        std::vector<char> vLine(strId.size() + std::strlen(acTopFunction) + 256);
        if (iLogType == AX_ISOEDGE_LOG_MOVED)
            std::snprintf(vLine.data(), vLine.size(), "LogForBDF,MovedIsolatedEdge,%s,%s,%lf,%lf,%lf,%lf",
                          acTopFunction, strId.c_str(), dDistance, adPoint[0], adPoint[1], adPoint[2]);
        else
            std::snprintf(vLine.data(), vLine.size(), "LogForBDF,%s,%s,%s,%lf,%lf,%lf",
                          iLogType == AX_ISOEDGE_LOG_QUIT ? "QuitMovingIsolatedEdge"
                                                          : "FailedToAvoidShortSegIsolatedEdge",
                          acTopFunction, strId.c_str(), adPoint[0], adPoint[1], adPoint[2]);
        ax_ShowMessageString(AX_MESSAGE_INFO, AX_ISOEDGE_LOG_LEVEL, vLine.data());
        return 0;
    });
}

int ax_GetStrictFitTolNotToQuitMovingIsolatedEdge(AX_ELEMENT* pzEdge, double* pdStrictFitTol)
{
    static const char* const acName = "ax_GetStrictFitTolNotToQuitMovingIsolatedEdge";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ISOEDGE_RC_EXCEPTION), [&] {
        AX_CHECK(pzEdge != 0);
        AX_CHECK(pdStrictFitTol != 0);
        *pdStrictFitTol = -1.0;
        bool bHasFace = false;
        if (!st_HasFace(pzEdge, &bHasFace))
            AX_RAISE("ax_GetEdgeAllFace");
        // The -1 stored above stays as the answer for an edge with faces, to which the move limit
        // does not apply.
        if (bHasFace)
            return 0;
        double dAllowed = -1.0;
        if (!st_AllowedMove(&dAllowed))
            AX_RAISE("ax_GetTolQuitMovingIsolatedEdge");
        *pdStrictFitTol = AX_STRICT_FIT_FACTOR * dAllowed;
        // An allowed move of -1 gives -0.9 and ends here with 99. The text of the condition
        // appears in the error log and a test looks for it, so rewording it changes the log.
        AX_CHECK(*pdStrictFitTol > 0.0);
        return 0;
    });
}

int ax_GetPersistentIdForBDFLog(AX_ELEMENT* pzElm, std::string* pstrPersistentId)
{
    static const char* const acName = "ax_GetPersistentIdForBDFLog";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ISOEDGE_RC_EXCEPTION), [&] {
        AX_CHECK(pzElm != 0);
        AX_CHECK(pstrPersistentId != 0);
        pstrPersistentId->clear();
        st_ElementArray zAttr;
        // Failing to read the attributes is no error here; the identification below is used
        // instead.
        if (ax_GetElementUserAttribute(pzElm, zAttr.Count(), zAttr.Out()) == 0) {
            for (int i = 0; i < zAttr.Size(); ++i) {
                char *acKey = nullptr, *acValue = nullptr;
                if (ax_GetUserAttributeData(zAttr[i], nullptr, &acKey, &acValue) != 0) {
                    ax_Warn(acName, 0, "ax_GetUserAttributeData");
                    continue;
                }
                // The match is kept in a flag because both strings have to be freed before the
                // function can return, whether they matched or not.
                const bool bFound = acKey != nullptr && acValue != nullptr && std::strcmp(acKey, s_acPersistentIdKey) == 0;
                if (bFound)
                    *pstrPersistentId = acValue;
                MogFreeMemory(&acKey);
                MogFreeMemory(&acValue);
                if (bFound)
                    return 0;
            }
        }
        char acText[AX_IDENTIFICATION_SIZE] = {};
        const int iRc = ax_GetIdentification(pzElm, acText);
        // Three outcomes: above 0 is a failure, 0 delivers the text, and a negative code leaves
        // the id empty and still returns 0.
        if (iRc > 0)
            AX_RAISE("ax_GetIdentification");
        if (iRc == 0)
            *pstrPersistentId = acText;
        return 0;
    });
}
