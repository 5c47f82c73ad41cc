/*
 * Finds trimmed surfaces and faces that occur more than once within a tolerance and joins them
 * into group records. Surfaces are compared first, and only those whose corner points fall into
 * one class. Their records then limit the face search: faces are paired within a group of
 * identical surfaces or on one shared surface, and there mainly the boundaries remain to be
 * compared. The surface check must therefore run before its records are read. The records on the
 * elements carry the results from step to step, and ST_CHECK_TIME_UP is handed up unchanged by the
 * body checks so that it stays apart from a failure.
 */
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "nurbs/nf/nf_eval.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"
#include "vuq_check/items/ck_CheckSurfaceManyFaces.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CheckFacesDuplicateExactly.h"
#include "vuq_topology/offset_intersection/ax_ClassifySurfacesByCod.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

// The face pair step: the two faces' boundaries compared with their
// surfaces taken as coinciding; a duplicated pair is grouped (*pbFound 1,
// also when it was grouped before). 0; 11 the comparison; 20 the records of
// the pair; 21 the record.
int st_CheckFacePair(const double adTol[3], AX_ELEMENT* pzA, AX_ELEMENT* pzB, double dTol, int* pbFound,
                     int bSurfacesOne = 1, int bSurfacesExact = 1)
{
    // The logged name differs from the function's; the callers log a failure of this step under
    // the same name.
    static const char* const acName = "st_CheckFacesDuplicateExactly";
    *pbFound = 0;
    int bDuplicate = 0;
    if (ax_CheckFacesDuplicateExactly(adTol, pzA, pzB, dTol, bSurfacesOne, bSurfacesExact, 0, &bDuplicate) != 0)
        return ax_Fail(acName, 11, "ax_CheckFacesDuplicateExactly");
    if (bDuplicate == 0)
        return 0;
    *pbFound = 1;
    int bGrouped = 0;
    // Asked after the comparison, so the caller learns of a duplicate even when no new record is
    // needed.
    if (st_AlreadyGrouped(pzA, pzB, AX_CHECK_FACES_DUPLICATE_EXACTLY, &bGrouped) != 0)
        return ax_Fail(acName, 20, "st_AlreadyGrouped");
    if (bGrouped != 0)
        return 0;
    if (ck_SetErrorFacesDuplicateExactly(pzA, pzB, nullptr) != 0)
        return ax_Fail(acName, 21, "ck_SetErrorFacesDuplicateExactly");
    return 0;
}

// Every pair (j, k), j < k, of the faces through the face pair step.
int st_CheckFacePairs(const char* acName, const StDuplicateTrace& zTrace, const double adTol[3],
                      const std::vector<AX_ELEMENT*>& vpzFace, double dTol, bool bPollTime)
{
    for (size_t j = 0; j < vpzFace.size(); ++j)
        for (size_t k = j + 1; k < vpzFace.size(); ++k) {
            // End follows only a completed pair; after a timeout or a failure the trace shows a
            // started pair without its end.
            zTrace.Start(vpzFace[j], vpzFace[k]);
            // Polled before the comparison, so an expired limit leaves no pair half recorded. The
            // result goes back without ax_Fail because running out of time is not an error to log.
            if (bPollTime && ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                return ST_CHECK_TIME_UP;
            int bFound = 0;
            // The pair's flag is not passed on: the outcome of the list check lies in the group
            // records.
            if (st_CheckFacePair(adTol, vpzFace[j], vpzFace[k], dTol, &bFound) != 0)
                return ax_Fail(acName, 31, "st_CheckFacesDuplicateExactly");
            zTrace.End(vpzFace[j], vpzFace[k]);
        }
    return 0;
}

int st_CheckFacesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckFacesDuplicateExactlyInBody";
    const StDuplicateTrace zTrace;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    // Writes the surface groups that the first loop below reads, so it cannot be moved behind that
    // loop.
    const int iSurface = ck_CheckSurfacesDuplicateExactlyInBody(pzBody, dTol);
    if (iSurface == ST_CHECK_TIME_UP)
        return ST_CHECK_TIME_UP;
    if (iSurface != 0)
        return ax_Fail(acName, 11, "ck_CheckSurfacesDuplicateExactlyInBody");

    // The faces on each group of identical surfaces.
    int nGroup = 0;
    KutAxBlock<AX_ELEMENT*> zGroup;
    // The groups come back as attributes found under the body, which is why the surface check
    // needs no output list.
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_CHECK_SURFACES_DUPLICATE_EXACTLY, &nGroup, zGroup.Out()) != 0)
        return ax_Fail(acName, 12, "ax_GetAllAttributeTypeOwner");
    for (int g = 0; g < nGroup && zGroup.Get() != nullptr; ++g) {
        int nTSur = 0;
        KutAxBlock<AX_ELEMENT*> zTSur;
        if (ck_GetErrorInfoSurfacesDuplicateExactly(zGroup[static_cast<size_t>(g)], &nTSur, zTSur.Out()) != 0)
            return ax_Fail(acName, 21, "ck_GetErrorInfoSurfacesDuplicateExactly");
        // The faces of all surfaces in the group go into one list, so pairs on the same surface
        // are covered as well as pairs across surfaces. With F1 and F2 on one surface and F3 on
        // its twin, the pairs are F1 F2, F1 F3 and F2 F3.
        std::vector<AX_ELEMENT*> vpzFace;
        for (int s = 0; s < nTSur; ++s) {
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            if (ax_GetTSurAllFace(zTSur[static_cast<size_t>(s)], &nFace, zFace.Out()) != 0)
                return ax_Fail(acName, 22, "ax_GetTSurAllFace");
            for (int f = 0; f < nFace; ++f)
                vpzFace.push_back(zFace[static_cast<size_t>(f)]);
        }
        if (const int iRc = st_CheckFacePairs(acName, zTrace, adTol, vpzFace, dTol, true))
            return iRc;
    }

    // The faces that share one surface.
    if (ck_CheckSurfaceManyFacesInBody(pzBody) != 0)
        return ax_Fail(acName, 41, "ck_CheckSurfaceManyFacesInBody");
    int nMany = 0;
    KutAxBlock<AX_ELEMENT*> zMany;
    // The first loop misses a surface that carries several faces but has no identical twin. A
    // surface met in both loops has its pairs compared again, but st_CheckFacePair sees the
    // existing group and adds no second record.
    if (ax_GetAllAttributeTypeOwner(pzBody, AX_CHECK_SURFACE_MANY_FACES, &nMany, zMany.Out()) != 0)
        return ax_Fail(acName, 42, "ax_GetAllAttributeTypeOwner");
    for (int m = 0; m < nMany && zMany.Get() != nullptr; ++m) {
        AX_ELEMENT* pzTSur = nullptr;
        if (ck_GetErrorInfoSurfaceManyFaces(zMany[static_cast<size_t>(m)], &pzTSur) != 0)
            return ax_Fail(acName, 51, "ck_GetErrorInfoSurfaceManyFaces");
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()) != 0)
            return ax_Fail(acName, 52, "ax_GetTSurAllFace");
        // A null list forces the count to 0, so both ends of the range are null and the vector is
        // empty.
        const std::vector<AX_ELEMENT*> vpzFace(zFace.Get(), zFace.Get() + (zFace.Get() != nullptr ? nFace : 0));
        // Pairs on a shared surface are compared without polling the time limit, unlike those of
        // the groups above.
        if (const int iRc = st_CheckFacePairs(acName, zTrace, adTol, vpzFace, dTol, false))
            return iRc;
    }
    return 0;
}

} // namespace

int ck_CheckSurfacesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckSurfacesDuplicateExactlyInBody";
    int nTSur = 0;
    KutAxBlock<AX_ELEMENT*> zTSur;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_TSUR, &nTSur, zTSur.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    // A body without surfaces is done; a single surface is left to the array check, which returns
    // at once for fewer than two.
    if (nTSur < 1)
        return 0;
    const int iRc = ck_CheckSurfacesDuplicateExactlyInSurfaceArray(nTSur, zTSur.Get(), dTol);
    if (iRc == ST_CHECK_TIME_UP)
        return ST_CHECK_TIME_UP;
    if (iRc != 0)
        return ax_Fail(acName, 11, "ck_CheckSurfacesDuplicateExactlyInSurfaceArray");
    return 0;
}

// Avoids comparing all surfaces with one another: four corner points are evaluated per surface,
// the surfaces are classified by them, and the full comparison is run only within a class. The
// cost of the corners grows with the number of surfaces, that of the comparisons with the size of
// the classes.
int ck_CheckSurfacesDuplicateExactlyInSurfaceArray(int nTSur, AX_ELEMENT* const* apzTSur, double dTol)
{
    static const char* const acName = "ck_CheckSurfacesDuplicateExactlyInSurfaceArray";
    if (nTSur < 2 || apzTSur == nullptr)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    const size_t n = static_cast<size_t>(nTSur);
    // Twelve values per surface, four corners of three coordinates. Corner c of surface i starts
    // at 12 * i + 3 * c, so corner 3 of surface 2 is at 33.
    std::vector<double> vdCorner(12 * n, 0.0);
    std::vector<int> viClass(n, 0);
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    for (size_t i = 0; i < n; ++i) {
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(apzTSur[i], &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        double adRange[4] = {0.0, 0.0, 0.0, 0.0};
        // The range is kept as u start, u end, v start, v end. In the corner loop c / 2 picks the
        // u value and 2 + c % 2 the v value: c = 2 reads entries 1 and 2, which are u end and v
        // start.
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            return ax_Fail(acName, 12, "gm_GetSurfParamRange");
        // (u start, v start), (u start, v end), (u end, v start), (u end, v end).
        for (int c = 0; c < 4; ++c)
            if (nfGtPtVc(&zTol, 0, adRange[c / 2], adRange[2 + c % 2], pzSurface, &vdCorner[12 * i + 3 * c], nullptr,
                         nullptr) != 0)
                return ax_Fail(acName, 13, "nfGtPtVc");
    }
    int nClass = 0;
    // The classifier gets the same dTol as the later comparison, so both steps judge closeness by
    // one distance.
    if (ax_ClassifySurfacesByCod(dTol, nTSur, vdCorner.data(), viClass.data(), &nClass) != 0)
        return ax_Fail(acName, 21, "ax_ClassifySurfacesByCod");
    // The number of unordered pairs, used for the progress display alone. The division by it below
    // is reached only with at least two surfaces, so it is not zero.
    const long lTotal = static_cast<long>(n) * static_cast<long>(n - 1) / 2;
    for (size_t i = 0; i < n; ++i) {
        // Class 0 means the surface takes part in no comparison.
        if (viClass[i] == 0)
            continue;
        // Running j below i visits an unordered pair once and never a surface with itself.
        for (size_t j = 0; j < i; ++j) {
            if (viClass[j] != viClass[i])
                continue;
            if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                return ST_CHECK_TIME_UP;
            // The rank of the pair when all pairs are counted row by row. For four surfaces, i = 3
            // and j = 1 give 3 + 1 = 4 of 6, shown as 66 percent. Pairs of different classes count
            // as done, so the display can jump.
            const long lDone = static_cast<long>(i) * static_cast<long>(i - 1) / 2 + static_cast<long>(j);
            ax_ShowProgressInRange(static_cast<int>(static_cast<double>(lDone) / static_cast<double>(lTotal) * 100.0));
            int bFound = 0;
            if (ck_CheckSurfacesDuplicateExactly(apzTSur[i], apzTSur[j], dTol, &bFound) != 0)
                return ax_Fail(acName, 2, "ck_CheckSurfacesDuplicateExactly");
        }
    }
    return 0;
}

int ck_CheckSurfacesDuplicateExactly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckSurfacesDuplicateExactly";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        // Has to be created before the tolerance is changed: it restores the former model
        // tolerances on every way out of this block, early returns included.
        const vuq::KevAutoRestoreTolerance zTolerances(true);
        // ax_CheckDuplicateNbf takes no tolerance argument, so dTol reaches it through the model.
        ax_SetModelTolerance(ax_GetModel(), 6, dTol);
        int bMustA = 0, bMustB = 0;
        if (ck_ElementMustBeChecked2(pzTSurA, AX_CHECK_SURFACES_DUPLICATE_EXACTLY, 0, &bMustA) != 0 ||
            ck_ElementMustBeChecked2(pzTSurB, AX_CHECK_SURFACES_DUPLICATE_EXACTLY, 0, &bMustB) != 0)
            return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
        // A pair is worth comparing as soon as one of its surfaces is selected.
        if (bMustA == 0 && bMustB == 0)
            return 0;
        int bGrouped = 0;
        // Asked before the geometry is fetched, because surfaces joined through a third one need
        // no costly comparison of their own.
        if (st_AlreadyGrouped(pzTSurA, pzTSurB, AX_CHECK_SURFACES_DUPLICATE_EXACTLY, &bGrouped) != 0)
            return ax_Fail(acName, 10, "st_AlreadyGrouped");
        if (bGrouped != 0)
            return 0;
        NF_SURFACE* pzA = nullptr;
        NF_SURFACE* pzB = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSurA, &pzA) != 0 || ax_GetTSurGeometryPtr(pzTSurB, &pzB) != 0)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        int bDuplicate = 0;
        if (ax_CheckDuplicateNbf(pzA, pzB, &bDuplicate) != 0)
            return ax_Fail(acName, 11, "ax_CheckDuplicateNbf");
        if (bDuplicate == 0)
            return 0;
        // A failed record leaves *pbFound at 0, as the flag is set only after this step.
        if (ck_SetErrorSurfacesDuplicateExactly(pzTSurA, pzTSurB, nullptr) != 0)
            return ax_Fail(acName, 12, "ck_SetErrorSurfacesDuplicateExactly");
        *pbFound = 1;
        return 0;
    });
}

int ck_CheckFacesDuplicateExactlyInBody(AX_ELEMENT* pzBody, double dTol)
{
    // The result of the local function passes through as it is, so the time limit code reaches the
    // caller.
    return KXU_GUARD_RC("ck_CheckFacesDuplicateExactlyInBody", 99,
                        [&] { return st_CheckFacesDuplicateExactlyInBody(pzBody, dTol); });
}

namespace {

// The faces grouped by their surfaces: for each distinct surface in order
// of first appearance, the faces on it or on a surface found identical to
// it, in input order; groups of fewer than two are dropped. 0; 21 a face's
// surface; 31 the surface search; 42, 43 a surface's group records; 44 its
// members.
int st_FaceGroupsBySurface(const char* acName, int nFace, AX_ELEMENT* const* apzFace, double dTol,
                           std::vector<std::vector<AX_ELEMENT*>>* pvvGroup)
{
    const size_t n = static_cast<size_t>(nFace);
    // One surface per face at the face's index, next to the list of surfaces without repeats. The
    // first is needed later to get back from surfaces to faces.
    std::vector<AX_ELEMENT*> vpzTSurOf(n, nullptr), vpzDistinct;
    for (size_t i = 0; i < n; ++i) {
        if (ax_GetFaceTSur(apzFace[i], &vpzTSurOf[i]) != 0 || vpzTSurOf[i] == nullptr)
            return ax_Fail(acName, 21, "ax_GetFaceTSur");
        // Repeats must go, or the surface check would compare a surface with itself. A linear
        // search keeps the order of first appearance, so the order of the groups does not depend
        // on pointer values.
        if (std::find(vpzDistinct.begin(), vpzDistinct.end(), vpzTSurOf[i]) == vpzDistinct.end())
            vpzDistinct.push_back(vpzTSurOf[i]);
    }
    // Given the distinct surfaces of these faces alone, not those of the whole body. A time limit
    // is not told apart here: it becomes 31, which the caller turns into 21.
    if (ck_CheckSurfacesDuplicateExactlyInSurfaceArray(static_cast<int>(vpzDistinct.size()), vpzDistinct.data(),
                                                       dTol) != 0)
        return ax_Fail(acName, 31, "ck_CheckSurfacesDuplicateExactlyInSurfaceArray");
    // Identical surfaces lead to the same faces more than once. The repeated pairs are compared
    // again, but the group test in st_CheckFacePair prevents a second record.
    for (AX_ELEMENT* pzTSur : vpzDistinct) {
        std::vector<AX_ELEMENT*> vpzMember;
        const int iRc = st_ExactGroupOf(pzTSur, AX_CHECK_SURFACES_DUPLICATE_EXACTLY, &vpzMember);
        // The helper's 1 and 2 are translated into step codes of this function; any further
        // non-zero value counts as a failure to read the members.
        if (iRc == 1)
            return ax_Fail(acName, 42, "ck_GetElementError");
        if (iRc == 2)
            return ax_Fail(acName, 43, "internal error");
        if (iRc != 0)
            return ax_Fail(acName, 44, "ck_GetErrorInfoSurfacesDuplicateExactly");
        std::vector<AX_ELEMENT*> vpzGroup;
        // Goes from surfaces back to faces. A member surface that none of the given faces lies on
        // adds nothing, so a record reaching beyond the array brings no foreign faces into the
        // search.
        for (AX_ELEMENT* pzMember : vpzMember)
            for (size_t i = 0; i < n; ++i)
                if (vpzTSurOf[i] == pzMember)
                    vpzGroup.push_back(apzFace[i]);
        // A lone face has no partner. The vector is made anew for the next surface, so moving it
        // out is fine.
        if (vpzGroup.size() >= 2)
            pvvGroup->push_back(std::move(vpzGroup));
    }
    return 0;
}

} // namespace

int ck_CheckFacesDuplicateExactlyInFaceArray(int nFace, AX_ELEMENT* const* apzFace, double dTol)
{
    static const char* const acName = "ck_CheckFacesDuplicateExactlyInFaceArray";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Returns success before the tolerances are read, so a short or null list cannot fail.
        if (nFace < 2 || apzFace == nullptr)
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        if (st_FaceGroupsBySurface(acName, nFace, apzFace, dTol, &vvGroup) != 0)
            return ax_Fail(acName, 21, "st_FaceGroupsBySurface");
        const StDuplicateTrace zTrace;
        // The time limit is not polled within these groups, so the only failure to come back is
        // 31.
        for (const std::vector<AX_ELEMENT*>& vpzGroup : vvGroup)
            if (const int iRc = st_CheckFacePairs(acName, zTrace, adTol, vpzGroup, dTol, false))
                return iRc;
        return 0;
    });
}

int ck_CheckFacesDuplicateExactly2(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, double dTol, int bSameSurface,
                                   int* pbFound)
{
    static const char* const acName = "ck_CheckFacesDuplicateExactly2";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        int bMustA = 0, bMustB = 0;
        // The general selection test is used here, without the check's own code that the surface
        // pair function passes.
        if (ck_ElementMustBeChecked(pzFaceA, &bMustA) != 0)
            return ax_Fail(acName, 2, "ck_ElementMustBeChecked");
        if (ck_ElementMustBeChecked(pzFaceB, &bMustB) != 0)
            return ax_Fail(acName, 3, "ck_ElementMustBeChecked");
        // As with surfaces, one selected face is enough to go on.
        if (bMustA == 0 && bMustB == 0)
            return 0;
        int bGrouped = 0;
        if (st_AlreadyGrouped(pzFaceA, pzFaceB, AX_CHECK_FACES_DUPLICATE_EXACTLY, &bGrouped) != 0)
            return ax_Fail(acName, 4, "st_AlreadyGrouped");
        if (bGrouped != 0)
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 11, "ax_GetTol");
        // The list checks take both surface flags as 1 because their faces come from surfaces
        // already known to coincide. Here that is not established, so bSurfacesOne is 0, and
        // bSameSurface is passed as bSurfacesExact with any non-zero value reduced to 1.
        if (st_CheckFacePair(adTol, pzFaceA, pzFaceB, dTol, pbFound, 0, bSameSurface != 0 ? 1 : 0) != 0)
            return ax_Fail(acName, 12, "st_CheckFacesDuplicateExactly");
        return 0;
    });
}

int ck_CheckFacesDuplicateExactly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, double dTol, int* pbFound)
{
    // The short form fixes bSameSurface at 1.
    return ck_CheckFacesDuplicateExactly2(pzFaceA, pzFaceB, dTol, 1, pbFound);
}
