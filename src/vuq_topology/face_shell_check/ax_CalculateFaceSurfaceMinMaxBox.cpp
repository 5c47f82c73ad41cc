/*
 * Boxes the surface under a face, axis-aligned or oriented, and hands out copies of that surface.
 * Each entry point gets the surface through st_GetTrimmedSurface, which returns either the surface
 * shared with the model or a copy cut to the face's UV range, with a flag telling which.
 * st_FaceSurface keeps the two together and frees only the cut copy. The boxes bound this surface
 * patch and not the face's loops, so they can be larger than the face itself.
 */
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <limits>

namespace {

// A code has its meaning only together with the function that returned it: 12 is a failed box in
// the box functions and a failed copy in ax_CopyFaceTrimmedSurface. The codes of
// st_GetTrimmedSurface overlap these too, and the functions below turn them all into 11.
enum : int {
    AX_RC_NULL = 1,
    AX_RC_SURFACE = 11,
    AX_RC_BOX = 12,
    AX_RC_COPY = 12,
    AX_RC_INTERNAL = 99
};
// The steps of st_GetTrimmedSurface.
enum : int { AX_RC_TSUR = 11, AX_RC_GEOMETRY = 12, AX_RC_TRIM_STATUS = 13, AX_RC_NO_GEOMETRY = 22 };

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The face's box surface, freed on every way out when it is a cut copy.
class st_FaceSurface {
public:
    st_FaceSurface() = default;
    // A copied holder would free the same cut surface a second time.
    st_FaceSurface(const st_FaceSurface&) = delete;
    st_FaceSurface& operator=(const st_FaceSurface&) = delete;
    ~st_FaceSurface()
    {
        if (m_bCopy != 0)
            nfFreNbf(&m_pzSurface);
    }
    // Meant for one call per object: st_GetTrimmedSurface clears the flag and the pointer first,
    // so a second call would lose a cut copy already held.
    int Get(const double adTol[3], AX_ELEMENT* pzFace) { return st_GetTrimmedSurface(adTol, pzFace, &m_bCopy, &m_pzSurface); }
    NF_SURFACE* Surface() const { return m_pzSurface; }
    bool IsCopy() const { return m_bCopy != 0; }
    // Hands the surface to the caller and clears the flag, so the destructor frees nothing. Ask
    // IsCopy first, since a shared surface would be handed out just the same.
    NF_SURFACE* Release()
    {
        NF_SURFACE* pz = m_pzSurface;
        m_pzSurface = nullptr;
        m_bCopy = 0;
        return pz;
    }

private:
    int m_bCopy = 0;
    NF_SURFACE* m_pzSurface = nullptr;
};

} // namespace

// Sets the outputs to the shared surface with flag 0 before it tries to cut, so each later return
// of 0 leaves a usable pair. When *pbCopy is 1 the caller must free the surface with nfFreNbf;
// when it is 0 the caller must not.
int st_GetTrimmedSurface(const double adTol[3], AX_ELEMENT* pzFace, int* pbCopy, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_GetTrimmedSurface";
    if (adTol == nullptr || pzFace == nullptr || pbCopy == nullptr || ppzSurface == nullptr)
        return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
    *pbCopy = 0;
    *ppzSurface = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, AX_RC_TSUR, "ax_GetFaceTSur");
    NF_SURFACE* pzShared = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzShared) != 0)
        return ax_Fail(acName, AX_RC_GEOMETRY, "ax_GetTSurGeometryPtr");
    if (pzShared == nullptr)
        return ax_Fail(acName, AX_RC_NO_GEOMETRY, "ax_GetTSurGeometryPtr");
    int iTrim = 0;
    if (ax_GetFaceTrimStatus(pzFace, &iTrim) != 0)
        return ax_Fail(acName, AX_RC_TRIM_STATUS, "ax_GetFaceTrimStatus");
    *ppzSurface = pzShared;
    // Other trim states mean the surface already fits the face.
    if (iTrim != 0)
        return 0;
    double dUMin = 0, dUMax = 0, dVMin = 0, dVMax = 0;
    // Without a UV range the uncut surface is used and only a warning is logged; a box made from
    // it may be larger than needed.
    if (const int iRc = ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 1, &dUMin, &dUMax, &dVMin, &dVMax)) {
        ax_Warn(acName, iRc, "ax_CalculateUVMinMaxOfFace2");
        return 0;
    }
    // Cut into a local pointer, so a failed cut leaves the shared surface in the output.
    NF_SURFACE* pzCut = nullptr;
    if (const int iRc = ax_GetTrimmedSurface(adTol, pzShared, dUMin, dUMax, dVMin, dVMax, &pzCut)) {
        ax_Warn(acName, iRc, "ax_GetTrimmedSurface");
        return 0;
    }
    *ppzSurface = pzCut;
    *pbCopy = 1;
    return 0;
}

int ax_CalculateFaceSurfaceMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6])
{
    static const char* const acName = "ax_CalculateFaceSurfaceMinMaxBox";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzFace == nullptr || adBox == nullptr)
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        st_FaceSurface zSurface;
        if (zSurface.Get(adTol, pzFace) != 0)
            return ax_Fail(acName, AX_RC_SURFACE, "st_GetTrimmedSurface");
        const ZB_TOL zTol = st_ZbTol(adTol);
        double adMin[3], adMax[3];
        if (nfBoxNbf2(&zTol, zSurface.Surface(), adMin, adMax) != 0)
            return ax_Fail(acName, AX_RC_BOX, "nfBoxNbf2");
        // The box is laid out as the three minima, then the three maxima, and is written only on
        // success.
        std::copy(adMin, adMin + 3, adBox);
        std::copy(adMax, adMax + 3, adBox + 3);
        return 0;
    });
}

int ax_CalculateFaceSurfaceOrientedBoundingBox(const double adTol[3], AX_ELEMENT* pzFace, VM_OBB* pzBox)
{
    static const char* const acName = "ax_CalculateFaceSurfaceOrientedBoundingBox";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzFace == nullptr || pzBox == nullptr)
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        st_FaceSurface zSurface;
        if (zSurface.Get(adTol, pzFace) != 0)
            return ax_Fail(acName, AX_RC_SURFACE, "st_GetTrimmedSurface");
        const ZB_TOL zTol = st_ZbTol(adTol);
        // Filled locally first, so a failure leaves the caller's box as it was.
        VM_OBB zBox;
        if (vmOBBNbf(&zTol, adTol[1], zSurface.Surface(), &zBox) != 0)
            return ax_Fail(acName, AX_RC_BOX, "vmOBBNbf");
        *pzBox = zBox;
        return 0;
    });
}

// Joins the axis-aligned boxes of the faces' surfaces. One failing face fails the whole call, and
// adBox is then left untouched.
int ax_CalculateFacesLargeMMB(const double adTol[3], int nFace, AX_ELEMENT* const* apzFace, double adBox[6])
{
    static const char* const acName = "ax_CalculateFacesLargeMMB";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || adBox == nullptr || nFace < 0 || (nFace > 0 && apzFace == nullptr))
            return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
        const double dInf = std::numeric_limits<double>::infinity();
        // An inverted box that the first real one replaces: with x ranges [0, 2] and [5, 6], the x
        // range becomes [0, 2] and then [0, 6].
        double adAll[6] = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
        for (int i = 0; i < nFace; ++i) {
            double adOne[6];
            if (ax_CalculateFaceSurfaceMinMaxBox(adTol, apzFace[i], adOne) != 0)
                return ax_Fail(acName, AX_RC_INTERNAL, "ax_CalculateFaceSurfaceMinMaxBox");
            hxBoxAdd(adAll, adOne, adAll);
        }
        // Still infinite when no face was added, so nFace 0, which passes the argument check even
        // with a null array, ends here as a failure.
        if (adAll[0] == dInf)
            return ax_Fail(acName, AX_RC_INTERNAL, "MMB is not set");
        std::copy(adAll, adAll + 6, adBox);
        return 0;
    });
}

int ax_CopyFaceTrimmedSurface(const double adTol[3], AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface)
{
    static const char* const acName = "ax_CopyFaceTrimmedSurface";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, AX_RC_NULL, "NULL pointer");
        st_FaceSurface zSurface;
        if (zSurface.Get(adTol, pzFace) != 0)
            return ax_Fail(acName, AX_RC_SURFACE, "st_GetTrimmedSurface");
        // A null output only asks whether the surface can be had; a cut copy is freed by zSurface.
        if (ppzSurface == nullptr)
            return 0;
        // A cut copy already belongs to this call, so it is handed on without copying it again.
        if (zSurface.IsCopy()) {
            *ppzSurface = zSurface.Release();
            return 0;
        }
        // The shared surface stays with the model and is duplicated, so the caller owns the result
        // in both cases.
        grh::SurfaceHolder zCopy;
        if (nfCpyNbf(zSurface.Surface(), &zCopy.p) != 0 || zCopy.p == nullptr)
            return ax_Fail(acName, AX_RC_COPY, "nfCpyNbf");
        *ppzSurface = zCopy.Release();
        return 0;
    });
}
