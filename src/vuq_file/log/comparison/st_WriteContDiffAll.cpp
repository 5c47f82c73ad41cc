/*
 * Writes two independent sections of the comparison log from model data, each through its own
 * entry point and with no state shared between them. One walks the bodies of a model and pairs
 * body ids with component ids; the other walks a caller's attribute array, writes an element per
 * continuity result and counts the distinct first edges. Both look up what they need before
 * opening an element. After that, a failure is carried in a local code as far as the closing tag,
 * so the XML stays balanced and the first failure is the one returned.
 */
#include "vuq_file/log/comparison/st_WriteContDiffAll.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_file/log/comparison/ax_GetRkdElemCorreAttrData.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>

using mox::KxmSmartPtr;

namespace {

// A null pointer and a failed lookup both give -1, so callers can format the result without a
// branch. An element whose id can't be read still gets its line, with -1 in it.
int32_t st_IdOf(const void* pzElement)
{
    int32_t iId = -1;
    if (pzElement == nullptr || ax_getidx(pzElement, &iId) != 0)
        return -1;
    return iId;
}

// Owns only the pointer array handed out by ax_GetModelAllBody. The destructor runs on early
// returns and on exceptions alike, so no exit path needs its own ax_free.
struct st_Bodies {
    AX_ELEMENT** p = nullptr;
    ~st_Bodies()
    {
        if (p != nullptr)
            ax_free(reinterpret_cast<void**>(&p));
    }
};

} // namespace

int st_WriteBodyIdToComponentIdMapping(_AX_MODEL* pzModel)
{
    static const char* const acName = "st_WriteBodyIdToComponentIdMapping";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        int nBody = 0;
        st_Bodies zBody;
        if (ax_GetModelAllBody(pzModel, &nBody, &zBody.p) != 0)
            return ax_Fail(acName, 10, "ax_GetModelAllBody");
        const char* const acTag = "BodyIdToComponentIdMap";
        if (ax_LogOpenTag(acTag, nullptr, nullptr, 0) != 0)
            return ax_Fail(acName, 20, "ax_LogOpenTag");
        int iRc = 0;
        // A failure ends the loop through iRc instead of returning, because the map's closing tag
        // below must still be written.
        for (int i = 0; i < nBody && iRc == 0; ++i) {
            _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(zBody.p[i]);
            if (pzBody == nullptr)
                continue;
            KxmSmartPtr<mox::KxmCompRep> pzRep;
            // A failed lookup is treated like a body without a comp rep: the body is left out of
            // the map and the call can still return 0.
            if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
                continue;
            KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
            if (pzComponent.IsNull())
                continue;
            const RkdAttrList azAttr{{"bodyId", RkdFmtLd(st_IdOf(pzBody))},
                                     {"componentId", RkdFmtLd(pzComponent->GetElementId())}};
            if (st_RkdWriteElement("Pair", azAttr) != 0)
                iRc = ax_Fail(acName, 30, "ax_LogOpenTagTwoAttr");
        }
        // Closed also after a failed pair, so the log stays well formed.
        if (ax_LogCloseTag(acTag) != 0 && iRc == 0)
            iRc = ax_Fail(acName, 40, "ax_LogCloseTag");
        return iRc;
    });
}

int st_WriteContDiffAll(int nAttr, AX_ELEMENT* const* apzAttr)
{
    static const char* const acName = "st_WriteContDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // A null array is accepted when nAttr is 0; the section then holds just the count.
        if (nAttr < 0 || (nAttr > 0 && apzAttr == nullptr))
            return ax_Fail(acName, 10, "invalid input");
        std::set<AX_ELEMENT*> setFirstEdge;
        for (int i = 0; i < nAttr; ++i) {
            bool bFaceContinuityAttr = false;
            AX_ELEMENT* pzEdge0 = nullptr;
            AX_ELEMENT* pzEdge1 = nullptr;
            int iDiffType = 0;
            double ad[4] = {0.0, 0.0, 0.0, 0.0};
            if (st_GetFaceContinuityAttrData(apzAttr[i], &bFaceContinuityAttr, &pzEdge0, &pzEdge1, &iDiffType, &ad[0],
                                             &ad[1], &ad[2], &ad[3]) != 0)
                return ax_Fail(acName, 20, "st_GetFaceContinuityAttrData");
            if (!bFaceContinuityAttr) {
                // Recorded with code 0 and skipped, so one foreign attribute in the array does not
                // stop the rest.
                ax_ErrorPush(acName, 0, "!bFaceContinuityAttr", __FILE__, __LINE__);
                continue;
            }
            if (pzEdge0 == nullptr || pzEdge1 == nullptr)
                return ax_Fail(acName, 30, "pzEdge0 == NULL || pzEdge1 == NULL");
            setFirstEdge.insert(pzEdge0);

            // Both bodies are fetched before ContDiffPair is opened. Moving these lookups below
            // the opening tag would let their early returns leave the pair unclosed.
            _AX_BODY* apzBody[2] = {nullptr, nullptr};
            if (ax_GetElementBody(pzEdge0, &apzBody[0]) != 0)
                return ax_Fail(acName, 50, "ax_GetElementBody");
            if (ax_GetElementBody(pzEdge1, &apzBody[1]) != 0)
                return ax_Fail(acName, 70, "ax_GetElementBody");
            // ad[2] becomes the angle and ad[3] the param, so the array order is the reverse of
            // the written order. ad[0] and ad[1] are read but not logged.
            const RkdAttrList azPair{
                {"contDiffType", RkdFmtLd(iDiffType)}, {"param", RkdFmtLf(ad[3])}, {"angle", RkdFmtLf(ad[2])}};
            // The trailing 0 leaves the element open so the two ContDiffElem lines nest inside it;
            // the calls without this argument write self-closed elements.
            if (st_RkdWriteElement("ContDiffPair", azPair, 0) != 0)
                return ax_Fail(acName, 40, "ax_LogOpenTagThreeAttr");
            int iRc = 0;
            AX_ELEMENT* apzEdge[2] = {pzEdge0, pzEdge1};
            for (int k = 0; k < 2 && iRc == 0; ++k) {
                const RkdAttrList azElem{{"bodyVuqId", RkdFmtLd(st_IdOf(apzBody[k]))},
                                         {"vuqId", RkdFmtLd(st_IdOf(apzEdge[k]))}};
                if (st_RkdWriteElement("ContDiffElem", azElem) != 0)
                    iRc = ax_Fail(acName, k == 0 ? 60 : 80, "ax_LogOpenTagTwoAttr");
            }
            // Closed even when a ContDiffElem failed. The iRc test keeps the earlier code: a
            // failed second element returns 80 even if closing fails too.
            if (ax_LogCloseTag("ContDiffPair") != 0 && iRc == 0)
                iRc = ax_Fail(acName, 90, "ax_LogCloseTag");
            if (iRc != 0)
                return iRc;
        }
        // Counts edges, not pairs: two results that start at the same edge give number 1. This
        // line is reached only when no attribute caused an error.
        const RkdAttrList azNum{{"number", RkdFmtLd(static_cast<int32_t>(setFirstEdge.size()))}};
        if (st_RkdWriteElement("ContDiffNum", azNum) != 0)
            return ax_Fail(acName, 100, "ax_LogOpenTagOneAttr");
        return 0;
    });
}
