/*
 * Collects the body's fillet faces and its non-target fillet faces, splits each group by a stored
 * sign value, and hands pairs from opposite groups to st_KeepConsistencyOfFillets. The fillet
 * faces come first, because they can raise the radius limit r that the non-target check then uses.
 * Mode 0 takes only fillets of negative sign and derives r from the large fillet angle; mode 1
 * takes every sign. In other modes no fillet is collected, so nothing is paired.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_KeepConsistencyOfFilletOn2SidesAllInBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNonTargetFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/st_KeepConsistencyOfFillets.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/vm/vm_obb.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char ST_NAME[] = "st_KeepConsistencyOfFilletOn2SidesAllInBody";

// An ax_calloc array of handles, freed on every way out.
struct st_Handles {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    st_Handles() = default;
    st_Handles(const st_Handles&) = delete;
    st_Handles& operator=(const st_Handles&) = delete;
    ~st_Handles()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    std::vector<AX_ELEMENT*> Live() const
    {
        // Null handles are left out; a null array or a count of 0 gives an empty vector.
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; apz != nullptr && i < n; ++i)
            if (apz[i] != nullptr)
                v.push_back(apz[i]);
        return v;
    }
};

// Logs a failing query; true when it succeeded.
bool st_Ok(const char* acCallee, int iRc)
{
    if (iRc == 0)
        return true;
    // The entry keeps the callee's own code; the caller then skips the one item concerned and the
    // pass goes on.
    ax_ErrorClear(ST_NAME, iRc, acCallee, __FILE__, __LINE__);
    return false;
}

// A face and its oriented box; a face without a box is still paired.
struct st_Candidate {
    AX_ELEMENT* pzFace;
    VM_OBB zBox;
    bool bHasBox;
};

bool st_Boxed(const double adTol[3], AX_ELEMENT* pzFace, st_Candidate* pzOut)
{
    *pzOut = st_Candidate{pzFace, {}, false};
    if (!st_Ok("ax_CalculateFaceSurfaceOrientedBoundingBox",
               ax_CalculateFaceSurfaceOrientedBoundingBox(adTol, pzFace, &pzOut->zBox)))
        return false;
    pzOut->bHasBox = true;
    return true;
}

// Each target fillet of vT against each non-target fillet of vN whose box
// meets it (within the offset).
void st_Pair(double dAngleTol, int eMode, double g, const std::vector<st_Candidate>& vT,
             const std::vector<st_Candidate>& vN)
{
    for (const st_Candidate& t : vT) {
        for (const st_Candidate& n : vN) {
            if (t.bHasBox && n.bHasBox) {
                int bMeet = 0;
                // A failed box test is logged and treated like boxes that do not meet, so the pair
                // is left unsettled.
                if (!st_Ok("vmOBBsInt", vmOBBsInt(g, &t.zBox, &n.zBox, &bMeet)) || bMeet == 0)
                    continue;
            }
            // The non-target face goes in ahead of the target fillet. A failure concerns this pair
            // alone; the remaining pairs are still tried.
            st_Ok("st_KeepConsistencyOfFillets", st_KeepConsistencyOfFillets(dAngleTol, eMode, g, n.pzFace, t.pzFace));
        }
    }
}

} // namespace

int st_KeepConsistencyOfFilletOn2SidesAllInBody(AX_ELEMENT* pzBody, double dValue1, double dValue2, double dValue3)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const int eMode = sp_GetFilletConsistencyMode();
        const double g = sp_GetFilletConsistencyTolerance();
        // With an offset below adTol[1], mode 1 ends here before any face is read or changed.
        if (eMode == 1 && g < adTol[1])
            return 0;
        double r = dValue2;
        if (eMode == 0) {
            // Mode 0 widens the limit by the cosine of half the large angle. At a right angle the
            // cosine is about 0.707, so a dValue2 of 1.0 gives an r of about 1.414. Near a
            // straight angle the cosine approaches 0, and the test against adTol[1] ends the pass
            // before the division.
            const double c = std::cos(sp_GetFilletLargeAngle() / 2.0);
            if (c < adTol[1])
                return 0;
            r = dValue2 / c;
        }
        // The letter after v tells target fillets (T) from non-target ones (N); the last letter
        // tells whether s is at least 1 (P) or below it (N), so 0 falls under N.
        std::vector<st_Candidate> vTP, vTN, vNN, vNP;
        {
            // The attribute array is freed at the end of this block; the candidates hold faces and
            // boxes only, so the pairing does not need it.
            st_Handles zAttr;
            if (sp_GetAllFilletFaceAttrInBody(pzBody, &zAttr.n, &zAttr.apz) != 0)
                AX_RAISE("sp_GetAllFilletFaceAttrInBody");
            for (AX_ELEMENT* pzAttr : zAttr.Live()) {
                if (eMode != 0 && eMode != 1)
                    break;
                AX_ELEMENT* pzFace = nullptr;
                double rho = 0.0;
                int s = 0;
                if (!st_Ok("sp_GetInfoFilletFaceAttr2",
                           sp_GetInfoFilletFaceAttr2(pzAttr, &pzFace, nullptr, nullptr, &rho, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, &s)))
                    continue;
                if (eMode == 0 && s >= 0)
                    continue;
                st_Candidate z;
                if (!st_Boxed(adTol, pzFace, &z))
                    continue;
                if (eMode == 0) {
                    vTN.push_back(z);
                } else if (s >= 1) {
                    // In mode 1 r only grows from dValue2. With dValue2 1.0, a fillet of rho 0.8
                    // and s >= 1 leaves it at 1.0, while the same rho with s < 0 and g 0.5 lifts
                    // it to 1.3. An s of 0 joins vTN without moving r.
                    r = std::max(r, rho);
                    vTP.push_back(z);
                } else {
                    if (s < 0)
                        r = std::max(r, rho + g);
                    vTN.push_back(z);
                }
            }
        }
        const int bConsistencyMode1 = sp_GetFilletCheckMode() == 1 ? 1 : 0;
        st_Handles zFace;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zFace.n, &zFace.apz) != 0)
            AX_RAISE("ax_GetAllElement");
        for (AX_ELEMENT* pzFace : zFace.Live()) {
            if (!st_Ok("ax_stfcpu", ax_stfcpu(pzFace)))
                continue;
            int bIsNonTarget = 0;
            // The limit passed is r, not dValue2, so the fillet loop must be complete before the
            // first face is checked.
            if (!st_Ok("sp_CheckNonTargetFilletFace",
                       sp_CheckNonTargetFilletFace(pzFace, dValue1, r, dValue3, 2.0, -1, 1, 0, bConsistencyMode1,
                                                   &bIsNonTarget)) ||
                bIsNonTarget == 0)
                continue;
            AX_ELEMENT* pzAttr = nullptr;
            if (!st_Ok("sp_GetRelatedNonTargetFilletFaceAttr", sp_GetRelatedNonTargetFilletFaceAttr(pzFace, &pzAttr)) ||
                pzAttr == nullptr)
                continue;
            int s = 0;
            if (!st_Ok("sp_GetInfoNonTargetFilletFaceAttr",
                       sp_GetInfoNonTargetFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s)))
                continue;
            st_Candidate z;
            if (!st_Boxed(adTol, pzFace, &z))
                continue;
            (s < 1 ? vNN : vNP).push_back(z);
        }
        // Pairs cross the sign groups. In mode 0 vTP is empty, so the second call does nothing.
        st_Pair(dValue3, eMode, g, vTN, vNP);
        st_Pair(dValue3, eMode, g, vTP, vNN);
        return 0;
    });
}
