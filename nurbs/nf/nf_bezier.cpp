/*
 * Decides from knot multiplicities whether a surface consists of Bezier patches, and cuts a block
 * of whole patches out of such a surface. The surface test runs the one-direction test on u and
 * then v. Extraction relies on that test: where each knot is repeated at least order - 1 times,
 * the surface passes through a control point at every patch border, so a piece is made by copying
 * knots and control points, without inserting knots. Failures are pushed on the error stack and
 * returned as codes.
 */
#include "nurbs/nf/nf_bezier.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <vector>

// The flag is set to 1 before the surface is read, so it means something only when the return
// value is 0. Any direction other than 0 is taken as v.
extern "C" int nfIsBezierSrf1Dir(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int iDirection, int* pbBezier)
{
    static const char* const acName = "nfIsBezierSrf1Dir";
    if (pbBezier == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    *pbBezier = 1;
    int32_t iUOrder = 0, iVOrder = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (const int rc = nfGetInt(pzSrf, &iUOrder, &iVOrder, &nU, &nV, &nUKnot, &nVKnot)) {
        erPush(acName, static_cast<uint32_t>(rc), "nfGetInt");
        return rc;
    }
    const int32_t iOrder = iDirection == 0 ? iUOrder : iVOrder;
    const int32_t nKnot = iDirection == 0 ? nUKnot : nVKnot;
    // Each pass handles one distinct knot and then jumps over its repeats. End knots are tested
    // like inner ones. With order 4 a knot needs multiplicity 3, so a double knot at 0.5 ends the
    // walk with flag 0; with order 2 a single knot is enough.
    for (int32_t i = 0; i < nKnot;) {
        double t = 0.0;
        if (const int rc = ac_GetNbfKnot(pzSrf, iDirection, i, &t)) {
            erPush(acName, static_cast<uint32_t>(rc), "ac_GetNbcKnot");
            return rc;
        }
        int32_t nMult = 0;
        if (const int rc = nfSchMnt(pzTol, iDirection, t, pzSrf, &nMult)) {
            erPush(acName, static_cast<uint32_t>(rc), "nwSchMnt");
            return rc;
        }
        if (nMult < iOrder - 1) {
            *pbBezier = 0;
            return 0;
        }
        // A multiplicity of 0 cannot happen for a stored knot; step anyway.
        i += nMult > 0 ? nMult : 1;
    }
    return 0;
}

extern "C" int nfIsBezierSrf(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* pbBezier)
{
    static const char* const acName = "nfIsBezierSrf";
    if (pbBezier == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    *pbBezier = 1;
    int iType = 0;
    if (const int rc = ac_GetNbfType(pzSrf, &iType)) {
        erPush(acName, static_cast<uint32_t>(rc), "ac_GetNbfType");
        return rc;
    }
    // A form code without its form record counts as general.
    if (iType != 0 && iType != -1 && pzSrf->sfgeom != nullptr) {
        *pbBezier = 0;
        return 0;
    }
    // The flag must be tested before each pass: the one-direction call sets it to 1 again, so
    // going on to v after u has failed could turn a 0 back into 1.
    for (int iDir = 0; iDir < 2 && *pbBezier == 1; ++iDir)
        if (const int rc = nfIsBezierSrf1Dir(pzTol, pzSrf, iDir, pbBezier)) {
            erPush(acName, static_cast<uint32_t>(rc), "gm_IsBezierSrf1Dir");
            return rc;
        }
    return 0;
}

namespace {

// Knots and control-index range of the piece of one direction between the
// knots t0 < t1: the start repeated order times, the inner knots, the end
// repeated order times; the piece's control points start at index i0.
struct DirectionPiece {
    std::vector<double> knot;
    int32_t i0 = 0;
    int32_t n = 0;
};

// 0, or 1 when t0 or t1 is no knot of the range, 2 when they give no span,
// 3 when out of memory.
int Piece(const double* K, int32_t ord, int32_t ncpnt, double e, double t0, double t1, DirectionPiece& z)
{
    if (!(t0 < t1))
        return 2;
    // The last index holding t0 and the first holding t1, inside the range.
    int32_t s0 = -1, s1 = -1;
    // Only the indices ord - 1 to ncpnt bound the valid parameter range. Taking the last copy of
    // t0 and the first copy of t1 leaves just the knots strictly between them as inner knots. A
    // start at index ncpnt is refused because no span follows it.
    for (int32_t i = ord - 1; i <= ncpnt; ++i) {
        if (std::fabs(K[i] - t0) <= e && i < ncpnt)
            s0 = i;
        if (s1 < 0 && std::fabs(K[i] - t1) <= e)
            s1 = i;
    }
    if (s0 < 0 || s1 < 0)
        return 1;
    // Reached when t0 < t1 but both match the same knot within the tolerance e.
    if (s1 <= s0)
        return 2;
    // For order 4, ten control points and knots 0 0 0 0 1 1 1 2 2 2 3 3 3 3, the piece from 1 to 3
    // has s0 = 6 and s1 = 10, hence three inner knots (2 2 2) and 11 knots in all.
    const int32_t nInner = s1 - s0 - 1;
    if (!zb::Resize(z.knot, static_cast<size_t>(2 * ord + nInner)))
        return 3;
    // The ends take the stored knot values, not t0 and t1, which may differ from them by up to e.
    for (int32_t k = 0; k < ord; ++k) {
        z.knot[k] = K[s0];
        z.knot[ord + nInner + k] = K[s1];
    }
    for (int32_t k = 0; k < nInner; ++k)
        z.knot[ord + k] = K[s0 + 1 + k];
    // The start knot fills at least the indices s0 - ord + 2 to s0, so the control point s0 - ord
    // + 1 lies on the surface at t0. In the example above that is point 3, and n = 7 covers points
    // 3 to 9.
    z.i0 = s0 - ord + 1;
    z.n = ord + nInner;
    return 0;
}

} // namespace

extern "C" int nfExtractBezierPatches(const ZB_TOL* pzTol, const double adParam[4], const NF_SURFACE* pzSrf,
                                      NF_SURFACE** ppzPiece)
{
    static const char* const acName = "nfExtractBezierPatches";
    using zb::Fail;
    if (ppzPiece == nullptr)
        return Fail(acName, 1, "null pointer");
    *ppzPiece = nullptr;
    if (adParam == nullptr || pzTol == nullptr)
        return Fail(acName, 1, "null pointer");
    int bBezier = 0;
    if (nfIsBezierSrf(pzTol, pzSrf, &bBezier) != 0)
        return Fail(acName, 2, "nfIsBezierSrf");
    if (!bBezier)
        return Fail(acName, 3, "input surface is not Bezier");
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    if (nfGetInt(pzSrf, &iUOrd, &iVOrd, &nU, &nV, &nUKnot, &nVKnot) != 0)
        return Fail(acName, 4, "nfGetInt");
    double dLast = 0.0;
    if (ac_GetNbfKnot(pzSrf, 0, nUKnot - 1, &dLast) != 0)
        return Fail(acName, 5, "ac_GetNbfKnot");
    if (ac_GetNbfKnot(pzSrf, 1, nVKnot - 1, &dLast) != 0)
        return Fail(acName, 6, "ac_GetNbfKnot");
    // Gives the direction of each adParam entry: two u values, then two v values.
    const int aiDir[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) {
        int32_t nMult = 0;
        if (nfSchMnt(pzTol, aiDir[k], adParam[k], pzSrf, &nMult) != 0)
            return Fail(acName, 7, "nfSchMnt");
        // A value that is no knot has too few repeats and ends here with 8, so Piece receives only
        // values that count as full patch borders.
        if (nMult < (aiDir[k] == 0 ? iUOrd : iVOrd) - 1)
            return Fail(acName, 8, "input uv param should be same as knot parameters");
    }
    const double e = pzTol->undflw;
    DirectionPiece zu, zv;
    const int iU = Piece(pzSrf->uknot, iUOrd, nU, e, adParam[0], adParam[1], zu);
    if (iU == 1)
        return Fail(acName, 11, "nfGetIs");
    if (iU == 2)
        return Fail(acName, 13, "cannot trim surface.");
    if (iU == 3)
        return Fail(acName, 31, "calloc");
    const int iV = Piece(pzSrf->vknot, iVOrd, nV, e, adParam[2], adParam[3], zv);
    if (iV == 1)
        return Fail(acName, 12, "nfGetIs");
    if (iV == 2)
        return Fail(acName, 13, "cannot trim surface.");
    if (iV == 3)
        return Fail(acName, 41, "calloc");
    std::vector<double> vdNet;
    // Four doubles per control point; the cast makes the product run in size_t rather than 32
    // bits.
    if (!zb::Resize(vdNet, static_cast<size_t>(zu.n) * zv.n * 4))
        return Fail(acName, 51, "calloc");
    // nfSetDbl takes the net v index fastest.
    for (int32_t i = 0; i < zu.n; ++i)
        for (int32_t j = 0; j < zv.n; ++j)
            if (ac_GetNbfCntrolPoint(pzSrf, zu.i0 + i, zv.i0 + j, &vdNet[(static_cast<size_t>(i) * zv.n + j) * 4]) != 0)
                return Fail(acName, 52, "ac_GetNbfCntrolPoint");
    NF_SURFACE* pz = nullptr;
    if (nfAlcNbf(iUOrd, iVOrd, zu.n, zv.n, &pz) != 0)
        return Fail(acName, 21, "nfAlcNbf");
    // Until this call succeeds the new surface belongs to this function, so it is freed here on
    // failure and *ppzPiece stays null.
    if (nfSetDbl(pz, vdNet.data(), zu.knot.data(), zv.knot.data()) != 0) {
        nfFreNbf(&pz);
        return Fail(acName, 61, "ac_GetNbfCntrolPoint");
    }
    *ppzPiece = pz;
    return 0;
}
