/*
 * Sorts a face, or the pieces it falls into along its silhouette, into up and low lists for a
 * direction. ax_DivideFaceAtSilhouetteLine sets up a st_Faces4Trial, whose base class runs the
 * process and calls ModifyGeometry for the working copy; there st_DivideFaceAtSilhouetteLine
 * prepares the surface and picks a method by its type. The results rest in the trial until
 * HandOver, so DoAllProcess and the IsFailed test must come before it. st_CheckFaceDirection
 * settles the side of an undivided face by the sign of its normal against the direction.
 */
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceAtSilhouetteLine.h"

#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_topology/shell_path_extrusion/KtpFaces4Trial.h"
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <memory>
#include <vector>

namespace {

const int RC_EXCEPTION = 99;

// Failed steps of st_DivideFaceAtSilhouetteLine.
enum : int {
    // ModifyGeometry passes these codes to ax_Warn; the public function answers 1 whichever step
    // it was.
    RC_TRIM = 1,
    RC_TSUR = 2,
    RC_TSUR_GEOMETRY = 3,
    RC_ATTACH_ANALYTIC = 4,
    RC_SURFACE_TYPE = 5,
    RC_UV_CURVES = 6,
    // The direction has no length to normalise.
    RC_DIRECTION = 7,
    RC_PLANE = 11,
    RC_CONE = 12,
    RC_NURBS = 13,
    RC_SURFACE = 51,
    RC_REPLACE = 52,
    RC_REPLACED_GEOMETRY = 53,
};

enum : int { SHELL_OPEN = 1 };

// nfFreNbf wants the address of the pointer and gets that of the local parameter, so the
// unique_ptr's own pointer is not touched. A null surface does not come here, as unique_ptr skips
// the deleter for null.
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

// A one-face list as the methods hand it out.
void st_OneFace(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** pppzFace)
{
    *pnFace = 1;
    // The count is already written at this point, so a caller may ask for counts alone.
    if (pppzFace == nullptr)
        return;
    void* pv = nullptr;
    // Taken from ax_calloc because the list can end up with the outside caller, who frees it with
    // ax_free.
    if (ax_calloc(1, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    *pppzFace = static_cast<AX_ELEMENT**>(pv);
    (*pppzFace)[0] = pzFace;
}

// Nulling the caller's pointer keeps a later call from freeing the same block twice;
// ModifyGeometry and the destructor both call this for the same members.
void st_FreeFaces(AX_ELEMENT*** pppzFace)
{
    void* pv = *pppzFace;
    ax_free(&pv);
    *pppzFace = nullptr;
}

// Planes are never divided: the whole face is up or low.
int st_CheckSilhouetteFacePlane(AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface, const double adDirection[3],
                                int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow, AX_ELEMENT*** pppzFaceLow)
{
    return KXU_GUARD_RC("st_CheckSilhouetteFacePlane", RC_EXCEPTION, [&] {
        // The start of the parameter range serves as the sample point. It may lie outside the
        // face's boundary, which does no harm on a plane, where the normal is the same everywhere.
        double adUv[2] = {0, 0};
        double dUEnd = 0, dVEnd = 0;
        if (gm_GetSurfParamRange(pzSurface, &adUv[0], &dUEnd, &adUv[1], &dVEnd) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        bool bUp = false;
        if (st_CheckFaceDirection(pzFace, adDirection, adUv, &bUp) != 0)
            AX_RAISE("st_CheckFaceDirection");
        *pnFaceUp = *pnFaceLow = 0;
        if (bUp)
            st_OneFace(pzFace, pnFaceUp, pppzFaceUp);
        else
            st_OneFace(pzFace, pnFaceLow, pppzFaceLow);
        return 0;
    });
}

// The face's surface trimmed to the face and, where a general surface has
// an analytic form, replaced by it; then the method of its form.
int st_DivideFaceAtSilhouetteLine(const double* adMeshTol, AX_ELEMENT* pzFace, const double adDirection[3],
                                  int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow, AX_ELEMENT*** pppzFaceLow)
{
    static const char* const acName = "st_DivideFaceAtSilhouetteLine";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        KXU_ASSERT(pzFace != 0);
        KXU_ASSERT(pnFaceUp != 0);
        KXU_ASSERT(pnFaceLow != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Normalised before the face is touched, so a direction that is too short ends the
        // division with the working copy still as it was made. A direction (3, 0, 4) has length 5
        // and goes on as (0.6, 0, 0.8).
        double adUnit[3] = {0, 0, 0};
        if (hxVecUnt(adTol[1], adDirection, adUnit) != 0)
            return ax_Fail(acName, RC_DIRECTION, "hxVecUnt");

        // Trimming comes before the surface is fetched, since it can give the face a trimmed
        // surface of its own.
        if (ax_trmsrf(pzFace) != 0)
            return ax_Fail(acName, RC_TRIM, "ax_trmsrf");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, RC_TSUR, "ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, RC_TSUR_GEOMETRY, "ax_GetTSurGeometryPtr");

        int bReplaced = 0;
        NF_SURFACE* pzApprox = nullptr;
        const int iApprox = gm_ApproximateGeneralSurf2Analytic(adTol, pzSurface, 0, &bReplaced, &pzApprox);
        // Taken over at once, so that the new surface is freed on each of the returns below.
        SurfacePtr pzNew(pzApprox);
        // Not finding an analytic form is no reason to stop: the flag is reset, whatever the
        // failed call left in it, and the division goes on with the general surface.
        if (iApprox != 0) {
            ax_Warn(acName, iApprox, "gm_ApproximateGeneralSurf2Analytic");
            bReplaced = 0;
        }
        if (bReplaced != 0 && pzNew) {
            // A face that still shares its trimmed surface (a trimmed face is
            // not trimmed again) gets one of its own, so that the other
            // faces on it keep their surface.
            int nOnTSur = 0;
            AX_ELEMENT** apzOnTSur = nullptr;
            const int iAll = ax_GetTSurAllFace(pzTSur, &nOnTSur, &apzOnTSur);
            // Only the count is of interest. The array is freed before the return code is looked
            // at, so the error return does not leave it behind.
            void* pvOnTSur = apzOnTSur;
            ax_free(&pvOnTSur);
            if (iAll != 0)
                return ax_Fail(acName, RC_SURFACE, "ax_GetTSurAllFace");
            // With two faces on the trimmed surface, only this face is moved to the new one; with
            // one, the surface element itself gets the new geometry. Ownership stays with pzNew in
            // both cases.
            if (nOnTSur > 1) {
                if (ax_ReplaceFaceBaseSurface(pzFace, pzNew.get()) != 0)
                    return ax_Fail(acName, RC_REPLACE, "ax_ReplaceFaceBaseSurface");
            } else {
                AX_ELEMENT* pzSurfElem = nullptr;
                if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
                    return ax_Fail(acName, RC_SURFACE, "ax_GetTSurSurface");
                if (ax_ReplaceSurfaceGeometry(pzSurfElem, pzNew.get()) != 0)
                    return ax_Fail(acName, RC_REPLACE, "ax_ReplaceSurfaceGeometry");
            }
            // The replacement can leave both old pointers out of date, so the trimmed surface and
            // its geometry are read again from the face. The steps below must work on the surface
            // the face has now.
            pzSurface = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr ||
                ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(acName, RC_REPLACED_GEOMETRY, "ax_GetTSurGeometryPtr");
        }

        // A positive code ends the division, a negative one does not: the error stack is cleared
        // and the surface goes on with the type it has.
        const int iAttach = gm_AttachAnalyticSurface(adTol, pzSurface);
        if (iAttach > 0)
            return ax_Fail(acName, RC_ATTACH_ANALYTIC, "gm_AttachAnalyticSurface");
        if (iAttach < 0)
            erClear();
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, RC_SURFACE_TYPE, "ac_GetNbfType");
        // Comes after the replacement, because uv curves belong to the parameters of one surface
        // and those made for the old one would not fit the new.
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, RC_UV_CURVES, "ax_stfcpu");

        // Each method receives the unit direction and fills the same counts and lists. Types
        // without a case of their own go to the general method, the one that needs the mesh
        // tolerances.
        switch (iType) {
        case NF_TYPE_PLANE:
        case NF_TYPE_INFINITE_PLANE:
            if (st_CheckSilhouetteFacePlane(pzFace, pzSurface, adUnit, pnFaceUp, pppzFaceUp, pnFaceLow, pppzFaceLow) !=
                0)
                return ax_Fail(acName, RC_PLANE, "st_CheckSilhouetteFacePlane");
            break;
        case NF_TYPE_CYLINDER:
        case NF_TYPE_CONE:
            if (st_DivideSilhouetteFaceCone(pzFace, adUnit, pnFaceUp, pppzFaceUp, pnFaceLow, pppzFaceLow) != 0)
                return ax_Fail(acName, RC_CONE, "st_DivideSilhouetteFaceCone");
            break;
        default:
            if (st_DivideSilhouetteFaceNurbs(adMeshTol, pzFace, adUnit, pnFaceUp, pppzFaceUp, pnFaceLow,
                                             pppzFaceLow) != 0)
                return ax_Fail(acName, RC_NURBS, "st_DivideSilhouetteFaceNurbs");
            break;
        }
        return 0;
    });
}

// The trial of one face: the working copy, in a shell of its own with the
// original's sense, is divided; pieces replace the original only when the
// face did not stay whole.
class st_Faces4Trial : public KtpFaces4Trial {
public:
    // The direction is copied, but adMeshTol is kept as a pointer, so the caller's array must live
    // as long as the trial.
    st_Faces4Trial(const double* adMeshTol, AX_ELEMENT* pzFace, const double adDirection[3])
        : m_adMeshTol(adMeshTol), m_adDirection{adDirection[0], adDirection[1], adDirection[2]}
    {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        SetTargetFaces(1, &pzFace);
        const AX_MAPPING_ARRAY* pzMap = GetMappingArray();
        KXU_ASSERT(pzMap != 0);
        // Leads from the original face to its working copy, and so needs SetTargetFaces first. A
        // face without an entry gives null, which the constructor lets pass and ModifyGeometry
        // refuses.
        m_pzBaseFace = pzMap->Find(AX_MAPPING_ARRAY::FACE, pzFace);

        // The new shell's id is one above the largest: 8 when that is 7.
        int iShellId = -1;
        if (ax_mxshid2(&iShellId) != 0)
            AX_RAISE("ax_mxshid2");
        if (ax_addshl2(nullptr, iShellId + 1, SHELL_OPEN, &m_pzShell) != 0 || m_pzShell == nullptr)
            AX_RAISE("ax_addshl2");
        try {
            // The copy is entered with the direction the original has in its shell. Otherwise a
            // face used against its surface normal would be sorted to the wrong side, as
            // st_CheckFaceDirection reads the sense from the copy's own use.
            int bHasUse = 0;
            int iDirection = 1;
            if (ax_GetFaceDirectionInShell(pzFace, &bHasUse, &iDirection) != 0)
                AX_RAISE("ax_GetFaceDirectionInShell");
            if (m_pzBaseFace != nullptr && ax_addtfc(m_pzBaseFace, m_pzShell, iDirection, nullptr) != 0)
                AX_RAISE("ax_addtfc");
        } catch (...) {
            // A failed construction runs no destructor of this class.
            DeleteShell();
            throw;
        }
    }

    // Lists passed on by HandOver are null by now, so only those the caller did not take are freed
    // here.
    ~st_Faces4Trial() override
    {
        st_FreeFaces(&m_apzFaceLow);
        st_FreeFaces(&m_apzFaceUp);
        DeleteShell();
    }

    // Needed beside the result of ModifyGeometry, which is false both for a failed division and
    // for a face left whole.
    bool IsFailed() const { return m_bFailed; }

    // The counts, and each list to the caller whose address is given (the
    // trial keeps and frees the others).
    void HandOver(int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow, AX_ELEMENT*** pppzFaceLow)
    {
        *pnFaceUp = m_nFaceUp;
        *pnFaceLow = m_nFaceLow;
        if (pppzFaceUp != nullptr) {
            *pppzFaceUp = m_apzFaceUp;
            // From here on the list belongs to the caller; without the null the destructor would
            // free it under the caller's hands.
            m_apzFaceUp = nullptr;
        }
        if (pppzFaceLow != nullptr) {
            *pppzFaceLow = m_apzFaceLow;
            m_apzFaceLow = nullptr;
        }
    }

protected:
    // True tells the base class that the geometry changed and the pieces are to replace the
    // original; false keeps the original.
    bool ModifyGeometry() override
    {
        KXU_ASSERT(m_pzBaseFace != 0);
        // Drops what an earlier run may have left, so that the counts and lists describe this run
        // alone.
        st_FreeFaces(&m_apzFaceUp);
        st_FreeFaces(&m_apzFaceLow);
        m_nFaceUp = m_nFaceLow = 0;
        const int iRc = st_DivideFaceAtSilhouetteLine(m_adMeshTol, m_pzBaseFace, m_adDirection, &m_nFaceUp,
                                                      &m_apzFaceUp, &m_nFaceLow, &m_apzFaceLow);
        if (iRc != 0) {
            ax_Warn("st_Faces4Trial::ModifyGeometry", iRc, "st_DivideFaceAtSilhouetteLine");
            m_bFailed = true;
            return false;
        }
        std::vector<AX_ELEMENT*> vOrg;
        CollectOrgFace(vOrg);
        if (vOrg.size() == 1) {
            // Whole means one face in one list, that face being the working copy, and nothing in
            // the other. Counts of 1 up and 1 low are a division, and so is a single face that is
            // not the copy.
            const auto isCopyAlone = [&](int n, AX_ELEMENT** apz, int nOther) {
                return n == 1 && apz != nullptr && apz[0] == m_pzBaseFace && nOther == 0;
            };
            // Left whole: the original is the answer and stays as it was.
            if (isCopyAlone(m_nFaceUp, m_apzFaceUp, m_nFaceLow)) {
                // The list must name the caller's own face, because the copy does not take its
                // place in the body.
                m_apzFaceUp[0] = vOrg[0];
                return false;
            }
            if (isCopyAlone(m_nFaceLow, m_apzFaceLow, m_nFaceUp)) {
                m_apzFaceLow[0] = vOrg[0];
                return false;
            }
        }
        return true;
    }

private:
    void DeleteShell()
    {
        if (m_pzShell == nullptr)
            return;
        // Runs in the destructor and in the constructor's catch block, so a failure is only warned
        // about: an exception leaving the destructor would end the program.
        if (const int iRc = ax_delshl(m_pzShell))
            ax_Warn("Free", iRc, "DeleteElement");
        m_pzShell = nullptr;
    }

    const double* m_adMeshTol;
    double m_adDirection[3];
    AX_ELEMENT* m_pzBaseFace = nullptr;
    AX_ELEMENT* m_pzShell = nullptr;
    int m_nFaceUp = 0;
    AX_ELEMENT** m_apzFaceUp = nullptr;
    int m_nFaceLow = 0;
    AX_ELEMENT** m_apzFaceLow = nullptr;
    bool m_bFailed = false;
};

} // namespace

// Judges the whole face by the normal at one point, so the answer holds only for a face that no
// silhouette line crosses. The point is adUv when given, else one sampled on the face.
int st_CheckFaceDirection(AX_ELEMENT* pzFace, const double adDirection[3], const double* adUv, bool* pbIsUpper)
{
    return KXU_GUARD_RC("st_CheckFaceDirection", RC_EXCEPTION, [&] {
        KXU_ASSERT(pzFace != 0);
        KXU_ASSERT(pbIsUpper != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adSample[2] = {0, 0};
        if (adUv == nullptr) {
            double adPoint[3] = {0, 0, 0};
            if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adPoint, adSample) != 0)
                AX_RAISE("ax_GenerateSamplingPointsOnFace");
            adUv = adSample;
        }
        double adPoint[3], adSu[3], adSv[3], adNormal[3] = {0, 0, 0};
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPoint, adSu, adSv, adNormal) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        const int iDirection = st_TFaceDirectionOf(pzFace);
        // Only the sign counts, so the direction need not be of unit length. A use of -1 flips it:
        // normal (0, 0, 1) and direction (0, 0, -2) give -2, which becomes 2, an up face. A
        // product of 0 is low in either sense, because the test is strict.
        const double dDot = hxVecDot(adNormal, adDirection);
        *pbIsUpper = (iDirection == -1 ? -dDot : dDot) > 0.0;
        return 0;
    });
}

int ax_DivideFaceAtSilhouetteLine(const double adMeshTol[2], AX_ELEMENT* pzFace, const double adDirection[3],
                                  int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow,
                                  AX_ELEMENT*** pppzFaceLow)
{
    static const char* const acName = "ax_DivideFaceAtSilhouetteLine";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        KXU_ASSERT(pzFace != 0);
        // Must come before the trial is built, as its constructor reads the three components.
        KXU_ASSERT(adDirection != 0);
        KXU_ASSERT(pnFaceUp != 0);
        KXU_ASSERT(pnFaceLow != 0);
        st_Faces4Trial zTrial(adMeshTol, pzFace, adDirection);
        if (zTrial.DoAllProcess() != 0)
            AX_RAISE("st_Faces4Trial::DoAllProcess");
        // A failed division is told apart from a failure of the trial itself: 1 here, 99 above.
        // Returning before HandOver leaves the caller's counts and lists unwritten, and the trial
        // frees its own.
        if (zTrial.IsFailed()) {
            ax_ErrorPush(acName, 0, "Failed to divide the face.", __FILE__, __LINE__);
            return 1;
        }
        zTrial.HandOver(pnFaceUp, pppzFaceUp, pnFaceLow, pppzFaceLow);
        return 0;
    });
}
