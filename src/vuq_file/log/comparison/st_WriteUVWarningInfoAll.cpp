/*
 * Writes the faces with a UV warning and then one summary element with their number. Each warning
 * is read, dropped if its face was seen before, and then traced through its attribute's owner to
 * the comp rep, which gives the side and the difference group. With bWriteFaces the face is
 * written around its reference points. Any failure ends the run without a summary, and faces
 * written before it stay in the log.
 */
#include "vuq_file/log/comparison/st_WriteUVWarningInfoAll.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateUVWarningAttr.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>

using mox::KxmSmartPtr;

int st_WriteUVWarningInfoAll(int nAttr, AX_ELEMENT* const* apzAttr, int bWriteFaces)
{
    static const char* const acName = "st_WriteUVWarningInfoAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // A null list is fine as long as nAttr is 0; the loop is then skipped and the summary
        // reports zeros.
        if (nAttr < 0 || (nAttr > 0 && apzAttr == nullptr))
            return ax_Fail(acName, 10, "invalid input");
        std::set<AX_ELEMENT*> setFace;
        int32_t nSource = 0;
        int32_t nTarget = 0;
        for (int i = 0; i < nAttr; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            int nNoUv = 0;
            double dGap2D = 0.0;
            double dGap3D = 0.0;
            // The warning is read before the check for duplicates, so an unreadable one fails the
            // call even if its face was already written.
            if (ax_GetUVWarningAttr(apzAttr[i], &pzFace, &nNoUv, &dGap2D, &dGap3D) != 0)
                return ax_Fail(acName, 20, "ax_GetUVWarningAttr");
            if (pzFace == nullptr)
                return ax_Fail(acName, 30, "pzFace == NULL");
            // Faces are compared by handle. The first warning in list order supplies the values,
            // so the order of apzAttr matters when a face has several.
            if (!setFace.insert(pzFace).second)
                continue;

            KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(apzAttr[i]);
            KxmSmartPtr<mox::KxmCompRep> pzRep;
            if (!pzAttr.IsNull())
                pzAttr->GetElementOwner().DynamicCast(pzRep);
            // Covers two cases with one code: a handle that gives no attribute, and an owner of
            // another kind. In both pzRep stays null.
            if (pzRep.IsNull())
                return ax_Fail(acName, 40, "pzRep.IsNull()");
            // Only an assembly comparison tells the sides apart; otherwise
            // every face is one of the target model.
            int bIsSource = 0;
            // The short circuit skips the side lookup when bWriteFaces is 0, and bIsSource keeps
            // its 0.
            if (bWriteFaces != 0 && st_GetComponentSourceOrTarget(pzRep->GetOwnerComponent(), &bIsSource) != 0)
                return ax_Fail(acName, 50, "st_GetComponentSourceOrTarget() != 0");
            // Needed for each new face even when none is written, so a missing function fails the
            // call with 60 unless the list is empty.
            Q3_GET_DIFF_GROUP_FUNC pfnGroup = q3_GetGetDiffGroupFunc();
            if (pfnGroup == nullptr)
                return ax_Fail(acName, 60, "q3_GetGetDiffGroupFunc");
            const int32_t iGroup = pfnGroup(pzRep.Get());

            if (bWriteFaces != 0) {
                RkdOpenElement zWarning("DiffWarningUV");
                const RkdAttrList azAttr{{"diffGroup", RkdFmtU32(iGroup)},
                                         {"numOfNoUV", RkdFmtLd(nNoUv)},
                                         {"filleMaxGap2D", RkdFmtLf(dGap2D)},
                                         {"filleMaxGap3D", RkdFmtLf(dGap3D)}};
                if (zWarning.Open(azAttr) != 0)
                    return ax_Fail(acName, 70, "ax_LogOpenTag2");
                if (st_WriteFaceRefPntToXml(bIsSource != 0 ? "SourceLocalPoint" : "TargetLocalPoint", pzFace) != 0)
                    return ax_Fail(acName, 80, "st_WriteFaceRefPntToXml");
                if (zWarning.Close() != 0)
                    return ax_Fail(acName, 90, "ax_LogCloseTag");
            }
            // Each distinct face reaches exactly one counter, so source and target add up to the
            // size of setFace. Two warnings on one source face and one on a target face give
            // number 2, source 1, target 1.
            if (bIsSource != 0)
                ++nSource;
            else
                ++nTarget;
        }
        const RkdAttrList azNum{{"number", RkdFmtLd(static_cast<int32_t>(setFace.size()))},
                                {"source", RkdFmtLd(nSource)},
                                {"target", RkdFmtLd(nTarget)}};
        if (st_RkdWriteElement("DiffWarningUVNum", azNum) != 0)
            return ax_Fail(acName, 100, "ax_LogOpenTagThreeAttr");
        return 0;
    });
}
