/*
 * Runs the plane assignment for a whole body in a fixed order. Faces are prepared first, by
 * passing on fillet marks and clearing old data, then each S-face gets its plane, and last come
 * the adjustments that compare planes across the body. Failures in marking, plane setting and
 * adjusting are logged and cleared so that the remaining elements are still handled. A return of 0
 * therefore does not mean that each S-face received a plane; 99 is left for bad arguments and
 * failed queries.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSmallFeatures.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_AdjustPlaneWithAmbiguousNormalAllInBody.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneAlignment.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFacePlaneData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

} // namespace

int st_SetPlaneData4SFaceAllInBody(_AX_BODY* pzBodyRecord, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                   bool bFilletAware, const ST_FILLET_RELATION_MAP* pmapFilletMark, int nMaxFaceIndex,
                                   bool bAdjustAmbiguous)
{
    static const char* const acName = "st_SetPlaneData4SFaceAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(pzBodyRecord);
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        qfarr::ElementList zFace;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zFace.n, zFace.a.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        for (int i = 0; i < zFace.Count(); ++i) {
            AX_ELEMENT* pzFace = zFace.a[i];
            // Pieces of a divided face carry the stored id of the face they
            // were cut from and inherit its mark.
            int32_t iStoredId = 0;
            // A face that already counts as fillet-related keeps its own mark, and a null map
            // turns the inheritance off. A face whose stored id cannot be read is passed over
            // without an error.
            if (pmapFilletMark != nullptr && !sp_IsFaceRelated2Fillet(pzFace, nullptr) &&
                ax_GetElementStoredId(pzFace, &iStoredId) == 0) {
                const auto it = pmapFilletMark->find(iStoredId);
                if (it != pmapFilletMark->end()) {
                    if (const int iRc = st_MarkFaceRelatedToFillet(pzOpt, pzFace, it->second))
                        ax_ErrorClear(acName, iRc, "st_MarkFaceRelatedToFillet", ST_FILE, __LINE__);
                }
            }
            // A limit of 0 or less switches the clearing off.
            if (nMaxFaceIndex > 0) {
                int32_t iId = 0;
                if (ax_getidx(pzFace, &iId) != 0)
                    AX_RAISE("ax_getidx");
                // With a limit of 40, face 41 loses its plane data and its stored face id while
                // face 40 keeps both. The results of the two calls are ignored.
                if (iId > nMaxFaceIndex) {
                    (void)st_ClearFacePlaneData(pzFace);
                    (void)st_ClearFaceFaceIdInApxBody(pzFace);
                }
            }
        }

        qfarr::ElementList zSFace;
        if (ax_GetBodyAllSFace(pzBody, &zSFace.n, zSFace.a.Out()) != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        // Fillet S-faces take their planes from their neighbours', so they
        // come after every other S-face, in S-face order.
        std::vector<AX_ELEMENT*> vDeferred;
        for (int i = 0; i < zSFace.Count(); ++i) {
            AX_ELEMENT* pzSFace = zSFace.a[i];
            // Without bFilletAware nothing is deferred, and all S-faces are handled in this one
            // pass.
            if (bFilletAware && st_IsSFaceRelated2Fillet(pzSFace, nullptr)) {
                vDeferred.push_back(pzSFace);
                continue;
            }
            // Only positive codes are treated as errors; a negative one passes without a log entry
            // and the loop goes on.
            if (const int iRc = st_SetPlaneData4SFace(pzSFace, pzOpt, bFilletAware, false); iRc > 0)
                ax_ErrorClear(acName, iRc, "st_SetPlaneData4SFace", ST_FILE, __LINE__);
        }
        // By now the other S-faces have been through their pass, so planes that could be set there
        // are available to these.
        for (AX_ELEMENT* pzSFace : vDeferred)
            if (const int iRc = st_SetPlaneData4SFace(pzSFace, pzOpt, bFilletAware, false); iRc > 0)
                ax_ErrorClear(acName, iRc, "st_SetPlaneData4SFace", ST_FILE, __LINE__);

        // This step gets the same S-face list as the passes above, deferred ones included, and
        // must wait until both have run because it works on the planes they set.
        if (bAdjustAmbiguous) {
            if (const int iRc = st_AdjustPlaneWithAmbiguousNormalAllInBody(pzBody, zSFace.Count(), zSFace.a.Get(), pzOpt))
                ax_ErrorClear(acName, iRc, "st_AdjustPlaneWithAmbiguousNormalAllInBody", ST_FILE, __LINE__);
        }
        // The two alignments run regardless of the flags and after the ambiguous planes have been
        // adjusted, so they start from the adjusted positions. If the first fails, the second
        // still runs on whatever state it left.
        if (const int iRc = st_AlignLocationOfMovableSEdgeAllInBody(pzBody, pzOpt))
            ax_ErrorClear(acName, iRc, "st_AlignLocationOfMovableSEdgeAllInBody", ST_FILE, __LINE__);
        if (const int iRc = st_AlignNeighborSFacePlaneAllInBody(pzBody))
            ax_ErrorClear(acName, iRc, "st_AlignNeighborSFacePlaneAllInBody", ST_FILE, __LINE__);
        return 0;
    });
}
