/*
 * Keeps a table of face records, keyed by persistent id, for the modification log and stores a
 * point of a face in its record before the face is deleted. A record has to be added first; the
 * storing function only looks it up and never creates one. The point comes from sampling the face,
 * with the start of a uv-curve as fallback. The face must still have its loops and geometry when
 * the point is taken.
 */
#include "vuq_element/brep_edit/create_delete/ax_FaceInfoForModificationLog.h"

#include "vuq_element/qox3_interface/ax_GetPersistentID.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "mox_model/brep/KxmBrepFace.h"

namespace {

enum : int {
    AX_FACE_INFO_NO_LOOP = -1,
    AX_FACE_INFO_LOOP = 1,
    AX_FACE_INFO_PERSIST_ID = 5,
    AX_FACE_INFO_NONE = 10,
    AX_FACE_INFO_SAMPLING = 11,
};

} // namespace

AX_FACE_INFO_TABLE* ax_GetFaceInfoTableForModificationLog()
{
    // Built on the first call and kept until the program ends, so callers share one table and must
    // not delete it.
    static AX_FACE_INFO_TABLE s_zTable;
    return &s_zTable;
}

AX_FACE_INFO_FOR_MODIFICATION_LOG* ax_AddFaceInfoForModificationLog(const char* acPersistId, const char* acLogId)
{
    if (acPersistId == nullptr)
        return nullptr;
    AX_FACE_INFO_TABLE* pzTable = ax_GetFaceInfoTableForModificationLog();
    // The key goes in with a null record, which is filled only if the key was new. A second add
    // for the same id returns null and leaves the first record as it was.
    auto zInserted = pzTable->emplace(acPersistId, nullptr);
    if (!zInserted.second)
        return nullptr;
    zInserted.first->second.reset(new AX_FACE_INFO_FOR_MODIFICATION_LOG());
    // A std::string must not be built from a null pointer, so a missing log id becomes empty.
    zInserted.first->second->strLogId = acLogId != nullptr ? acLogId : "";
    // The record belongs to the table; the caller must not delete it, and erasing the entry ends
    // the table's hold on it.
    return zInserted.first->second.get();
}

int ax_StoreInfoOfDeletedFaceForModificationLog(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_StoreInfoOfDeletedFaceForModificationLog";
    AX_ELEMENT* pzLoop = nullptr;
    if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull() ||
        ax_GetFirstElement(pzFace, AX_LIST_FACE_LOOP, &pzLoop) != 0)
        return ax_Fail(acName, AX_FACE_INFO_LOOP, "ax_GetFaceFirstLoop");
    // A face without loops is answered with -1 but not logged as a failure.
    if (pzLoop == nullptr)
        return AX_FACE_INFO_NO_LOOP;
    std::string strId;
    if (ax_GetPersistentID(pzFace, &strId) != 0)
        return ax_Fail(acName, AX_FACE_INFO_PERSIST_ID, "ax_GetPersistentID");
    AX_FACE_INFO_TABLE* pzTable = ax_GetFaceInfoTableForModificationLog();
    auto it = pzTable->find(strId);
    if (it == pzTable->end())
        return ax_Fail(acName, AX_FACE_INFO_NONE, "No face info.");
    if (!it->second)
        return ax_Fail(acName, AX_FACE_INFO_NONE, "Invalid face info.");
    // A point inside the face; failing that, the start of the first
    // uv-curve of its first loop.
    double adPoint[3] = {0.0, 0.0, 0.0};
    int nPoint = 0;
    // The count is tested as well, since sampling may report success and still give no point.
    if (ax_GenerateSamplingPointsOnFace2(pzFace, 1, adPoint, nullptr, &nPoint) != 0 || nPoint < 1) {
        ax_Warn(acName, AX_FACE_INFO_SAMPLING, nPoint < 1 ? "nPnt < 1" : "ax_GenerateSamplingPointsOnFace2");
        AX_ELEMENT* pzUvc = nullptr;
        // Clears whatever the failed sampling may have written, so the fallback starts from zero.
        for (double& d : adPoint)
            d = 0.0;
        // If no uv-curve is found either, the point stays (0, 0, 0). This is only a warning: the
        // zeros are stored and the function still returns 0.
        if (ax_GetFirstElement(pzLoop, AX_LIST_LOOP_UVC, &pzUvc) != 0 || pzUvc == nullptr ||
            ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, adPoint, nullptr) != 0)
            ax_Warn("st_GetPointOnFace", 1, "ax_GetUvcInfoInLoop");
    }
    // The record is changed only here, after the last return with an error, so a failed call
    // leaves its earlier point untouched.
    for (int k = 0; k < 3; ++k)
        it->second->adPoint[k] = adPoint[k];
    return 0;
}
