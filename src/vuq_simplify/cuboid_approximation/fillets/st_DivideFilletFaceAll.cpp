/*
 * Works through the division entries in order, breaking each face at its parameters and passing
 * the face's marks on to the pieces. Faces are found by id at the moment they are needed, because
 * a cut replaces the face and a pointer kept from before would be stale. The highest edge and face
 * ids, read before and after the cuts, tell new elements from old ones, and from them the edges
 * between pieces are picked out as forced S-edges. Whatever is wanted from the old face must
 * therefore be read before it is broken.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceAll.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_FitDividingParameters2Vertex.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The cast is not checked at run time, so the caller must pass an element that really is a body.
_AX_BODY* st_BodyRecord(AX_ELEMENT* pzBody) { return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody)); }

int32_t st_MaxId(_AX_BODY* pzBody, int iType)
{
    // Used as a watermark: elements with a higher id at a later time count as made since this
    // call.
    int32_t nMax = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, iType, &nMax), "ax_GetBodyMaxElementIndex");
    return nMax;
}

// Edges made since nEdge0 that lie between two faces made since nFace0 are
// cuts through one fillet: they become forced S-edges, so that the pieces
// meet there in the S-brep.
void st_MarkNewInnerEdges(const char* acName, _AX_BODY* pzBody, int32_t nEdge0, int32_t nEdge1, int32_t nFace0)
{
    // The range leaves out nEdge0 and includes nEdge1, so successive calls with nEdge0 moved up to
    // the last nEdge1 look at no edge id twice. Ids in the range that no longer lead to an edge
    // are passed over.
    for (int32_t nId = nEdge0 + 1; nId <= nEdge1; ++nId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, nId, &pzEdge) != 0 || pzEdge == nullptr)
            continue;
        qfarr::ElementList zFace;
        if (ax_GetEdgeAllFace(pzEdge, &zFace.n, zFace.a.Out()) != 0) {
            ax_ErrorClear(acName, 99, "ax_GetEdgeAllFace", __FILE__, __LINE__);
            continue;
        }
        if (zFace.Count() != 2)
            continue;
        // With nFace0 = 7, an edge between faces 8 and 9 is marked, while one between 8 and 3 is
        // the border to an old neighbour and stays unmarked. A face whose id cannot be read counts
        // as old.
        bool bBothNew = true;
        for (int k = 0; k < 2 && bBothNew; ++k) {
            int32_t nFaceId = 0;
            if (ax_getidx(zFace.a[k], &nFaceId) != 0) {
                ax_ErrorClear(acName, 99, "ax_getidx", __FILE__, __LINE__);
                bBothNew = false;
            } else if (nFaceId <= nFace0) {
                bBothNew = false;
            }
        }
        if (bBothNew)
            ax_MarkEdgeAsSEdge(pzEdge);
    }
}

} // namespace

int st_DivideFilletFaceAll(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzBody,
                           std::vector<vuq::ST_DIV_DATA>* pvEntry, double dFitTol)
{
    static const char* const acName = "st_DivideFilletFaceAll";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr && pzBody != nullptr && pvEntry != nullptr);
        _AX_BODY* const pzRec = st_BodyRecord(pzBody);
        int32_t nEdge0 = st_MaxId(pzRec, AX_TYPE_EDGE);
        // Taken once: faces made for earlier entries count as new too.
        const int32_t nFace0 = st_MaxId(pzRec, AX_TYPE_FACE);
        for (vuq::ST_DIV_DATA& zEntry : *pvEntry) {
            if (zEntry.m_adDivParam.empty())
                continue;
            // A wrong direction ends the whole call with 99; faces cut for earlier entries stay
            // cut.
            AX_CHECK(zEntry.m_eNonFilletDir == 0 || zEntry.m_eNonFilletDir == 1);
            AX_ELEMENT* pzFace = nullptr;
            // An earlier entry may have replaced the face.
            if (ax_SearchElementByIdInBody(pzRec, AX_TYPE_FACE, zEntry.m_nFaceId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            const bool bForced = zEntry.m_bFlag != 0;
            // The attribute goes before the cut, while the face that carries it still exists.
            if (!bForced) {
                AX_ELEMENT* pzAttr = nullptr;
                Must(sp_GetRelatedFilletAttr(pzFace, &pzAttr), "sp_GetRelatedFilletAttr");
                if (pzAttr != nullptr)
                    ax_delatr(&pzAttr);
            }
            std::sort(zEntry.m_adDivParam.begin(), zEntry.m_adDivParam.end());
            // Unfitted parameters still cut; a failure of the fitting
            // leaves them as they are.
            st_FitDividingParameters2Vertex(dFitTol, pzFace, zEntry.m_eNonFilletDir, &zEntry.m_adDivParam, false);

            // These are references, so they must be bound to the list as it stands after sorting
            // and fitting. For direction 1 with the cut 0.5 and no cross parameters, vU is empty
            // and vV is {0.5}; the break then gets a count of 0 and a null pointer for u.
            const std::vector<double>& vCut = zEntry.m_adDivParam;
            const std::vector<double>& vCross = zEntry.m_adDivParam2;
            const bool bCutInU = zEntry.m_eNonFilletDir == 0;
            const std::vector<double>& vU = bCutInU ? vCut : vCross;
            const std::vector<double>& vV = bCutInU ? vCross : vCut;

            // Read now because the relation has to be copied to the pieces after pzFace has been
            // replaced.
            int iRelated = 0;
            const bool bRelated = st_IsFaceRelatedToFilletByAttr(pzFace, &iRelated);
            int nPiece = 0;
            qfarr::AxArray<AX_ELEMENT*> aPiece;
            if (ax_BreakFace2(pzFace, static_cast<int>(vU.size()), vU.empty() ? nullptr : vU.data(),
                              static_cast<int>(vV.size()), vV.empty() ? nullptr : vV.data(), &nPiece,
                              aPiece.Out()) != 0) {
                // The entry is dropped, but the loop goes on. nEdge0 is not moved, so the next
                // successful cut scans from the old mark.
                ax_ErrorClear(acName, 99, "ax_BreakFace2", __FILE__, __LINE__);
                continue;
            }
            // A null array or a count below 1 gives 0, which turns the three marking loops below
            // into no-ops.
            const int nPieces = aPiece.Get() != nullptr && nPiece > 0 ? nPiece : 0;
            if (bRelated && iRelated != 0)
                for (int i = 0; i < nPieces; ++i)
                    st_MarkFaceRelatedToFillet(pzOpt, aPiece[i], iRelated);
            for (int i = 0; i < nPieces; ++i)
                st_MarkDividedFilletAsNonFilletCorner(pzOpt, aPiece[i]);
            if (bForced)
                for (int i = 0; i < nPieces; ++i)
                    sp_MarkForcedNonFilletFace(aPiece[i]);

            // Read after each cut, so that the scan covers this entry's edges and the next entry
            // starts behind them.
            const int32_t nEdge1 = st_MaxId(pzRec, AX_TYPE_EDGE);
            st_MarkNewInnerEdges(acName, pzRec, nEdge0, nEdge1, nFace0);
            nEdge0 = nEdge1;
        }
        return 0;
    });
}
