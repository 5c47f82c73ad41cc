/*
 * Decides whether a face, or a group of faces taken together, has less area than dArea. Each face
 * is first tried with a cheap projected area and, if that does not settle it, meshed in rounds
 * until its area is good enough; the areas add up in order, and the group is left as soon as one
 * face proves it large. The body version filters the faces, forms groups by ID attribute or one
 * per face, and runs the group check on each. A small group is recorded on its first face.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/items/ck_ClassifyFacesWithIDAttr.h"
#include "vuq_check/items/small_geometry/st_SmallAreaSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/face_shell_check/ax_CheckMinimumFaceAreaByProjection.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ck_CheckFaceSmallArea";

// GROUP_PASSES ends the whole group without a record, and the area output is then not set.
// MEASURED means that the area has to be added to the sum.
enum class StFaceArea { MEASURED, GROUP_PASSES };

// The last mesh area of one face, or that the whole group passes.
int st_MeasureFace(const double adTol[3], double dArea, double dSum, AX_ELEMENT* pzFace, double* pdArea,
                   StFaceArea* peResult)
{
    *peResult = StFaceArea::MEASURED;
    // The projection must clear the limit by ten percent, with its error taken off and the earlier
    // faces counted in. For dArea 1.0, a projected 0.9 with dSum 0.5 and error 0.2 gives 1.2,
    // which is over 1.1, so the group passes without a mesh.
    const double dClear = 1.1 * dArea;
    int bComputed = 0;
    unsigned bSmall = 0;
    double dProjected = 0.0, dError = 0.0;
    const int iRc = ax_CheckMinimumFaceAreaByProjection(adTol, dArea, pzFace, &bComputed, &bSmall, &dProjected,
                                                        &dError);
    // A failed projection only costs the shortcut; the mesh rounds below still measure the face.
    if (iRc != 0)
        ax_Warn(NAME, 0, "ax_CheckMinimumFaceAreaByProjection");
    else if (bComputed != 0 && dProjected + dSum - dError > dClear) {
        *peResult = StFaceArea::GROUP_PASSES;
        return 0;
    }
    const int bPrecise = ch_GetFlagCalcPreciseValue();
    const double s = std::sqrt(dArea);
    StMeshRounds zRounds;
    double a = 0.0;
    for (int i = 0; i < ST_SMALL_AREA_ROUNDS; ++i) {
        if (ax_CalculateFaceArea(zRounds.adMesh, pzFace, &a) != 0)
            return ax_Fail(NAME, 12, "ax_CalculateFaceArea");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            return ax_Fail(NAME, 13, "ax_GetFaceMesh");
        // A face without a mesh keeps a count of 0, which the clearly large test below does not
        // accept.
        int m = 0;
        if (pzMesh != nullptr && ax_GetMeshNumPoly(pzMesh, &m) != 0)
            return ax_Fail(NAME, 14, "ax_GetMeshNumPoly");
        // One face that reaches the limit alone settles the group. In precise mode this exit is
        // closed, so that the area is refined further.
        if (a >= dArea && bPrecise == 0) {
            *peResult = StFaceArea::GROUP_PASSES;
            return 0;
        }
        // An area below the zero tolerance is taken as it is, without a finer mesh.
        if (a < dArea && a < adTol[1])
            break;
        if (st_ClearlyLarge(a, zRounds.Chord(), dArea, 10.0) && m > 0) {
            *peResult = StFaceArea::GROUP_PASSES;
            return 0;
        }
        // Without precise mode the rounds stop once the chord is under a tenth of the side of a
        // square of area dArea: for dArea 4 the side is 2 and the limit 0.2. The polygon limit
        // holds in both modes and bounds the cost.
        if ((bPrecise == 0 && s / 10.0 > zRounds.Chord()) || m > ST_SMALL_AREA_POLYGONS)
            break;
        zRounds.Refine();
    }
    *pdArea = a;
    return 0;
}

} // namespace

int ck_CheckFaceSmallArea(int nFace, AX_ELEMENT* const* apzFace, double dArea, int* pbFound)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (nFace < 1)
            return 0;
        if (apzFace == nullptr || pbFound == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        int iMust = 0;
        // Only the first face is asked, so a caller with a group must filter the others itself, as
        // the body version does. On this way out and for an empty group *pbFound is left as it
        // was, so callers must initialise it.
        if (ck_ElementMustBeChecked(apzFace[0], &iMust) != 0)
            return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
        if (iMust == 0)
            return 0;
        *pbFound = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        // A limit below the zero tolerance can't be judged, so nothing is reported.
        if (dArea < adTol[1])
            return 0;
        double dSum = 0.0;
        for (int i = 0; i < nFace; ++i) {
            double a = 0.0;
            StFaceArea eResult = StFaceArea::MEASURED;
            // dSum holds the faces before this one, which lets the projection test count them in.
            if (const int iRc = st_MeasureFace(adTol, dArea, dSum, apzFace[i], &a, &eResult))
                return iRc;
            if (eResult == StFaceArea::GROUP_PASSES)
                return 0;
            dSum += a;
        }
        // The comparison is strict: a sum equal to dArea is not small. The record carries the sum
        // of the group, not the first face's own area.
        if (dArea > dSum) {
            if (ck_SetErrorFaceSmallArea(apzFace[0], dSum, nullptr) != 0)
                return ax_Fail(NAME, 21, "ck_SetErrorFaceSmallArea");
            *pbFound = 1;
        }
        return 0;
    });
}

int ck_CheckFaceSmallArea(AX_ELEMENT* pzFace, double dArea, int* pbFound)
{
    return ck_CheckFaceSmallArea(1, &pzFace, dArea, pbFound);
}

int ck_CheckFaceSmallAreaInBody(AX_ELEMENT* pzBody, double dArea)
{
    static const char* const acName = "ck_CheckFaceSmallAreaInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 5, "ax_GetTol");
        int nAll = 0;
        KutAxBlock<AX_ELEMENT*> zAll;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nAll, zAll.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        const int bGroup = ch_GetFlagCheckFaceSmallAreaGroupingByIDAttr();
        std::vector<AX_ELEMENT*> vFace;
        // Faces are filtered before grouping, so a face that is not to be checked neither joins a
        // group nor adds area to one.
        for (int i = 0; i < nAll && zAll.Get() != nullptr; ++i) {
            int iMust = 0;
            if (ck_ElementMustBeChecked(zAll[i], &iMust) != 0)
                return ax_Fail(acName, 13, "ck_ElementMustBeChecked");
            if (iMust != 0)
                vFace.push_back(zAll[i]);
        }
        std::vector<int> vbSkip(vFace.size(), 0);
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        if (bGroup != 0) {
            if (ck_ClassifyFacesWithIDAttr(static_cast<int>(vFace.size()), vFace.data(), &vbSkip, &vvGroup) != 0)
                return ax_Fail(acName, 20, "ck_ClassifyFacesWithIDAttr");
        } else {
            // Without grouping each face is a group of one and its vbSkip entry stays 0, so the
            // loop below serves both cases.
            for (AX_ELEMENT* pz : vFace)
                vvGroup.push_back({pz});
        }
        for (size_t i = 0; i < vvGroup.size(); ++i) {
            if (vbSkip[i] != 0 || vvGroup[i].empty())
                continue;
            int bFound = 0;
            // A failing group gives a warning and the remaining groups are still checked, so the
            // body check returns 0 even then.
            if (ck_CheckFaceSmallArea(static_cast<int>(vvGroup[i].size()), vvGroup[i].data(), dArea, &bFound) != 0)
                ax_Warn(acName, 0, "st_CheckFaceSmallArea");
        }
        return 0;
    });
}
