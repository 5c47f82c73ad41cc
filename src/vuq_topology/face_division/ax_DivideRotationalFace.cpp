/*
 * Breaks each face of a batch at evenly spaced parameter values. The cut count is worked out once
 * from the total and the largest allowed angle, and the cut positions once from the surface of the
 * first face; both then apply to the whole batch. The pieces are gathered in face order and copied
 * into an array for the caller. When no cut is needed, the caller gets a copy of the input list
 * instead. The single-face function is a batch of one.
 */
#include "vuq_topology/face_division/ax_DivideRotationalFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;

// Lets unique_ptr release memory from ax_calloc, which must go back through ax_free. It frees the
// array alone, not the elements its handles point to.
struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};
using st_FaceArray = std::unique_ptr<AX_ELEMENT*, st_AxFree>;

// A zeroed array of n handles from ax_calloc, or null.
AX_ELEMENT** st_NewFaceArray(size_t n)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(AX_ELEMENT*), &pv) != 0)
        return nullptr;
    return static_cast<AX_ELEMENT**>(pv);
}

} // namespace

// iDirection 0 cuts across u, and every other value, -1 included, cuts across v.
int ax_DivideRotationalFace2(int nFace, AX_ELEMENT* const* apzFace, double dMaxAngle, int iDirection,
                             double dTotalAngle, int* pnOut, AX_ELEMENT*** pppzOut, int* pbDivided)
{
    static const char* const acName = "ax_DivideRotationalFace2";
    // Growing the piece vector can throw; the guard turns an exception into the return code
    // AX_RC_INTERNAL.
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pnOut != nullptr)
            *pnOut = 0;
        if (pppzOut != nullptr)
            *pppzOut = nullptr;
        if (pbDivided != nullptr)
            *pbDivided = 0;
        if (nFace < 1 || apzFace == nullptr) {
            ax_ErrorPush(acName, 0, "invalid num of faces", __FILE__, __LINE__);
            return 1;
        }
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 5, "ax_GetTol");

        // The cut count is bounded before anything is sized from it.
        if (!std::isfinite(dMaxAngle) || dMaxAngle < AX_ROTATIONAL_MIN_MAX_ANGLE || !std::isfinite(dTotalAngle))
            return ax_Fail(acName, 1, "invalid angle");
        // The tolerance in the divisor keeps an exact multiple from getting one cut too many. A
        // sweep of pi with a limit of pi / 4 gives a quotient just under 4, so 3 cuts and 4
        // pieces; without it the quotient would be 4, which means 5 pieces.
        const double dCuts = std::floor(dTotalAngle / (adTol[1] + dMaxAngle));
        if (dCuts > AX_ROTATIONAL_MAX_CUTS)
            return ax_Fail(acName, 1, "invalid angle");

        // Also covers a zero or negative total angle. The result is a fresh array even here, so
        // the caller frees it the same way in both cases, and the divided flag stays 0.
        if (dCuts < 1.0) {
            st_FaceArray pzCopy(st_NewFaceArray(static_cast<size_t>(nFace)));
            if (!pzCopy)
                return ax_Fail(acName, 11, "ax_calloc");
            std::copy(apzFace, apzFace + nFace, pzCopy.get());
            if (pnOut != nullptr)
                *pnOut = nFace;
            if (pppzOut != nullptr)
                *pppzOut = pzCopy.release();
            return 0;
        }
        // The limit on dCuts has been checked by now; converting a double that does not fit an int
        // would be undefined.
        const int nCut = static_cast<int>(dCuts);

        NF_SURFACE* pzSurface = nullptr;
        // Only the first face is asked for its surface, so the batch must share one parameter
        // range in the cut direction, as pieces of one face do.
        if (ax_GetFaceSurfGeometryPtr(apzFace[0], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 21, "ax_GetFaceSurfGeometryPtr");
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 25, "gm_GetSurfParamRange");
        const bool bAcrossU = iDirection == 0;
        const double dStart = bAcrossU ? u0 : v0, dEnd = bAcrossU ? u1 : v1;
        void* pvCut = nullptr;
        if (ax_calloc(static_cast<size_t>(nCut), sizeof(double), &pvCut) != 0 || pvCut == nullptr)
            return ax_Fail(acName, 13, "ax_calloc");
        std::unique_ptr<double, st_AxFree> pdCut(static_cast<double*>(pvCut));
        // The ends of the range are left out. A range from 0 to 1.5 with two cuts gives 0.5 and
        // 1.0, hence three equal parts.
        for (int k = 1; k <= nCut; ++k)
            pdCut.get()[k - 1] = dStart + (dEnd - dStart) * k / (nCut + 1);

        // The pieces of every face, in face order; the result is sized from
        // the pieces that came back, not from the cut count.
        std::vector<AX_ELEMENT*> vpzPiece;
        bool bDivided = false;
        for (int i = 0; i < nFace; ++i) {
            int nPiece = 0;
            AX_ELEMENT** apzPiece = nullptr;
            // The same positions go in as u cuts or as v cuts, with a count of 0 for the other
            // direction.
            const int iRc = bAcrossU ? ax_BreakFace2(apzFace[i], nCut, pdCut.get(), 0, nullptr, &nPiece, &apzPiece)
                                     : ax_BreakFace2(apzFace[i], 0, nullptr, nCut, pdCut.get(), &nPiece, &apzPiece);
            // Owned before the result is tested, so the array is freed on the failure return as
            // well as after its handles are copied.
            st_FaceArray pzPiece(apzPiece);
            if (iRc != 0)
                return ax_Fail(acName, bAcrossU ? 31 : 33, "ax_BreakFace2");
            // One face that came apart is enough to set the flag for the whole batch.
            if (nPiece > 1)
                bDivided = true;
            if (apzPiece != nullptr)
                vpzPiece.insert(vpzPiece.end(), apzPiece, apzPiece + std::max(nPiece, 0));
        }
        // With no pieces at all a null array is accepted, and the count is then 0.
        st_FaceArray pzOut(st_NewFaceArray(vpzPiece.size()));
        if (!pzOut && !vpzPiece.empty())
            return ax_Fail(acName, 14, "ax_calloc");
        std::copy(vpzPiece.begin(), vpzPiece.end(), pzOut.get());
        if (pnOut != nullptr)
            *pnOut = static_cast<int>(vpzPiece.size());
        // When the array is not wanted, it stays with pzOut and is freed on return.
        if (pppzOut != nullptr)
            *pppzOut = pzOut.release();
        if (pbDivided != nullptr)
            *pbDivided = bDivided ? 1 : 0;
        return 0;
    });
}

int ax_DivideRotationalFace(AX_ELEMENT* pzFace, double dMaxAngle, int iDirection, double dTotalAngle, int* pnOut,
                            AX_ELEMENT*** pppzOut, int* pbDivided)
{
    // A local array is enough, because the batch function copies handles into its own result and
    // returns no pointer to its input.
    AX_ELEMENT* apzFace[1] = {pzFace};
    return ax_DivideRotationalFace2(1, apzFace, dMaxAngle, iDirection, dTotalAngle, pnOut, pppzOut, pbDivided);
}
