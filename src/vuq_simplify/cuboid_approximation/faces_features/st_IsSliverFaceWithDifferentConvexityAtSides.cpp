/*
 * Splits a sliver face into its two long sides, gives each side one convexity code and compares
 * the two. The side pieces come from ax_IsSliverFace and are held by StSides until the verdict is
 * out. st_SideConvexity boils the pieces of a side down to a single code or to 0, and a 0 on
 * either side makes the answer false.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/st_IsSliverFaceWithDifferentConvexityAtSides.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include "nurbs/zb/er_stack.h"

namespace {

const char* const ST_NAME = "st_IsSliverFaceWithDifferentConvexityAtSides";

// The two sides' pieces, freed on every way out.
struct StSides {
    // The count holds for both arrays and is needed to free them, so it must stay as
    // ax_IsSliverFace set it.
    int nPair = 0;
    TempEdgeData* apz[2] = {nullptr, nullptr};
    ~StSides()
    {
        for (TempEdgeData*& pz : apz)
            if (pz != nullptr)
                ax_FreeTempEdgeData(nPair, &pz);
    }
};

// The side's one convexity code; 0 when it has none, is mixed or a test
// failed.
int st_SideConvexity(const double adTol[3], AX_ELEMENT* pzFace, const TempEdgeData* az, int n)
{
    int iSide = 0;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzEdge = az[i].pzElement;
        AX_ELEMENT* pzAcross = nullptr;
        // A failed or empty neighbour look-up does not skip the edge; it goes on to the convexity
        // test.
        if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzAcross) == 0 && pzAcross != nullptr &&
            IsFaceOfWallFaceGroup(pzAcross))
            continue;
        int c = 0;
        const int iRc = ax_CheckConvexConcave(adTol, pzEdge, &c);
        if (iRc > 0) {
            KxuErrorLog::ErrorPush(ST_NAME, iRc, "ax_CheckConvexConcave", "sp_ApproximateBodyIntoCuboids", __LINE__);
            return 0;
        }
        // A negative code counts as no answer: the error stack is cleared and nothing is logged,
        // unlike the positive codes above.
        if (iRc < 0) {
            erClear();
            return 0;
        }
        // Edges of code 0 have no say: codes 0, 1, 0, 1 give 1, while 1, 2 give 0.
        if (iSide == 0)
            iSide = c;
        else if (c != 0 && c != iSide)
            return 0;
    }
    return iSide;
}

} // namespace

bool st_IsSliverFaceWithDifferentConvexityAtSides(double dWidth, AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(ST_NAME, false, [&] {
        AX_CHECK(pzFace != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        StSides zSides;
        int bSliver = 0;
        if (ax_IsSliverFace(dWidth, pzFace, &bSliver, &zSides.nPair, &zSides.apz[0], &zSides.apz[1]) != 0)
            AX_RAISE("ax_IsSliverFace");
        if (bSliver == 0 || zSides.nPair <= 0 || zSides.apz[0] == nullptr || zSides.apz[1] == nullptr)
            return false;
        const int iSide0 = st_SideConvexity(adTol, pzFace, zSides.apz[0], zSides.nPair);
        if (iSide0 == 0)
            return false;
        const int iSide1 = st_SideConvexity(adTol, pzFace, zSides.apz[1], zSides.nPair);
        return iSide1 != 0 && iSide1 != iSide0;
    });
}
