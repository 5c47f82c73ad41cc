/*
 * Brings the knot vectors of a surface into normal form, either by rescaling them to the standard
 * range or by raising the end knots to full multiplicity. Rescaling works in place and must then
 * remap or drop the data hung on the surface, since patches, boundary curves and profile limits
 * refer to the old parameters. Clamping leaves the shape alone: it inserts knots into a copy, cuts
 * out the sub-grid between the clamped ends and returns that as a new surface. Failures are passed
 * up as distinct positive codes, and temporaries are freed before the return.
 */
#include "nurbs/nf/nf_terminal.h"

#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <new>
#include <vector>

namespace {

using zb::Resize;

// Terminal position of one direction (see the curve twin); pushes nothing.
int st_GetTerminalPosition(double e, const NF_SURFACE* pzSurface, int iDir, double ts, double te, int32_t* piStart,
                           int32_t* piEnd, int32_t* pnStartMult, int32_t* pnEndMult)
{
    const int32_t nOrd = iDir == 0 ? pzSurface->uord : pzSurface->vord;
    const int32_t nCpnt = iDir == 0 ? pzSurface->ucpnt : pzSurface->vcpnt;
    const double* adKnot = iDir == 0 ? pzSurface->uknot : pzSurface->vknot;
    const int32_t n = nOrd + nCpnt;
    // -2 means not found for the start index, because i - 1 can itself be -1 when the first knot
    // already lies above ts + e. The other three use -1 for that.
    int32_t is = -2, ie = -1, js = -1, je = -1;
    // Finds the last knot of the start run. With order 3, knots 0 1 2 3 4 5 6, ts = 2 and te = 4,
    // the first knot above 2 + e has index 3, so the start is 2; the loop below likewise gives 4
    // for the end.
    for (int32_t i = 0; i < n && is < -1; ++i)
        if (adKnot[i] > ts + e)
            is = i - 1;
    if (is < -1)
        return 1;
    for (int32_t i = n - 1; i >= 0 && ie < 0; --i)
        if (adKnot[i] < te - e)
            ie = i + 1;
    if (ie < 0)
        return 2;
    // Finds the outer end of each run, looking only among the first and last nOrd knots. For knots
    // 0 0 0 1 1 1 and order 3 this gives js = 0 and je = 5; with is = 2 and ie = 3 both
    // multiplicities come to 3.
    for (int32_t i = 0; i < nOrd && js < 0; ++i)
        if (adKnot[i] > ts - e)
            js = i;
    if (js < 0)
        return 1;
    for (int32_t i = n - 1; i >= n - nOrd && je < 0; --i)
        if (adKnot[i] < te + e)
            je = i;
    if (je < 0)
        return 2;
    *piStart = is;
    *piEnd = ie;
    if (pnStartMult != nullptr)
        *pnStartMult = is - js + 1;
    if (pnEndMult != nullptr)
        *pnEndMult = je - ie + 1;
    return 0;
}

int st_CopySrfFlags(const NF_SURFACE* pzSource, NF_SURFACE* pzTarget)
{
    if (pzSource == nullptr || pzTarget == nullptr) {
        erPush("st_CopySrfFlags", 1, "illegal inputs");
        return 1;
    }
    // Copies only the type and the flags; sfgeom, the boundary curves and the polynomial form stay
    // behind. The writes go through zbSetIntField with the target's change header, and a flag
    // added here should take the same path.
    ZB_CHANGE_HEADER* h = &pzTarget->chghdr;
    zbSetIntField(h, &pzTarget->type, pzSource->type);
    zbSetIntField(h, &pzTarget->uclsflg, pzSource->uclsflg);
    zbSetIntField(h, &pzTarget->vclsflg, pzSource->vclsflg);
    zbSetIntField(h, &pzTarget->upolflg, pzSource->upolflg);
    zbSetIntField(h, &pzTarget->vpolflg, pzSource->vpolflg);
    zbSetIntField(h, &pzTarget->uratflg, pzSource->uratflg);
    zbSetIntField(h, &pzTarget->vratflg, pzSource->vratflg);
    return 0;
}

// The sub-grid between four knots of full multiplicity.
int st_ExtractEffectiveSrf(double e, const NF_SURFACE* pzSurface, double us, double ue, double vs, double ve,
                           NF_SURFACE** ppzResult)
{
    if (ppzResult == nullptr || pzSurface == nullptr) {
        erPush("st_ExtractEffectiveSrf", 1, "illegal inputs");
        return 1;
    }
    int32_t uis = 0, uie = 0, ums = 0, ume = 0, vis = 0, vie = 0, vms = 0, vme = 0;
    if (st_GetTerminalPosition(e, pzSurface, 0, us, ue, &uis, &uie, &ums, &ume) != 0) {
        erPush("st_ExtractEffectiveSrf", 6, "st_GetTerminalPosition");
        return 6;
    }
    const int32_t uo = pzSurface->uord;
    const int32_t vo = pzSurface->vord;
    // Full multiplicity at both ends is what lets the grid be cut without changing the shape, so
    // the caller must have inserted the knots first.
    if (ums < uo || ume < uo) {
        erPush("st_ExtractEffectiveSrf", 7, "unknown error");
        return 7;
    }
    if (st_GetTerminalPosition(e, pzSurface, 1, vs, ve, &vis, &vie, &vms, &vme) != 0) {
        erPush("st_ExtractEffectiveSrf", 8, "st_GetTerminalPosition");
        return 8;
    }
    // hu and hv count the leading control points to skip, nu and nv those to keep. Clamping 0 1 2
    // 3 4 5 6 at 2 and 4 with order 3 gives 0 1 2 2 2 3 4 4 4 5 6, so vis = 4 and vie = 6. Then hv
    // = 4 - 3 + 1 = 2 and nv = 6 - 2 = 4.
    const int32_t hu = uis - uo + 1;
    const int32_t hv = vis - vo + 1;
    const int32_t nu = uie - hu;
    const int32_t nv = vie - hv;
    // The last two conditions keep the copies below inside the arrays: the highest row read is vie
    // - 1 and the highest knot vie + vo - 1.
    if (vms < vo || vme < vo || hu < 0 || hv < 0 || nu < 2 || nv < 2 || uie > pzSurface->ucpnt ||
        vie > pzSurface->vcpnt) {
        erPush("st_ExtractEffectiveSrf", 9, "nfStNURB");
        return 9;
    }
    std::vector<double> vdU, vdV, vdPoint;
    if (!Resize(vdU, static_cast<size_t>(nu + uo))) {
        erPush("st_ExtractEffectiveSrf", 2, "memory allocation error");
        return 2;
    }
    if (!Resize(vdV, static_cast<size_t>(nv + vo))) {
        erPush("st_ExtractEffectiveSrf", 3, "memory allocation error");
        return 3;
    }
    if (!Resize(vdPoint, static_cast<size_t>(nu) * nv * 4)) {
        erPush("st_ExtractEffectiveSrf", 4, "memory allocation error");
        return 4;
    }
    // Copies nu + uo knots, starting at the first knot of the clamped run. In the example above,
    // indices 2 to 8 give 2 2 2 3 4 4 4.
    std::copy(pzSurface->uknot + hu, pzSurface->uknot + uie + uo, vdU.begin());
    std::copy(pzSurface->vknot + hv, pzSurface->vknot + vie + vo, vdV.begin());
    // The order of the points changes here: a surface stores u fastest, while nfStNURB takes its
    // input with v fastest.
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j)
            for (int c = 0; c < 4; ++c)
                vdPoint[(static_cast<size_t>(j) + static_cast<size_t>(i) * nv) * 4 + c] =
                    pzSurface->cpnt[(static_cast<size_t>(i + hu) + static_cast<size_t>(j + hv) * pzSurface->ucpnt) * 4 + c];
    if (nfStNURB(uo, vo, nu, nv, vdPoint.data(), vdU.data(), vdV.data(), ppzResult) != 0) {
        erPush("st_ExtractEffectiveSrf", 9, "nfStNURB");
        return 9;
    }
    return 0;
}

// Makes the end knots exactly equal where they so far agree only within the tolerance. The
// innermost knot of each run is the master, so the bounds of the parameter range do not move. With
// order 3 and 4 points, knots 0 and 1 take the value of knot 2, and knots 5 and 6 that of knot 4.
// Call it only on ends of full multiplicity; on others it would change the shape.
void SnapEndRuns(NF_SURFACE* pzSurface)
{
    ZB_CHANGE_HEADER* h = &pzSurface->chghdr;
    const int32_t nu = pzSurface->uord + pzSurface->ucpnt;
    const int32_t nv = pzSurface->vord + pzSurface->vcpnt;
    for (int32_t k = 0; k <= pzSurface->uord - 2; ++k) {
        zbSetDoubleField(h, &pzSurface->uknot[k], pzSurface->uknot[pzSurface->uord - 1]);
        zbSetDoubleField(h, &pzSurface->uknot[nu - 1 - k], pzSurface->uknot[pzSurface->ucpnt]);
    }
    for (int32_t k = 0; k <= pzSurface->vord - 2; ++k) {
        zbSetDoubleField(h, &pzSurface->vknot[k], pzSurface->vknot[pzSurface->vord - 1]);
        zbSetDoubleField(h, &pzSurface->vknot[nv - 1 - k], pzSurface->vknot[pzSurface->vcpnt]);
    }
}

// Returns the address of the form's profile slot and points the two outputs at its limits, so the
// caller can change them in place. For other types it returns null and leaves the outputs unset;
// sfgeom must not be null for the three types handled.
NW_CURVE** ProfileOf(NF_SURFACE* pzSurface, double** ppdTop, double** ppdBot)
{
    switch (pzSurface->type) {
    case NF_TYPE_REVOLUTION: {
        NF_REVOLUTION* pz = static_cast<NF_REVOLUTION*>(pzSurface->sfgeom);
        *ppdTop = &pz->topprm;
        *ppdBot = &pz->botprm;
        return &pz->prfcrv;
    }
    case NF_TYPE_TABCYL: {
        NF_TABCYL* pz = static_cast<NF_TABCYL*>(pzSurface->sfgeom);
        *ppdTop = &pz->topprm;
        *ppdBot = &pz->botprm;
        return &pz->prfcrv;
    }
    case NF_TYPE_HELIX: {
        NF_HELIX* pz = static_cast<NF_HELIX*>(pzSurface->sfgeom);
        *ppdTop = &pz->topprm;
        *ppdBot = &pz->botprm;
        return &pz->prfcrv;
    }
    default:
        return nullptr;
    }
}

// The default branch treats the form as a helix, so the caller must already have checked that the
// type is one of the three profile forms.
ZB_CHANGE_HEADER* FormHeader(NF_SURFACE* pzSurface)
{
    switch (pzSurface->type) {
    case NF_TYPE_REVOLUTION:
        return &static_cast<NF_REVOLUTION*>(pzSurface->sfgeom)->chghdr;
    case NF_TYPE_TABCYL:
        return &static_cast<NF_TABCYL*>(pzSurface->sfgeom)->chghdr;
    default:
        return &static_cast<NF_HELIX*>(pzSurface->sfgeom)->chghdr;
    }
}

// Detaches the form before freeing it, so the surface never points at released memory. The type
// keeps its value, which is why a null sfgeom has to be tested along with it.
void DropProfileForm(NF_SURFACE* pzSurface)
{
    void* pForm = pzSurface->sfgeom;
    pzSurface->sfgeom = nullptr;
    nfFreGeo(&pForm);
}

// Maps patch bounds linearly from the old knot range to [0, 1]: over [0, 2] a bound of 0.5 becomes
// 0.25. A direction whose range has zero length is skipped to avoid dividing by zero.
void MapPatchBounds(NF_POLYSURFACE* pzPoly, double u0, double u1, double v0, double v1)
{
    for (int32_t j = 0; j < pzPoly->vseg; ++j)
        for (int32_t i = 0; i < pzPoly->useg; ++i) {
            NF_POLYPATCH& p = pzPoly->pch[i + j * pzPoly->useg];
            if (u1 != u0) {
                p.ubgn = (p.ubgn - u0) / (u1 - u0);
                p.uend = (p.uend - u0) / (u1 - u0);
            }
            if (v1 != v0) {
                p.vbgn = (p.vbgn - v0) / (v1 - v0);
                p.vend = (p.vend - v0) / (v1 - v0);
            }
        }
    // Neighbouring patches share their bounds exactly.
    for (int32_t j = 0; j < pzPoly->vseg; ++j)
        for (int32_t i = 0; i < pzPoly->useg; ++i) {
            // Begins are copied from the end of the preceding patch, as two separately rounded
            // quotients might differ in the last digit. The outer bounds are set to 0 and 1
            // outright.
            NF_POLYPATCH& p = pzPoly->pch[i + j * pzPoly->useg];
            p.ubgn = i == 0 ? 0.0 : pzPoly->pch[i - 1 + j * pzPoly->useg].uend;
            if (i == pzPoly->useg - 1)
                p.uend = 1.0;
            p.vbgn = j == 0 ? 0.0 : pzPoly->pch[i + (j - 1) * pzPoly->useg].vend;
            if (j == pzPoly->vseg - 1)
                p.vend = 1.0;
        }
}

} // namespace

extern "C" int nfStdKnt(const ZB_TOL* pzTol, int iRequest, NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr) {
        erPush("nfStdKnt", 11, "illegal inputs ( surfp )");
        return 11;
    }
    const int32_t nu = pzSurface->uord + pzSurface->ucpnt;
    const int32_t nv = pzSurface->vord + pzSurface->vcpnt;
    // Read before the knots are rewritten below, because MapPatchBounds needs the old range.
    const double u0 = pzSurface->uknot[0], u1 = pzSurface->uknot[nu - 1];
    const double v0 = pzSurface->vknot[0], v1 = pzSurface->vknot[nv - 1];
    if (iRequest == 0 || iRequest == 2) {
        if (!zbStdKntRun(pzTol->undflw, pzSurface->uord, pzSurface->ucpnt, pzSurface->uknot, &pzSurface->chghdr)) {
            erPush("nfStdKnt", 21, "can't derivative");
            return 21;
        }
    }
    if (iRequest == 1 || iRequest == 2) {
        if (!zbStdKntRun(pzTol->undflw, pzSurface->vord, pzSurface->vcpnt, pzSurface->vknot, &pzSurface->chghdr)) {
            erPush("nfStdKnt", 31, "can't derivative");
            return 31;
        }
    }
    const bool bProfileForm = pzSurface->sfgeom != nullptr &&
                              (pzSurface->type == NF_TYPE_REVOLUTION || pzSurface->type == NF_TYPE_TABCYL ||
                               pzSurface->type == NF_TYPE_HELIX);
    if (iRequest == 2) {
        if (pzSurface->plsurf != nullptr)
            MapPatchBounds(pzSurface->plsurf, u0, u1, v0, v1);
        // A boundary curve that cannot be normalised is dropped rather than failing the call.
        // Cutting the error stack back to nKeep removes the entries of that attempt, so success
        // leaves no new ones.
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        for (NW_CURVE** ppzBound : {&pzSurface->u0bndcv, &pzSurface->u1bndcv, &pzSurface->v0bndcv, &pzSurface->v1bndcv})
            if (*ppzBound != nullptr && nwStdKnt(pzTol, *ppzBound) != 0) {
                erClearTo(nKeep);
                nwFreNbs(ppzBound);
            }
        if (bProfileForm) {
            double* pdTop = nullptr;
            double* pdBot = nullptr;
            NW_CURVE** ppzProfile = ProfileOf(pzSurface, &pdTop, &pdBot);
            NW_CURVE* pzProfile = *ppzProfile;
            if (pzProfile == nullptr) {
                DropProfileForm(pzSurface);
            } else {
                // The old profile range must be taken before nwStdKnt overwrites it. For knots 2 2
                // 6 6 and order 2 it is [2, 6], so a limit of 5 becomes (5 - 2) / (6 - 2) = 0.75.
                const double t0 = pzProfile->knot[pzProfile->mord - 1];
                const double t1 = pzProfile->knot[pzProfile->ncpnt];
                if (nwStdKnt(pzTol, pzProfile) != 0) {
                    erClearTo(nKeep);
                    DropProfileForm(pzSurface);
                } else {
                    // The limits refer to profile parameters: they follow its map.
                    ZB_CHANGE_HEADER* h = FormHeader(pzSurface);
                    zbSetDoubleField(h, pdTop, (*pdTop - t0) / (t1 - t0));
                    zbSetDoubleField(h, pdBot, (*pdBot - t0) / (t1 - t0));
                }
            }
        }
        return 0;
    }
    // With one direction rescaled the attached data no longer fits, so all of it goes. Each
    // pointer is cleared before its object is freed.
    NF_POLYSURFACE* pzPoly = pzSurface->plsurf;
    pzSurface->plsurf = nullptr;
    nfFreSfP(&pzPoly);
    for (NW_CURVE** ppzBound : {&pzSurface->u0bndcv, &pzSurface->u1bndcv, &pzSurface->v0bndcv, &pzSurface->v1bndcv}) {
        NW_CURVE* pz = *ppzBound;
        *ppzBound = nullptr;
        nwFreNbs(&pz);
    }
    if (bProfileForm)
        DropProfileForm(pzSurface);
    return 0;
}

// Searches the end knots, counts their multiplicity, inserts what is lacking into a copy and
// extracts the clamped part. On success with *piChanged = 1 the caller owns *ppzResult; otherwise
// that stays null. An input already clamped within the tolerance yields no result, but its own end
// knots may be snapped in place.
extern "C" int nfMltTermKnt(NF_SURFACE* pzSurface, int32_t* piChanged, NF_SURFACE** ppzResult)
{
    if (pzSurface == nullptr || piChanged == nullptr || ppzResult == nullptr) {
        erPush("nfMltTermKnt", 1, "illegal inputs");
        return 1;
    }
    *piChanged = 0;
    *ppzResult = nullptr;
    const ZB_TOL zT1 = {zbGetPntTol(), zbGetZeroTol(), zbGetFitTol()};
    const double e = zT1.undflw;
    const int32_t uo = pzSurface->uord;
    const int32_t vo = pzSurface->vord;
    int32_t uis = 0, uie = 0, vis = 0, vie = 0;
    if (st_GetTerminalPosition(e, pzSurface, 0, pzSurface->uknot[uo - 1], pzSurface->uknot[pzSurface->ucpnt], &uis,
                               &uie, nullptr, nullptr) != 0) {
        erPush("nfMltTermKnt", 17, "st_GetTerminalPosition");
        return 17;
    }
    if (st_GetTerminalPosition(e, pzSurface, 1, pzSurface->vknot[vo - 1], pzSurface->vknot[pzSurface->vcpnt], &vis,
                               &vie, nullptr, nullptr) != 0) {
        erPush("nfMltTermKnt", 18, "st_GetTerminalPosition");
        return 18;
    }
    // Order of the four ends: u start, u end, v start, v end. The values come from the knots
    // themselves, so insertion repeats existing values. The index k also forms the error codes: 3,
    // 5, 7, 9 for counting and 4, 6, 8, 10 for insertion.
    const double adT[4] = {pzSurface->uknot[uis], pzSurface->uknot[uie], pzSurface->vknot[vis], pzSurface->vknot[vie]};
    int32_t anMult[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        if (nfSchMnt(&zT1, k < 2 ? 0 : 1, adT[k], pzSurface, &anMult[k]) != 0) {
            erPush("nfMltTermKnt", 3 + 2 * k, "nfSchMnt");
            return 3 + 2 * k;
        }
    }
    if (anMult[0] == uo && anMult[1] == uo && anMult[2] == vo && anMult[3] == vo) {
        SnapEndRuns(pzSurface);
        return 0;
    }
    NF_SURFACE* pzWork = nullptr;
    if (nfCpyNbf(pzSurface, &pzWork) != 0) {
        erPush("nfMltTermKnt", 2, "nfCpyNbf");
        return 2;
    }
    int iRet = 0;
    const char* acComment = "";
    for (int k = 0; k < 4 && iRet == 0; ++k) {
        const int32_t nOrd = k < 2 ? uo : vo;
        // Inserts nOrd minus the present multiplicity, so a single knot with order 3 is inserted
        // twice. Mind the direction codes: nfInsNt takes 1 and 2 for u and v, whereas nfSchMnt
        // takes 0 and 1.
        for (int32_t r = anMult[k]; r < nOrd && iRet == 0; ++r)
            if (nfInsNt(&zT1, k < 2 ? 1 : 2, adT[k], nullptr, &pzWork) != 0) {
                iRet = 4 + 2 * k;
                acComment = "nfInsNt";
            }
    }
    NF_SURFACE* pzNew = nullptr;
    if (iRet == 0 && st_ExtractEffectiveSrf(e, pzWork, adT[0], adT[1], adT[2], adT[3], &pzNew) != 0) {
        iRet = 11;
        acComment = "st_ExtractEffectiveSrf";
    }
    if (iRet == 0 && st_CopySrfFlags(pzSurface, pzNew) != 0) {
        iRet = 12;
        acComment = "st_CopySrfFlags";
    }
    // The working copy goes on success and failure alike. pzNew may already exist when copying the
    // flags fails, so the error branch releases it too.
    nfFreNbf(&pzWork);
    if (iRet != 0) {
        nfFreNbf(&pzNew);
        erPush("nfMltTermKnt", iRet, acComment);
        return iRet;
    }
    SnapEndRuns(pzNew);
    *ppzResult = pzNew;
    *piChanged = 1;
    return 0;
}
