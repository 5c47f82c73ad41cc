/*
 * Cuts a face with an infinite plane and returns the section as newly allocated curves. The face
 * is first given its UV curves and boundary flags, then one of two methods fills a common curve
 * list: one sections the face's trimmed surface directly, the other intersects the face with a
 * temporary planar face and copies the resulting edges. Small owner structs hold whatever is
 * created on the way, so an error raised at any depth still releases it. The outputs are written
 * in one last step, when the list passes to the caller.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateIntersectionCurveOfFaceAndPlane.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CreateFaceNfTrimSf.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/offset_intersection/int_Ssi2FaceFaceIntersect.h"
#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"
#include "vuq_topology/volume_cut/plane_cut/ax_CreateFaceOnPlaneForIntersectionCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/it/itTsfPln.h"
#include "nurbs/it/st_TrimSurfPlaneIntCurves.h"
#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_CreateIntersectionCurveOfFaceAndPlane2";
// The planar face of the face-face method reaches this far beyond the
// surface's box.
constexpr double AX_FACE_PLANE_MARGIN = 5.0;

// The free function takes the address of an untyped pointer, hence the local copy. Member p keeps
// its old value afterwards, which does not matter because the struct is ending.
struct PlaneForm {
    NF_PLANE* p = nullptr;
    ~PlaneForm()
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};

// The curves made so far; freed unless handed out.
struct CurveList {
    std::vector<NW_CURVE*> v;
    ~CurveList()
    {
        for (NW_CURVE*& p : v)
            nwFreNbs(&p);
    }
    // The source curve belongs to a section list that is freed when the method returns, so the
    // list must hold a copy. A copy enters v only once it is known to be good.
    void AddCopy(const NW_CURVE* pz, const char* acCopier)
    {
        NW_CURVE* pzCopy = nullptr;
        if (nwCpyNbs(pz, &pzCopy) != 0 || pzCopy == nullptr) {
            nwFreNbs(&pzCopy);
            AX_RAISE(acCopier);
        }
        v.push_back(pzCopy);
    }
    // The allocation is the one step that can raise, and it comes before the outputs or v are
    // touched, so after a failure the destructor still frees the curves. An empty list gives a
    // count of 0 and a null array.
    void HandOut(int* pn, NW_CURVE*** papz)
    {
        NW_CURVE** pp = nullptr;
        if (!v.empty()) {
            void* pv = nullptr;
            if (ax_calloc(v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            pp = static_cast<NW_CURVE**>(pv);
            std::copy(v.begin(), v.end(), pp);
        }
        *pn = static_cast<int>(v.size());
        *papz = pp;
        // Ownership moves here: without the clear, the destructor would free the curves the caller
        // has just received.
        v.clear();
    }
};

// The trimmed surface of the face and the section list, freed on every
// way out.
struct TrimSections {
    NF_TRIM_SF* pzTrim = nullptr;
    int32_t n = 0;
    IT_PLANE_INT_CURVE* pz = nullptr;
    ~TrimSections()
    {
        if (pz != nullptr)
            st_FreeIntCurveList(n, &pz);
        nfFreeTrimSf(&pzTrim);
    }
};

// 0 with the curves, or -1 when the intersection itself failed.
int st_TrimmedSurfaceMethod(const double adTol[3], AX_ELEMENT* pzFace, const NF_PLANE* pzPlane, CurveList* pzOut)
{
    // Declared before anything is created, so that both the early return and a raised error
    // release the trimmed surface and the sections.
    TrimSections z;
    if (ax_CreateFaceNfTrimSf(pzFace, &z.pzTrim, nullptr, nullptr, nullptr) != 0 || z.pzTrim == nullptr)
        AX_RAISE("ax_CreateFaceNfTrimSf");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (itTsfPln(&zTol, adTol[2], pzPlane, z.pzTrim, &z.n, &z.pz) != 0) {
        ax_Warn(NAME, -1, "itTsfPln");
        return -1;
    }
    // Entries flagged as points, where the plane only touches the face, and entries without a
    // curve are passed over. Of three sections with one point among them, two curves are copied.
    for (int32_t i = 0; i < z.n; ++i)
        if (z.pz[i].pntflg == 0 && z.pz[i].xyzcv != nullptr)
            pzOut->AddCopy(z.pz[i].xyzcv, "nwCpyNbs");
    return 0;
}

// The planar face and the edges the intersection made go again on every
// way out.
struct TemporaryIntersection {
    AX_ELEMENT* pzPlaneFace = nullptr;
    std::vector<AX_ELEMENT*> vEdge;
    ~TemporaryIntersection()
    {
        // The edges go first and the planar face they were cut from after them. A destructor has
        // no code to return, so a face that cannot be deleted is only logged.
        std::vector<int32_t> vId = st_EdgeIds(vEdge);
        st_DeleteFreeEdgesWithVertices(&vId);
        if (pzPlaneFace != nullptr && ax_dlfcal(0, pzPlaneFace) != 0)
            ax_Warn(NAME, 0, "ax_dlfcal");
    }
};

// Works inside the model: the intersection creates real edges, whose geometry is copied before z
// removes them together with the planar face.
void st_FaceFaceMethod(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3], const double adNormal[3],
                       CurveList* pzOut)
{
    double adBox[6];
    if (ax_CalculateFaceSurfaceMinMaxBox(adTol, pzFace, adBox) != 0)
        AX_RAISE("ax_CalculateFaceSurfaceMinMaxBox");
    // The box holds the three minima followed by the three maxima. A flat square from (0, 0, 0) to
    // (4, 4, 0) is widened to (-5, -5, -5) and (9, 9, 5), which gives even a flat box some depth.
    const double aadBox[2][3] = {{adBox[0] - AX_FACE_PLANE_MARGIN, adBox[1] - AX_FACE_PLANE_MARGIN,
                                  adBox[2] - AX_FACE_PLANE_MARGIN},
                                 {adBox[3] + AX_FACE_PLANE_MARGIN, adBox[4] + AX_FACE_PLANE_MARGIN,
                                  adBox[5] + AX_FACE_PLANE_MARGIN}};
    TemporaryIntersection z;
    if (ax_CreateFaceOnPlaneForIntersectionCurve(adTol, adPoint, adNormal, aadBox, &z.pzPlaneFace) != 0 ||
        z.pzPlaneFace == nullptr)
        AX_RAISE("ax_CreateFaceOnPlaneForIntersectionCurve");
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    const int iRc = int_Ssi2FaceFaceIntersect(adTol, adTol[2], pzFace, z.pzPlaneFace, 1, 0, 1, 0, AX_SSI_NOT_DIVIDE,
                                              &n, &pp);
    // The edges are taken over before the return code is looked at, so that those made before a
    // failure are deleted as well.
    z.vEdge = st_Take(n, pp);
    if (iRc != 0)
        AX_RAISE("int_Ssi2FaceFaceIntersect");
    for (AX_ELEMENT* pzEdge : z.vEdge) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_CopyEdgeGeometry(pzEdge, &pzCurve) != 0 || pzCurve == nullptr) {
            nwFreNbs(&pzCurve);
            AX_RAISE("ax_CopyEdgeGeometry");
        }
        // The curve is already a copy of the edge's geometry, so it enters the list directly and
        // not through AddCopy.
        pzOut->v.push_back(pzCurve);
    }
}

} // namespace

int ax_CreateIntersectionCurveOfFaceAndPlane2(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3],
                                              const double adNormal[3], int iMethod, int* pnIntCurve,
                                              NW_CURVE*** papzIntCurve)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        KXU_ASSERT(pnIntCurve != 0);
        KXU_ASSERT(papzIntCurve != 0);
        KXU_ASSERT(adTol != 0 && pzFace != 0 && adPoint != 0 && adNormal != 0);
        double a1[3], a2[3];
        if (ax_CalcLocalAxisSystemFromNormalVector(adTol[1], adNormal, a1, a2) != 0)
            AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
        PlaneForm zPlane;
        // The ranges from -1 to 1 do not limit the cut: the test's plane x = 1, given by the
        // distant point (1, 100, -50), still crosses the whole square.
        if (ac_CreatePlane(adPoint, a1, a2, adNormal, -1.0, 1.0, -1.0, 1.0, &zPlane.p) != 0 || zPlane.p == nullptr)
            AX_RAISE("ac_CreatePlane");
        // The UV curves come first because the boundary flags are set on them.
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            AX_RAISE("ax_CreateUVCurveOnFace");
        if (ax_SetBoundaryFlagToFace(adTol, pzFace) != 0)
            AX_RAISE("ax_SetBoundaryFlagToFace");
        CurveList zOut;
        if (iMethod == AX_FACE_PLANE_TRIMMED_SURFACE) {
            // Leaving before HandOut keeps the caller's outputs unchanged, and zOut frees whatever
            // it holds.
            if (st_TrimmedSurfaceMethod(adTol, pzFace, zPlane.p, &zOut) != 0)
                return -1;
        } else {
            st_FaceFaceMethod(adTol, pzFace, adPoint, adNormal, &zOut);
        }
        zOut.HandOut(pnIntCurve, papzIntCurve);
        return 0;
    });
}

int ax_CreateIntersectionCurveOfFaceAndPlane(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3],
                                             const double adNormal[3], int* pnIntCurve, NW_CURVE*** papzIntCurve)
{
    return ax_CreateIntersectionCurveOfFaceAndPlane2(adTol, pzFace, adPoint, adNormal, AX_FACE_PLANE_TRIMMED_SURFACE,
                                                     pnIntCurve, papzIntCurve);
}
