#include "gr_geometry/routines/intersection/GrgCalcUvcInLoopCommand.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_CheckDistancePointAndSurface2.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/evaluation/gr_CalcDistBetweenTwoNbc.h"
#include "gr_geometry/routines/evaluation/gr_CheckCurveSurfMaxGap.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_SetUvReferenceParamForNext.h"
#include "gr_geometry/routines/intersection/gr_UvReference.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <new>

namespace {

const char* const NAME_EXECUTE = "GrgCalcUvcInLoopCommand::Execute";
const char* const NAME_ATTEMPT = "st_CalculateAPreciseUVC";

bool st_IsUBoundary(int32_t f)
{
    return f == 3 || f == 4 || f == 13 || f == 14;
}
bool st_IsVBoundary(int32_t f)
{
    return f == 1 || f == 2 || f == 11 || f == 12;
}
bool st_Closed(int32_t i)
{
    return i == 1 || i == 2;
}
bool st_IsOnSeamClass(int32_t c)
{
    return c == 13 || c == 23 || c == 131 || c == 132 || c == 231 || c == 232;
}

// What one attempt reads besides its tolerances.
struct st_Attempt {
    const GrgGeometryRoutines* pzCtx;
    const UvcGeneratorSettings* pzSet;
    NF_SURFACE* pzSurface;
    UvcLoopItem* pzItem;
};

// The seam proximity measured in direction iDir; a failed measurement is
// reported and counts as not within.
bool st_WithinSeam(const st_Attempt& a, const double adTol[3], double dTol, const NW_CURVE* pzUv, int32_t iDir)
{
    int32_t iOn = 0;
    if (int iRc = ax_CheckDistancePointAndSurface2(a.pzCtx, adTol, a.pzSet->dModelTol0, a.pzSet->dModelTol3, dTol,
                                                   a.pzSurface, pzUv, iDir, &iOn)) {
        gr_ErrorClear(NAME_ATTEMPT, iRc, "ax_CheckDistancePointAndSurface2", __FILE__, __LINE__);
        return false;
    }
    return iOn == 1;
}

double st_ProximityTol(const st_Attempt& a, const double adTol[3], double dTol, int32_t iDir, bool bPeriodic,
                       double dHigh)
{
    if (bPeriodic)
        return 2.5 * dHigh;
    double d = 0;
    if (int iRc = st_GetTolerance2CheckProximityWithSeam(adTol, dTol, a.pzSurface, iDir, &d)) {
        gr_ErrorClear(NAME_ATTEMPT, iRc, "st_GetTolerance2CheckProximityWithSeam", __FILE__, __LINE__);
        return 2.5 * dHigh;
    }
    return d;
}

int st_CalculateAPreciseUVC(const st_Attempt& a, const double adTol[3], double dTol, int32_t iNext,
                            int32_t* piBndFlag, NW_CURVE** ppzUv, int32_t* piClass)
{
    *ppzUv = nullptr;
    *piClass = 0;
    if (piBndFlag == nullptr) {
        gr_ErrorPush(NAME_ATTEMPT, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    const UvcGeneratorSettings& s = *a.pzSet;
    const UvcLoopItem& it = *a.pzItem;
    if (GrgGeometryRoutines::GetDebugLevel(a.pzCtx) > 5) {
        char ac[64];
        std::snprintf(ac, sizeof ac, "       ID=(%d)", static_cast<int>(it.uEdgeId));
        gr_ShowMessage(6, 0, "     Calc UV for an EDGE");
        gr_ShowMessage(6, 0, ac);
    }
    const double dLow = std::min(s.dModelTol0, s.dCoincTol), dHigh = std::max(s.dModelTol0, s.dCoincTol);
    double dGap = 0;
    int32_t iExtra = 0, iClass = 0;
    NW_CURVE* pzUv = nullptr;
    const int iFirst = ax_mkuvc2(a.pzCtx, adTol, dTol, iNext, it.iDirection, *piBndFlag, it.pz3DCurve, a.pzSurface,
                                 &pzUv, &dGap, &iExtra, &iClass);
    if (iFirst != 0) {
        if (iFirst > 0)
            gr_ErrorClear(NAME_ATTEMPT, iFirst, "ax_mkuvc2", __FILE__, __LINE__);
        else
            erClear();
        int iType = 0;
        if (int iRc = ac_GetNbfType(a.pzSurface, &iType)) {
            gr_ErrorPush(NAME_ATTEMPT, iRc, "ac_GetNbfType", __FILE__, __LINE__);
            return iRc;
        }
        int iRc = iFirst;
        if (iType == NF_TYPE_SPHERE || iType == NF_TYPE_TORUS) {
            // Plain NURBS for one call; the form itself stays attached.
            a.pzSurface->type = NF_TYPE_GENERAL;
            iRc = ax_mkuvc2(a.pzCtx, adTol, dTol, iNext, it.iDirection, *piBndFlag, it.pz3DCurve, a.pzSurface,
                            &pzUv, &dGap, &iExtra, &iClass);
            a.pzSurface->type = iType;
            if (iRc != 0)
                erClear();
        }
        bool bBndRetry = false;
        if (iRc != 0 && *piBndFlag != 0 && *piBndFlag != -1) {
            bBndRetry = true;
            iRc = ax_mkuvc2(a.pzCtx, adTol, dTol, iNext, it.iDirection, 0, it.pz3DCurve, a.pzSurface, &pzUv, &dGap,
                            &iExtra, &iClass);
            if (iRc == 0)
                *piBndFlag = 0;
            else
                erClear();
        }
        if (iRc != 0) {
            nwFreNbs(&pzUv);
            gr_ErrorPush(NAME_ATTEMPT, iFirst, bBndRetry ? "gr_mkuvc2" : "ax_mkuvc2", __FILE__, __LINE__);
            return iFirst;
        }
    } else if (iClass != 0 && iNext == 1 && dGap > 10.0 * dLow) {
        int32_t iWrong = 0;
        if (int iRc = st_IsOnSeamWrongly(adTol, s.dModelTol0, s.dModelTol3, s.dModelTol11, s.dUvTol, dTol,
                                         a.pzSurface, it.pz3DCurve, iClass, 1, it.iDirection, dGap, it.bOnSeam,
                                         &iWrong)) {
            nwFreNbs(&pzUv);
            gr_ErrorPush(NAME_ATTEMPT, iRc, "gr_IsOnSeamWrongly", __FILE__, __LINE__);
            return iRc;
        }
        if (iWrong != 0) {
            nwFreNbs(&pzUv);
            return -1;
        }
    }

    int32_t iDivU = -1, iDivV = -1;
    if (int iRc = gr_CheckNbfOpnClsForDiv_opt(a.pzCtx, adTol, s.dModelTol0, s.dModelTol3, a.pzSurface, 1, &iDivU,
                                              &iDivV)) {
        nwFreNbs(&pzUv);
        gr_ErrorPush(NAME_ATTEMPT, iRc, "gr_CheckNbfOpnClsForDiv_opt", __FILE__, __LINE__);
        return iRc;
    }
    int iPerU = -1, iPerV = -1;
    if (int iRc = gr_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], a.pzSurface, &iPerU, &iPerV)) {
        nwFreNbs(&pzUv);
        gr_ErrorPush(NAME_ATTEMPT, iRc, "gr_CheckNbfOpnClsKeepPeriodic", __FILE__, __LINE__);
        return iRc;
    }
    const int32_t iBnd = *piBndFlag;
    if (iBnd == 6) {
        iClass = 13;
    } else if (st_Closed(iDivU) && iBnd != 5) {
        bool bDone = false;
        if (it.bOnSeam != 0 &&
            st_WithinSeam(a, adTol, st_ProximityTol(a, adTol, dTol, 0, st_Closed(iPerU), dHigh), pzUv, 0)) {
            iClass = 13;
            bDone = true;
        }
        if (!bDone && (iClass == 11 || iClass == 12) && st_WithinSeam(a, adTol, dHigh, pzUv, 0))
            iClass = 13;
    }
    if (iBnd == 5) {
        iClass = 23;
    } else if (st_Closed(iDivV) && iBnd != 6) {
        bool bDone = false;
        if (it.bOnSeam != 0 && iClass != 13 &&
            st_WithinSeam(a, adTol, st_ProximityTol(a, adTol, dTol, 1, st_Closed(iPerV), dHigh), pzUv, 1)) {
            iClass = 23;
            bDone = true;
        }
        if (!bDone && (iClass == 13 || iClass == 21 || iClass == 22) && st_WithinSeam(a, adTol, dHigh, pzUv, 1))
            iClass = 23;
    }
    *ppzUv = pzUv;
    *piClass = iClass;
    return 0;
}

// The thread's seam tolerance, put back after each item: the uv routine
// raises it for its item only.
struct st_SavedSeamTol {
    double d = 0;
    bool bSaved = false;
    st_SavedSeamTol() { bSaved = nfGetSeamTol(&d) == 0; }
    ~st_SavedSeamTol()
    {
        if (bSaved)
            nfSetSeamTol(d);
    }
};

} // namespace

GrgCalcUvcInLoopCommand::~GrgCalcUvcInLoopCommand()
{
    for (int32_t i = 0; i < m_nItems; ++i) {
        if (m_pzItems != nullptr)
            nwFreNbs(&m_pzItems[i].pz3DCurve);
        if (m_ppzResults != nullptr)
            nwFreNbs(&m_ppzResults[i]);
    }
    delete[] m_piSeamIds;
    delete[] m_pzItems;
    delete[] m_ppzResults;
}

int GrgCalcUvcInLoopCommand::AllocateItems(int32_t n)
{
    if (n <= 0 || m_pzItems != nullptr)
        return 0;
    UvcLoopItem* pzItems = new (std::nothrow) UvcLoopItem[static_cast<size_t>(n)];
    NW_CURVE** ppzResults = new (std::nothrow) NW_CURVE*[static_cast<size_t>(n)]();
    if (pzItems == nullptr || ppzResults == nullptr) {
        delete[] pzItems;
        delete[] ppzResults;
        gr_ErrorPush("GrgCalcUvcInLoopCommand::AllocateItems", 1, "out of memory", __FILE__, __LINE__);
        return 1;
    }
    m_pzItems = pzItems;
    m_ppzResults = ppzResults;
    m_nItems = n;
    return 0;
}

NW_CURVE* GrgCalcUvcInLoopCommand::TakeResult(int32_t i)
{
    if (i < 0 || i >= m_nItems || m_ppzResults == nullptr)
        return nullptr;
    NW_CURVE* p = m_ppzResults[i];
    m_ppzResults[i] = nullptr;
    return p;
}

int32_t GrgCalcUvcInLoopCommand::Execute()
{
    if (m_pzConfig == nullptr) {
        gr_ErrorPush(NAME_EXECUTE, 1, "m_pzConfig is not set", __FILE__, __LINE__);
        return 1;
    }
    if (m_nItems <= 0 || m_pzItems == nullptr || m_ppzResults == nullptr)
        return 0;
    const UvcGeneratorSettings& s = *m_pzConfig;
    const GrgGeometryRoutines* pzCtx = s.pzContext;
    const double f = s.dUvFactor;
    int32_t iNext = 0;
    for (int32_t i = 0; i < m_nItems; ++i) {
        UvcLoopItem& it = m_pzItems[i];
        if (it.bDegenerate != 0) {
            ++m_nDegenerate;
            iNext = 0;
            continue;
        }
        if (it.bMustCalculate == 0) {
            const UvcLoopItem& next = m_pzItems[(i + 1) % m_nItems];
            int32_t iSet = 0;
            if (int iRc = gr_SetUvReferenceParamForNext(s.adTol, it.iBoundaryFlag, it.iDirection, m_pzSurface,
                                                        it.pzUvCurve, it.iGeomStatus, next.iGeomStatus,
                                                        uvSetRefUvPoint, uvSetRefSurface, &iSet)) {
                gr_ErrorPush(NAME_EXECUTE, iRc, "gr_SetUvReferenceParamForNext", __FILE__, __LINE__);
                return iRc;
            }
            iNext = iSet;
            continue;
        }
        nwFreNbs(&m_ppzResults[i]);
        const st_SavedSeamTol zSeam;
        const st_Attempt a{pzCtx, &s, m_pzSurface, &it};
        NW_CURVE* pzUv = nullptr;
        int32_t iClass = 0;
        int iRc = 0;
        if (f > 0.0) {
            const double adScaled[3] = {f * s.adTol[0], s.adTol[1], f * s.adTol[2]};
            iRc = st_CalculateAPreciseUVC(a, adScaled, f * m_dTolerance, iNext, &it.iBoundaryFlag, &pzUv, &iClass);
        } else {
            iRc = st_CalculateAPreciseUVC(a, s.adTol, m_dTolerance, iNext, &it.iBoundaryFlag, &pzUv, &iClass);
        }
        if (iRc != 0) {
            gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            if (s.bRetry == 0)
                return iRc;
            if (f > 0.0) {
                iRc = st_CalculateAPreciseUVC(a, s.adTol, m_dTolerance, iNext, &it.iBoundaryFlag, &pzUv, &iClass);
                if (iRc != 0)
                    gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            }
        }
        if (iRc != 0) {
            bool bRetried = false;
            if (it.dLength >= 0.0 && it.dLength < 2.0 * m_dTolerance && s.adTol[2] > 0.0) {
                const double dL = 0.45 * it.dLength;
                const double adShort[3] = {dL * s.adTol[0] / s.adTol[2], s.adTol[1], dL};
                iRc = st_CalculateAPreciseUVC(a, adShort, dL, 0, &it.iBoundaryFlag, &pzUv, &iClass);
                bRetried = iRc == 0;
                if (iRc != 0)
                    gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            }
            for (double k = 3.0; !bRetried && k <= 27.0; k *= 3.0) {
                iRc = st_CalculateAPreciseUVC(a, s.adTol, k * m_dTolerance, 0, &it.iBoundaryFlag, &pzUv, &iClass);
                bRetried = iRc == 0;
                if (iRc != 0)
                    gr_ErrorClear(NAME_EXECUTE, iRc, NAME_ATTEMPT, __FILE__, __LINE__);
            }
            if (bRetried)
                gr_ErrorClear(NAME_EXECUTE, 0, "retry of st_CalculateAPreciseUVC succeeded", __FILE__, __LINE__);
        }
        if (iRc != 0) {
            if (GrgGeometryRoutines::GetDebugLevel(pzCtx) >= 3) {
                char ac[96];
                std::snprintf(ac, sizeof ac, "  failed to calculate UV!! (edge,face)=(%" PRId32 ",%" PRId32 ")\n",
                              static_cast<int32_t>(it.uEdgeId), static_cast<int32_t>(m_uFaceId));
                gr_ShowMessage(3, 3, ac);
            }
            ++m_nFailed;
            iNext = 0;
            continue;
        }
        m_ppzResults[i] = pzUv;
        iNext = 1;
        if (iClass == 13 && !st_IsUBoundary(it.iBoundaryFlag)) {
            it.iBoundaryFlag = 6;
            ++m_nReclassified;
            iNext = 0;
        } else if (iClass == 23 && !st_IsVBoundary(it.iBoundaryFlag)) {
            it.iBoundaryFlag = 5;
            ++m_nReclassified;
            iNext = 0;
        } else {
            it.iGeomStatus = 1;
        }
    }
    // Failed items are counted, not returned: a non-zero result would make
    // the policy drop the good curves of the loop's other items.
    return 0;
}

int st_GetTolerance2CheckProximityWithSeam(const double adTol[3], double dTol, NF_SURFACE* pzSurface, int32_t iDir,
                                           double* pdTol)
{
    static const char* const NAME = "st_GetTolerance2CheckProximityWithSeam";
    if (pdTol == nullptr || adTol == nullptr) {
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    const int iFirst = iDir == 0 ? 1 : 3;
    const int iBase = iDir == 0 ? 11 : 21;
    NW_CURVE* apz[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        int iDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, iFirst + k, &apz[k], &iDegen) != 0 || apz[k] == nullptr) {
            gr_ErrorPush(NAME, iBase + k, "ac_GetNbfBndCrv", __FILE__, __LINE__);
            return iBase + k;
        }
        if (iDegen != 0)
            return -1;
    }
    double d = 0;
    if (gr_CalcDistBetweenTwoNbc3(adTol, 0.0, 0, apz[0], apz[1], 0, &d, nullptr, nullptr, nullptr) != 0) {
        gr_ErrorPush(NAME, 21, "gr_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
        return 21;
    }
    *pdTol = 2.0 * d + dTol;
    return 0;
}

int st_IsOnSeamWrongly(const double adTol[3], double dTol0, double dTol3, double dTol11, double dUvTol, double dTol,
                       NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int32_t iClass, int32_t iMode, int32_t iDir,
                       double dGap, int32_t bOnSeam, int32_t* piWrong)
{
    static const char* const NAME = "st_IsOnSeamWrongly";
    if (piWrong == nullptr || adTol == nullptr || iClass == 0 || iMode != 1) {
        gr_ErrorPush(NAME, 1, "wrong input", __FILE__, __LINE__);
        return 1;
    }
    *piWrong = 0;
    const double e = dTol, h = dGap;
    if (e > h)
        return 0;
    const bool bUSeam = (iClass >= 11 && iClass <= 14) || iClass == 131 || iClass == 132;
    NW_CURVE* pzSeam = nullptr;
    if (ac_GetNbfBndCrv(pzSurface, bUSeam ? 1 : 3, &pzSeam, nullptr) != 0 || pzSeam == nullptr) {
        gr_ErrorPush(NAME, 11, "ac_GetNbfBndCrv", __FILE__, __LINE__);
        return 11;
    }
    const bool bOnClass = st_IsOnSeamClass(iClass);
    if (bOnClass && bOnSeam != 0)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    IT_CC_RESULT zRes;
    itInitCCResult(&zRes);
    double D = 0;
    const auto Dist = [&](const double* adT, int iCode, double* pd) {
        if (gr_CalcDistBetweenTwoNbc3(adT, 0.0, 0, pzCurve, pzSeam, 0, pd, nullptr, nullptr, nullptr) != 0) {
            gr_ErrorPush(NAME, iCode, "gr_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
            return iCode;
        }
        return 0;
    };
    if (itCrvCrv(&zTol, e, 1, pzCurve, pzSeam, &zRes) != 0) {
        erClear();
        if (int iRc = Dist(adTol, 14, &D))
            return iRc;
    } else {
        D = zRes.dist;
        if (D > e) {
            double D2 = 0;
            if (int iRc = Dist(adTol, 15, &D2))
                return iRc;
            D = std::min(D, D2);
        }
    }
    const auto MaxGap = [&](int iCode, double* pdG) {
        double dParam = 0, adUv[2];
        if (gr_CheckCurveSurfMaxGap3(adTol, dTol0, dTol3, dTol11, dUvTol, e, h, pzCurve, pzSurface, nullptr, 0, pdG,
                                     &dParam, adUv, nullptr) != 0) {
            gr_ErrorPush(NAME, iCode, "gr_CheckCurveSurfMaxGap3", __FILE__, __LINE__);
            return iCode;
        }
        return 0;
    };
    if (D < e) {
        double S[3], E[3];
        if (gr_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0) {
            gr_ErrorPush(NAME, 21, "gr_GetNbcTerminals", __FILE__, __LINE__);
            return 21;
        }
        if (iDir == -1)
            std::swap(S, E);
        double t = 0, foot[3], d0 = 0, d1 = 0;
        if (gr_cvprp0(adTol, adTol[2], pzSeam, S, &t, foot, &d0) != 0) {
            gr_ErrorPush(NAME, 22, "gr_cvprp0", __FILE__, __LINE__);
            return 22;
        }
        if (gr_cvprp0(adTol, adTol[2], pzSeam, E, &t, foot, &d1) != 0) {
            gr_ErrorPush(NAME, 23, "gr_cvprp0", __FILE__, __LINE__);
            return 23;
        }
        if (bOnClass) {
            *piWrong = 1;
            return 0;
        }
        double G = 0;
        if (int iRc = MaxGap(24, &G))
            return iRc;
        if (h > std::max(G, std::min(d0, d1)) + adTol[0])
            *piWrong = 1;
        return 0;
    }
    if (bOnClass) {
        const double adH[3] = {adTol[0], adTol[1], h};
        double D2 = 0;
        if (int iRc = Dist(adH, 26, &D2))
            return iRc;
        if (h > D2 + adTol[0])
            *piWrong = 1;
        return 0;
    }
    double G = 0;
    if (int iRc = MaxGap(25, &G))
        return iRc;
    if (h > G + adTol[0])
        *piWrong = 1;
    return 0;
}
