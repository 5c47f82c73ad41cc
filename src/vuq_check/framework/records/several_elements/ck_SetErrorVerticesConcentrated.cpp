/*
 * Keeps vertices that lie too close together in one record per group. Given two vertices, it looks
 * up the record each already has, gathers the members of both groups without repeats and writes
 * one new record for them. The old records are deleted last. If both vertices are already in the
 * same record, that record is handed back and the model is left alone.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

int ck_SetErrorVerticesConcentrated(AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_VERTICES_CONCENTRATED);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        AX_ELEMENT* const apzVertex[2] = {pzVertex1, pzVertex2};
        _AX_BODY* pzBody = nullptr;
        const int iBody = ax_GetElementCommonBody(2, apzVertex, &pzBody);
        // A positive result is a failed look-up; a negative one means that the vertices have no
        // common body.
        if (iBody > 0)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementCommonBody");
        if (iBody < 0 || pzBody == nullptr)
            return ax_Fail(acName, 2, "No Common Body");

        // The record of each vertex's group, if it has one.
        AX_ELEMENT* apzOld[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            int bHas = 0;
            int nError = 0;
            KutAxBlock<AX_ELEMENT*> zError;
            if (ck_GetElementError(apzVertex[i], zRow.iCheck, &bHas, &nError, zError.Out()) != 0)
                return ax_Fail(acName, 11, "ck_GetElementError");
            // A vertex may belong to one group only. With two records there would be no telling
            // which group to join, so the call stops before changing anything.
            if (nError > 1)
                return ax_Fail(acName, 12, "Attribute is duplicated");
            if (nError == 1)
                apzOld[i] = zError[0];
        }
        // Already one group: nothing to join.
        if (apzOld[0] != nullptr && apzOld[0] == apzOld[1]) {
            // Leaving here also means that the deletion loop below never meets the same record
            // twice.
            if (ppzAttr != nullptr)
                *ppzAttr = apzOld[0];
            return 0;
        }

        // The first group, then the second, each vertex once.
        std::vector<AX_ELEMENT*> vpzGroup;
        for (int i = 0; i < 2; ++i) {
            // A vertex without a record stands as a group of one.
            if (apzOld[i] == nullptr) {
                vpzGroup.push_back(apzVertex[i]);
                continue;
            }
            int n = 0;
            KutAxBlock<AX_ELEMENT*> zVertex;
            if (ax_GetAttrRelatedElementType(apzOld[i], AX_TYPE_VERTEX, &n, zVertex.Out()) != 0 ||
                (n > 0 && zVertex.Get() == nullptr))
                return ax_Fail(acName, 13, "ax_GetAttrRelatedElementType");
            // The whole old group is taken over, since its record is deleted later and its other
            // vertices would otherwise lose their group.
            vpzGroup.insert(vpzGroup.end(), zVertex.Get(), zVertex.Get() + n);
        }
        // Groups {A, B} and {B, C} give A, B, B, C above and A, B, C here. The first occurrence
        // keeps its place, and one vertex passed twice ends up once.
        std::vector<AX_ELEMENT*> vpzOnce;
        for (AX_ELEMENT* pz : vpzGroup)
            if (std::find(vpzOnce.begin(), vpzOnce.end(), pz) == vpzOnce.end())
                vpzOnce.push_back(pz);

        // The joined group's record is made first; the old records go only
        // once it holds every vertex, so a failure before keeps both.
        AX_ELEMENT* pzNew = nullptr;
        // The result goes to a local pointer, so the caller's output stays null until the old
        // records are gone.
        if (const int iRc = st_SetErrorRecordInBody(zRow, pzBody, vpzOnce, nullptr, &pzNew))
            return iRc;
        // The old records were looked up before the new one was made, so the new one cannot be
        // among them.
        for (AX_ELEMENT* pzOld : apzOld) {
            if (pzOld == nullptr)
                continue;
            if (ax_delatr(&pzOld) != 0)
                return ax_Fail(acName, 14, "ax_delatr");
        }
        if (ppzAttr != nullptr)
            *ppzAttr = pzNew;
        return 0;
    });
}
