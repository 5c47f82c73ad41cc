/*
 * Runs a test on the UV curves of a face, loop by loop, and stores the curves that fail it in one
 * record for the face. st_CheckFaceUvcs does the walk for any test and record function handed to
 * it; the degenerate-curve check here is one such pair. Hits are gathered in a vector first and
 * recorded only after all loops have been walked, so an error on the way leaves no partial record.
 * The body check calls the face check through a small wrapper for each face.
 */
#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include <cstring>

namespace {

// Frees the vector on every return path of the walk; pz stays null until the vector has been made.
struct StVectorGuard {
    QVector* pz = nullptr;
    ~StVectorGuard()
    {
        if (pz != nullptr)
            ax_QVectorDelete(&pz);
    }
};

int st_CheckFaceWithDegenUvc(AX_ELEMENT* pzFace)
{
    if (pzFace == nullptr)
        return ax_Fail("st_CheckFaceWithDegenUvc", 1, "NULL pointer");
    // The flag is needed only for the call: the body walk passes on errors, and the findings
    // themselves are in the records.
    int bFound = 0;
    if (const int iRc = ck_CheckFaceWithDegenUvc(pzFace, &bFound)) {
        ax_ErrorPush("st_CheckFaceWithDegenUvc", iRc, "ck_CheckFaceWithDegenUvc", __FILE__, __LINE__);
        return 2;
    }
    return 0;
}

} // namespace

int st_CheckFaceUvcs(const char* acName, AX_ELEMENT* pzFace, ST_UVC_TEST pfTest, const char* acTest,
                     ST_FACE_UVC_RECORD pfRecord, const char* acRecord, int* pbFound)
{
    if (pzFace == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "Null pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked");
    // A face that need not be checked counts as success, with the flag at 0 and no record.
    if (iMust == 0)
        return 0;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 3, "ax_GetFaceAllLoop");
    // A face without loops ends with code 4 rather than passing as a face without defects.
    if (nLoop == 0 || zLoop.Get() == nullptr)
        return 4;
    StVectorGuard zVector;
    if (const int iRc = ax_QVectorNew(&zVector.pz, static_cast<int>(sizeof(AX_ELEMENT*)))) {
        ax_ErrorPush(acName, iRc, "ax_QVectorNew", __FILE__, __LINE__);
        return 5;
    }
    for (int i = 0; i < nLoop; ++i) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(zLoop[i], &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 10, "ax_GetLoopAllUVc");
        for (int k = 0; k < nUvc && zUvc.Get() != nullptr; ++k) {
            int bDefect = 0;
            // One curve that cannot be tested fails the whole face, even if earlier curves were
            // already found defective.
            if (pfTest(zUvc[k], &bDefect) != 0)
                return ax_Fail(acName, 11, acTest);
            if (bDefect == 0)
                continue;
            // The vector's element is the pointer itself, so it is handed the address of a local
            // copy.
            AX_ELEMENT* pzUvc = zUvc[k];
            if (const int iRc = ax_QVectorPushBackNoOverlap(zVector.pz, &pzUvc, nullptr)) {
                ax_ErrorPush(acName, iRc, "ax_QVectorPushBackNoOverlap", __FILE__, __LINE__);
                return 5;
            }
        }
    }
    const int n = ax_QVectorGetSize(zVector.pz);
    if (n <= 0)
        return 0;
    *pbFound = 1;
    // The record function takes a plain array of pointers, so the vector's entries are copied into
    // one.
    void* pv = nullptr;
    if (const int iRc = ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv)) {
        ax_ErrorPush(acName, iRc, "ax_calloc", __FILE__, __LINE__);
        return 20;
    }
    AX_ELEMENT** apzUvc = static_cast<AX_ELEMENT**>(pv);
    for (int i = 0; i < n; ++i)
        std::memcpy(&apzUvc[i], ax_QVectorAtNoCheck(zVector.pz, i), sizeof(AX_ELEMENT*));
    const int iRecord = pfRecord(pzFace, n, apzUvc, nullptr);
    // The array is freed before the result is looked at, so success and failure both release it.
    ax_free(&pv);
    if (iRecord != 0) {
        ax_ErrorPush(acName, iRecord, acRecord, __FILE__, __LINE__);
        return 21;
    }
    return 0;
}

int ck_CheckFaceWithDegenUvc(AX_ELEMENT* pzFace, int* pbFound)
{
    return st_CheckFaceUvcs("ck_CheckFaceWithDegenUvc", pzFace, &ax_CheckUvcDegen, "ax_CheckUvcDegen",
                            &ck_SetErrorFaceWithDegenUvc, "ck_SetErrorFaceWithDegenUvc", pbFound);
}

int ck_CheckFaceWithDegenUvcInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithDataPB(
        pzBody, AX_LIST_BODY_FACE, [](AX_ELEMENT* pzFace, int64_t) { return st_CheckFaceWithDegenUvc(pzFace); }, 0,
        0, 0, 100);
}
