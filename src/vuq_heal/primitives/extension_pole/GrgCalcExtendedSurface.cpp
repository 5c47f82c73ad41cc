/*
 * Decides which of the four sides of a face's surface are to be extended, hands a copy of the
 * surface to a command, and later puts the extended copy under the face. Prepare sends one
 * ExtensionRecord through two walks over the outer loop: the first takes back doubtful boundary
 * flags, the second turns the remaining flags and near curves into side marks, so their order
 * matters. Marks are then struck off by closedness and by parallel corners before the copy is
 * made. UpdateResult expects a command that Prepare filled and that has been executed since; it
 * changes the face only when the continuity check passes or is not needed.
 */
#include "vuq_heal/primitives/extension_pole/GrgCalcExtendedSurface.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_IsUvcCloseToBoundary.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const ENV_RATIO = "QRV_SRF_EXT_RATIO_NEAR_BND";
constexpr double DEFAULT_RATIO = 2.0;
constexpr int CAD_NX_IDEAS = 103;
constexpr double FACTOR_NX_IDEAS = 0.1;
constexpr int FLAG_NONE = 0;
// Serves both as a surface form not yet read and as the value written to a uv curve whose boundary
// flag is taken back. st_SideOfFlag maps it to 0, so such a curve names no side afterwards.
constexpr int FLAG_UNKNOWN = -1;
constexpr int MSG_INFO = 1;
// Radians in one degree. The model's angle tolerance is multiplied by it before it is compared
// with a measured angle: a tolerance of 1 becomes about 0.01745.
constexpr double DEGREE = 3.14159265358979323846 / 180.0;

// What Prepare knows of one face while it walks the outer loop.
struct ExtensionRecord {
    double adTol[3] = {0, 0, 0};
    double dExtension = 0.0;
    // Scales dExtension into the tolerance of the curve comparison in the first walk. The second
    // walk's near test uses dExtension unscaled.
    double dFactor = 1.0;
    // Holds the plane type for a flat free-form surface too, so it can differ from the type that
    // the surface itself reports.
    int iForm = FLAG_UNKNOWN;
    int bNearTest = 0, bOnBoundary = 0, bAngleCheck = 0;
    // Marks add up over both walks, at index side minus 1. The callbacks themselves set marks and
    // do not clear them; Prepare strikes sides off after the walks.
    int aiSide[4] = {0, 0, 0, 0};  // sides 1 u-begin, 2 u-end, 3 v-begin, 4 v-end
    // Belongs to the face and is not freed here. The command gets its own copy, so extending that
    // copy leaves the face's surface as it is.
    NF_SURFACE* pzSurface = nullptr;
    bool Plane() const { return iForm == NF_TYPE_PLANE; }
};

// The side (1 to 4) a whole or partial boundary flag names; 0 for others.
int st_SideOfFlag(int iFlag)
{
    // Flags count the v sides first, while sides count the u sides first. Flag 12 is reduced to 2
    // and gives entry 1, which is side 4, the v-end; flag 3 gives side 1, the u-begin.
    static const int aiSide[4] = {3, 4, 1, 2};
    if (iFlag >= 11 && iFlag <= 14)
        iFlag -= 10;
    return iFlag >= 1 && iFlag <= 4 ? aiSide[iFlag - 1] : 0;
}

// The other uv curve of the uv curve's edge; null when it is alone there.
int st_OtherUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzOther)
{
    *ppzOther = nullptr;
    // A missing edge counts as a failure, not as a curve that is alone. Callers rely on null with
    // return code 0 for the latter.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 1;
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &n, &pp) != 0)
        return 1;
    // The first curve that differs from the given one wins, so with three or more uv curves on an
    // edge the later ones are ignored.
    for (int i = 0; i < n && pp != nullptr; ++i)
        if (pp[i] != pzUvc && *ppzOther == nullptr)
            *ppzOther = pp[i];
    // ax_free wants the address of a void pointer, hence the copy. The array of pointers is
    // released here, not the uv curves it lists.
    void* pv = pp;
    if (pv != nullptr)
        ax_free(&pv);
    return 0;
}

// Whether the two faces of the edge meet without a crease beyond the angle
// tolerance: 1 smooth, 0 creased, -1 not measured.
int st_FacesMeetSmoothly(const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge, int* piSmooth)
{
    int bExceeded = 0, iEarly = 0;
    double dMinAngle = 0.0, dMinParam = 0.0, dMaxAngle = 0.0, dMaxParam = 0.0;
    // The depth of the error stack is noted before the measurement, so that a tolerated failure
    // can remove what it pushed and leave earlier entries alone.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const int iRc = ax_CheckAngleBetweenSurfaces5(adTol, -1.0, dAngleTol, pzEdge, 0, 1, 0.0, &bExceeded, &iEarly,
                                                  &dMinAngle, &dMinParam, nullptr, &dMaxAngle, &dMaxParam, nullptr);
    // A negative code means that the angle could not be measured. It is reported as -1 with return
    // code 0, and the caller goes on to compare the curves; positive codes are passed on as real
    // failures.
    if (iRc < 0) {
        erClearTo(nKeep);
        *piSmooth = -1;
        return 0;
    }
    if (iRc > 0)
        return iRc;
    *piSmooth = iEarly == 0 && dMaxAngle <= dAngleTol * DEGREE ? 1 : 0;
    return 0;
}

// A uv curve flagged as lying on a side whose edge curve does not run along
// that side loses the flag, unless the faces meet smoothly there and the
// angle check asks for the side to be extended instead.
int st_ClearSuspiciousBoundaryFlag(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_ClearSuspiciousBoundaryFlag";
    // The walk passes one integer to its callback, which carries the address of the record on
    // Prepare's stack. The record outlives the walk, so the cast back is valid.
    ExtensionRecord& z = *reinterpret_cast<ExtensionRecord*>(lData);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 1, "ax_CheckUvcDegen");
    // The early exits from here down to the degenerate side leave the flag untouched: degenerate
    // curve, plane, curve alone on its edge, flag without a side, side shrunk to a point. In these
    // cases the comparison of edge and side is not made.
    if (bDegen)
        return 0;
    if (z.Plane())
        return 0;
    AX_ELEMENT* pzOther = nullptr;
    if (st_OtherUvc(pzUvc, &pzOther) != 0)
        return ax_Fail(acName, 2, "ax_GetEdgeAllUvc");
    if (pzOther == nullptr)
        return 0;
    int iFlag = FLAG_NONE;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    const int iSide = st_SideOfFlag(iFlag);
    if (iSide == 0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcSurfaceGeometryPtr");
    NW_CURVE* pzBoundary = nullptr;
    int iDegenSide = 0;
    if (ac_GetNbfBndCrv(pzSurface, iSide, &pzBoundary, &iDegenSide) != 0 || pzBoundary == nullptr)
        return ax_Fail(acName, 22, "ac_GetNbfBndCrv");
    if (iDegenSide != 0)
        return 0;
    if (z.bAngleCheck) {
        double dAngleTol = 0.0;
        if (ax_GetTolByIndex(3, &dAngleTol) != 0)
            return ax_Fail(acName, 50, "ax_GetTolByIndex");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 51, "ax_GetUvcEdge");
        // Starts as not measured. Just the value 1 takes the shortcut below; both a crease and a
        // failed measurement fall through to the curve comparison.
        int iSmooth = -1;
        if (st_FacesMeetSmoothly(z.adTol, dAngleTol, pzEdge, &iSmooth) != 0)
            return ax_Fail(acName, 52, "ax_CheckAngleBetweenSurfaces4");
        if (iSmooth == 1) {
            // The side is marked here even when bOnBoundary is off. The flag is kept as well,
            // since the comparison that could clear it is skipped.
            z.aiSide[iSide - 1] = 1;
            return 0;
        }
    }
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 23, "ax_GetUvc3DCurveGeometryPtr");
    // With an extension value of 0.5 and a factor of 0.1 the curves must agree within 0.05; with a
    // factor of 1 they may lie 0.5 apart.
    const double dTol = z.dExtension * z.dFactor;
    int bOn = 0, bBack = 0;
    // Both directions are tested because one curve may cover just a part of the other. An edge
    // along half of a side lies on that side, although the side does not lie on the edge, and its
    // flag must stay.
    if (gm_CheckOnNbs(z.adTol, dTol, pzCurve, pzBoundary, &bOn) != 0 ||
        gm_CheckOnNbs(z.adTol, dTol, pzBoundary, pzCurve, &bBack) != 0)
        return ax_Fail(acName, 24, "gm_CheckOnNbs");
    // The flag goes when neither curve lies on the other. The value written is not FLAG_NONE, and
    // the second walk leaves out shared curves with such a flag on a surface that is not a plane,
    // so a cleared curve is not tested for nearness either.
    if (bOn == 0 && bBack == 0 && ax_SetUvcBndFlag(pzUvc, FLAG_UNKNOWN) != 0)
        return ax_Fail(acName, 31, "ax_SetUvcBndFlag");
    return 0;
}

// The sides a uv curve lies on (with onBoundary) or comes near (with
// nearTest).
int st_CheckUvcNearBnd(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_CheckUvcNearBnd";
    ExtensionRecord& z = *reinterpret_cast<ExtensionRecord*>(lData);
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 1, "ax_CheckUvcDegen");
    if (bDegen)
        return 0;
    // Stays null on a plane. That does no harm, because the test further down that uses it asks
    // for a plane first.
    AX_ELEMENT* pzOther = nullptr;
    if (!z.Plane() && st_OtherUvc(pzUvc, &pzOther) != 0)
        return ax_Fail(acName, 2, "ax_GetEdgeAllUvc");
    int iFlag = FLAG_NONE;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    const int iSide = st_SideOfFlag(iFlag);
    // A curve that lies on a side needs no near test, so it is done after setting its mark. With
    // bOnBoundary off it goes on to the tests below.
    if (z.bOnBoundary && iSide != 0) {
        z.aiSide[iSide - 1] = 1;
        return 0;
    }
    if (!z.bNearTest)
        return 0;
    // On a surface that is not a plane, a shared curve is tested for nearness only when it carries
    // no flag. On a plane, or for a curve alone on its edge, the flag does not matter.
    if (!z.Plane() && iFlag != FLAG_NONE && pzOther != nullptr)
        return 0;
    if (ax_IsUvcCloseToBoundary(z.adTol, z.dExtension, pzUvc, z.aiSide) != 0)
        return ax_Fail(acName, 12, "ax_IsUvcCloseToBoundary");
    return 0;
}

// Sides at whose corners the surface's u and v directions run (nearly)
// parallel cannot be extended sensibly: they are dropped, except along a
// pole of the other direction.
int st_CheckZeroDegreeBoundaryAngle(const ExtensionRecord& z, NF_SURFACE* pzSurface, int aiSide[4])
{
    static const char* const acName = "st_CheckZeroDegreeBoundaryAngle";
    double dAngleTol = 0.0;
    // Prepare passes its record as a constant and the record's own side array beside it, so the
    // marks of the same record change through the third parameter. All failures return before the
    // first mark is cleared, which leaves the marks intact.
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    int n = 0;
    double adParam[8] = {0, 0, 0, 0, 0, 0, 0, 0}, adAngle[4] = {0, 0, 0, 0};
    if (gm_CheckNbfUvParallel(dAngleTol, pzSurface, 0, &n, adParam, adAngle) != 0)
        return ax_Fail(acName, 11, "gm_CheckNbfUvParallel");
    if (n <= 0)
        return 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 12, "gm_GetSurfParamRange");
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(z.adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 13, "gm_CheckNbfPole");
    for (int i = 0; i < n && i < 4; ++i) {
        // Written as a negated comparison, so an angle that is not a number is skipped like one
        // that reaches the tolerance.
        if (!(adAngle[i] < dAngleTol))
            continue;
        const double u = adParam[2 * i], v = adParam[2 * i + 1];
        // The corner is assigned to the nearer end of the range. With u from 0 to 10 and v from 0
        // to 4, a corner at u 10, v 0 clears side 2 here and side 3 below, provided that neither
        // direction has a pole.
        if (iVPole == 0)
            aiSide[u < 0.5 * (u0 + u1) ? 0 : 1] = 0;
        if (iUPole == 0)
            aiSide[v < 0.5 * (v0 + v1) ? 2 : 3] = 0;
    }
    return 0;
}

// The ratio of extension length to extension value: the environment's
// positive number, else the default.
double st_ExtensionRatio()
{
    const char* ac = std::getenv(ENV_RATIO);
    if (ac == nullptr || *ac == '\0')
        return DEFAULT_RATIO;
    char* pEnd = nullptr;
    // strtod reports a range error through errno and does not reset it on success, so an old value
    // would make a good number look bad.
    errno = 0;
    const double d = std::strtod(ac, &pEnd);
    // Text without a leading number, a value out of range, infinity, not-a-number, zero and
    // negative values all give the default. Characters after the number are not looked at: "1.5x"
    // counts as 1.5.
    if (pEnd == ac || errno != 0 || !std::isfinite(d) || !(d > 0.0))
        return DEFAULT_RATIO;
    char acText[96];
    std::snprintf(acText, sizeof acText, "Ext ration from env=(%lf)", d);
    ax_ShowMessageString(MSG_INFO, 2, acText);
    return d;
}

// Whether the new surface differs from the face's in form, orders or
// rationality, so that the continuity along the face's edges must be
// checked again.
int st_NeedToCheckExtendedSurface(AX_ELEMENT* pzFace, NF_SURFACE* pzNew, int* pbNeed)
{
    static const char* const acName = "st_NeedToCheckExtendedSurface";
    if (pbNeed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbNeed = 1;
    NF_SURFACE* pzOld = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOld) != 0 || pzOld == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iOld = FLAG_UNKNOWN, iNew = FLAG_UNKNOWN;
    if (ac_GetNbfType(pzOld, &iOld) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    if (ac_GetNbfType(pzNew, &iNew) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfType");
    // The result was preset to 1, so leaving here asks for the check. An unknown form on either
    // surface does not count as a difference and the comparison goes on.
    if (iOld != iNew && iOld != FLAG_UNKNOWN && iNew != FLAG_UNKNOWN)
        return 0;
    int32_t aiOld[6] = {0, 0, 0, 0, 0, 0}, aiNew[6] = {0, 0, 0, 0, 0, 0};
    if (nfGetInt(pzOld, &aiOld[0], &aiOld[1], &aiOld[2], &aiOld[3], &aiOld[4], &aiOld[5]) != 0)
        return ax_Fail(acName, 21, "nfGetInt");
    if (nfGetInt(pzNew, &aiNew[0], &aiNew[1], &aiNew[2], &aiNew[3], &aiNew[4], &aiNew[5]) != 0)
        return ax_Fail(acName, 22, "nfGetInt");
    // The call delivers six numbers per surface, but just the first two decide. The other four may
    // differ without asking for a check.
    if (aiOld[0] != aiNew[0] || aiOld[1] != aiNew[1])
        return 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 31, "ax_GetTol");
    int iOldU = 0, iOldV = 0, iNewU = 0, iNewV = 0;
    if (gm_CheckNbfRational(adTol, pzOld, &iOldU, &iOldV) != 0)
        return ax_Fail(acName, 32, "gm_CheckNbfRational");
    if (gm_CheckNbfRational(adTol, pzNew, &iNewU, &iNewV) != 0)
        return ax_Fail(acName, 33, "gm_CheckNbfRational");
    // The single place that lifts the need for a check: the form showed no difference, the first
    // two numbers match and the rationality agrees in both directions.
    if (iOldU == iNewU && iOldV == iNewV)
        *pbNeed = 0;
    return 0;
}

// 0 with *pbValid; 11, 12 when it cannot be decided.
int st_ValidateNewSurface(AX_ELEMENT* pzFace, NF_SURFACE* pzNew, int* pbValid)
{
    static const char* const acName = "st_ValidateNewSurface";
    *pbValid = 0;
    int bNeed = 1;
    if (st_NeedToCheckExtendedSurface(pzFace, pzNew, &bNeed) != 0)
        return ax_Fail(acName, 11, "st_NeedToCheckExtendedSurface");
    // When nothing relevant changed, the surface is accepted without the continuity test. That
    // test is the sole source of a rejection; failures come back as 11 or 12 instead.
    if (!bNeed) {
        *pbValid = 1;
        return 0;
    }
    AX_ELEMENT* pzTSur = nullptr;
    int bKeep = 0;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr ||
        ax_CheckNewNbfKeepContinuity(pzTSur, pzNew, &bKeep) != 0)
        return ax_Fail(acName, 12, "ax_CheckNewNbfKeepContinuity");
    *pbValid = bKeep != 0 ? 1 : 0;
    return 0;
}

// The surface's closedness for the target system; a failure is logged and
// the factor stays.
double st_FactorForTarget(const double adTol[3], NF_SURFACE* pzSurface, int iTarget)
{
    if (iTarget != CAD_NX_IDEAS)
        return 1.0;
    int iU = 0, iV = 0;
    // A failed closedness test is not fatal. It is logged under Prepare's name with code 102, and
    // the smaller factor is used, as for a surface with zero results in both directions.
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0) {
        ax_ErrorClear("st_PrepareExtension", 102, "gm_CheckNbfOpnCls", __FILE__, __LINE__);
        return FACTOR_NX_IDEAS;
    }
    return iU != 0 || iV != 0 ? 1.0 : FACTOR_NX_IDEAS;
}

} // namespace

// The context stores a pointer to this object's own routines, and Prepare gives the context's
// address to the commands. The object must therefore stay in place and outlive them; the deleted
// copy operations fit that.
GrgCalcExtendedSurface::GrgCalcExtendedSurface(const double adTol[3], double dExtension, int bNearTest,
                                               int bOnBoundary, int bAngleCheck)
    : m_zRoutines(ax_GetModel()),
      m_dExtension(dExtension),
      m_bNearTest(bNearTest),
      m_bOnBoundary(bOnBoundary),
      m_bAngleCheck(bAngleCheck)
{
    KXU_GUARD("GrgCalcExtendedSurface::GrgCalcExtendedSurface", [&] {
        KXU_ASSERT(adTol != nullptr);
        m_zContext.pzRoutines = &m_zRoutines;
        for (int k = 0; k < 3; ++k)
            m_zContext.adTol[k] = adTol[k];
        // These two tolerances are read from the model once and kept in the context. Prepare takes
        // the flatness tolerance from there, so a later change in the model does not reach this
        // object.
        if (ax_GetTolByIndex(0, &m_zContext.dTol0) != 0 || ax_GetTolByIndex(3, &m_zContext.dTol3) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
        m_zContext.bCheckSrfType = ax_GetSwitch(AX_SW_CHECK_SRF_TYPE, nullptr) != 0;
    });
}

// Works on a fresh record for each call and stores nothing about the face in this object. Leaving
// with 0 and no surface in the command is a normal result, yet the uv curves may have been
// recomputed and flags cleared by then.
int GrgCalcExtendedSurface::Prepare(AX_ELEMENT*& pzFace, GrgCalcExtendedSurfaceCommand& zCommand) const
{
    static const char* const acName = "st_PrepareExtension";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        zCommand.m_pzContext = &m_zContext;
        ExtensionRecord z;
        for (int k = 0; k < 3; ++k)
            z.adTol[k] = m_zContext.adTol[k];
        z.dExtension = m_dExtension;
        z.bNearTest = m_bNearTest;
        z.bOnBoundary = m_bOnBoundary;
        z.bAngleCheck = m_bAngleCheck;

        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
        // Must come before the walks and the uv bounds at the end, because they all work on the uv
        // curves.
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, 12, "ax_stfcpu");
        if (ax_GetFaceSurfGeometryPtr(pzFace, &z.pzSurface) != 0 || z.pzSurface == nullptr)
            return ax_Fail(acName, 21, "ax_GetFaceSurfGeometryPtr");
        if (ac_GetNbfType(z.pzSurface, &z.iForm) != 0)
            return ax_Fail(acName, 22, "ac_GetNbfType");
        if (!z.Plane()) {
            // A flat free-form surface is treated as the plane it is.
            const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
            int bFlat = 0;
            // If the flatness test fails, the error is logged and the form stays as read. Treating
            // the surface as a plane matters in both walks: its flags are not cleared and flagged
            // shared curves still get the near test.
            if (nfApNfPl(&zTol, m_zContext.dTol0, z.pzSurface, &bFlat, nullptr) != 0)
                ax_ErrorClear(acName, 23, "st_CheckSurfaceAlmostPlane", __FILE__, __LINE__);
            else if (bFlat)
                z.iForm = NF_TYPE_PLANE;
        }
        int32_t iTarget = 0;
        if (ax_GetModelDstCadId(ax_GetModel(), &iTarget) != 0)
            return ax_Fail(acName, 101, "ax_GetModelDstCadId");
        z.dFactor = st_FactorForTarget(z.adTol, z.pzSurface, iTarget);
        // With the default ratio of 2 and an extension value of 0.5 the command is told to extend
        // by 1. The near test keeps using 0.5.
        const double dLength = st_ExtensionRatio() * m_dExtension;

        const int64_t lData = reinterpret_cast<int64_t>(&z);
        // This walk must come first: the next one turns flags into marks, and a doubtful flag
        // still in place would mark its side.
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_ClearSuspiciousBoundaryFlag, 0, lData) != 0)
            return ax_Fail(acName, 31, "ax_DoForAllWithData");
        if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvcNearBnd, 1, lData) != 0)
            return ax_Fail(acName, 32, "ax_DoForAllWithData");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnClsForDiv(z.adTol, z.pzSurface, &iU, &iV) != 0)
            return ax_Fail(acName, 33, "gm_CheckNbfOpnClsForDiv");
        // A result of 1 or 2 rules out both sides of that direction, whatever the walks have
        // marked. Other results leave the marks alone.
        if (iU == 1 || iU == 2)
            z.aiSide[0] = z.aiSide[1] = 0;
        if (iV == 1 || iV == 2)
            z.aiSide[2] = z.aiSide[3] = 0;
        // Failure here is tolerated: the error is logged and the sides are extended as marked so
        // far.
        if (st_CheckZeroDegreeBoundaryAngle(z, z.pzSurface, z.aiSide) != 0)
            ax_ErrorClear(acName, 34, "st_CheckZeroDegreeBoundaryAngle", __FILE__, __LINE__);
        // No copy has been made up to this point, so a face with nothing to extend leaves the
        // command's surface pointer untouched.
        if (z.aiSide[0] == 0 && z.aiSide[1] == 0 && z.aiSide[2] == 0 && z.aiSide[3] == 0)
            return 0;

        if (ax_CopyFaceSurfGeometry(pzFace, &zCommand.m_pzSurface) != 0 || zCommand.m_pzSurface == nullptr)
            return ax_Fail(acName, 41, "ax_CopyFaceSurfGeometry");
        double* a = zCommand.m_adTrimParam;
        // These are the uv bounds of the outer loop, not of the whole surface, so the command
        // knows which region the face really uses.
        if (ax_cluvmm2(z.adTol, pzLoop, z.adTol[2], AX_UVMM_MODE_NO_MARGIN, &a[0], &a[1], &a[2], &a[3]) != 0)
            return ax_Fail(acName, 42, "ax_cluvmm2");
        zCommand.m_dBaseLength = dLength;
        for (int k = 0; k < 4; ++k)
            zCommand.m_abBoundary[k] = z.aiSide[k] != 0;
        return 0;
    });
}

// The three early ways out with 0 leave the face as it was: no surface, nothing extended, or
// continuity not kept. From the replacement onwards the face already has the new surface, and an
// error code does not bring the old one back.
int GrgCalcExtendedSurface::UpdateResult(AX_ELEMENT*& pzFace, GrgCalcExtendedSurfaceCommand& zCommand) const
{
    static const char* const acName = "GrgCalcExtendedSurface::UpdateResult";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The command's surface goes on every way out.
        struct Release {
            GrgCalcExtendedSurfaceCommand& z;
            ~Release()
            {
                // Also runs when an exception leaves the block, so the caller must not use the
                // command's surface after this method.
                if (z.m_pzSurface != nullptr)
                    nfFreNbf(&z.m_pzSurface);
            }
        } zRelease{zCommand};
        // A surface that was only trimmed back to the loop is no gain.
        if (zCommand.m_pzSurface == nullptr || zCommand.m_nExtended <= 0)
            return 0;
        int bValid = 0;
        if (const int iRc = st_ValidateNewSurface(pzFace, zCommand.m_pzSurface, &bValid))
            return ax_Fail(acName, iRc, "st_ValidateNewSurface");
        if (!bValid)
            return 0;
        if (ax_ReplaceFaceBaseSurface(pzFace, zCommand.m_pzSurface) != 0)
            throw KxuRuntimeErrorWithMsg("ax_ReplaceFaceBaseSurface", __FILE__, __LINE__);
        // The replacement drops the uv geometry: the edges get theirs on
        // the new surface before the flags are read from it.
        if (const int iRc = ax_stfcpu(pzFace))
            return ax_Fail(acName, iRc, "ax_stfcpu");
        if (const int iRc = ax_SetBoundaryFlagToFace(m_zContext.adTol, pzFace))
            return ax_Fail(acName, iRc, "ax_SetBoundaryFlagToFace");
        // Fetched after the replacement, so that the mark set below goes to what the face holds
        // now.
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetFaceTSur", __FILE__, __LINE__);
        if (ax_SetCheckedInfoOfSelfIntSurface(pzTSur, 1) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetCheckedInfoOfSelfIntSurface", __FILE__, __LINE__);
        return 0;
    });
}
