/*
 * Collects the control points at which a surface collapses to a pole, each with a flag naming its
 * boundary. Corners are first queued from the pole flags, u before v, and their coordinates are
 * read in a second pass. Whether the surface counts as closed in a direction decides between one
 * shared flag and separate start and end flags.
 */
#include "gr_geometry/routines/intersection/gr_GetSurfaceDegenPoints2.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_CheckNbfOpnClsForDiv.h"

#include "nurbs/ac/ac_surface.h"

namespace {

const char* const NAME = "gr_GetSurfaceDegenPoints";

struct st_Corner {
    int iU, iV, iFlag;
};

} // namespace

int gr_GetSurfaceDegenPoints2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                              NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole, int32_t iPoleMode,
                              int32_t* pnCount, int32_t aiFlag[4], double aadPoint[4][3])
{
    // The count is zeroed even on this path, provided its pointer was given.
    if (pnCount == nullptr || aiFlag == nullptr || aadPoint == nullptr || adTol == nullptr) {
        if (pnCount != nullptr)
            *pnCount = 0;
        gr_ErrorPush(NAME, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    *pnCount = 0;
    int nu = 0, nv = 0;
    if (int iRc = ac_GetNbfNumCpt(pzSurface, 0, &nu)) {
        gr_ErrorPush(NAME, iRc, "ac_GetNbfNumCpt", __FILE__, __LINE__);
        return iRc;
    }
    if (int iRc = ac_GetNbfNumCpt(pzSurface, 1, &nv)) {
        gr_ErrorPush(NAME, iRc, "ac_GetNbfNumCpt", __FILE__, __LINE__);
        return iRc;
    }
    int32_t iDivU = -1, iDivV = -1;
    // A failed closedness check is not fatal: the error is cleared and both directions count as
    // open.
    if (int iRc = gr_CheckNbfOpnClsForDiv_opt(pzCtx, adTol, dTol0, dTol3, pzSurface, iPoleMode, &iDivU, &iDivV)) {
        gr_ErrorClear(NAME, iRc, "gr_CheckNbfOpnClsForDiv_opt", __FILE__, __LINE__);
        iDivU = iDivV = -1;
    }
    const bool bClsU = iDivU == 1 || iDivU == 2, bClsV = iDivV == 1 || iDivV == 2;

    // Four slots suffice: each direction adds at most two corners.
    st_Corner azCorner[4];
    int nCorner = 0;
    if (iUPole != 0 && iUPole != -1) {
        if (iUPole < 1 || iUPole > 3) {
            gr_ErrorPush(NAME, 1, "Bad value in DegenV", __FILE__, __LINE__);
            return 1;
        }
        // The flag is read as two bits. For an open surface, value 3 queues control point (0, 0)
        // with flag 13 and (nu - 1, 0) with flag 14.
        if (iUPole & 1)
            azCorner[nCorner++] = {0, 0, bClsU ? 6 : 13};
        if (iUPole & 2)
            azCorner[nCorner++] = {nu - 1, 0, bClsU ? 6 : 14};
    }
    const int nUPoints = nCorner;
    if (iVPole != 0 && iVPole != -1) {
        // Nothing has been written for the u poles at this point, so they are read here before the
        // error return.
        if (iVPole < 1 || iVPole > 3) {
            // The u points are not read yet; the count tells how many would be.
            for (int i = 0; i < nUPoints; ++i)
                if (ac_GetNbfCptOrd(adTol[1], pzSurface, azCorner[i].iU, azCorner[i].iV, aadPoint[i]) == 0) {
                    aiFlag[i] = azCorner[i].iFlag;
                    ++*pnCount;
                }
            gr_ErrorPush(NAME, 1, "Bad value in DegenV", __FILE__, __LINE__);
            return 1;
        }
        // The v poles lie at the ends of the first row in v: (0, 0) and (0, nv - 1).
        if (iVPole & 1)
            azCorner[nCorner++] = {0, 0, bClsV ? 5 : 11};
        if (iVPole & 2)
            azCorner[nCorner++] = {0, nv - 1, bClsV ? 5 : 12};
    }
    // The count rises only after a successful read, so on failure entries 0 to *pnCount - 1 are
    // complete.
    for (int i = 0; i < nCorner; ++i) {
        if (int iRc = ac_GetNbfCptOrd(adTol[1], pzSurface, azCorner[i].iU, azCorner[i].iV, aadPoint[i])) {
            gr_ErrorPush(NAME, iRc, "ac_GetNbfCptOrd", __FILE__, __LINE__);
            return iRc;
        }
        aiFlag[i] = azCorner[i].iFlag;
        ++*pnCount;
    }
    return 0;
}

// Same work with pole mode 0, which only affects the closedness check.
int gr_GetSurfaceDegenPoints(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                             NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole, int32_t* pnCount,
                             int32_t aiFlag[4], double aadPoint[4][3])
{
    return gr_GetSurfaceDegenPoints2(pzCtx, adTol, dTol0, dTol3, pzSurface, iUPole, iVPole, 0, pnCount, aiFlag,
                                     aadPoint);
}
