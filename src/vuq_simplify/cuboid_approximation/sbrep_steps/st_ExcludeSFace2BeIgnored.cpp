/*
 * Filters a body's S-faces down to those that still need a plane of their own. The fillet face
 * attributes are walked first: a fillet face with two or more S-edges gets a limit from its longer
 * side, and the ST-edges of those S-edges are put to st_CheckSFace2BeIgnored with it. The hits of
 * all fillets gather in one set, go into the caller's map as S-face ids, and the input list is
 * then filtered against that map. Both outputs are written last, so a run that ends in 99 leaves
 * them as they were.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceChecks.h"
#include "vuq_simplify//cuboid_approximation/sbrep_steps/st_ExcludeSFace2BeIgnored.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

// Turns a non-zero return code into a raise, which the guard in st_ExcludeSFace2BeIgnored ends as
// 99.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

int32_t IdOf(AX_ELEMENT* p)
{
    int32_t i = 0;
    Must(ax_getidx(p, &i), "ax_getidx");
    return i;
}

} // namespace

int st_ExcludeSFace2BeIgnored(_AX_BODY* pzBody, int nSFace, AX_ELEMENT* const* apzSFace, int* pnAllEffectiveSFace,
                              AX_ELEMENT*** papzAllEffectiveSFace, ST_SFACE_EXCLUSION_MAP* pmIgnore)
{
    static const char* const acName = "st_ExcludeSFace2BeIgnored";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnAllEffectiveSFace == nullptr || papzAllEffectiveSFace == nullptr)
            AX_RAISE("pnAllEffectiveSFace && papzAllEffectiveSFace");
        AX_CHECK(pmIgnore != nullptr);
        AX_CHECK(nSFace >= 0 && (nSFace == 0 || apzSFace != nullptr));
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        qfarr::ElementList zAttr;
        Must(sp_GetAllFilletFaceAttrInBody(pzBodyElement, &zAttr.n, zAttr.a.Out()), "sp_GetAllFilletFaceAttrInBody");
        // Declared outside the loop so that the results carry over from one fillet face to the
        // next; an S-face reached from two fillets is held once.
        std::set<AX_ELEMENT*> setIgnored, setChecked;
        for (int i = 0; i < zAttr.Count(); ++i) {
            AX_ELEMENT* pzFace = nullptr;
            int anPart[2] = {0, 0};
            qfarr::AxArray<AX_ELEMENT*> azPart[2];
            Must(sp_GetInfoFilletFaceAttr(zAttr.a[i], &pzFace, nullptr, nullptr, nullptr, nullptr, &anPart[0],
                                          azPart[0].Out(), &anPart[1], azPart[1].Out(), nullptr),
                 "sp_GetInfoFilletFaceAttr");
            qfarr::ElementList zSEdge;
            Must(ax_GetElementAllSEdge(pzFace, &zSEdge.n, zSEdge.a.Out()), "ax_GetElementAllSEdge");
            if (zSEdge.Count() <= 1)
                continue;
            // The longer of the two sides counts. A side without parts adds nothing, and with
            // neither side the limit passed below is 0. A length of 12 gives 12 * 0.5 * 0.33333 =
            // 1.99998.
            double dLength = 0.0;
            for (int k = 0; k < 2; ++k)
                if (azPart[k].Get() != nullptr)
                    dLength = std::max(dLength, st_CalcFilletSideUvcLerngth(anPart[k], azPart[k].Get()));
            for (int k = 0; k < zSEdge.Count(); ++k) {
                qfarr::ElementList zSTEdge;
                Must(ax_GetSEdgeAllSTEdge(zSEdge.a[k], &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSEdgeAllSTEdge");
                for (int j = 0; j < zSTEdge.Count(); ++j) {
                    // The factor is the kept literal, not one third.
                    const int iRc =
                        st_CheckSFace2BeIgnored(zSTEdge.a[j], dLength * 0.5 * 0.33333, &setIgnored, &setChecked);
                    // A failed check is logged and the scan goes on, unlike the calls wrapped in
                    // Must, which end the run.
                    if (iRc != 0)
                        ax_ErrorClear(acName, iRc, "st_CheckSFace2BeIgnored", __FILE__, __LINE__);
                }
            }
        }
        // The filter below asks the map and not setIgnored, so ids the caller had already put
        // there exclude their S-faces too.
        for (AX_ELEMENT* pzSFace : setIgnored)
            (*pmIgnore)[IdOf(pzSFace)] = 1;
        std::vector<AX_ELEMENT*> vKept;
        for (int i = 0; i < nSFace; ++i)
            if (pmIgnore->count(IdOf(apzSFace[i])) == 0)
                vKept.push_back(apzSFace[i]);
        // With nothing kept, the array stays null and the count is 0, still with return code 0.
        AX_ELEMENT** apzOut = nullptr;
        if (!vKept.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vKept.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            apzOut = static_cast<AX_ELEMENT**>(pv);
            std::copy(vKept.begin(), vKept.end(), apzOut);
        }
        *pnAllEffectiveSFace = static_cast<int>(vKept.size());
        *papzAllEffectiveSFace = apzOut;
        return 0;
    });
}
