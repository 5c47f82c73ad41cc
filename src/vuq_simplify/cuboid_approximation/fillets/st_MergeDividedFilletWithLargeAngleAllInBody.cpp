#include "vuq_simplify/cuboid_approximation/fillets/st_MergeDividedFilletWithLargeAngleAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSides.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
// The model tolerance that is an angle in degrees.
enum : int { ST_TOL_ANGLE_DEGREE = 3 };
// The merge around an edge: short edges too, the option set of the fillet
// preparation, no face set.
enum : int { ST_MERGE_SHORT_EDGE = 1, ST_MERGE_OPTION = 7 };
const double ST_SIDE_FACTOR = 2.0;
enum : int { ST_ANY_DIRECTION = -1 };
// A curvature-continuity value below 2 (less the tolerance) is smooth.
const double ST_G2_LEVEL = 2.0;

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t n = 0;
    Must(ax_getidx(pz, &n), "ax_getidx");
    return n;
}

_AX_BODY* st_BodyRecord(AX_ELEMENT* pzBody) { return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody)); }

} // namespace

int st_MarkDividedFilletWithLargeAngleAsNonFillet4OneFace(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                          AX_ELEMENT* pzFace, std::set<int32_t>* psetEdge,
                                                          std::set<int32_t>* psetFace)
{
    static const char* const acName = "st_MarkDividedFilletWithLargeAngleAsNonFillet4OneFace";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr && pzFace != nullptr && psetEdge != nullptr && psetFace != nullptr);
        const int32_t nFaceId = st_Id(pzFace);
        if (psetFace->count(nFaceId) != 0)
            return 0;
        AX_ELEMENT* pzAttr = nullptr;
        Must(sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr), "sp_GetRelatedFilletFaceAttr");
        if (pzAttr == nullptr)
            return 0;
        double rF = 0.0, aF = 0.0;
        Must(sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &rF, &aF, nullptr, nullptr, nullptr, nullptr,
                                      nullptr),
             "sp_GetInfoFilletFaceAttr");
        double dAngleTol = 0.0;
        Must(ax_GetTolByIndex(ST_TOL_ANGLE_DEGREE, &dAngleTol), "ax_GetTolByIndex");
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const double dLimit = sp_GetMaxFilletAngle();
        std::vector<AX_ELEMENT*> avSide[2];
        Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
        for (const std::vector<AX_ELEMENT*>& vSide : avSide)
            for (AX_ELEMENT* pzUvc : vSide) {
                AX_ELEMENT* pzEdge = nullptr;
                Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
                AX_ELEMENT* pzNeighbour = nullptr;
                Must(sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzNeighbour), "sp_GetFaceNeighborAboutEdge");
                if (pzNeighbour == nullptr || psetFace->count(st_Id(pzNeighbour)) != 0)
                    continue;
                AX_ELEMENT* pzNAttr = nullptr;
                Must(sp_GetRelatedFilletFaceAttr(pzNeighbour, &pzNAttr), "sp_GetRelatedFilletFaceAttr");
                if (pzNAttr == nullptr)
                    continue;
                double rN = 0.0, aN = 0.0;
                Must(sp_GetInfoFilletFaceAttr(pzNAttr, nullptr, nullptr, nullptr, &rN, &aN, nullptr, nullptr, nullptr,
                                              nullptr, nullptr),
                     "sp_GetInfoFilletFaceAttr");
                if (std::fabs(rF - rN) > pzOpt->m_dFilletParam1 || aF + aN < dLimit)
                    continue;
                std::vector<AX_ELEMENT*> avNEdge[2];
                Must(st_GetFilletFaceAttrAllSideUvc(pzNAttr, nullptr, avNEdge), "st_GetFilletFaceAttrAllSideUvc");
                if (std::find(avNEdge[0].begin(), avNEdge[0].end(), pzEdge) == avNEdge[0].end() &&
                    std::find(avNEdge[1].begin(), avNEdge[1].end(), pzEdge) == avNEdge[1].end())
                    continue;
                double dContinuity = 0.0;
                if (ax_CheckG2BetweenFaces(adTol, dAngleTol, pzEdge, nullptr, nullptr, nullptr, &dContinuity) != 0) {
                    ax_ErrorClear(acName, 99, "ax_CheckG2BetweenFaces", __FILE__, __LINE__);
                    continue;
                }
                if (dContinuity < ST_G2_LEVEL - adTol[1]) {
                    psetEdge->insert(st_Id(pzEdge));
                    psetFace->insert(nFaceId);
                    psetFace->insert(st_Id(pzNeighbour));
                    return 0;
                }
            }
        return 0;
    });
}

int st_MergeDividedFilletWithLargeAngleAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_MergeDividedFilletWithLargeAngleAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        qfarr::ElementList zFace;
        Must(ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zFace.n, zFace.a.Out()), "ax_GetAllElement");
        std::set<int32_t> setEdge, setFace;
        for (int i = 0; i < zFace.Count(); ++i) {
            const int iRc = st_MarkDividedFilletWithLargeAngleAsNonFillet4OneFace(pzOpt, zFace.a[i], &setEdge, &setFace);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "MarkDividedFilletWithLargeAngleAsNonFillet4OneFace", __FILE__, __LINE__);
        }
        for (int32_t nEdgeId : setEdge) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_SearchElementByIdInBody(st_BodyRecord(pzBody), AX_TYPE_EDGE, nEdgeId, &pzEdge) != 0 ||
                pzEdge == nullptr)
                continue;
            int bMergeable = 0;
            AX_ELEMENT* pzGroup = nullptr;
            if (sp_CheckMergeableFaceAroundEdge2(pzOpt->m_dFilletParam3, 0.0, pzEdge, ST_MERGE_SHORT_EDGE,
                                                 ST_MERGE_OPTION, 0, nullptr, &bMergeable, &pzGroup) != 0 ||
                bMergeable == 0 || pzGroup == nullptr)
                continue;
            AX_ELEMENT* pzMerged = nullptr;
            if (sp_MergeMergeableFaces2(pzGroup, 0, &pzMerged) != 0 || pzMerged == nullptr)
                continue;
            int iStatus = 0;
            if (sp_CheckFilletFace(pzMerged, pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2, pzOpt->m_dFilletParam3,
                                   ST_SIDE_FACTOR, ST_ANY_DIRECTION, 1, 0, &iStatus) != 0)
                ax_ErrorClear(acName, 99, "sp_CheckFilletFace", __FILE__, __LINE__);
        }
        return 0;
    });
}
