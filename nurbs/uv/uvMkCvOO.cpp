/*
 * Turns an index range of a passing-point table into a curve in the u, v plane of the surface. The
 * start, end and start-to-end builders hand a rule to one shared routine, which checks the point
 * kinds, copies the kept points into a sub-table and interpolates that. An ordinary run is copied
 * the same way, then broken at the surface boundaries; its pieces are interpolated one by one and
 * concatenated. The middle pole part interpolates nothing and places the four poles of a cubic
 * itself. Temporary tables, pieces and curves sit in holder objects, so the early returns carry no
 * cleanup code.
 */
#include "nurbs/uv/uvMkCvOO.h"

#include "nurbs/uv/ap_MkNubSE.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/uv/uvMkNubs.h"
#include "nurbs/uv/uv_interp_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_memory.h"

#include <initializer_list>
#include <new>
#include <vector>

namespace {

using zb::Fail;

bool IsOneOf(int32_t iKind, std::initializer_list<int32_t> l)
{
    for (int32_t k : l)
        if (iKind == k)
            return true;
    return false;
}

// Sub-table of the points of [ibgn, iend] whose kind is one of the list:
// npnt and srfp (and exact when asked) in the header, per point t, s, u, v
// and apxstate 1, every other field 0. Null when out of memory.
UV_PASS_TABLE* SubTable(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend,
                        std::initializer_list<int32_t> lKind, bool bExact)
{
    // Counts first because the table is allocated for a fixed number of points; the copy loop
    // applies the same test, so j ends at k. In both callers the kinds accepted at the two ends
    // are also kept and ibgn < iend, so k is at least 2.
    int32_t k = 0;
    for (int32_t i = ibgn; i <= iend; ++i)
        k += IsOneOf(uvPassPoint(pzTable, i)->partkind, lKind) ? 1 : 0;
    UV_PASS_TABLE* pz = nullptr;
    if (uvAlcPassTable(k, &pz) != 0)
        return nullptr;
    pz->npnt = k;
    // The surface is shared by pointer, so it has to outlive the sub-table. The 3D curve is not
    // carried over; code that needs it must take it from the source table.
    pz->srfp = pzTable->srfp;
    pz->exact = bExact ? pzTable->exact : 0;
    int32_t j = 0;
    for (int32_t i = ibgn; i <= iend; ++i) {
        const UV_PASS_POINT* p = uvPassPoint(pzTable, i);
        if (!IsOneOf(p->partkind, lKind))
            continue;
        // t and s are copied unchanged, not renumbered: keeping points 0, 3, 4 and 5 of a table
        // with s = index leaves s at 0, 3, 4, 5, so the curve keeps the parameters of the full
        // table.
        UV_PASS_POINT* q = uvPassPoint(pz, j++);
        q->t = p->t;
        q->s = p->s;
        q->u = p->u;
        q->v = p->v;
        q->apxstate = UV_APX_FINE;
    }
    return pz;
}

// What a pole builder accepts at its first point, between and at its last
// point, what it drops between, and its texts.
struct PoleRule {
    const char* acName;
    // An initializer_list merely refers to its values. They live as long as the PoleRule whose
    // braces they were written in, so a rule must be used inside the function that builds it and
    // not be copied out.
    std::initializer_list<int32_t> lFirst, lDrop, lLast, lKeep;
    const char* acKind;
    const char* acFirst;
    const char* acLast;
};

int PoleBuilder(const PoleRule& zRule, const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend,
                NW_CURVE** ppzCurve)
{
    // Nulled before the checks, so a caller that passes a valid pointer finds null after a refused
    // argument, range or kind.
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr)
        return Fail(zRule.acName, UV_MKCVPOLE_RC_INPUT, "No input passing pints ??");
    // A part has at least two points.
    if (ibgn < 0 || iend >= pzTable->npnt || ibgn >= iend)
        return Fail(zRule.acName, UV_MKCVPOLE_RC_RANGE, "ibng,iend out of range.");
    if (!IsOneOf(uvPassPoint(pzTable, ibgn)->partkind, zRule.lFirst))
        return Fail(zRule.acName, UV_MKCVPOLE_RC_FIRST, zRule.acFirst);
    // ZERO is accepted between the ends under each rule, so lDrop names just the extra kinds. The
    // checks run first point, middle, last point, and a part with several wrong kinds reports the
    // first one met in that order.
    for (int32_t i = ibgn + 1; i < iend; ++i) {
        const int32_t iKind = uvPassPoint(pzTable, i)->partkind;
        if (iKind != UV_PART_ZERO && !IsOneOf(iKind, zRule.lDrop))
            return Fail(zRule.acName, UV_MKCVPOLE_RC_KIND, zRule.acKind);
    }
    if (!IsOneOf(uvPassPoint(pzTable, iend)->partkind, zRule.lLast))
        return Fail(zRule.acName, UV_MKCVPOLE_RC_LAST, zRule.acLast);
    // After the checks, START, MIDDLE and END can occur only at the two ends, so listing them in
    // lKeep saves the end points, while the lDrop kinds fall out. The exact flag is not passed on
    // for pole parts.
    uv::BlockHolder<UV_PASS_TABLE> zSub(SubTable(pzTable, ibgn, iend, zRule.lKeep, false));
    if (zSub.Get() == nullptr)
        return Fail(zRule.acName, UV_MKCVPOLE_RC_ALLOC, "err in calloc of pass1.");
    if (uvMkNubs(zSub.Get(), ppzCurve) != 0)
        return Fail(zRule.acName, UV_MKCVPOLE_RC_INTERP, "err in uv_mknubs().");
    return 0;
}

} // namespace

extern "C" int uvMkCvSS(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve)
{
    // Points inside the start pole are left out of the interpolation: START, IN_START, IN_START,
    // ZERO, ZERO, MIDDLE keeps points 0, 3, 4 and 5.
    const PoleRule zRule = {"uvMkCvSS",
                            {UV_PART_START},
                            {UV_PART_IN_START},
                            {UV_PART_ZERO, UV_PART_MIDDLE},
                            {UV_PART_ZERO, UV_PART_START, UV_PART_MIDDLE},
                            "pole part not only start.",
                            "first point not START.",
                            "last point not ZERO,MIDDLE."};
    return PoleBuilder(zRule, pzTable, ibgn, iend, ppzCurve);
}

extern "C" int uvMkCvEE(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve)
{
    // The mirror of uvMkCvSS. MIDDLE is accepted as first point so that the part can begin where a
    // middle pole part ended.
    const PoleRule zRule = {"uvMkCvEE",
                            {UV_PART_ZERO, UV_PART_MIDDLE},
                            {UV_PART_IN_END},
                            {UV_PART_END},
                            {UV_PART_ZERO, UV_PART_MIDDLE, UV_PART_END},
                            "pole part not only end.",
                            "first point not ZERO,MIDDLE.",
                            "last point not END."};
    return PoleBuilder(zRule, pzTable, ibgn, iend, ppzCurve);
}

extern "C" int uvMkCvSE(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve)
{
    // MIDDLE is in none of the lists, so a range that touches a middle pole part is refused here
    // and has to be built in separate parts.
    const PoleRule zRule = {"uvMkCvSE",
                            {UV_PART_START},
                            {UV_PART_IN_START, UV_PART_IN_END},
                            {UV_PART_END},
                            {UV_PART_ZERO, UV_PART_START, UV_PART_END},
                            "strage part kind found.",
                            "first point not START.",
                            "last point not END."};
    return PoleBuilder(zRule, pzTable, ibgn, iend, ppzCurve);
}

extern "C" int uvMkCvOO(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, int32_t nbsflg,
                        NW_CURVE** ppzCurve)
{
    static const char* const kName = "uvMkCvOO";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr)
        return Fail(kName, UV_MKCVOO_RC_INPUT, "No input passing pints ??");
    // Tested before the table bounds, so 100 to 100 reports an empty range even in a table of five
    // points.
    if (ibgn >= iend)
        return Fail(kName, UV_MKCVOO_RC_EMPTY, "zero or distorted range.");
    if (ibgn < 0 || iend >= pzTable->npnt)
        return Fail(kName, UV_MKCVOO_RC_RANGE, "ibng,iend out of range.");
    const std::initializer_list<int32_t> lEnd = {UV_PART_ZERO, UV_PART_MIDDLE};
    if (!IsOneOf(uvPassPoint(pzTable, ibgn)->partkind, lEnd))
        return Fail(kName, UV_MKCVOO_RC_FIRST, "first pnt not ZERO,MIDDLE.");
    for (int32_t i = ibgn + 1; i < iend; ++i)
        if (uvPassPoint(pzTable, i)->partkind != UV_PART_ZERO)
            return Fail(kName, UV_MKCVOO_RC_KIND, "pole part not only ordinary.");
    if (!IsOneOf(uvPassPoint(pzTable, iend)->partkind, lEnd))
        return Fail(kName, UV_MKCVOO_RC_LAST, "last  pnt not ZERO,MIDDLE.");
    // Points between the ends are ZERO by now and the ends are ZERO or MIDDLE, so nothing is
    // dropped. The sub-table is a working copy of the run that keeps the exact flag.
    uv::BlockHolder<UV_PASS_TABLE> zSub(SubTable(pzTable, ibgn, iend, lEnd, true));
    if (zSub.Get() == nullptr)
        return Fail(kName, UV_MKCVOO_RC_ALLOC, "err in calloc of pass1.");

    int32_t iDivided = 0;
    uv::PieceHolder zPieces;
    uv::BlockHolder<int32_t> zGroup;
    // zGroup tells for a piece which boundary it lies on, or UV_BND_NONE. It is read at index 0
    // even when the run was not divided.
    if (uvBrkPpByBnd(zSub.Get(), 2, &iDivided, &zPieces.m_n, &zPieces.m_apz, nullptr, zGroup.Out()) != 0)
        return Fail(kName, UV_MKCVOO_RC_BREAK, "err in uvBrkPpByBnd().");
    const bool bExact = zSub.Get()->exact != 0;
    if (iDivided == 0) {
        // A run that lies along one boundary keeps to it by plain interpolation.
        if (!bExact && zGroup.Get()[0] == UV_BND_NONE) {
            // End vectors come from the 3D curve, so crvp is taken from pzTable, as the sub-table
            // has none. A table without a curve fails here.
            if (ap_MkNubSE(pzTable->crvp, pzTable->srfp, zSub.Get(), nbsflg, ppzCurve) != 0)
                return Fail(kName, UV_MKCVOO_RC_VECTORS, "err in ap_MkNubSE().");
        } else if (uvMkNubs(zSub.Get(), ppzCurve) != 0) {
            return Fail(kName, UV_MKCVOO_RC_INTERP, "err in uvMkNubs().");
        }
        return 0;
    }
    std::vector<uv::CurveHolder> vCurve;
    std::vector<NW_CURVE*> vpz;
    // The function has C linkage and reports by code, so a failed allocation is turned into one
    // instead of leaving as an exception.
    try {
        // vCurve owns the piece curves and vpz lists the same pointers in the plain array uvConcat
        // takes, so vCurve must stay alive until that call returns. Building the vector at its
        // size spares CurveHolder the move that resize would ask for.
        vCurve = std::vector<uv::CurveHolder>(static_cast<size_t>(zPieces.m_n));
        vpz.resize(static_cast<size_t>(zPieces.m_n));
    } catch (const std::bad_alloc&) {
        return Fail(kName, UV_MKCVOO_RC_ALLOC_PIECES, "Memory allocation error.");
    }
    for (int32_t k = 0; k < zPieces.m_n; ++k) {
        // With points 3 to 5 of a run on u = 0, their piece is interpolated from points that share
        // u = 0 and so stays on the boundary. End vectors taken from the 3D curve could pull it
        // off.
        if (bExact || zGroup.Get()[k] != UV_BND_NONE) {
            if (uvMkNubs(zPieces.m_apz[k], vCurve[k].Out()) != 0)
                return Fail(kName, UV_MKCVOO_RC_INTERP, "err in uvMkNubs().");
        } else if (ap_MkNubSE(pzTable->crvp, pzTable->srfp, zPieces.m_apz[k], nbsflg, vCurve[k].Out()) != 0) {
            return Fail(kName, UV_MKCVOO_RC_PIECE_VECTORS, "err in ap_MkNubSE().");
        }
        vpz[k] = vCurve[k].Get();
    }
    // The pieces go in table order, since uvConcat joins the end of one to the start of the next.
    if (uvConcat(zPieces.m_n, vpz.data(), ppzCurve) != 0)
        return Fail(kName, UV_MKCVOO_RC_CONCAT, "err in uvConcat().");
    return 0;
}

extern "C" int uvMkCvMM(const UV_PASS_TABLE* pzTable, int32_t ibgn, int32_t iend, NW_CURVE** ppzCurve)
{
    static const char* const kName = "uvMkCvMM";
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (pzTable == nullptr || ppzCurve == nullptr)
        return Fail(kName, UV_MKCVMM_RC_INPUT, "No input passing pints ??");
    // Unlike the other builders this lets ibgn equal iend, but one point cannot be both entry and
    // exit, so such a range is refused by the exit test below.
    if (ibgn < 0 || iend >= pzTable->npnt || ibgn > iend)
        return Fail(kName, UV_MKCVMM_RC_RANGE, "ibng,iend out of range.");
    const UV_PASS_POINT* pb = uvPassPoint(pzTable, ibgn);
    const UV_PASS_POINT* pe = uvPassPoint(pzTable, iend);
    if (pb->poleentry != UV_ENTRY_ENTER)
        return Fail(kName, UV_MKCVMM_RC_ENTRY, "ptinfo of bgn is null.");
    if (pe->poleentry != UV_ENTRY_LEAVE)
        return Fail(kName, UV_MKCVMM_RC_EXIT, "ptinfo of end is null.");
    const NF_SURFACE* pzSrf = pzTable->srfp;
    if (pzSrf == nullptr)
        return Fail(kName, UV_MKCVMM_RC_SURFACE, "srfp is null.");
    for (int32_t i = ibgn; i <= iend; ++i)
        if (!IsOneOf(uvPassPoint(pzTable, i)->partkind, {UV_PART_MIDDLE, UV_PART_IN_MIDDLE}))
            return Fail(kName, UV_MKCVMM_RC_KIND, "polsme out of range.");
    // The pole boundary at the first and last knot of the full knot range.
    const double uf = pzSrf->uknot[0], ul = pzSrf->uknot[pzSrf->ucpnt + pzSrf->uord - 1];
    const double vf = pzSrf->vknot[0], vl = pzSrf->vknot[pzSrf->vcpnt + pzSrf->vord - 1];
    const double ub = pb->u, vb = pb->v, ue = pe->u, ve = pe->v;
    // The outer poles are the entry and exit points themselves, so the curve meets its neighbours
    // there. The inner two are placeholders until Inner sets them.
    double P[4][2] = {{ub, vb}, {0, 0}, {0, 0}, {ue, ve}};
    const auto Inner = [&P](double u1, double v1, double u2, double v2) {
        P[1][0] = u1;
        P[1][1] = v1;
        P[2][0] = u2;
        P[2][1] = v2;
    };
    // The side is read from the entry point. On a u side the inner poles take the boundary's u and
    // keep the v of entry and exit; on a v side it is the other way round. Entry (0.3, 0.05) and
    // exit (0.7, 0.04) with a first u knot of -1 give (-1, 0.05) and (-1, 0.04) for ULOW.
    switch (pb->poleside) {
    case UV_SIDE_ULOW: Inner(uf, vb, uf, ve); break;
    case UV_SIDE_UHIGH: Inner(ul, vb, ul, ve); break;
    case UV_SIDE_VLOW: Inner(ub, vf, ue, vf); break;
    case UV_SIDE_VHIGH: Inner(ub, vl, ue, vl); break;
    default: return Fail(kName, UV_MKCVMM_RC_SIDE, "polflg out of range.");
    }
    uv::CurveHolder zCurve;
    if (nwAlcNbs2(4, 4, 2, 0, zCurve.Out()) != 0)
        return Fail(kName, UV_MKCVMM_RC_ALLOC, "err in nwAlcNbs2().");
    // Poles are passed as four doubles, x, y, z and weight, although the curve has dimension 2; z
    // is 0 and the weight 1.
    double adQuad[16];
    for (int i = 0; i < 4; ++i) {
        adQuad[4 * i] = P[i][0];
        adQuad[4 * i + 1] = P[i][1];
        adQuad[4 * i + 2] = 0.0;
        adQuad[4 * i + 3] = 1.0;
    }
    // Fourfold end knots make the cubic start at the entry and end at the exit. Its range is [0,
    // 1] whatever t and s these two points carry.
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    nwSetDbl(zCurve.Get(), adQuad, adKnot);
    *ppzCurve = zCurve.Release();
    return 0;
}
