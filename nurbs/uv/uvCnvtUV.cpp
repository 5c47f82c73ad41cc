/*
 * Sorts a parameter pair by pole and seam side, and turns a 3D point into surface parameters. The
 * two conversion entries check their arguments and meet in st_ProjectPnt, one of them after
 * evaluating the curve at t. From there the path runs from cheap to costly: refinement from the
 * caller's start, an analytic projection, a rough search whose hits may already do, then
 * refinement of one or two hits. uvTuvTry uses the same refinement only to compare distances.
 * Refusal codes are numbered per function, so a code means something only together with the name
 * reported beside it.
 */
#include "nurbs/uv/uvCnvtUV.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvSrchIniPnt.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

namespace {

using zb::Fail;

const char* const kProject = "uvCnvtUV:st_ProjectPnt";
const char* const kCnvt = "uvCnvtUV";

// Codes above 3 and negative ones alike are no pole codes.
bool Above(int32_t iValue, uint32_t uiMax)
{
    // The cast turns -1 into 4294967295, so one comparison refuses negative values along with
    // those that are too large.
    return static_cast<uint32_t>(iValue) > uiMax;
}

// Both 0 (converged) and -1 (not converged, best values kept) count as an answer; other codes are
// errors.
bool Projected(int iRc)
{
    return iRc == 0 || iRc == -1;
}

// The distance is an optional result, so a null pointer just skips the write.
void Put(double* pd, double d)
{
    if (pd != nullptr)
        *pd = d;
}

// pdU and pdV must not be null here; both entries check that first. With iContif 1 they are also
// read as the start, with 0 they are only written.
int st_ProjectPnt(int32_t iContif, const double adPnt[3], NF_SURFACE* pzSrf, double* pdU, double* pdV,
                  double* pdDist)
{
    const double tp = zbGetPntTol();
    const double adPair[2] = {tp, zbGetUflTol()};
    if (pzSrf == nullptr)
        return Fail(kProject, 1, "No input srf");
    if (Above(iContif, 1))
        return Fail(kProject, 2, "Invalid input contif");
    double F[3], u = 0, v = 0, d = 0;
    int iBnd = 0;
    if (iContif == 1) {
        // The results go into locals first, so a failed refinement leaves the caller's start
        // values as they were.
        const int iRc = nfSfPrp1(pzSrf, adPnt, *pdU, *pdV, F, &u, &v, &d, &iBnd);
        if (!Projected(iRc))
            return Fail(kProject, 7, "err in nfSfPrp1() for (*up,*vp)");
        *pdU = u, *pdV = v;
        Put(pdDist, d);
        return iRc;
    }
    int iType = 0;
    // The shortcut needs the attached analytic form as well as one of these four types; anything
    // else goes on to the rough search.
    if (ac_GetNbfType(pzSrf, &iType) == 0 && pzSrf->sfgeom != nullptr &&
        (iType == NF_TYPE_PLANE || iType == NF_TYPE_CYLINDER || iType == NF_TYPE_SPHERE ||
         iType == NF_TYPE_REVOLUTION)) {
        const int32_t nMark = zb::ErrorMark();
        int iStatus = 0;
        if (nfSfPrp0(pzSrf, adPnt, F, &u, &v, &d, &iStatus) == 0) {
            *pdU = u, *pdV = v;
            Put(pdDist, d);
            return 0;
        }
        // A failed shortcut is no error of this function: its entries are removed, or a later
        // success would still leave them on the stack.
        zb::DropErrorsTo(nMark);
    }
    // Starting at -1 makes a count that the search leaves unset fail the range check below.
    int32_t n = -1;
    double S1[3], S2[3], u1 = 0, v1 = 0, d1 = 0, u2 = 0, v2 = 0, d2 = 0;
    if (uvSrchIniPnt2(adPair, 50.0 * tp, adPnt, pzSrf, 0, &n, S1, &u1, &v1, &d1, S2, &u2, &v2, &d2) != 0)
        return Fail(kProject, 3, "err in uvSrchIniPnt2().");
    if (n < 0 || n > 2)
        return Fail(kProject, 4, "No near point");
    // A hit within the point tolerance is taken without refinement. The first hit has priority:
    // with distances of 0.5 and 0.1 tolerances the first is still returned.
    if (d1 < tp) {
        *pdU = u1, *pdV = v1;
        Put(pdDist, d1);
        return 0;
    }
    if (n == 2 && d2 < tp) {
        *pdU = u2, *pdV = v2;
        Put(pdDist, d2);
        return 0;
    }
    // The first refinement is written out before the second is tried, so a return of 6 below comes
    // with these values already in the outputs.
    const int iFirst = nfSfPrp1(pzSrf, adPnt, u1, v1, F, &u, &v, &d, &iBnd);
    if (!Projected(iFirst))
        return Fail(kProject, 5, "err in nfSfPrp1() for (u1,v1)");
    *pdU = u, *pdV = v;
    Put(pdDist, d);
    if (n != 2)
        return iFirst;
    double ub = 0, vb = 0, db = 0;
    const int iSecond = nfSfPrp1(pzSrf, adPnt, u2, v2, F, &ub, &vb, &db, &iBnd);
    if (!Projected(iSecond))
        return Fail(kProject, 6, "err in nfSfPrp1() for (u2,v2)");
    // Strictly nearer, so a tie keeps the result from the first hit.
    if (db < d) {
        *pdU = ub, *pdV = vb;
        Put(pdDist, db);
    }
    // One refinement that did not converge makes the whole answer -1, even when the other one
    // supplied the values.
    return iSecond == -1 ? -1 : iFirst;
}

} // namespace

extern "C" {

// The side is set to 0 right after the pointer check, so each later refusal leaves 0 behind rather
// than an old value.
int uvByPole(double u, double v, int32_t iUPole, int32_t iVPole, const double adURange[2], const double adVRange[2],
             int32_t* piSide)
{
    static const char* const kName = "uvByPole";
    if (piSide == nullptr || adURange == nullptr || adVRange == nullptr)
        return Fail(kName, 6, "NULL pointer");
    *piSide = 0;
    if (Above(iUPole, 3))
        return Fail(kName, 1, "u pole not 0,1,2,3.");
    if (Above(iVPole, 3))
        return Fail(kName, 2, "v pole not 0,1,2,3.");
    // Past this check at most one direction has a pole, so the u and v rules below cannot both set
    // a side.
    if (iUPole != 0 && iVPole != 0)
        return Fail(kName, 3, "degenerated in both u & v.");
    if (iUPole == 0 && (u < adURange[0] || u > adURange[1]))
        return Fail(kName, 4, "given u is out of range.");
    if (iVPole == 0 && (v < adVRange[0] || v > adVRange[1]))
        return Fail(kName, 5, "given v is out of range.");
    int32_t iSide = 0;
    if ((iUPole == 1 || iUPole == 3) && u <= adURange[0])
        iSide = 1;
    // With pole code 3 both u rules can hold only if the range has no width: for the range 0.5 to
    // 0.5 and u = 0.5 the side ends as 2.
    if ((iUPole == 2 || iUPole == 3) && u >= adURange[1])
        iSide = 2;
    if ((iVPole == 1 || iVPole == 3) && v <= adVRange[0])
        iSide = 3;
    if ((iVPole == 2 || iVPole == 3) && v >= adVRange[1])
        iSide = 4;
    *piSide = iSide;
    return 0;
}

int uvBySeam(double u, double v, int32_t iUSeam, int32_t iVSeam, const double adURange[2], const double adVRange[2],
             int32_t* piSide)
{
    static const char* const kName = "uvBySeam";
    if (piSide == nullptr || adURange == nullptr || adVRange == nullptr)
        return Fail(kName, 6, "NULL pointer");
    *piSide = 0;
    if (Above(iUSeam, 1))
        return Fail(kName, 1, "u seam condition not 0,1.");
    if (Above(iVSeam, 1))
        return Fail(kName, 2, "v seam condition not 0,1.");
    // Only an open direction is held to its range. In a closed one, lying outside is the very case
    // the side code reports.
    if (iUSeam == 0 && (u < adURange[0] || u > adURange[1]))
        return Fail(kName, 4, "given u out of range.");
    if (iVSeam == 0 && (v < adVRange[0] || v > adVRange[1]))
        return Fail(kName, 5, "given v out of range.");
    int32_t iSide = 0;
    if (iUSeam == 1) {
        if (u < adURange[0])
            iSide = 1;
        else if (u > adURange[1])
            iSide = 2;
    }
    // Unlike poles, both directions may be closed, so a point past two seams gets its u side
    // replaced by the v side here.
    if (iVSeam == 1) {
        if (v < adVRange[0])
            iSide = 3;
        else if (v > adVRange[1])
            iSide = 4;
    }
    *piSide = iSide;
    return 0;
}

int uvCnvtUV(int32_t iContif, double t, NW_CURVE* pzCrv, NF_SURFACE* pzSrf, double* pdU, double* pdV,
             double* pdDist)
{
    if (pzCrv == nullptr)
        return Fail(kCnvt, 1, "No input curve on surface");
    if (pzSrf == nullptr)
        return Fail(kCnvt, 2, "No input base surface");
    if (Above(iContif, 1))
        return Fail(kCnvt, 21, "conti. call flag not 1,2.");
    if (pdU == nullptr || pdV == nullptr)
        return Fail(kCnvt, 22, "NULL pointer for result");
    double P[3];
    // A failed evaluation gives 3, and so does a failed rough search in st_ProjectPnt; the
    // reported name tells them apart.
    if (nwCvVect(pzCrv, t, 0, P, nullptr) != 0)
        return Fail(kCnvt, 3, "unknown error.");
    return st_ProjectPnt(iContif, P, pzSrf, pdU, pdV, pdDist);
}

// Reports its refusals under the same name as uvCnvtUV; code 1 here means the point, not the
// curve, is absent.
int uvCnvtUV2(int32_t iContif, const double adPnt[3], NF_SURFACE* pzSrf, double* pdU, double* pdV, double* pdDist)
{
    if (adPnt == nullptr)
        return Fail(kCnvt, 1, "No input xyz point");
    if (pzSrf == nullptr)
        return Fail(kCnvt, 2, "No input base surface");
    if (Above(iContif, 1))
        return Fail(kCnvt, 21, "conti. call flag not 1,2.");
    if (pdU == nullptr || pdV == nullptr)
        return Fail(kCnvt, 22, "NULL pointer for result");
    return st_ProjectPnt(iContif, adPnt, pzSrf, pdU, pdV, pdDist);
}

int uvTuvTry(double t, NW_CURVE* pzCrv, NF_SURFACE* pzSrf, double u, double v, int32_t iSeam, double* pdU,
             double* pdV)
{
    static const char* const kName = "uvTuvTry";
    if (pzCrv == nullptr)
        return Fail(kName, 1, "No input curve on surface ?");
    if (pzSrf == nullptr)
        return Fail(kName, 2, "No input surface ??");
    if (iSeam < 1 || iSeam > 4)
        return Fail(kName, 3, "seam flag not 1,2,3,4.");
    // The knot vectors are checked with the outputs because their first and last entries are read
    // below.
    if (pdU == nullptr || pdV == nullptr || pzSrf->uknot == nullptr || pzSrf->vknot == nullptr)
        return Fail(kName, 7, "NULL pointer for result");
    double P[3];
    if (nwCvVect(pzCrv, t, 0, P, nullptr) != 0)
        return Fail(kName, 4, "err in nfCvVect().");
    // A knot vector holds control points plus order entries: 4 points of order 2 give 6 knots, the
    // last at index 5.
    const double uf = pzSrf->uknot[0], ul = pzSrf->uknot[pzSrf->ucpnt + pzSrf->uord - 1];
    const double vf = pzSrf->vknot[0], vl = pzSrf->vknot[pzSrf->vcpnt + pzSrf->vord - 1];
    // Only the coordinate across the seam changes: iSeam 3 keeps u and moves v to the last v knot.
    const double ui = iSeam == 1 ? ul : iSeam == 2 ? uf : u;
    const double vi = iSeam == 3 ? vl : iSeam == 4 ? vf : v;

    const int32_t nMark = zb::ErrorMark();
    double F[3], uo = 0, vo = 0, d = 0, di = 0;
    int iBnd = 0;
    // Only 0 counts here; a projection that did not converge is treated as failed. The feet uo and
    // vo are not used, only the distances.
    const bool bGiven = nfSfPrp1(pzSrf, P, u, v, F, &uo, &vo, &d, &iBnd) == 0;
    const bool bImage = nfSfPrp1(pzSrf, P, ui, vi, F, &uo, &vo, &di, &iBnd) == 0;
    const double dFit = zbGetFitTol();
    bool bTakeImage = false;
    if (bGiven && bImage)
        bTakeImage = di < d;
    else if (bGiven) {
        // With nothing to compare against, the single distance has to lie within the fit tolerance
        // to be accepted.
        if (d > dFit)
            return Fail(kName, 6, "err in nfSfPrp1().");
    } else if (bImage) {
        if (di > dFit)
            return Fail(kName, 5, "err in nfSfPrp1().");
        bTakeImage = true;
    } else {
        return Fail(kName, 5, "err in nfSfPrp1().");
    }
    // One projection may have failed on the way: the answer stands without it.
    zb::DropErrorsTo(nMark);
    *pdU = bTakeImage ? ui : u;
    *pdV = bTakeImage ? vi : v;
    return 0;
}

} // extern "C"
