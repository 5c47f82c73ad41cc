/*
 * Gives the face uses of a closed shell one common side, found by ray casting. For one shell, rays
 * are tried until one crosses the faces cleanly; the sign between ray and surface normal at the
 * first crossing fixes the direction of that seed face use, the others are set to unknown, and
 * ax_CheckTFaceSenseInShell2 spreads the seed over them. The volume, body and model forms walk
 * down to this routine through small visitor adapters. Directions are written only after a seed is
 * known and the old ones are saved.
 */
#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"

#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/wireframe_faces/ax_SeparateOuterShells.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/it/itSrfLin.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Rays closer than this to a face's tangent plane are not taken.
constexpr double ST_RAY_ANGLE = 5.0;
// cos 85 degrees (1.4835298641951802 radians).
constexpr double ST_COS_85 = 0.08715574274765817;
constexpr int ST_CLOSED = 1, ST_OPEN = 0;
constexpr int ST_UV_INSIDE = -1, ST_UV_ON = 0;
// Walks report failures and go on.
constexpr int ST_GO_ON = 0;
// nfSetMMB's answer for a surface that has its patch boxes.
constexpr int ST_BOXES_THERE = 6;

// nwFreGeo wants the address of the pointer, so it gets that of a local copy.
struct st_RayFree {
    void operator()(NW_LINE* p) const
    {
        void* pv = p;
        nwFreGeo(&pv);
    }
};
struct st_Free {
    void operator()(void* p) const { std::free(p); }
};

// A null pzTFace means that no ray has been accepted yet. dDot is ray direction times surface
// normal at the first crossing; positive means that the normal runs with the ray, into the shell.
struct Seed {
    AX_ELEMENT* pzTFace = nullptr;
    double dDot = 0.0;
};

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The first crossing of the ray with the shell's faces when the ray is
// clean: it touches no face boundary, meets the faces an even number of
// times and does not graze the first one. false otherwise.
bool st_SeedOfRay(const double adTol[3], double dTol0, const std::vector<AX_ELEMENT*>& vpzTFace,
                  const NW_LINE* pzRay, Seed* pzSeed)
{
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    int nHit = 0;
    bool bFound = false;
    double tBest = 0.0, adBestUv[2] = {0, 0};
    AX_ELEMENT* pzBest = nullptr;
    NF_SURFACE* pzBestSurface = nullptr;
    // No face may be skipped once a hit is found: the parity test needs the crossings of the whole
    // shell, and a later face may hold a nearer one. A face that cannot be evaluated costs this
    // ray only, as the caller goes on to the next.
    for (AX_ELEMENT* pzTFace : vpzTFace) {
        AX_ELEMENT* pzFace = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        double adUvTol[2];
        if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr ||
            ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
            ax_GetUvTolForFace(pzFace, adUvTol) != 0) {
            ax_Warn("st_SeedOfRay", 0, "face data");
            return false;
        }
        // The patch boxes are made once per surface (6: already there).
        const int iBoxes = nfSetMMB(&zTol, pzSurface);
        if (iBoxes != 0 && iBoxes != ST_BOXES_THERE) {
            ax_Warn("st_SeedOfRay", 0, "nfSetMMB");
            return false;
        }
        erClear();
        int32_t nPoint = 0;
        IT_SURF_LINE_POINT* pzPoint = nullptr;
        const int iRc = itSrfLin(&zTol, pzSurface, pzRay, &nPoint, &pzPoint);
        // Owned before the return code is looked at, so the points are freed on the failing paths
        // too.
        std::unique_ptr<IT_SURF_LINE_POINT, st_Free> zPoint(pzPoint);
        if (iRc != 0) {
            ax_Warn("st_SeedOfRay", 0, "itSrfLin");
            return false;
        }
        for (int32_t i = 0; i < nPoint && pzPoint != nullptr; ++i) {
            // Starts as outside: 1 is neither ST_UV_INSIDE nor ST_UV_ON.
            int iWhere = 1;
            if (ax_CheckUvPntIsInFace3(adTol, adUvTol, dTol0, pzPoint[i].u, pzPoint[i].v, pzFace, &iWhere,
                                       nullptr) != 0) {
                ax_Warn("st_SeedOfRay", 0, "ax_CheckUvPntIsInFace3");
                return false;
            }
            // A crossing on a boundary belongs to the neighbouring face as well and could be
            // counted twice or not at all, so the whole ray is given up.
            if (iWhere == ST_UV_ON)
                return false;
            // The line was cut with the untrimmed surface; points beyond the face's loops are no
            // crossings of the shell.
            if (iWhere != ST_UV_INSIDE)
                continue;
            ++nHit;
            if (!bFound || pzPoint[i].t < tBest) {
                bFound = true;
                tBest = pzPoint[i].t;
                adBestUv[0] = pzPoint[i].u;
                adBestUv[1] = pzPoint[i].v;
                pzBest = pzTFace;
                pzBestSurface = pzSurface;
            }
        }
    }
    // A line through a closed shell enters as often as it leaves: 2 crossings of a box pass, 1 or
    // 3 mean that one was missed or doubled. No crossing at all is also even, hence the separate
    // bFound test.
    if (!bFound || nHit % 2 != 0)
        return false;
    double adNormal[3], adOrigin[3], adDir[3];
    if (gm_GetVectorsOnSrf(adTol, pzBestSurface, adBestUv, nullptr, nullptr, nullptr, adNormal) != 0 ||
        ac_GetLineParam(pzRay, adOrigin, adDir, nullptr, nullptr) != 0) {
        ax_Warn("st_SeedOfRay", 0, "normal or ray direction");
        return false;
    }
    // The normal is the surface's own and takes no account of the direction stored in the face
    // use, so the old directions have no influence on the result.
    const double dDot = st_Dot(adDir, adNormal);
    // With unit vectors, a product of 0.05 is about 87 degrees off the normal and is refused, as
    // its sign could tip; -0.5 is 120 degrees and is kept.
    if (std::fabs(dDot) < ST_COS_85)
        return false;
    // Written on success only, so the caller can take a null pzTFace as "try the next ray".
    pzSeed->pzTFace = pzBest;
    pzSeed->dDot = dDot;
    return true;
}

// Fits the volume form to the visitor signature of ax_DoForAllWithData. The element handed in is a
// volume, and the data word is not used.
int st_OrientInVolume(AX_ELEMENT* pzBody, int64_t)
{
    return ax_OrientClosedShellsInVolume(pzBody);
}

int st_OrientInBody(AX_ELEMENT* pzBody)
{
    return ax_OrientClosedShellsInBody(pzBody);
}

} // namespace

// Tries each pairing of a ray origin with a target face until st_SeedOfRay accepts one, then
// rewrites the directions. The stored open/closed state is believed when it is 0 or 1. Returns up
// to the seed search leave the shell untouched.
int ax_OrientClosedShell(AX_ELEMENT* pzShell, int bOuter)
{
    static const char* const acName = "ax_OrientClosedShell";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        int iState = -1;
        if (ax_GetShellOpenClose(pzShell, &iState) != 0)
            return ax_Fail(acName, 10, "ax_GetShellOpenClose");
        // A shell of unknown state is asked its topology.
        if (iState != ST_CLOSED && iState != ST_OPEN && ax_IsClosedShell(pzShell, &iState) != 0)
            return ax_Fail(acName, 10, "ax_IsClosedShell");
        if (iState != ST_CLOSED)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        double adBox[6];
        if (ax_CalcMMBForShellByControlPoints(pzShell, adBox) != 0)
            return ax_Fail(acName, 100, "ax_CalcMMBForShellByControlPoints");
        // The four points of aadP are blended into ray origins; aadQ goes unchanged to
        // ax_GetRay4FaceInsideMMB.
        double aadP[4][3], aadQ[4][3];
        st_GetLargestFacesOfMMB(adBox, aadP, aadQ);
        st_ElementArray zTFace;
        if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, zTFace.Count(), zTFace.Out()) != 0)
            return ax_Fail(acName, 110, "ax_GetShellFirstTFace");
        if (zTFace.Size() == 0)
            return 0;
        // The order of this vector also ties each face use to its saved direction further down.
        const std::vector<AX_ELEMENT*> vpzTFace(zTFace.Get(), zTFace.Get() + zTFace.Size());

        Seed zSeed;
        for (const double* aw : g_aadSeedWeights) {
            double adOrigin[3];
            // The weights mix the four points: 0.25 each would give their mean, 1, 0, 0, 0 the
            // first point itself.
            for (int k = 0; k < 3; ++k)
                adOrigin[k] = aw[0] * aadP[0][k] + aw[1] * aadP[1][k] + aw[2] * aadP[2][k] + aw[3] * aadP[3][k];
            for (AX_ELEMENT* pzTFace : vpzTFace) {
                double adPoint[3];
                NW_LINE* pzRay = nullptr;
                const int iRc = ax_GetRay4FaceInsideMMB(adTol, ST_RAY_ANGLE, adOrigin, aadQ, pzTFace, 0, adPoint,
                                                        nullptr, &pzRay);
                std::unique_ptr<NW_LINE, st_RayFree> zRay(pzRay);
                if (iRc != 0) {
                    // Not getting a ray for this face is no failure of the shell. Positive codes
                    // are logged, negative ones only have their error stack cleared, and the next
                    // face is tried in both cases.
                    if (iRc > 0)
                        ax_Warn(acName, iRc, "ax_GetRay4FaceInsideMMB");
                    else
                        erClear();
                    continue;
                }
                if (st_SeedOfRay(adTol, dTol0, vpzTFace, pzRay, &zSeed))
                    break;
            }
            // The break above leaves the face loop only; this one ends the loop over the origins.
            if (zSeed.pzTFace != nullptr)
                break;
        }
        if (zSeed.pzTFace == nullptr)
            return ax_Fail(acName, 310, "failed to find seed face");

        // The directions are put back when they cannot all be set.
        std::vector<int> viSaved;
        // Read completely before the first write, so a failure here needs no restoring.
        for (AX_ELEMENT* pzTFace : vpzTFace) {
            int i = 0;
            if (ax_GetTFaceDirection(pzTFace, &i) != 0)
                return ax_Fail(acName, 410, "ax_GetTFaceDirection");
            viSaved.push_back(i);
        }
        // Return codes are ignored here, so one face use that refuses its old direction does not
        // keep the rest from getting theirs.
        auto restore = [&] {
            for (size_t i = 0; i < vpzTFace.size(); ++i)
                ax_SetTFaceDirection(vpzTFace[i], viSaved[i]);
        };
        // Direction 1 runs along the surface normal, -1 against it. The ray enters the shell at
        // the seed, so with dDot 0.8 the normal points inward: an outer shell gets -1, a void 1.
        // With dDot -0.8 it points outward: an outer shell gets 1, a void -1.
        const int iSeed = (zSeed.dDot > 0.0) == (bOuter == 1) ? -1 : 1;
        // The others become 0, unknown, so that the spreading has the seed alone to follow and no
        // old direction can contradict it.
        for (AX_ELEMENT* pzTFace : vpzTFace)
            if (ax_SetTFaceDirection(pzTFace, pzTFace == zSeed.pzTFace ? iSeed : 0) != 0) {
                restore();
                return ax_Fail(acName, 410, "ax_SetTFaceDirection");
            }
        if (ax_CheckTFaceSenseInShell2(pzShell, 1, 0) != 0) {
            restore();
            return ax_Fail(acName, 420, "ax_CheckTFaceSenseInShell2");
        }
        return 0;
    });
}

int ax_OrientClosedShellsInVolume(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "ax_OrientClosedShellsInVolume";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        st_ElementArray zShell;
        if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, zShell.Count(), zShell.Out()) != 0)
            return ax_Fail(acName, 20, "ax_GetVolAllShell");
        // Position alone decides: index 0 is taken as the outer shell, later ones as voids. A
        // shell that fails gives a warning and does not change the return value.
        for (int i = 0; i < zShell.Size(); ++i)
            if (ax_OrientClosedShell(zShell[i], i == 0 ? 1 : 0) != 0)
                ax_Warn(acName, 0, "ax_OrientClosedShell");
        return 0;
    });
}

// Brings the body's data in when needed, walks its volumes, and puts the data out again only if
// this call loaded it.
int ax_OrientClosedShellsInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_OrientClosedShellsInBody";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        _AX_BODY* pzRecord = reinterpret_cast<_AX_BODY*>(pzBody);
        int iLoad = 1;
        if (ax_GetBodyLoadF(pzRecord, &iLoad) != 0)
            return ax_Fail(acName, 3, "ax_GetBodyLoadF");
        const bool bUnloaded = iLoad != 1;
        if (bUnloaded && ax_LoadBodyData(pzRecord) != 0)
            return ax_Fail(acName, 3, "ax_LoadBodyData");
        // The result is held back until the body has been written out, so a failing volume does
        // not leave it loaded. Shells that could not be oriented are not seen here, since the
        // volume form has already reduced them to warnings.
        const int iRc = ax_DoForAllWithData(pzBody, AX_LIST_BODY_VOLUME, st_OrientInVolume, 1, 0);
        if (bUnloaded && ax_SaveBodyToTemporaryFile(pzRecord) != 0)
            ax_Warn(acName, 0, "ax_SaveBodyToTemporaryFile");
        if (iRc != 0)
            return ax_Fail(acName, 10, "ax_OrientClosedShellsInVolume");
        return 0;
    });
}

// Bodies are loaded and written out one at a time by the body form, so those found unloaded need
// not be in memory together.
int ax_OrientClosedShellsInModel()
{
    static const char* const acName = "ax_OrientClosedShellsInModel";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return 0;
        return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY, st_OrientInBody, ST_GO_ON);
    });
}
