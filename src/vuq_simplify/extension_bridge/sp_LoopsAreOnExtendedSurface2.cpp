/*
 * Decides whether two faces that meet at an edge could share one surface: each side's surface is
 * extended by roughly the other side's width, and the other side's edges are tested against it.
 * Either side may be a face set instead of a single face. The public function checks the arguments
 * and runs the search once with closed surfaces merely copied; if that finds nothing and a surface
 * was closed, it runs again with those extended too. Candidates pass through extension, analytic
 * enlargement, ranking and normalization before the tests. Holders own the intermediate surfaces
 * until the accepted one is released to the caller.
 */
#include "vuq_simplify/extension_bridge/sp_LoopsAreOnExtendedSurface2.h"

#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_simplify/face_merge/sp_GetInfoMergeableFaces.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ac_GetTorusData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const kPassName = "st_LoopsAreOnExtendedSurface";

// Lies below the lowest rank a surface type can get, which is 0, so one test for a negative
// priority drops the candidate.
const int PRIORITY_EXCLUDED = -1;
// A single face's size is widened; a face set's is taken as it is.
const double FACE_WIDTH_FACTOR = 1.5;
const double SHRINK_FACTOR = 0.75;
const int MAX_SIDE_RETRIES = 10;
const int EXTEND_MODE_DEFAULT = 0;
const int EXTEND_MODE_TOWARDS_PLANE = 3;

// Sole owner of a NURBS surface, freed with nfFreNbf. Copying is disabled because two holders of
// one pointer would free it twice.
class SurfaceHolder {
public:
    SurfaceHolder() = default;
    SurfaceHolder(const SurfaceHolder&) = delete;
    SurfaceHolder& operator=(const SurfaceHolder&) = delete;
    ~SurfaceHolder() { Reset(nullptr); }
    // For passing to functions that write a new surface. The old one is freed first, so a retry
    // into the same holder does not leak, and the holder is null if the callee writes nothing.
    NF_SURFACE** Out()
    {
        Reset(nullptr);
        return &m_p;
    }
    NF_SURFACE* Get() const { return m_p; }
    NF_SURFACE* Release() { return std::exchange(m_p, nullptr); }
    // Takes over p. Handing in the pointer already held is harmless, since the test keeps it from
    // being freed.
    void Reset(NF_SURFACE* p)
    {
        if (m_p != nullptr && m_p != p)
            nfFreNbf(&m_p);
        m_p = p;
    }

private:
    NF_SURFACE* m_p = nullptr;
};

// An analytic form copy or a new one, freed on every way out.
class FormHolder {
public:
    FormHolder() = default;
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    ~FormHolder()
    {
        if (m_p != nullptr)
            nfFreGeo(&m_p);
    }
    // Unlike the surface holder's Out, this frees nothing first, so a holder must be filled only
    // once.
    void** Out() { return &m_p; }
    void* Get() const { return m_p; }

private:
    void* m_p = nullptr;
};

bool st_IsClosedState(int iState) { return iState == 1 || iState == 2; }

// The two results are written only on success; callers initialise them and must check the return
// code. States 1 and 2 both count as closed.
int st_IsClosed(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, bool* pbClosedU, bool* pbClosedV)
{
    int iU = 0, iV = 0;
    if (const int iRc = gm_CheckNbfOpnCls(adTol, dCloseTol, pzSurface, &iU, &iV))
        return iRc;
    *pbClosedU = st_IsClosedState(iU);
    *pbClosedV = st_IsClosedState(iV);
    return 0;
}

// Ranks how desirable a surface type is as the common surface: planes highest with 7, then the
// other analytic types, and 0 for anything not listed. The rank matters only when the caller lets
// it decide the order of the candidates.
int st_GetNbfTypePriority(NF_SURFACE* pzSurface, int* piPriority)
{
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return ax_Fail("st_GetNbfTypePriority", iRc, "ac_GetNbfType");
    switch (iType) {
    case NF_TYPE_PLANE:
    case NF_TYPE_INFINITE_PLANE: *piPriority = 7; break;
    case NF_TYPE_CYLINDER: *piPriority = 6; break;
    case NF_TYPE_CONE: *piPriority = 5; break;
    case NF_TYPE_SPHERE:
    case NF_TYPE_TORUS: *piPriority = 4; break;
    case NF_TYPE_TABCYL: *piPriority = 3; break;
    case NF_TYPE_REVOLUTION: *piPriority = 2; break;
    case NF_TYPE_HELIX: *piPriority = 1; break;
    default: *piPriority = 0; break;
    }
    return 0;
}

// Measures the first loop of the face only; further loops do not enter the width.
int st_CalcApproximateWidthOfFace(AX_ELEMENT* pzFace, double* pdWidth)
{
    static const char* const acName = "st_CalcApproximateWidthOfFace";
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &apzEdge);
    // The array goes to st_Take before the status is examined, with a count of 0 after a failure,
    // so no entries are read from a list that was not completed.
    const std::vector<AX_ELEMENT*> vEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_CollectAllEdgeInLoop");
    if (sp_CalcHoleLength(static_cast<int>(vEdge.size()), vEdge.data(), nullptr, pdWidth) != 0)
        return ax_Fail(acName, 21, "sp_CalcHoleLength");
    return 0;
}

// Here the edges of all faces in the set are measured together, not just one loop as for a single
// face.
int st_CalcApproximateWidthOfFaceSet(AX_ELEMENT* pzFaceSet, double* pdWidth)
{
    static const char* const acName = "st_CalcApproximateWidthOfFaceSet";
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    int iRc = sp_GetInfoMergeableFaces(pzFaceSet, &nFace, &apzFace, nullptr);
    std::vector<AX_ELEMENT*> vFace = st_Take(iRc == 0 ? nFace : 0, apzFace);
    if (iRc != 0)
        return ax_Fail(acName, 11, "sp_GetInfoMergeableFaces");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    iRc = ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 12, "ax_CollectAllEdgeInFaces");
    if (sp_CalcHoleLength(static_cast<int>(vEdge.size()), vEdge.data(), nullptr, pdWidth) != 0)
        return ax_Fail(acName, 21, "sp_CalcHoleLength");
    return 0;
}

// The full turn of a surface of rotation, and a plane widened by dDist on
// every side; other kinds stay. The new NURBS surface replaces *ppzSurface.
int st_EnlargeAnalyticSurface(const double adTol[3], double dDist, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_EnlargeAnalyticSurface";
    NF_SURFACE* pzSurface = *ppzSurface;
    // The analytic form is attached before type and form are read, so that the switch below works
    // on what this call has recognised.
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
        return ax_Fail(acName, 11, "gm_AttachAnalyticSurface");
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    void* pForm = nullptr;
    const int iForm = ac_GetNbfAnalytic(pzSurface, &pForm);
    // No analytic form is an ordinary outcome, not an error: the surface stays as it is and the
    // record left by the query is cleared.
    if (iForm < 0 || (iForm == 0 && pForm == nullptr)) {
        erClear();
        return 0;
    }
    if (iForm > 0)
        return ax_Fail(acName, 13, "ac_GetNbfAnalytic");
    // The angles are changed on a copy, so the form belonging to the input surface keeps its range
    // if a later step fails.
    FormHolder zCopy;
    if (nfCpyGeo(iType, pForm, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail(acName, 14, "nfCpyGeo");
    int iRot = 0, iNrm = 0;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(acName, 15, "ac_GetNbfRotationParam");
    if (ac_GetNbfNormalDirection(pzSurface, &iNrm) != 0)
        return ax_Fail(acName, 16, "ac_GetNbfNormalDirection");
    // The rotation cases keep the start angle and set the end one full turn later: a cylinder from
    // 0.5 to 1.5 then runs from 0.5 to about 6.783. dDist plays no part in them; it widens planes
    // only.
    const double dTurn = 2.0 * M_PI;
    double a0 = 0, a1 = 0;
    SurfaceHolder zNew;
    switch (iType) {
    case NF_TYPE_PLANE: {
        double o[3], u[3], v[3], n[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (ac_GetPlaneAll(static_cast<NF_PLANE*>(zCopy.Get()), o, u, v, n, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 31, "ac_GetPlaneAll");
        NF_PLANE* pzPlane = nullptr;
        FormHolder zPlane;
        // With dDist 2, a plane over u from 0 to 10 becomes one from -2 to 12, and v is widened
        // likewise. The new plane goes into its holder before the status is tested, so it is freed
        // even when it comes back together with an error.
        const int iRc = ac_CreatePlane(o, u, v, n, u0 - dDist, u1 + dDist, v0 - dDist, v1 + dDist, &pzPlane);
        *zPlane.Out() = pzPlane;
        if (iRc != 0 || pzPlane == nullptr)
            return ax_Fail(acName, 32, "ac_CreatePlane");
        if (gm_CnvPlaneToNURB(pzPlane, zNew.Out()) != 0)
            return ax_Fail(acName, 33, "gm_CnvPlaneToNURB");
        break;
    }
    case NF_TYPE_CYLINDER: {
        NF_CYLINDER* pz = static_cast<NF_CYLINDER*>(zCopy.Get());
        if (ac_GetCylinderRotationAngle(pz, &a0, &a1) != 0)
            return ax_Fail(acName, 21, "ac_GetCylinderRotationAngle");
        if (ac_SetCylinderRotationAngle(pz, a0, a0 + dTurn) != 0)
            return ax_Fail(acName, 22, "ac_SetCylinderRotationAngle");
        if (gm_CnvCylinderToNURB(iRot, iNrm, pz, zNew.Out()) != 0)
            return ax_Fail(acName, 23, "gm_CnvCylinderToNURB");
        break;
    }
    case NF_TYPE_CONE: {
        NF_CONE* pz = static_cast<NF_CONE*>(zCopy.Get());
        if (ac_GetConeRotationAngle(pz, &a0, &a1) != 0)
            return ax_Fail(acName, 31, "ac_GetConeRotationAngle");
        if (ac_SetConeRotationAngle(pz, a0, a0 + dTurn) != 0)
            return ax_Fail(acName, 32, "ac_SetConeRotationAngle");
        if (gm_CnvConeToNURB(iRot, iNrm, pz, zNew.Out()) != 0)
            return ax_Fail(acName, 33, "gm_CnvConeToNURB");
        break;
    }
    case NF_TYPE_SPHERE: {
        NF_SPHERE* pz = static_cast<NF_SPHERE*>(zCopy.Get());
        if (ac_GetSphereRotationAngle(pz, &a0, &a1) != 0)
            return ax_Fail(acName, 41, "ac_GetSphereRotationAngle");
        if (ac_SetSphereRotationAngle(pz, a0, a0 + dTurn) != 0)
            return ax_Fail(acName, 42, "ac_SetSphereRotationAngle");
        if (gm_CnvSphereToNURB(iRot, iNrm, pz, zNew.Out()) != 0)
            return ax_Fail(acName, 43, "gm_CnvSphereToNURB");
        break;
    }
    case NF_TYPE_TORUS: {
        NF_TORUS* pz = static_cast<NF_TORUS*>(zCopy.Get());
        if (ac_GetTorusRotationAngle(pz, &a0, &a1) != 0)
            return ax_Fail(acName, 51, "ac_GetTorusRotationAngle");
        if (ac_SetTorusRotationAngle(pz, a0, a0 + dTurn) != 0)
            return ax_Fail(acName, 52, "ac_SetTorusRotationAngle");
        if (gm_CnvTorusToNURB(iRot, iNrm, pz, zNew.Out()) != 0)
            return ax_Fail(acName, 53, "gm_CnvTorusToNURB");
        break;
    }
    case NF_TYPE_REVOLUTION: {
        NF_REVOLUTION* pz = static_cast<NF_REVOLUTION*>(zCopy.Get());
        if (ac_GetRevolutionRotationAngle(pz, &a0, &a1) != 0)
            return ax_Fail(acName, 26, "ac_GetRevolutionRotationAngle");
        if (ac_SetRevolutionRotationAngle(pz, a0, a0 + dTurn) != 0)
            return ax_Fail(acName, 27, "ac_SetRevolutionRotationAngle");
        if (gm_CnvRevolutionToNURB(iRot, pz, zNew.Out()) != 0)
            return ax_Fail(acName, 53, "gm_CnvRevolutionToNURB");
        break;
    }
    // Types without a case, among them infinite planes, tabulated cylinders and helices, are left
    // unchanged, and that is a success.
    default: return 0;
    }
    if (zNew.Get() == nullptr)
        return 0;
    // The old surface is freed only now that its replacement exists. On each earlier return the
    // caller still owns the surface it passed in, unchanged in ownership and address.
    nfFreNbf(ppzSurface);
    *ppzSurface = zNew.Release();
    return 0;
}

// The UV curve runs along a seam of the surface.
int st_IsEdgeOnSeam(const double adTol[3], double dTolA, AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface, bool* pbOnSeam)
{
    static const char* const acName = "st_IsEdgeOnSeam";
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    bool bU = false, bV = false;
    if (st_IsClosed(adTol, dTolA, pzSurface, &bU, &bV) != 0)
        return ax_Fail(acName, 12, "gm_CheckNbfOpnCls");
    // The boundary flags fall into two groups, one matched with closure in U and the other with
    // closure in V. A curve flagged 3 is on a seam if the surface is closed in U; if it is closed
    // in V only, the same curve is not.
    const bool bOnUSide = iFlag == 3 || iFlag == 4 || iFlag == 6 || iFlag == 13 || iFlag == 14;
    const bool bOnVSide = iFlag == 1 || iFlag == 2 || iFlag == 5 || iFlag == 11 || iFlag == 12;
    *pbOnSeam = (bU && bOnUSide) || (bV && bOnVSide);
    return 0;
}

// The face's surface beyond its UV curve; an extension that closes an open
// surface is made again, shorter, while the distance stays above dTolA.
int st_ExtendSurfaceOufOfUvcs(const double adTol[3], double dTolA, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc,
                              double dDist, int iMode, NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_ExtendSurfaceOufOfUvcs";
    // The closure tests in this function use dTolA in place of the third model tolerance.
    const double adDivTol[3] = {adTol[0], adTol[1], dTolA};
    SurfaceHolder zExt;
    if (sp_ExtendSurfaceOufOfUvcs(adTol, dTolA, pzFace, 1, &pzUvc, dDist, iMode, 0, zExt.Out()) != 0)
        return ax_Fail(acName, 11, "sp_ExtendSurfaceOufOfUvcs");
    NF_SURFACE* pzOwn = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsForDiv(adDivTol, pzOwn, &iU, &iV) != 0)
        return ax_Fail(acName, 13, "gm_CheckNbfOpnClsForDiv");
    // If the face's own surface is already closed, an extension that is closed too is nothing new
    // and is accepted as it comes. The shrinking is meant for open surfaces whose ends would be
    // made to meet.
    const bool bOwnClosed = st_IsClosedState(iU) || st_IsClosedState(iV);
    bool bAcceptable = false;
    auto fnJudge = [&]() {
        bAcceptable = false;
        // A missing extension counts as unacceptable, so it leads to a shorter try just as one
        // that closes does.
        if (zExt.Get() == nullptr)
            return 0;
        if (bOwnClosed) {
            bAcceptable = true;
            return 0;
        }
        int iEU = 0, iEV = 0;
        if (gm_CheckNbfOpnClsForDiv(adDivTol, zExt.Get(), &iEU, &iEV) != 0)
            return ax_Fail(acName, 21, "gm_CheckNbfOpnClsForDiv");
        bAcceptable = !st_IsClosedState(iEU) && !st_IsClosedState(iEV);
        return 0;
    };
    if (const int iRc = fnJudge())
        return iRc;
    double d = dDist;
    for (bool bFirst = true; !bAcceptable; bFirst = false) {
        d *= SHRINK_FACTOR;
        // The first shorter try is made whatever its length; only later ones must exceed dTolA.
        // With dDist 4 and dTolA 2, the distances 3 and 2.25 are tried, and 1.6875 ends the loop.
        if (!bFirst && !(d > dTolA))
            break;
        if (sp_ExtendSurfaceOufOfUvcs(adTol, dTolA, pzFace, 1, &pzUvc, d, iMode, 0, zExt.Out()) != 0)
            return ax_Fail(acName, 12, "sp_ExtendSurfaceOufOfUvcs");
        if (const int iRc = fnJudge())
            return iRc;
    }
    // Only if no surface is held after the tries does a copy of the face's own geometry take its
    // place, so the caller gets something to test without any extension.
    if (zExt.Get() == nullptr && ax_CopyFaceSurfGeometry(pzFace, zExt.Out()) != 0)
        return ax_Fail(acName, 31, "ax_CopyFaceSurfGeometry");
    *ppzOut = zExt.Release();
    return 0;
}

// A face set's surface grown on all four sides by dDist.
int st_ExtendSurfaceOutOfUvcsInFaceSet(const double adTol[3], NF_SURFACE* pzSurface, double dDist, int iMode,
                                       NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_ExtendSurfaceOutOfUvcsInFaceSet";
    if (ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    SurfaceHolder zCur;
    if (nfCpyNbf(pzSurface, zCur.Out()) != 0 || zCur.Get() == nullptr)
        return ax_Fail(acName, 2, "nfCpyNbf");
    int iRU = 0, iRV = 0;
    // When the check fails, the copy is retyped as a general surface and checked once more; only a
    // second failure is an error. The input surface keeps its type.
    if (gm_CheckNbfRational(adTol, zCur.Get(), &iRU, &iRV) != 0) {
        erClear();
        if (ac_SetNbfType(zCur.Get(), NF_TYPE_GENERAL) != 0)
            return ax_Fail(acName, 3, "ac_SetNbfType");
        if (gm_CheckNbfRational(adTol, zCur.Get(), &iRU, &iRV) != 0)
            return ax_Fail(acName, 4, "gm_CheckNbfRational");
    }
    const bool bRational = iRU != 0 || iRV != 0;
    const double dTol2 = adTol[1];
    for (int iSide = 1; iSide <= 4; ++iSide) {
        double d = dDist, dAchieved = 0.0;
        SurfaceHolder zNew;
        if (const int iRc =
                gm_ExtendSurfaceAtOneBoundaryEnough(adTol, zCur.Get(), iSide, d, iMode, zNew.Out(), &dAchieved)) {
            if (iRc > 0 && !bRational)
                ax_Warn(acName, iRc, "gm_ExtendSurfaceAtOneBoundaryEnough");
            else
                erClear();
            // A failed side of a non-rational surface is given up at once. For a rational one the
            // gain is set to 0, which sends it into the retries with shorter distances below.
            if (!bRational)
                continue;
            dAchieved = 0.0;
        }
        // Next to nothing gained: shorter tries, until one gains more.
        for (int k = 0; k < MAX_SIDE_RETRIES && dAchieved > -dTol2 && dAchieved < dTol2; ++k) {
            d *= SHRINK_FACTOR;
            SurfaceHolder zTry;
            double dTry = 0.0;
            const int iRc = gm_ExtendSurfaceAtOneBoundaryEnough(adTol, zCur.Get(), iSide, d, iMode, zTry.Out(), &dTry);
            if (iRc != 0)
                erClear();
            // The latest try that yields a surface replaces the earlier one, even when its gain is
            // too small to end the loop.
            if (zTry.Get() != nullptr)
                zNew.Reset(zTry.Release());
            if (iRc == 0 && dTry > dTol2)
                break;
        }
        if (zNew.Get() != nullptr)
            zCur.Reset(zNew.Release());
    }
    *ppzOut = zCur.Release();
    return 0;
}

// Arguments of one search pass. It owns nothing, so the arrays it points to must outlive the call.
// abClosed describes the surfaces given for pass 0 and has no effect in pass 1.
struct PassInput {
    const double* adTol;
    double dTolA, dTolB;
    AX_ELEMENT* const* apzUvc;
    AX_ELEMENT* const* apzFace;
    int iOrderMode;
    NF_SURFACE* const* apzSurface;
    AX_ELEMENT* const* apzFaceSet;
    const bool* abClosed;
    int iPass;
};

// One search over both candidates. Finding none is a success with *pbFound 0 and *piIndex -1;
// *ppzSurface is written only on a hit, and the caller then owns it.
int st_LoopsAreOnExtendedSurface(const PassInput& z, int* pbFound, int* piIndex, NF_SURFACE** ppzSurface)
{
    static const char* const acName = kPassName;
    if (pbFound == nullptr || piIndex == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piIndex = -1;
    *pbFound = 0;
    double adWidth[2] = {0, 0};
    bool abSet[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzSet = z.apzFaceSet != nullptr ? z.apzFaceSet[i] : nullptr;
        if (pzSet != nullptr) {
            if (st_CalcApproximateWidthOfFaceSet(pzSet, &adWidth[i]) != 0)
                return ax_Fail(acName, 11, "st_CalcApproximateWidthOfFaceSet");
            abSet[i] = true;
            continue;
        }
        if (ax_stfcpu(z.apzFace[i]) != 0)
            return ax_Fail(acName, 12, "ax_stfcpu");
        if (st_CalcApproximateWidthOfFace(z.apzFace[i], &adWidth[i]) != 0)
            return ax_Fail(acName, 11, "st_CalcApproximateWidthOfFace");
        // A face of width 4 counts as 6, while a face set of width 4 stays at 4.
        adWidth[i] *= FACE_WIDTH_FACTOR;
    }
    int aiMode[2] = {EXTEND_MODE_DEFAULT, EXTEND_MODE_DEFAULT};
    if (sp_GetMergeFaceRatio() < 0.0) {
        const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
        for (int i = 0; i < 2; ++i) {
            // The mode for one side depends on the other side's surface: if that is a plane, or
            // flat within tolerance, this side is extended in the mode towards a plane. A failed
            // flatness test counts as not flat and keeps the default mode.
            NF_SURFACE* pzOther = z.apzSurface[1 - i];
            int iType = -1, bPlanar = 0;
            if (ac_GetNbfType(pzOther, &iType) != 0)
                erClear();
            if (iType != NF_TYPE_PLANE && nfApNfPl(&zTol, z.adTol[2], pzOther, &bPlanar, nullptr) != 0) {
                erClear();
                bPlanar = 0;
            }
            if (iType == NF_TYPE_PLANE || bPlanar)
                aiMode[i] = EXTEND_MODE_TOWARDS_PLANE;
        }
    }
    SurfaceHolder azExt[2];
    int aiPriority[2] = {PRIORITY_EXCLUDED, PRIORITY_EXCLUDED};
    for (int i = 0; i < 2; ++i) {
        // Each surface must reach across the other side, so it grows by the other's width. If side
        // 0 has width 6 and side 1 has width 10, surface 0 is extended by 10 and surface 1 by 6.
        const double dOtherWidth = adWidth[1 - i];
        // In the first pass a closed surface is not extended, only copied. The second pass lifts
        // this restriction.
        const bool bCopyOnly = z.iPass == 0 && z.abClosed[i];
        if (bCopyOnly) {
            if (nfCpyNbf(z.apzSurface[i], azExt[i].Out()) != 0)
                return ax_Fail(acName, 10, "nfCpyNbf");
        } else if (abSet[i]) {
            if (st_ExtendSurfaceOutOfUvcsInFaceSet(z.adTol, z.apzSurface[i], dOtherWidth, aiMode[i], azExt[i].Out()) !=
                0)
                return ax_Fail(acName, 12, "st_ExtendSurfaceOutOfUvcsInFaceSet");
        } else if (st_ExtendSurfaceOufOfUvcs(z.adTol, z.dTolA, z.apzFace[i], z.apzUvc[i], dOtherWidth, aiMode[i],
                                             azExt[i].Out()) != 0) {
            return ax_Fail(acName, 13, "st_ExtendSurfaceOufOfUvcs");
        }
        // The priority is still at its excluded value here, so a side without a surface drops out
        // and the other can still succeed.
        if (azExt[i].Get() == nullptr)
            continue;
        // The enlargement may free the surface and put another in its place, so the holder lets go
        // of it first. It takes back whichever pointer results before the status is checked, so
        // nothing leaks on failure.
        NF_SURFACE* pzExt = azExt[i].Release();
        const int iEnlarge = st_EnlargeAnalyticSurface(z.adTol, dOtherWidth, &pzExt);
        azExt[i].Reset(pzExt);
        if (iEnlarge != 0)
            return ax_Fail(acName, 21, "st_EnlargeAnalyticSurface");
        if (st_GetNbfTypePriority(azExt[i].Get(), &aiPriority[i]) != 0)
            return ax_Fail(acName, 22, "st_GetNbfTypePriority");
        if (ax_NormalizeSurface(azExt[i].Get()) != 0)
            return ax_Fail(acName, 23, "ax_NormalizeSurface");
        if (bCopyOnly) {
            bool bOnSeam = true;
            if (const int iRc = st_IsEdgeOnSeam(z.adTol, z.dTolA, z.apzUvc[i], azExt[i].Get(), &bOnSeam)) {
                ax_Warn(acName, iRc, "st_IsEdgeOnSeam");
                // If the seam test fails, the curve is assumed to lie on the seam. That excludes
                // the candidate in this pass instead of accepting it on an unknown answer.
                bOnSeam = true;
            }
            // A face on the other side of the seam cannot share this one's
            // surface across the common edge.
            if (bOnSeam)
                aiPriority[i] = PRIORITY_EXCLUDED;
        }
    }
    int aiOrder[2] = {0, 1};
    // Mode 0 tries surface 0 first and mode 1 surface 1. Any other value puts the higher priority
    // first, and a tie keeps surface 0 ahead: priorities 4 and 6 give the order 1, 0, while 6 and
    // 6 give 0, 1.
    if (z.iOrderMode == 1 || (z.iOrderMode != 0 && aiPriority[1] > aiPriority[0]))
        std::swap(aiOrder[0], aiOrder[1]);
    for (int iIndex : aiOrder) {
        if (aiPriority[iIndex] < 0 || azExt[iIndex].Get() == nullptr)
            continue;
        const int iOther = 1 - iIndex;
        int bOn = 0;
        // The candidate comes from one side and the edges from the other. dTolB takes part only
        // when the other side is a single face, as the face-set check has no parameter for it.
        const int iRc = abSet[iOther] ? sp_CheckAllEdgesInFaceSetAreOnSurface(z.adTol, z.dTolA, z.apzFaceSet[iOther],
                                                                                azExt[iIndex].Get(), &bOn)
                                      : sp_CheckAllEdgesAreOnSurface2(z.adTol, z.dTolA, z.dTolB, z.apzFace[iOther],
                                                                      azExt[iIndex].Get(), &bOn);
        if (iRc != 0)
            return ax_Fail(acName, 21, abSet[iOther] ? "sp_CheckAllEdgesInFaceSetAreOnSurface"
                                                     : "sp_CheckAllEdgesAreOnSurface2");
        if (!bOn)
            continue;
        int bSelfInt = 0;
        if (const int iSelf =
                gm_CheckSelfIntSurf2_opt(z.adTol, z.dTolA, azExt[iIndex].Get(), 0, 1, 0, &bSelfInt, nullptr)) {
            // A self-intersection test that fails does not reject the surface: it is logged and
            // the surface counts as free of self-intersections. One that is found moves the search
            // on to the other candidate.
            ax_Warn(acName, iSelf, "gm_CheckSelfIntSurf2_opt");
            bSelfInt = 0;
        }
        if (bSelfInt)
            continue;
        *pbFound = 1;
        *piIndex = iIndex;
        *ppzSurface = azExt[iIndex].Release();
        return 0;
    }
    return 0;
}

} // namespace

// Stops at the first face with an edge off the surface, leaving *pbOn 0. A set that lists no faces
// gives *pbOn 1, since there is nothing to contradict it.
int sp_CheckAllEdgesInFaceSetAreOnSurface(const double adTol[3], double dTolA, AX_ELEMENT* pzFaceSet,
                                          NF_SURFACE* pzSurface, int* pbOn)
{
    static const char* const acName = "sp_CheckAllEdgesInFaceSetAreOnSurface";
    if (pbOn == nullptr || adTol == nullptr || pzFaceSet == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbOn = 0;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int iRc = sp_GetInfoMergeableFaces(pzFaceSet, &nFace, &apzFace, nullptr);
    const std::vector<AX_ELEMENT*> vFace = st_Take(iRc == 0 ? nFace : 0, apzFace);
    if (iRc != 0)
        return ax_Fail(acName, 11, "sp_GetInfoMergeableFaces");
    for (AX_ELEMENT* pzFace : vFace) {
        int bOn = 0;
        if (sp_CheckAllEdgesAreOnSurface(adTol, dTolA, pzFace, pzSurface, &bOn) != 0)
            return ax_Fail(acName, 12, "sp_CheckAllEdgesAreOnSurface");
        if (!bOn)
            return 0;
    }
    *pbOn = 1;
    return 0;
}

int sp_LoopsAreOnExtendedSurface2(const double adTol[3], double dTolA, double dTolB, AX_ELEMENT* const apzUvc[2],
                                  AX_ELEMENT* const apzFace[2], int iOrderMode, NF_SURFACE* const apzSurface[2],
                                  AX_ELEMENT* const* apzFaceSet, int* pbFound, int* piIndex,
                                  NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sp_LoopsAreOnExtendedSurface2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The outputs are checked and cleared before the inputs are looked at, so after a rejected
        // input the caller still finds "not found" and a null surface.
        if (pbFound == nullptr || piIndex == nullptr || ppzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbFound = 0;
        *piIndex = -1;
        *ppzSurface = nullptr;
        if (adTol == nullptr || apzUvc == nullptr || apzFace == nullptr || apzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // Curve, face and surface are required for both sides even where a face set stands in for
        // the face. The face-set array itself, or either of its entries, may be null.
        for (int i = 0; i < 2; ++i)
            if (apzUvc[i] == nullptr || apzFace[i] == nullptr || apzSurface[i] == nullptr)
                return ax_Fail(acName, 1, "NULL pointer");
        bool abClosed[2] = {false, false};
        for (int i = 0; i < 2; ++i) {
            bool bU = false, bV = false;
            if (st_IsClosed(adTol, adTol[2], apzSurface[i], &bU, &bV) != 0)
                return ax_Fail(acName, 11, "gm_CheckNbfOpnCls");
            // Closure in one direction is enough to hold the surface back from extension in the
            // first pass.
            abClosed[i] = bU || bV;
        }
        PassInput z{adTol, dTolA, dTolB, apzUvc, apzFace, iOrderMode, apzSurface, apzFaceSet, abClosed, 0};
        // A failure of the first pass is logged and its outputs are reset, after which the search
        // goes on as if nothing had been found. A failure of the second pass is returned.
        if (const int iRc = st_LoopsAreOnExtendedSurface(z, pbFound, piIndex, ppzSurface)) {
            ax_Warn(acName, iRc, kPassName);
            *pbFound = 0;
            *piIndex = -1;
            if (*ppzSurface != nullptr)
                nfFreNbf(ppzSurface);
        } else if (*pbFound) {
            return 0;
        }
        // With both surfaces open, the first pass has already tried the extensions, so a second
        // one is not run. The result is then 0 with nothing found, also when the first pass
        // failed.
        if (!abClosed[0] && !abClosed[1])
            return 0;
        // The faces' own surfaces, extended beyond the common edge.
        NF_SURFACE* apzOwn[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            if (apzFaceSet != nullptr && apzFaceSet[i] != nullptr) {
                // A face set has no single face to read geometry from, so the surface given for it
                // is used again.
                apzOwn[i] = apzSurface[i];
                continue;
            }
            if (ax_GetFaceSurfGeometryPtr(apzFace[i], &apzOwn[i]) != 0 || apzOwn[i] == nullptr)
                return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
        }
        // The pass now refers to the local array, which stays alive until the call below returns.
        // The pointers in it are borrowed from the faces or from the caller and are not freed
        // here.
        z.apzSurface = apzOwn;
        z.iPass = 1;
        if (st_LoopsAreOnExtendedSurface(z, pbFound, piIndex, ppzSurface) != 0)
            return ax_Fail(acName, 13, kPassName);
        return 0;
    });
}

int sp_LoopsAreOnExtendedSurface(const double adTol[3], double dTolA, AX_ELEMENT* const apzUvc[2],
                                 AX_ELEMENT* const apzFace[2], NF_SURFACE* const apzSurface[2],
                                 AX_ELEMENT* const* apzFaceSet, int* pbFound, int* piIndex, NF_SURFACE** ppzSurface)
{
    // Order mode -1 lets the surface types decide which candidate is tried first, and -1.0 is
    // passed on as dTolB.
    return sp_LoopsAreOnExtendedSurface2(adTol, dTolA, -1.0, apzUvc, apzFace, -1, apzSurface, apzFaceSet, pbFound,
                                         piIndex, ppzSurface);
}
