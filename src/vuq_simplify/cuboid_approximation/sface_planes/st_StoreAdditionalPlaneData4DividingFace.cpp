/*
 * Gathers what later interference checks need about an S-face and stores it on the S-face. The 2D
 * box comes from the new face in the approximated body, found through the face id kept on the
 * S-face, while the lean angles come from the original faces. The S-face must therefore already
 * have its plane data and that face id.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreAdditionalPlaneData4DividingFace.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACRegressionPlanes.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {


using StParams = qfarr::ParamList;

} // namespace

int st_StoreAdditionalPlaneData4DividingFace(AX_ELEMENT* pzSFace, _AX_BODY* pzApxBody)
{
    return KXU_GUARD_RC("st_StoreAdditionalPlaneData4DividingFace", 99, [&] {
        int iId = 0;
        if (st_GetSFaceFaceIdInApxBody(pzSFace, &iId) != 0)
            AX_RAISE("st_GetSFaceFaceIdInApxBody");
        AX_ELEMENT* pzNewFace = nullptr;
        // A stale id is an error, whether the search fails or merely finds nothing.
        if (ax_SearchElementByIdInBody(pzApxBody, 6, iId, &pzNewFace) != 0 || pzNewFace == nullptr)
            AX_RAISE("ax_SearchElementByIdInBody");
        double adPnt[3], adPlaneBox[6];
        int eAxis = 0, iSign = 1;
        if (st_GetSFacePlaneData(pzSFace, adPnt, adPlaneBox, &eAxis, &iSign) != 0)
            AX_RAISE("st_GetSFacePlaneData");
        double adBox[6];
        if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzNewFace, adBox) != 0)
            AX_RAISE("st_CalculateFaceSurfaceMinMaxBoxByLoop");
        qfarr::ElementList zFace;
        if (ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        double adLargest[2] = {0, 0}, adWeighted[2] = {0, 0};
        int nTotal = 0;
        for (int i = 0; i < zFace.Count(); ++i) {
            // Both arrays must start at zero for each face, because the callee only raises the
            // maxima and adds to the means.
            double adMax[2] = {0, 0}, adMean[2] = {0, 0};
            int n = 0;
            if (st_CalcMaxAngleFromPlaneNormal2NbfNormal(zFace.a[i], eAxis, adMax, adMean, &n) != 0)
                AX_RAISE("st_CalcMaxAngleFromPlaneNormal2NbfNormal");
            for (int l = 0; l < 2; ++l) {
                adLargest[l] = std::max(adLargest[l], adMax[l]);
                // Each mean is weighted by its sample count: 4 samples at 0.1 and 12 at 0.3 give
                // (0.4 + 3.6) / 16 = 0.25, not 0.2.
                adWeighted[l] += adMean[l] * n;
            }
            nTotal += n;
        }
        // Leaves before the division by nTotal below and before anything is stored.
        if (nTotal <= 0)
            return -1;
        // The box is stored as u min, v min, u max, v max. For a z plane whose face spans x 1 to 5
        // and y 1 to 6 that is (1, 1, 5, 6).
        const int u = vuq::st_PlaneUAxis(eAxis), v = vuq::st_PlaneVAxis(eAxis);
        const double ad2DBox[4] = {adBox[u], adBox[v], adBox[3 + u], adBox[3 + v]};
        const double adMean[2] = {adWeighted[0] / nTotal, adWeighted[1] / nTotal};
        if (st_SetSFaceData4InterferenceCheck(pzSFace, ad2DBox, adLargest, adMean) != 0)
            AX_RAISE("st_SetSFaceData4InterferenceCheck");
        return 0;
    });
}
