/*
 * Fits a surface to the edge curves of a face: G0 edges give position, G1 edges tangency and G2
 * edges the next order toward their neighbours. Two shorter forms fill in defaults and call the
 * longest, which does the work in a fixed order: sort the edges, copy the curves, take a base
 * surface, check the neighbours' orientation, prepare the G1 and G2 records, find the uv box,
 * replace a rational base, then fit. The interrupt callback is out during the preparation and back
 * for the fit. Holder types own the records and surfaces, so each early return releases them.
 */
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToConstraintCurves.h"

#include "vuq_heal/primitives/surface_fit/hl_PrepareG1ConstraintCurves.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToConstraintCurves.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_record_holder.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr double NO_FAIRING = 0.0;
constexpr int FIT_ALL_KINDS = 2;

// The swap of the process-wide interrupt callback is one step for every
// thread: taken out and put back under one lock, and put back on every way
// out, exceptions included.
std::mutex g_zInterruptSwap;

class InterruptCallbackOut {
public:
    InterruptCallbackOut()
    {
        std::lock_guard<std::mutex> zLock(g_zInterruptSwap);
        // An optional lets the swap start here, with the lock held; a plain member would be built
        // before the constructor's body takes the lock.
        m_zOut.emplace();
    }
    InterruptCallbackOut(const InterruptCallbackOut&) = delete;
    InterruptCallbackOut& operator=(const InterruptCallbackOut&) = delete;
    ~InterruptCallbackOut() { PutBack(); }
    // May be called early and again by the destructor: resetting an empty optional does nothing,
    // so the callback goes back once.
    void PutBack()
    {
        std::lock_guard<std::mutex> zLock(g_zInterruptSwap);
        m_zOut.reset();
    }

private:
    std::optional<KutInterruptCallbackOut> m_zOut;
};

// Owns the curves inside the records; copying is barred because two owners would free the same
// curves twice.
struct Records {
    std::vector<GM_CONSTRAINT_CURVE> v;
    Records() = default;
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;
    ~Records()
    {
        for (GM_CONSTRAINT_CURVE& z : v)
            gm_FreeConstraintCurve(&z);
    }
};

// Records handed out by hl_PrepareG1ConstraintCurves.
struct PreparedRecords {
    int n = 0;
    GM_CONSTRAINT_CURVE* p = nullptr;
    PreparedRecords() = default;
    PreparedRecords(const PreparedRecords&) = delete;
    PreparedRecords& operator=(const PreparedRecords&) = delete;
    ~PreparedRecords()
    {
        // The contents of each record go first, then the array that holds them.
        for (int i = 0; i < n; ++i)
            gm_FreeConstraintCurve(&p[i]);
        // ax_free takes the address of a void pointer, hence the local variable.
        void* pv = p;
        ax_free(&pv);
    }
};

// Null means either that the edge's uv curves could not be read or that none lies on the face; the
// caller treats both as a failure. Where an edge has two uv curves on one face, as along a seam,
// the first in the list is taken.
AX_ELEMENT* st_GetUVCrvOnFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    int nUvc = 0;
    st_CollectedElementArray zUvcs;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvcs.ap) != 0)
        return nullptr;
    for (int i = 0; i < nUvc && zUvcs.ap != nullptr; ++i) {
        AX_ELEMENT* pzOn = nullptr;
        // A uv curve whose face cannot be read is passed over, not treated as a failure.
        if (ax_GetUvcFace(zUvcs.ap[i], &pzOn) == 0 && pzOn == pzFace)
            return zUvcs.ap[i];
    }
    return nullptr;
}

// One constraint edge with what travels with it.
struct Placed {
    AX_ELEMENT* edge;
    unsigned int flag;
    AX_ELEMENT* neighbour;
};

// The edges of `zOrder` that are in (apzEdge, auFlag, apzNb), in that order;
// each edge left out is logged.
std::vector<Placed> st_Reorder(const char* acName, const std::vector<AX_ELEMENT*>& zOrder, int n,
                               AX_ELEMENT* const* apzEdge, const unsigned int* auFlag, AX_ELEMENT* const* apzNb,
                               const char* acMissing)
{
    std::vector<Placed> z;
    // The outer loop runs over the wanted order, so the result follows it: order A, B, C with
    // edges C, A, D gives A, C, and D is logged below.
    for (AX_ELEMENT* pzEdge : zOrder)
        for (int i = 0; i < n; ++i)
            if (apzEdge[i] == pzEdge) {
                z.push_back(Placed{apzEdge[i], auFlag[i], apzNb[i]});
                // The first match wins; a second entry for the same edge is left out along with
                // its flag and neighbour.
                break;
            }
    for (int i = 0; i < n; ++i)
        if (std::none_of(z.begin(), z.end(), [&](const Placed& p) { return p.edge == apzEdge[i]; }))
            ax_Warn(acName, 0, acMissing);
    return z;
}

int st_Fail(const char* acName, int iCode, const char* acText)
{
    return ax_Fail(acName, iCode, acText);
}

} // namespace

int hl_CalcSurfaceFitToConstraintCurves3(const double adFit[4], AX_ELEMENT* pzFace, const NF_SURFACE* pzBase,
                                         int nG0, AX_ELEMENT* const* apzG0, int nG1, AX_ELEMENT* const* apzG1,
                                         const unsigned int* auG1Flag, int nG2, AX_ELEMENT* const* apzG2,
                                         const unsigned int* auG2Flag, AX_ELEMENT* const* apzG1Nb,
                                         AX_ELEMENT* const* apzG2Nb, AX_ELEMENT* pzReplaceEdge,
                                         const NW_CURVE* pzReplaceCurve, NF_SURFACE** ppzNew)
{
    static const char* const acName = "hl_CalcSurfaceFitToConstraintCurves3";
    // The G0 array is required even for a count of 0, while the G1 and G2 arrays may be null when
    // their counts are 0. *ppzNew is written only on success, so after a failure it holds what the
    // caller put there.
    if (adFit == nullptr || pzFace == nullptr || apzG0 == nullptr || ppzNew == nullptr ||
        (nG1 > 0 && (apzG1 == nullptr || auG1Flag == nullptr || apzG1Nb == nullptr)) ||
        (nG2 > 0 && (apzG2 == nullptr || auG2Flag == nullptr || apzG2Nb == nullptr)))
        return st_Fail(acName, 1, "NULL input");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The preparation must not be stopped half way.
        InterruptCallbackOut zCallbackOut;
        // The lower limit of 0 keeps a negative count from giving a range that ends before it
        // begins.
        const std::vector<AX_ELEMENT*> zG0Order(apzG0, apzG0 + std::max(nG0, 0));
        std::vector<Placed> zG1 = st_Reorder(acName, zG0Order, nG1, apzG1, auG1Flag, apzG1Nb,
                                             "G1 edge is not among the G0 edges");
        std::vector<AX_ELEMENT*> zG1Order;
        for (const Placed& p : zG1)
            zG1Order.push_back(p.edge);
        // G2 edges are matched against the G1 edges that survived, not the G0 edges, so an edge
        // dropped above loses its G2 constraint too.
        std::vector<Placed> zG2 = st_Reorder(acName, zG1Order, nG2, apzG2, auG2Flag, apzG2Nb,
                                             "G2 edge is not among the G1 edges");

        Records zG0;
        for (int i = 0; i < nG0; ++i) {
            GM_CONSTRAINT_CURVE z;
            if (gm_InitConstraintCurve(&z) != 0)
                return st_Fail(acName, 11, "gm_InitConstraintCurve");
            const NW_CURVE* pzCurve = nullptr;
            // The replacement curve affects the position records only; the G1 and G2 preparation
            // below is given the edges without it. The null test keeps a call without a
            // replacement edge out of this branch.
            if (apzG0[i] == pzReplaceEdge && pzReplaceEdge != nullptr) {
                pzCurve = pzReplaceCurve;
            } else {
                NW_CURVE* pz = nullptr;
                if (ax_GetEdgeGeometryPtr(apzG0[i], &pz) != 0)
                    return st_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
                pzCurve = pz;
            }
            if (pzCurve == nullptr)
                continue;  // a degenerate edge has no position to give
            // The record gets a copy of its own, since Records frees what it holds and the edge or
            // the caller still owns the original.
            if (nwCpyNbs(pzCurve, &z.curve) != 0)
                return st_Fail(acName, 13, "nwCpyNbc");
            // From here the element in the vector owns the curve; the local z is not freed, which
            // would leave the vector with a dangling pointer.
            zG0.v.push_back(z);
        }

        // The base is copied in both branches because it may be replaced by an approximation
        // further down, and the caller's surface and the face must stay as they are.
        na::SurfaceHolder zBase;
        if (pzBase != nullptr) {
            if (nfCpyNbf(pzBase, zBase.Out()) != 0)
                return st_Fail(acName, 15, "nfCpyNbf");
        } else {
            NF_SURFACE* pz = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr || nfCpyNbf(pz, zBase.Out()) != 0)
                return st_Fail(acName, 14, "ax_GetFaceSurfGeometryPtr");
        }

        // In a shell the neighbour must meet the face as the UV curves say.
        st_CollectedElementArray zUses;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &zUses.n, &zUses.ap) != 0)
            return st_Fail(acName, 16, "ax_GetAllElement");
        // A face with no use in a shell has no orientation to compare, so the check is skipped for
        // it. Where there are several uses the first one counts.
        if (zUses.n > 0 && zUses.ap != nullptr) {
            int iDir = 1;
            if (ax_GetTFaceDirection(zUses.ap[0], &iDir) != 0)
                return st_Fail(acName, 19, "ax_GetTFaceDirection");
            for (const Placed& p : zG1) {
                AX_ELEMENT* pzOwn = st_GetUVCrvOnFace(p.edge, pzFace);
                if (pzOwn == nullptr)
                    return st_Fail(acName, 17, "st_GetUVCrvOnFace");
                AX_ELEMENT* pzNb = st_GetUVCrvOnFace(p.edge, p.neighbour);
                if (pzNb == nullptr)
                    return st_Fail(acName, 30, "st_GetUVCrvOnFace");
                int iOwnFlag = 0, iNbFlag = 0, iNbDir = 1;
                if (ax_GetUvcDirectionFlag(pzOwn, &iOwnFlag) != 0)
                    return st_Fail(acName, 18, "ax_GetUvcDirectionFlag");
                if (ax_GetUvcDirectionFlag(pzNb, &iNbFlag) != 0)
                    return st_Fail(acName, 31, "ax_GetUvcDirectionFlag");
                st_CollectedElementArray zNbUses;
                // A neighbour without a use is an error here, as the face itself has one and there
                // would be nothing to compare it with.
                if (ax_GetAllElement(p.neighbour, AX_LIST_FACE_TFACE, &zNbUses.n, &zNbUses.ap) != 0 ||
                    zNbUses.n < 1 || zNbUses.ap == nullptr)
                    return st_Fail(acName, 32, "ax_GetAllElement");
                if (ax_GetTFaceDirection(zNbUses.ap[0], &iNbDir) != 0)
                    return st_Fail(acName, 34, "ax_GetTFaceDirection");
                // Two faces oriented alike must run along their common edge in opposite
                // directions. With both uses in direction 1, uv flags 0 and 1 pass and 0 and 0
                // fail; when the uses differ, the flags must be equal.
                if ((iOwnFlag != iNbFlag) != (iDir == iNbDir))
                    return st_Fail(acName, HL_CFIT_FACE_USE_MISMATCH, "Inconsistency in Tface flag detected");
            }
        }

        // Splits the sorted values back into the three parallel arrays the preparation takes. G1
        // and G2 go through the same call; the flag of each edge travels along unchanged.
        const auto Prepare = [&](const std::vector<Placed>& z, PreparedRecords* pz) {
            std::vector<AX_ELEMENT*> zEdge, zNb;
            std::vector<unsigned int> zFlag;
            for (const Placed& p : z) {
                zEdge.push_back(p.edge);
                zFlag.push_back(p.flag);
                zNb.push_back(p.neighbour);
            }
            return hl_PrepareG1ConstraintCurves(adFit, pzFace, static_cast<int>(z.size()), zEdge.data(), zFlag.data(),
                                                zNb.data(), &pz->n, &pz->p);
        };
        // Declared before the calls, so the G1 records are freed if preparing the G2 records
        // fails.
        PreparedRecords zG1Rec, zG2Rec;
        if (Prepare(zG1, &zG1Rec) != 0)
            return st_Fail(acName, 40, "hl_PrepareG1ConstraintCurves");
        if (Prepare(zG2, &zG2Rec) != 0)
            return st_Fail(acName, 41, "hl_PrepareG2ConstraintCurves");

        const double adTol[3] = {adFit[0], adFit[1], adFit[2]};
        double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
        if (ax_CalculateUVMinMaxOfFace(adTol, pzFace, &uMin, &uMax, &vMin, &vMax) != 0)
            return st_Fail(acName, 70, "ax_CalculateUVMinMaxOfFace");
        // The order is both minima and then both maxima, unlike the call above, which gives the u
        // range and then the v range. A face over u 0 to 6 and v 0 to 10 gives 0, 0, 6, 10.
        const double adBox[4] = {uMin, vMin, uMax, vMax};

        int bRatU = 0, bRatV = 0;
        if (gm_CheckNbfRational(adTol, zBase.Get(), &bRatU, &bRatV) != 0)
            return st_Fail(acName, 72, "gm_CheckNbfRational");
        // A base that is rational in either direction is exchanged for an approximation of it
        // within adFit[3].
        if (bRatU || bRatV) {
            na::SurfaceHolder zApx;
            const int iRc = ax_ApproximateNbf(adTol, adFit[3], -1.0, 0, 0, 0, zBase.Get(), zApx.Out(), nullptr, nullptr);
            // A negative code is accepted as long as a surface came back; a positive one is a
            // failure even with a surface.
            if (iRc > 0 || zApx.Get() == nullptr)
                return st_Fail(acName, 73, "mkApNb39");
            // Release hands the approximation over, so that one holder frees it and the rational
            // copy is dropped.
            zBase.Reset(zApx.Release());
        }

        // The fit is the step a user may stop, so the callback has to be back before it starts;
        // returns above this line leave that to the destructor.
        zCallbackOut.PutBack();
        NF_SURFACE* pzOut = nullptr;
        const int iRc = gm_FitSurfaceToConstraintCurves(
            adFit, zBase.Get(), static_cast<int>(zG0.v.size()), zG0.v.data(), zG1Rec.n, zG1Rec.p, zG2Rec.n, zG2Rec.p,
            adBox, NO_FAIRING, FIT_ALL_KINDS, &pzOut);
        // Held before the code is looked at, so a surface that comes with a code other than 0 is
        // freed and not handed out.
        na::SurfaceHolder zOut(pzOut);
        switch (iRc) {
        case 0:
            // Success without a surface is reported as no convergence, so a caller that gets 0 can
            // count on a surface.
            if (zOut.Get() == nullptr)
                return st_Fail(acName, HL_CFIT_NO_CONVERGENCE, "Cannot converge");
            *ppzNew = zOut.Release();
            return 0;
        case HL_CFIT_CANCELLED:
            // A stop by the user is passed on without an entry through ax_Fail, unlike the codes
            // below.
            return HL_CFIT_CANCELLED;
        case HL_CFIT_NOT_NEEDED:
            return st_Fail(acName, iRc, "No need to fit");
        case HL_CFIT_NO_CONVERGENCE:
            return st_Fail(acName, iRc, "Cannot converge");
        case HL_CFIT_TIME_OUT:
            return st_Fail(acName, iRc, "Time Out");
        case HL_CFIT_BEND:
            return st_Fail(acName, iRc, "Stop to fit because of surface bend");
        case HL_CFIT_FOLDED:
            return st_Fail(acName, iRc, "Stop to fit because surface boundary is folded");
        default:
            // The fit's own code goes out unchanged, sign included;
            // hl_CalcNewNbf2KeepG1Continuity2 relies on the sign to tell a failure from a result
            // it may tolerate.
            return st_Fail(acName, iRc, "gm_FitSurfaceToConstraintCurves");
        }
    });
}

int hl_CalcSurfaceFitToConstraintCurves2(const double adFit[4], AX_ELEMENT* pzFace, const NF_SURFACE* pzBase,
                                         int nG0, AX_ELEMENT* const* apzG0, int nG1, AX_ELEMENT* const* apzG1,
                                         const unsigned int* auG1Flag, int nG2, AX_ELEMENT* const* apzG2,
                                         const unsigned int* auG2Flag, AX_ELEMENT* const* apzG1Nb,
                                         AX_ELEMENT* const* apzG2Nb, NF_SURFACE** ppzNew)
{
    // The two nulls stand for no replacement edge, so each G0 edge gives its own curve.
    return hl_CalcSurfaceFitToConstraintCurves3(adFit, pzFace, pzBase, nG0, apzG0, nG1, apzG1, auG1Flag, nG2, apzG2,
                                                auG2Flag, apzG1Nb, apzG2Nb, nullptr, nullptr, ppzNew);
}

int hl_CalcSurfaceFitToConstraintCurves(const double adFit[4], AX_ELEMENT* pzFace, int nG0, AX_ELEMENT* const* apzG0,
                                        int nG1, AX_ELEMENT* const* apzG1, const unsigned int* auG1Flag, int nG2,
                                        AX_ELEMENT* const* apzG2, const unsigned int* auG2Flag,
                                        AX_ELEMENT* const* apzG1Nb, AX_ELEMENT* const* apzG2Nb, NF_SURFACE** ppzNew)
{
    // The null base makes the fit start from a copy of the face's own surface.
    return hl_CalcSurfaceFitToConstraintCurves2(adFit, pzFace, nullptr, nG0, apzG0, nG1, apzG1, auG1Flag, nG2, apzG2,
                                                auG2Flag, apzG1Nb, apzG2Nb, ppzNew);
}
