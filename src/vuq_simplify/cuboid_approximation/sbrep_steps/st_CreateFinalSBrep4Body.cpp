/*
 * Builds the final S-brep of a body after dividing those fillet faces whose side edges are
 * complex. The fillet faces are listed once, and their ids are kept both in a local set and as
 * stored identification on the faces. A first division works on that list. If it raised the
 * highest vertex id, the faces around the new vertices are matched against the saved ids and go
 * through a second division. The whole run happens with the body current, and it ends with a
 * fillet check and the build, so the S-brep is made from the divided faces.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateFinalSBrep4Body.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideFilletFaceWithComplexSideEdge.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

const char* const kName = "st_CreateFinalSBrep4Body";

// Turns a non-zero return code into an exception that carries the callee's name and the caller's
// line. The guard around the main function ends the run with 99, so this is for steps the rest
// depends on.
void Require(int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}

// Counterpart of Require for steps that may fail: the code is recorded and the run goes on with
// the body as it stands.
void Logged(int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        ax_ErrorClear(kName, iRc, acCallee, __FILE__, iLine);
}

// The body made current for the call; the previous current body comes back
// on every way out, and no current body when there was none.
class ScopedCurrentBody {
public:
    explicit ScopedCurrentBody(_AX_BODY* pzBody)
    {
        // A failed query counts as no previous body, so the destructor then clears the current
        // body instead of restoring one.
        if (ax_GetCurrentBody(&m_pzPrevious) != 0)
            m_pzPrevious = nullptr;
        Require(ax_SetCurrentBody(pzBody), "ax_SetCurrentBody", __LINE__);
        m_bSet = true;
    }
    ScopedCurrentBody(const ScopedCurrentBody&) = delete;
    ScopedCurrentBody& operator=(const ScopedCurrentBody&) = delete;
    ~ScopedCurrentBody()
    {
        if (!m_bSet)
            return;
        // Return codes are dropped here because this also runs while an exception unwinds, where a
        // second throw would terminate the program.
        if (m_pzPrevious != nullptr)
            ax_SetCurrentBody(m_pzPrevious);
        else
            ax_ClearCurrentBodyForVuqInternalUse();
    }

private:
    _AX_BODY* m_pzPrevious = nullptr;
    bool m_bSet = false;
};

// Serves as a watermark: read before and after a division, it tells whether vertices were added
// and which ids are new.
int32_t LastVertexId(_AX_BODY* pzBody)
{
    int32_t i = 0;
    Require(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_VERTEX, &i), "ax_GetBodyMaxElementIndex", __LINE__);
    return i;
}

} // namespace

int st_CreateFinalSBrep4Body(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KXU_GUARD_RC(kName, 99, [&] {
        KXU_CHECK(pzBody);
        // Set before the option check, so a throw from any later step still unwinds through the
        // destructor and puts the previous body back.
        ScopedCurrentBody zCurrent(pzBody);
        KXU_CHECK(pzOpt);
        AX_ELEMENT* const pzElem = reinterpret_cast<AX_ELEMENT*>(pzBody);
        const double d1 = pzOpt->m_dFilletParam1;
        const double d2 = pzOpt->m_dFilletParam2;
        const double d3 = pzOpt->m_dFilletParam3;

        Require(sp_CheckFilletFaceInBody(pzElem, d1, d2, d3), "sp_CheckFilletFaceInBody", __LINE__);
        int nAttr = 0;
        KutAxBlock<AX_ELEMENT*> zAttr;
        Require(sp_GetAllFilletFaceAttrInBody(pzElem, &nAttr, zAttr.Out()), "sp_GetAllFilletFaceAttrInBody",
                __LINE__);
        std::set<int32_t> sFilletId;
        for (int i = 0; i < nAttr && zAttr.Get() != nullptr; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            // An attribute that cannot be read or names no face is passed over; it stays in the
            // list handed to the first division.
            if (sp_GetInfoFilletFaceAttr(zAttr[i], &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0 ||
                pzFace == nullptr)
                continue;
            int32_t iId = 0;
            if (ax_getidx(pzFace, &iId) == 0)
                sFilletId.insert(iId);
            // Must precede the division: the piece search below reads stored ids and looks them up
            // in sFilletId.
            Logged(ax_SetIndexAsIdentification(pzFace), "ax_SetIndexAsIdentification", __LINE__);
        }

        // The two readings have to enclose the division. With 80 before and 83 after, the vertices
        // above 80 are the ones searched for pieces; with equal readings the second division is
        // skipped.
        const int32_t iTop0 = LastVertexId(pzBody);
        Logged(st_DivideFilletFaceWithComplexSideEdge(pzBody, pzOpt, nAttr, zAttr.Get()),
               "st_DivideFilletFaceWithComplexSideEdge", __LINE__);
        const int32_t iTop1 = LastVertexId(pzBody);

        if (iTop1 > iTop0) {
            // Fillet pieces around the new vertices, in element-id order.
            std::set<AX_ELEMENT*, KelCompareIdElementPtr> sPieceAttr;
            // A face can touch several new vertices; this keeps it from being looked up or
            // presumed a fillet more than once.
            std::set<int32_t> sVisited;
            int nVertex = 0;
            KutAxBlock<AX_ELEMENT*> zVertex;
            Require(ax_GetAllElement(pzElem, AX_LIST_BODY_VERTEX, &nVertex, zVertex.Out()), "ax_GetAllElement",
                    __LINE__);
            for (int v = 0; v < nVertex && zVertex.Get() != nullptr; ++v) {
                int32_t iVertex = 0;
                Require(ax_getidx(zVertex[v], &iVertex), "ax_getidx", __LINE__);
                if (iVertex <= iTop0)
                    continue;
                int nFace = 0;
                KutAxBlock<AX_ELEMENT*> zFace;
                Require(ax_GetVertexAllFace(zVertex[v], &nFace, zFace.Out()), "ax_GetVertexAllFace", __LINE__);
                for (int f = 0; f < nFace && zFace.Get() != nullptr; ++f) {
                    AX_ELEMENT* const pzFace = zFace[f];
                    int32_t iFace = 0;
                    Require(ax_getidx(pzFace, &iFace), "ax_getidx", __LINE__);
                    // A piece is known by its own id or by its stored one: with 12 in sFilletId,
                    // face 12 qualifies, and so does face 40 if its stored id is 12.
                    bool bPiece = sFilletId.count(iFace) != 0;
                    int32_t iStored = 0;
                    if (!bPiece && ax_GetElementStoredId(pzFace, &iStored) == 0)
                        bPiece = sFilletId.count(iStored) != 0;
                    if (bPiece && sVisited.count(iFace) == 0) {
                        AX_ELEMENT* pzFaceAttr = nullptr;
                        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzFaceAttr) == 0 && pzFaceAttr != nullptr) {
                            sPieceAttr.insert(pzFaceAttr);
                        } else {
                            // Without an attribute the face is tested with the same three
                            // parameters as the first check. It counts only if the test says
                            // fillet and an attribute can be found afterwards, since the division
                            // takes attributes, not faces. A failing test just leaves the face
                            // out.
                            int bFillet = 0;
                            if (sp_PresumeFaceToBeFillet(pzFace, d1, d2, d3, &bFillet, nullptr, nullptr, nullptr) == 0 &&
                                bFillet != 0 && sp_GetRelatedFilletFaceAttr(pzFace, &pzFaceAttr) == 0 &&
                                pzFaceAttr != nullptr)
                                sPieceAttr.insert(pzFaceAttr);
                        }
                    }
                    sVisited.insert(iFace);
                }
            }
            // The division takes a pointer and a count, so the ordered set is copied to contiguous
            // storage. When no piece was found it is still called, with a count of 0.
            std::vector<AX_ELEMENT*> vPieceAttr(sPieceAttr.begin(), sPieceAttr.end());
            Logged(st_DivideFilletFaceWithComplexSideEdge(pzBody, pzOpt, static_cast<int>(vPieceAttr.size()),
                                                          vPieceAttr.data()),
                   "st_DivideFilletFaceWithComplexSideEdge", __LINE__);
        }

        Logged(st_CheckAllFilletInBody(pzElem, d1, d2, d3), "st_CheckAllFilletInBody", __LINE__);
        // The final build: no fillet recognition, no optimisation (mode 0).
        Require(ax_CreateShellSbrepStructureInBody2(pzElem, d1, d2, d3, 0, 0), "ax_CreateShellSbrepStructureInBody2",
                __LINE__);
        return 0;
    });
}
