/*
 * Joins two faces lying on matching surfaces of revolution (cylinder, cone, sphere or torus) into
 * one new face. ax_mrgfac reads both surfaces, picks the join for their common kind and gets back
 * a NURBS surface with its closed flags; it then builds the trimmed surface, the face and the
 * loops on it. The joins share one course: st_JoinFrame aligns a copy of surface 2 with surface 1
 * and compares them, the join unites the ranges, and a profile is revolved and given surface 1's
 * parameters. The copied uv-curves start without 2D geometry, so it is computed after the loops
 * are complete. The two given faces stay in the model; removing them is left to the caller.
 */
#include "vuq_cleaner/topology_repair/ax_mrgfac.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_gttfdt.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtfueg.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/element_ops/properties/ax_TransposeSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcscn.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcscy.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcsssp.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcstr.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace {

const char* const s_acName = "ax_mrgfac";
// 180 / pi. Sweeps and polar or tube angles are held in degrees while the geometry calls take
// radians, so a join divides by this on the way out: 90 / 57.2958 = 1.5708.
const double s_dDegPerRad = 57.29577951308232;
const double s_dPi = 3.14159265358979323846;
// Start value of the searches for the lowest and highest point along an axis. Heights must stay
// below it in size, or the search keeps the start value.
const double s_dBig = 1e20;

// The four surface kinds must stay consecutive and in this order, since ax_mrgfac uses iType -
// ST_TYPE_CYLINDER as the index into its tables of join functions and names.
enum : int {
    ST_TYPE_CYLINDER = 2,
    ST_TYPE_CONE = 3,
    ST_TYPE_SPHERE = 4,
    ST_TYPE_TORUS = 5,
    ST_TRIM_STATUS_TRIMMED = 1,
    ST_CREATE_STATUS_MERGED = 3,
    ST_DEBUG_LEVEL = 6,
    ST_TOL_0 = 0,
    ST_TOL_5 = 5,
    // A join's own answer that its axes point against each other; the frame
    // turns surface 2 round and asks again.
    ST_ANTIPARALLEL = -1,
};

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The result must not be one of the inputs: c[0] is written before a[0] and b[0] are read for the
// other components.
void Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(Dot(d, d));
}

// p + s q
void Along(const double* p, double s, const double* q, double* r)
{
    for (int k = 0; k < 3; ++k)
        r[k] = p[k] + s * q[k];
}

// Filled by position, so the array has to come as coincidence, underflow, fit, the order
// StJoin::adTol holds.
ZB_TOL Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Degrees in (-180, 180] from p to q about N.
double st_GetAngleAroundAxis(const double* p, const double* adN, const double* q)
{
    // N x p is p turned a quarter about N, so the parts of q along it and along p are the sine and
    // cosine of the angle. The lengths cancel only when N is a unit vector perpendicular to p.
    // With N = z and p = x, q = y gives 90 and q = -y gives -90.
    double c[3];
    Cross(adN, p, c);
    return std::atan2(Dot(c, q), Dot(p, q)) * s_dDegPerRad;
}

// 0 when the two normal-direction flags and the two face-use directions
// agree in the same way.
int st_CheckFaceOrientation(int iDir1, int iDir2, int iFlag1, int iFlag2)
{
    // Equal normal flags demand equal use directions, and different flags demand different ones;
    // otherwise the two faces would look to opposite sides of the joined surface. The codes 1 and
    // 2 tell which of the two demands failed.
    if (iFlag1 == iFlag2)
        return iDir1 == iDir2 ? 0 : 1;
    return iDir1 != iDir2 ? 0 : 2;
}

// The union of two angle ranges (degrees), range b moved by whole turns
// next to range a; lo in [0, 360).
void st_UniteAngleRange(double a0, double a1, double b0, double b1, double* pdLow, double* pdHigh)
{
    // The number of whole turns that brings the middle of b within half a turn of the middle of a.
    // For a = 10..50 and b = 350..370 the middles are 30 and 360, k is 1 and b becomes -10..10.
    const double k = std::floor(((b0 + b1) / 2 - (a0 + a1) / 2 + 180) / 360);
    b0 -= 360 * k;
    b1 -= 360 * k;
    // The union spans both ranges with any gap between them, and may come out longer than 360; the
    // caller cuts it back to a full turn. In the example above it is -10..50.
    double lo = std::min(a0, b0), hi = std::max(a1, b1);
    // Whole turns are added or taken off so that the low end falls into [0, 360): -10..50 gives s
    // = -360 and the answer 350..410. The high end may therefore lie above 360.
    const double s = 360 * std::floor(lo / 360);
    *pdLow = lo - s;
    *pdHigh = hi - s;
}

// The sweep (radians) of cone 1 from its start to the end of cone 2, or a
// full turn when the gap left is shorter than the fit tolerance.
int st_IsClosedRevolution(const double adTol[3], const double* P1, const double* U1, const double* V1, double r,
                          double s1, const double* P2, const double* U2, const double* V2, double r2, double s2,
                          int* pbClosed, double* pdTotal)
{
    *pbClosed = 0;
    // The angle left open times the radius is an arc length, which is what the fit tolerance can
    // be compared with. With 0.0005 rad left at radius 10 the gap is 0.005, closed for a tolerance
    // of 0.01. Sweeps adding up to more than a turn make the left side win as well.
    if (adTol[2] > (2 * s_dPi - (s1 + s2)) * r) {
        *pbClosed = 1;
        *pdTotal = 2 * s_dPi;
        return 0;
    }
    // The start and the end of arc 2 are built as points from its own frame and then measured in
    // the frame of surface 1, because the two U directions differ in general.
    double adAngle[2] = {};
    const double adT[2] = {0.0, s2};
    for (int i = 0; i < 2; ++i) {
        double q[3], d[3];
        for (int k = 0; k < 3; ++k)
            q[k] = P2[k] + r2 * (std::cos(adT[i]) * U2[k] + std::sin(adT[i]) * V2[k]);
        for (int k = 0; k < 3; ++k)
            d[k] = q[k] - P1[k];
        if (hxVecRad2(adTol[1], d, U1, V1, &adAngle[i]) != 0)
            return ax_Fail("st_IsClosedRevolution", 1, "hxVecRad2");
    }
    const double l = adAngle[0];
    double m = adAngle[1];
    // An end angle below the start angle means that arc 2 runs across the zero direction of frame
    // 1. A turn is added so that m - l is its sweep: 5.5 and 0.7 give 6.98 - 5.5 = 1.48.
    if (l > m)
        m += 2 * s_dPi;
    // Sweep 1 plus sweep 2 as measured in frame 1. With s1 = 2 and the 1.48 from the example
    // above, e is 3.48 radians. The closing test is then repeated on this value.
    const double e = m + s1 - l;
    if (adTol[2] > (2 * s_dPi - e) * r) {
        *pbClosed = 1;
        *pdTotal = 2 * s_dPi;
    } else {
        *pdTotal = e;
    }
    return 0;
}

// ---- Analytic data of one surface element ----

struct StRevData {
    // The local frame: origin, the direction where the sweep starts, the direction completing the
    // frame, and the axis. The joins use U, V and N as unit vectors. Fields of another kind of
    // surface keep their zeros.
    double adO[3] = {}, adU[3] = {}, adV[3] = {}, adN[3] = {};
    double dSweep = 0;  // degrees
    // The side the surface normal points to. st_JoinFrame needs both values to choose the
    // alignment, and st_FinalParametrisation compares surface 1's with 1 to give the joined
    // surface the same side.
    int iInOut = 0;
    // cylinder
    double dHeight = 0, dRadius = 0;
    // cone: the two axis points and their radii, the half angle (radians)
    double adP1[3] = {}, adP2[3] = {}, dR1 = 0, dR2 = 0, dAlpha = 0;
    // sphere: the polar angles; torus: the tube angles (degrees)
    double dA = 0, dB = 0;
    // torus
    double dMajor = 0, dMinor = 0;
    // A tube direction of -1 makes JoinTwoTorus reverse the tube arc before revolving it. The
    // lemon kind counts only from 1 upward.
    int iTubeDir = 0, iLemon = 0;
};

// One record serves the four kinds, and dA and dB hold the polar angles of a sphere but the tube
// angles of a torus, so iType decides how the fields are to be read. The cone's reference vector
// is not kept, as no join needs it.
int st_ReadData(int iType, AX_ELEMENT* pzSurf, StRevData* p)
{
    switch (iType) {
        case ST_TYPE_CYLINDER:
            return ax_gtcscy(1, pzSurf, p->adO, p->adU, p->adV, p->adN, &p->dHeight, &p->dRadius, &p->dSweep,
                             &p->iInOut);
        case ST_TYPE_CONE: {
            double adRef[3];
            return ax_gtcscn(1, pzSurf, p->adO, p->adU, p->adV, p->adN, p->adP1, p->adP2, &p->dR1, &p->dR2, adRef,
                             &p->dSweep, &p->dAlpha, &p->iInOut);
        }
        case ST_TYPE_SPHERE:
            return ax_gtcsssp(1, pzSurf, p->adO, p->adU, p->adV, p->adN, &p->dRadius, &p->dA, &p->dB, &p->dSweep,
                              &p->iInOut);
        case ST_TYPE_TORUS:
            return ax_gtcstr2(1, pzSurf, p->adO, p->adU, p->adV, p->adN, &p->dMajor, &p->dMinor, &p->dA, &p->dB,
                              &p->iTubeDir, &p->dSweep, &p->iInOut, &p->iLemon);
        default:
            return AX_MRGFAC_RC_NOT_SUPPORTED;
    }
}

// A trimmed surface made for one join and deleted when the join ends.
class StTempTSur {
public:
    // Copying is forbidden because the destructor deletes the element: two holders of one trimmed
    // surface would delete it twice.
    StTempTSur() = default;
    StTempTSur(const StTempTSur&) = delete;
    StTempTSur& operator=(const StTempTSur&) = delete;
    ~StTempTSur()
    {
        // A destructor has no return code to hand on, so a failed deletion is reported as a
        // warning and the result of the join stands.
        if (m_pz != nullptr && ax_deltsr(m_pz) != 0)
            ax_Warn(s_acName, 1, "ax_deltsr");
    }
    // For the call that creates the element. A pointer already held would be overwritten without
    // being deleted, so each holder is filled once.
    AX_ELEMENT** Out() { return &m_pz; }
    AX_ELEMENT* Get() const { return m_pz; }

private:
    AX_ELEMENT* m_pz = nullptr;
};

// What a join knows of its two surfaces. Surface 2 is read from a copy of
// its trimmed surface, which the alignment turns; the faces on the
// original never see it.
struct StJoin {
    int iType = 0;
    double adTol[3] = {};  // coincidence c, underflow u, fit f
    // The directions in which the faces use their surfaces, as read from the topological faces by
    // ax_mrgfac.
    int iDir1 = 1, iDir2 = 1;
    AX_ELEMENT* pzSurf1 = nullptr;
    AX_ELEMENT* pzSurf2 = nullptr;  // the copy's surface once aligned
    NF_SURFACE* pzNbf1 = nullptr;
    NF_SURFACE* pzNbf2 = nullptr;
    // The parameter that runs round the axis: 0 for u, otherwise v. The value -1 stands until
    // st_JoinFrame has read it.
    int iRot1 = -1, iRot2 = -1;
    StRevData z1, z2;
    // Owns the aligned copy. pzSurf2 and pzNbf2 point into it after the alignment, so neither may
    // be used once the join has ended.
    StTempTSur zCopy;
};

// Geometry pointer, rotation parameter and analytic data are fetched together, since a turn of the
// copy can change all three. Call it after any turn; stale values would describe the surface as it
// lay before.
int st_ReadSurface2(StJoin& z)
{
    if (const int iRc = ax_GetSurfGeometryPtr(z.pzSurf2, &z.pzNbf2))
        return iRc;
    if (z.pzNbf2 == nullptr)
        return 1;
    if (const int iRc = ac_GetNbfRotationParam(z.pzNbf2, &z.iRot2))
        return iRc;
    return st_ReadData(z.iType, z.pzSurf2, &z.z2);
}

// The quarter turn of the copy of surface 2, n times, its data read again.
int st_QuarterTurn(StJoin& z, int n)
{
    // Stops at the first turn that fails. The copy may then be partly turned, so the caller has to
    // give the join up, as st_JoinFrame does.
    for (int i = 0; i < n; ++i)
        if (const int iRc = ax_TransposeSurface(z.zCopy.Get()))
            return iRc;
    return st_ReadSurface2(z);
}

// Steps 1 to 5 of every join: the closed flags of surface 1, both
// surfaces' data, the orientation, and surface 2 aligned with surface 1 on
// a copy. fnCheck(z) answers 0, a code, or ST_ANTIPARALLEL; antiparallel
// axes turn the copy round once (4 when they stay so or the turn fails).
template <class Check>
int st_JoinFrame(StJoin& z, int iType, int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2,
                 int* piClosedU, int* piClosedV, Check fnCheck)
{
    z.iType = iType;
    z.iDir1 = iDir1;
    z.iDir2 = iDir2;
    z.pzSurf1 = pzSurf1;
    if (pzSurf1 == nullptr || pzSurf2 == nullptr || piClosedU == nullptr || piClosedV == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    if (const int iRc = ax_GetSurfGeometryPtr(pzSurf1, &z.pzNbf1))
        return iRc;
    NF_SURFACE* pzNbf2 = nullptr;
    if (const int iRc = ax_GetSurfGeometryPtr(pzSurf2, &pzNbf2))
        return iRc;
    if (z.pzNbf1 == nullptr || pzNbf2 == nullptr)
        return ax_Fail(s_acName, 1, "ax_GetSurfGeometryPtr");
    // Both flags start with surface 1's own state. The joins later correct the directions which
    // the union may close or whose old value no longer holds.
    if (const int iRc = ac_GetNbfOpnCls(z.pzNbf1, 0, piClosedU))
        return iRc;
    if (const int iRc = ac_GetNbfOpnCls(z.pzNbf1, 1, piClosedV))
        return iRc;
    if (const int iRc = st_ReadData(iType, pzSurf1, &z.z1))
        return iRc;
    if (const int iRc = st_ReadData(iType, pzSurf2, &z.z2))
        return iRc;
    // Has to be asked of the data as the two faces use them. The alignment below changes the
    // normal side of the copy, after which iInOut no longer belongs to iDir2.
    if (const int iRc = st_CheckFaceOrientation(iDir1, iDir2, z.z1.iInOut, z.z2.iInOut))
        return iRc;
    if (const int iRc = ax_GetTol(z.adTol))
        return iRc;
    AX_ELEMENT* pzTSur2 = nullptr;
    if (const int iRc = ax_GetSurfTSur(pzSurf2, &pzTSur2))
        return iRc;
    if (pzTSur2 == nullptr)
        return ax_Fail(s_acName, 1, "ax_GetSurfTSur");
    if (const int iRc = ac_GetNbfRotationParam(z.pzNbf1, &z.iRot1))
        return iRc;
    if (const int iRc = ac_GetNbfRotationParam(pzNbf2, &z.iRot2))
        return iRc;
    if (const int iRc = ax_CopyTSurAndSurfaceSkeleton(pzTSur2, pzNbf2, z.zCopy.Out()))
        return iRc;
    if (const int iRc = ax_GetTSurSurface(z.zCopy.Get(), &z.pzSurf2))
        return iRc;
    // The turns swap the roles of u and v: the copy's data are read anew.
    if (z.iRot1 != z.iRot2) {
        // A quarter turn swaps the roles of u and v and keeps the normal; exchanging u and v swaps
        // the roles and turns the normal over. With different rotation parameters one swap is
        // needed, and the normal flags decide which of the two it is.
        const int iRc = z.z1.iInOut == z.z2.iInOut ? ax_TransposeSurface(z.zCopy.Get())
                                                   : ax_ReverseSurface(AX_REVERSE_EXCHANGE_UV, z.zCopy.Get());
        if (iRc != 0)
            return iRc;
    } else if (z.z1.iInOut != z.z2.iInOut) {
        // Same rotation parameter but opposite normals: the quarter turn and the exchange together
        // swap the roles twice, which restores them, and turn the normal over once.
        if (const int iRc = ax_TransposeSurface(z.zCopy.Get()))
            return iRc;
        if (const int iRc = ax_ReverseSurface(AX_REVERSE_EXCHANGE_UV, z.zCopy.Get()))
            return iRc;
    }
    // Needed even when nothing was turned: pzNbf2 is first set here, and z2 still holds the data
    // of the original surface.
    if (const int iRc = st_ReadSurface2(z))
        return iRc;
    int iRc = fnCheck(z);
    if (iRc != ST_ANTIPARALLEL)
        return iRc;
    // Two quarter turns make a half turn: u and v keep their roles and both run backwards, so the
    // axis data point the other way while the normal side stays.
    if (st_QuarterTurn(z, 2) != 0)
        return 4;
    // Checked afresh on the data read after the turn. A second antiparallel answer becomes 4, so
    // ST_ANTIPARALLEL does not leave this function.
    iRc = fnCheck(z);
    return iRc == ST_ANTIPARALLEL ? 4 : iRc;
}

// The revolved surface's parameters as surface 1 has them: the rotation
// in u when its rotation parameter is 0, and its normal side. bRound is
// set for spheres and tori, which are only transposed. 6 on a failure.
int st_FinalParametrisation(const StJoin& z, bool bRound, na::SurfaceHolder& zS)
{
    // Swaps u and v and thereby the normal side. The holder takes the new surface only after
    // success, so a failure leaves the old one in place.
    auto transpose = [&zS] {
        na::SurfaceHolder zT;
        if (nfTrpNbf(zS.Get(), zT.Out()) != 0 || zT.Get() == nullptr)
            return false;
        zS.Reset(zT.Release());
        return true;
    };
    // The quarter turn: u and v change roles but the normal side stays, which is the difference
    // from transpose.
    auto turn = [&zS] {
        na::SurfaceHolder zT;
        if (ax_RotateUVSys(zS.Get(), zT.Out()) != 0 || zT.Get() == nullptr)
            return false;
        zS.Reset(zT.Release());
        return true;
    };
    bool bOk = true;
    // A revolved surface comes with its rotation in v. Spheres and tori need just the swap for a
    // rotation in u. Their side is settled by the direction of the profile arc, which the sphere
    // and torus joins reverse where surface 1 requires it.
    if (bRound) {
        if (z.iRot1 == 0)
            bOk = transpose();
    } else if (z.iRot1 == 0) {
        // Both choices bring the rotation into u. A normal flag of 1 also needs the other side,
        // which transpose gives; any other flag takes the turn, which leaves the side alone.
        bOk = z.z1.iInOut == 1 ? transpose() : turn();
    } else if (z.z1.iInOut == 1) {
        // The rotation already runs in v, so the two role swaps cancel and just the change of side
        // remains. With a flag other than 1 the surface is right as revolved.
        bOk = transpose() && turn();
    }
    return bOk ? 0 : 6;
}

// The profile revolved about the axis through adPoint along adAxis by
// dAngle radians, then given surface 1's parameters.
int st_Revolve(const StJoin& z, bool bRound, const double* adPoint, const double* adAxis, double dAngle,
               const NW_CURVE* pzProfile, int iFinalCode, NF_SURFACE** ppzSurface)
{
    // A code from nfRvlNbs is passed on as it is, while a missing surface or failed parameters
    // give iFinalCode, the number the calling join uses for this step. The output is written on
    // success alone, and the caller then owns the surface.
    const ZB_TOL zTol = Zb(z.adTol);
    na::SurfaceHolder zS;
    if (const int iRc = nfRvlNbs(&zTol, adPoint, adAxis, dAngle, pzProfile, zS.Out()))
        return iRc;
    if (zS.Get() == nullptr)
        return iFinalCode;
    if (st_FinalParametrisation(z, bRound, zS) != 0)
        return iFinalCode;
    *ppzSurface = zS.Release();
    return 0;
}

// The straight generatrix from p0 to p1.
int st_Line(const double* p0, const double* p1, na::CurveHolder& zLine)
{
    // Two poles of weight 1 over the knots 0 0 1 1 make a curve of order 2, a straight segment
    // with its parameter from 0 to 1. p0 becomes the start, so the order of the points sets the
    // direction of the profile.
    const double adCpnt[8] = {p0[0], p0[1], p0[2], 1.0, p1[0], p1[1], p1[2], 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    return nwStNURB(2, 2, adCpnt, adKnot, zLine.Out());
}

// The closed flag of the rotation direction of surface 1.
int* st_RotationFlag(const StJoin& z, int* piClosedU, int* piClosedV)
{
    // st_FinalParametrisation puts the joined rotation into the same parameter as on surface 1, so
    // iRot1 also tells which flag of the result is meant.
    return z.iRot1 == 0 ? piClosedU : piClosedV;
}

// The two ends of the iso-curve across the rotation at the start of the
// rotation range.
int st_GeneratorEnds(const double adTol[3], int iRot, NF_SURFACE* pzNbf, double adStart[3], double adEnd[3])
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzNbf, &u0, &u1, &v0, &v1))
        return iRc;
    const ZB_TOL zTol = Zb(adTol);
    na::CurveHolder zIso;
    // The curve crosses the rotation: with the rotation in u it is taken at u0 and runs along v,
    // otherwise at v0 and along u. On a cylinder it is a straight line along the axis, so its two
    // ends give the whole height of the surface.
    const int iDir = iRot == 0 ? 1 : 2;
    if (const int iRc = nfNbsUvv(&zTol, iDir, u0, v0, pzNbf, zIso.Out()))
        return iRc;
    if (zIso.Get() == nullptr)
        return 1;
    return gm_GetNbcTerminals(adTol, zIso.Get(), 0, adStart, adEnd, nullptr, nullptr);
}

// Answers 1 for different radii, 2 for an axis lying apart and 3 for axes that are not parallel.
// The order matters for the sign test at the end, which means something only once the axes are
// known to be parallel.
int st_CheckCylinders(StJoin& z)
{
    const StRevData &a = z.z1, &b = z.z2;
    const double c = z.adTol[0], u = z.adTol[1], f = z.adTol[2];
    if (std::fabs(a.dRadius - b.dRadius) > f)
        return 1;
    double adTop[3], adFoot[3], dDist = 0;
    Along(b.adO, b.dHeight, b.adN, adTop);
    for (const double* p : {b.adO, static_cast<const double*>(adTop)}) {
        if (hxVecPtL(u, p, a.adO, a.adN, adFoot, &dDist) != 0 || dDist > f)
            return 2;
    }
    const double d = Dot(a.adN, b.adN);
    // For unit axes |d| is the cosine of the angle between them and must reach 1 - c, whichever
    // way they point. With c = 0.001 a value of 0.9995 passes and 0.998 fails.
    if (std::fabs(d) + c - 1 < 0)
        return 3;
    return d < 0 ? ST_ANTIPARALLEL : 0;
}

// Answers 1 for half angles differing by more than the coincidence tolerance, 2 for origins apart
// and 3 for axes not parallel. JoinTwoCone later weighs the remaining angle difference against the
// actual size of the cones.
int st_CheckCones(StJoin& z)
{
    const StRevData &a = z.z1, &b = z.z2;
    const double c = z.adTol[0], f = z.adTol[2];
    if (std::fabs(a.dAlpha - b.dAlpha) > c)
        return 1;
    if (Dist(a.adO, b.adO) > f)
        return 2;
    const double d = Dot(a.adN, b.adN);
    if (std::fabs(d) + c - 1 < 0)
        return 3;
    return d < 0 ? ST_ANTIPARALLEL : 0;
}

// Does not ask for a turn when the axes are opposite: a sphere looks the same from both poles, and
// JoinTwoSphere converts the polar angles of sphere 2 itself.
int st_CheckSpheres(StJoin& z)
{
    const StRevData &a = z.z1, &b = z.z2;
    const double c = z.adTol[0], f = z.adTol[2];
    if (std::fabs(a.dRadius - b.dRadius) > f)
        return 1;
    if (Dist(a.adO, b.adO) > f)
        return 2;
    return std::fabs(Dot(a.adN, b.adN)) + c - 1 < 0 ? 3 : 0;
}

// Answers 1 for centres apart, 2 for the major radius, 3 for the minor radius and 6 for axes not
// parallel.
int st_CheckTori(StJoin& z)
{
    const StRevData &a = z.z1, &b = z.z2;
    const double c = z.adTol[0], f = z.adTol[2];
    if (Dist(a.adO, b.adO) > f)
        return 1;
    if (std::fabs(a.dMajor - b.dMajor) > f)
        return 2;
    if (std::fabs(a.dMinor - b.dMinor) > f)
        return 3;
    // Equal radii mean that the tube just touches the axis in the centre. Such a torus is refused
    // with the same code as a differing major radius.
    if (std::fabs(a.dMajor - a.dMinor) < f)
        return 2;
    const double d = Dot(a.adN, b.adN);
    if (std::fabs(d) + c - 1 < 0)
        return 6;
    return d < 0 ? ST_ANTIPARALLEL : 0;
}

}  // namespace

// Tells where surface 2 starts, seen from the end of surface 1: 1 beyond the end, 0 at the end
// within tolerance, -1 before it. The joins take U2 as the common start for 1 and U1 otherwise.
// dRadius divides the tolerance and must be above 0.
int AdjustVecU(const double adN[3], const double adU1[3], const double adU2[3], double dSweep1, double dRadius,
               int* piPos)
{
    static const char* const acName = "AdjustVecU";
    if (piPos == nullptr || adN == nullptr || adU1 == nullptr || adU2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piPos = -1;
    double dTol0 = 0;
    if (ax_GetModelTolerance(ax_GetModel(), ST_TOL_0, &dTol0) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    // Brought into 0..360 so that it can be compared with a sweep counted from U1. A surface 2
    // lying in front of surface 1, say at -90, is then seen at 270.
    double a = st_GetAngleAroundAxis(adU1, adN, adU2);
    if (a < 0)
        a += 360;
    // With a sweep of 90, U2 at 90 gives a gap of 0 and position 0. U2 at 270 gives 180 degrees
    // and position 1: a surface 2 sweeping 90 from there runs into the start of surface 1, so the
    // union begins at U2.
    const double dGap = (a - dSweep1) / s_dDegPerRad;
    // The model tolerance is a length; divided by the radius it is the angle it covers on the
    // surface, in radians like the gap.
    const double dDelta = dTol0 / dRadius;
    if (dDelta < dGap)
        *piPos = 1;
    else if (-dDelta < dGap && dGap <= dDelta)
        *piPos = 0;
    return 0;
}

int JoinTwoCylinder(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                    int* piClosedU, int* piClosedV)
{
    // The output pointer is tested and cleared before anything else, so the caller finds a null
    // pointer there after any later failure.
    if (ppzSurface == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    StJoin z;
    if (const int iRc = st_JoinFrame(z, ST_TYPE_CYLINDER, iDir1, iDir2, pzSurf1, pzSurf2, piClosedU, piClosedV,
                                     st_CheckCylinders))
        return iRc;
    // Surface 1's own flag does not hold for the wider union, so it is withdrawn and set to 1
    // below if the sweeps make a full turn. The flag along the axis keeps surface 1's value.
    int* piRotClosed = st_RotationFlag(z, piClosedU, piClosedV);
    *piRotClosed = -1;
    const StRevData &a = z.z1, &b = z.z2;
    const double u = z.adTol[1], f = z.adTol[2];
    double adDiff[3];
    for (int k = 0; k < 3; ++k)
        adDiff[k] = b.adO[k] - a.adO[k];
    // The base is whichever origin lies lower along axis 1. If origin 2 is 5 below origin 1,
    // heights are counted from origin 2 and a surface 1 of height 8 that rises from its origin
    // reaches from 5 to 13.
    const double* adB = Dot(adDiff, a.adN) < 0 ? b.adO : a.adO;
    double dMin = s_dBig, dMax = -s_dBig;
    NF_SURFACE* apzNbf[2] = {z.pzNbf1, z.pzNbf2};
    const int aiRot[2] = {z.iRot1, z.iRot2};
    for (int i = 0; i < 2; ++i) {
        double adEnd[2][3];
        // The heights come from the real ends of the generators instead of the analytic height, so
        // the joined cylinder reaches as far as the geometry of both surfaces does.
        if (const int iRc = st_GeneratorEnds(z.adTol, aiRot[i], apzNbf[i], adEnd[0], adEnd[1]))
            return iRc;
        for (const double* p : adEnd) {
            double adRel[3], adFoot[3], dDist = 0;
            for (int k = 0; k < 3; ++k)
                adRel[k] = p[k] - adB[k];
            const double h = Dot(adRel, a.adN);
            dMin = std::min(dMin, h);
            dMax = std::max(dMax, h);
            // The ends must also lie on cylinder 1 within the fit tolerance. This catches geometry
            // that departs from its analytic data, which the earlier check compared alone.
            if (hxVecPtL(u, p, a.adO, a.adN, adFoot, &dDist) != 0 || std::fabs(dDist - a.dRadius) > f)
                return 5;
        }
    }
    int iPos = -1;
    if (const int iRc = AdjustVecU(a.adN, a.adU, b.adU, a.dSweep, a.dRadius, &iPos))
        return iRc;
    const double* adS = iPos == 1 ? b.adU : a.adU;
    // The two sweeps are added: 180 and 90 give 270 degrees.
    double s = a.dSweep + b.dSweep;
    // Closed when the sum comes within the tolerance of a turn, or when the gap as an arc length
    // is below the fit tolerance. At radius 10 a sum of 359.99 leaves about 0.0017, closed for a
    // tolerance of 0.01. The sweep is then set to exactly 360, so no sliver stays open.
    if (s > 360 - u || std::fabs(s - 360) / s_dDegPerRad * a.dRadius < f) {
        s = 360;
        // On a closed cylinder the seam may lie anywhere; when surface 2 begins at the end of
        // surface 1 it is put at that common line.
        if (iPos == 0)
            adS = b.adU;
        *piRotClosed = 1;
    }
    double p0[3], p1[3];
    // The generatrix at the start direction, from the lowest to the highest point found. It runs
    // along axis 1, which gives the joined surface the height direction of surface 1.
    for (int k = 0; k < 3; ++k) {
        p0[k] = adB[k] + dMin * a.adN[k] + a.dRadius * adS[k];
        p1[k] = adB[k] + dMax * a.adN[k] + a.dRadius * adS[k];
    }
    na::CurveHolder zLine;
    if (const int iRc = st_Line(p0, p1, zLine))
        return iRc;
    return st_Revolve(z, false, adB, a.adN, s / s_dDegPerRad, zLine.Get(), 6, ppzSurface);
}

int JoinTwoCone(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                int* piClosedU, int* piClosedV)
{
    if (ppzSurface == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    StJoin z;
    if (const int iRc =
            st_JoinFrame(z, ST_TYPE_CONE, iDir1, iDir2, pzSurf1, pzSurf2, piClosedU, piClosedV, st_CheckCones))
        return iRc;
    int* piRotClosed = st_RotationFlag(z, piClosedU, piClosedV);
    *piRotClosed = -1;
    const StRevData &a = z.z1, &b = z.z2;
    const double u = z.adTol[1], f = z.adTol[2];
    // The origins must still coincide here, because the heights of both cones are counted from
    // origin 1 below.
    if (Dist(a.adO, b.adO) > f)
        return 5;
    // The extremes of the heights along axis 1, each with its radius.
    double dMax = -s_dBig, dMin = s_dBig, rMax = 0, rMin = 0;
    // Points and radii are matched by index, so the two arrays must be kept in the same order.
    const double* apP[4] = {a.adP1, a.adP2, b.adP1, b.adP2};
    const double adR[4] = {a.dR1, a.dR2, b.dR1, b.dR2};
    for (int i = 0; i < 4; ++i) {
        double adRel[3];
        for (int k = 0; k < 3; ++k)
            adRel[k] = apP[i][k] - a.adO[k];
        const double h = Dot(adRel, a.adN);
        // The radius travels with its height, so the profile runs from the lowest rim of both
        // cones to the highest. On equal heights the first one found stays.
        if (h > dMax) {
            dMax = h;
            rMax = adR[i];
        }
        if (h < dMin) {
            dMin = h;
            rMin = adR[i];
        }
    }
    const double c1 = std::cos(a.dAlpha), c2 = std::cos(b.dAlpha);
    // A half angle close to 90 degrees is turned away before the cosines are used as divisors.
    if (c1 < u || c2 < u)
        return 7;
    // The angle difference times the longest slant length is how far the two surfaces part at the
    // far rim. A difference of 0.0001 at a half angle of 60 degrees (1 / cos = 2) and a height of
    // 50 gives 0.01, which must not exceed the fit tolerance.
    if (std::fabs(a.dAlpha - b.dAlpha) * std::max(1 / c1, 1 / c2) * std::max(std::fabs(dMax), std::fabs(dMin)) > f)
        return 8;
    // A cone has no single radius, so the mean of the four rims serves to turn angular gaps into
    // lengths.
    const double r = (adR[0] + adR[1] + adR[2] + adR[3]) / 4;
    int iPos = -1;
    if (const int iRc = AdjustVecU(a.adN, a.adU, b.adU, a.dSweep, r, &iPos))
        return iRc;
    const double* adS = iPos == 1 ? b.adU : a.adU;
    int bClosed = 0;
    double dTotal = 0;
    // Unlike the cylinder, the total sweep is measured from the end points of arc 2, here taken at
    // the larger rim of cone 2. It comes back in radians, so it goes to st_Revolve without
    // conversion.
    if (const int iRc = st_IsClosedRevolution(z.adTol, a.adO, a.adU, a.adV, r, a.dSweep / s_dDegPerRad, b.adO,
                                              b.adU, b.adV, std::max(b.dR1, b.dR2), b.dSweep / s_dDegPerRad,
                                              &bClosed, &dTotal))
        return iRc;
    if (bClosed != 0) {
        // As on the cylinder, the seam of a closed cone goes to the line where surface 2 begins at
        // the end of surface 1.
        if (iPos == 0)
            adS = b.adU;
        *piRotClosed = 1;
    }
    double p0[3], p1[3];
    for (int k = 0; k < 3; ++k) {
        p0[k] = a.adO[k] + dMin * a.adN[k] + rMin * adS[k];
        p1[k] = a.adO[k] + dMax * a.adN[k] + rMax * adS[k];
    }
    na::CurveHolder zLine;
    if (const int iRc = st_Line(p0, p1, zLine))
        return iRc;
    return st_Revolve(z, false, a.adO, a.adN, dTotal, zLine.Get(), 6, ppzSurface);
}

int JoinTwoSphere(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                  int* piClosedU, int* piClosedV)
{
    if (ppzSurface == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    StJoin z;
    if (const int iRc =
            st_JoinFrame(z, ST_TYPE_SPHERE, iDir1, iDir2, pzSurf1, pzSurf2, piClosedU, piClosedV, st_CheckSpheres))
        return iRc;
    // The joined sphere always makes a full turn.
    *st_RotationFlag(z, piClosedU, piClosedV) = 1;
    const StRevData &a = z.z1, &b = z.z2;
    // The polar angles of sphere 1 may rise or fall along its parameter. The direction b1 > a1
    // against a1 > b1 decides below how the range is written and from which pole the arc is drawn.
    const double a1 = a.dA, b1 = a.dB;
    double a2 = b.dA, b2 = b.dB, lo = 0, hi = 0;
    if (Dot(a.adN, b.adN) > 0) {
        // A falling range is counted from the opposite pole so that it rises. For 120 to 30 and
        // 170 to 100 the union is 30 to 170, written as lo = 180 - 170 = 10 and hi = 180 - 30 =
        // 150.
        if (b1 > a1) {
            lo = std::min(a1, a2);
            hi = std::max(b1, b2);
        } else {
            lo = 180 - std::max(a1, a2);
            hi = 180 - std::min(b1, b2);
        }
    } else {
        // Sphere 2's polar angles measured from N1 about V1.
        for (double* pd : {&a2, &b2}) {
            // The angle is turned into a direction with sphere 2's frame and then measured in
            // frame 1, since angles from opposite poles cannot be compared. With N2 = -N1 and U2 =
            // U1, 30 degrees becomes 150.
            const double t = *pd / s_dDegPerRad;
            double adDir[3];
            for (int k = 0; k < 3; ++k)
                adDir[k] = std::cos(t) * b.adN[k] + std::sin(t) * b.adU[k];
            *pd = st_GetAngleAroundAxis(a.adN, a.adV, adDir);
        }
        // The change of pole may swap which end of sphere 2 is the lower, so all four angles take
        // part in both searches. The flip for a falling range follows afterwards, as in the
        // parallel case.
        lo = std::min(std::min(a1, b1), std::min(a2, b2));
        hi = std::max(std::max(a1, b1), std::max(a2, b2));
        if (a1 > b1) {
            const double l = lo;
            lo = 180 - hi;
            hi = 180 - l;
        }
    }
    const double dR = a.dRadius;
    double adP[3], adQ[3];
    for (int k = 0; k < 3; ++k) {
        // The arc's zero direction has to be the pole that lo and hi are counted from, so it is -N
        // for a falling range. The arc from 10 to 150 then runs from polar angle 170 down to 30,
        // the direction sphere 1 has.
        adP[k] = (a1 > b1 ? -dR : dR) * a.adN[k];
        adQ[k] = dR * a.adU[k];
    }
    const ZB_TOL zTol = Zb(z.adTol);
    na::CurveHolder zArc;
    if (nwCvCrNb(&zTol, a.adO, adP, adQ, lo / s_dDegPerRad, hi / s_dDegPerRad, zArc.Out()) != 0 ||
        zArc.Get() == nullptr)
        return 4;
    na::SurfaceHolder zS;
    // The full turn makes the sweeps of both spheres irrelevant: the trimming loops bound the
    // face, not the edge of the surface.
    if (nfRvlNbs(&zTol, a.adO, a.adN, 2 * s_dPi, zArc.Get(), zS.Out()) != 0 || zS.Get() == nullptr)
        return 5;
    if (st_FinalParametrisation(z, true, zS) != 0)
        return 6;
    *ppzSurface = zS.Release();
    return 0;
}

int JoinTwoTorus(int iDir1, int iDir2, AX_ELEMENT* pzSurf1, AX_ELEMENT* pzSurf2, NF_SURFACE** ppzSurface,
                 int* piClosedU, int* piClosedV)
{
    if (ppzSurface == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    StJoin z;
    // Tori of two different lemon kinds are never one surface.
    auto check = [](StJoin& zj) {
        // The test applies when both kinds are 1 or more; a torus with a lower value may be joined
        // with either kind. It stands before the geometric checks, so its own code wins over
        // theirs.
        if (zj.z1.iLemon >= 1 && zj.z2.iLemon >= 1 && zj.z1.iLemon != zj.z2.iLemon)
            return static_cast<int>(AX_MRGFAC_RC_LEMON_KINDS);
        return st_CheckTori(zj);
    };
    if (const int iRc = st_JoinFrame(z, ST_TYPE_TORUS, iDir1, iDir2, pzSurf1, pzSurf2, piClosedU, piClosedV, check))
        return iRc;
    const StRevData &a = z.z1, &b = z.z2;
    // One closed surface closes the union in that direction. Surface 2 is asked through its
    // aligned copy, where u and v mean the same as on surface 1. Both 1 and 2 count as closed and
    // are written back as 1.
    for (int iUV = 0; iUV < 2; ++iUV) {
        int iFlag2 = 0;
        if (const int iRc = ac_GetNbfOpnCls(z.pzNbf2, iUV, &iFlag2))
            return iRc;
        int* pi = iUV == 0 ? piClosedU : piClosedV;
        if (*pi == 1 || *pi == 2 || iFlag2 == 1 || iFlag2 == 2)
            *pi = 1;
    }
    const double u = z.adTol[1], f = z.adTol[2];
    const double r1 = a.dMinor, R1 = a.dMajor;
    double at0 = a.dA, at1 = a.dB, bt0 = b.dA, bt1 = b.dB;
    // Both ends move together, so the tube range keeps its length and direction.
    if (at0 < 0) {
        at0 += 360;
        at1 += 360;
    }
    if (bt0 < 0) {
        bt0 += 360;
        bt1 += 360;
    }
    double lo = 0, hi = 0;
    st_UniteAngleRange(at0, at1, bt0, bt1, &lo, &hi);
    // The same closing test as for the cylinder, here for the tube with the minor radius. hi
    // becomes exactly lo + 360, which removes an overlap as well as a small gap. The tube runs
    // across the rotation, so it is the other closed flag that is set.
    if (hi - lo > 360 - u || std::fabs(hi - lo - 360) / s_dDegPerRad * r1 < f) {
        hi = lo + 360;
        *(z.iRot1 == 0 ? piClosedV : piClosedU) = 1;
    }
    // The signed angle tells which torus starts first: above 0 the start of torus 1 is kept,
    // otherwise that of torus 2.
    const double dA = st_GetAngleAroundAxis(a.adU, a.adN, b.adU);
    const double* adStart = dA > 0 ? a.adU : b.adU;
    const double* adUp = dA > 0 ? a.adN : b.adN;
    // The sweep reaches from the earlier start to the farther of the two ends, so an overlap is
    // counted once. With dA = 60 and sweeps of 100 and 90 it is max(150, 100) = 150; with dA = -30
    // and sweeps of 90 and 60 it is max(120, 60) = 120.
    double g = dA > 0 ? std::max(dA + b.dSweep, a.dSweep) : std::max(std::fabs(dA) + a.dSweep, b.dSweep);
    if (g > 360 - u || std::fabs(g - 360) / s_dDegPerRad * r1 < f) {
        g = 360;
        *st_RotationFlag(z, piClosedU, piClosedV) = 1;
    }
    double adC[3], adP[3], adQ[3];
    // The tube circle stands in the plane of the axis and the start direction. Its angle 0 is the
    // outermost point and 90 degrees lies toward the axis direction, as the tube angles are
    // counted.
    for (int k = 0; k < 3; ++k) {
        adC[k] = a.adO[k] + R1 * adStart[k];
        adP[k] = r1 * adStart[k];
        adQ[k] = r1 * adUp[k];
    }
    const ZB_TOL zTol = Zb(z.adTol);
    na::CurveHolder zArc;
    if (nwCvCrNb(&zTol, adC, adP, adQ, lo / s_dDegPerRad, hi / s_dDegPerRad, zArc.Out()) != 0 ||
        zArc.Get() == nullptr)
        return 6;
    // The arc is drawn with rising angle; a tube direction of -1 on surface 1 needs the opposite
    // run, which also decides the normal side after the revolution.
    if (a.iTubeDir == -1) {
        na::CurveHolder zRev;
        if (nwRevNbs(zArc.Get(), zRev.Out()) != 0 || zRev.Get() == nullptr)
            return 6;
        zArc.Reset(zRev.Release());
    }
    return st_Revolve(z, true, a.adO, a.adN, g / s_dDegPerRad, zArc.Get(), 6, ppzSurface);
}

namespace {

// A uv-curve of the edge copied into the new loop on the new trimmed
// surface, without 2D geometry.
int st_CopyLoopUvcs(AX_ELEMENT* pzLoop, AX_ELEMENT* pzNewLoop, AX_ELEMENT* pzNewTSur)
{
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()))
        return iRc;
    // The copies are tied to the new trimmed surface before they enter the loop and keep the order
    // of the source loop. On a failure the copies made so far stay in the new face, which
    // StNewElements deletes.
    for (int k = 0; k < nUvc; ++k) {
        AX_ELEMENT* pzNew = nullptr;
        if (const int iRc = ax_CreateTempUVCurve(1, zUvc[static_cast<size_t>(k)], &pzNew))
            return iRc;
        if (const int iRc = ax_SetUvcTSur(pzNew, pzNewTSur))
            return iRc;
        if (const int iRc = ax_atlpuv2(pzNewLoop, pzNew))
            return iRc;
    }
    return 0;
}

// A new loop of the new face with the type of the original.
int st_AddLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzNewFace, AX_ELEMENT** ppzNewLoop)
{
    // The type starts at -1 so that a loop without one can be told apart: its copy is then left as
    // created. An unreadable type is treated the same way and is no error.
    int iId = 0, iType = -1;
    if (const int iRc = ax_mxlpid2(&iId))
        return iRc;
    // One above the highest loop id in use, asked for again with each loop because the one just
    // added has raised it.
    if (const int iRc = ax_addlop2(pzNewFace, iId + 1, ppzNewLoop))
        return iRc;
    if (ax_GetLoopType(pzLoop, &iType) == 0 && iType != -1)
        return ax_SetLoopType(*ppzNewLoop, iType);
    return 0;
}

// The loops of face 1, then face 2's first loop appended to the first new
// loop (the two outer loops become one), then face 2's other loops.
int st_CreateMergedFaceLoops(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT* pzNewFace,
                             AX_ELEMENT* pzNewTSur)
{
    AX_ELEMENT* pzFirstNew = nullptr;
    for (int iFace = 0; iFace < 2; ++iFace) {
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (const int iRc = ax_GetAllElement(iFace == 0 ? pzFace1 : pzFace2, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()))
            return iRc;
        for (int l = 0; l < nLoop; ++l) {
            AX_ELEMENT* pzLoop = zLoop[static_cast<size_t>(l)];
            AX_ELEMENT* pzNewLoop = nullptr;
            // Face 2's first loop adds its uv-curves to the first new loop instead of opening one.
            // This relies on the first loop of each face being the outer one. If face 1 has no
            // loop, the first loop of face 2 is created in the usual way.
            if (iFace == 1 && l == 0 && pzFirstNew != nullptr) {
                pzNewLoop = pzFirstNew;
            } else if (const int iRc = st_AddLoop(pzLoop, pzNewFace, &pzNewLoop)) {
                return iRc;
            }
            if (pzFirstNew == nullptr)
                pzFirstNew = pzNewLoop;
            if (const int iRc = st_CopyLoopUvcs(pzLoop, pzNewLoop, pzNewTSur))
                return iRc;
        }
    }
    // Without a single loop the new face would have no boundary, so that counts as a failure.
    return pzFirstNew != nullptr ? 0 : 1;
}

// The point of the uv-curve's surface at its pole. 0; -1 no pole.
int st_GetCodOfDegPnt(AX_ELEMENT* pzUvc, double adPoint[3])
{
    static const char* const acName = "st_GetCodOfDegPnt";
    if (adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    NF_SURFACE* pzNbf = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzNbf) != 0 || pzNbf == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcSurfaceGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfPole(adTol, pzNbf, &iU, &iV) != 0)
        return ax_Fail(acName, 14, "gm_CheckNbfPole");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzNbf, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 15, "gm_GetSurfParamRange");
    // At a pole a whole side of the parameter range shrinks to one point, so the other parameter
    // may stay at its start. With iU = 2 the point is taken at (u1, v0). The u direction is asked
    // first; if neither flag is 1 or 2 the answer is -1.
    double u = u0, v = v0;
    if (iU == 1 || iU == 2)
        u = iU == 1 ? u0 : u1;
    else if (iV == 1 || iV == 2)
        v = iV == 1 ? v0 : v1;
    else
        return -1;
    const ZB_TOL zTol = Zb(adTol);
    if (nfGtPtVc(&zTol, 0, u, v, pzNbf, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 21, "nfGtPtVc");
    return 0;
}

// Each loop the edge's uv-curves lie in keeps another uv-curve.
bool st_LoopsKeepOthers(AX_ELEMENT* pzEdge)
{
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    // A list that cannot be read answers false here and below, so in doubt the caller keeps the
    // edge.
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return false;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        int nInLoop = 0;
        KutAxBlock<AX_ELEMENT*> zInLoop;
        if (ax_GetUvcLoop(zUvc[static_cast<size_t>(i)], &pzLoop) != 0 || pzLoop == nullptr ||
            ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nInLoop, zInLoop.Out()) != 0)
            return false;
        int nOther = 0;
        for (int k = 0; k < nInLoop; ++k) {
            AX_ELEMENT* pzOther = nullptr;
            // Uv-curves of the edge itself do not count, even when it occurs twice in the loop,
            // because they would all go with it.
            if (ax_GetUvcEdge(zInLoop[static_cast<size_t>(k)], &pzOther) == 0 && pzOther != pzEdge)
                ++nOther;
        }
        if (nOther == 0)
            return false;
    }
    return true;
}

// A degenerate edge whose point is not the surface's pole goes with its
// uv-curves.
int st_RemoveNonPoleDgnUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_RemoveNonPoleDgnUvc";
    double adTol[3] = {}, dTol0 = 0, dTol5 = 0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    if (ax_GetTolByIndex(ST_TOL_0, &dTol0) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(ST_TOL_5, &dTol5) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 13, "ax_GetCurveDegenFlag");
    // Ordinary edges end here. The callers may therefore pass any uv-curve of a loop without
    // sorting out the degenerate ones first.
    if (iDegen != 1)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcTSur");
    NW_CURVE* pzNbc = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzNbc) != 0 || pzNbc == nullptr)
        return ax_Fail(acName, 22, "ax_GetEdgeGeometryPtr");
    double adStart[3], adEnd[3], adPole[3];
    if (gm_GetNbcTerminals(adTol, pzNbc, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 23, "gm_GetNbcTerminals");
    const int iPole = st_GetCodOfDegPnt(pzUvc, adPole);
    // A surface without a pole gives nothing to compare with, so the edge stays and this is no
    // error.
    if (iPole == -1)
        return 0;
    if (iPole != 0)
        return ax_Fail(acName, 24, "st_GetCodOfDegPnt");
    // The curve is degenerate, so its start point stands for all of it. The largest of the three
    // tolerances is used, so an edge near the pole is kept rather than removed.
    if (Dist(adStart, adPole) <= std::max({dTol0, adTol[2], dTol5}))
        return 0;
    // A loop left empty would take its face with it.
    if (!st_LoopsKeepOthers(pzEdge))
        return 0;
    // The edge is deleted as a whole, also out of the loops of neighbouring faces; that is why the
    // check before it looked at all loops of the edge and not just at this one.
    if (ax_dlegal(pzEdge) != 0)
        return ax_Fail(acName, 25, "ax_dlegal");
    return 0;
}

}  // namespace

// Works on the first loop of the face. The edges are gathered before the walk, since deleting one
// changes the loop it would otherwise be walking along.
int st_RemoveNonPoleDgnEdge(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveNonPoleDgnEdge";
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceFirstLoop");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 2, "ax_CollectAllEdgeInLoop");
    KutAxBlock<AX_ELEMENT*> zEdge(apzEdge);
    for (int i = 0; i < nEdge; ++i) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(zEdge[static_cast<size_t>(i)], &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* pzIn = nullptr;
            if (ax_GetUvcLoop(zUvc[static_cast<size_t>(k)], &pzIn) != 0)
                return ax_Fail(acName, 1, "ax_GetUvcLoop");
            // The edge may also bound a neighbour, whose surface can have a different pole or
            // none. The test has to be made with the uv-curve lying on this face.
            if (pzIn != pzLoop)
                continue;
            if (st_RemoveNonPoleDgnUvc(zUvc[static_cast<size_t>(k)]) != 0)
                return ax_Fail(acName, 3, "st_RemoveNonPoleDgnUvc");
            // The edge and its uv-curves may just have been deleted, so the rest of this list must
            // not be touched.
            break;
        }
    }
    return 0;
}

namespace {

// Names the kind for the debug message. The default stands for the torus, as ax_mrgfac has already
// refused all other kinds.
const char* st_KindText(int iType)
{
    switch (iType) {
        case ST_TYPE_CYLINDER: return "cylinders";
        case ST_TYPE_CONE: return "cones";
        case ST_TYPE_SPHERE: return "spheres";
        default: return "torii";
    }
}

// The new trimmed surface and face of a merge, deleted again unless kept.
// A failed deletion only adds its record: the failure that led here
// stays on the stack.
struct StNewElements {
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    // Set at the very end of ax_mrgfac; until then leaving the function by any path removes the
    // new elements.
    bool bKeep = false;
    StNewElements() = default;
    StNewElements(const StNewElements&) = delete;
    StNewElements& operator=(const StNewElements&) = delete;
    ~StNewElements()
    {
        if (bKeep)
            return;
        // The face goes first because it lies on the trimmed surface.
        if (pzFace != nullptr && ax_delfac(1, pzFace) != 0)
            ax_Fail(s_acName, 1, "ax_delfac");
        if (pzTSur != nullptr && ax_deltsr(pzTSur) != 0)
            ax_Fail(s_acName, 1, "ax_deltsr");
    }
};

// The first code of the reads of surface 1's layer and display attributes
// 1 to 3.
int st_ReadDisplay(AX_ELEMENT* pzSurf, int* piLayer, int aiDisp[3])
{
    // Failures are recorded here, so the caller passes the code on without a second record.
    if (const int iRc = ax_GetSurfLayer(pzSurf, piLayer))
        return ax_Fail(s_acName, iRc, "ax_GetSurfLayer");
    const int aiKind[3] = {AX_SURF_DISP_DISPLAY, AX_SURF_DISP_PICK, AX_SURF_DISP_LINE_TYPE};
    for (int i = 0; i < 3; ++i)
        if (const int iRc = ax_GetSurfDispAttr(pzSurf, aiKind[i], &aiDisp[i]))
            return ax_Fail(s_acName, iRc, "ax_GetSurfDispAttr");
    return 0;
}

}  // namespace

// The order of work keeps the model unchanged for as long as possible: all reading, the join and
// its checks come first, and new elements for the result are created after that. The code of a
// failing join is returned as it is, so its meaning depends on the kind of surface.
int ax_mrgfac(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzNewFace)
{
    if (ppzNewFace != nullptr)
        *ppzNewFace = nullptr;
    if (pzFace1 == nullptr || pzFace2 == nullptr || ppzNewFace == nullptr)
        return ax_Fail(s_acName, AX_MRGFAC_RC_NULL, "NULL pointer");
    // One face would be joined with itself and its loops carried twice.
    if (pzFace1 == pzFace2)
        return ax_Fail(s_acName, AX_MRGFAC_RC_NULL, "the same face twice");
    return KXU_GUARD_RC(s_acName, 99, [&] {
        double adTol[3] = {};
        if (const int iRc = ax_GetTol(adTol))
            return ax_Fail(s_acName, iRc, "ax_GetTol");
        AX_ELEMENT* apzFace[2] = {pzFace1, pzFace2};
        AX_ELEMENT* apzSurf[2] = {};
        NF_SURFACE* apzNbf[2] = {};
        int aiType[2] = {-1, -1}, aiDir[2] = {1, 1};
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzTFace = nullptr;
            AX_ELEMENT* pzLoop = nullptr;
            AX_ELEMENT* pzTSur = nullptr;
            if (const int iRc = ax_gtfcdt(apzFace[i], &pzTFace, &pzLoop, &pzTSur, nullptr))
                return ax_Fail(s_acName, iRc, "ax_gtfcdt");
            if (const int iRc = ax_GetTSurSurface(pzTSur, &apzSurf[i]))
                return ax_Fail(s_acName, iRc, "ax_GetTSurSurface");
            if (const int iRc = ax_GetSurfGeometryPtr(apzSurf[i], &apzNbf[i]))
                return ax_Fail(s_acName, iRc, "ax_GetSurfGeometryPtr");
            if (apzNbf[i] == nullptr)
                return ax_Fail(s_acName, 1, "ax_GetSurfGeometryPtr");
            if (const int iRc = ac_GetNbfType(apzNbf[i], &aiType[i]))
                return ax_Fail(s_acName, iRc, "ac_GetNbfType");
            // A face without a topological face, or with an unreadable direction, counts as used
            // along its surface normal.
            if (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &aiDir[i]) != 0)
                aiDir[i] = 1;
        }
        if (aiType[0] != aiType[1])
            return ax_Fail(s_acName, AX_MRGFAC_RC_KINDS_DIFFER, "kinds differ");
        const int iType = aiType[0];
        // Also guards the table access below: a kind outside cylinder to torus has no entry there.
        if (iType < ST_TYPE_CYLINDER || iType > ST_TYPE_TORUS)
            return ax_Fail(s_acName, AX_MRGFAC_RC_NOT_SUPPORTED, "kind not supported");
        int iRot1 = -1;
        if (const int iRc = ac_GetNbfRotationParam(apzNbf[0], &iRot1))
            return ax_Fail(s_acName, iRc, "ac_GetNbfRotationParam");

        using Join = int (*)(int, int, AX_ELEMENT*, AX_ELEMENT*, NF_SURFACE**, int*, int*);
        const Join apfJoin[] = {JoinTwoCylinder, JoinTwoCone, JoinTwoSphere, JoinTwoTorus};
        const char* const aacJoin[] = {"JoinTwoCylinder", "JoinTwoCone", "JoinTwoSphere", "JoinTwoTorus"};
        na::SurfaceHolder zJoined;
        int iClosedU = -1, iClosedV = -1;
        // The joins stand in the order of the kinds: a cone, kind 3, takes entry 1. The flags come
        // back for the joined surface, already in the parameters of surface 1.
        const int iJoin = apfJoin[iType - ST_TYPE_CYLINDER](aiDir[0], aiDir[1], apzSurf[0], apzSurf[1],
                                                             zJoined.Out(), &iClosedU, &iClosedV);
        // Written before the result is looked at, so a refused join shows up in the message with
        // its code too.
        if (ax_GetDebugLevel() >= ST_DEBUG_LEVEL) {
            char ac[128];
            std::snprintf(ac, sizeof ac, "   /ax_mrgfac/   tried to merge %s.  rc = (%" PRId32 ")\n",
                          st_KindText(iType), static_cast<int32_t>(iJoin));
            ax_ShowMessageString(1, ST_DEBUG_LEVEL, ac);
        }
        if (iJoin != 0)
            return ax_Fail(s_acName, iJoin, aacJoin[iType - ST_TYPE_CYLINDER]);
        if (zJoined.Get() == nullptr)
            return ax_Fail(s_acName, 1, aacJoin[iType - ST_TYPE_CYLINDER]);

        const bool bRound = iType == ST_TYPE_SPHERE || iType == ST_TYPE_TORUS;
        // Circular directions need rational curves. On spheres and tori both directions are
        // circular; on cylinders and cones just the rotation is, so with iRot1 = 0 the flags are 1
        // for u and 0 for v.
        const int iRatU = bRound || iRot1 == 0 ? 1 : 0;
        const int iRatV = bRound || iRot1 != 0 ? 1 : 0;

        // Layer, display attributes and colour are taken from surface 1; where the two faces
        // differ in these, those of face 1 win.
        int iLayer = 0, aiDisp[3] = {};
        if (const int iRc = st_ReadDisplay(apzSurf[0], &iLayer, aiDisp))
            return iRc;
        AX_MATERIAL_COLOR zColor{};
        int bColor = 0;
        if (const int iRc = ax_GetSurfMaterialColor(apzSurf[0], &zColor, &bColor))
            return ax_Fail(s_acName, iRc, "ax_GetSurfMaterialColor");
        if (bColor == 0)
            if (const int iRc = ax_GetDefaultMaterialColor(&zColor))
                return ax_Fail(s_acName, iRc, "ax_GetDefaultMaterialColor");

        int iMaxId = 0;
        if (const int iRc = ax_mxtsid2(&iMaxId))
            return ax_Fail(s_acName, iRc, "ax_mxtsid2");
        const ZB_TOL zTol = Zb(adTol);
        int iPoleU = 0, iPoleV = 0;
        // The pole flags must be determined on the joined surface before they are read: joining
        // can bring in a pole that neither flag of surface 1 would tell of.
        if (nfStPolF(&zTol, zJoined.Get()) != 0 || ac_GetNbfPoleFlag(zJoined.Get(), 0, &iPoleU) != 0 ||
            ac_GetNbfPoleFlag(zJoined.Get(), 1, &iPoleV) != 0)
            return ax_Fail(s_acName, 1, "nfStPolF");

        AX_ELEMENT* pzNewTSur = nullptr;
        if (const int iRc = ax_CreateSrf3(iMaxId + 1, iLayer, aiDisp[0], aiDisp[1], zColor, aiDisp[2], iType,
                                          iClosedU, iClosedV, iPoleU, iPoleV, iRatU, iRatV, iRot1, 0, 0, 0, 0, 0,
                                          nullptr, nullptr, nullptr, zJoined.Get(), &pzNewTSur))
            return ax_Fail(s_acName, iRc, "ax_CreateSrf3");
        if (pzNewTSur == nullptr)
            return ax_Fail(s_acName, 1, "ax_CreateSrf3");

        // From here on a failure, or an exception, takes the new face and
        // trimmed surface away again.
        StNewElements zNew;
        zNew.pzTSur = pzNewTSur;
        // A reference into the guard, so a face is under its care from the moment
        // ax_CopyFaceSkeleton writes the pointer.
        AX_ELEMENT*& pzNewFace = zNew.pzFace;
        AX_ELEMENT* pzTSur1 = nullptr;
        if (const int iRc = ax_GetSurfTSur(apzSurf[0], &pzTSur1))
            return ax_Fail(s_acName, iRc, "ax_GetSurfTSur");
        if (const int iRc = ax_CopyElementProperties(pzTSur1, pzNewTSur))
            ax_Warn(s_acName, iRc, "ax_CopyElementProperties");
        AX_ELEMENT* pzNewSurf = nullptr;
        NF_SURFACE* pzNewNbf = nullptr;
        if (ax_GetTSurSurface(pzNewTSur, &pzNewSurf) != 0 || ax_GetSurfGeometryPtr(pzNewSurf, &pzNewNbf) != 0 ||
            pzNewNbf == nullptr)
            return ax_Fail(s_acName, 1, "ax_GetSurfGeometryPtr");
        // The kind is set on the geometry held by the new element, fetched anew, so that the face
        // can take part in a further merge.
        if (const int iRc = ac_SetNbfType(pzNewNbf, iType))
            return ax_Fail(s_acName, iRc, "ac_SetNbfType");

        AX_ELEMENT* pzTFace = nullptr;
        // Walks the topological faces of face 1, each call continuing from the last one found
        // until none is left. The new face gets one for each, in the same shell and with the same
        // direction, and so takes face 1's place in its shells.
        for (;;) {
            AX_ELEMENT* pzNext = nullptr;
            if (const int iRc = ax_gtfctf(pzFace1, pzTFace, &pzNext))
                return ax_Fail(s_acName, iRc, "ax_gtfctf");
            if (pzNext == nullptr)
                break;
            pzTFace = pzNext;
            AX_ELEMENT* pzOwner = nullptr;
            AX_ELEMENT* pzShell = nullptr;
            int iDirection = 1;
            if (const int iRc = ax_gttfdt(pzTFace, &pzOwner, &iDirection, &pzShell))
                return ax_Fail(s_acName, iRc, "ax_gttfdt");
            // Created once, at the first topological face, and used for the following ones. A face
            // 1 without any leaves the pointer null, which ends in code 2 after the walk.
            if (pzNewFace == nullptr) {
                if (const int iRc = ax_CopyFaceSkeleton(pzFace2, pzNewTSur, &pzNewFace))
                    return ax_Fail(s_acName, iRc, "ax_CopyFaceSkeleton");
                if (pzNewFace == nullptr)
                    return ax_Fail(s_acName, 1, "ax_CopyFaceSkeleton");
            }
            AX_ELEMENT* pzNewTFace = nullptr;
            if (const int iRc = ax_addtfc(pzNewFace, pzShell, iDirection, &pzNewTFace))
                return ax_Fail(s_acName, iRc, "ax_addtfc");
        }
        if (pzNewFace == nullptr)
            return ax_Fail(s_acName, 2, "ax_gtfctf");
        ax_SetFaceTrimStatus(pzNewFace, ST_TRIM_STATUS_TRIMMED);
        ax_SetFaceCreateStatus(pzNewFace, ST_CREATE_STATUS_MERGED);
        if (st_CreateMergedFaceLoops(pzFace1, pzFace2, pzNewFace, pzNewTSur) != 0)
            return ax_Fail(s_acName, AX_MRGFAC_RC_LOOPS, "st_CreateMergedFaceLoops");
        // The copied uv-curves carry no 2D geometry yet: they get it on the
        // new surface.
        if (const int iRc = ax_stfcpu(pzNewFace))
            ax_Warn(s_acName, iRc, "ax_stfcpu");
        // Attributes of both faces are gathered on the new one, face 1 first. A failure here is
        // worth a warning but does not cost the merge.
        if (const int iRc = ax_CopyNonAssemblyAttribute(pzFace1, pzNewFace))
            ax_Warn(s_acName, iRc, "ax_CopyNonAssemblyAttribute");
        if (const int iRc = ax_CopyNonAssemblyAttribute(pzFace2, pzNewFace))
            ax_Warn(s_acName, iRc, "ax_CopyNonAssemblyAttribute");
        // An edge that was degenerate at a pole of an old surface may lie away from the poles of
        // the joined one. If the removal fails, the merged face is still handed out.
        if (const int iRc = st_RemoveNonPoleDgnEdge(pzNewFace))
            ax_Warn(s_acName, iRc, "st_RemoveNonPoleDgnEdge");
        // Nothing after this can fail, so the guard is released here; set any earlier, a failing
        // step would leave half a face in the model.
        zNew.bKeep = true;
        *ppzNewFace = pzNewFace;
        return 0;
    });
}
