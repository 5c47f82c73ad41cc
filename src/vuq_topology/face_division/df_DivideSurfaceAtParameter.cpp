/*
 * Replaces a trimmed surface without faces by two that meet at a given parameter. The work is done
 * on two copies: each is cut to its part of the original's range, and its geometry is replaced by
 * the normalised result. The original is deleted only after both cuts have succeeded, and until
 * then a guard owns the copies and deletes them on every early return. The trim routines own their
 * intermediate surface records through st_Surface, while the model elements keep records of their
 * own.
 */
#include "vuq_topology/face_division/df_DivideSurfaceAtParameter.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_geometry/interface/fitting/st_FittingSurface.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;

// A new record of the surface cut to the box, normalised and without
// redundant segments.
int st_TrimSurface(const double adTol[3], const NF_SURFACE* pzSurface, double u0, double u1, double v0, double v1,
                   NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_TrimSurface";
    NF_SURFACE* pzTrim = nullptr;
    // The box is given in the parameters of the incoming surface, so the cut has to come before
    // the normalising, which changes the parameter range.
    if (gm_TrimSurface(adTol, pzSurface, u0, u1, v0, v1, &pzTrim) != 0 || pzTrim == nullptr)
        return ax_Fail(acName, 1, "gm_TrimSurface");
    st_Surface zTrim(pzTrim);
    if (ax_NormalizeSurface(zTrim.get()) != 0)
        return ax_Fail(acName, 2, "ax_NormalizeSurface");
    NF_SURFACE* pzClean = nullptr;
    // The return code has three outcomes: 0 with a record means a cleaned surface, a negative
    // value means there was nothing to remove, and the rest is a failure. In the first case zTrim
    // still owns the uncleaned record and frees it on return.
    const int iRc = mkRmvSeg(adTol, zTrim.get(), &pzClean);
    if (iRc == 0 && pzClean != nullptr) {
        *ppzOut = pzClean;
        return 0;
    }
    if (iRc < 0) {
        // Nothing to remove: the normalised record itself is the result.
        *ppzOut = zTrim.release();
        return 0;
    }
    return ax_Fail(acName, 3, "mkRmvSeg");
}

int st_TrimTSurByParameter(const double adTol[3], AX_ELEMENT* pzTSur, double u0, double u1, double v0, double v1)
{
    static const char* const acName = "st_TrimTSurByParameter";
    AX_ELEMENT* pzSurf = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(acName, 1, "ax_GetTSurSurface");
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurf, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 2, "ax_GetSurfGeometryPtr");
    NF_SURFACE* pzNew = nullptr;
    // The new record is complete before the element is touched, so a failed trim leaves the
    // element's geometry as it is.
    if (st_TrimSurface(adTol, pzGeom, u0, u1, v0, v1, &pzNew) != 0)
        return ax_Fail(acName, 3, "st_TrimSurface");
    // The element keeps a copy of the record.
    const st_Surface zNew(pzNew);
    if (ax_ReplaceSurfaceGeometry2(pzSurf, zNew.get(), 1) != 0)
        return ax_Fail(acName, 4, "ax_ReplaceSurfaceGeometry2");
    return 0;
}

// Deletes the copies it holds unless released.
struct st_CopyGuard {
    AX_ELEMENT* ap[2] = {nullptr, nullptr};
    st_CopyGuard() = default;
    st_CopyGuard(const st_CopyGuard&) = delete;
    st_CopyGuard& operator=(const st_CopyGuard&) = delete;
    ~st_CopyGuard()
    {
        // A destructor has no return code, so a failed deletion is only logged as a warning, under
        // the name of the function that uses the guard.
        for (AX_ELEMENT* p : ap)
            if (p != nullptr && ax_deltsr(p) != 0)
                ax_Warn("st_DivideTSurAtParameter", 10, "ax_deltsr");
    }
};

int st_DivideTSurAtParameter(const double adTol[3], AX_ELEMENT* pzTSur, int iDir, double dPar, AX_ELEMENT** ppzFirst,
                             AX_ELEMENT** ppzSecond)
{
    static const char* const acName = "st_DivideTSurAtParameter";
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 1, "ax_GetTSurGeometryPtr");
    // The range comes from the original surface. Both halves must be cut with these values,
    // because a trimmed copy is normalised and no longer has the old parameters.
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzGeom, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 2, "st_GetParameterRangeOfSurface");
    // Only 1 selects u; every other value falls through to v.
    const bool bU = iDir == 1;
    // The ends themselves pass these tests. The codes 3 to 6 tell which direction and which side
    // was exceeded.
    if (bU && dPar < u0)
        return ax_Fail(acName, 3, "Parameter is out of rangee");
    if (bU && dPar > u1)
        return ax_Fail(acName, 4, "Parameter is out of rangee");
    if (!bU && dPar < v0)
        return ax_Fail(acName, 5, "Parameter is out of rangee");
    if (!bU && dPar > v1)
        return ax_Fail(acName, 6, "Parameter is out of rangee");

    // Nothing has been created up to here, so the refusals above need no clean-up. From here on
    // the guard covers each exit.
    st_CopyGuard zCopies;
    if (ax_CopyTSur(pzTSur, 0, nullptr, nullptr, &zCopies.ap[0]) != 0 || zCopies.ap[0] == nullptr)
        return ax_Fail(acName, 7, "ax_CopyTSur");
    if (ax_CopyTSur(pzTSur, 0, nullptr, nullptr, &zCopies.ap[1]) != 0 || zCopies.ap[1] == nullptr)
        return ax_Fail(acName, 8, "ax_CopyTSur");
    // The first half runs from the range start to dPar. For v over [0, 2] and dPar 0.5 it gets [0,
    // 0.5] and the second half [0.5, 2], each with the full u range.
    const int iRc1 = bU ? st_TrimTSurByParameter(adTol, zCopies.ap[0], u0, dPar, v0, v1)
                        : st_TrimTSurByParameter(adTol, zCopies.ap[0], u0, u1, v0, dPar);
    // Once the first trim has failed the second is not tried, and the first code is carried on.
    const int iRc2 = iRc1 != 0 ? iRc1
                     : bU      ? st_TrimTSurByParameter(adTol, zCopies.ap[1], dPar, u1, v0, v1)
                               : st_TrimTSurByParameter(adTol, zCopies.ap[1], u0, u1, dPar, v1);
    if (iRc2 != 0)
        return ax_Fail(acName, 9, "st_TrimTSurByParameter");
    *ppzFirst = zCopies.ap[0];
    *ppzSecond = zCopies.ap[1];
    // Clearing both entries hands the copies to the caller; without this the guard would delete
    // them on return.
    zCopies.ap[0] = zCopies.ap[1] = nullptr;
    return 0;
}

} // namespace

int df_DivideSurfaceAtParameter(const double adTol[3], AX_ELEMENT* pzTSur, int iDir, double dPar,
                                AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond)
{
    static const char* const acName = "df_DivideSurfaceAtParameter";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        int nFace = 0;
        if (ax_GetTSurAllFace(pzTSur, &nFace, nullptr) != 0)
            return ax_Fail(acName, 1, "ax_GetTSurAllFace");
        // A face refers to this trimmed surface, and the deletion below would take it away, so a
        // surface with faces is refused before a copy is made.
        if (nFace >= 1)
            return ax_Fail(acName, 2, "Number of Face >= 1");
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        if (st_DivideTSurAtParameter(adTol, pzTSur, iDir, dPar, &pzFirst, &pzSecond) != 0)
            return ax_Fail(acName, 3, "st_DivideTSurAtParameter");
        // Both halves exist by now, so a failed deletion of the original is only a warning and the
        // call still succeeds.
        if (ax_deltsr(pzTSur) != 0)
            ax_Warn(acName, 4, "ax_deltsr");
        // The outputs are written only on success, and each may be null. A half whose handle is
        // not asked for still stays in the model.
        if (ppzFirst != nullptr)
            *ppzFirst = pzFirst;
        if (ppzSecond != nullptr)
            *ppzSecond = pzSecond;
        return 0;
    });
}
