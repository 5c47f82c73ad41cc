/*
 * Decides whether a solid is narrower than a given width everywhere by searching for one spot that
 * is not. The search samples points on the mesh pushed inward by a bit more than half the width; a
 * sample inside the solid and farther than half the width from each face mesh proves a thick spot
 * and ends the search. Shells must be closed, then oriented, then meshed before sampling, because
 * the inward side comes from the face use directions. NarrowWork carries the settings, faces,
 * boxes and tree through the sampling functions. A second entry point copies loose faces into a
 * temporary volume and runs the same test on it.
 */
#include "vuq_topology/face_shell_check/ax_CheckVolumeEntirelyNarrow.h"

#include "vuq_topology/face_shell_check/KevAutoRestoreTFaceDirection.h"
#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/ax_PrepareVolumeBspTree.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"

#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/mesh/gm_CalcDistBetweenMeshAndPoint.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/vm/vm_obb.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Passed up unchanged from the sampling loops to ax_CheckVolumeEntirelyNarrowByMesh, which reports
// it apart from real failures.
constexpr int AX_RC_INTERRUPTED = 33;
constexpr double ST_PI = 3.14159265358979323846;
// Stands for "no face within reach" in the distance search, so it compares as greater than any
// half width.
constexpr double ST_INF = std::numeric_limits<double>::infinity();
// Point statuses of the sampling.
constexpr int ST_OUTSIDE = 1, ST_INSIDE_NEAR = 0, ST_THICK = 99;
// The face carries no box.
constexpr double ST_NO_BOX = -1.0;

using Xyz = std::array<double, 3>;

// Returns a + s * b; a negative s moves against b, which is how samples are pushed inward along a
// normal.
Xyz st_Add(const Xyz& a, const Xyz& b, double s = 1.0)
{
    return {a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]};
}

Xyz st_Sub(const Xyz& a, const Xyz& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Xyz st_Cross(const Xyz& a, const Xyz& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double st_Norm(const Xyz& a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// A count of steps, in double so that a huge one cannot overflow; the
// interrupt poll bounds the work.
double st_Steps(double x)
{
    // With 0.0 as the first argument, std::max yields 0.0 for NaN as well as for negative input,
    // so a bad ratio gives no steps. 7.85 gives 7.
    return std::floor(std::max(0.0, x));
}

// State shared by one check. vzBox runs parallel to vpzFace by index, so the two must not be
// reordered separately. The boxes and pzTree are filled in only by
// st_CheckVolumeEntirelyNarrowWithOffsetMesh, after the faces are meshed.
struct NarrowWork {
    double adTol[3];
    double dWidth, dStep, dOffset;
    const vuq::KBspTree* pzTree;
    std::vector<AX_ELEMENT*> vpzFace;
    std::vector<VM_OBB> vzBox;
};

// Returns null both when the lookup fails and when the face has no mesh, and warns only in the
// second case. Callers skip such a face. The mesh is not the caller's to free.
AX_MESH* st_MeshOf(AX_ELEMENT* pzFace)
{
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        return nullptr;
    if (pzMesh == nullptr)
        ax_Warn("st_MeshOf", 0, "No mesh data set.");
    return pzMesh;
}

// Unites the mesh boxes of the faces into adBox, three minima followed by three maxima, and widens
// it by e on each side. Faces without a usable mesh are left out; it fails only when no face
// contributes.
int st_GetMMBOfVolFromMesh(const std::vector<AX_ELEMENT*>& vpzFace, double e, double adBox[6])
{
    bool bAny = false;
    for (AX_ELEMENT* pzFace : vpzFace) {
        const AX_MESH* pzMesh = st_MeshOf(pzFace);
        double ad[6];
        if (pzMesh == nullptr || pzMesh->nPoint <= 0 || gm_CalcMMBoxFromMesh(pzMesh, ad) != 0)
            continue;
        for (int k = 0; k < 3; ++k) {
            // The first usable face sets the box outright, since adBox arrives uninitialised.
            adBox[k] = bAny ? std::min(adBox[k], ad[k]) : ad[k];
            adBox[3 + k] = bAny ? std::max(adBox[3 + k], ad[3 + k]) : ad[3 + k];
        }
        bAny = true;
    }
    if (!bAny)
        return ax_Fail("st_GetMMBOfVolFromMesh", 4, "No mesh point in all faces of body.");
    // The true surface may bulge past its mesh, so the caller passes the mesh tolerance as e.
    for (int k = 0; k < 3; ++k) {
        adBox[k] -= e;
        adBox[3 + k] += e;
    }
    return 0;
}

// Builds one oriented box per face, enlarged by e, as a cheap filter for the distance search.
int st_GetOBBOfEachFaceFromMesh(const double adTol[3], double e, const std::vector<AX_ELEMENT*>& vpzFace,
                                std::vector<VM_OBB>* pvzBox)
{
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    pvzBox->assign(vpzFace.size(), VM_OBB());
    for (size_t i = 0; i < vpzFace.size(); ++i) {
        VM_OBB& z = (*pvzBox)[i];
        // Marks the entry before the mesh is looked at, so a face skipped below keeps the mark. A
        // half length is not negative, so the mark cannot be mistaken for a real box.
        z.half[0] = ST_NO_BOX;
        const AX_MESH* pzMesh = st_MeshOf(vpzFace[i]);
        if (pzMesh == nullptr || pzMesh->nPoint <= 0)
            continue;
        if (vmOBBPnt(&zTol, e, pzMesh->nPoint, reinterpret_cast<const double(*)[3]>(pzMesh->adPoint), &z) != 0)
            return ax_Fail("st_GetOBBOfEachFaceFromMesh", 2, "vmOBBPnt");
    }
    return 0;
}

// Finds the smallest distance from p to the face meshes, but measures only faces whose box comes
// within r of p. The result is therefore reliable only up to r: a larger value, or infinity, means
// just "farther than r". Compare it with r and nothing bigger.
int st_CalcMinDistBetweenPointAndAllFace(const NarrowWork& w, const Xyz& p, double r, double* pdDist)
{
    static const char* const acName = "st_CalcMinDistBetweenPointAndAllFace";
    *pdDist = ST_INF;
    for (size_t i = 0; i < w.vpzFace.size(); ++i) {
        if (w.vzBox[i].half[0] != ST_NO_BOX) {
            int bMeets = 0;
            if (vmOBBPntInt(r, &w.vzBox[i], p.data(), &bMeets) != 0)
                return ax_Fail(acName, 1, "vmOBBPntInt");
            if (!bMeets)
                continue;
        }
        const AX_MESH* pzMesh = st_MeshOf(w.vpzFace[i]);
        if (pzMesh == nullptr || pzMesh->nPoint <= 0)
            continue;
        // A negative d after the call means no distance was found, and the face is then ignored.
        double adFoot[3], adUv[2], d = -1.0;
        if (gm_CalcDistBetweenMeshAndPoint(pzMesh, p.data(), adFoot, adUv, &d) != 0)
            return ax_Fail(acName, 4, "gm_CalcDistBetweenMeshAndPoint");
        if (d >= 0.0)
            *pdDist = std::min(*pdDist, d);
    }
    return 0;
}

// Status of one sample and the samples after it along its line that are
// certainly near the boundary.
int st_CheckPointStatus(const NarrowWork& w, const Xyz& p, int* piStatus, double* pdSkip)
{
    *pdSkip = 0.0;
    // Only -1 counts as inside. Any other answer drops the sample with no skip, because no
    // distance is known to justify one.
    if (w.pzTree->PointInSolid(w.adTol[0], p.data()) != -1) {
        *piStatus = ST_OUTSIDE;
        return 0;
    }
    *piStatus = ST_INSIDE_NEAR;
    const double h = 0.5 * w.dWidth;
    double d = ST_INF;
    if (st_CalcMinDistBetweenPointAndAllFace(w, p, h, &d) != 0)
        return ax_Fail("st_CheckPointStatus", 2, "st_CalcMinDistBetweenPointAndAllFace");
    // The test is strict: a sample at exactly half the width from a face is still near.
    if (h < d) {
        *piStatus = ST_THICK;
        return 0;
    }
    // Moving by x changes the distance to the boundary by at most x, so samples within h - d of
    // this one cannot be thick. With h = 5, d = 2.9 and a step of 0.5, 2.1 / 0.5 gives 4 samples
    // to skip. This holds only if neighbouring samples lie no more than dStep apart.
    if (w.dStep < h - d)
        *pdSkip = std::floor((h - d) / w.dStep);
    return 0;
}

// Walks a line of samples start + i step for i = 0 .. nLast; *pbThick when
// a thick spot is met.
int st_WalkLine(const NarrowWork& w, const Xyz& zStart, const Xyz& zStep, double nLast, bool* pbThick)
{
    // The index is a double to match st_Steps, and the interrupt poll on each sample keeps a very
    // long line stoppable.
    for (double i = 0.0; i <= nLast;) {
        if (ax_CheckInterrupt() == 1)
            return AX_RC_INTERRUPTED;
        int iStatus = ST_OUTSIDE;
        double k = 0.0;
        if (st_CheckPointStatus(w, st_Add(zStart, zStep, i), &iStatus, &k) != 0)
            return 1;
        if (iStatus == ST_THICK) {
            *pbThick = true;
            return 0;
        }
        // One step for this sample plus the k samples already known to be near.
        i += k + 1.0;
    }
    return 0;
}

// One pass over every triangle; iPass 0 centroids, 1 face grid, 2 edges, 3
// corners.
int st_SamplePass(const NarrowWork& w, int iPass, bool* pbThick)
{
    static const char* const acName = "st_CheckVolumeEntirelyNarrowWithOffsetMesh";
    const double L = w.dOffset, s = w.dStep, z = w.adTol[1];
    // Angle that covers an arc of length s on a circle of radius L, so samples on the rounded
    // parts are as dense as on the flat ones.
    const double a = s / L;
    // Steps in a quarter turn. With L = 5 and s = 1, a is 0.2 and 1.5708 / 0.2 gives 7. A step
    // longer than the quarter arc gives 0, and the edge and corner passes then add no samples.
    const double nPolar = st_Steps((0.5 * ST_PI) / a);
    for (AX_ELEMENT* pzFace : w.vpzFace) {
        const AX_MESH* pzMesh = st_MeshOf(pzFace);
        if (pzMesh == nullptr)
            continue;
        // The mesh faces along the face; the face use says which side is out.
        AX_ELEMENT* pzTFace = nullptr;
        // Stays 1 when the face has no face use, so the mesh normal is taken as it is.
        int iSense = 1;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 ||
            (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iSense) != 0))
            return ax_Fail(acName, 3, "ax_GetTFaceDirection");
        // Relies on the shells having been oriented beforehand; a wrong sign here would push the
        // samples out of the solid instead of into it.
        const double dSense = iSense < 0 ? -1.0 : 1.0;
        for (int t = 0; t < pzMesh->nPolygon; ++t) {
            Xyz P[3];
            for (int k = 0; k < 3; ++k) {
                const int32_t j = pzMesh->aiPolygon[3 * t + k];
                // Checked before use because a bad index would read outside adPoint.
                if (j < 0 || j >= pzMesh->nPoint)
                    return ax_Fail(acName, 4, "mesh point index");
                P[k] = {pzMesh->adPoint[3 * j], pzMesh->adPoint[3 * j + 1], pzMesh->adPoint[3 * j + 2]};
            }
            const Xyz c = st_Cross(st_Sub(P[1], P[0]), st_Sub(P[2], P[0]));
            const double lc = st_Norm(c);
            // lc is twice the triangle's area. The negated form also rejects NaN, and it protects
            // the division by lc below.
            if (!(lc > z))
                continue;
            const Xyz n = {dSense * c[0] / lc, dSense * c[1] / lc, dSense * c[2] / lc};
            if (ax_CheckInterrupt() == 1)
                return AX_RC_INTERRUPTED;
            int iRc = 0;
            if (iPass == 0) {
                const Xyz g = {(P[0][0] + P[1][0] + P[2][0]) / 3, (P[0][1] + P[1][1] + P[2][1]) / 3,
                               (P[0][2] + P[1][2] + P[2][2]) / 3};
                // A zero step and a last index of 0 reduce the walk to a single sample below the
                // centroid.
                iRc = st_WalkLine(w, st_Add(g, n, -L), Xyz{0, 0, 0}, 0.0, pbThick);
            } else if (iPass == 1) {
                // Lays rows parallel to the second side, starting at points spaced s along the
                // first side, all on the triangle's plane moved inward by L.
                const Xyz d1 = st_Sub(P[1], P[0]), d2 = st_Sub(P[2], P[0]);
                const double l1 = st_Norm(d1), l2 = st_Norm(d2);
                if (!(l1 > z) || !(l2 > z))
                    continue;
                const Xyz e1 = {d1[0] / l1, d1[1] / l1, d1[2] / l1}, e2 = {d2[0] / l2, d2[1] / l2, d2[2] / l2};
                const Xyz B = st_Add(P[0], n, -L);
                const double nRow = st_Steps(l1 / s);
                for (double j = 0.0; iRc == 0 && !*pbThick && j <= nRow; j += 1.0) {
                    // Rows shorten linearly towards P[1]. With l1 = 10, l2 = 5 and s = 1, row 4
                    // has 5 - 2 = 3 steps and so 4 samples, indices 0 to 3.
                    const double m = st_Steps(l2 / s - j * l2 / l1) + 1.0;
                    iRc = st_WalkLine(w, st_Add(B, e1, j * s), {s * e2[0], s * e2[1], s * e2[2]}, m - 1.0, pbThick);
                }
            } else if (iPass == 2) {
                for (int i = 0; iRc == 0 && !*pbThick && i < 3; ++i) {
                    const Xyz d = st_Sub(P[(i + 1) % 3], P[i]);
                    const double l = st_Norm(d);
                    if (!(l > z))
                        continue;
                    const Xyz e = {d[0] / l, d[1] / l, d[2] / l};
                    // Unit vector across the edge in the triangle's plane; together with n it
                    // spans the arc swept around the edge.
                    const Xyz en = st_Cross(e, n);
                    const double nAlong = st_Steps(l / s);
                    // Begins at 1 because q = 0 is the straight inward offset, which lies in the
                    // plane the grid pass has sampled.
                    for (double q = 1.0; iRc == 0 && !*pbThick && q <= nPolar; q += 1.0) {
                        const double th = q * a;
                        // Point at distance L from the corner, turned by th from straight inward
                        // towards en. The walk then carries it along the edge, tracing a line on a
                        // cylinder of radius L.
                        const Xyz start = st_Add(st_Add(P[i], n, -std::cos(th) * L), en, std::sin(th) * L);
                        iRc = st_WalkLine(w, start, {s * e[0], s * e[1], s * e[2]}, nAlong, pbThick);
                    }
                }
            } else {
                for (int i = 0; iRc == 0 && !*pbThick && i < 3; ++i) {
                    const Xyz d1 = st_Sub(P[(i + 1) % 3], P[i]), d2 = st_Sub(P[(i + 2) % 3], P[i]);
                    const double l1 = st_Norm(d1);
                    double dAlpha = 0.0;
                    // dAlpha is the triangle's angle at this corner. A side too short to give a
                    // direction skips the corner.
                    if (!(l1 > z) || hxVecRad(z, d1.data(), d2.data(), &dAlpha) != 0)
                        continue;
                    const Xyz u = {d1[0] / l1, d1[1] / l1, d1[2] / l1};
                    const Xyz un = st_Cross(u, n);
                    for (double q = 1.0; iRc == 0 && !*pbThick && q <= nPolar; q += 1.0) {
                        const double th = q * a;
                        // Azimuth step that moves a point by s on the circle of radius sin(th) *
                        // L. th is at least a here, so the sine is not zero.
                        const double b = s / (std::sin(th) * L);
                        // The fan between the perpendiculars of the two sides spans pi minus the
                        // corner angle: a 60 degree corner leaves 120 degrees to sweep.
                        const double nAzimuth = st_Steps((ST_PI - dAlpha) / b) + 1.0;
                        // Starts one step in, since phi = 0 points along un and repeats the first
                        // sample of the edge pass for the same th.
                        double phi = b;
                        for (double idx = 1.0; idx < nAzimuth;) {
                            if (ax_CheckInterrupt() == 1)
                                return AX_RC_INTERRUPTED;
                            const Xyz dir = {std::cos(phi) * un[0] - std::sin(phi) * u[0],
                                             std::cos(phi) * un[1] - std::sin(phi) * u[1],
                                             std::cos(phi) * un[2] - std::sin(phi) * u[2]};
                            const Xyz p = st_Add(st_Add(P[i], n, -std::cos(th) * L), dir, std::sin(th) * L);
                            int iStatus = ST_OUTSIDE;
                            double k = 0.0;
                            if (st_CheckPointStatus(w, p, &iStatus, &k) != 0) {
                                iRc = 1;
                                break;
                            }
                            if (iStatus == ST_THICK) {
                                *pbThick = true;
                                break;
                            }
                            // phi and idx must advance together. The skip is valid on the arc too,
                            // because the straight distance between samples is never longer than
                            // the arc.
                            phi += (k + 1.0) * b;
                            idx += k + 1.0;
                        }
                    }
                }
            }
            if (iRc == AX_RC_INTERRUPTED)
                return iRc;
            // Codes 7 to 10 tell which pass failed. This function reports under its caller's name,
            // so its codes must not collide with the caller's 2 and 3.
            if (iRc != 0)
                return ax_Fail(acName, 7 + iPass, "st_CheckPointStatus");
            if (*pbThick)
                return 0;
        }
    }
    return 0;
}

// Prepares the boxes and the tree, then runs the passes until one meets a thick spot. *piResult is
// written only when a verdict is reached, not on failure or interrupt.
int st_CheckVolumeEntirelyNarrowWithOffsetMesh(AX_ELEMENT* pzVolume, NarrowWork* pw, const double adMeshTol[2],
                                               int* piResult)
{
    static const char* const acName = "st_CheckVolumeEntirelyNarrowWithOffsetMesh";
    if (st_GetOBBOfEachFaceFromMesh(pw->adTol, pw->adTol[0] + adMeshTol[0], pw->vpzFace, &pw->vzBox) != 0)
        return ax_Fail(acName, 2, "st_GetOBBOfEachFaceFromMesh");
    vuq::KBspTree* pzTree = nullptr;
    if (ax_PrepareVolumeBspTree(pzVolume, adMeshTol, &pzTree) != 0 || pzTree == nullptr)
        return ax_Fail(acName, 3, "ax_PrepareVolumeBspTree");
    pw->pzTree = pzTree;
    // The centroid pass comes first because it costs one sample per triangle and may settle a
    // thick solid before the dense passes start.
    for (int iPass = 0; iPass < 4; ++iPass) {
        // The sampling functions only ever set this flag, so it has to start false.
        bool bThick = false;
        if (const int iRc = st_SamplePass(*pw, iPass, &bThick))
            return iRc;
        if (bThick) {
            *piResult = AX_NARROW_NOT;
            return 0;
        }
    }
    *piResult = AX_NARROW_ENTIRELY;
    return 0;
}

bool st_IsPositive(double x)
{
    // NaN fails the first comparison and infinity the second test.
    return x > 0.0 && std::isfinite(x);
}

// The model flag that keeps the current UV curves, off for a moment.
class st_KeepCurrentUvOff {
public:
    // Remembers the model's flag and clears it until the end of the scope. Without a current model
    // both ends do nothing.
    st_KeepCurrentUvOff() : m_pzModel(ax_GetModel())
    {
        if (m_pzModel != nullptr) {
            m_iOld = ax_GetModelFlagToKeepCurrentUv(m_pzModel);
            ax_SetModelFlagToKeepCurrentUv(m_pzModel, 0);
        }
    }
    st_KeepCurrentUvOff(const st_KeepCurrentUvOff&) = delete;
    st_KeepCurrentUvOff& operator=(const st_KeepCurrentUvOff&) = delete;
    ~st_KeepCurrentUvOff()
    {
        if (m_pzModel != nullptr)
            ax_SetModelFlagToKeepCurrentUv(m_pzModel, m_iOld);
    }

private:
    _AX_MODEL* m_pzModel;
    int32_t m_iOld = 0;
};

struct st_TempMeshRemover {
    // Keeps the address of the volume pointer rather than its value, because the guard is created
    // before the volume exists.
    explicit st_TempMeshRemover(AX_ELEMENT** ppzVolume) : ppzVolume(ppzVolume) {}
    st_TempMeshRemover(const st_TempMeshRemover&) = delete;
    st_TempMeshRemover& operator=(const st_TempMeshRemover&) = delete;
    // A volume that was never created is still null here and is skipped, as is one whose faces
    // cannot be collected.
    ~st_TempMeshRemover()
    {
        st_ElementArray zFace;
        if (*ppzVolume == nullptr || ax_CollectAllFaceInVolume(*ppzVolume, zFace.Count(), zFace.Out()) != 0)
            return;
        for (int i = 0; i < zFace.Size(); ++i)
            ax_RemoveFaceMesh(zFace[i]);
    }
    AX_ELEMENT** ppzVolume;
};

} // namespace

// Returns 0 with a verdict in *piResult, including the verdicts for no face, no shell or an open
// shell; these are not errors. On failure *piResult is left as it was. piResult may be null.
// adMeshTol[0] is used here as a length; the whole array goes on to the meshing and tree calls.
int ax_CheckVolumeEntirelyNarrowByMesh(AX_ELEMENT* pzVolume, double dWidth, double dStep, const double adMeshTol[2],
                                       int* piResult)
{
    static const char* const acName = "ax_CheckVolumeEntirelyNarrowByMesh";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        int iDummy = 0;
        int* piOut = piResult != nullptr ? piResult : &iDummy;
        if (pzVolume == nullptr || adMeshTol == nullptr || !st_IsPositive(dWidth) || !st_IsPositive(dStep))
            return ax_Fail(acName, 1, "invalid argument");
        NarrowWork w;
        if (ax_GetTol(w.adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        w.dWidth = dWidth;
        w.dStep = dStep;
        // Slightly deeper than half the width, so a sample does not count as near merely because
        // of its own face. With width 10, mesh tolerance 0.1 and tolerance 0.001 it is 5.101
        // against a limit of 5. In a flat plate 10.15 thick the far side is then 5.049 away, which
        // is thick; at 10.05 it is 4.949, which is near.
        w.dOffset = 0.5 * dWidth + adMeshTol[0] + w.adTol[0];
        w.pzTree = nullptr;

        st_ElementArray zFace;
        if (ax_CollectAllFaceInVolume(pzVolume, zFace.Count(), zFace.Out()) != 0)
            return ax_Fail(acName, 3, "ax_CollectAllFaceInVolume");
        if (zFace.Size() == 0) {
            *piOut = AX_NARROW_NO_FACE;
            return 0;
        }
        w.vpzFace.assign(zFace.Get(), zFace.Get() + zFace.Size());
        st_ElementArray zShell;
        if (ax_GetVolAllShell(pzVolume, zShell.Count(), zShell.Out()) != 0)
            return ax_Fail(acName, 4, "ax_GetVolAllShell");
        if (zShell.Size() == 0) {
            *piOut = AX_NARROW_NO_SHELL;
            return 0;
        }
        // Inside and outside mean nothing for an open shell, so a single one ends the check before
        // any direction is touched.
        for (int i = 0; i < zShell.Size(); ++i) {
            int bClosed = 0;
            if (ax_IsClosedShell(zShell[i], &bClosed) != 0)
                return ax_Fail(acName, 5, "ax_IsClosedShell");
            if (!bClosed) {
                *piOut = AX_NARROW_SHELL_OPEN;
                return 0;
            }
        }
        std::vector<AX_ELEMENT*> vpzTFace;
        for (int i = 0; i < zShell.Size(); ++i) {
            st_ElementArray zTFace;
            if (ax_GetShellAllTFace(zShell[i], zTFace.Count(), zTFace.Out()) != 0)
                return ax_Fail(acName, 6, "ax_GetShellAllTFace");
            vpzTFace.insert(vpzTFace.end(), zTFace.Get(), zTFace.Get() + zTFace.Size());
        }
        KevAutoRestoreTFaceDirection zDirections;
        // Has to come before the sense check and the orientation below, so that the directions
        // held are the caller's own.
        zDirections.Save(static_cast<int>(vpzTFace.size()), vpzTFace.data());
        const vuq::KevAutoRestoreSwitch zSwitch(AX_SW_CHANGE_FACE_DIR);
        ax_SetSwitch(AX_SW_CHANGE_FACE_DIR, 1);

        for (int i = 0; i < zShell.Size(); ++i)
            if (ax_CheckTFaceSenseInShell2(zShell[i], 2, 0) != 0)
                return ax_Fail(acName, 7, "ax_CheckTFaceSenseInShell2");
        {
            // The inner block limits the cleared flag to the orientation; meshing runs with the
            // caller's setting again.
            const st_KeepCurrentUvOff zKeepUv;
            if (ax_OrientClosedShellsInVolume(pzVolume) != 0)
                return ax_Fail(acName, 8, "ax_OrientClosedShellsInVolume");
        }
        // A face that cannot be meshed only causes a warning. It then takes no part in the box,
        // the distances or the sampling.
        for (AX_ELEMENT* pzFace : w.vpzFace)
            if (ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr) != 0)
                ax_Warn(acName, 0, "ax_PrepareMeshForFace");

        double adBox[6];
        if (st_GetMMBOfVolFromMesh(w.vpzFace, adMeshTol[0], adBox) != 0)
            return ax_Fail(acName, 9, "st_GetMMBOfVolFromMesh");
        // If one side of the box is shorter than the width, no spot inside can be that wide, and
        // sampling is not needed. For a box of 10 by 10 by 2, width 3 and tolerance 0.001, 2.999 >
        // 2 gives the verdict at once.
        for (int k = 0; k < 3; ++k)
            if (dWidth - w.adTol[0] > adBox[3 + k] - adBox[k]) {
                *piOut = AX_NARROW_ENTIRELY;
                return 0;
            }
        const int iRc = st_CheckVolumeEntirelyNarrowWithOffsetMesh(pzVolume, &w, adMeshTol, piOut);
        if (iRc == AX_RC_INTERRUPTED)
            return ax_Fail(acName, AX_RC_INTERRUPTED, "interrupted");
        if (iRc != 0)
            return ax_Fail(acName, 10, "st_CheckVolumeEntirelyNarrowWithOffsetMesh");
        return 0;
    });
}

// Builds a new volume with one shell in the current body and fills it with copies of the faces, so
// the originals are not altered by the check. Failures raise instead of returning a code, so call
// it inside a guard. The volume is stored in *ppzVolume as soon as it exists, letting the caller's
// holder clean up a half-built one.
void st_CreateTempVolumeFromFaces(int nFace, AX_ELEMENT* const* apzFace, int bFaceUseFlag, AX_ELEMENT** ppzVolume,
                                  AX_ELEMENT** ppzShell)
{
    *ppzVolume = nullptr;
    *ppzShell = nullptr;
    AX_CHECK(nFace == 0 || apzFace != 0);
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetCurrentBody");
    int iVolumeId = 0, iShellId = 0;
    // New identifiers are the current maximum plus one, so each maximum is read just before its
    // element is added.
    if (ax_mxvlid2(&iVolumeId) != 0)
        AX_RAISE("ax_mxvlid2");
    if (ax_addvol2(reinterpret_cast<AX_ELEMENT*>(pzBody), iVolumeId + 1, 0, 1, 1, -1, -1.0, -1.0, "", ppzVolume) != 0)
        AX_RAISE("ax_addvol2");
    if (ax_mxshid2(&iShellId) != 0)
        AX_RAISE("ax_mxshid2");
    if (ax_addshl2(*ppzVolume, iShellId + 1, -1, ppzShell) != 0)
        AX_RAISE("ax_addshl2");
    // One mapping array serves the whole loop, so all the faces are copied against the same
    // mapping.
    KelAutoMappingArrayPtr zMapping;
    if (zMapping.Init() != 0)
        AX_RAISE("ax_InitMappingArray");
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzCopy = nullptr;
        if (ax_CopyFace2(apzFace[i], 0, nullptr, 0, 0, 0, zMapping.Get(), &pzCopy) != 0 || pzCopy == nullptr)
            AX_RAISE("ax_CopyFace2");
        if (ax_CopyNonAssemblyAttribute(apzFace[i], pzCopy) != 0)
            AX_RAISE("ax_CopyNonAssemblyAttribute");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(apzFace[i], &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        int iDirection = 0;
        // The copy takes over the direction of the original's first face use. A face without one
        // raises, unless bFaceUseFlag is set, in which case direction 0 is used.
        if (pzTFace != nullptr) {
            if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
                AX_RAISE("ax_GetTFaceDirection");
        } else if (!bFaceUseFlag) {
            ax_ErrorPushHere("st_CreateTempVolumeFromFaces", AX_RC_INTERNAL, "no tface");
            AX_RAISE("no tface");
        }
        if (ax_addtfc(pzCopy, *ppzShell, iDirection, nullptr) != 0)
            AX_RAISE("ax_addtfc");
    }
}

// Runs the volume check on a temporary volume made from the given faces, so its verdicts apply
// here too, such as the open shell one when the faces do not close. A null adMeshTol is caught by
// that check.
int ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByMesh(int nFace, AX_ELEMENT* const* apzFace, double dWidth,
                                                             double dStep, const double adMeshTol[2],
                                                             int* piResult)
{
    static const char* const acName = "ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByMesh";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (!st_IsPositive(dWidth) || !st_IsPositive(dStep))
            return ax_Fail(acName, 1, "invalid argument");
        // Must be declared before zMeshes: locals are destroyed in reverse order, and the mesh
        // guard needs the volume still alive.
        KelAutoTempElement zVolume;
        // Runs before the volume goes: the copies' meshes are freed here,
        // whether or not the element layer frees them with the faces.
        const st_TempMeshRemover zMeshes(zVolume.GetAddress());
        AX_ELEMENT* pzShell = nullptr;
        // What was made before a failure goes with the guard.
        st_CreateTempVolumeFromFaces(nFace, apzFace, 0, zVolume.GetAddress(), &pzShell);
        if (ax_CheckVolumeEntirelyNarrowByMesh(zVolume.Get(), dWidth, dStep, adMeshTol, piResult) != 0)
            AX_RAISE("ax_CheckVolumeEntirelyNarrowByMesh");
        return 0;
    });
}
