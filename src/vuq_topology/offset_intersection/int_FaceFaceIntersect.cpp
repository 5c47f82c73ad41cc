#include "vuq_topology/offset_intersection/int_FaceFaceIntersect.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_topology/offset_intersection/ax_BreakEdgeAtCurveTerminals.h"
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_topology/offset_intersection/int_SsiGetEdgesFromCurves.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// A counted curve array freed with its curves unless released.
struct OwnedCurves {
    int n = 0;
    NW_CURVE** ap = nullptr;
    OwnedCurves() = default;
    OwnedCurves(const OwnedCurves&) = delete;
    OwnedCurves& operator=(const OwnedCurves&) = delete;
    ~OwnedCurves() { ac_FreeNbcArray2(n, &ap); }
};

} // namespace

int ax_TrimXCurveByFaceLoop(const double adTole[3], double dTol, int iDivideFlg, AX_ELEMENT* pzFace0,
                            NF_SURFACE* pzSurf0, AX_ELEMENT* pzFace1, NF_SURFACE* pzSurf1, int* piNumNbc,
                            NW_CURVE*** papzNbc, AX_ELEMENT*** papzXEdge)
{
    static const char* const acName = "ax_TrimXCurveByFaceLoop";
    if (piNumNbc == nullptr || papzNbc == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    OwnedCurves zCurves;
    zCurves.n = *piNumNbc > 0 ? *piNumNbc : 0;
    zCurves.ap = *papzNbc;
    *piNumNbc = 0;
    *papzNbc = nullptr;
    if (papzXEdge != nullptr)
        *papzXEdge = nullptr;
    return KXU_GUARD_RC(acName, 99, [&] {
        const int iMode = iDivideFlg == 1 ? 3 : 0;
        // The second face is broken where the curves ended before any cut.
        OwnedCurves zCopies;
        if (iDivideFlg == 1 && zCurves.n > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(zCurves.n), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 52, "ax_calloc");
            zCopies.ap = static_cast<NW_CURVE**>(pv);
            zCopies.n = zCurves.n;
            for (int i = 0; i < zCurves.n; ++i)
                if (nwCpyNbs(zCurves.ap[i], &zCopies.ap[i]) != 0)
                    return ax_Fail(acName, 53, "nwCpyNbs");
        }
        if (int_SsiCrvXEdges(adTole, dTol, iMode, pzFace0, pzSurf0, 0, &zCurves.n, &zCurves.ap, nullptr) != 0)
            return ax_Fail(acName, 60, "int_SsiCrvXEdges");
        if (iDivideFlg == 1 &&
            ax_BreakEdgeAtCurveTerminals(adTole, dTol, 1, &pzFace1, zCopies.n, zCopies.ap) != 0)
            return ax_Fail(acName, 26, "ax_BreakEdgeAtCurveTerminals");
        if (zCurves.n == 0)
            return 0;
        if (int_SsiCrvXEdges(adTole, dTol, iMode, pzFace1, pzSurf1, 0, &zCurves.n, &zCurves.ap, nullptr) != 0)
            return ax_Fail(acName, 61, "int_SsiCrvXEdges");
        if (zCurves.n == 0)
            return 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (int_SsiGetEdgesFromXCurves(adTole, dTol, pzFace0, pzFace1, zCurves.n, zCurves.ap, &apzEdge) != 0)
            return ax_Fail(acName, 75, "int_SsiGetEdgesFromXCurves");
        if (papzXEdge != nullptr) {
            *papzXEdge = apzEdge;
        } else {
            void* pv = apzEdge;
            ax_free(&pv);
        }
        *piNumNbc = zCurves.n;
        *papzNbc = zCurves.ap;
        zCurves.n = 0;
        zCurves.ap = nullptr;
        return 0;
    });
}
