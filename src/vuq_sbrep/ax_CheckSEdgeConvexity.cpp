/*
 * Classifies one SEdge as convex, concave, smooth, mixed or unknown. ax_CheckSEdgeConvexity reads
 * the SEdge's type and hands it to the sharp, fillet or chamfer check. The sharp check measures
 * the SEdge's own edges, the fillet check reads a code stored on the face attributes, and the
 * chamfer check measures one edge per face. Each check folds its element codes through st_Agree
 * and stops at the first difference or the first element without a verdict. A check that returns
 * an error is turned into the unknown code, and the caller still gets the OK return code.
 */
#include "vuq_sbrep/ax_CheckSEdgeConvexity.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SbrepVerify.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "nurbs/zb/er_stack.h"

namespace {

// The agreement of the elements of one SEdge: the first one's code, or 3
// (mixed) once a later one differs. Answers whether to go on.
bool st_Agree(bool bFirst, int eCode, int* peType)
{
    if (bFirst) {
        *peType = eCode;
        return true;
    }
    if (*peType != eCode) {
        *peType = AX_SEDGE_CONVEXITY_MIXED;
        return false;
    }
    return true;
}

// The code of one manifold edge, or false (the SEdge's code -1) when the
// edge cannot be judged. With bDropRecords the records of that verdict are
// taken off the stack again, and only those.
bool st_JudgeEdge(const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge, bool bDropRecords, int* peCode)
{
    // The mark must be taken before the convexity call: clearing back to it removes what that call
    // pushed and keeps records that were already on the stack.
    int32_t nMark = 0;
    erGetNum(&nMark);
    int iSign = 0;
    int bSmooth = 0;
    const int iRc = ax_CheckConvexConcave2(adTol, dAngleTol, pzEdge, &iSign, nullptr, &bSmooth, nullptr);
    // The sign of the return code matters: positive is an error and is raised, negative only means
    // that this edge has no verdict.
    if (iRc > 0)
        AX_RAISE("ax_CheckConvexConcave2");
    if (iRc < 0) {
        if (bDropRecords)
            erClearTo(nMark);
        return false;
    }
    // Smooth is tested before the sign, so a smooth edge is reported as smooth whatever sign came
    // with it.
    if (bSmooth != 0)
        *peCode = AX_SEDGE_CONVEXITY_SMOOTH;
    else if (iSign == 1)
        *peCode = AX_SEDGE_CONVEXITY_CONVEX;
    else if (iSign == -1)
        *peCode = AX_SEDGE_CONVEXITY_CONCAVE;
    else
        return false;
    return true;
}

// Judges the edges in list order, and the first stop decides. Convex, convex, concave gives mixed.
// Convex, concave, then an edge without two UV curves is also mixed, as the loop ends at the
// concave one; with the last two swapped the result is unknown. An SEdge without edges stays
// unknown.
int st_CheckSharpSEdgeConvexity(AX_ELEMENT* pzSEdge, double dAngleTol, int* peType)
{
    return AX_SBREP_GUARD("st_CheckSharpSEdgeConvexity", [&] {
        KXU_CHECK(0 != pzSEdge);
        st_VerifySEdgeGeometryType(pzSEdge, AX_SEDGE_TYPE_SHARP);
        KXU_CHECK(0 != peType);
        *peType = AX_SEDGE_CONVEXITY_UNKNOWN;
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetSEdgeAllEdge",
                      ax_GetSEdgeAllEdge(pzSEdge, zEdge.Count(), zEdge.Out(), nullptr, nullptr, nullptr));
        for (int i = 0; i < zEdge.Size(); ++i) {
            int nUvc = 0;
            AX_SBREP_CALL("ax_GetEdgeNumUvc", ax_GetEdgeNumUvc(zEdge[i], &nUvc));
            int eCode = AX_SEDGE_CONVEXITY_UNKNOWN;
            // The count is tested first, so an edge that does not have exactly two UV curves is
            // never handed to st_JudgeEdge. One such edge discards the code the earlier edges
            // agreed on.
            if (nUvc != 2 || !st_JudgeEdge(adTol, dAngleTol, zEdge[i], true, &eCode)) {
                *peType = AX_SEDGE_CONVEXITY_UNKNOWN;
                break;
            }
            if (!st_Agree(i == 0, eCode, peType))
                break;
        }
        return AX_SBREP_RC_OK;
    });
}

// Measures no angle, which is why both tolerances are unnamed: the answer comes from the convexity
// recorded in each face's fillet attribute.
int st_CheckFilletSEdgeConvexity(AX_ELEMENT* pzSEdge, double /*dTol*/, double /*dAngleTol*/, int* peType)
{
    return AX_SBREP_GUARD("st_CheckFilletSEdgeConvexity", [&] {
        KXU_CHECK(0 != peType);
        *peType = AX_SEDGE_CONVEXITY_UNKNOWN;
        KXU_CHECK(0 != pzSEdge);
        st_VerifySEdgeGeometryType(pzSEdge, AX_SEDGE_TYPE_FILLET);
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetSEdgeAllFace",
                      ax_GetSEdgeAllFace(pzSEdge, zFace.Count(), zFace.Out(), nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr));
        for (int i = 0; i < zFace.Size(); ++i) {
            AX_ELEMENT* pzAttr = nullptr;
            AX_SBREP_CALL("sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(zFace[i], &pzAttr));
            // A face without a fillet attribute is an ordinary unknown here, not an error, and it
            // overrides the code of the faces before it.
            if (pzAttr == nullptr) {
                *peType = AX_SEDGE_CONVEXITY_UNKNOWN;
                break;
            }
            int iConvexity = 0;
            AX_SBREP_CALL("sp_GetInfoFilletFaceAttr2",
                          sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    &iConvexity));
            // Any value other than 1 or -1 counts as mixed. If the first face gives it, the loop
            // goes on, but a later convex or concave face differs from it and leaves the result
            // mixed.
            const int eCode = iConvexity == 1    ? AX_SEDGE_CONVEXITY_CONVEX
                              : iConvexity == -1 ? AX_SEDGE_CONVEXITY_CONCAVE
                                                 : AX_SEDGE_CONVEXITY_MIXED;
            if (!st_Agree(i == 0, eCode, peType))
                break;
        }
        return AX_SBREP_RC_OK;
    });
}

// Reaches an edge through each face's chamfer attribute, face to G1 part to UV curve to edge, and
// judges that edge by angle as the sharp check does.
int st_CheckChamferSEdgeConvexity(AX_ELEMENT* pzSEdge, double dAngleTol, int* peType)
{
    return AX_SBREP_GUARD("st_CheckChamferSEdgeConvexity", [&] {
        KXU_CHECK(0 != pzSEdge);
        st_VerifySEdgeGeometryType(pzSEdge, AX_SEDGE_TYPE_CHAMFER);
        KXU_CHECK(0 != peType);
        *peType = AX_SEDGE_CONVEXITY_UNKNOWN;
        double adTol[3] = {};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetSEdgeAllFace",
                      ax_GetSEdgeAllFace(pzSEdge, zFace.Count(), zFace.Out(), nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr));
        for (int i = 0; i < zFace.Size(); ++i) {
            AX_ELEMENT* pzAttr = nullptr;
            AX_SBREP_CALL("sp_GetRelatedChamferFaceAttr", sp_GetRelatedChamferFaceAttr(zFace[i], &pzAttr));
            // Unlike in the fillet check, a missing attribute is a failed check here;
            // ax_CheckSEdgeConvexity then reports unknown.
            KXU_CHECK(0 != pzAttr);
            int aiNumG1Part[2] = {0, 0};
            st_SbrepBlock<AX_ELEMENT*> azPart[2];
            AX_SBREP_CALL("sp_GetInfoChamferFaceAttr",
                          sp_GetInfoChamferFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    &aiNumG1Part[0], azPart[0].Out(), &aiNumG1Part[1],
                                                    azPart[1].Out(), nullptr));
            KXU_CHECK(aiNumG1Part[0] > 0 || aiNumG1Part[1] > 0);
            // The first UV curve of the first part stands for the whole face; the second part is
            // used only when the first is empty. The check above ensures that one of them has an
            // entry to index.
            AX_ELEMENT* pzUvc = aiNumG1Part[0] > 0 ? azPart[0].Get()[0] : azPart[1].Get()[0];
            KXU_CHECK(0 != pzUvc);
            AX_ELEMENT* pzEdge = nullptr;
            AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            int eCode = AX_SEDGE_CONVEXITY_UNKNOWN;
            // Passing false leaves the records of an edge without a verdict on the error stack,
            // where the sharp check removes them.
            if (!st_JudgeEdge(adTol, dAngleTol, pzEdge, false, &eCode)) {
                *peType = AX_SEDGE_CONVEXITY_UNKNOWN;
                break;
            }
            if (!st_Agree(i == 0, eCode, peType))
                break;
        }
        return AX_SBREP_RC_OK;
    });
}

} // namespace

int ax_CheckSEdgeConvexity(AX_ELEMENT* pzSEdge, double dTol, double dAngleTol, int* peType)
{
    return AX_SBREP_GUARD("ax_CheckSEdgeConvexity", [&] {
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != peType);
        int eSEdgeType = AX_SEDGE_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eSEdgeType));
        // The checks store a running code as they go, so they write to this local. If the first
        // face gives convex and the second one fails, that convex never reaches the caller.
        int eCode = AX_SEDGE_CONVEXITY_UNKNOWN;
        int iRc = AX_SBREP_RC_OK;
        switch (eSEdgeType) {
        case AX_SEDGE_TYPE_SHARP:
            iRc = st_CheckSharpSEdgeConvexity(pzSEdge, dAngleTol, &eCode);
            break;
        case AX_SEDGE_TYPE_FILLET:
            iRc = st_CheckFilletSEdgeConvexity(pzSEdge, dTol, dAngleTol, &eCode);
            break;
        case AX_SEDGE_TYPE_CHAMFER:
            iRc = st_CheckChamferSEdgeConvexity(pzSEdge, dAngleTol, &eCode);
            break;
        // Any other SEdge type is not an error: the code stays unknown and the call succeeds.
        default:
            break;
        }
        // A check that failed half-way decided nothing.
        *peType = iRc == AX_SBREP_RC_OK ? eCode : AX_SEDGE_CONVEXITY_UNKNOWN;
        return AX_SBREP_RC_OK;
    });
}
