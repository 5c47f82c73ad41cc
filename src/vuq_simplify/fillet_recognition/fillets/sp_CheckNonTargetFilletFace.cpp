/*
 * Answers whether a face is a non-target fillet face, from attributes it already carries or else
 * by running the full condition test and storing its result. The cheap answers come first: a
 * stored fillet face or non-target attribute gives 1, while more than one loop or a corner
 * attribute gives 0. Only a face that none of these settles reaches StCondition, whose results
 * then fill the new attribute.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNonTargetFilletFace.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/st_FilletFaceCheckSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "mox_utility/base/KxuGuard.h"

using spfillet::StCondition;
using spfillet::st_CountLoops;

int sp_CheckNonTargetFilletFace(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol,
                                double dSideFactor, int iDirSelector, int bOptionG2, int bOptionFreeEdges,
                                int bOptionNoG1Test, int* pbIsNonTarget)
{
    static const char* const acName = "sp_CheckNonTargetFilletFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbIsNonTarget == nullptr)
            AX_RAISE("NULL pointer");
        *pbIsNonTarget = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletFaceAttr");
        // The second lookup runs only when the first found nothing, since both write to pzAttr.
        if (pzAttr == nullptr && sp_GetRelatedNonTargetFilletFaceAttr(pzFace, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedNonTargetFilletFaceAttr");
        if (pzAttr != nullptr) {
            *pbIsNonTarget = 1;
            return 0;
        }
        int nLoop = 0;
        if (st_CountLoops(pzFace, &nLoop) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        if (nLoop > 1)
            return 0;
        if (sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedFilletCornerAttr");
        if (pzAttr != nullptr)
            return 0;
        StCondition z;
        z.Run(adTol, dTol, dMaxRadius, dAngleTol, dSideFactor, -1.0, pzFace, iDirSelector, bOptionG2,
              bOptionFreeEdges, bOptionNoG1Test, 0);
        // Any status but 1 leaves the answer 0 and stores nothing, so the next call has to run the
        // full test again.
        if (z.iStatus != 1)
            return 0;
        // The flag is set only after this succeeds, so a failed creation does not report a
        // non-target face.
        if (sp_CreateNonTargetFilletFaceAttr(pzFace, z.iDirection, z.dMinRadius, z.dMaxRadius, z.dMaxAngle,
                                             z.dDisplacement1, z.dDisplacement2, z.Side1Count(), z.apzSide1,
                                             z.Side2Count(), z.apzSide2, z.apzEnd, z.iConvexity, nullptr) != 0)
            AX_RAISE("sp_CreateNonTargetFilletFaceAttr");
        *pbIsNonTarget = 1;
        return 0;
    });
}
