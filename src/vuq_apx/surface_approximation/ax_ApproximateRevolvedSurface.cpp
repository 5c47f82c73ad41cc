/*
 * Rebuilds surfaces of revolution and helix surfaces from an approximated profile curve. Both
 * entry points fill an ST_REVOLVED with the surface element, its present net, the rotation
 * direction and the pole flags, take the profile out of the old surface, approximate it, and build
 * a new net from the result. They meet again in st_Finish, which carries direction, poles and type
 * over to the new net and stores it. The old net must stay in place until then, because the axis,
 * angles and poles are read from it.
 */
#include "vuq_apx/surface_approximation/ax_ApproximateRevolvedSurface.h"

#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/extension/ax_gtcshl.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcsrv.h"
#include "vuq_geometry/interface/query/analytic/gm_CheckRotDir.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ac_GetHelixAll.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace {

const char* const NAME_REV = "ax_ApproximateRevolution";
const char* const NAME_HELIX = "ax_ApproximateHelix";

// What both rebuilds read before the profile is approximated.
struct ST_REVOLVED {
    // The element that receives the new net at the end, while pzNbf is its present record and the
    // source of the data to carry over.
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzNbf = nullptr;
    // 0 when the surface turns in u, 1 when it turns in v; -1 until st_RotationAndPoles has read
    // or decided it.
    int iRot = -1;
    int iUPole = 0, iVPole = 0;
};

int st_ForbidChange(const char* acName, int iMode, AX_ELEMENT* pzTSur, int* pbForbid)
{
    *pbForbid = 0;
    // Conversion does not ask for the mark at all: the flag stays 0 and the caller carries on.
    if (iMode != 0)
        return 0;
    if (const int iRc = ax_TSurIsForbidChange(pzTSur, pbForbid))
        return ax_Fail(acName, iRc, "ax_TSurIsForbidChange");
    return 0;
}

int st_SurfaceOf(const char* acName, AX_ELEMENT* pzTSur, ST_REVOLVED* pz)
{
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pz->pzSurface))
        return ax_Fail(acName, iRc, "ax_GetTSurSurface");
    // A null record with code 0 is reported as 3, because both rebuilds read the net through this
    // pointer.
    if (const int iRc = ax_GetSurfGeometryPtr(pz->pzSurface, &pz->pzNbf); iRc != 0 || pz->pzNbf == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 3, "ax_GetSurfGeometryPtr");
    return 0;
}

// The rotation direction (decided and stored when unknown) and the pole
// flags to put back after the rebuild.
int st_RotationAndPoles(const char* acName, const double adTol[3], ST_REVOLVED* pz)
{
    if (const int iRc = ac_GetNbfRotationParam(pz->pzNbf, &pz->iRot))
        return ax_Fail(acName, iRc, "ac_GetNbfRotationParam");
    if (pz->iRot != 0 && pz->iRot != 1) {
        int32_t iDir = -1;
        if (const int iRc = gm_CheckRotDir(adTol, pz->pzNbf, &iDir))
            return ax_Fail(acName, iRc, "gm_CheckRotDir");
        // Stored in the old record too, so the decision outlasts this call even when the rebuild
        // stops later on.
        if (const int iRc = ac_SetNbfRotationParam(pz->pzNbf, iDir))
            return ax_Fail(acName, iRc, "ac_SetNbfRotationParam");
        pz->iRot = iDir;
    }
    // The poles are read from the old net while it is still there; st_Finish applies them to the
    // new one.
    if (const int iRc = gm_CheckNbfPole(adTol, pz->pzNbf, &pz->iUPole, &pz->iVPole))
        return ax_Fail(acName, iRc, "gm_CheckNbfPole");
    return 0;
}

// The profile approximation with the surface switches and half the
// distance tolerance.
int st_ApproximateProfile(const double adTol[3], int iMode, const NW_CURVE* pzProfile, NW_CURVE** ppzNew)
{
    // Just the distance is halved: tolerances (1e-6, 1e-12, 0.01) reach the curve approximation as
    // (1e-6, 1e-12, 0.005).
    const double adHalf[3] = {adTol[0], adTol[1], 0.5 * adTol[2]};
    return ax_ApproximateNurbsCurve3(adHalf, iMode, ax_GetSwitch(AX_SW_APPROXIMATE_RATIONAL_GENERAL_SURFACE, nullptr) != 0,
                                     ax_GetSwitch(AX_SW_APX_LMT_SRF_ORD, nullptr),
                                     ax_GetSwitch(AX_SW_APPROXIMATE_SRF, nullptr), pzProfile, ppzNew);
}

void st_Announce(const char* acFormat, AX_ELEMENT* pzTSur)
{
    // The text is built and shown at debug levels of 5 and above.
    if (ax_GetDebugLevel() <= 4)
        return;
    int32_t iId = 0;
    ax_getidx(pzTSur, &iId);
    char acText[96];
    std::snprintf(acText, sizeof acText, acFormat, iId);
    ax_ShowMessageString(0, 5, acText);
}

// Rotation parameter, collapsed poles, type, then the replacement.
int st_Finish(const char* acName, const double adTol[3], const ST_REVOLVED& z, int iType, NF_SURFACE* pzNew)
{
    // The new net has to carry the direction before it is stored, or the next run would have to
    // decide it again.
    if (const int iRc = ac_SetNbfRotationParam(pzNew, z.iRot))
        return ax_Fail(acName, iRc, "ac_SetNbfRotationParam");
    // Called when at least one pole flag is positive; a flag of zero or below goes in as 0, so
    // flags (2, -1) are passed as (2, 0).
    if (z.iUPole > 0 || z.iVPole > 0)
        if (const int iRc = gm_MaintainDegenCpt(adTol, z.iUPole > 0 ? z.iUPole : 0, z.iVPole > 0 ? z.iVPole : 0, pzNew))
            return ax_Fail(acName, iRc, "gm_MaintainDegenCpt");
    if (const int iRc = ac_SetNbfType(pzNew, iType))
        return ax_Fail(acName, iRc, "ac_SetNbfType");
    const int iRc = ax_ReplaceSurfaceGeometry3(z.pzSurface, pzNew, AX_UV_MODE_REMOVE,
                                               ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr));
    // A negative code means the replacement was declined and the old net stays; it is not an
    // error, so the result is still 0.
    if (iRc > 0)
        return ax_Fail(acName, iRc, "ax_ReplaceSurfaceGeometry3");
    return 0;
}

}  // namespace

int ax_ApproximateRevolution(const double adTol[3], int iMode, AX_ELEMENT* pzTSur)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME_REV, 2, "NULL input");
    int bForbid = 0;
    if (const int iRc = st_ForbidChange(NAME_REV, iMode, pzTSur, &bForbid))
        return iRc;
    if (bForbid)
        return -100;
    ST_REVOLVED z;
    if (const int iRc = st_SurfaceOf(NAME_REV, pzTSur, &z))
        return iRc;
    // Called for its return code alone, with no outputs. It stands before st_RotationAndPoles so
    // that a surface without revolution data is turned away before a rotation direction is stored
    // in it.
    if (const int iRc = ax_gtcsrv(0, z.pzSurface, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
        return ax_Fail(NAME_REV, iRc, "ax_gtcsrv");
    if (const int iRc = st_RotationAndPoles(NAME_REV, adTol, &z))
        return iRc;

    // The profile runs across the rotation, at its start.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const NF_SURFACE* pzNbf = z.pzNbf;
    na::CurveHolder zProfile;
    // A surface turning in v (iRot 1) takes flag 2 and the first v knot, giving the curve along u
    // where the turn begins; one turning in u takes flag 1 and the first u knot.
    const int iDirFlag = z.iRot == 1 ? 2 : 1;
    if (const int iRc = nfNbsUvv(&zTol, iDirFlag, pzNbf->uknot[0], pzNbf->vknot[0], z.pzNbf, zProfile.Out()))
        return ax_Fail(NAME_REV, iRc, "nfNbsUvv");

    na::CurveHolder zNewProfile;
    const int iApx = st_ApproximateProfile(adTol, iMode, zProfile.Get(), zNewProfile.Out());
    int iProfileRational = 0;
    // -1 says the profile is good as it stands. The surface is still revolved again, from a copy
    // of the profile, and the copy may be rational, so that is looked up for the flags set below.
    if (iApx == -1) {
        // Empties the holder first, since the approximation may have put a curve into it along
        // with its -1.
        zNewProfile.Reset(nullptr);
        if (const int iRc = nwCpyNbs(zProfile.Get(), zNewProfile.Out()))
            return ax_Fail(NAME_REV, iRc, "nwCpyNbs");
        if (const int iRc = gm_CheckNbcRational(adTol[1], zProfile.Get(), &iProfileRational))
            return ax_Fail(NAME_REV, iRc, "gm_CheckNbcRational");
    } else if (iApx != 0) {
        return iApx;
    }
    st_Announce("Revolution approximation for [%" PRId32 "]\n", pzTSur);

    double adOrigin[3], adAxis[3], dSpan = 0.0;
    // Origin, axis and swept angle come from the old surface, so the new one covers the same turn.
    if (const int iRc = ac_GetRevData(z.pzNbf, adOrigin, adAxis, &dSpan))
        return ax_Fail(NAME_REV, iRc, "ac_GetRevData");
    na::SurfaceHolder zRevolved;
    if (const int iRc = nfRvlNbs(&zTol, adOrigin, adAxis, dSpan, zNewProfile.Get(), zRevolved.Out()))
        return ax_Fail(NAME_REV, iRc, "nfRvlNbs");
    // The revolution turns in v; a surface that turned in u is transposed.
    if (z.iRot == 0) {
        na::SurfaceHolder zTransposed;
        if (const int iRc = nfTrpNbf(zRevolved.Get(), zTransposed.Out()))
            return ax_Fail(NAME_REV, iRc, "nfTrpNbf");
        // The transposed net takes the place of the first one, so the steps below work on
        // zRevolved whichever way the surface turns.
        zRevolved.Reset(zTransposed.Release());
    }
    const int iRotDir = z.iRot == 0 ? 0 : 1;
    // A circular arc needs weights to be exact, so the rotation direction is marked rational
    // whatever the profile is.
    if (const int iRc = ac_SetNbfRationalFlag(zRevolved.Get(), iRotDir, 1))
        return ax_Fail(NAME_REV, iRc, "ac_SetNbfRationalFlag");
    // Across the rotation the flag follows the profile: 0 for an approximated one, and for a
    // copied one the finding of gm_CheckNbcRational.
    if (const int iRc = ac_SetNbfRationalFlag(zRevolved.Get(), 1 - iRotDir, iProfileRational != 0 ? 1 : 0))
        return ax_Fail(NAME_REV, iRc, "ac_SetNbfRationalFlag");
    return st_Finish(NAME_REV, adTol, z, NF_TYPE_REVOLUTION, zRevolved.Get());
}

int ax_ApproximateHelix(const double adTol[3], int iMode, AX_ELEMENT* pzTSur)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail(NAME_HELIX, 2, "NULL input");
    int bForbid = 0;
    if (const int iRc = st_ForbidChange(NAME_HELIX, iMode, pzTSur, &bForbid))
        return iRc;
    if (bForbid)
        return -100;
    ST_REVOLVED z;
    if (const int iRc = st_SurfaceOf(NAME_HELIX, pzTSur, &z))
        return iRc;
    // No helix form, or a surface of another kind: nothing to rebuild from.
    if (ax_gtcshl(0, z.pzSurface, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME_HELIX, 99, "ax_gtcshl");

    void* pForm = nullptr;
    // A missing form, or a negative code, becomes 99 like the other unreadable helix data;
    // positive codes are kept.
    if (const int iRc = ac_GetNbfAnalytic(z.pzNbf, &pForm); iRc != 0 || pForm == nullptr)
        return ax_Fail(NAME_HELIX, iRc > 0 ? iRc : 99, "ac_GetNbfAnalytic");
    double adOrigin[3], adU[3], adV[3], adN[3], dBgn = 0, dEnd = 0, dBot = 0, dTop = 0, dPitch = 0;
    na::CurveHolder zProfile;
    // Reads the frame, the profile, the angle and height ranges and the pitch; apart from the
    // profile they go unchanged into ac_CreateHelix.
    if (const int iRc = ac_GetHelixAll(z.pzNbf, adOrigin, adU, adV, adN, zProfile.Out(), &dBgn, &dEnd, &dBot, &dTop,
                                       &dPitch))
        return ax_Fail(NAME_HELIX, iRc, "ac_GetHelixAll");
    if (const int iRc = st_RotationAndPoles(NAME_HELIX, adTol, &z))
        return iRc;

    na::CurveHolder zNewProfile;
    const int iApx = st_ApproximateProfile(adTol, iMode, zProfile.Get(), zNewProfile.Out());
    // Unlike the revolution, -1 ends the work here with the old net kept, and
    // ax_ApproximateSurface3 turns it into success.
    if (iApx != 0)
        return iApx;
    st_Announce("Helix approximation for [%" PRId32 "]\n", pzTSur);

    NF_HELIX* pzHelix = nullptr;
    if (const int iRc = ac_CreateHelix(adOrigin, adU, adV, adN, dBgn, dEnd, dBot, dTop, zNewProfile.Get(), dPitch,
                                       &pzHelix))
        return ax_Fail(NAME_HELIX, iRc, "ac_CreateHelix");
    na::SurfaceHolder zNew;
    const int iCnv = gm_CnvHelixToNURB(z.iRot, pzHelix, zNew.Out());
    // The helix form is a temporary that just feeds the conversion. It is freed before iCnv is
    // looked at, so a failed conversion releases it as well.
    void* pFree = pzHelix;
    nfFreGeo(&pFree);
    if (iCnv != 0)
        return ax_Fail(NAME_HELIX, iCnv, "gm_CnvHelixToNURB");
    return st_Finish(NAME_HELIX, adTol, z, NF_TYPE_HELIX, zNew.Get());
}
