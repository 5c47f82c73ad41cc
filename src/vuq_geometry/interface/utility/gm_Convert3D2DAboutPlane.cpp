/*
 * Moves points and curves between model space and a plane's own frame with one 4 x 4 matrix.
 * st_Calc2Dto3DMatrix builds it from the plane's origin, directions and ranges, and
 * st_Calc3Dto2DMatrix inverts it for the way back. Points are multiplied directly, while curves go
 * through nwMtxNbs, either on a fresh copy or in place. The matrix is built anew on each call, so
 * no state is kept between calls and a changed plane takes effect at once.
 */
#include "vuq_geometry/interface/utility/gm_Convert3D2DAboutPlane.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The value 11 occurs twice because the codes belong to two functions: U and V to the forward
// matrix, MATRIX and INVERSE to the inverse. gm_ConvertPnt3Dto2D_2 returns the inverse's codes to
// its caller, so changing 11 or 21 here changes a public result.
enum : int {
    ST_MTX_RC_PLANE = 1,
    ST_MTX_RC_U = 11,
    ST_MTX_RC_V = 12,
    ST_MTX_RC_MATRIX = 11,
    ST_MTX_RC_INVERSE = 21,
};

enum : int {
    GM_CNV_RC_NULL = 1,
    GM_CNV_RC_MATRIX = 11,
    GM_CNV_RC_COPY = 21,
    GM_CNV_RC_TRANSFORM = 31,
};

// The 3D-to-2D curve conversion numbers its steps on their own.
enum : int {
    GM_CNV32_RC_NULL = 1,
    GM_CNV32_RC_MATRIX = 2,
    GM_CNV32_RC_COPY = 3,
    GM_CNV32_RC_TRANSFORM = 4,
};

// Row-major 4 x 4 with the columns U', V', N, O' and the last row (0, 0, 0, 1).
int st_Calc2Dto3DMatrix(double dTol, int iMode, const NF_PLANE* pzPlane, double adM[16])
{
    const char* const acName = "st_Calc2Dto3DMatrix";
    double adO[3], adU[3], adV[3], u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (ac_GetPlaneAll(pzPlane, adO, adU, adV, nullptr, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, ST_MTX_RC_PLANE, "ac_GetPlaneAll");
    double adUn[3], adVn[3];
    // Normalising makes s and t lengths in model units, whatever the length of the stored
    // directions. It also catches a zero direction here, before it could make the matrix singular.
    if (hxVecUnt(dTol, adU, adUn) != 0)
        return ax_Fail(acName, ST_MTX_RC_U, "vecU is zero vector");
    if (hxVecUnt(dTol, adV, adVn) != 0)
        return ax_Fail(acName, ST_MTX_RC_V, "vecV is zero vector");
    // From the unit directions and deliberately not normalised again: with
    // skew directions the dropped height is scaled, the in-plane part is not.
    const double adN[3] = {adUn[1] * adVn[2] - adUn[2] * adVn[1], adUn[2] * adVn[0] - adUn[0] * adVn[2],
                           adUn[0] * adVn[1] - adUn[1] * adVn[0]};
    // Any mode other than GM_PLANE_FRAME_NORMALISED is handled as the plain one, without an error.
    const bool bNorm = iMode == GM_PLANE_FRAME_NORMALISED;
    // Scaling by the range widths makes s and t run from 0 to 1 across the plane. An empty range
    // gives a zero column, and such a matrix has no inverse.
    const double su = bNorm ? u1 - u0 : 1.0, sv = bNorm ? v1 - v0 : 1.0;
    for (int r = 0; r < 3; ++r) {
        adM[r * 4 + 0] = adUn[r] * su;
        adM[r * 4 + 1] = adVn[r] * sv;
        adM[r * 4 + 2] = adN[r];
        // The lower bounds are taken as lengths along the unit directions. With origin (1, 0, 0),
        // u along x over 2 to 6 and v from 0, the corner is (3, 0, 0) and the first column (4, 0,
        // 0), so x = 5 becomes s = 0.5.
        adM[r * 4 + 3] = bNorm ? adO[r] + u0 * adUn[r] + v0 * adVn[r] : adO[r];
    }
    adM[12] = adM[13] = adM[14] = 0.0;
    adM[15] = 1.0;
    return 0;
}

int st_Calc3Dto2DMatrix(double dTol, int iMode, const NF_PLANE* pzPlane, double adInv[16])
{
    const char* const acName = "st_Calc3Dto2DMatrix";
    double adM[16];
    if (st_Calc2Dto3DMatrix(dTol, iMode, pzPlane, adM) != 0)
        return ax_Fail(acName, ST_MTX_RC_MATRIX, "st_Calc2Dto3DMatrix");
    // A full inverse is needed, as skew or scaled columns rule out a mere transpose. Parallel u
    // and v directions make N zero, so a plane that passes the forward step can still fail here.
    if (hxMtxInv(dTol, 4, adM, adInv) != 0)
        return ax_Fail(acName, ST_MTX_RC_INVERSE, "failed to calculate inverse of matrix");
    return 0;
}

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// A copy of pzCurve moved by adM, handed out only when complete.
int st_CopyAndMove(const double adTol[3], const double adM[16], const NW_CURVE* pzCurve, NW_CURVE** ppzNew,
                   const char* acName, int iCopyRc, int iMoveRc)
{
    // The function's name and codes come from the caller because the two directions number their
    // failures differently. The copy belongs to this function until the transform succeeds; a
    // failed one is freed here, and *ppzNew keeps its old value.
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, iCopyRc, "nwCpyNbs");
    const ZB_TOL zTol = st_ZbTol(adTol);
    if (nwMtxNbs(&zTol, adM, pzCopy) != 0) {
        nwFreNbs(&pzCopy);
        return ax_Fail(acName, iMoveRc, "nwMtxNbs");
    }
    *ppzNew = pzCopy;
    return 0;
}

} // namespace

int gm_ConvertPnt2Dto3D(const double adTol[3], const NF_PLANE* pzPlane, const double adPnt2D[2], double adPnt3D[3])
{
    const char* const acName = "gm_ConvertPnt2Dto3D";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzPlane == nullptr || adPnt2D == nullptr || adPnt3D == nullptr)
            return ax_Fail(acName, GM_CNV_RC_NULL, "NULL pointer");
        double adM[16];
        if (st_Calc2Dto3DMatrix(adTol[1], GM_PLANE_FRAME_PLAIN, pzPlane, adM) != 0)
            return ax_Fail(acName, GM_CNV_RC_MATRIX, "st_Calc2Dto3DMatrix");
        // The zero third coordinate keeps the result on the plane, and the final 1 brings in the
        // origin column.
        const double adIn[4] = {adPnt2D[0], adPnt2D[1], 0.0, 1.0};
        double adOut[4];
        hxMtxPrd(4, 4, 1, adM, adIn, adOut);
        for (int k = 0; k < 3; ++k)
            adPnt3D[k] = adOut[k];
        return 0;
    });
}

int gm_ConvertPnt3Dto2D(const double adTol[3], const NF_PLANE* pzPlane, const double adPnt3D[3], double adPnt2D[2])
{
    // Plain mode, so the result is the pair of lengths that gm_ConvertPnt2Dto3D takes back.
    return gm_ConvertPnt3Dto2D_2(adTol, GM_PLANE_FRAME_PLAIN, pzPlane, adPnt3D, adPnt2D);
}

int gm_ConvertPnt3Dto2D_2(const double adTol[3], int iMode, const NF_PLANE* pzPlane, const double adPnt3D[3],
                          double adPnt2D[2])
{
    const char* const acName = "gm_ConvertPnt3Dto2D_2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzPlane == nullptr || adPnt3D == nullptr || adPnt2D == nullptr)
            return ax_Fail(acName, GM_CNV_RC_NULL, "NULL pointer");
        double adInv[16];
        // The matrix step's own code: 11 the plane matrix, 21 its inverse.
        if (const int iRc = st_Calc3Dto2DMatrix(adTol[1], iMode, pzPlane, adInv); iRc != 0)
            return ax_Fail(acName, iRc, "st_Calc3Dto2DMatrix");
        const double adIn[4] = {adPnt3D[0], adPnt3D[1], adPnt3D[2], 1.0};
        double adOut[4];
        // The third coordinate is the height along N, dropped below. For a plane at z = 1 with
        // axes x and y, (2, 3, 5) becomes (2, 3, 4) and yields (2, 3).
        hxMtxPrd(4, 4, 1, adInv, adIn, adOut);
        adPnt2D[0] = adOut[0];
        adPnt2D[1] = adOut[1];
        return 0;
    });
}

int gm_ConvertNbc2Dto3D(const double adTol[3], const NF_PLANE* pzPlane, const NW_CURVE* pzCurve,
                        NW_CURVE** ppzNewCurve)
{
    const char* const acName = "gm_ConvertNbc2Dto3D";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzNewCurve == nullptr || adTol == nullptr || pzPlane == nullptr || pzCurve == nullptr)
            return ax_Fail(acName, GM_CNV_RC_NULL, "null pointer");
        double adM[16];
        // Only the plain frame is offered in this direction, so a curve made in normalised mode by
        // gm_ConvertNbc3Dto2D does not come back to its place through this function.
        if (st_Calc2Dto3DMatrix(adTol[1], GM_PLANE_FRAME_PLAIN, pzPlane, adM) != 0)
            return ax_Fail(acName, GM_CNV_RC_MATRIX, "st_Calc2Dto3DMatrix");
        return st_CopyAndMove(adTol, adM, pzCurve, ppzNewCurve, acName, GM_CNV_RC_COPY, GM_CNV_RC_TRANSFORM);
    });
}

int gm_ConvertNbc3Dto2D(const double adTol[3], int iMode, const NF_PLANE* pzPlane, const NW_CURVE* pzCurve,
                        NW_CURVE** ppzNewCurve)
{
    const char* const acName = "gm_ConvertNbc3Dto2D";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzNewCurve == nullptr || adTol == nullptr || pzPlane == nullptr || pzCurve == nullptr)
            return ax_Fail(acName, GM_CNV32_RC_NULL, "null pointer");
        double adInv[16];
        // Both matrix failures become one code here, whereas gm_ConvertPnt3Dto2D_2 tells them
        // apart.
        if (st_Calc3Dto2DMatrix(adTol[1], iMode, pzPlane, adInv) != 0)
            return ax_Fail(acName, GM_CNV32_RC_MATRIX, "st_Calc3Dto2DMatrix");
        // Unlike the point conversion, nothing here drops the third coordinate, so a curve off the
        // plane keeps its height along N.
        return st_CopyAndMove(adTol, adInv, pzCurve, ppzNewCurve, acName, GM_CNV32_RC_COPY,
                              GM_CNV32_RC_TRANSFORM);
    });
}

int gm_MoveNbc2Dto3D(const double adTol[3], const NF_PLANE* pzPlane, NW_CURVE* pzCurve)
{
    const char* const acName = "gm_MoveNbc2Dto3D";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzPlane == nullptr || pzCurve == nullptr)
            return ax_Fail(acName, GM_CNV_RC_NULL, "null pointer");
        double adM[16];
        // Built before the curve is touched, so a refused plane leaves it as it was. The transform
        // then works on the caller's own curve, and there is nothing new to free.
        if (st_Calc2Dto3DMatrix(adTol[1], GM_PLANE_FRAME_PLAIN, pzPlane, adM) != 0)
            return ax_Fail(acName, GM_CNV_RC_MATRIX, "st_Calc2Dto3DMatrix");
        const ZB_TOL zTol = st_ZbTol(adTol);
        if (nwMtxNbs(&zTol, adM, pzCurve) != 0)
            return ax_Fail(acName, GM_CNV_RC_TRANSFORM, "nwMtxNbs");
        return 0;
    });
}
