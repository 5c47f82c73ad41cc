/*
 * Reads steps and general steps and lists general steps and grooves by body. A step's faces are
 * the elements attached to it, while a general step's faces come from property lists of its
 * format-3 attribute, one per role. Results are gathered in vectors first and given to the caller
 * through HandOut at the end, so a failed read passes out no array.
 */
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/st_StepAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

// The checks run in the order of their codes: the count pointer, then the readable type, then the
// right type. A null attribute with a null count therefore gives 10.
int sp_GetInfoStepAttr(AX_ELEMENT* pzAttr, int* piNumRel, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "sp_GetInfoStepAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (piNumRel == nullptr)
            return ax_Fail(acName, 10, "piNumRel is NULL");
        int iType = 0;
        if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 20, "ax_GetAttrType");
        if (iType != AX_SP_STEP)
            return ax_Fail(acName, 30, "Illegal attribute type!!");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAttrAllElements(pzAttr, &n, &apz) != 0) {
            st_Take(0, apz);
            return ax_Fail(acName, 40, "ax_GetAttrAllElements");
        }
        ststep::HandOut(st_Take(n, apz), piNumRel, papzFace);
        return 0;
    });
}

namespace {

// Joins the plain faces of one side with its expanded ones, plain first. A face in both lists is
// kept twice. The type is not checked here; callers do that beforehand.
std::vector<AX_ELEMENT*> st_SideFaces(AX_ELEMENT* pzAttr, int bConcave, int bWithExpanded)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = ststep::Qox3(pzAttr);
    std::vector<AX_ELEMENT*> v =
        ststep::ReadList(pzQox3, bConcave ? SP_KEY_STEP_CONCAVE_SIDE_FACE : SP_KEY_STEP_CONVEX_SIDE_FACE);
    if (bWithExpanded) {
        const std::vector<AX_ELEMENT*> vExpanded = ststep::ReadList(
            pzQox3, bConcave ? SP_KEY_STEP_EXPANDED_CONCAVE_SIDE_FACE : SP_KEY_STEP_EXPANDED_CONVEX_SIDE_FACE);
        v.insert(v.end(), vExpanded.begin(), vExpanded.end());
    }
    return v;
}

} // namespace

// Face lists are read whether or not they are asked for, but height and points only on request, so
// a step without them can still be read for its faces.
int sp_GetInfoGeneralStepAttr(AX_ELEMENT* pzAttr, int* pnWall, AX_ELEMENT*** papzWall, int* pnConvex,
                              AX_ELEMENT*** papzConvex, int* pnConcave, AX_ELEMENT*** papzConcave,
                              double* pdMaxWallHeight, double aadLoc[2][3])
{
    return KXU_GUARD_RC("sp_GetInfoGeneralStepAttr", 99, [&] {
        ststep::CheckType(pzAttr, AX_SP_GENERAL_STEP);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = ststep::Qox3(pzAttr);
        // Everything is read before anything is handed out, so that a
        // failure leaves no array with the caller.
        const std::vector<AX_ELEMENT*> vWall = ststep::ReadList(pzQox3, SP_KEY_STEP_WALL_FACE);
        // The flags are the side (0 convex, 1 concave) and whether to add the expanded faces. Both
        // sides include them here, so a caller who wants plain faces only needs
        // sp_GetGeneralStepSideFaces.
        const std::vector<AX_ELEMENT*> vConvex = st_SideFaces(pzAttr, 0, 1);
        const std::vector<AX_ELEMENT*> vConcave = st_SideFaces(pzAttr, 1, 1);
        double dHeight = 0.0;
        double aad[2][3] = {};
        if (pdMaxWallHeight != nullptr &&
            !pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(SP_KEY_STEP_MAX_WALL_HEIGHT), &dHeight))
            AX_RAISE(SP_KEY_STEP_MAX_WALL_HEIGHT);
        // A null aadLoc ends the loop before its first pass.
        for (int k = 0; aadLoc != nullptr && k < 2; ++k)
            if (!pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[k]), aad[k]))
                AX_RAISE(SP_KEY_STEP_MAX_WALL_HEIGHT_LOC[k]);
        // Without a count pointer the array is withheld too, as its length would be unknown.
        ststep::HandOut(vWall, pnWall, pnWall != nullptr ? papzWall : nullptr);
        ststep::HandOut(vConvex, pnConvex, pnConvex != nullptr ? papzConvex : nullptr);
        ststep::HandOut(vConcave, pnConcave, pnConcave != nullptr ? papzConcave : nullptr);
        if (pdMaxWallHeight != nullptr)
            *pdMaxWallHeight = dHeight;
        if (aadLoc != nullptr)
            std::copy(&aad[0][0], &aad[0][0] + 6, &aadLoc[0][0]);
        return 0;
    });
}

int sp_GetGeneralStepSideFaces(AX_ELEMENT* pzAttr, int bConcave, int bWithExpanded, int* piNumSideFace,
                               AX_ELEMENT*** papzFace)
{
    return KXU_GUARD_RC("sp_GetGeneralStepSideFaces", 99, [&] {
        if (piNumSideFace == nullptr)
            AX_RAISE("piNumSideFace");
        ststep::CheckType(pzAttr, AX_SP_GENERAL_STEP);
        ststep::HandOut(st_SideFaces(pzAttr, bConcave, bWithExpanded), piNumSideFace, papzFace);
        return 0;
    });
}

// Filters the answer of sp_GetRelatedGeneralStepAttr, keeping its order, down to the steps whose
// wall list holds the face. A non-zero code from that call raises. The outputs are cleared before
// it, so they read 0 and null after such a failure.
int sp_IsWallOfGeneralStep(AX_ELEMENT* pzFace, int* pnRelatedStep, AX_ELEMENT*** papzStep)
{
    return KXU_GUARD_RC("sp_IsWallOfGeneralStep", 99, [&] {
        if (pnRelatedStep == nullptr)
            AX_RAISE("pnRelatedStep");
        *pnRelatedStep = 0;
        if (papzStep != nullptr)
            *papzStep = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (sp_GetRelatedGeneralStepAttr(pzFace, &n, &apz) != 0) {
            st_Take(0, apz);
            AX_RAISE("sp_GetRelatedGeneralStepAttr");
        }
        std::vector<AX_ELEMENT*> vWallOf;
        for (AX_ELEMENT* pzStep : st_Take(n, apz)) {
            // Being related is not enough: a step that names the face only as a side face is left
            // out.
            const std::vector<AX_ELEMENT*> vWall = ststep::ReadList(ststep::Qox3(pzStep), SP_KEY_STEP_WALL_FACE);
            if (std::find(vWall.begin(), vWall.end(), pzFace) != vWall.end())
                vWallOf.push_back(pzStep);
        }
        ststep::HandOut(vWallOf, pnRelatedStep, papzStep);
        return 0;
    });
}

int sp_GetAllGeneralStepAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("sp_GetAllGeneralStepAttrInBody", 99, [&] {
        // The count is required; the array pointer may be null when only the number matters.
        AX_CHECK(pnAttr != nullptr);
        ststep::HandOut(ststep::AllOfTypeInBody(pzBody, AX_SP_GENERAL_STEP), pnAttr, papzAttr);
        return 0;
    });
}

int sp_GetAllGrooveAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("sp_GetAllGrooveAttrInBody", 99, [&] {
        AX_CHECK(pnAttr != nullptr);
        ststep::HandOut(ststep::AllOfTypeInBody(pzBody, AX_SP_GROOVE), pnAttr, papzAttr);
        return 0;
    });
}
